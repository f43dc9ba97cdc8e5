/*
 * Runs table commands through the command processor and checks the grid, the story text, the cell
 * threads and the owned items that result. The fixture puts a 3 by 3 table behind the word
 * "Before"; the tests change it through Change or the builder and read it back through Grid, the
 * builder or the table's own interfaces. Command makes a command without processing it, for tests
 * that set more data on it or read data from it afterwards. Rollback is tested by making edits in
 * the body of an outer test command that returns kFailure, then comparing with a state saved
 * before. Expected indexes count the table anchor and one closing character per cell, so they
 * depend on the text placed at the start.
 */
#include <memory>

#include "CmdUtils.h"
#include "CreateObject.h"
#include "DocumentTest.h"
#include "ErrorUtils.h"
#include "HostFakes.h"
#include "ICellContent.h"
#include "IComposeScanner.h"
#include "IOwnedItem.h"
#include "ISubject.h"
#include "ITableCommandData.h"
#include "ITableModel.h"
#include "ITableModelList.h"
#include "ITableTextContainer.h"
#include "ITableUtils.h"
#include "ITextAttrInt16.h"
#include "ITextChangeData.h"
#include "ITextModel.h"
#include "ITextModelCmds.h"
#include "ITextStoryThread.h"
#include "InterfacePtr.h"
#include "UtilsBoss.h"
#include "text/TextFixture.h"

using namespace testkit;

class TableTest : public DocumentTest {
protected:
	bool Plugins() const override { return false; }
	std::vector<PlugInResources> Fakes() const override {
		// Both sets are needed: the tests use the command and observer classes of hostfakes as
		// well as the owned items and attributes of textfakes.
		std::vector<PlugInResources> fakes = hostfakes::Resources();
		fakes.push_back(textfakes::Resources());
		return fakes;
	}
	void SetUp() override {
		DocumentTest::SetUp();
		story = builder->StoryOf(builder->NewTextFrame("Before"));
		table = builder->PlaceTable(story, 3, 3, {{"A1", "B1", "C1"}, {"A2", "B2", "C2"}, {"A3", "B3", "C3"}});
		// A refused placement comes back as a reference without a database, and the next line
		// calls through that database, so setup has to stop here.
		ASSERT_TRUE(table.GetDataBase());
		model.reset(static_cast<ITableModel*>(table.GetDataBase()->Instantiate(table.GetUID(), IID_ITABLEMODEL)));
	}
	void TearDown() override {
		// The interface on the table is let go before the base class tears down, so the fixture
		// holds nothing in the document by then.
		model.reset();
		DocumentTest::TearDown();
	}
	// Builds a command on the fixture's table and processes it. Inserting and deleting read
	// position and count as a place and a number, kSetHeaderFooter reads them as two row counts,
	// and merging and unmerging are given zeros here and go by the area.
	ErrorCode Change(ITableCommandData::Operation op, int32 position, int32 count, const GridArea& area = GridArea()) {
		InterfacePtr<ICommand> cmd(Command(table, op, position, count, area));
		return CmdUtils::ProcessCommand(cmd);
	}
	// Returns a raw pointer, which each caller puts into an InterfacePtr at once. The table is a
	// parameter because one test runs its commands on tables of its own.
	static ICommand* Command(const UIDRef& of, ITableCommandData::Operation op, int32 position, int32 count,
							 const GridArea& area = GridArea()) {
		ICommand* cmd = CmdUtils::CreateCommand(kTableCommandBoss);
		// Position and count fill both pairs of arguments, so a caller need not say whether the
		// operation is about rows or columns.
		InterfacePtr<ITableCommandData>(cmd, IID_ITABLECOMMANDDATA)->Set(op, position, count, position, count, area);
		cmd->SetItemList(UIDList(of));
		return cmd;
	}
	// The cells' texts row by row, "|" between columns, "/" between rows; a covered cell shows as "-".
	std::string Grid() const {
		// An empty cell adds nothing between its separators while a covered one adds "-", so the
		// two can be told apart: with the upper left four cells merged, the second row reads
		// "-|-|C2".
		std::string out;
		for (int32 r = 0; r < model->GetTotalRows().count; ++r) {
			if (r) out += "/";
			for (int32 c = 0; c < model->GetTotalCols().count; ++c) {
				if (c) out += "|";
				// The anchor test comes first because a covered cell has no content to read a text
				// from.
				out += model->IsAnchor(GridAddress(r, c)) ? builder->CellText(table, GridAddress(r, c)) : "-";
			}
		}
		return out;
	}

	UIDRef story, table;
	// An interface on the fixture's table, held for the whole test; Grid reads the size and the
	// anchors through it after each change.
	InterfacePtr<ITableModel> model;
};

TEST_F(TableTest, ATableStandsInItsStoryAsAnAnchorAndOneThreadPerCell) {
	const char32_t anchor = kTextChar_TableAnchor, end = kTextChar_CellEnd;
	std::u32string expected = U"Before";
	expected += anchor;
	// Cells follow one another row by row, and each closes with its own end character, so a
	// two-letter cell takes three places in the story.
	for (const char* cell : {"A1", "B1", "C1", "A2", "B2", "C2", "A3", "B3", "C3"}) {
		expected += WideString(cell).GetText();
		expected += end;
	}
	expected += U"\r";
	EXPECT_EQ(WideString(builder->Text(story).c_str()).GetText(), expected);

	EXPECT_EQ(model->GetTotalArea(), GridArea(0, 0, 3, 3));
	EXPECT_EQ(model->GetStoryRef(), story);
	InterfacePtr<ITableTextContainer> container(model, IID_ITABLETEXTCONTAINER);
	// "Before" fills indexes 0 to 5, so the anchor is at 6 and the first cell starts at 7. Nine
	// cells of three characters end at 34, which is one past the last closing character and the
	// index of the final "\r".
	EXPECT_EQ(container->GetAnchorTextIndex(), 6);
	EXPECT_EQ(container->GetTextStart(), 7);
	EXPECT_EQ(container->GetTextEnd(), 7 + 9 * 3);
	InterfacePtr<ITableModelList> tables(story, IID_ITABLEMODELLIST);
	ASSERT_EQ(tables->GetModelCount(), 1);
	EXPECT_EQ(tables->GetNthModelUID(0), table.GetUID());

	// B2's thread, its closing character last.
	InterfacePtr<IPMUnknown> b2(model->QueryCellContentBoss(GridAddress(1, 1)));
	// Four cells of three characters come before this one, so it runs from 19 up to but not
	// including 22, with its closing character at 21.
	InterfacePtr<ITextStoryThread> thread(b2, IID_ITEXTSTORYTHREAD);
	InterfacePtr<ICellContent> content(b2, IID_ICELLCONTENT);
	EXPECT_EQ(content->GetGridAddress(), GridAddress(1, 1));
	EXPECT_EQ(content->GetTableModelRef(), table);
	EXPECT_EQ(thread->GetTextStart(), 7 + 4 * 3);
	EXPECT_EQ(thread->GetTextEnd(), 7 + 5 * 3);
	InterfacePtr<ITextModel> text(story, IID_ITEXTMODEL);
	EXPECT_EQ(text->GetChar(thread->GetTextEnd() - 1), kTextChar_CellEnd);
	// Index 20 is the second letter of the cell, so the lookup has to work inside a thread and not
	// just at its start.
	InterfacePtr<ITextStoryThread> atIndex(text->QueryStoryThread(thread->GetTextStart() + 1));
	EXPECT_TRUE(IsSameObject(atIndex, b2)) << "the text model finds the cell of an index";

	// The indexes lie on both sides of each border: 6 is the anchor and still outside, 9 is the
	// closing character of A1 and belongs to A1, 10 begins B1, 33 closes C3, and 34 is the story's
	// last character, outside again.
	struct Case {
		int32 index;
		bool inside;
		GridAddress cell;
	} cases[] = {{5, false, GridAddress()}, {6, false, GridAddress()}, {7, true, GridAddress(0, 0)},
				 {9, true, GridAddress(0, 0)}, {10, true, GridAddress(0, 1)}, {33, true, GridAddress(2, 2)},
				 {34, false, GridAddress()}};
	for (const Case& c : cases) {
		EXPECT_EQ(Utils<ITableUtils>()->InsideTable(text, c.index) != 0, c.inside) << c.index;
		EXPECT_EQ(Utils<ITableUtils>()->GetCellAt(text, c.index), c.cell) << c.index;
		EXPECT_EQ(Utils<ITableUtils>()->GetTableModel(text, c.index), c.inside ? table : UIDRef()) << c.index;
	}
}

TEST_F(TableTest, MergedCellsHaveOneAnchorAndOneText) {
	// The four texts are joined into the anchor row by row with "\r" between them; the other three
	// cells are covered and lose their contents.
	ASSERT_TRUE(builder->MergeCells(table, GridArea(0, 0, 2, 2)));
	EXPECT_EQ(Grid(), "A1\rB1\rA2\rB2|-|C1/-|-|C2/A3|B3|C3");
	// Anchor, span and area can be asked of any of the merged cells: three different covered cells
	// are used here, and each answers for the whole block.
	EXPECT_EQ(model->GetCellAnchor(GridAddress(1, 1)), GridAddress(0, 0));
	EXPECT_EQ(model->GetCellSpan(GridAddress(1, 0)), GridSpan(2, 2));
	EXPECT_EQ(model->GetCellArea(GridAddress(0, 1)), GridArea(0, 0, 2, 2));
	EXPECT_FALSE(model->IsAnchor(GridAddress(1, 1)));
	EXPECT_EQ(InterfacePtr<IPMUnknown>(model->QueryCellContentBoss(GridAddress(1, 1))).get(), nullptr)
		<< "only an anchor has a content";
	EXPECT_EQ(model->GetCellAnchor(GridAddress(3, 0)), GridAddress()) << "outside the table";

	// A merge that cuts a merged cell is refused and changes nothing.
	EXPECT_EQ(Change(ITableCommandData::kMergeCells, 0, 0, GridArea(1, 1, 3, 3)), kInvalidParameterError);
	// The merged block covers rows 0 and 1, so a row put in at 1 would run through its middle.
	// Deleting column 1 would likewise take only its right half.
	EXPECT_EQ(Change(ITableCommandData::kInsertRows, 1, 1), kInvalidParameterError) << "through a merged cell";
	EXPECT_EQ(Change(ITableCommandData::kDeleteColumns, 1, 1), kInvalidParameterError);
	EXPECT_EQ(Grid(), "A1\rB1\rA2\rB2|-|C1/-|-|C2/A3|B3|C3");

	// The area names only the first cell, not the whole block. The joined text stays there, and
	// the three cells set free come back empty, not with their old texts.
	EXPECT_EQ(Change(ITableCommandData::kUnmergeCells, 0, 0, GridArea(0, 0, 1, 1)), kSuccess);
	EXPECT_EQ(Grid(), "A1\rB1\rA2\rB2||C1/||C2/A3|B3|C3");
}

// A refused table command says what is wrong in words, as the global error string; the next command that
// succeeds clears it.
TEST_F(TableTest, RefusalsSayWhatIsWrong) {
	// The merged block gives the entries below something to cut.
	ASSERT_TRUE(builder->MergeCells(table, GridArea(0, 0, 2, 2)));
	// Each entry breaks one rule. In three rows, a row can go in at 0 to 3 but not at 5, deleting
	// 3 from 0 would leave none, and 2 header rows with 2 footer rows would need 4. The area (2,
	// 2, 3, 3) is the single cell C3, and (1, 1, 2, 2) is a cell covered by the block.
	const struct {
		ITableCommandData::Operation op;
		int32 at, count;
		GridArea area;
		const char* why;
	} refusals[] = {
		{ITableCommandData::kMergeCells, 0, 0, GridArea(2, 2, 3, 3), "they are one cell already"},
		{ITableCommandData::kMergeCells, 0, 0, GridArea(1, 1, 3, 3), "they cut merged cells that reach outside them"},
		{ITableCommandData::kMergeCells, 0, 0, GridArea(2, 2, 4, 4), "the cells lie outside the table"},
		{ITableCommandData::kUnmergeCells, 0, 0, GridArea(2, 2, 3, 3), "the cell is not merged"},
		{ITableCommandData::kUnmergeCells, 0, 0, GridArea(1, 1, 2, 2), "merged cells are named by their first cell"},
		{ITableCommandData::kInsertRows, 1, 1, GridArea(), "the rows would cut merged cells"},
		{ITableCommandData::kInsertRows, 5, 1, GridArea(), "the rows would lie outside the table"},
		{ITableCommandData::kDeleteRows, 0, 3, GridArea(), "a table keeps at least one row"},
		{ITableCommandData::kDeleteColumns, 1, 1, GridArea(), "the columns cut merged cells"},
		{ITableCommandData::kSetHeaderFooter, 2, 2, GridArea(), "the header and footer rows would be more than the table's rows"},
	};
	// The entries share one table, so each also relies on the refusals before it having left the
	// merged block alone.
	for (const auto& r : refusals) {
		EXPECT_EQ(Change(r.op, r.at, r.count, r.area), kInvalidParameterError) << r.why;
		EXPECT_EQ(ErrorUtils::PMGetGlobalErrorCode(), kInvalidParameterError);
		EXPECT_EQ(ErrorUtils::PMGetGlobalErrorString().GetUTF8String(), r.why);
	}
	// Position 3 is just past the last row, which appends and cuts nothing, so this command
	// succeeds.
	ASSERT_EQ(Change(ITableCommandData::kInsertRows, 3, 1), kSuccess);
	EXPECT_TRUE(ErrorUtils::PMGetGlobalErrorString().IsEmpty());
}

TEST_F(TableTest, RowsAndColumnsComeAndGoWithTheirText) {
	// The steps build on one another, and each grid is the start of the next step. A position
	// equal to the current count appends, as with column 3 of three. By the fifth step two rows
	// and three columns are left, so deleting two rows would empty the table and column 9 is out
	// of range.
	struct Step {
		ITableCommandData::Operation op;
		int32 at, count;
		ErrorCode result;
		const char* grid;
	} steps[] = {
		{ITableCommandData::kInsertRows, 1, 1, kSuccess, "A1|B1|C1/||/A2|B2|C2/A3|B3|C3"},
		{ITableCommandData::kInsertColumns, 3, 1, kSuccess, "A1|B1|C1|/|||/A2|B2|C2|/A3|B3|C3|"},
		{ITableCommandData::kDeleteRows, 0, 2, kSuccess, "A2|B2|C2|/A3|B3|C3|"},
		{ITableCommandData::kDeleteColumns, 0, 1, kSuccess, "B2|C2|/B3|C3|"},
		{ITableCommandData::kDeleteRows, 0, 2, kInvalidParameterError, "B2|C2|/B3|C3|"},
		{ITableCommandData::kInsertColumns, 9, 1, kInvalidParameterError, "B2|C2|/B3|C3|"},
	};
	for (const Step& s : steps) {
		EXPECT_EQ(Change(s.op, s.at, s.count), s.result) << s.grid;
		EXPECT_EQ(Grid(), s.grid);
	}
	EXPECT_EQ(builder->Text(story).substr(0, 6), "Before");
}

TEST_F(TableTest, HeaderAndFooterRowsFrameTheBody) {
	// One header and one footer row leave one of the three rows for the body. A RowRange is a
	// start and a count, so the footer (2, 1) is row 2 alone, while a GridArea ends one past its
	// last row and column.
	ASSERT_EQ(Change(ITableCommandData::kSetHeaderFooter, 1, 1), kSuccess);
	EXPECT_EQ(model->GetHeaderRows(), RowRange(0, 1));
	EXPECT_EQ(model->GetBodyRows(), RowRange(1, 1));
	EXPECT_EQ(model->GetFooterRows(), RowRange(2, 1));
	EXPECT_EQ(model->GetBodyArea(), GridArea(1, 0, 2, 3));
	EXPECT_EQ(Change(ITableCommandData::kSetHeaderFooter, 2, 2), kInvalidParameterError);
	// Row 0 is inside the header, so the header grows from one row to two.
	ASSERT_EQ(Change(ITableCommandData::kInsertRows, 0, 1), kSuccess);
	EXPECT_EQ(model->GetHeaderRows(), RowRange(0, 2)) << "a row put in the header belongs to it";
}

TEST_F(TableTest, TableCommandsBroadcastThemselvesAndAFailureTakesEverythingBack) {
	InterfacePtr<IObserver> observer(CreateObject2<IObserver>(hostfakes::kRecordingObserverBoss));
	auto* recorder = static_cast<hostfakes::RecordingObserver*>(observer.get());
	InterfacePtr<ISubject> subject(document, IID_ISUBJECT);
	// The observer is attached to the document, not to the table or the story, and asks for
	// changes under IID_ITABLECHANGE.
	subject->AttachObserver(observer, IID_ITABLECHANGE);
	ASSERT_EQ(Change(ITableCommandData::kMergeCells, 0, 0, GridArea(2, 0, 3, 3)), kSuccess);
	// The recorder must hold exactly one entry, so a second broadcast for the same merge would
	// fail here.
	EXPECT_EQ(recorder->calls, (std::vector<std::string>{"Update 1012 1006"}));
	// Detaching here keeps the edits and the rollback below out of the recorder, and the observer
	// is no longer attached when it is released.
	subject->DetachObserver(observer, IID_ITABLECHANGE);

	// Saved after the merge, so the rollback has to return to a table whose last row is merged,
	// not to the one from setup.
	const std::string grid = Grid(), text = builder->Text(story);
	InterfacePtr<ICommand> outer(CmdUtils::CreateCommand(hostfakes::kTestCommandBoss));
	// The body runs inside ProcessCommand. Both inner commands succeed, and only the result of the
	// outer one is a failure, so what is undone is work that had already been completed.
	static_cast<hostfakes::TestCommand*>(outer.get())->body = [&] {
		EXPECT_EQ(Change(ITableCommandData::kInsertColumns, 3, 2), kSuccess);
		EXPECT_EQ(Change(ITableCommandData::kMergeCells, 0, 0, GridArea(0, 0, 2, 1)), kSuccess);
		return kFailure;
	};
	EXPECT_EQ(CmdUtils::ProcessCommand(outer), kFailure);
	EXPECT_EQ(Grid(), grid);
	EXPECT_EQ(builder->Text(story), text);
	// The body had made five columns; three must be left.
	EXPECT_EQ(model->GetTotalCols(), ColRange(0, 3));
}

TEST_F(TableTest, CellsTakeTheirTextsAndTablesDoNotNest) {
	ASSERT_TRUE(builder->SetCellText(table, GridAddress(1, 1), "new"));
	EXPECT_EQ(builder->CellText(table, GridAddress(1, 1)), "new");
	EXPECT_EQ(builder->CellText(table, GridAddress(1, 2)), "C2");
	// The start of A1 is a story index inside a cell, which is where the nested table is asked
	// for. The refusal shows as a reference without a database.
	const RangeData inside = builder->CellRange(table, GridAddress(0, 0));
	EXPECT_FALSE(builder->PlaceTable(story, 1, 1, {}, inside.Start()).GetDataBase());
	EXPECT_EQ(builder->LastError(), kInvalidParameterError);
	EXPECT_FALSE(builder->PlaceTable(story, 0, 2).GetDataBase()) << "a table has a row at least";
}

TEST_F(TableTest, CellThreadsAndTableEndsFollowEveryChangeAroundThem) {
	// The second table stands after the first in the same story, so its anchor and threads have to
	// move whenever the first one grows or shrinks.
	const UIDRef second = builder->PlaceTable(story, 2, 2, {{"a", "b"}, {"c", "d"}});
	ASSERT_TRUE(second.GetDataBase());
	InterfacePtr<ITextModel> text(story, IID_ITEXTMODEL);
	// Each table's cells against the text: threads follow one another from the anchor, each ending at its closing
	// character, and the table's text ends after its last cell.
	auto agrees = [&](const char* after) {
		// An ASSERT inside a lambda leaves only the lambda, so a failure is recorded and the test
		// goes on to the next edit; the text passed in tells which edit it was.
		for (const UIDRef& t : {table, second}) {
			InterfacePtr<ITableModel> m(t, IID_ITABLEMODEL);
			InterfacePtr<ITableTextContainer> container(m, IID_ITABLETEXTCONTAINER);
			ASSERT_EQ(text->GetChar(container->GetAnchorTextIndex()), kTextChar_TableAnchor) << after;
			// The expected position is worked out from the characters alone and carried from cell
			// to cell, so a thread that is off by one shows at the cell where it happens.
			int32 at = container->GetTextStart();
			for (int32 r = 0; r < m->GetTotalRows().count; ++r)
				for (int32 c = 0; c < m->GetTotalCols().count; ++c) {
					// Covered cells have no thread and take no room in the text.
					if (!m->IsAnchor(GridAddress(r, c))) continue;
					InterfacePtr<IPMUnknown> cell(m->QueryCellContentBoss(GridAddress(r, c)));
					InterfacePtr<ITextStoryThread> thread(cell, IID_ITEXTSTORYTHREAD);
					EXPECT_EQ(thread->GetTextStart(), at) << after << " " << r << "," << c;
					int32 end = at;
					while (text->GetChar(end) != kTextChar_CellEnd) ++end;
					EXPECT_EQ(thread->GetTextEnd(), end + 1) << after << " " << r << "," << c;
					// The closing character is the last index that belongs to the cell; the lookup
					// must not give the following cell yet.
					InterfacePtr<ITextStoryThread> found(text->QueryStoryThread(end));
					EXPECT_TRUE(IsSameObject(found, cell)) << after;
					at = end + 1;
				}
			EXPECT_EQ(container->GetTextEnd(), at) << after;
		}
	};
	agrees("placing");
	// Text before both anchors moves both tables by two without touching their cells.
	ASSERT_TRUE(builder->InsertText(story, 0, "xx"));
	agrees("text before both");
	ASSERT_TRUE(builder->SetCellText(table, GridAddress(2, 2), "a longer text"));
	agrees("a cell's text");
	ASSERT_TRUE(builder->InsertRows(table, 1, 2));
	agrees("rows");
	ASSERT_EQ(Change(ITableCommandData::kMergeCells, 0, 0, GridArea(0, 0, 2, 2)), kSuccess);
	agrees("a merge");
	// Column 2 lies to the right of the merged columns 0 and 1, so the deletion cuts no merged
	// cell and is accepted.
	ASSERT_EQ(Change(ITableCommandData::kDeleteColumns, 2, 1), kSuccess);
	agrees("deleted columns");

	InterfacePtr<ICommand> outer(CmdUtils::CreateCommand(hostfakes::kTestCommandBoss));
	// One edit goes to each table, so the rollback must restore the threads of both and the text
	// of the second.
	static_cast<hostfakes::TestCommand*>(outer.get())->body = [&] {
		EXPECT_EQ(Change(ITableCommandData::kUnmergeCells, 0, 0, GridArea(0, 0, 1, 1)), kSuccess);
		EXPECT_TRUE(builder->SetCellText(second, GridAddress(1, 1), "gone"));
		return kFailure;
	};
	EXPECT_EQ(CmdUtils::ProcessCommand(outer), kFailure);
	agrees("a failed command");
	EXPECT_EQ(builder->CellText(second, GridAddress(1, 1)), "d");
}

// A table command tells, like a text command, the text it changed and the owned items whose anchors went with the
// cells it took; merged cells keep theirs in the anchor. The items stay in the database for their owners.
TEST_F(TableTest, TableCommandsTellTheOwnedItemsTheirCellsTook) {
	// Ranges are given in the story as it is after the command, and an empty one marks a place
	// where text went. Deleting the middle row takes A2 to C2 from index 17, which gives (17, 17).
	// Merging gives a joined text of 14 characters at (7, 21), then the places where B1 and the
	// pair A2, B2 stood. Two appended rows are six closing characters, (38, 44).
	struct Case {
		const char* what;
		ITableCommandData::Operation op;
		int32 at, count;
		GridArea area;
		std::vector<int> removed;  // of the items in A2, B1, B3, C2 (text order: B1, A2, C2, B3)
		bool text;
		std::vector<std::pair<int32, int32>> ranges;
		// The expected stories are split after each escape because a hexadecimal escape takes in
		// as many digits as follow: the A, B or C of a cell would be read as part of the
		// character.
		const char* story;
	} cases[] = {
		{"a row", ITableCommandData::kDeleteRows, 1, 1, {}, {1, 2}, true, {{17, 17}},
		 "Before\x16" "A1\x1d" "#B1\x1d" "C1\x1d" "A3\x1d" "#B3\x1d" "C3\x1d\r"},
		{"a column", ITableCommandData::kDeleteColumns, 1, 1, {}, {0, 3}, true, {{10, 10}, {17, 17}, {24, 24}},
		 "Before\x16" "A1\x1d" "C1\x1d" "#A2\x1d" "#C2\x1d" "A3\x1d" "C3\x1d\r"},
		{"the table", ITableCommandData::kDeleteTable, 0, 0, {}, {0, 1, 2, 3}, true, {{6, 6}}, "Before\r"},
		{"merged cells", ITableCommandData::kMergeCells, 0, 0, GridArea(0, 0, 2, 2), {}, true, {{7, 21}, {21, 21}, {24, 24}},
		 nullptr},
		{"rows put in", ITableCommandData::kInsertRows, 3, 2, {}, {}, true, {{38, 44}}, nullptr},
		{"header rows", ITableCommandData::kSetHeaderFooter, 1, 0, {}, {}, false, {}, nullptr},
	};
	IDataBase* db = document.GetDataBase();
	for (const Case& c : cases) {
		// Each case gets a frame, a story and a table of its own, so the indexes do not depend on
		// the cases before it.
		const UIDRef own = builder->StoryOf(builder->NewTextFrame("Before"));
		const UIDRef grid = builder->PlaceTable(own, 3, 3, {{"A1", "B1", "C1"}, {"A2", "B2", "C2"}, {"A3", "B3", "C3"}});
		InterfacePtr<ITextModelCmds> cmds(own, IID_ITEXTMODELCMDS);
		std::vector<UID> items;
		// The cells are visited in text order, so the items' numbers are also their order in the
		// story. Each insertion lengthens the text by one, which is why the cell's range is asked
		// for anew each time.
		for (GridAddress at : {GridAddress(0, 1), GridAddress(1, 0), GridAddress(1, 2), GridAddress(2, 1)}) {
			// Only the item in C2 has the other class, so a report that paired an item with the
			// wrong class would show when the row is deleted.
			items.push_back(db->NewUID(at.col == 2 ? textfakes::kOtherOwnedThingBoss : textfakes::kOwnedThingBoss));
			InterfacePtr<ICommand> insert(cmds->InsertOwnedItemCmd(builder->CellRange(grid, at).Start(), items.back()));
			ASSERT_EQ(CmdUtils::ProcessCommand(insert), kSuccess) << c.what;
		}
		const std::vector<UID> inTextOrder{items[0], items[1], items[2], items[3]};
		InterfacePtr<ITableModel> gridModel(grid, IID_ITABLEMODEL);
		// The cells' UIDs are collected beforehand because a deleted table can no longer be asked
		// for them.
		std::vector<UID> cells;
		for (int32 r = 0; r < 3; ++r)
			for (int32 col = 0; col < 3; ++col) cells.push_back(gridModel->GetCellContentUID(GridAddress(r, col)));
		// No interface on the table is held while the command runs, since one of the cases deletes
		// it.
		gridModel.reset();

		InterfacePtr<ICommand> cmd(Command(grid, c.op, c.at, c.count, c.area));
		// The change data belongs to the command itself, so the command has to stay alive until
		// its ranges and removed items have been read.
		InterfacePtr<ITextChangeData> change(cmd, IID_ITEXTCHANGEDATA);
		ASSERT_TRUE(change) << c.what;
		ASSERT_EQ(CmdUtils::ProcessCommand(cmd), kSuccess) << c.what;
		EXPECT_EQ(change->ChangesText() != kFalse, c.text) << c.what;
		std::vector<std::pair<int32, int32>> ranges;
		for (const RangeData& r : change->GetRanges()) ranges.emplace_back(r.Start(), r.End());
		EXPECT_EQ(ranges, c.ranges) << c.what;
		std::vector<UID> removed;
		for (int32 i = 0; i < change->CountRemovedOwnedItems(); ++i) {
			removed.push_back(change->GetNthRemovedOwnedItem(i));
			// The item's class can still be looked up after its anchor is gone, because the
			// command leaves the item in the database.
			EXPECT_EQ(change->GetNthRemovedOwnedItemClass(i), db->GetClass(removed.back())) << c.what;
		}
		std::vector<UID> expected;
		for (int i : c.removed) expected.push_back(inTextOrder[static_cast<std::size_t>(i)]);
		EXPECT_EQ(removed, expected) << c.what;
		// The removed items stand nowhere; the others on their anchors.
		InterfacePtr<ITextModel> text(own, IID_ITEXTMODEL);
		for (UID item : items) {
			InterfacePtr<IOwnedItem> owned(db, item, IID_IOWNEDITEM);
			ASSERT_TRUE(owned) << c.what;
			const bool gone = std::find(removed.begin(), removed.end(), item) != removed.end();
			// A negative text index means that the item has no anchor in the story.
			EXPECT_EQ(owned->GetTextIndex() < 0, gone) << c.what;
			if (!gone) {
				EXPECT_EQ(text->GetChar(owned->GetTextIndex()), kTextChar_ObjectAnchor) << c.what;
			}
		}
		if (c.story) {
			std::u32string shown = WideString(builder->Text(own).c_str()).GetText();
			// The object anchors are shown as "#" so that the expected strings can be written in
			// plain characters.
			std::replace(shown.begin(), shown.end(), kTextChar_ObjectAnchor, U'#');
			EXPECT_EQ(WideString(shown).GetUTF8String(), c.story) << c.what;
		}
		if (c.op == ITableCommandData::kDeleteTable) {
			EXPECT_EQ(db->GetClass(grid.GetUID()), kInvalidClass) << "the table leaves the database";
			for (UID cell : cells) EXPECT_EQ(db->GetClass(cell), kInvalidClass);
			InterfacePtr<ITableModelList> tables(own, IID_ITABLEMODELLIST);
			EXPECT_EQ(tables->GetModelCount(), 0);
			// Index 6 held the table's anchor and now holds the story's last character.
			EXPECT_FALSE(Utils<ITableUtils>()->InsideTable(text, 6));
		}
	}
}

// Deleting a table takes it out of its story and its database; a failed command brings back the table, its cells,
// their texts and the owned items in them. A table that is not in a story, or a second deletion, is refused.
TEST_F(TableTest, DeletingATableTakesItAllAndAFailureBringsItBack) {
	IDataBase* db = document.GetDataBase();
	const UIDRef after = builder->PlaceTable(story, 1, 2, {{"x", "y"}});
	ASSERT_TRUE(after.GetDataBase());
	InterfacePtr<ITextModelCmds> cmds(story, IID_ITEXTMODELCMDS);
	const UID item = db->NewUID(textfakes::kOwnedThingBoss);
	InterfacePtr<ICommand> insert(cmds->InsertOwnedItemCmd(builder->CellRange(table, GridAddress(1, 1)).Start(), item));
	ASSERT_EQ(CmdUtils::ProcessCommand(insert), kSuccess);
	const std::string grid = Grid(), text = builder->Text(story);
	// Counted after both tables and the item exist, so the counts below show just what the
	// deletion takes or the rollback gives back.
	const int32 objects = db->GetObjectCount();
	// The interface on the item is kept through the deletion and the rollback, which works because
	// the item itself stays in the database.
	InterfacePtr<IOwnedItem> owned(db, item, IID_IOWNEDITEM);
	const int32 itemAt = owned->GetTextIndex();

	InterfacePtr<ICommand> outer(CmdUtils::CreateCommand(hostfakes::kTestCommandBoss));
	static_cast<hostfakes::TestCommand*>(outer.get())->body = [&] {
		EXPECT_EQ(Change(ITableCommandData::kDeleteTable, 0, 0), kSuccess);
		// Checked inside the body, while the deletion stands; after the rollback the same
		// interface must give the old index again.
		EXPECT_EQ(owned->GetTextIndex(), -1);
		return kFailure;
	};
	EXPECT_EQ(CmdUtils::ProcessCommand(outer), kFailure);
	EXPECT_EQ(Grid(), grid);
	EXPECT_EQ(builder->Text(story), text);
	EXPECT_EQ(db->GetObjectCount(), objects);
	EXPECT_EQ(owned->GetTextIndex(), itemAt);
	EXPECT_EQ(builder->CellText(after, GridAddress(0, 1)), "y");

	ASSERT_EQ(Change(ITableCommandData::kDeleteTable, 0, 0), kSuccess);
	EXPECT_EQ(builder->Text(story), "Before\x16x\x1dy\x1d\r");
	// The table and its nine cells are gone. The owned item is not subtracted, although its anchor
	// went with the text.
	EXPECT_EQ(db->GetObjectCount(), objects - 1 - 9);
	// The remaining anchor is at 6, "x" and its closing character at 7 and 8, so "y" is at 9. A
	// cell's range leaves out the closing character, hence the end at 10.
	EXPECT_EQ(builder->CellRange(after, GridAddress(0, 1)), RangeData(9, 10)) << "the next table moved up";
	EXPECT_EQ(Change(ITableCommandData::kDeleteTable, 0, 0), kInvalidParameterError);
}

// A failing command takes back every kind of edit, each recording only what it changes: the text, the attribute runs,
// the owned items, the cells and the tables stand as they did, character by character.
TEST_F(TableTest, AFailedCommandLeavesTheStoryAsItWasCharacterByCharacter) {
	IDataBase* db = document.GetDataBase();
	InterfacePtr<ITextModelCmds> cmds(story, IID_ITEXTMODELCMDS);
	// Takes over the command it is given, processes it and releases it on return.
	auto run = [](ICommand* made) {
		InterfacePtr<ICommand> cmd(made);
		return CmdUtils::ProcessCommand(cmd);
	};
	auto size = [](int16 value) {
		return testkit::AttributesOf({testkit::NewInt16Attribute(textfakes::kSizeAttrBoss, value)});
	};
	std::vector<UID> items;
	// The first two items are anchored before the state is saved. The third is only anchored by
	// the failing command, so its text index must return to what it was without an anchor.
	for (int32 i = 0; i < 3; ++i) items.push_back(db->NewUID(textfakes::kOwnedThingBoss));
	ASSERT_EQ(run(cmds->ApplyCmd(0, 4, size(7), kCharAttrStrandBoss)), kSuccess);
	// The anchor goes into the middle of the four characters that were just given a size, so the
	// rollback has an attribute run with an item inside it to restore.
	ASSERT_EQ(run(cmds->InsertOwnedItemCmd(2, items[0])), kSuccess);
	ASSERT_EQ(run(cmds->InsertOwnedItemCmd(builder->CellRange(table, GridAddress(1, 1)).Start() + 1, items[1])), kSuccess);
	const RangeData c3 = builder->CellRange(table, GridAddress(2, 2));
	ASSERT_EQ(run(cmds->ApplyCmd(c3.Start(), 1, size(3), kCharAttrStrandBoss)), kSuccess);
	// Every character: itself, its size, its thread, and the item anchored there.
	auto state = [&] {
		InterfacePtr<ITextModel> text(story, IID_ITEXTMODEL);
		InterfacePtr<IComposeScanner> scanner(story, IID_ICOMPOSESCANNER);
		std::string out;
		for (int32 i = 0; i < text->TotalLength(); ++i) {
			// The attribute is asked for one character at a time, so a run that came back with a
			// shifted border differs in the saved string.
			InterfacePtr<IAttrReport> attr(scanner->QueryAttributeAt(RangeData(i, i + 1), textfakes::kSizeAttrBoss, nullptr));
			InterfacePtr<ITextAttrInt16> value(attr, IID_ITEXTATTRINT16);
			InterfacePtr<ITextStoryThread> thread(text->QueryStoryThread(i));
			// A character without the attribute is written as -1, which keeps it apart from a size
			// that is set.
			out += std::to_string(text->GetChar(i)) + ":" + std::to_string(value ? value->Get() : -1) + ":" +
				   std::to_string(thread->GetTextStart()) + "-" + std::to_string(thread->GetTextEnd()) + " ";
		}
		for (UID item : items) out += std::to_string(InterfacePtr<IOwnedItem>(db, item, IID_IOWNEDITEM)->GetTextIndex()) + " ";
		return out + Grid();
	};
	const std::string before = state();
	const int32 objects = db->GetObjectCount();

	InterfacePtr<ICommand> outer(CmdUtils::CreateCommand(hostfakes::kTestCommandBoss));
	static_cast<hostfakes::TestCommand*>(outer.get())->body = [&] {
		const RangeData b2 = builder->CellRange(table, GridAddress(1, 1));
		EXPECT_EQ(run(cmds->InsertCmd(b2.Start() + 1, std::make_shared<WideString>("xyz"))), kSuccess);
		EXPECT_EQ(run(cmds->DeleteCmd(b2.Start(), 3)), kSuccess) << "over the anchor";
		EXPECT_EQ(run(cmds->ReplaceCmd(1, 3, std::make_shared<WideString>("12345"))), kSuccess) << "over the anchor";
		EXPECT_EQ(run(cmds->InsertOwnedItemCmd(0, items[2])), kSuccess);
		// The range is asked for again because the edits above moved the cell: three characters
		// in, three out, two more from the replacement and one anchor put it three places later.
		const RangeData c3now = builder->CellRange(table, GridAddress(2, 2));
		EXPECT_EQ(run(cmds->DeleteCmd(c3now.Start(), c3now.Length())), kSuccess) << "a cell's whole text";
		EXPECT_EQ(run(cmds->ApplyCmd(0, 20, size(9), kCharAttrStrandBoss)), kSuccess);
		// Placed in the text before the fixture's table, so all its cells move. Only the first row
		// is given texts.
		EXPECT_TRUE(builder->PlaceTable(story, 2, 2, {{"p", "q"}}, 3).GetDataBase());
		EXPECT_EQ(Change(ITableCommandData::kInsertRows, 1, 2), kSuccess);
		EXPECT_EQ(Change(ITableCommandData::kInsertColumns, 0, 1), kSuccess);
		EXPECT_EQ(Change(ITableCommandData::kMergeCells, 0, 0, GridArea(0, 0, 2, 2)), kSuccess);
		// The two new rows made five, and row 3 lies below the merged rows 0 and 1, so it can be
		// deleted.
		EXPECT_EQ(Change(ITableCommandData::kDeleteRows, 3, 1), kSuccess);
		EXPECT_TRUE(builder->InsertText(story, builder->CellRange(table, GridAddress(0, 0)).Start(), "front"));
		return kFailure;
	};
	EXPECT_EQ(CmdUtils::ProcessCommand(outer), kFailure);
	EXPECT_EQ(state(), before);
	// The table placed in the body and the cells added there must be gone from the database, not
	// just from the text.
	EXPECT_EQ(db->GetObjectCount(), objects);
}

// Moving cells takes each content with its attributes and owned items to its new cell at once; a refused or failed
// move changes nothing.
TEST_F(TableTest, CellsMoveWithWhatTheyHold) {
	IDataBase* db = document.GetDataBase();
	const UID item = db->NewUID(textfakes::kOwnedThingBoss);
	InterfacePtr<ITextModelCmds> cmds(story, IID_ITEXTMODELCMDS);
	// The end of the cell's range is just before its closing character, so the item stands behind
	// the letters "B1".
	InterfacePtr<ICommand> insert(cmds->InsertOwnedItemCmd(builder->CellRange(table, GridAddress(0, 1)).End(), item));
	ASSERT_EQ(CmdUtils::ProcessCommand(insert), kSuccess);
	ASSERT_TRUE(builder->ApplyAttributes(story, builder->CellRange(table, GridAddress(1, 0)),
										 AttributesOf({NewInt16Attribute(textfakes::kSizeAttrBoss, 7)})));
	auto move = [&](std::vector<ITableCommandData::CellMove> moves) {
		InterfacePtr<ICommand> cmd(Command(table, ITableCommandData::kMoveCells, 0, 0));
		// Moves are not among the arguments of Command, so they are set on the finished command
		// before it is processed.
		InterfacePtr<ITableCommandData>(cmd, IID_ITABLECOMMANDDATA)->SetCellMoves(std::move(moves));
		return CmdUtils::ProcessCommand(cmd);
	};
	// The area A1:B2 transposed, and C3 emptied into C1.
	ASSERT_EQ(move({{GridAddress(0, 1), GridAddress(1, 0)}, {GridAddress(1, 0), GridAddress(0, 1)},
					{GridAddress(2, 2), GridAddress(0, 2)}}),
			  kSuccess);
	// Two cells can trade places because the moves are not made one after the other. C1's own text
	// is replaced and C3 is left empty. The three bytes after "B1" are U+FFFC in UTF-8, the item's
	// anchor.
	EXPECT_EQ(Grid(), "A1|A2|C3/B1\xEF\xBF\xBC|B2|C2/A3|B3|");
	InterfacePtr<IOwnedItem> owned(db, item, IID_IOWNEDITEM);
	EXPECT_EQ(owned->GetTextIndex(), builder->CellRange(table, GridAddress(1, 0)).End() - 1) << "the item went with B1";
	InterfacePtr<IComposeScanner> scanner(story, IID_ICOMPOSESCANNER);
	// The attribute is asked for over the whole range of the cell that now holds A2's text.
	InterfacePtr<IAttrReport> attribute(scanner->QueryAttributeAt(builder->CellRange(table, GridAddress(0, 1)).Start(),
																  builder->CellRange(table, GridAddress(0, 1)).End(),
																  textfakes::kSizeAttrBoss));
	InterfacePtr<ITextAttrInt16> value(attribute, IID_ITEXTATTRINT16);
	ASSERT_TRUE(value);
	EXPECT_EQ(value->Get(), 7) << "A2's attributes went with it";

	const std::string before = builder->Text(story);
	ASSERT_TRUE(builder->MergeCells(table, GridArea(2, 0, 3, 2)));
	// The refused and failed moves are compared with this text, taken after the merge had joined
	// two cells.
	const std::string merged = builder->Text(story);
	EXPECT_EQ(move({{GridAddress(2, 0), GridAddress(0, 0)}}), kInvalidParameterError);
	EXPECT_EQ(ErrorUtils::PMGetGlobalErrorString().GetUTF8String(), "merged cells cannot move");
	// Two contents sent to one cell are refused, as is a target outside the table on the next
	// line.
	EXPECT_EQ(move({{GridAddress(0, 0), GridAddress(1, 1)}, {GridAddress(0, 1), GridAddress(1, 1)}}), kInvalidParameterError);
	EXPECT_EQ(move({{GridAddress(0, 0), GridAddress(5, 5)}}), kInvalidParameterError);
	// This move would be valid, so it is the forced failure that is tested here and not a refusal
	// of the arguments.
	host->FailNextCommand(kTableCommandBoss);
	EXPECT_NE(move({{GridAddress(0, 0), GridAddress(1, 1)}}), kSuccess);
	EXPECT_EQ(builder->Text(story), merged);
	EXPECT_NE(before, merged);
}
