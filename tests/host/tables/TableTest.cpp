#include <memory>

#include "CmdUtils.h"
#include "CreateObject.h"
#include "DocumentTest.h"
#include "HostFakes.h"
#include "ICellContent.h"
#include "ISubject.h"
#include "ITableCommandData.h"
#include "ITableModel.h"
#include "ITableModelList.h"
#include "ITableTextContainer.h"
#include "ITableUtils.h"
#include "ITextModel.h"
#include "ITextStoryThread.h"
#include "InterfacePtr.h"
#include "UtilsBoss.h"

using namespace testkit;

class TableTest : public DocumentTest {
protected:
	bool Plugins() const override { return false; }
	std::vector<PlugInResources> Fakes() const override { return hostfakes::Resources(); }
	void SetUp() override {
		DocumentTest::SetUp();
		story = builder->StoryOf(builder->NewTextFrame("Before"));
		table = builder->PlaceTable(story, 3, 3, {{"A1", "B1", "C1"}, {"A2", "B2", "C2"}, {"A3", "B3", "C3"}});
		ASSERT_TRUE(table.GetDataBase());
		model.reset(static_cast<ITableModel*>(table.GetDataBase()->Instantiate(table.GetUID(), IID_ITABLEMODEL)));
	}
	void TearDown() override {
		model.reset();
		DocumentTest::TearDown();
	}
	ErrorCode Change(ITableCommandData::Operation op, int32 position, int32 count, const GridArea& area = GridArea()) {
		InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kTableCommandBoss));
		InterfacePtr<ITableCommandData>(cmd, IID_ITABLECOMMANDDATA)->Set(op, position, count, position, count, area);
		cmd->SetItemList(UIDList(table));
		return CmdUtils::ProcessCommand(cmd);
	}
	// The cells' texts row by row, "|" between columns, "/" between rows; a covered cell shows as "-".
	std::string Grid() const {
		std::string out;
		for (int32 r = 0; r < model->GetTotalRows().count; ++r) {
			if (r) out += "/";
			for (int32 c = 0; c < model->GetTotalCols().count; ++c) {
				if (c) out += "|";
				out += model->IsAnchor(GridAddress(r, c)) ? builder->CellText(table, GridAddress(r, c)) : "-";
			}
		}
		return out;
	}

	UIDRef story, table;
	InterfacePtr<ITableModel> model;
};

TEST_F(TableTest, ATableStandsInItsStoryAsAnAnchorAndOneThreadPerCell) {
	const char32_t anchor = kTextChar_TableAnchor, end = kTextChar_CellEnd;
	std::u32string expected = U"Before";
	expected += anchor;
	for (const char* cell : {"A1", "B1", "C1", "A2", "B2", "C2", "A3", "B3", "C3"}) {
		expected += WideString(cell).GetText();
		expected += end;
	}
	expected += U"\r";
	EXPECT_EQ(WideString(builder->Text(story).c_str()).GetText(), expected);

	EXPECT_EQ(model->GetTotalArea(), GridArea(0, 0, 3, 3));
	EXPECT_EQ(model->GetStoryRef(), story);
	InterfacePtr<ITableTextContainer> container(model, IID_ITABLETEXTCONTAINER);
	EXPECT_EQ(container->GetAnchorTextIndex(), 6);
	EXPECT_EQ(container->GetTextStart(), 7);
	EXPECT_EQ(container->GetTextEnd(), 7 + 9 * 3);
	InterfacePtr<ITableModelList> tables(story, IID_ITABLEMODELLIST);
	ASSERT_EQ(tables->GetModelCount(), 1);
	EXPECT_EQ(tables->GetNthModelUID(0), table.GetUID());

	// B2's thread, its closing character last.
	InterfacePtr<IPMUnknown> b2(model->QueryCellContentBoss(GridAddress(1, 1)));
	InterfacePtr<ITextStoryThread> thread(b2, IID_ITEXTSTORYTHREAD);
	InterfacePtr<ICellContent> content(b2, IID_ICELLCONTENT);
	EXPECT_EQ(content->GetGridAddress(), GridAddress(1, 1));
	EXPECT_EQ(content->GetTableModelRef(), table);
	EXPECT_EQ(thread->GetTextStart(), 7 + 4 * 3);
	EXPECT_EQ(thread->GetTextEnd(), 7 + 5 * 3);
	InterfacePtr<ITextModel> text(story, IID_ITEXTMODEL);
	EXPECT_EQ(text->GetChar(thread->GetTextEnd() - 1), kTextChar_CellEnd);
	InterfacePtr<ITextStoryThread> atIndex(text->QueryStoryThread(thread->GetTextStart() + 1));
	EXPECT_TRUE(IsSameObject(atIndex, b2)) << "the text model finds the cell of an index";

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
	ASSERT_TRUE(builder->MergeCells(table, GridArea(0, 0, 2, 2)));
	EXPECT_EQ(Grid(), "A1\rB1\rA2\rB2|-|C1/-|-|C2/A3|B3|C3");
	EXPECT_EQ(model->GetCellAnchor(GridAddress(1, 1)), GridAddress(0, 0));
	EXPECT_EQ(model->GetCellSpan(GridAddress(1, 0)), GridSpan(2, 2));
	EXPECT_EQ(model->GetCellArea(GridAddress(0, 1)), GridArea(0, 0, 2, 2));
	EXPECT_FALSE(model->IsAnchor(GridAddress(1, 1)));
	EXPECT_EQ(InterfacePtr<IPMUnknown>(model->QueryCellContentBoss(GridAddress(1, 1))).get(), nullptr)
		<< "only an anchor has a content";
	EXPECT_EQ(model->GetCellAnchor(GridAddress(3, 0)), GridAddress()) << "outside the table";

	// A merge that cuts a merged cell is refused and changes nothing.
	EXPECT_EQ(Change(ITableCommandData::kMergeCells, 0, 0, GridArea(1, 1, 3, 3)), kInvalidParameterError);
	EXPECT_EQ(Change(ITableCommandData::kInsertRows, 1, 1), kInvalidParameterError) << "through a merged cell";
	EXPECT_EQ(Change(ITableCommandData::kDeleteColumns, 1, 1), kInvalidParameterError);
	EXPECT_EQ(Grid(), "A1\rB1\rA2\rB2|-|C1/-|-|C2/A3|B3|C3");

	EXPECT_EQ(Change(ITableCommandData::kUnmergeCells, 0, 0, GridArea(0, 0, 1, 1)), kSuccess);
	EXPECT_EQ(Grid(), "A1\rB1\rA2\rB2||C1/||C2/A3|B3|C3");
}

TEST_F(TableTest, RowsAndColumnsComeAndGoWithTheirText) {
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
	ASSERT_EQ(Change(ITableCommandData::kSetHeaderFooter, 1, 1), kSuccess);
	EXPECT_EQ(model->GetHeaderRows(), RowRange(0, 1));
	EXPECT_EQ(model->GetBodyRows(), RowRange(1, 1));
	EXPECT_EQ(model->GetFooterRows(), RowRange(2, 1));
	EXPECT_EQ(model->GetBodyArea(), GridArea(1, 0, 2, 3));
	EXPECT_EQ(Change(ITableCommandData::kSetHeaderFooter, 2, 2), kInvalidParameterError);
	ASSERT_EQ(Change(ITableCommandData::kInsertRows, 0, 1), kSuccess);
	EXPECT_EQ(model->GetHeaderRows(), RowRange(0, 2)) << "a row put in the header belongs to it";
}

TEST_F(TableTest, TableCommandsBroadcastThemselvesAndAFailureTakesEverythingBack) {
	InterfacePtr<IObserver> observer(CreateObject2<IObserver>(hostfakes::kRecordingObserverBoss));
	auto* recorder = static_cast<hostfakes::RecordingObserver*>(observer.get());
	InterfacePtr<ISubject> subject(document, IID_ISUBJECT);
	subject->AttachObserver(observer, IID_ITABLECHANGE);
	ASSERT_EQ(Change(ITableCommandData::kMergeCells, 0, 0, GridArea(2, 0, 3, 3)), kSuccess);
	EXPECT_EQ(recorder->calls, (std::vector<std::string>{"Update 1012 1006"}));
	subject->DetachObserver(observer, IID_ITABLECHANGE);

	const std::string grid = Grid(), text = builder->Text(story);
	InterfacePtr<ICommand> outer(CmdUtils::CreateCommand(hostfakes::kTestCommandBoss));
	static_cast<hostfakes::TestCommand*>(outer.get())->body = [&] {
		EXPECT_EQ(Change(ITableCommandData::kInsertColumns, 3, 2), kSuccess);
		EXPECT_EQ(Change(ITableCommandData::kMergeCells, 0, 0, GridArea(0, 0, 2, 1)), kSuccess);
		return kFailure;
	};
	EXPECT_EQ(CmdUtils::ProcessCommand(outer), kFailure);
	EXPECT_EQ(Grid(), grid);
	EXPECT_EQ(builder->Text(story), text);
	EXPECT_EQ(model->GetTotalCols(), ColRange(0, 3));
}

TEST_F(TableTest, CellsTakeTheirTextsAndTablesDoNotNest) {
	ASSERT_TRUE(builder->SetCellText(table, GridAddress(1, 1), "new"));
	EXPECT_EQ(builder->CellText(table, GridAddress(1, 1)), "new");
	EXPECT_EQ(builder->CellText(table, GridAddress(1, 2)), "C2");
	const RangeData inside = builder->CellRange(table, GridAddress(0, 0));
	EXPECT_FALSE(builder->PlaceTable(story, 1, 1, {}, inside.Start()).GetDataBase());
	EXPECT_EQ(builder->LastError(), kInvalidParameterError);
	EXPECT_FALSE(builder->PlaceTable(story, 0, 2).GetDataBase()) << "a table has a row at least";
}

TEST_F(TableTest, CellThreadsAndTableEndsFollowEveryChangeAroundThem) {
	const UIDRef second = builder->PlaceTable(story, 2, 2, {{"a", "b"}, {"c", "d"}});
	ASSERT_TRUE(second.GetDataBase());
	InterfacePtr<ITextModel> text(story, IID_ITEXTMODEL);
	// Each table's cells against the text: threads follow one another from the anchor, each ending at its closing
	// character, and the table's text ends after its last cell.
	auto agrees = [&](const char* after) {
		for (const UIDRef& t : {table, second}) {
			InterfacePtr<ITableModel> m(t, IID_ITABLEMODEL);
			InterfacePtr<ITableTextContainer> container(m, IID_ITABLETEXTCONTAINER);
			ASSERT_EQ(text->GetChar(container->GetAnchorTextIndex()), kTextChar_TableAnchor) << after;
			int32 at = container->GetTextStart();
			for (int32 r = 0; r < m->GetTotalRows().count; ++r)
				for (int32 c = 0; c < m->GetTotalCols().count; ++c) {
					if (!m->IsAnchor(GridAddress(r, c))) continue;
					InterfacePtr<IPMUnknown> cell(m->QueryCellContentBoss(GridAddress(r, c)));
					InterfacePtr<ITextStoryThread> thread(cell, IID_ITEXTSTORYTHREAD);
					EXPECT_EQ(thread->GetTextStart(), at) << after << " " << r << "," << c;
					int32 end = at;
					while (text->GetChar(end) != kTextChar_CellEnd) ++end;
					EXPECT_EQ(thread->GetTextEnd(), end + 1) << after << " " << r << "," << c;
					InterfacePtr<ITextStoryThread> found(text->QueryStoryThread(end));
					EXPECT_TRUE(IsSameObject(found, cell)) << after;
					at = end + 1;
				}
			EXPECT_EQ(container->GetTextEnd(), at) << after;
		}
	};
	agrees("placing");
	ASSERT_TRUE(builder->InsertText(story, 0, "xx"));
	agrees("text before both");
	ASSERT_TRUE(builder->SetCellText(table, GridAddress(2, 2), "a longer text"));
	agrees("a cell's text");
	ASSERT_TRUE(builder->InsertRows(table, 1, 2));
	agrees("rows");
	ASSERT_EQ(Change(ITableCommandData::kMergeCells, 0, 0, GridArea(0, 0, 2, 2)), kSuccess);
	agrees("a merge");
	ASSERT_EQ(Change(ITableCommandData::kDeleteColumns, 2, 1), kSuccess);
	agrees("deleted columns");

	InterfacePtr<ICommand> outer(CmdUtils::CreateCommand(hostfakes::kTestCommandBoss));
	static_cast<hostfakes::TestCommand*>(outer.get())->body = [&] {
		EXPECT_EQ(Change(ITableCommandData::kUnmergeCells, 0, 0, GridArea(0, 0, 1, 1)), kSuccess);
		EXPECT_TRUE(builder->SetCellText(second, GridAddress(1, 1), "gone"));
		return kFailure;
	};
	EXPECT_EQ(CmdUtils::ProcessCommand(outer), kFailure);
	agrees("a failed command");
	EXPECT_EQ(builder->CellText(second, GridAddress(1, 1)), "d");
}
