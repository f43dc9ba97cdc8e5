#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "DocumentBuilder.h"
#include "IAttrReport.h"
#include "IBoolData.h"
#include "IDocument.h"
#include "IGridAreaData.h"
#include "IIntData.h"
#include "INumoContextMgr.h"
#include "INumoFormulaFormatType.h"
#include "INumoFormulaTextThread.h"
#include "IOwnedItem.h"
#include "IStringData.h"
#include "ITableCommandData.h"
#include "ITableModel.h"
#include "ITextModel.h"
#include "ITextModelCmds.h"
#include "ModelTestUtils.h"
#include "TableIDs.h"
#include "numo/lang/CellReference.h"
#include "text/TextModel.h"

using modeltest::Process;
using modeltest::Utf8;

namespace {

// The model alone, without the UI plug-in that evaluates after name changes: what a change brings up to date is the
// model's own doing.
class RecalculationTest : public modelfakes::ModelTest {
protected:
	testkit::TestHostOptions Options() override {
		testkit::TestHostOptions options = ModelTest::Options();
		options.loadUIPlugin = false;
		return options;
	}
	void SetUp() override {
		ModelTest::SetUp();
		document = host->NewDocument();
		db = document.GetDataBase();
		builder = std::make_unique<testkit::DocumentBuilder>(document);
		story = builder->StoryOf(builder->NewTextFrame());
		ASSERT_TRUE(story.GetDataBase());
	}
	void TearDown() override {
		builder.reset();
		ModelTest::TearDown();
	}

	UIDRef Table(int32 rows, int32 columns, const std::vector<std::vector<std::string>>& texts = {}) {
		return builder->PlaceTable(story, rows, columns, texts);
	}
	ErrorCode Formula(const UIDRef& table, int32 row, int32 column, const std::string& text, UID* made = nullptr) {
		return modeltest::NewFormula(story, builder->CellRange(table, GridAddress(row, column)).End(), text.c_str(), made);
	}
	ErrorCode Modify(UID formula, const std::string& text) {
		return Process(kNumoModifyFormulaCmdBoss, UIDList(db, {formula}), [&](ICommand* cmd) {
			InterfacePtr<IWideStringData>(cmd, IID_IWIDESTRINGDATA)->Set(WideString(text.c_str()));
		});
	}
	// The user types a cell's text.
	void Type(const UIDRef& table, int32 row, int32 column, const std::string& text) {
		ASSERT_TRUE(builder->SetCellText(table, GridAddress(row, column), text));
	}
	// What the cell shows, without anchor characters.
	std::string Cell(const UIDRef& table, int32 row, int32 column) {
		std::string text = builder->CellText(table, GridAddress(row, column));
		const std::string anchor = WideString(std::u32string(1, kTextChar_ObjectAnchor)).GetUTF8String();
		for (size_t at; (at = text.find(anchor)) != std::string::npos;) text.erase(at, anchor.size());
		return text;
	}
	ErrorCode SetLiveUpdates(bool16 on) {
		InterfacePtr<IDocument> doc(document, IID_IDOCUMENT);
		return Process(kNumoEnableLiveUpdatesCmdBoss, UIDList(doc->GetDocWorkSpace()),
					   [&](ICommand* cmd) { InterfacePtr<IBoolData>(cmd, IID_IBOOLDATA)->Set(on); });
	}
	ErrorCode NameTable(const UIDRef& table, const char* name) {
		return Process(kNumoSetContextNameCmdBoss, UIDList(table),
					   [&](ICommand* cmd) { InterfacePtr<IStringData>(cmd, IID_ISTRINGDATA)->Set(PMString(name)); });
	}
	ErrorCode SetName(const char* name, const char* formula) {
		InterfacePtr<INumoNameTable> names(db, UID(1), IID_INUMONAMETABLE);
		return Process(kNumoModifyNameCmdBoss, UIDList(db, {names->FindName(WideString(name))}), [&](ICommand* cmd) {
			InterfacePtr<INumoName>(cmd, IID_INUMONAME)->SetName(PMString(name));
			InterfacePtr<IWideStringData>(cmd, IID_IWIDESTRINGDATA)->Set(WideString(formula));
		});
	}

	// A table command of the host, as the user's.
	ErrorCode ChangeTable(const UIDRef& table, ITableCommandData::Operation op, int32 at, int32 count,
						  const GridArea& area = GridArea()) {
		return Process(kTableCommandBoss, UIDList(table), [&](ICommand* cmd) {
			InterfacePtr<ITableCommandData>(cmd, IID_ITABLECOMMANDDATA)->Set(op, at, count, 0, 0, area);
		});
	}
	// The table's cells row by row, "|" between columns and "/" between rows.
	std::string Grid(const UIDRef& table) {
		InterfacePtr<ITableModel> model(table, IID_ITABLEMODEL);
		std::string out;
		for (int32 r = 0; r < model->GetTotalRows().count; ++r)
			for (int32 c = 0; c < model->GetTotalCols().count; ++c)
				out += std::string(c ? "|" : r ? "/" : "") + (model->IsAnchor(GridAddress(r, c)) ? Cell(table, r, c) : "-");
		return out;
	}
	// Every listed formula stands on its anchor, right behind the text it shows.
	void ExpectFormulasInPlace(const char* what) {
		InterfacePtr<INumoFormulaList> list(document, IID_INUMOFORMULALIST);
		InterfacePtr<ITextModel> text(story, IID_ITEXTMODEL);
		for (int32 i = 0; i < list->GetCount(); ++i) {
			const UID formula = list->GetNthUID(i);
			InterfacePtr<INumoFormulaTextThread> thread(db, formula, IID_INUMOFORMULATEXTTHREAD);
			InterfacePtr<IOwnedItem> owned(db, formula, IID_IOWNEDITEM);
			ASSERT_TRUE(thread && owned) << what;
			ASSERT_GE(owned->GetTextIndex(), 0) << what;
			EXPECT_EQ(owned->GetTextIndex(), thread->GetEnd() - 1) << what;
			EXPECT_EQ(text->GetChar(owned->GetTextIndex()), kTextChar_ObjectAnchor) << what;
			InterfacePtr<INumoFormula> f(db, formula, IID_INUMOFORMULA);
			WideString value;
			f->GetResultText(value);
			EXPECT_EQ(Utf8(text->GetText(thread->GetStart(), thread->GetLength() - 1)), Utf8(value)) << what;
		}
	}

	UIDRef document, story;
	IDataBase* db = nullptr;
	std::unique_ptr<testkit::DocumentBuilder> builder;
};

TEST_F(RecalculationTest, AnEditReachesWhatReadsItWhateverElseTheDocumentHolds) {
	const UIDRef sheet = Table(1, 5, {{"2"}});
	ASSERT_EQ(modeltest::AddName(document, "Rate", "\"Table 1\".A1*10"), kSuccess);
	ASSERT_EQ(Formula(sheet, 0, 1, "A1*2"), kSuccess);
	ASSERT_EQ(Formula(sheet, 0, 2, "B1+1"), kSuccess);
	ASSERT_EQ(Formula(sheet, 0, 3, "SUM(A1:B1)"), kSuccess);
	ASSERT_EQ(Formula(sheet, 0, 4, "Rate+1"), kSuccess);
	const UIDRef other = Table(10, 5);
	auto addUnrelated = [&](int32 rows) {
		for (int32 r = 0; r < rows; ++r)
			for (int32 c = 0; c < 5; ++c) ASSERT_EQ(Formula(other, r, c, std::to_string(r * 5 + c)), kSuccess);
	};
	// The work of one edit, told by the commands it makes and the format queries of the formulas it shows again
	// (formulas keep their formats, so those are few).
	auto edit = [&](const char* text) {
		host::ResetComposeScannerQueries();
		host->ClearCommands();
		Type(sheet, 0, 0, text);
		return host::ComposeScannerQueries() + static_cast<int64>(host->Commands().size());
	};

	addUnrelated(2);
	const int64 few = edit("3");
	EXPECT_EQ(Cell(sheet, 0, 1), "6");
	EXPECT_EQ(Cell(sheet, 0, 2), "7");
	EXPECT_EQ(Cell(sheet, 0, 3), "9");
	EXPECT_EQ(Cell(sheet, 0, 4), "31") << "through the name";
	addUnrelated(10);
	EXPECT_EQ(edit("4"), few) << "formulas that read nothing of the edit cost it nothing";
	EXPECT_EQ(Cell(sheet, 0, 3), "12");
	EXPECT_EQ(Cell(sheet, 0, 4), "41");
}

TEST_F(RecalculationTest, ChainsLongerThanTheEvaluationDepthFollowInOrderAndCirclesEnd) {
	// Each cell reads the one to its right, made from the left, so the list holds every formula before what it reads.
	constexpr int32 kLength = 120;
	const UIDRef row = Table(1, kLength);
	UID last = kInvalidUID;
	ASSERT_EQ(SetLiveUpdates(kFalse), kSuccess);
	for (int32 c = 0; c + 1 < kLength; ++c) {
		const std::string next = WideString(numo::lang::ColumnLetters(c + 1)).GetUTF8String() + "1";
		ASSERT_EQ(Formula(row, 0, c, next + "+1"), kSuccess) << c;
	}
	ASSERT_EQ(Formula(row, 0, kLength - 1, "1", &last), kSuccess);
	// Every formula evaluated at once, and after a change what it reaches.
	ASSERT_EQ(SetLiveUpdates(kTrue), kSuccess);
	EXPECT_EQ(Cell(row, 0, 0), std::to_string(kLength));
	ASSERT_EQ(Modify(last, "3"), kSuccess);
	EXPECT_EQ(Cell(row, 0, 0), std::to_string(kLength + 2));
	EXPECT_EQ(Cell(row, 0, kLength / 2), std::to_string(kLength - kLength / 2 + 2));

	// A circle this long ends where it is found too deep.
	ASSERT_EQ(Modify(last, "A1"), kSuccess);
	for (int32 c : {0, kLength / 2, kLength - 1}) {
		const std::string shown = Cell(row, 0, c);
		EXPECT_TRUE(shown.rfind("Circular reference through", 0) == 0 ||
					shown.rfind("Formulas depend on each other too deeply", 0) == 0)
			<< c << ": " << shown;
	}
	ASSERT_EQ(Modify(last, "2"), kSuccess);
	EXPECT_EQ(Cell(row, 0, 0), std::to_string(kLength + 1));
	EXPECT_EQ(Cell(row, 0, kLength - 2), "3");
}

TEST_F(RecalculationTest, TheEditingMarkChangesNothingAFormulaShowsAndAFormatShowsItAnew) {
	const UIDRef sheet = Table(1, 2, {{"2"}});
	UID formula = kInvalidUID;
	ASSERT_EQ(Formula(sheet, 0, 1, "A1*3", &formula), kSuccess);
	InterfacePtr<INumoFormulaTextThread> thread(db, formula, IID_INUMOFORMULATEXTTHREAD);
	const RangeData range(thread->GetStart(), thread->GetEnd());
	host->ClearCommands();
	ASSERT_TRUE(builder->ApplyAttributes(story, range, testkit::AttributesOf({testkit::NewInt16Attribute(kNumoEditingFormulaAttrBoss, 1)})));
	EXPECT_EQ(host->CountCommands(kNumoRefreshFormulasCmdBoss), 0);

	InterfacePtr<IAttrReport> type(AttributeUtils::CreateDefault(kNumoFormulaFormatTypeAttrBoss));
	InterfacePtr<INumoFormulaFormatType>(type, IID_INUMOFORMULAFORMATTYPE)->SetFormatType(INumoFormulaFormatType::kNumber);
	ASSERT_TRUE(builder->ApplyAttributes(
		story, range, testkit::AttributesOf({type.forget(), testkit::NewInt16Attribute(kNumoFormulaDecimalPlacesAttrBoss, 2)})));
	EXPECT_EQ(host->CountCommands(kNumoRefreshFormulasCmdBoss), 1);
	EXPECT_EQ(Cell(sheet, 0, 1), "6.00");

	// Clearing the mark is no change to show either; the cell it stands in still follows its inputs.
	InterfacePtr<ITextModelCmds> cmds(story, IID_ITEXTMODELCMDS);
	InterfacePtr<ICommand> clear(cmds->ClearOverridesCmd(range.Start(), range.Length(),
														 testkit::AttributesOf({testkit::NewInt16Attribute(kNumoEditingFormulaAttrBoss, 1)}),
														 kCharAttrStrandBoss));
	ASSERT_EQ(CmdUtils::ProcessCommand(clear), kSuccess);
	EXPECT_EQ(host->CountCommands(kNumoRefreshFormulasCmdBoss), 1);
	Type(sheet, 0, 0, "5");
	EXPECT_EQ(Cell(sheet, 0, 1), "15.00");
}

TEST_F(RecalculationTest, NamesAndTableNamesReachTheFormulasThatUseThem) {
	const UIDRef sheet = Table(1, 3);
	const UIDRef costs = Table(1, 1, {{"7"}});
	ASSERT_EQ(Formula(sheet, 0, 0, "Rate*2"), kSuccess);
	ASSERT_EQ(Formula(sheet, 0, 1, "\"Costs\".A1+1"), kSuccess);
	EXPECT_EQ(Cell(sheet, 0, 0), "There is no name Rate");
	EXPECT_EQ(Cell(sheet, 0, 1), "There is no table \"Costs\"");

	ASSERT_EQ(modeltest::AddName(document, "Rate", "3"), kSuccess);
	EXPECT_EQ(Cell(sheet, 0, 0), "6");
	ASSERT_EQ(SetName("Rate", "5"), kSuccess);
	EXPECT_EQ(Cell(sheet, 0, 0), "10");
	// A table's name repeats no global name.
	EXPECT_EQ(modeltest::AddName(sheet, "Rate", "100"), kNumoNameExistsErrorCode);
	EXPECT_EQ(Cell(sheet, 0, 0), "10");
	ASSERT_EQ(SetName("Rate", "6"), kSuccess);
	EXPECT_EQ(Cell(sheet, 0, 0), "12");

	ASSERT_EQ(NameTable(costs, "Costs"), kSuccess);
	EXPECT_EQ(Cell(sheet, 0, 1), "8");
	ASSERT_EQ(NameTable(costs, "Prices"), kSuccess);
	EXPECT_EQ(Cell(sheet, 0, 1), "There is no table \"Costs\"");

	// With live updates off the values wait, and turning them on brings them all.
	ASSERT_EQ(SetLiveUpdates(kFalse), kSuccess);
	ASSERT_EQ(NameTable(costs, "Costs"), kSuccess);
	EXPECT_EQ(Cell(sheet, 0, 1), "There is no table \"Costs\"");
	ASSERT_EQ(SetLiveUpdates(kTrue), kSuccess);
	EXPECT_EQ(Cell(sheet, 0, 1), "8");
}

TEST_F(RecalculationTest, AFailedChangeLeavesWhatFormulasReadAsTheirTextsAreAgain) {
	const UIDRef sheet = Table(1, 3, {{"2", "", "9"}});
	UID formula = kInvalidUID;
	ASSERT_EQ(Formula(sheet, 0, 1, "A1*2", &formula), kSuccess);
	// The new result cannot be written: the change is taken back.
	host->FailNextCommand(kInsertTextCmdBoss);
	EXPECT_NE(Modify(formula, "C1*2"), kSuccess);
	InterfacePtr<INumoFormula> f(db, formula, IID_INUMOFORMULA);
	EXPECT_EQ(Utf8(f->GetText()), "A1 * 2");
	Type(sheet, 0, 0, "5");
	EXPECT_EQ(Cell(sheet, 0, 1), "10") << "the formula reads A1 again";
	Type(sheet, 0, 2, "1");
	EXPECT_EQ(Cell(sheet, 0, 1), "10");

	// A formula that could not be made reads nothing.
	host->FailNextCommand(kInsertOwnedItemCmdBoss);
	EXPECT_NE(Formula(sheet, 0, 2, "A1+1"), kSuccess);
	Type(sheet, 0, 0, "6");
	EXPECT_EQ(Cell(sheet, 0, 1), "12");
	EXPECT_EQ(Cell(sheet, 0, 2), "1");

	// A deleted formula: what read it reads its cell, empty now.
	const UIDRef second = Table(1, 1);
	ASSERT_EQ(Formula(second, 0, 0, "\"Table 1\".B1+1"), kSuccess);
	EXPECT_EQ(Cell(second, 0, 0), "13");
	ASSERT_EQ(Process(kNumoDeleteFormulaCmdBoss, UIDList(db, {formula})), kSuccess);
	EXPECT_EQ(Cell(second, 0, 0), "1");
}

// A formula whose anchor goes with the user's text leaves the document, and what read its cell reads the cell's text
// from then on, transitively; text of a cell's shown result without its anchor only has it shown again.
TEST_F(RecalculationTest, WhatReadAFormulaDeletedWithItsCellsTextReadsTheText) {
	const UIDRef sheet = Table(1, 4, {{"2"}});
	UID doubled = kInvalidUID, next = kInvalidUID, last = kInvalidUID;
	ASSERT_EQ(Formula(sheet, 0, 1, "A1*2", &doubled), kSuccess);
	ASSERT_EQ(Formula(sheet, 0, 2, "B1+1", &next), kSuccess);
	ASSERT_EQ(Formula(sheet, 0, 3, "C1*10", &last), kSuccess);
	ASSERT_EQ(Cell(sheet, 0, 3), "50");
	InterfacePtr<INumoFormulaList> list(document, IID_INUMOFORMULALIST);
	InterfacePtr<ITextModelCmds> cmds(story, IID_ITEXTMODELCMDS);
	auto remove = [&](int32 column, int32 count) {
		const RangeData cell = builder->CellRange(sheet, GridAddress(0, column));
		InterfacePtr<ICommand> cmd(cmds->DeleteCmd(cell.Start(), count < 0 ? cell.Length() : count));
		ASSERT_EQ(CmdUtils::ProcessCommand(cmd), kSuccess);
	};

	Type(sheet, 0, 1, "7");
	EXPECT_EQ(list->GetCount(), 2);
	EXPECT_EQ(db->GetClass(doubled), kInvalidClass);
	EXPECT_EQ(Cell(sheet, 0, 1), "7");
	EXPECT_EQ(Cell(sheet, 0, 2), "8");
	EXPECT_EQ(Cell(sheet, 0, 3), "80");
	remove(2, 1);
	EXPECT_EQ(list->GetCount(), 2) << "the anchor stayed";
	EXPECT_EQ(Cell(sheet, 0, 2), "8");
	remove(2, -1);
	EXPECT_EQ(list->GetCount(), 1);
	EXPECT_EQ(db->GetClass(next), kInvalidClass);
	EXPECT_EQ(Cell(sheet, 0, 3), "0");
	Type(sheet, 0, 1, "9");
	EXPECT_EQ(Cell(sheet, 0, 3), "0") << "nothing reads B1 any more";
	Type(sheet, 0, 2, "4");
	EXPECT_EQ(Cell(sheet, 0, 3), "40");

	// With live updates off the formula goes all the same.
	ASSERT_EQ(SetLiveUpdates(kFalse), kSuccess);
	remove(3, -1);
	EXPECT_EQ(list->GetCount(), 0);
	EXPECT_EQ(db->GetClass(last), kInvalidClass);
}

// The host's table commands take the formulas of the cells they remove out of the document, with one broadcast; the
// references follow the cells that move, a reference to a cell that went reads #REF!, and what reads an address whose
// cell moved, merged or went is evaluated again.
TEST_F(RecalculationTest, TableCommandsTakeTheFormulasOfTheirCellsAndWhatReadsMovedCellsFollows) {
	const struct {
		const char* what;
		ITableCommandData::Operation op;
		int32 at, count;
		GridArea area;
		int32 gone;
		const char* sheet;
		const char* totals;
	} cases[] = {
		{"a row holding a formula", ITableCommandData::kDeleteRows, 1, 1, {}, 1, "1|2|3/100|200|5",
		 "3|A cell this formula read was deleted|A cell this formula read was deleted"},
		{"a column of formulas", ITableCommandData::kDeleteColumns, 2, 1, {}, 3, "1|2/10|20/100|200",
		 "A cell this formula read was deleted|10|40"},
		{"a column without formulas", ITableCommandData::kDeleteColumns, 0, 1, {}, 0,
		 "2|A cell this formula read was deleted/20|A cell this formula read was deleted/200|A cell this formula read was deleted",
		 "A cell this formula read was deleted|A cell this formula read was deleted|40"},
		{"rows put in", ITableCommandData::kInsertRows, 0, 1, {}, 0, "||/1|2|3/10|20|30/100|200|5", "33|10|40"},
		{"cells merged", ITableCommandData::kMergeCells, 0, 0, GridArea(1, 0, 2, 2), 0, "1|2|3/10\r20|-|The text \"10\r20\" is not a number/100|200|5",
		 "The text \"10\r20\" is not a number|10\r20|0"},
	};
	for (const auto& c : cases) {
		const UIDRef sheet = Table(3, 3, {{"1", "2"}, {"10", "20"}, {"100", "200"}});
		ASSERT_EQ(NameTable(sheet, "Sheet"), kSuccess);
		ASSERT_EQ(Formula(sheet, 0, 2, "A1*3"), kSuccess);
		ASSERT_EQ(Formula(sheet, 1, 2, "A2*3"), kSuccess);
		ASSERT_EQ(Formula(sheet, 2, 2, "A1*5"), kSuccess);
		const UIDRef totals = Table(1, 3);
		ASSERT_EQ(Formula(totals, 0, 0, "SUM(Sheet.C1:C2)"), kSuccess);
		ASSERT_EQ(Formula(totals, 0, 1, "Sheet.A2"), kSuccess);
		ASSERT_EQ(Formula(totals, 0, 2, "Sheet.B2*2"), kSuccess);
		ASSERT_EQ(Grid(totals), "33|10|40") << c.what;
		InterfacePtr<INumoFormulaList> list(document, IID_INUMOFORMULALIST);
		const int32 listed = list->GetCount(), objects = db->GetObjectCount();
		modeltest::Broadcasts broadcasts(db);
		host->ClearCommands();

		ASSERT_EQ(ChangeTable(sheet, c.op, c.at, c.count, c.area), kSuccess) << c.what;
		EXPECT_EQ(Grid(sheet), c.sheet) << c.what;
		EXPECT_EQ(Grid(totals), c.totals) << c.what;
		EXPECT_EQ(list->GetCount(), listed - c.gone) << c.what;
		EXPECT_EQ(host->CountCommands(kNumoRefreshFormulasCmdBoss), 1) << c.what;
		const modelfakes::Heard removed{IID_INUMOFORMULALIST, kNumoFormulaRemovedMessage, kNumoRefreshFormulasCmdBoss};
		EXPECT_EQ(std::count(broadcasts.Heard().begin(), broadcasts.Heard().end(), removed), c.gone ? 1 : 0) << c.what;
		ExpectFormulasInPlace(c.what);
		if (c.gone) {
			InterfacePtr<ITableModel> model(sheet, IID_ITABLEMODEL);
			const int32 cells = 9 - model->GetTotalRows().count * model->GetTotalCols().count;
			EXPECT_EQ(db->GetObjectCount(), objects - cells - c.gone) << c.what << ": the formulas leave the database";
		}
		// Live updates go on from the table as it is.
		Type(sheet, 0, 0, "7");
		ExpectFormulasInPlace(c.what);
		ASSERT_EQ(ChangeTable(totals, ITableCommandData::kDeleteTable, 0, 0), kSuccess);
		ASSERT_EQ(ChangeTable(sheet, ITableCommandData::kDeleteTable, 0, 0), kSuccess);
		EXPECT_EQ(list->GetCount(), 0) << c.what;
	}
}

// Deleting a table takes its formulas out and its context away; what read the table by its name reads no table. A
// failing command takes it all back, and with no formulas a table command costs the model nothing.
TEST_F(RecalculationTest, ADeletedTableTakesItsFormulasAndItsContext) {
	const UIDRef costs = Table(2, 1, {{"7"}, {""}});
	ASSERT_EQ(NameTable(costs, "Costs"), kSuccess);
	const UIDRef empty = Table(1, 1);
	ASSERT_EQ(NameTable(empty, "Empty"), kSuccess);
	host->ClearCommands();
	ASSERT_EQ(ChangeTable(empty, ITableCommandData::kDeleteRows, 0, 0), kInvalidParameterError);
	ASSERT_EQ(ChangeTable(costs, ITableCommandData::kInsertRows, 2, 1), kSuccess);
	EXPECT_EQ(host->CountCommands(kNumoRefreshFormulasCmdBoss), 0) << "no formulas, nothing to do";
	InterfacePtr<INumoContextMgr> contexts(document, IID_INUMOCONTEXTMGR);
	ASSERT_EQ(contexts->GetContextCount(), 3);
	ASSERT_EQ(ChangeTable(empty, ITableCommandData::kDeleteTable, 0, 0), kSuccess);
	EXPECT_EQ(contexts->GetContextCount(), 2) << "a table without formulas loses its context too";
	EXPECT_FALSE(contexts->FindContext(WideString("Empty")).GetDataBase());

	ASSERT_EQ(Formula(costs, 1, 0, "A1*2"), kSuccess);
	UID reader = kInvalidUID;
	ASSERT_TRUE(builder->AppendText(story, "Total: "));
	InterfacePtr<ITextModel> text(story, IID_ITEXTMODEL);
	ASSERT_EQ(Process(kNumoNewFormulaCmdBoss, UIDList(story), [&](ICommand* cmd) {
				  InterfacePtr<IIntData>(cmd, IID_IINTDATA)->Set(text->TotalLength() - 1);
				  InterfacePtr<IWideStringData>(cmd, IID_IWIDESTRINGDATA)->Set(WideString("Costs.A2+1"));
			  }),
			  kSuccess);
	InterfacePtr<INumoFormulaList> list(document, IID_INUMOFORMULALIST);
	reader = list->GetNthUID(1);
	InterfacePtr<INumoFormula> f(db, reader, IID_INUMOFORMULA);
	WideString value;
	f->GetResultText(value);
	EXPECT_EQ(Utf8(value), "15");
	const std::string before = builder->Text(story);

	InterfacePtr<ICommand> failing(CmdUtils::CreateCommand(modelfakes::kCompositeCmdBoss));
	static_cast<modelfakes::CompositeCmd*>(failing.get())->body = [&] {
		EXPECT_EQ(ChangeTable(costs, ITableCommandData::kDeleteTable, 0, 0), kSuccess);
		return kFailure;
	};
	EXPECT_EQ(CmdUtils::ProcessCommand(failing), kFailure);
	EXPECT_EQ(builder->Text(story), before);
	EXPECT_EQ(list->GetCount(), 2);
	EXPECT_EQ(contexts->GetContextCount(), 2);
	EXPECT_EQ(Cell(costs, 1, 0), "14");
	ExpectFormulasInPlace("a failed deletion");

	modeltest::Broadcasts broadcasts(db);
	ASSERT_EQ(ChangeTable(costs, ITableCommandData::kDeleteTable, 0, 0), kSuccess);
	EXPECT_EQ(list->GetCount(), 1);
	EXPECT_EQ(contexts->GetContextCount(), 1);
	EXPECT_EQ(db->GetClass(costs.GetUID()), kInvalidClass);
	f->GetResultText(value);
	EXPECT_EQ(Utf8(value), "There is no table \"Costs\"");
	EXPECT_EQ(builder->Text(story).rfind("Total: There is no table \"Costs\""), 0u) << builder->Text(story);
	ExpectFormulasInPlace("the table deleted");
	EXPECT_EQ(broadcasts.Heard(),
			  (std::vector<modelfakes::Heard>{
				  {IID_INUMOFORMULALIST, kNumoFormulaRemovedMessage, kNumoRefreshFormulasCmdBoss},
				  {IID_INUMOCONTEXTMGR, kNumoContextRemovedMessage, kNumoRefreshFormulasCmdBoss},
				  {IID_INUMOFORMULA, kNumoFormulaEvaluatedMessage, kNumoRefreshFormulasCmdBoss}}));
}

}  // namespace

// References follow the cells when the user inserts or deletes rows or columns: in the table's own formulas, in those
// of other tables that name it, and in its names; the change and the rewrite go or stay together.
TEST_F(RecalculationTest, ReferencesFollowTheirCellsAsRowsAndColumnsComeAndGo) {
	const UIDRef sheet = Table(3, 3, {{"1", "2"}, {"10", "20"}, {"100", "200"}});
	ASSERT_EQ(NameTable(sheet, "Sheet"), kSuccess);
	UID own = kInvalidUID, other = kInvalidUID, named = kInvalidUID;
	ASSERT_EQ(Formula(sheet, 2, 2, "SUM(A1:B2)"), kSuccess);
	ASSERT_EQ(Formula(sheet, 0, 2, "B3-A3", &own), kSuccess);
	const UIDRef totals = Table(1, 1);
	ASSERT_EQ(Formula(totals, 0, 0, "Sheet.$B$2*2", &other), kSuccess);
	ASSERT_EQ(modeltest::AddName(sheet, "Base", "A2", "", &named), kSuccess);
	InterfacePtr<INumoFormula> name(db, named, IID_INUMOFORMULA);
	auto text = [&](UID f) {
		InterfacePtr<INumoFormula> formula(db, f, IID_INUMOFORMULA);
		return Utf8(formula->GetText());
	};

	ASSERT_EQ(ChangeTable(sheet, ITableCommandData::kInsertRows, 1, 1), kSuccess);
	EXPECT_EQ(text(own), "B4 - A4");
	EXPECT_EQ(text(other), "\"Sheet\".$B$3 * 2");
	EXPECT_EQ(Utf8(name->GetText()), "A3");
	EXPECT_EQ(Grid(sheet), "1|2|100/||/10|20|/100|200|33");
	EXPECT_EQ(Grid(totals), "40");

	ASSERT_EQ(ChangeTable(sheet, ITableCommandData::kInsertColumns, 0, 1), kSuccess);
	EXPECT_EQ(text(own), "C4 - B4");
	EXPECT_EQ(Grid(sheet), "|1|2|100/|||/|10|20|/|100|200|33");
	EXPECT_EQ(Grid(totals), "40");

	// Column B and the row of 10 go: what read them says so; ranges keep the cells that stay.
	ASSERT_EQ(ChangeTable(sheet, ITableCommandData::kDeleteColumns, 1, 1), kSuccess);
	EXPECT_EQ(text(own), "B4 - #REF!");
	ASSERT_EQ(ChangeTable(sheet, ITableCommandData::kDeleteRows, 2, 1), kSuccess);
	EXPECT_EQ(text(own), "B3 - #REF!");
	EXPECT_EQ(text(other), "#REF! * 2");
	EXPECT_EQ(Utf8(name->GetText()), "#REF!");
	EXPECT_EQ(Grid(sheet), "|2|A cell this formula read was deleted/||/|200|2");
	EXPECT_EQ(Grid(totals), "A cell this formula read was deleted");
	ExpectFormulasInPlace("after the deletions");

	// A failing command around the user's change takes the change and the rewrite back together.
	ICommandSequence* sequence = CmdUtils::BeginCommandSequence();
	ASSERT_EQ(ChangeTable(sheet, ITableCommandData::kInsertRows, 0, 2), kSuccess);
	EXPECT_EQ(text(own), "B5 - #REF!");
	CmdUtils::AbortCommandSequence(sequence);
	EXPECT_EQ(text(own), "B3 - #REF!");
	EXPECT_EQ(Grid(sheet), "|2|A cell this formula read was deleted/||/|200|2");
}

// Transposing moves the cells' contents, their formulas and formats, and the references to them, so that every
// formula reads what it read before; a whole table that is not square changes its shape.
TEST_F(RecalculationTest, TransposingMovesContentsFormulasAndReferencesTogether) {
	const UIDRef sheet = Table(2, 3, {{"1", "2", "3"}, {"4", "5"}});
	ASSERT_EQ(NameTable(sheet, "Sheet"), kSuccess);
	UID sum = kInvalidUID, reader = kInvalidUID;
	ASSERT_EQ(Formula(sheet, 1, 2, "SUM(A1:C1)+$B$2", &sum), kSuccess);
	const UIDRef totals = Table(1, 1);
	ASSERT_EQ(Formula(totals, 0, 0, "Sheet.C2*2", &reader), kSuccess);
	ASSERT_EQ(Grid(sheet), "1|2|3/4|5|11");
	auto transpose = [&](const GridArea& area) {
		return Process(kNumoTransposeTableCmdBoss, UIDList(sheet), [&](ICommand* cmd) {
			InterfacePtr<IGridAreaData>(cmd, IID_IGRIDAREADATA)->Set(area);
		});
	};
	auto text = [&](UID f) {
		InterfacePtr<INumoFormula> formula(db, f, IID_INUMOFORMULA);
		return Utf8(formula->GetText());
	};

	ASSERT_EQ(transpose(GridArea(0, 0, 2, 3)), kSuccess);
	EXPECT_EQ(Grid(sheet), "1|4/2|5/3|11");
	EXPECT_EQ(text(sum), "SUM(A1:A3) + $B$2");
	EXPECT_EQ(text(reader), "\"Sheet\".B3 * 2");
	EXPECT_EQ(Grid(totals), "22");
	ExpectFormulasInPlace("the whole table");

	// A square area inside the table: its cells trade places across its diagonal, those outside it stay. A range
	// that the area cuts has each corner moved on its own, and so reads other cells.
	ASSERT_EQ(transpose(GridArea(1, 0, 3, 2)), kSuccess);
	EXPECT_EQ(Grid(sheet), "1|4/2|3/5|15");
	EXPECT_EQ(text(sum), "SUM(A1:B2) + $A$3");
	EXPECT_EQ(Grid(totals), "30");
	ExpectFormulasInPlace("a square area");

	// Refused, and failing: nothing changes.
	ASSERT_TRUE(builder->MergeCells(sheet, GridArea(0, 0, 1, 2)));
	const std::string before = Grid(sheet);
	EXPECT_EQ(transpose(GridArea(0, 0, 2, 2)), kNumoMergedCellsErrorCode);
	EXPECT_EQ(transpose(GridArea(1, 0, 3, 1)), kInvalidParameterError) << "not square";
	EXPECT_EQ(transpose(GridArea(2, 1, 4, 3)), kInvalidParameterError) << "beyond the table";
	host->FailNextCommand(kTableCommandBoss);
	EXPECT_NE(transpose(GridArea(1, 0, 3, 2)), kSuccess);
	EXPECT_EQ(Grid(sheet), before);
	EXPECT_EQ(text(reader), "\"Sheet\".B3 * 2");
}

namespace {

// A rename as the Edit Name dialog makes it: the name's new text and the rewrite of the formulas that use it, in one
// command sequence; or the rename alone, with the evaluation the dialog asks for then.
class RenameSequenceTest : public RecalculationTest {
protected:
	void SetUp() override {
		RecalculationTest::SetUp();
		sheet = Table(1, 4);
		ASSERT_EQ(modeltest::AddName(document, "Rate", "3"), kSuccess);
		ASSERT_EQ(modeltest::AddName(document, "Double", "Rate*2"), kSuccess);
		ASSERT_EQ(Formula(sheet, 0, 0, "Rate*2"), kSuccess);
		ASSERT_EQ(Formula(sheet, 0, 1, "A1+1"), kSuccess);
		ASSERT_EQ(Formula(sheet, 0, 2, "Double+1"), kSuccess);
		ASSERT_EQ(Formula(sheet, 0, 3, "Factor*10"), kSuccess);
		ASSERT_EQ(Grid(sheet), "6|7|7|There is no name Factor");
	}
	ErrorCode RenameRate(const char* to, const char* from = "Rate") {
		InterfacePtr<INumoNameTable> names(db, UID(1), IID_INUMONAMETABLE);
		return Process(kNumoModifyNameCmdBoss, UIDList(db, {names->FindName(WideString(from))}), [&](ICommand* cmd) {
			InterfacePtr<INumoName>(cmd, IID_INUMONAME)->SetName(PMString(to));
			InterfacePtr<IWideStringData>(cmd, IID_IWIDESTRINGDATA)->Set(WideString("3"));
		});
	}
	ErrorCode RewriteRate(const char* to) {
		return Process(kNumoReplaceNameInFormulasCmdBoss, UIDList(db, {UID(1)}), [&](ICommand* cmd) {
			InterfacePtr<IWideStringData>(cmd, IID_INUMONEWWSTRINGDATA)->Set(WideString(to));
			InterfacePtr<IWideStringData>(cmd, IID_INUMOOLDWSTRINGDATA)->Set(WideString("Rate"));
		});
	}
	ErrorCode EvaluateAll() {
		InterfacePtr<INumoFormulaList> list(document, IID_INUMOFORMULALIST);
		return Process(kNumoEvaluateFormulaCmdBoss, list->GetUIDList());
	}

	UIDRef sheet;
};

}  // namespace

// The formulas that used the name read it by its new text and show what they showed; only what the rename reaches
// anew (a formula that used the new text before) is written, once. What reads the renamed name goes on following it.
TEST_F(RenameSequenceTest, ARenameAndItsRewriteFollowOnceAtTheEndOfTheirSequence) {
	host->ClearCommands();
	ICommandSequence* sequence = CmdUtils::BeginCommandSequence();
	ASSERT_EQ(RenameRate("Factor"), kSuccess);
	ASSERT_EQ(RewriteRate("Factor"), kSuccess);
	CmdUtils::EndCommandSequence(sequence);
	EXPECT_EQ(Grid(sheet), "6|7|7|30");
	EXPECT_EQ(host->CountCommands(kInsertTextCmdBoss), 1) << "the one result that changed is written, once";

	ASSERT_EQ(SetName("Factor", "4"), kSuccess);
	EXPECT_EQ(Grid(sheet), "8|9|9|40") << "what reads the name, directly and through a cell or a name";
}

TEST_F(RenameSequenceTest, ARenameAloneLeavesItsOldReadersReadingNoName) {
	ICommandSequence* sequence = CmdUtils::BeginCommandSequence();
	ASSERT_EQ(RenameRate("Factor"), kSuccess);
	ASSERT_EQ(EvaluateAll(), kSuccess);
	CmdUtils::EndCommandSequence(sequence);
	EXPECT_EQ(Grid(sheet), "There is no name Rate|There is no name Rate|There is no name Rate|30");

	// Processed on its own, the rename follows at once.
	ASSERT_EQ(RenameRate("Rate", "Factor"), kSuccess);
	EXPECT_EQ(Grid(sheet), "6|7|7|There is no name Factor");
}

TEST_F(RenameSequenceTest, AnAbortedSequenceLeavesNothingToFollow) {
	ICommandSequence* sequence = CmdUtils::BeginCommandSequence();
	ASSERT_EQ(RenameRate("Factor"), kSuccess);
	ASSERT_EQ(RewriteRate("Factor"), kSuccess);
	CmdUtils::AbortCommandSequence(sequence);
	EXPECT_EQ(Grid(sheet), "6|7|7|There is no name Factor");

	// A failing command inside a sequence takes back what it left to follow; the others' changes follow.
	sequence = CmdUtils::BeginCommandSequence();
	ASSERT_EQ(SetName("Rate", "5"), kSuccess);
	host->FailNextCommand(kNumoReplaceNameInFormulasCmdBoss);
	EXPECT_NE(RewriteRate("Factor"), kSuccess);
	CmdUtils::EndCommandSequence(sequence);
	EXPECT_EQ(Grid(sheet), "10|11|11|There is no name Factor");
	ASSERT_EQ(SetName("Rate", "1"), kSuccess);
	EXPECT_EQ(Grid(sheet), "2|3|3|There is no name Factor");
}
