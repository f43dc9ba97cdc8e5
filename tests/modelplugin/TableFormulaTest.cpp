/*
 * Runs formulas through the command layer on a fake host and compares what table cells then show,
 * how formulas are written back and which changes are broadcast. A typical case builds tables in
 * the story, names some of them, inserts formulas at the end of a cell's text and reads the cells
 * again, since a result lands as text in the formula's own cell. The tables of a case share one
 * story, so edits shift text positions and a cell's range is looked up anew for each access.
 * Renaming a table and rewriting the formulas that mention it are two commands, run in that order.
 */
#include <gtest/gtest.h>

#include <memory>

#include "IBoolData.h"
#include "IDocument.h"
#include "IIntData.h"
#include "INumoContext.h"
#include "INumoContextAccess.h"
#include "INumoContextMgr.h"
#include "INumoFormulaList.h"
#include "IStringData.h"
#include "ITableCommandData.h"
#include "ITableModel.h"
#include "ITextModel.h"
#include "ITextModelCmds.h"
#include "ITextStoryThread.h"
#include "ModelTestUtils.h"
#include "NumoTerm.h"
#include "TableIDs.h"
#include "TextIDs.h"

using modelfakes::Heard;
using modeltest::Process;
using modeltest::Utf8;

namespace {

// Formulas in the cells of tables, reading other cells, tables and names.
class TableFormulaTest : public modelfakes::ModelTest {
protected:
	void SetUp() override {
		ModelTest::SetUp();
		document = host->NewDocument();
		db = document.GetDataBase();
		story = modeltest::NewStory(document);
		ASSERT_TRUE(story.GetDataBase());
		// UID(1) is the document's own object. It carries the context manager here and also serves
		// as a context itself, at index 0 and shown as "Global".
		contexts.reset(static_cast<INumoContextMgr*>(db->Instantiate(UID(1), IID_INUMOCONTEXTMGR)));
	}
	void TearDown() override {
		// The interface is released before the base class takes its fixture down, so no reference
		// to the document's object outlives that step.
		contexts.reset();
		ModelTest::TearDown();
	}

	// A table of rows x columns at the end of the story, its cells holding the texts given row by row.
	UID Table(int32 rows, int32 columns, std::initializer_list<const char*> texts = {}) {
		// The table goes in just before the story's last character, so later tables follow earlier
		// ones. The texts fill the cells row by row: with 4 columns, text 5 goes to row 5 / 4 = 1,
		// column 5 % 4 = 1, which is B2. Empty strings are skipped but still counted, and cells
		// without a text stay empty. The columns must not be 0 when texts are given.
		InterfacePtr<ITextModel> model(story, IID_ITEXTMODEL);
		InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kTableCommandBoss));
		cmd->SetItemList(UIDList(story));
		InterfacePtr<ITableCommandData> data(cmd, IID_ITABLECOMMANDDATA);
		data->Set(ITableCommandData::kInsertTable, model->TotalLength() - 1, 0, rows, columns);
		EXPECT_EQ(CmdUtils::ProcessCommand(cmd), kSuccess);
		const UID table = cmd->GetItemList()->First();
		int32 i = 0;
		for (const char* text : texts) {
			if (*text) Type(table, i / columns, i % columns, text);
			++i;
		}
		return table;
	}

	// The cell's text range: start and end before its closing character.
	std::pair<int32, int32> CellRange(UID table, int32 row, int32 column) {
		// The range holds positions in the whole story, not offsets within the cell. It is valid
		// only until the next edit, because a change in an earlier cell moves everything behind
		// it.
		InterfacePtr<ITableModel> model(db, table, IID_ITABLEMODEL);
		InterfacePtr<IPMUnknown> content(model->QueryCellContentBoss(GridAddress(row, column)));
		InterfacePtr<ITextStoryThread> thread(content, IID_ITEXTSTORYTHREAD);
		return {thread->GetTextStart(), thread->GetTextEnd() - 1};
	}

	// Replaces the whole text of the cell, anchors included, but keeps the closing character
	// because CellRange leaves it out. An empty cell gives a length of 0, so the replacement is
	// then a plain insertion.
	void Type(UID table, int32 row, int32 column, const char* text) {
		auto [start, end] = CellRange(table, row, column);
		InterfacePtr<ITextModelCmds> cmds(story, IID_ITEXTMODELCMDS);
		InterfacePtr<ICommand> replace(cmds->ReplaceCmd(start, end - start, std::make_shared<WideString>(text)));
		ASSERT_EQ(CmdUtils::ProcessCommand(replace), kSuccess);
	}

	// What the cell shows, without anchor characters.
	std::string Cell(UID table, int32 row, int32 column) {
		auto [start, end] = CellRange(table, row, column);
		InterfacePtr<ITextModel> model(story, IID_ITEXTMODEL);
		std::u32string text = model->GetText(start, end - start).GetText();
		// Anchor characters sit in the cell's text beside the visible result, so comparing without
		// removing them would fail for cells that hold a formula.
		std::erase(text, kTextChar_ObjectAnchor);
		return Utf8(WideString(text));
	}

	// Inserts at the end of the cell's existing text and changes none of it, so a test that wants
	// only the result in the cell must start from an empty one. The new formula's UID comes back
	// through made when the caller passes it.
	ErrorCode Formula(UID table, int32 row, int32 column, const char* text, UID* made = nullptr) {
		return modeltest::NewFormula(story, CellRange(table, row, column).second, text, made);
	}

	ErrorCode Name(UID table, const char* name) {
		return Process(kNumoSetContextNameCmdBoss, UIDList(db, {table}),
					   [&](ICommand* cmd) { InterfacePtr<IStringData>(cmd, IID_ISTRINGDATA)->Set(PMString(name)); });
	}

	std::string ContextName(UID context) {
		InterfacePtr<INumoContext> found(db, context, IID_INUMOCONTEXT);
		PMString name = found ? found->GetName() : PMString("(none)");
		// The document's context is named by a string key, so the name has to be translated before
		// it reads "Global".
		name.Translate();
		return Utf8(name);
	}

	UIDRef document;
	IDataBase* db = nullptr;
	UIDRef story;
	InterfacePtr<INumoContextMgr> contexts;
};

TEST_F(TableFormulaTest, FormulasReadTheCellsOfTheirTable) {
	const UID prices = Table(3, 4, {"2", "3", " 12 ", "abc", "", "-1.5", "", "", "", "", "", ""});
	ASSERT_EQ(Name(prices, "Prices"), kSuccess);
	// The first row holds 2, 3, 12 with blanks around it, and abc. The sum skips the word, 2 + 3 +
	// 12 = 17, and the average divides by the three numbers, 17 / 3. An empty cell such as A2
	// reads as 0. The table has four columns, so E1 is the first cell outside it. A null shown
	// leaves the wording open, but the checks on the result term still run.
	const struct {
		const char* formula;
		const char* shown;
	} cases[] = {
		{"A1+B1", "5"},
		{"SUM(A1:D1)", "17"},
		{"$A$1*C1", "24"},
		{"D1&\"!\"", "abc!"},
		{"A2", "0"},
		{"B2*2", "-3"},
		{"AVERAGE(A1:C1)", "5.66666666666667"},
		{"MAX(A1:B2;10)", "10"},
		{"E1", "The cell E1 lies outside its table"},
		{"A1+D1", nullptr},
		{"\"Prices\".A1*10", "20"},
		{"Prices.B1", "3"},
		{"'Prices'.B1", "3"},
		{"\"Nowhere\".A1", "There is no table \"Nowhere\""},
	};
	for (const auto& c : cases) {
		UID formula = kInvalidUID;
		ASSERT_EQ(Formula(prices, 2, 3, c.formula, &formula), kSuccess) << c.formula;
		if (c.shown) {
			EXPECT_EQ(Cell(prices, 2, 3), c.shown) << c.formula;
		}
		InterfacePtr<INumoFormula> f(db, formula, IID_INUMOFORMULA);
		std::unique_ptr<NumoTerm> term(f->GetResultTerm());
		WideString value;
		// A failed formula still yields text: GetResultText returns a failure code exactly when
		// the result term is an error term, yet fills value with the message that the cell shows.
		const bool error = term->GetType() == kNumoErrorTermType;
		EXPECT_EQ(f->GetResultText(value) == kSuccess, !error) << c.formula;
		EXPECT_EQ(Utf8(value), Cell(prices, 2, 3)) << c.formula;
		// Deleting the formula takes its result out of the cell too. The next case relies on this,
		// because it inserts into the same cell, D3.
		ASSERT_EQ(Process(kNumoDeleteFormulaCmdBoss, UIDList(db, {formula})), kSuccess);
		EXPECT_EQ(Cell(prices, 2, 3), "");
	}
}

TEST_F(TableFormulaTest, AFormulaNamesItsTableAndBelongsToIt) {
	const UID table = Table(2, 2, {"4", "", "", ""});
	modeltest::Broadcasts broadcasts(db);
	UID formula = kInvalidUID;
	ASSERT_EQ(Formula(table, 0, 1, "A1*2", &formula), kSuccess);
	EXPECT_EQ(Cell(table, 0, 1), "8");
	// The first formula in an unnamed table makes the table a context and gives it a name.
	// Listeners hear of the context before the formula that belongs to it, both under the one
	// command that made the formula.
	EXPECT_EQ(broadcasts.Heard(), (std::vector<Heard>{{IID_INUMOCONTEXTMGR, kNumoContextAddedMessage, kNumoNewFormulaCmdBoss},
													  {IID_INUMOFORMULALIST, kNumoFormulaAddedMessage, kNumoNewFormulaCmdBoss}}));
	ASSERT_EQ(contexts->GetContextCount(), 2);
	EXPECT_EQ(contexts->GetNthContextUID(1), table);
	EXPECT_EQ(contexts->GetNthContextClass(1), kTableModelBoss);
	EXPECT_EQ(contexts->GetNthContextClass(0), kDocBoss);
	EXPECT_EQ(contexts->GetContextIndex(table), 1);
	EXPECT_EQ(ContextName(table), "Table 1");
	// Context names are found without regard to letter case, so "table 1" leads to "Table 1".
	EXPECT_EQ(contexts->FindContext(WideString("table 1")), UIDRef(db, table));
	InterfacePtr<INumoContextAccess> access(db, formula, IID_INUMOCONTEXTACCESS);
	EXPECT_EQ(access->GetContextUID(), table);
	InterfacePtr<INumoFormulaList> list(db, UID(1), IID_INUMOFORMULALIST);
	EXPECT_EQ(list->GetCountInContext(table), 1);
	EXPECT_EQ(list->GetCountInContext(UID(1)), 0);

	// A second formula in the same table names nothing; another table gets the next free name.
	broadcasts.Heard().clear();
	ASSERT_EQ(Formula(table, 1, 1, "B1+1"), kSuccess);
	EXPECT_EQ(Cell(table, 1, 1), "9");
	// The one broadcast left is for the formula, as the table is already a context.
	EXPECT_EQ(broadcasts.Heard().size(), 1u);
	const UID other = Table(1, 1);
	ASSERT_EQ(Formula(other, 0, 0, "\"Table 1\".B2"), kSuccess);
	EXPECT_EQ(ContextName(other), "Table 2");
	EXPECT_EQ(Cell(other, 0, 0), "9");

	// A name freed by a rename is the first free one again.
	ASSERT_EQ(Name(table, "Sales"), kSuccess);
	const UID third = Table(1, 1);
	ASSERT_EQ(Formula(third, 0, 0, "1"), kSuccess);
	EXPECT_EQ(ContextName(third), "Table 1");
	const UID fourth = Table(1, 1);
	ASSERT_EQ(Formula(fourth, 0, 0, "1"), kSuccess);
	// "Table 1" is now the third table and "Table 2" the other one, so the lowest free number is
	// 3. Numbers follow the names in use, not the count of tables.
	EXPECT_EQ(ContextName(fourth), "Table 3");
}

TEST_F(TableFormulaTest, RenamingATableFollowsInTheFormulasThatNameIt) {
	const UID costs = Table(1, 2, {"10", ""});
	const UID sales = Table(1, 1);
	ASSERT_EQ(Name(costs, "Costs"), kSuccess);
	UID formula = kInvalidUID;
	ASSERT_EQ(Formula(sales, 0, 0, "Costs.A1*2", &formula), kSuccess);
	EXPECT_EQ(Cell(sales, 0, 0), "20");

	modeltest::Broadcasts broadcasts(db);
	// Both names are refused: the first differs from "Costs" only in letter case, the second is
	// blank. Neither attempt appears among the broadcasts compared below.
	EXPECT_EQ(Name(sales, "costs"), kNumoTableNameExistsErrorCode);
	EXPECT_EQ(Name(costs, "  "), kNumoInvalidTableNameErrorCode);
	EXPECT_EQ(Name(costs, "Q1 Costs"), kSuccess);
	// Setting the name leaves the formulas' text alone. This second command rewrites the
	// references, and it carries the new and the old name in separate string interfaces.
	ASSERT_EQ(Process(kNumoReplaceContextNameInFormulasCmdBoss, UIDList(document), [](ICommand* cmd) {
				  InterfacePtr<IWideStringData>(cmd, IID_INUMONEWWSTRINGDATA)->Set(WideString("Q1 Costs"));
				  InterfacePtr<IWideStringData>(cmd, IID_INUMOOLDWSTRINGDATA)->Set(WideString("Costs"));
			  }),
			  kSuccess);
	InterfacePtr<INumoFormula> f(db, formula, IID_INUMOFORMULA);
	// The text is written out from the parsed formula, not kept as typed: the table name gets
	// quotes and the operator gets blanks around it.
	EXPECT_EQ(Utf8(f->GetText()), "\"Q1 Costs\".A1 * 2");
	EXPECT_TRUE(f->UsesContextName(WideString("q1 costs")));
	EXPECT_EQ(Cell(sales, 0, 0), "20");
	EXPECT_EQ(broadcasts.Heard(),
			  (std::vector<Heard>{{IID_INUMOCONTEXT, kNumoContextChangedMessage, kNumoSetContextNameCmdBoss},
								  {IID_INUMOFORMULA, kNumoFormulaChangedMessage, kNumoReplaceContextNameInFormulasCmdBoss},
								  {IID_INUMOFORMULALIST, kNumoFormulaChangedMessage, kNumoReplaceContextNameInFormulasCmdBoss}}));
	// The document's own context keeps its name.
	EXPECT_EQ(Process(kNumoSetContextNameCmdBoss, UIDList(db, {UID(1)}),
					  [](ICommand* cmd) { InterfacePtr<IStringData>(cmd, IID_ISTRINGDATA)->Set(PMString("X")); }),
			  kInvalidParameterError);
	EXPECT_EQ(ContextName(UID(1)), "Global");
}

// Formulas follow a table's new name only once the table carries it: while another table keeps the old name (the
// rename never happened), rewriting them would turn them away from a table that is there.
TEST_F(TableFormulaTest, FormulasFollowANewTableNameOnlyOnceTheTableHasIt) {
	const UID costs = Table(1, 2, {"10", ""});
	const UID sales = Table(1, 1);
	ASSERT_EQ(Name(costs, "Costs"), kSuccess);
	ASSERT_EQ(Name(sales, "Sales"), kSuccess);
	UID formula = kInvalidUID;
	ASSERT_EQ(Formula(sales, 0, 0, "Costs.A1*2", &formula), kSuccess);
	// Sends only the command that rewrites formulas, without renaming a table, so each call tests
	// the rewrite against the names the tables carry at that moment.
	const auto replace = [&](const char* from, const char* to) {
		return Process(kNumoReplaceContextNameInFormulasCmdBoss, UIDList(document), [&](ICommand* cmd) {
			InterfacePtr<IWideStringData>(cmd, IID_INUMONEWWSTRINGDATA)->Set(WideString(to));
			InterfacePtr<IWideStringData>(cmd, IID_INUMOOLDWSTRINGDATA)->Set(WideString(from));
		});
	};
	InterfacePtr<INumoFormula> f(db, formula, IID_INUMOFORMULA);
	EXPECT_EQ(replace("Costs", "Budget"), kNumoTableNameExistsErrorCode) << "Costs was never renamed";
	// Here the target name exists, but it belongs to another table while "Costs" still names its
	// own. Rewriting would make the formula read the Sales table, where it stands itself.
	EXPECT_EQ(replace("Costs", "Sales"), kNumoTableNameExistsErrorCode) << "the rename to a taken name failed";
	EXPECT_EQ(Utf8(f->GetText()), "\"Costs\".A1 * 2");
	EXPECT_EQ(Cell(sales, 0, 0), "20");
	// A table may take its own name in other letters, since the only table with a matching name is
	// itself. The rewrite is then accepted although a search for the old name still finds a table.
	ASSERT_EQ(Name(costs, "COSTS"), kSuccess);
	EXPECT_EQ(replace("Costs", "COSTS"), kSuccess) << "the table's own name in other letters";
	EXPECT_EQ(Utf8(f->GetText()), "\"COSTS\".A1 * 2");
}

TEST_F(TableFormulaTest, TableNamesWithQuotesReadBackFromEveryForm) {
	const UID quoted = Table(1, 2, {"7", ""});
	const UID reader = Table(1, 1);
	ASSERT_EQ(Name(quoted, "Bob's \"Q1\""), kSuccess);
	// The text an address term gives (the Formulas panel's form of a reference), the writer's form and the
	// apostrophe form all name the same table.
	const std::string termText = Utf8(NumoAddressTerm(db, quoted, kFalse, 0, kFalse, 1).GetAsString(0));
	EXPECT_EQ(termText, "'Bob''s \"Q1\"'.A1");
	// Within double quotes a double quote is doubled, and within apostrophes an apostrophe is
	// doubled; the other kind stands as it is. The last form also uses small letters, to show that
	// the lookup ignores case.
	const std::string forms[] = {termText, "\"Bob's \"\"Q1\"\"\".A1", "'bob''s \"q1\"'.A1"};
	UID formula = kInvalidUID;
	for (const std::string& form : forms) {
		if (formula != kInvalidUID) {
			ASSERT_EQ(Process(kNumoDeleteFormulaCmdBoss, UIDList(db, {formula})), kSuccess);
		}
		ASSERT_EQ(Formula(reader, 0, 0, (form + "*3").c_str(), &formula), kSuccess) << form;
		EXPECT_EQ(Cell(reader, 0, 0), "21") << form;
	}
	InterfacePtr<INumoFormula> f(db, formula, IID_INUMOFORMULA);
	// The formula keeps the letters it was typed with, here the small ones of the last form, and
	// is written with double quotes whichever form was entered.
	EXPECT_EQ(Utf8(f->GetText()), "\"bob's \"\"q1\"\"\".A1 * 3");

	// Renamed to another name with both quotes: the formula follows and still reads the table.
	ASSERT_EQ(Name(quoted, "It's \"new\""), kSuccess);
	ASSERT_EQ(Process(kNumoReplaceContextNameInFormulasCmdBoss, UIDList(document), [](ICommand* cmd) {
				  InterfacePtr<IWideStringData>(cmd, IID_INUMONEWWSTRINGDATA)->Set(WideString("It's \"new\""));
				  InterfacePtr<IWideStringData>(cmd, IID_INUMOOLDWSTRINGDATA)->Set(WideString("Bob's \"Q1\""));
			  }),
			  kSuccess);
	EXPECT_EQ(Utf8(f->GetText()), "\"It's \"\"new\"\"\".A1 * 3");
	// 8 * 3 = 24 proves that the rewritten reference still leads to the table, which comparing the
	// formula's text alone would not.
	Type(quoted, 0, 0, "8");
	EXPECT_EQ(Cell(reader, 0, 0), "24");
	EXPECT_EQ(Utf8(NumoAddressTerm(db, quoted, kFalse, 0, kTrue, 2).GetAsString(0)), "'It''s \"new\"'.$B1");
}

TEST_F(TableFormulaTest, CirclesGiveErrorsAndNamesResolveInTheirContextFirst) {
	const UID table = Table(2, 3);
	// B1 has no formula yet, so the circle closes only with the next command, which must also
	// bring A1 to the error. C1 reads itself, the shortest circle there is.
	ASSERT_EQ(Formula(table, 0, 0, "B1+1"), kSuccess);
	ASSERT_EQ(Formula(table, 0, 1, "A1+1"), kSuccess);
	ASSERT_EQ(Formula(table, 0, 2, "C1"), kSuccess);
	// Each formula on the circle shows the error, named by the cell where the circle closed.
	for (int32 column = 0; column < 2; ++column)
		EXPECT_EQ(Cell(table, 0, column).rfind("Circular reference through \"Table 1\".", 0), 0u) << column;
	EXPECT_EQ(Cell(table, 0, 2), "Circular reference through \"Table 1\".C1");

	// A long chain is no circle.
	const UID chain = Table(1, 30);
	UID first = kInvalidUID;
	ASSERT_EQ(Formula(chain, 0, 0, "1", &first), kSuccess);
	for (int32 column = 1; column < 30; ++column) {
		// The cell before: the 1-based letters of the 0-based column before.
		const std::string text = WideString(numoterm::ColumnLetters(column)).GetUTF8String() + "1+1";
		ASSERT_EQ(Formula(chain, 0, column, text.c_str()), kSuccess);
	}
	EXPECT_EQ(Cell(chain, 0, 29), "30");

	// Rate belongs to the document and Share to the first table. The chain's table defines no Rate
	// of its own, so its formula finds the document's.
	ASSERT_EQ(modeltest::AddName(UIDRef(db, UID(1)), "Rate", "0.5"), kSuccess);
	ASSERT_EQ(modeltest::AddName(UIDRef(db, table), "Share", "0.1"), kSuccess);
	ASSERT_EQ(Formula(table, 1, 0, "Share*10"), kSuccess);
	ASSERT_EQ(Process(kNumoModifyFormulaCmdBoss, UIDList(db, {first}), [](ICommand* cmd) {
				  InterfacePtr<IWideStringData>(cmd, IID_IWIDESTRINGDATA)->Set(WideString("Rate*10"));
			  }),
			  kSuccess);
	EXPECT_EQ(Cell(table, 1, 0), "1");
	EXPECT_EQ(Cell(chain, 0, 0), "5");
	// The formulas that read the changed cell follow.
	EXPECT_EQ(Cell(chain, 0, 29), "34");

	// A scratch formula standing for a cell reads that cell as a circle.
	modeltest::Scratch scratch(new NumoAddressTerm(db, table, kFalse, 1, kFalse, 1));
	EXPECT_EQ(scratch.Result("A2+1"), "error: Circular reference through \"Table 1\".A2");
	EXPECT_EQ(scratch.Result("Share+1"), "1.1");
	EXPECT_EQ(scratch.Result("B1"), "error: Circular reference through \"Table 1\".B1");
}

TEST_F(TableFormulaTest, EditingACellUpdatesTheFormulasThatReadIt) {
	const UID table = Table(1, 3, {"2", "3", ""});
	ASSERT_EQ(Formula(table, 0, 2, "A1*B1"), kSuccess);
	EXPECT_EQ(Cell(table, 0, 2), "6");
	// Emptying the recorded commands first makes the count below cover this one edit: replacing a
	// cell's text causes a single refresh.
	host->ClearCommands();
	Type(table, 0, 0, "20");
	EXPECT_EQ(Cell(table, 0, 2), "60");
	EXPECT_EQ(host->CountCommands(kNumoRefreshFormulasCmdBoss), 1);

	// Without live updates the result waits for an evaluation.
	InterfacePtr<IDocument> doc(db, UID(1), IID_IDOCUMENT);
	// The switch is set on the document's workspace, not on the document itself.
	ASSERT_EQ(Process(kNumoEnableLiveUpdatesCmdBoss, UIDList(doc->GetDocWorkSpace()),
					  [](ICommand* cmd) { InterfacePtr<IBoolData>(cmd, IID_IBOOLDATA)->Set(kFalse); }),
			  kSuccess);
	Type(table, 0, 1, "4");
	EXPECT_EQ(Cell(table, 0, 2), "60");
	ASSERT_EQ(Process(kNumoEnableLiveUpdatesCmdBoss, UIDList(doc->GetDocWorkSpace()),
					  [](ICommand* cmd) { InterfacePtr<IBoolData>(cmd, IID_IBOOLDATA)->Set(kTrue); }),
			  kSuccess);
	// Turning live updates on again also evaluates what was left waiting, 20 * 4 = 80, without
	// another edit.
	EXPECT_EQ(Cell(table, 0, 2), "80");
}

}  // namespace
