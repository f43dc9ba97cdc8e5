#include "IUIDData.h"
#include "TablesPanelFixture.h"

// Renaming a table, by the Rename Table dialog and in place in its row of the Tables panel: the checks of the new
// name, and the question and commands that follow the rename.
class RenameTableTest : public TablesPanelFixture {
protected:
	static constexpr WidgetID kDialog = testkit::UserInterface::kFrontDialog;

	void SetUp() override {
		TablesPanelFixture::SetUp();
		prices = NewTable("Prices");
		rates = NewTable("Rates");
		host->ClearCommands();
	}

	// The user opens the dialog on the table, as the menu action does, types the text and presses OK; answers for
	// the question that may follow wait before.
	void RenameByDialog(const UIDRef& table, const std::string& text) {
		ASSERT_TRUE(ui->OpenDialog(kNumoUIPluginID, kNumoUIRenameTableDialogRsrcID, [&](IPMUnknown* dialog) {
			InterfacePtr<IUIDData>(dialog, IID_IUIDDATA)->Set(table);
		}));
		EXPECT_EQ(ui->ReadWidget(kDialog, kNumoUIRenameTableNameWidgetID)->text, NameOf(table)) << "the old name shows";
		ASSERT_TRUE(ui->AnswerOpenDialog(testkit::UserAnswer().SetText(kNumoUIRenameTableNameWidgetID, text).PressOK()));
	}
	// The user double-clicks the name in the row, types the text over it and presses Return.
	void RenameInRow(int32 row, const std::string& text) {
		ASSERT_TRUE(ui->DoubleClickRow(kPanel, kList, row, kNumoUITableNameTextWidgetID));
		ASSERT_EQ(ui->FocusedWidget(), kInLineEditBoxWidgetID) << "the name turned into an edit box";
		ASSERT_TRUE(text.empty() ? ui->PressKey(testkit::UserInterface::Key::kBackspace) : ui->Type(text));
		ASSERT_TRUE(ui->PressKey(testkit::UserInterface::Key::kReturn));
	}
	std::string LastAlert() const { return ui->Alerts().empty() ? "" : ui->Alerts().back().message; }

	UIDRef prices, rates;
};

// The same follow-up by dialog and in place: the question when a formula names the table by its old name, the
// rewrite on Yes, and otherwise the evaluation of every formula with live updates on.
TEST_F(RenameTableTest, TheRenameIsFollowedInTheFormulasAsTheUserAnswers) {
	const struct {
		bool inRow, inUse, liveUpdates, yes;
		std::vector<std::string> commands;
	} cases[] = {
		{false, true, true, true, {"rename", "rewrite"}},  {false, true, true, false, {"rename", "evaluate"}},
		{false, true, false, false, {"rename"}},		   {false, false, true, false, {"rename", "evaluate"}},
		{false, false, false, false, {"rename"}},		   {true, true, true, true, {"rename", "rewrite"}},
		{true, true, true, false, {"rename", "evaluate"}}, {true, false, false, false, {"rename"}},
	};
	int32 n = 0;
	for (const auto& c : cases) {
		SCOPED_TRACE(testing::Message() << "case " << n++);
		const UIDRef table = NewTable("Table " + std::to_string(n));
		const UID formula = NewFormula(rates, GridAddress(1, 1), c.inUse ? "=\"Table " + std::to_string(n) + "\".A2*2" : "=Rates.A2+1");
		ASSERT_NE(formula, kInvalidUID);
		ASSERT_TRUE(SetLiveUpdates(c.liveUpdates));
		ASSERT_TRUE(ShowPanel());
		host->ClearCommands();
		ui->ClearRecords();
		if (c.inUse) ui->AnswerNext(c.yes ? testkit::UserAnswer::Yes() : testkit::UserAnswer::No());
		if (c.inRow)
			RenameInRow(ui->RowCount(kPanel, kList) - 1, "Budget");
		else
			RenameByDialog(table, "Budget");
		EXPECT_EQ(NameOf(table), "Budget");
		EXPECT_EQ(ChainCommands(), c.commands);
		EXPECT_EQ(ui->Alerts().size(), c.inUse ? 1u : 0u) << "the question comes only for a name in use";
		const std::string named = c.yes ? "\"Budget\"" : "\"Table " + std::to_string(n) + "\"";
		EXPECT_EQ(FormulaText(formula), c.inUse ? named + ".A2 * 2" : "\"Rates\".A2 + 1");
		EXPECT_EQ(ui->PendingAnswers(), 0u);
		ASSERT_EQ(NameTable(table, "Done " + std::to_string(n)), kSuccess);
		ASSERT_TRUE(SetLiveUpdates(true));
	}
}

// A name the model refuses, or one another table has, is turned away with the old name put back and one warning;
// nothing is renamed. The table's own name in other letters is no other table's.
TEST_F(RenameTableTest, InvalidAndTakenNamesAreRefusedWithTheOldNamePutBack) {
	ASSERT_TRUE(ShowPanel());
	const struct {
		bool inRow;
		const char* text;
		const char* warning;
	} cases[] = {
		{false, "   ", kNumoUIInvalidTableNameAlertKey}, {false, "rates", kNumoUISameTableNameAlertKey},
		{true, "", kNumoUIInvalidTableNameAlertKey},	 {true, "RATES", kNumoUISameTableNameAlertKey},
	};
	for (const auto& c : cases) {
		SCOPED_TRACE(testing::Message() << (c.inRow ? "in the row: " : "by the dialog: ") << c.text);
		ui->ClearRecords();
		if (c.inRow) {
			RenameInRow(0, c.text);
			EXPECT_EQ(Rows().front(), "Prices | page 1");
		} else {
			RenameByDialog(prices, c.text);
			EXPECT_TRUE(ui->IsDialogOpen()) << "the dialog stays open";
			EXPECT_EQ(ui->ReadWidget(kDialog, kNumoUIRenameTableNameWidgetID)->text, "Prices");
			ASSERT_TRUE(ui->AnswerOpenDialog(testkit::UserAnswer::Cancel()));
		}
		EXPECT_EQ(ui->Alerts().size(), 1u);
		EXPECT_EQ(LastAlert(), c.warning);
		EXPECT_EQ(NameOf(prices), "Prices");
		EXPECT_TRUE(ChainCommands().empty());
	}
	RenameByDialog(prices, "PRICES");
	EXPECT_EQ(NameOf(prices), "PRICES");
	RenameInRow(0, "prices");
	EXPECT_EQ(NameOf(prices), "prices");
	EXPECT_EQ(Rows().front(), "prices | page 1");
}

// The dialog runs the whole chain for the name it shows; in place, an unchanged name does nothing at all.
TEST_F(RenameTableTest, AnUnchangedNameRenamesByDialogAndDoesNothingInPlace) {
	NewFormula(rates, GridAddress(1, 0), "=Prices.A2");
	ASSERT_TRUE(ShowPanel());
	ui->AnswerNext(testkit::UserAnswer::No());
	RenameByDialog(prices, "Prices");
	EXPECT_EQ(ChainCommands(), (std::vector<std::string>{"rename", "evaluate"}));
	EXPECT_EQ(ui->Alerts().size(), 1u);
	host->ClearCommands();
	ui->ClearRecords();
	RenameInRow(0, "Prices");
	EXPECT_TRUE(ChainCommands().empty());
	EXPECT_TRUE(ui->Alerts().empty());
}

TEST_F(RenameTableTest, ADocumentWithoutFormulasGetsNoQuestionAndNoEvaluation) {
	RenameByDialog(rates, "Fees");
	EXPECT_EQ(ChainCommands(), (std::vector<std::string>{"rename"}));
	EXPECT_TRUE(ui->Alerts().empty());
	EXPECT_FALSE(ui->IsDialogOpen());
}

// In place the name is edited only in a selected row; Escape leaves it as it was.
TEST_F(RenameTableTest, TheRowsNameTurnsIntoAnEditBoxOnADoubleClick) {
	ASSERT_TRUE(ShowPanel());
	ASSERT_TRUE(ui->DoubleClickRow(kPanel, kList, 1, kNumoUITableNameTextWidgetID));
	ASSERT_EQ(ui->FocusedWidget(), kInLineEditBoxWidgetID);
	EXPECT_EQ(Rows()[1], "Rates | page 1") << "the box holds the name";
	ASSERT_TRUE(ui->Type("Fees"));
	EXPECT_EQ(Rows()[1], "Fees | page 1") << "the row shows what is typed";
	ASSERT_TRUE(ui->PressKey(testkit::UserInterface::Key::kEscape));
	EXPECT_EQ(Rows()[1], "Rates | page 1");
	EXPECT_EQ(NameOf(rates), "Rates");
	EXPECT_NE(ui->FocusedWidget(), kInLineEditBoxWidgetID) << "the edit box went";

	// The key focus leaving the box commits what it holds.
	ASSERT_TRUE(ui->DoubleClickRow(kPanel, kList, 1, kNumoUITableNameTextWidgetID));
	ASSERT_TRUE(ui->Type("Fees"));
	ASSERT_TRUE(ui->FocusDocument());
	EXPECT_EQ(NameOf(rates), "Fees");
	EXPECT_EQ(Rows()[1], "Fees | page 1");
}

// The follow-up runs only after the rename itself: scheduled in place, a rename that fails when its turn comes
// rewrites no formula to a name no table has.
TEST_F(RenameTableTest, ARenameThatFailsWhenItsTurnComesRewritesNoFormula) {
	const UID formula = NewFormula(rates, GridAddress(1, 0), "=Prices.A2");
	ASSERT_TRUE(ShowPanel());
	host->FailNextCommand(kNumoSetContextNameCmdBoss);
	ui->AnswerNext(testkit::UserAnswer::Yes());
	RenameInRow(0, "Budget");
	EXPECT_EQ(ui->Alerts().size(), 1u);
	EXPECT_EQ(NameOf(prices), "Prices");
	EXPECT_EQ(ChainCommands(), (std::vector<std::string>{"rename (failed)", "rewrite (failed)"}));
	EXPECT_EQ(FormulaText(formula), "\"Prices\".A2") << "the formula still names the table that is there";
	EXPECT_EQ(Rows().front(), "Prices | page 1");
}
