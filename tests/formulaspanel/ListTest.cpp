#include "CmdUtils.h"
#include "FormulasPanelFixture.h"
#include "INumoSelectionSuite.h"
#include "ISelectionManager.h"
#include "ITextTarget.h"

// The formula list: every formula of the front document with its result, the rows the user picks, the go-to and
// delete buttons, the count and the tips.
class ListTest : public FormulasPanelFixture {
protected:
	void SetUp() override {
		FormulasPanelFixture::SetUp();
		EnterFormula(3, 0, "=B2+B3");
		EnterFormula(3, 1, "=C2*C3");
		EnterFormula(3, 2, "=A4/2");
		ASSERT_EQ(FormulaCount(), 3);
	}
	bool SelectRows(const std::vector<int32>& rows) { return ui->SelectRows(kPanel, kNumoUITreeViewWidgetID, rows); }
};

TEST_F(ListTest, EveryFormulaHasARowWithItsResult) {
	EXPECT_EQ(Rows(), (std::vector<std::string>{"B2 + B3 | 7", "C2 * C3 | 12", "A4 / 2 | 3.5"}));
	EXPECT_EQ(Shown(kNumoUIFormulaCountInfoTextWidgetID), "3 Formulas");
	EXPECT_EQ(ui->HoverRowTip(kPanel, kNumoUITreeViewWidgetID, 1, kNumoUIFormulaNodeResultWidgetID).GetUTF8String(), "12");
	// A change of a cell the formulas read shows in the rows once the model has brought them up to date.
	ASSERT_TRUE(builder->SetCellText(table, GridAddress(1, 1), "10"));
	EXPECT_EQ(Rows(), (std::vector<std::string>{"B2 + B3 | 15", "C2 * C3 | 12", "A4 / 2 | 7.5"}));
}

// The buttons follow the rows picked: go-to for one, delete for one or more; the edit box shows a single formula.
TEST_F(ListTest, PickedRowsDecideTheButtonsAndTheEditBox) {
	const struct {
		std::vector<int32> rows;
		bool goTo, del, edit;
		const char* text;
	} cases[] = {
		{{}, false, false, false, ""},
		{{1}, true, true, true, "C2 * C3"},
		{{0, 2}, false, true, false, ""},
		{{2}, true, true, true, "A4 / 2"},
	};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.rows.size());
		ASSERT_TRUE(SelectRows(c.rows));
		EXPECT_EQ(SelectedRows(), c.rows);
		EXPECT_EQ(Enabled(kNumoUIGoToFormulaButtonWidgetID), c.goTo);
		EXPECT_EQ(Enabled(kNumoUIDeleteFormulaButtonWidgetID), c.del);
		EXPECT_EQ(Enabled(kNumoUIEditFormulaWidgetID), c.edit);
		EXPECT_EQ(Shown(kNumoUIEditFormulaWidgetID), c.text);
		EXPECT_EQ(PanelSelection().size(), static_cast<int32>(c.rows.size()));
	}
}

// Go-to selects the formula's text in the document; so does a double click on a row.
TEST_F(ListTest, GoToSelectsTheFormulasTextInTheDocument) {
	auto selectedText = [this]() -> std::string {
		InterfacePtr<INumoSelectionSuite> model(selection->Manager(), IID_INUMOSELECTIONSUITE);
		const UIDList formulas = model ? model->GetSelectedFormulas() : UIDList();
		return formulas.size() == 1 ? StoredText(formulas.First()) : std::to_string(formulas.size());
	};
	ASSERT_TRUE(SelectRows({1}));
	ASSERT_TRUE(Click(kNumoUIGoToFormulaButtonWidgetID));
	EXPECT_EQ(selection->Manager()->GetNthConcreteSelectionClass(0), kTextSelectionBoss);
	EXPECT_EQ(selectedText(), "C2 * C3");
	EXPECT_EQ(SelectedRows(), (std::vector<int32>{1})) << "the panel follows the document's selection to the same row";

	ASSERT_TRUE(ui->DoubleClickRow(kPanel, kNumoUITreeViewWidgetID, 2));
	EXPECT_EQ(selectedText(), "A4 / 2");
	ASSERT_TRUE(ui->ClickRow(kPanel, kNumoUITreeViewWidgetID, 0));
	EXPECT_EQ(selectedText(), "A4 / 2") << "a plain click only picks the row";
}

// A formula deleted elsewhere while its row is selected: the edit box follows the list, as it does when the row is
// deselected. With two rows selected and one of them gone, the other is shown.
TEST_F(ListTest, AFormulaDeletedElsewhereLeavesTheEditBoxFollowingTheList) {
	const auto deleteElsewhere = [&](int32 n) {
		InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kNumoDeleteFormulaCmdBoss));
		cmd->SetItemList(UIDList(document.GetDataBase(), {NthFormula(n)}));
		host->AsOneEntry([&] { ASSERT_EQ(CmdUtils::ProcessCommand(cmd), kSuccess); });
	};
	ASSERT_TRUE(SelectRows({0}));
	ASSERT_EQ(Shown(kNumoUIEditFormulaWidgetID), "B2 + B3");
	deleteElsewhere(0);
	EXPECT_EQ(SelectedRows(), std::vector<int32>{});
	EXPECT_EQ(Shown(kNumoUIEditFormulaWidgetID), "");
	EXPECT_FALSE(Enabled(kNumoUIEditFormulaWidgetID));
	EXPECT_EQ(Shown(kNumoUIFormulaResultTextWidgetID), "");

	ASSERT_TRUE(SelectRows({0, 1}));
	ASSERT_FALSE(Enabled(kNumoUIEditFormulaWidgetID));
	deleteElsewhere(1);
	EXPECT_EQ(SelectedRows(), std::vector<int32>{0});
	EXPECT_EQ(Shown(kNumoUIEditFormulaWidgetID), "C2 * C3");
	EXPECT_TRUE(Enabled(kNumoUIEditFormulaWidgetID));
}

// Delete removes every picked formula with one command, without asking.
TEST_F(ListTest, DeleteRemovesThePickedFormulas) {
	ASSERT_TRUE(SelectRows({0, 2}));
	host->ClearCommands();
	ASSERT_TRUE(Click(kNumoUIDeleteFormulaButtonWidgetID));
	EXPECT_EQ(host->CountCommands(kNumoDeleteFormulaCmdBoss), 1);
	EXPECT_EQ(Rows(), (std::vector<std::string>{"C2 * C3 | 12"}));
	EXPECT_EQ(Cell(3, 0), "");
	EXPECT_EQ(Cell(3, 2), "");
	EXPECT_EQ(Shown(kNumoUIFormulaCountInfoTextWidgetID), "1 Formula");
	EXPECT_FALSE(Enabled(kNumoUIDeleteFormulaButtonWidgetID));
	EXPECT_TRUE(ui->Alerts().empty());
	EXPECT_TRUE(PanelSelection().IsEmpty());
}

// A delete the model refuses leaves the rows and their selection.
TEST_F(ListTest, AFailedDeleteKeepsTheRows) {
	ASSERT_TRUE(SelectRows({0, 1}));
	host->FailNextCommand(kNumoDeleteFormulaCmdBoss);
	ASSERT_TRUE(Click(kNumoUIDeleteFormulaButtonWidgetID));
	EXPECT_EQ(FormulaCount(), 3);
	EXPECT_EQ(Rows().size(), 3u);
	EXPECT_EQ(SelectedRows(), (std::vector<int32>{0, 1}));
	EXPECT_TRUE(LogHas("deleteFormulaCmd failed"));
}

// The count text hides when the document has no formula, and the empty formula has a row of its own.
TEST_F(ListTest, CountAndEmptyFormulaRows) {
	ASSERT_TRUE(SelectRows({0, 1, 2}));
	ASSERT_TRUE(Click(kNumoUIDeleteFormulaButtonWidgetID));
	EXPECT_FALSE(Visible(kNumoUIFormulaCountInfoTextWidgetID));
	EXPECT_TRUE(Rows().empty());

	ASSERT_TRUE(PickCell(1, 0));
	ASSERT_TRUE(FocusEditBox());
	EXPECT_EQ(Rows(), (std::vector<std::string>{"(empty formula) | ?"}));
	EXPECT_EQ(Shown(kNumoUIFormulaCountInfoTextWidgetID), "1 Formula");
	EXPECT_TRUE(Visible(kNumoUIFormulaCountInfoTextWidgetID));
	EXPECT_EQ(ui->HoverRowTip(kPanel, kNumoUITreeViewWidgetID, 0, kNumoUIFormulaNodeResultWidgetID).GetUTF8String(), "");
}

// The tip of a result tells an error value's text; the row shows what the cell shows.
TEST_F(ListTest, AnErrorResultShowsItsTextInTheTip) {
	ASSERT_TRUE(builder->SetCellText(table, GridAddress(1, 1), "pens"));
	EXPECT_EQ(ui->HoverRowTip(kPanel, kNumoUITreeViewWidgetID, 0, kNumoUIFormulaNodeResultWidgetID).GetUTF8String(),
			  "The text \"pens\" is not a number");
	EXPECT_EQ(Rows()[0], "B2 + B3 | ?");
}

// Picking a cell in the document selects its formula's row; cells without formulas clear the rows.
TEST_F(ListTest, TheDocumentsSelectionPicksTheRows) {
	ASSERT_TRUE(PickCells(GridArea(3, 1, 4, 3)));
	EXPECT_EQ(SelectedRows(), (std::vector<int32>{1, 2}));
	EXPECT_FALSE(Enabled(kNumoUIEditFormulaWidgetID));
	ASSERT_TRUE(PickCell(1, 1));
	EXPECT_TRUE(SelectedRows().empty());
	EXPECT_TRUE(Enabled(kNumoUIEditFormulaWidgetID));
	EXPECT_EQ(Shown(kNumoUIEditFormulaWidgetID), "");
	selection->SelectNothing();
	EXPECT_FALSE(Enabled(kNumoUIEditFormulaWidgetID));
	EXPECT_FALSE(Enabled(kNumoUINewFormulaButtonWidgetID));
}
