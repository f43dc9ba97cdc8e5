#include <algorithm>

#include "CreateObject.h"
#include "FormulasPanelFixture.h"
#include "INumoSelectionSuite.h"
#include "TextIDs.h"

class EditingTest : public FormulasPanelFixture {
protected:
	// Selects the cell's formula for editing and replaces its whole text by the typed one.
	void Retype(int32 row, int32 col, const std::string& text) {
		ASSERT_TRUE(PickCell(row, col));
		ASSERT_TRUE(ui->SetText(kPanel, kNumoUIEditFormulaWidgetID, text));
	}
};

// The main road: a cell, the edit box's focus makes a new empty formula there, each keystroke shows the live
// result, Return stores it, and the cell and the list show its result.
TEST_F(EditingTest, TypingAFormulaShowsItsResultLiveAndReturnStoresIt) {
	ASSERT_TRUE(PickCell(3, 1));
	EXPECT_TRUE(Enabled(kNumoUIEditFormulaWidgetID)) << "a cell without formula readies the edit box";
	EXPECT_TRUE(Enabled(kNumoUINewFormulaButtonWidgetID));

	ASSERT_TRUE(FocusEditBox());
	EXPECT_EQ(FormulaCount(), 1) << "focusing the edit box makes an empty formula in the cell";
	EXPECT_EQ(EditState(), kNumoUIFormulaEditActive);
	EXPECT_EQ(PanelSelection().size(), 1);
	EXPECT_EQ(Shown(kNumoUIFormulaPositionTextWidgetID), "Table 1.B4");
	EXPECT_TRUE(Visible(kNumoUIFormulaPositionTextWidgetID));
	EXPECT_TRUE(Enabled(kNumoUISelectCellsButtonWidgetID));
	EXPECT_TRUE(Enabled(kNumoUIInsertFunctionButtonWidgetID));
	EXPECT_FALSE(Enabled(kNumoUINewFormulaButtonWidgetID));

	std::vector<std::string> live;
	for (char c : std::string("=B2*C2")) {
		ASSERT_TRUE(Type(std::string(1, c)));
		live.push_back(Shown(kNumoUIFormulaResultTextWidgetID));
	}
	EXPECT_EQ(live, (std::vector<std::string>{"", "", "=2", "", "", "=6"}));

	Press(Key::kReturn);
	EXPECT_EQ(EditState(), kNumoUIFormulaEditIdle);
	EXPECT_EQ(Cell(3, 1), "6");
	EXPECT_EQ(StoredText(NthFormula(0)), "B2 * C2");
	EXPECT_EQ(Rows(), (std::vector<std::string>{"B2 * C2 | 6"}));
	EXPECT_EQ(SelectedRows(), (std::vector<int32>{0})) << "the cell's formula stays selected";
	EXPECT_EQ(Shown(kNumoUIEditFormulaWidgetID), "B2 * C2");
	EXPECT_FALSE(Visible(kNumoUIFormulaPositionTextWidgetID));
	EXPECT_FALSE(Enabled(kNumoUISelectCellsButtonWidgetID));
	EXPECT_EQ(Shown(kNumoUIFormulaCountInfoTextWidgetID), "1 Formula");
	EXPECT_TRUE(PanelLogLines().empty()) << PanelLogLines().front();
}

// Return and Enter commit alike, and so does the key focus leaving the edit box for the document.
TEST_F(EditingTest, ReturnEnterAndLeavingTheBoxEachCommit) {
	const struct {
		const char* how;
		std::function<void()> commit;
	} cases[] = {
		{"Return", [this] { Press(Key::kReturn); }},
		{"Enter", [this] { Press(Key::kEnter); }},
		{"a click into the document", [this] { ui->FocusDocument(); }},
	};
	const char* expected[] = {"3", "6", "5"};
	const char* typed[] = {"=B2+1", "=B3+1", "=C3+1"};
	for (int32 col = 0; col < 3; ++col) {
		SCOPED_TRACE(cases[col].how);
		ASSERT_TRUE(PickCell(3, col));
		ASSERT_TRUE(FocusEditBox());
		ASSERT_TRUE(Type(typed[col]));
		cases[col].commit();
		EXPECT_EQ(EditState(), kNumoUIFormulaEditIdle);
		EXPECT_EQ(Cell(3, col), expected[col]);
	}
	EXPECT_EQ(FormulaCount(), 3);
}

// Editing an existing formula changes it in place, its text marked while it is edited.
TEST_F(EditingTest, AnExistingFormulaIsEditedInPlaceAndMarkedWhileEdited) {
	EnterFormula(3, 1, "=B2+B3");
	const UID formula = NthFormula(0);
	ASSERT_TRUE(PickCell(3, 1));
	EXPECT_EQ(Shown(kNumoUIEditFormulaWidgetID), "B2 + B3");
	EXPECT_EQ(Shown(kNumoUIFormulaResultTextWidgetID), "=7");
	EXPECT_EQ(EditingMark(formula), 0);

	ASSERT_TRUE(FocusEditBox());
	EXPECT_EQ(EditState(), kNumoUIFormulaEditActive);
	EXPECT_EQ(EditingMark(formula), 1) << "the formula's text is marked while it is edited";
	ASSERT_TRUE(Type("*10"));
	EXPECT_EQ(Shown(kNumoUIFormulaResultTextWidgetID), "=52");
	Press(Key::kReturn);
	EXPECT_EQ(StoredText(formula), "B2 + B3 * 10");
	EXPECT_EQ(Cell(3, 1), "52");
	EXPECT_EQ(EditingMark(formula), 0) << "the mark goes when the edit ends";
	EXPECT_EQ(FormulaCount(), 1);
}

// Escape abandons the edit: a new formula goes, an existing one keeps its stored text.
TEST_F(EditingTest, EscapeCancelsTheEdit) {
	ASSERT_TRUE(PickCell(3, 1));
	ASSERT_TRUE(FocusEditBox());
	ASSERT_TRUE(Type("=1+"));
	Press(Key::kEscape);
	EXPECT_EQ(FormulaCount(), 0) << "the formula made for the edit was never stored";
	EXPECT_EQ(EditState(), kNumoUIFormulaEditIdle);
	EXPECT_EQ(Cell(3, 1), "");
	EXPECT_TRUE(Rows().empty());
	EXPECT_FALSE(Visible(kNumoUIFormulaCountInfoTextWidgetID));

	EnterFormula(3, 1, "=2*3");
	Retype(3, 1, "=9");
	Press(Key::kEscape);
	EXPECT_EQ(StoredText(NthFormula(0)), "2 * 3");
	EXPECT_EQ(Shown(kNumoUIEditFormulaWidgetID), "2 * 3") << "the edit box shows the stored text again";
	EXPECT_EQ(Cell(3, 1), "6");
	EXPECT_EQ(EditingMark(NthFormula(0)), 0);
}

// An empty text deletes the formula; no parse is made.
TEST_F(EditingTest, CommittingAnEmptyTextDeletesTheFormula) {
	EnterFormula(3, 1, "=2*3");
	ASSERT_EQ(FormulaCount(), 1);
	Retype(3, 1, "");
	Press(Key::kReturn);
	EXPECT_EQ(FormulaCount(), 0);
	EXPECT_EQ(EditState(), kNumoUIFormulaEditIdle);
	EXPECT_TRUE(Rows().empty());
	EXPECT_EQ(Cell(3, 1), "");
	EXPECT_TRUE(ui->Alerts().empty());
	EXPECT_TRUE(ui->Dialogs().empty());
}

// A failed delete leaves the formula and its row, and the edit goes on.
TEST_F(EditingTest, AFailedDeleteKeepsTheFormulaItsRowAndTheEdit) {
	EnterFormula(3, 1, "=2*3");
	Retype(3, 1, "");
	host->FailNextCommand(kNumoDeleteFormulaCmdBoss);
	Press(Key::kReturn);
	EXPECT_EQ(FormulaCount(), 1);
	EXPECT_EQ(Rows(), (std::vector<std::string>{"2 * 3 | 6"}));
	EXPECT_EQ(SelectedRows(), (std::vector<int32>{0})) << "the row was not dropped from the list's selection";
	EXPECT_EQ(EditState(), kNumoUIFormulaEditActive);
	EXPECT_EQ(ui->FocusedWidget(), kNumoUIEditFormulaWidgetID);
	EXPECT_TRUE(LogHas("deleteFormulaCmd failed"));
}

// When the editing mark cannot be cleared the edit still ends: the panel is never left in an edit it reported over.
TEST_F(EditingTest, TheEditEndsEvenWhenItsMarkCannotBeCleared) {
	EnterFormula(3, 1, "=2*3");
	Retype(3, 1, "=4");
	host->FailNextCommand(kClearTextOverridesCmdBoss, kFailure, 4);
	Press(Key::kReturn);
	EXPECT_EQ(StoredText(NthFormula(0)), "4");
	EXPECT_EQ(EditState(), kNumoUIFormulaEditIdle);
	EXPECT_FALSE(Enabled(kNumoUISelectCellsButtonWidgetID));
	EXPECT_FALSE(Visible(kNumoUIFormulaPositionTextWidgetID));
	EXPECT_TRUE(Enabled(kNumoUIEditFormulaWidgetID));
	EXPECT_TRUE(LogHas("clearOverridesCmd failed"));
}

// A broadcast of the formula list that no new-formula command made ends an edit of an existing formula.
TEST_F(EditingTest, AChangeOfTheFormulaListEndsTheEditOfAnExistingFormula) {
	EnterFormula(3, 1, "=2*3");
	EnterFormula(3, 2, "=7");
	Retype(3, 1, "=99");
	ASSERT_EQ(EditState(), kNumoUIFormulaEditActive);
	InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kNumoDeleteFormulaCmdBoss));
	cmd->SetItemList(UIDList(document.GetDataBase(), {NthFormula(1)}));
	ASSERT_EQ(CmdUtils::ProcessCommand(cmd), kSuccess);
	EXPECT_EQ(EditState(), kNumoUIFormulaEditIdle);
	EXPECT_EQ(StoredText(NthFormula(0)), "2 * 3") << "the typed text was not committed";
	EXPECT_EQ(Rows(), (std::vector<std::string>{"2 * 3 | 6"}));
}

// Focusing the edit box while several formulas are selected starts nothing; a second focus while editing neither.
TEST_F(EditingTest, FocusStartsAnEditOnlyForOneFormulaOrNone) {
	EnterFormula(1, 2, "=1");
	EnterFormula(2, 2, "=2");
	ASSERT_TRUE(ui->SelectRows(kPanel, kNumoUITreeViewWidgetID, {0, 1}));
	EXPECT_FALSE(Enabled(kNumoUIEditFormulaWidgetID)) << "two formulas: nothing to edit";
	EXPECT_FALSE(FocusEditBox());
	EXPECT_EQ(FormulaCount(), 2);
	EXPECT_EQ(EditState(), kNumoUIFormulaEditIdle);

	ASSERT_TRUE(PickCell(3, 0));
	ASSERT_TRUE(FocusEditBox());
	ASSERT_EQ(FormulaCount(), 3);
	ui->FocusDocument();
	EXPECT_EQ(EditState(), kNumoUIFormulaEditIdle)
		<< "leaving an untouched new formula commits it empty, though Return ended the edit before: it goes";
	EXPECT_EQ(FormulaCount(), 2);
}

// The new-formula button gives the edit box the key focus, which starts a formula in the selected cell.
TEST_F(EditingTest, TheNewButtonStartsAFormula) {
	ASSERT_TRUE(PickCell(3, 2));
	ASSERT_TRUE(Click(kNumoUINewFormulaButtonWidgetID));
	EXPECT_EQ(ui->FocusedWidget(), kNumoUIEditFormulaWidgetID);
	EXPECT_EQ(EditState(), kNumoUIFormulaEditActive);
	ASSERT_TRUE(Type("=C2+C3"));
	Press(Key::kReturn);
	EXPECT_EQ(Cell(3, 2), "7");
}

// Outside tables the panel starts no formula, but edits one that stands there; it has no position.
TEST_F(EditingTest, AFormulaOutsideTablesIsEditedWithoutAPosition) {
	ui->FocusDocument();
	ASSERT_TRUE(selection->PlaceCaret(story, 3));
	EXPECT_FALSE(Enabled(kNumoUIEditFormulaWidgetID)) << "no cell to make a formula in";
	InterfacePtr<INumoSelectionSuite> model(selection->Manager(), IID_INUMOSELECTIONSUITE);
	ASSERT_EQ(model->CreateFormula(WideString("40+2")), kSuccess);
	ASSERT_TRUE(selection->PlaceCaret(story, 3));
	EXPECT_EQ(Shown(kNumoUIEditFormulaWidgetID), "40 + 2");
	ASSERT_TRUE(FocusEditBox());
	EXPECT_EQ(EditState(), kNumoUIFormulaEditActive);
	EXPECT_TRUE(Visible(kNumoUIFormulaPositionTextWidgetID));
	EXPECT_EQ(Shown(kNumoUIFormulaPositionTextWidgetID), "");
	ASSERT_TRUE(ui->SetText(kPanel, kNumoUIEditFormulaWidgetID, "=40+3"));
	Press(Key::kReturn);
	EXPECT_EQ(builder->Text(story).substr(0, 5), "Pri43");
}

// The live result follows the edit box: nothing for a text that does not parse, an error (a text past the longest
// a result holds among them) or with live updates off.
TEST_F(EditingTest, TheLiveResultIsEmptyWithoutAValue) {
	ASSERT_TRUE(PickCell(3, 1));
	ASSERT_TRUE(FocusEditBox());
	const std::string half = "\"" + std::string(16384, 'a') + "\"";
	const struct {
		std::string text;
		std::string result;
	} cases[] = {{"=SUM(B2:B3)", "=7"},
				 {"=SUM(B2:", ""},
				 {"=1/0", ""},
				 {"=\"a\"&\"b\"", "=ab"},
				 {"=" + half + "&\"b\"", "=" + std::string(16384, 'a') + "b"},
				 {"=" + half + "&" + half, ""}};
	for (const auto& c : cases) {
		ASSERT_TRUE(ui->SetText(kPanel, kNumoUIEditFormulaWidgetID, c.text));
		EXPECT_EQ(Shown(kNumoUIFormulaResultTextWidgetID), c.result) << c.text.substr(0, 20);
	}
}

// Keys typed in one go cost what they change: the live result follows the edit box once the typing is done, not once
// for each key (each writing of the result redraws it once).
TEST_F(EditingTest, TheLiveResultIsComputedOncePerTypingNotOncePerKey) {
	ASSERT_TRUE(PickCell(3, 1));
	ASSERT_TRUE(FocusEditBox());
	IControlView* result = ui->Widget(kPanel, kNumoUIFormulaResultTextWidgetID);
	ASSERT_TRUE(result);
	const int32 before = result->GetInvalidateCount();
	ASSERT_TRUE(Type("=1+2+3+45"));
	EXPECT_EQ(result->GetInvalidateCount() - before, 1);
	EXPECT_EQ(Shown(kNumoUIFormulaResultTextWidgetID), "=51");
	ASSERT_TRUE(Press(Key::kBackspace));
	EXPECT_EQ(Shown(kNumoUIFormulaResultTextWidgetID), "=10") << "and after a key pressed on its own";
}

// Tab moves the focus along the number-format fields and never into the formula edit box.
TEST_F(EditingTest, TabNeverFocusesTheFormulaEditBox) {
	EnterFormula(3, 1, "=1");
	ASSERT_TRUE(PickCell(3, 1));
	ASSERT_TRUE(Click(kNumoUIFormatType2RadioWidgetID));
	ASSERT_TRUE(ui->Focus(kPanel, kNumoUIDecimalPlacesEditWidgetID));
	std::vector<WidgetID> visited;
	for (int32 i = 0; i < 6; ++i) {
		Press(Key::kTab);
		visited.push_back(ui->FocusedWidget());
	}
	EXPECT_EQ(std::count(visited.begin(), visited.end(), kNumoUIEditFormulaWidgetID), 0);
	EXPECT_EQ(std::count(visited.begin(), visited.end(), kNumoUICurrencyFormatEditWidgetID), 2) << "the fields take turns";
	EXPECT_EQ(EditState(), kNumoUIFormulaEditIdle);
}
