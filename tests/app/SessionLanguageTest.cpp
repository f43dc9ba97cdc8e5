// The session language: a line that cannot be understood or carried out ends the run (exit 2) naming the file, the
// line and why, with nothing of that line done; a failed check ends it too (exit 1) with what was expected and what
// was there; --keep-going reports and goes on.
#include <algorithm>

#include "AppTestUtils.h"
#include "IDocumentList.h"
#include "documents/DocumentManager.h"

namespace {

using apptest::RunSessionText;
using apptest::SessionRun;
using apptest::TempFolder;

class SessionLanguageTest : public testkit::DocumentTest {
protected:
	SessionRun Run(const std::string& text, bool keepGoing = false) {
		return RunSessionText(*host, text, folder.Path(), keepGoing);
	}
	int32 Documents() const { return host->Runtime().Documents().Count(); }

	TempFolder folder;
};

constexpr const char* kTable = "frame F\ntable T 2x3 in F\n";

struct BadLine {
	std::string name;
	std::string line;
	std::string why;
	std::string before = kTable;  // the lines that come first
};

// The Names panel shown, with a global name under its expanded context.
constexpr const char* kNames = "name Rate \"1\"\npanel show Names\nexpand Names.tree 1\n";

// Test listings name a case by its name rather than its bytes.
void PrintTo(const BadLine& c, std::ostream* os) { *os << c.name; }

class BadLineTest : public SessionLanguageTest, public ::testing::WithParamInterface<BadLine> {};

// The line comes after a frame and a table (or the lines the case gives); the session stops there with its message.
TEST_P(BadLineTest, EndsTheRunNamingFileLineAndWhy) {
	const BadLine& c = GetParam();
	const SessionRun run = Run(c.before + c.line + "\nframe After\n");
	const auto line = std::count(c.before.begin(), c.before.end(), '\n') + 1;
	EXPECT_EQ(run.result.ExitCode(), 2) << run.err;
	EXPECT_EQ(run.err.rfind("test.session:" + std::to_string(line) + ": ", 0), 0u) << run.err;
	EXPECT_NE(run.err.find(c.why), std::string::npos) << run.err;
	EXPECT_EQ(run.out.find("frame After"), std::string::npos) << "a line after the bad one ran";
}

INSTANTIATE_TEST_SUITE_P(
	Lines, BadLineTest,
	::testing::Values(
		// Lines that cannot be understood: no line of the session runs, not even the ones before.
		BadLine{"UnknownStep", "frobnicate T", "no step is called \"frobnicate\"; the steps are new, open"},
		BadLine{"MissingArgument", "cell T.A1", "missing the cell's text (cell TABLE.CELL TEXT)"},
		BadLine{"TooManyArguments", "close now", "too many arguments, from \"now\""},
		BadLine{"UnclosedQuote", "cell T.A1 \"open", "a quoted text is not closed"},
		BadLine{"UnknownEscape", "cell T.A1 \"a\\qb\"", "unknown escape \\q in a quoted text"},
		BadLine{"NoCells", "cell T.A0 \"x\"", "\"A0\" names no cells"},
		BadLine{"CellWithoutTable", "cell A1 \"x\"", "the cell is written TABLE.CELL"},
		BadLine{"AreaForOneCell", "cell T.A1:B2 \"x\"", "one cell takes a text, not T.A1:B2"},
		BadLine{"TableSize", "table U 4by3 in F", "the size is written ROWSxCOLUMNS, as 4x3, not \"4by3\""},
		BadLine{"RowNumber", "row T zero \"a\"", "the row must be a number, not \"zero\""},
		BadLine{"RowOfManyDigits", "row T 12345678901234567890 \"a\"",
				"the row must lie from 1 to 10000, not 12345678901234567890"},
		BadLine{"ButtonNumberZero", "answer 0", "the button's number must lie from 1 to 3, not 0"},
		BadLine{"UnknownWidget", "click Formulas.nothing", "no window or widget is named \"Formulas.nothing\""},
		BadLine{"UnknownKey", "key Shift+Banana", "no key is called \"Banana\""},
		BadLine{"UnknownModifier", "key Hyper+Tab", "no modifier key is called \"Hyper\""},
		// The forms a step has are listed whole, from the step's table of forms.
		BadLine{"SelectWhat", "select everything", "select what: cell, cells, text, caret, frame, frames, row, rows or nothing"},
		BadLine{"ExpectWhat", "expect weather \"fine\"",
				"expect what: text, cell, formula, row, rows, alert, alerts, tip, dialog, handed, focus, story, front, "
				"page, menu-item, enabled, disabled, visible, hidden, on, off or mixed"},
		BadLine{"FrameName", "frame #2", "a frame's name starts with no #"},
		BadLine{"StyleOutsideTheTable", "style Totals T.C9", "T.C9 lies outside it"},
		BadLine{"StyleWithoutAPlace", "style Totals", "missing the frame or the cell"},
		BadLine{"AnswerValue", "answer OK Warning.message", "missing the value of Warning.message"},
		BadLine{"AnswerRowOfAWindow", "answer OK row InsertFunction 1", "InsertFunction is a window, not one of its lists"},
		BadLine{"AnswerRowWithoutItsNumber", "answer OK row InsertFunction.functions", "missing the row"},
		// The dialogs are one table of kinds, each with the argument it is opened on.
		BadLine{"NoDialogToOpen", "dialog Warning", "no dialog is called \"Warning\"; they are Rename, Sort, "},
		BadLine{"DialogWithoutItsTable", "dialog Rename", "missing the table"},
		BadLine{"DialogWithoutItsCells", "dialog Sort", "missing the selected cells of the table"},
		BadLine{"DialogOnNothing", "dialog FormulaOptions T", "too many arguments, from \"T\""},
		BadLine{"HostCharacter", "cell T.A1 \"a\xEF\xBF\xBC\"", "the cell's text holds the character U+FFFC, which only the host places"},
		BadLine{"QuotedKeyword", "\"new\"", "a line starts with the keyword of its step"},
		BadLine{"DragWhat", "drag names Names.tree 1 to Names.trash", "drag what: rows or header"},
		BadLine{"DropOnAnotherList", "drag rows Names.tree 1 to row Formulas.list 1",
				"rows are dropped on rows of their own list"},
		BadLine{"DropOnAnotherWindow", "drag rows Names.tree 1 to Formulas.delete",
				"rows are dropped on a widget of their own window"},
		BadLine{"HeaderWithoutBy", "drag header Names.header 1 to 30", "drag header HEADER COLUMN by POINTS"},
		BadLine{"ScrollWithoutBy", "scroll Names.tree 40", "scroll LIST by POINTS"},
		BadLine{"HoverWindow", "hover Names", "the mouse rests on a widget, not on a whole window"},
		// Lines that cannot be carried out: the lines before ran, this one changed nothing.
		BadLine{"NoSuchTable", "cell Prices.A1 \"x\"", "the document has no table named \"Prices\""},
		BadLine{"CellOutside", "cell T.D1 \"x\"", "table \"T\" has 2 rows and 3 columns: T.D1 lies outside it"},
		BadLine{"RowTooLong", "row T 1 \"a\" \"b\" \"c\" \"d\"", "A1:D1 lies outside it"},
		BadLine{"MergeOneCell", "merge T.A1:A1", "the cells T.A1:A1 cannot be merged: they are one cell already"},
		BadLine{"ThreadItself", "thread F F", "the frame \"F\" cannot follow \"F\": a frame cannot follow itself"},
		BadLine{"RefusedFormula", "cell T.A1 \"=SUM(\"", "the formula \"=SUM(\" of A1 is refused: "},
		// The 6 cells of T and these would be more than a document file holds.
		BadLine{"TooManyCells", "table U 400x500 in F",
				"the document's tables would hold more than 200000 cells, more than a document file holds"},
		BadLine{"TableNameTaken", "table t 1x1 in F", "the table cannot be named \"t\": Another table has that name."},
		BadLine{"NoSuchFrame", "text G \"x\"", "the document has no frame named \"G\""},
		BadLine{"FrameNameTaken", "frame F", "the document has a frame named \"F\" already"},
		BadLine{"NoNthFrame", "select text #5", "the document has 1 frames: there is no frame #5"},
		BadLine{"NameRefused", "name \" \" \"1\"", "the name \" \" is refused: That text cannot be a name."},
		BadLine{"NameOfNoTable", "name Rate \"1\" in Rates", "the document has no table named \"Rates\""},
		BadLine{"PanelNotShown", "focus Formulas.formula", "the Formulas panel is not shown"},
		BadLine{"NoDialog", "show Warning", "no Warning dialog has come up"},
		BadLine{"NoFocus", "type \"abc\"", "no widget has the key focus: focus one first"},
		BadLine{"TextNotFound", "select text F \"nowhere\"", "the text of F holds no \"nowhere\""},
		BadLine{"TextOfAWidget", "select text Formulas.formula 0 1", "\"formula\" names no cells"},
		BadLine{"NeverSaved", "save", "the document was never saved: name the file to save it to"},
		BadLine{"NoFile", "open missing.numo", "missing.numo: no such file"},
		BadLine{"NoMenuItem", "menu \"Make Coffee\"", "no menu of the menu bar has an item \"Make Coffee\""},
		BadLine{"DisabledItem", "menu \"Numora:Quick Functions\" Sum",
				"\"Sum\" is disabled in the menu \"Quick Functions\": the user cannot choose it"},
		BadLine{"NoSubmenu", "menu \"Numora:Nope\" \"Show Formulas\"", "the menu \"Numora\" has no submenu \"Nope\""},
		BadLine{"NoDocumentNamed", "front Other", "no open document is named \"Other\""},
		BadLine{"TipBeforeHover", "expect tip \"\"", "no hover step came before: hover WIDGET first"},
		BadLine{"ExpandAName", "expand Names.tree 2", "row 2 of Names.tree has nothing to expand", kNames},
		BadLine{"NoSuchColumn", "drag header Names.header 6 by 10", "Names.header has 5 columns", kNames},
		BadLine{"ScrollNoList", "scroll Names.header by 10", "Names.header is no list", kNames},
		BadLine{"DropPastTheRows", "drag rows Names.tree 2 to row Names.tree 4", "Names.tree has no row 4 to drop on",
				kNames},
		BadLine{"DragNoRow", "drag rows Names.tree 3 to Names.trash", "Names.tree has 2 rows: there is no row 3", kNames},
		BadLine{"HoverNoRow", "hover row Names.tree 3 Names.warning", "Names.tree has 2 rows: there is no row 3", kNames}),
	[](const ::testing::TestParamInfo<BadLine>& param) { return param.param.name; });

TEST_F(SessionLanguageTest, ALineNotUnderstoodStopsTheSessionBeforeItsFirstLine) {
	const int32 before = Documents();
	const SessionRun run = Run("new First\nframe F\nframe G columns many\nnew Second\n");
	EXPECT_EQ(run.result.ExitCode(), 2);
	EXPECT_EQ(run.err, "test.session:3: the number of columns must be a number, not \"many\" "
					   "(frame NAME [columns N] [capacity N] [at LEFT TOP WIDTH HEIGHT] [TEXT])\n");
	EXPECT_EQ(Documents(), before);
	EXPECT_EQ(run.out, "");
}

TEST_F(SessionLanguageTest, NothingOfALineThatFailsIsDone) {
	// The second cell's formula is refused, so neither the first nor the third cell changes.
	SessionRun run = Run(std::string(kTable) + "row T 1 \"a\" \"=SUM(\" \"c\"\n");
	ASSERT_EQ(run.result.ExitCode(), 2) << run.err;
	run = Run("expect cell T.A1 \"\"\nexpect cell T.C1 \"\"\nexpect formula T.B1 none\n");
	EXPECT_EQ(run.result.ExitCode(), 0) << run.err;

	// A table that cannot be named is not placed either.
	run = Run("table t 1x1 in #1\n");
	ASSERT_EQ(run.result.ExitCode(), 2) << run.err;
	run = Run("expect story #1 \"[table T]\"\n");
	EXPECT_EQ(run.result.ExitCode(), 0) << run.err;
}

TEST_F(SessionLanguageTest, AFailedCheckEndsTheRunWithExpectedAndActual) {
	const int32 before = Documents();
	const SessionRun run = Run(std::string(kTable) + "cell T.A1 \"=2*3\"\nexpect cell T.A1 \"7\"\nnew Later\n");
	EXPECT_EQ(run.result.ExitCode(), 1);
	EXPECT_EQ(run.err, "test.session:4: expected cell T.A1\n  expected: \"7\"\n  actual:   \"6\"\n");
	EXPECT_EQ(Documents(), before);
}

TEST_F(SessionLanguageTest, KeepGoingReportsEachLineAndGoesOn) {
	SessionRun run = Run(std::string(kTable) +
							 "cell T.Z9 \"x\"\n"
							 "expect cell T.A1 \"y\"\n"
							 "frobnicate\n"
							 "cell T.A1 \"done\"\n"
							 "expect cell T.A1 \"done\"\n",
						 true);
	EXPECT_EQ(run.result.errors, 2);
	EXPECT_EQ(run.result.failures, 1);
	EXPECT_EQ(run.result.ExitCode(), 2);
	EXPECT_NE(run.err.find("test.session:5: no step is called"), std::string::npos) << run.err;
	EXPECT_NE(run.err.find("test.session:3: table \"T\" has 2 rows"), std::string::npos) << run.err;
	EXPECT_NE(run.err.find("test.session:4: expected cell T.A1"), std::string::npos) << run.err;
	EXPECT_NE(run.out.find("ok: cell T.A1 is \"done\""), std::string::npos) << run.out;

	run = Run("expect cell T.A1 \"no\"\nexpect cell T.A1 \"done\"\n", true);
	EXPECT_EQ(run.result.ExitCode(), 1);
	EXPECT_EQ(run.result.failures, 1);
}

TEST_F(SessionLanguageTest, FrameNamesGoWithTheirDocument) {
	// The second document may take the place of the first in memory: the first one's frames are not its own.
	const SessionRun run = Run("new A\nframe Intro \"a\"\nframe Side\nclose\n"
							   "new B\nframe Intro \"b\"\ntext Intro \"x\"\nexpect story Intro \"bx\"\ntext Side \"y\"\n");
	EXPECT_EQ(run.result.ExitCode(), 2) << run.err;
	EXPECT_EQ(run.err, "test.session:9: the document has no frame named \"Side\"\n");
}

TEST_F(SessionLanguageTest, AnAnswerThatNoDialogTakesIsAFailure) {
	const SessionRun run = Run("answer OK\nframe F\n");
	EXPECT_EQ(run.result.ExitCode(), 1);
	EXPECT_EQ(run.err, "test.session:1: no dialog or alert came up to take this answer\n");
}

// The warning comes up when Return commits a formula the model refuses; it has OK and Cancel, and no fields.
TEST_F(SessionLanguageTest, AnAnswerTheDialogCannotTakeEndsTheRunWithNothingOfItDone) {
	struct Case {
		const char* answer;
		const char* why;
	};
	const Case cases[] = {
		{"answer Yes", "it has no Yes button"},
		{"answer 2", "a button's number answers an alert, not a dialog"},
		{"answer OK Formulas.formula \"x\"", "it has no field 0x"},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.answer);
		// Each case in a document of its own.
		const SessionRun run = Run(std::string("new Case\n") + kTable +
								   "panel show Formulas\nselect cell T.A1\nfocus Formulas.formula\ntype \"1+(\"\n" +
								   c.answer + "\nkey Return\nframe After\n");
		EXPECT_EQ(run.result.ExitCode(), 2) << run.err;
		EXPECT_EQ(run.err.rfind("test.session:9: the dialog ", 0), 0u) << run.err;
		EXPECT_NE(run.err.find(std::string("cannot take the answer given: ") + c.why), std::string::npos) << run.err;
		EXPECT_NE(run.err.find("; it was cancelled"), std::string::npos) << run.err;
		EXPECT_NE(run.out.find("-> Cancel"), std::string::npos) << run.out;
		EXPECT_EQ(run.out.find("frame After"), std::string::npos) << "a line after the bad one ran";
	}
}

TEST_F(SessionLanguageTest, TextsAreQuotedWithEscapesAndCommentsAreLeftOut) {
	const SessionRun run = Run(std::string("# a comment\n") + kTable +
							   "cell \"T\".A1 \"say \\\"hi\\\"\\rtwice\"  # a comment after the step\n"
							   "expect cell T.A1 \"say \\\"hi\\\"\\rtwice\"\n"
							   "text #1 \"#not a comment\"\n"
							   "expect story #1 \"[table T]#not a comment\"\n");
	EXPECT_EQ(run.result.ExitCode(), 0) << run.err;
}

// A session written on another system: a byte order mark before its first line, a carriage return at each end.
TEST_F(SessionLanguageTest, AByteOrderMarkAndWindowsLineEndsAreRead) {
	const SessionRun run = Run("\xEF\xBB\xBFnew\r\nframe F\r\ntable T 1x1 in F\r\ncell T.A1 \"x\"\r\nexpect cell T.A1 \"x\"\r\n");
	EXPECT_EQ(run.result.ExitCode(), 0) << run.err;
	EXPECT_NE(run.out.find("ok: cell T.A1"), std::string::npos) << run.out;
}

}  // namespace
