#include "FormulasPanelFixture.h"
#include "ITableCommandData.h"

// The user deletes rows, columns or a whole table in the document: the formulas of the cells that go leave the list
// as if the panel's delete button had taken them, and the rows left show what their formulas read now.
class TableDeletionTest : public FormulasPanelFixture {
protected:
	void SetUp() override {
		FormulasPanelFixture::SetUp();
		EnterFormula(3, 0, "=B2+B3");
		EnterFormula(3, 1, "=C2*C3");
		ASSERT_EQ(Rows(), (std::vector<std::string>{"B2 + B3 | 7", "C2 * C3 | 12"}));
	}
	bool ChangeTable(ITableCommandData::Operation op, int32 at, int32 count) {
		InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kTableCommandBoss));
		InterfacePtr<ITableCommandData>(cmd, IID_ITABLECOMMANDDATA)->Set(op, at, count);
		cmd->SetItemList(UIDList(table));
		return CmdUtils::ProcessCommand(cmd) == kSuccess;
	}
};

TEST_F(TableDeletionTest, TheFormulasOfADeletedRowLeaveTheListWithTheirRows) {
	ASSERT_TRUE(ui->SelectRows(kPanel, kNumoUITreeViewWidgetID, {1}));
	ASSERT_TRUE(Enabled(kNumoUIDeleteFormulaButtonWidgetID));
	const UID first = NthFormula(0), second = NthFormula(1);
	host->ClearCommands();

	ASSERT_TRUE(ChangeTable(ITableCommandData::kDeleteRows, 3, 1));
	EXPECT_EQ(FormulaCount(), 0);
	EXPECT_FALSE(document.GetDataBase()->IsValidUID(first));
	EXPECT_FALSE(document.GetDataBase()->IsValidUID(second));
	EXPECT_TRUE(Rows().empty());
	EXPECT_TRUE(PanelSelection().IsEmpty());
	EXPECT_FALSE(Enabled(kNumoUIDeleteFormulaButtonWidgetID));
	EXPECT_EQ(host->CountCommands(kNumoDeleteFormulaCmdBoss), 0) << "the model's own refresh took them out";
	EXPECT_TRUE(PanelLogLines().empty());
}

// A column without formulas goes: the formulas stay, and the one that read it reads the cells that are gone (an
// error, shown as "?" in the list, that says so). Then the whole table goes with the rest.
TEST_F(TableDeletionTest, AFormulaReadingADeletedColumnSaysItsCellsWent) {
	ASSERT_TRUE(ChangeTable(ITableCommandData::kDeleteColumns, 2, 1));
	EXPECT_EQ(FormulaCount(), 2);
	EXPECT_EQ(Rows(), (std::vector<std::string>{"B2 + B3 | 7", "#REF! * #REF! | ?"}));
	EXPECT_EQ(Cell(3, 1), "A cell this formula read was deleted");
	EXPECT_EQ(Shown(kNumoUIFormulaCountInfoTextWidgetID), "2 Formulas");

	ASSERT_TRUE(ChangeTable(ITableCommandData::kDeleteTable, 0, 0));
	EXPECT_EQ(FormulaCount(), 0);
	EXPECT_TRUE(Rows().empty());
	EXPECT_EQ(builder->Text(story), "Prices\r");
	EXPECT_TRUE(PanelLogLines().empty());
}
