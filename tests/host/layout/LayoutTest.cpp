/*
 * Builds frames, tables, threads and pages in a real document and checks where the text lands. A
 * spline holds a text frame, which holds its columns; the story's frame list and parcels lead from
 * a text index back to a column. The tests create items through the document builder or raw
 * commands, then read them back through interfaces fetched by UID. Capacities are given in
 * characters per column, so the expected spans can be counted by hand. The refusal tests compare
 * object counts before and after to show that nothing was left behind, and the last test records
 * drawing operations instead of looking at pixels.
 */
#include <memory>

#include "CmdUtils.h"
#include "CreateObject.h"
#include "DocumentTest.h"
#include "HostFakes.h"
#include "IDrwEvtHandler.h"
#include "IFrameList.h"
#include "IFrameUtils.h"
#include "IGraphicsPort.h"
#include "IHierarchy.h"
#include "IIntData.h"
#include "IMultiColumnTextFrame.h"
#include "INewPageItemCmdData.h"
#include "IPageItemKind.h"
#include "IPageLookupUtils.h"
#include "IParcel.h"
#include "IParcelList.h"
#include "ISpread.h"
#include "ISpreadList.h"
#include "IStoryList.h"
#include "ISubject.h"
#include "ITextFrameColumn.h"
#include "ITextModel.h"
#include "ITextParcelList.h"
#include "InterfacePtr.h"
#include "UtilsBoss.h"
#include "drawing/GraphicsPort.h"
#include "drawing/PageDrawing.h"

using namespace testkit;

// Runs without plug-ins and with the host fakes only, so the layout seen here comes from the host
// and not from a plug-in.
class LayoutTest : public DocumentTest {
protected:
	bool Plugins() const override { return false; }
	std::vector<PlugInResources> Fakes() const override { return hostfakes::Resources(); }
	// The base must run first, because it provides the document whose database is kept here.
	void SetUp() override {
		DocumentTest::SetUp();
		db = document.GetDataBase();
	}
	template <class I>
	InterfacePtr<I> Get(const UIDRef& ref, const PMIID& iid) {
		// A reference without a database gives a null pointer instead of a crash. The cast is
		// unchecked, so iid must be the ID of I.
		return InterfacePtr<I>(static_cast<I*>(ref.GetDataBase() ? ref.GetDataBase()->Instantiate(ref.GetUID(), iid) : nullptr));
	}
	// The result of Get is used without a check, so the spline must exist and carry the kind
	// interface.
	int32 Kind(const UIDRef& spline) { return Get<IPageItemKind>(spline, IID_IPAGEITEMKIND)->GetKind(); }
	// What the frame's columns show: "start+span" each.
	std::string Shown(const UIDRef& spline) {
		// Starts from the spline and goes down to its text frame, the object that knows the
		// columns. Two full columns of four characters give "0+4 4+4".
		InterfacePtr<IMultiColumnTextFrame> frame = Get<IMultiColumnTextFrame>(builder->TextFrameOf(spline), IID_IMULTICOLUMNTEXTFRAME);
		std::string out;
		for (int32 i = 0; i < frame->GetColumnCount(); ++i) {
			InterfacePtr<ITextFrameColumn> column(frame->QueryColumn(i));
			out += (i ? " " : "") + std::to_string(column->TextStart()) + "+" + std::to_string(column->TextSpan());
		}
		return out;
	}

	// Borrowed from the document and set in SetUp; it is of no use once the document is closed.
	IDataBase* db = nullptr;
};

TEST_F(LayoutTest, AFrameStandsOnThePageWithItsTextFrameAndColumns) {
	InterfacePtr<ISpreadList> spreads(document, IID_ISPREADLIST);
	ASSERT_EQ(spreads->GetSpreadCount(), 1);
	InterfacePtr<ISpread> spread(db, spreads->GetNthSpreadUID(0), IID_ISPREAD);
	ASSERT_EQ(spread->GetNumPages(), 1);
	const UID page = spread->GetNthPageUID(0);
	EXPECT_EQ(spreads->GetPageIndex(page), 0);

	// The observer is attached around the creation alone, so the list below holds nothing from
	// other steps. It expects a single notification for the spline, its text frame and the three
	// columns together.
	InterfacePtr<IObserver> observer(CreateObject2<IObserver>(hostfakes::kRecordingObserverBoss));
	InterfacePtr<ISubject> subject(document, IID_ISUBJECT);
	subject->AttachObserver(observer, IID_IPAGEITEMCHANGE);
	const UIDRef spline = builder->NewTextFrame("text", 3);
	subject->DetachObserver(observer, IID_IPAGEITEMCHANGE);
	EXPECT_EQ(static_cast<hostfakes::RecordingObserver*>(observer.get())->calls,
			  (std::vector<std::string>{"Update 23A 22A"}));

	InterfacePtr<IHierarchy> item = Get<IHierarchy>(spline, IID_IHIERARCHY);
	EXPECT_EQ(item->GetParentUID(), page);
	ASSERT_EQ(item->GetChildCount(), 1);
	// The spline's one child is the text frame, and the columns are children of that frame, not of
	// the spline.
	const UIDRef frame(db, item->GetChildUID(0));
	EXPECT_EQ(db->GetClass(frame.GetUID()), kMultiColumnTextFrameBoss);
	InterfacePtr<IHierarchy> frameHierarchy = Get<IHierarchy>(frame, IID_IHIERARCHY);
	ASSERT_EQ(frameHierarchy->GetChildCount(), 3);
	const UIDRef column(db, frameHierarchy->GetChildUID(2));
	EXPECT_EQ(Kind(spline), IPageItemKind::kTextFrameKind);

	// The frame utility finds the text frame from any of the three.
	for (const UIDRef& part : {spline, frame, column}) {
		InterfacePtr<IPMUnknown> boss = Get<IPMUnknown>(part, IID_IUNKNOWN);
		EXPECT_EQ(Utils<IFrameUtils>()->GetTextFrameUID(boss, 0), frame.GetUID());
	}
	// A page lies above the frames in the hierarchy, so the utility finds no text frame for it
	// although one stands on the page.
	InterfacePtr<IPMUnknown> pageBoss = Get<IPMUnknown>(UIDRef(db, page), IID_IUNKNOWN);
	EXPECT_EQ(Utils<IFrameUtils>()->GetTextFrameUID(pageBoss), kInvalidUID);

	InterfacePtr<IFrameList> frames = Get<IFrameList>(builder->StoryOf(spline), IID_IFRAMELIST);
	// The list counts columns, not text frames: one frame with three columns gives 3, and the last
	// column has index 2.
	EXPECT_EQ(frames->GetFrameCount(), 3);
	EXPECT_EQ(frames->GetFrameIndex(column.GetUID()), 2);
}

TEST_F(LayoutTest, ColumnsFillInOrderAndWhatDoesNotFitIsInNoParcel) {
	// Two columns of four characters take a to h. The letters i and j and the story's closing
	// character, indexes 8 to 10, stay outside.
	const UIDRef spline = builder->NewTextFrame("abcdefghij", 2, 4);
	EXPECT_EQ(Shown(spline), "0+4 4+4");
	InterfacePtr<IMultiColumnTextFrame> frame = Get<IMultiColumnTextFrame>(builder->TextFrameOf(spline), IID_IMULTICOLUMNTEXTFRAME);
	EXPECT_EQ(frame->TextStart(), 0);
	// The frame's span is the sum of its columns, 4 + 4, and leaves out the text that did not fit.
	EXPECT_EQ(frame->TextSpan(), 8);

	const UIDRef story = builder->StoryOf(spline);
	InterfacePtr<ITextModel> text = Get<ITextModel>(story, IID_ITEXTMODEL);
	InterfacePtr<ITextParcelList> parcels(text->QueryTextParcelList(0));
	InterfacePtr<IParcelList> parcelList(parcels, IID_IPARCELLIST);
	InterfacePtr<IFrameList> frames(text->QueryFrameList());
	// The indexes sit on both edges of each column: 3 is the last character of the first and 4 the
	// first of the second. From 8 on there is no column, given as -1.
	struct Case {
		int32 index;
		int32 frame;
	} cases[] = {{0, 0}, {3, 0}, {4, 1}, {7, 1}, {8, -1}, {10, -1}};
	for (const Case& c : cases) {
		EXPECT_EQ(frames->GetFrameIndexContaining(c.index), c.frame) << c.index;
		const ParcelKey key = parcels->GetParcelContaining(c.index);
		EXPECT_EQ(key.IsValid() != 0, c.frame >= 0) << c.index;
		// Without a valid key there is no parcel to follow, so the rest is checked for placed text
		// only.
		if (!key.IsValid()) continue;
		InterfacePtr<IParcel> parcel(parcelList->QueryParcel(key));
		InterfacePtr<ITextFrameColumn> column(parcel->QueryFrame());
		// The way through the parcel and the way through the frame list must end at the same
		// column.
		EXPECT_EQ(::GetUID(column), frames->GetNthFrameUID(c.frame)) << c.index;
	}
	// A key made by default is invalid and must give null, not the first parcel.
	EXPECT_EQ(parcelList->QueryParcel(ParcelKey()), nullptr);
}

TEST_F(LayoutTest, ATableRowGoesWholeIntoAColumnOrIntoNone) {
	// With 12 places a column, 9 are left after "ab" and the anchor, one too few for the first
	// row. In the second column that row leaves 2, fewer than the four letters of the second row.
	// The 9 places before it are not used either, as the text keeps its order.
	const UIDRef spline = builder->NewTextFrame("ab", 2, 12);
	const UIDRef story = builder->StoryOf(spline);
	const UIDRef table = builder->PlaceTable(story, 2, 2, {{"xxxx", "yyyy"}, {"zz", "ww"}});
	ASSERT_TRUE(table.GetDataBase());
	// "ab" and the anchor fill 3; the first row (10) goes to the second column; the second row fits nowhere.
	EXPECT_EQ(Shown(spline), "0+3 3+10");
	InterfacePtr<ITextModel> text = Get<ITextModel>(story, IID_ITEXTMODEL);
	InterfacePtr<ITextParcelList> parcels(text->QueryTextParcelList(0));
	InterfacePtr<IParcelList> parcelList(parcels, IID_IPARCELLIST);
	InterfacePtr<IFrameList> frames(text->QueryFrameList());

	const int32 firstRow = builder->CellRange(table, GridAddress(0, 1)).Start();
	EXPECT_EQ(frames->GetFrameIndexContaining(firstRow), 1);
	const int32 secondRow = builder->CellRange(table, GridAddress(1, 0)).Start();
	const ParcelKey rowKey = parcels->GetParcelContaining(secondRow);
	ASSERT_TRUE(rowKey.IsValid()) << "a row that did not fit still has its parcel";
	InterfacePtr<IParcel> parcel(parcelList->QueryParcel(rowKey));
	// For table rows a valid parcel does not mean the text is shown: the parcel exists but has no
	// column. Plain text that does not fit, checked last, has no parcel at all, so code that looks
	// for hidden text must handle both.
	EXPECT_EQ(InterfacePtr<ITextFrameColumn>(parcel->QueryFrame()).get(), nullptr);
	EXPECT_EQ(frames->GetFrameIndexContaining(secondRow), -1);
	EXPECT_FALSE(parcels->GetParcelContaining(text->TotalLength() - 1).IsValid()) << "the text after it";
}

TEST_F(LayoutTest, AThreadedFrameShowsTheTextThatFollows) {
	// The story has 11 characters, ten letters and a closing one. The first frame takes 4 and the
	// second, with room for 20, takes the other 7.
	const UIDRef first = builder->NewTextFrame("abcdefghij", 1, 4);
	const UIDRef second = builder->NewTextFrame("", 1, 20);
	const UIDRef full = builder->NewTextFrame("text");
	InterfacePtr<IStoryList> stories(document, IID_ISTORYLIST);
	EXPECT_EQ(stories->GetStoryCount(), 3);

	// The refused calls come before the good one, so the count of 2 afterwards also shows that
	// they removed no story.
	EXPECT_FALSE(builder->ThreadFrames(first, full)) << "a frame whose story has text";
	EXPECT_FALSE(builder->ThreadFrames(first, first));
	ASSERT_TRUE(builder->ThreadFrames(first, second));
	EXPECT_EQ(builder->StoryOf(second), builder->StoryOf(first));
	EXPECT_EQ(stories->GetStoryCount(), 2) << "the second frame's own story went";
	EXPECT_EQ(Shown(first), "0+4");
	EXPECT_EQ(Shown(second), "4+7");
	// Threading changes the kind of both frames, the first as well as the one added; the frame
	// that was refused keeps its kind.
	EXPECT_EQ(Kind(first), IPageItemKind::kThreadedTextFrameKind);
	EXPECT_EQ(Kind(second), IPageItemKind::kThreadedTextFrameKind);
	EXPECT_EQ(Kind(full), IPageItemKind::kTextFrameKind);
}

TEST_F(LayoutTest, AFrameCommandThatCannotBeCarriedOutMakesNothing) {
	// Taken before the first attempt and compared after each, so a spline, frame or story left
	// over from a failure would show.
	const int32 objects = db->GetObjectCount();
	InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kCreateTextFrameCmdBoss));
	// UID 1 is the document itself, given here as the parent of the new item.
	InterfacePtr<INewPageItemCmdData>(cmd, IID_INEWPAGEITEMCMDDATA)->Set(db, kSplineItemBoss, UID(1), {});
	EXPECT_EQ(CmdUtils::ProcessCommand(cmd), kInvalidParameterError) << "the document is no page";
	EXPECT_EQ(db->GetObjectCount(), objects);
	// Makes the next command of this class fail, which tests the clean-up after a failure rather
	// than the check of the parameters. The builder then returns a reference without a database.
	host->FailNextCommand(kCreateTextFrameCmdBoss);
	EXPECT_FALSE(builder->NewTextFrame("x").GetDataBase());
	EXPECT_EQ(db->GetObjectCount(), objects);
}

// Pages come after the last one; the page lookup tells the page of a spline, its frame or a column, and 0 for an
// item on no page.
TEST_F(LayoutTest, NewPagesFollowTheLastAndThePageLookupFindsAnItemsPage) {
	const int32 objects = db->GetObjectCount();
	InterfacePtr<ICommand> tooMany(CmdUtils::CreateCommand(kNewPageCmdBoss));
	tooMany->SetItemList(UIDList(document));
	// This is the number of pages to add. The command must be refused as a whole, not cut to what
	// would still fit.
	InterfacePtr<IIntData>(tooMany, IID_IINTDATA)->Set(1001);
	EXPECT_EQ(CmdUtils::ProcessCommand(tooMany), kInvalidParameterError);
	host->FailNextCommand(kNewPageCmdBoss);
	// EnsurePages takes the total wanted, not the number to add, which is why asking for 2 later
	// leaves three pages alone.
	EXPECT_FALSE(builder->EnsurePages(3));
	EXPECT_EQ(db->GetObjectCount(), objects) << "a refused or failed command makes no page";

	ASSERT_TRUE(builder->EnsurePages(3));
	EXPECT_EQ(builder->PageCount(), 3);
	ASSERT_TRUE(builder->EnsurePages(2)) << "the document has them already";
	EXPECT_EQ(builder->PageCount(), 3);
	// The last argument is a page index from 0, so 3 means a fourth page, which does not exist.
	// Index 2 below is the third page, and the lookup, counting from 1, gives 3.
	EXPECT_FALSE(builder->NewTextFrame("x", 1, ICreateFrameData::kDefaultCapacity, PMRect(), 3).GetDataBase());

	const UIDRef spline = builder->NewTextFrame("third", 2, ICreateFrameData::kDefaultCapacity, PMRect(), 2);
	ASSERT_TRUE(spline.GetDataBase());
	const UIDRef frame = builder->TextFrameOf(spline);
	InterfacePtr<IHierarchy> frameHierarchy = Get<IHierarchy>(frame, IID_IHIERARCHY);
	const UIDRef column(db, frameHierarchy->GetChildUID(1));
	for (const UIDRef& part : {spline, frame, column}) EXPECT_EQ(Utils<IPageLookupUtils>()->GetPageNumber(part), 3);
	EXPECT_EQ(Utils<IPageLookupUtils>()->GetPageNumber(builder->NewTextFrame("first")), 1);

	InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kCreateTextFrameCmdBoss));
	// An invalid parent is accepted, unlike the document as parent: the item is made but hangs on
	// no page.
	InterfacePtr<INewPageItemCmdData>(cmd, IID_INEWPAGEITEMCMDDATA)->Set(db, kSplineItemBoss, kInvalidUID, {});
	ASSERT_EQ(CmdUtils::ProcessCommand(cmd), kSuccess);
	EXPECT_EQ(Utils<IPageLookupUtils>()->GetPageNumber(cmd->GetItemList()->GetRef(0)), 0) << "on no page";
	EXPECT_EQ(Utils<IPageLookupUtils>()->GetPageNumber(UIDRef()), 0);

	// A document holds as many pages as its file may give, no more.
	ASSERT_TRUE(builder->EnsurePages(1000));
	// The page limit holds for the total: one more than 1000 is refused and the pages already
	// there stay.
	EXPECT_FALSE(builder->EnsurePages(1001));
	EXPECT_EQ(builder->PageCount(), 1000);
}

// The frame's grey edge is a guide of the screen: a page drawn for output has none, and keeps all else it shows.
TEST_F(LayoutTest, APageDrawnForOutputHasNoFrameEdges) {
	const UIDRef spline = builder->NewTextFrame("Prices");
	builder->PlaceTable(builder->StoryOf(spline), 1, 2, {{"1", "2"}});
	auto recording = std::make_unique<host::drawing::Recording>();
	// The raw pointer must be taken before the move. The port holds the recording from then on, so
	// it may be used only while the port lives.
	host::drawing::Recording* kept = recording.get();
	InterfacePtr<IGraphicsPort> port(host::drawing::NewPort(std::move(recording)));
	const UID page = host::drawing::Pages(db).front();
	struct Drawn {
		int edges = 0, otherStrokes = 0, texts = 0;
	};
	auto draw = [&](int32 flags) {
		// Both drawings go into the same recording, so the old operations must go first or the
		// second count would include the first.
		kept->ops.clear();
		host::drawing::DrawPage(db, page, port, PMMatrix(), flags);
		Drawn drawn;
		for (const host::drawing::DrawOp& op : kept->ops) {
			if (op.kind == host::drawing::DrawOp::Kind::kShow) ++drawn.texts;
			if (op.kind != host::drawing::DrawOp::Kind::kStroke) continue;
			// A frame edge is known only by its grey of 0.62 in all three channels, compared
			// exactly. If the drawing code changes that colour, the edge is counted among the
			// other strokes and the test fails.
			if (op.state.red == 0.62 && op.state.green == 0.62 && op.state.blue == 0.62)
				++drawn.edges;
			else
				++drawn.otherStrokes;
		}
		return drawn;
	};
	// The screen is drawn first and the output second, with only the flags differing, so a
	// difference in the counts comes from the flag.
	const Drawn screen = draw(0), output = draw(DrawEventData::kDrawingForOutput);
	EXPECT_EQ(screen.edges, 1);
	EXPECT_EQ(output.edges, 0);
	EXPECT_EQ(output.otherStrokes, screen.otherStrokes) << "the table's cells print";
	// The equality above would also hold with 0 on both sides; this makes sure that strokes were
	// recorded at all. The texts below are guarded in the same way.
	EXPECT_GT(output.otherStrokes, 0);
	EXPECT_EQ(output.texts, screen.texts);
	EXPECT_GT(output.texts, 0);
}
