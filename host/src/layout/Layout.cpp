// Spreads, pages, page items, text frames and their columns, parcels, and the commands that make frames.
#include "layout/Layout.h"

#include <algorithm>

#include "Command.h"
#include "CommandJournal.h"
#include "CreateObject.h"
#include "ICreateFrameData.h"
#include "IFrameUtils.h"
#include "IGeometry.h"
#include "IHierarchy.h"
#include "IMultiColumnTextFrame.h"
#include "INewPageItemCmdData.h"
#include "IPageItemKind.h"
#include "IParcel.h"
#include "IParcelList.h"
#include "ISpread.h"
#include "ISpreadList.h"
#include "ISubject.h"
#include "ITableModel.h"
#include "ITableModelList.h"
#include "ITextFrameColumn.h"
#include "ITextParcelList.h"
#include "InterfacePtr.h"
#include "PlugInRegistration.h"
#include "core/HostResourceRegistrar.h"
#include "core/Journal.h"
#include "core/RuntimeListener.h"
#include "layout/Geometry.h"
#include "layout/TableFrames.h"
#include "text/ImplementationCheck.h"
#include "text/RememberValue.h"
#include "text/TextModel.h"

namespace host {

namespace {

// One node of the tree spread, page, spline, frame, column. Links are kept as UIDs and turned into
// objects on request, so an index out of range or a missing parent simply gives null.
class Hierarchy final : public CPMUnknown<IHierarchy> {
public:
	using CPMUnknown::CPMUnknown;
	UID GetParentUID() const override { return fParent; }
	int32 GetChildCount() const override { return static_cast<int32>(fChildren.size()); }
	UID GetChildUID(int32 n) const override {
		return n >= 0 && n < GetChildCount() ? fChildren[static_cast<std::size_t>(n)] : kInvalidUID;
	}
	IHierarchy* QueryParent() const override { return Instantiate(fParent); }
	IHierarchy* QueryChild(int32 n) const override { return Instantiate(GetChildUID(n)); }

	void SetParent(UID parent) {
		RememberValue(this, fParent);
		fParent = parent;
	}
	void AddChild(UID child) {
		// The entire child list is remembered, so undo restores the order as well as the members.
		// This must come before the push.
		RememberValue(this, fChildren);
		fChildren.push_back(child);
	}

private:
	IHierarchy* Instantiate(UID uid) const {
		IDataBase* db = ::GetDataBase(this);
		return uid != kInvalidUID && db ? static_cast<IHierarchy*>(db->Instantiate(uid, IID_IHIERARCHY)) : nullptr;
	}
	UID fParent = kInvalidUID;
	std::vector<UID> fChildren;
};

// The pointer given back carries no reference: use it at once and do not release it. Null means
// that the object is absent or has another implementation, for which the cast would be wrong.
Hierarchy* HierarchyOf(IDataBase* db, UID uid) {
	InterfacePtr<IHierarchy> h(db, uid, IID_IHIERARCHY);
	if (!h || !HasImplementation(h, IID_IHIERARCHY, kHierarchyImpl)) return nullptr;
	return static_cast<Hierarchy*>(h.get());
}

// Sets both directions, which the tree needs to stay consistent. It does not take the child away
// from an earlier parent, so the child must have none; a side that is not found is skipped.
void Link(IDataBase* db, UID parent, UID child) {
	if (Hierarchy* p = HierarchyOf(db, parent)) p->AddChild(child);
	if (Hierarchy* c = HierarchyOf(db, child)) c->SetParent(parent);
}

// The multi-column text frame of a boss of a spline, frame or column; kInvalidUID for anything else.
UID TextFrameOf(const IPMUnknown* item) {
	IDataBase* db = ::GetDataBase(item);
	if (!db) return kInvalidUID;
	const ClassID cls = ::GetClass(item);
	InterfacePtr<IHierarchy> h(item, IID_IHIERARCHY);
	// A frame answers with itself before the hierarchy is needed.
	if (cls == kMultiColumnTextFrameBoss) return ::GetUID(item);
	if (!h) return kInvalidUID;
	if (cls == kTextFrameColumnBoss) return h->GetParentUID();
	// A spline counts as a text frame by its first child alone; without children, or with another
	// class there, it is a plain graphic.
	if (cls == kSplineItemBoss && h->GetChildCount() > 0 && db->GetClass(h->GetChildUID(0)) == kMultiColumnTextFrameBoss)
		return h->GetChildUID(0);
	return kInvalidUID;
}

// Shows one story through its child columns. The frame keeps just the story's UID; where its text
// starts and how far it goes is read from the columns, and thus from the current composition.
class MultiColumnTextFrame final : public CPMUnknown<IMultiColumnTextFrame> {
public:
	using CPMUnknown::CPMUnknown;

	int32 TextStart() const override {
		InterfacePtr<ITextFrameColumn> first(QueryColumn(0));
		return first ? first->TextStart() : 0;
	}
	int32 TextSpan() const override {
		int32 span = 0;
		// Adds up the columns' spans, so a frame whose columns show [0, 50) and [50, 80) has a
		// span of 80.
		for (int32 i = 0; i < GetColumnCount(); ++i) {
			InterfacePtr<ITextFrameColumn> column(QueryColumn(i));
			if (column) span += column->TextSpan();
		}
		return span;
	}
	ITextModel* QueryTextModel() const override {
		IDataBase* db = ::GetDataBase(this);
		return fStory != kInvalidUID && db ? static_cast<ITextModel*>(db->Instantiate(fStory, IID_ITEXTMODEL)) : nullptr;
	}
	UID GetTextModelUID() const override { return fStory; }
	int32 GetColumnCount() const override {
		InterfacePtr<IHierarchy> h(this, IID_IHIERARCHY);
		return h ? h->GetChildCount() : 0;
	}
	ITextFrameColumn* QueryColumn(int32 n) const override {
		// The columns are the frame's children in the hierarchy; there is no second list that
		// would have to be kept in step.
		InterfacePtr<IHierarchy> h(this, IID_IHIERARCHY);
		IDataBase* db = ::GetDataBase(this);
		if (!h || !db) return nullptr;
		const UID column = h->GetChildUID(n);
		return column != kInvalidUID ? static_cast<ITextFrameColumn*>(db->Instantiate(column, IID_ITEXTFRAMECOLUMN))
									 : nullptr;
	}
	void SetStory(UID story) {
		// Remembered first, so undoing a threading gives the frame its former story back.
		RememberValue(this, fStory);
		fStory = story;
	}

private:
	UID fStory = kInvalidUID;
};

// As with HierarchyOf, the result is borrowed and null for another implementation.
MultiColumnTextFrame* FrameOf(IDataBase* db, UID uid) {
	InterfacePtr<IMultiColumnTextFrame> f(db, uid, IID_IMULTICOLUMNTEXTFRAME);
	if (!f || !HasImplementation(f, IID_IMULTICOLUMNTEXTFRAME, kMultiColumnTextFrameImpl)) return nullptr;
	return static_cast<MultiColumnTextFrame*>(f.get());
}

// A column stores its capacity and nothing of the text. Start and span are looked up by way of its
// parent frame, the frame's story and the story's frame list, so asking for them may compose the
// story anew.
class TextFrameColumn final : public CPMUnknown<ITextFrameColumn> {
public:
	using CPMUnknown::CPMUnknown;

	int32 TextStart() const override { return Composed().start; }
	int32 TextSpan() const override { return Composed().span; }
	ITextModel* QueryTextModel() const override {
		InterfacePtr<IMultiColumnTextFrame> frame(::GetDataBase(this), GetMultiColumnTextFrameUID(),
												  IID_IMULTICOLUMNTEXTFRAME);
		return frame ? frame->QueryTextModel() : nullptr;
	}
	IFrameList* QueryFrameList() const override {
		InterfacePtr<ITextModel> story(QueryTextModel());
		return story ? story->QueryFrameList() : nullptr;
	}
	int32 GetCapacity() const override { return fCapacity; }
	UID GetMultiColumnTextFrameUID() const override {
		InterfacePtr<IHierarchy> h(this, IID_IHIERARCHY);
		return h ? h->GetParentUID() : kInvalidUID;
	}
	void SetCapacity(int32 capacity) {
		RememberValue(this, fCapacity);
		fCapacity = capacity;
	}

private:
	Composition::Column Composed() const {
		InterfacePtr<IFrameList> frames(QueryFrameList());
		const FrameListImpl* list = FrameListImpl::Of(frames);
		if (!list) return {};
		// The position in the frame list is also the position in the composition, because Compose
		// makes one column for each box in the same order. A column that is in no list answers
		// with an empty one.
		const int32 index = list->GetFrameIndex(::GetUID(this));
		if (index < 0) return {};
		// Returned by value, so the caller's copy stays intact when the list composes again.
		return list->Composed().columns[static_cast<std::size_t>(index)];
	}
	int32 fCapacity = ICreateFrameData::kDefaultCapacity;
};

class PageItemKind final : public CPMUnknown<IPageItemKind> {
public:
	using CPMUnknown::CPMUnknown;
	int32 GetKind() const override {
		IDataBase* db = ::GetDataBase(this);
		const UID frameUID = TextFrameOf(this);
		InterfacePtr<IMultiColumnTextFrame> frame(db, frameUID, IID_IMULTICOLUMNTEXTFRAME);
		// No text frame: a spline is then a graphic frame, and another class has no known kind.
		if (!frame) return ::GetClass(this) == kSplineItemBoss ? kGraphicFrameKind : kUnknownKind;
		InterfacePtr<IFrameList> frames(db, frame->GetTextModelUID(), IID_IFRAMELIST);
		if (frames)
			for (int32 i = 0; i < frames->GetFrameCount(); ++i) {
				InterfacePtr<ITextFrameColumn> column(frames->QueryNthFrame(i));
				// One column of another frame in the story's list is enough to call this frame
				// threaded, whether that frame comes before or after it.
				if (column && column->GetMultiColumnTextFrameUID() != frameUID) return kThreadedTextFrameKind;
			}
		return kTextFrameKind;
	}
};

class FrameUtils final : public CPMUnknown<IFrameUtils> {
public:
	using CPMUnknown::CPMUnknown;
	UID GetTextFrameUID(const IPMUnknown* item, int32) const override { return TextFrameOf(item); }
};

// A small answer object, made anew for each query and not stored in the document. For a table row
// that fits no column the frame UID is invalid and QueryFrame gives null.
class Parcel final : public CPMUnknown<IParcel> {
public:
	using CPMUnknown::CPMUnknown;
	ParcelKey GetParcelKey() const override { return fKey; }
	ITextFrameColumn* QueryFrame() const override {
		return fFrame.GetDataBase() && fFrame.GetUID() != kInvalidUID
				   ? static_cast<ITextFrameColumn*>(fFrame.GetDataBase()->Instantiate(fFrame.GetUID(), IID_ITEXTFRAMECOLUMN))
				   : nullptr;
	}
	void Set(const ParcelKey& key, const UIDRef& frame) {
		fKey = key;
		fFrame = frame;
	}

private:
	ParcelKey fKey;
	UIDRef fFrame;
};

class TextParcelList final : public CPMUnknown<ITextParcelList> {
public:
	using CPMUnknown::CPMUnknown;
	ParcelKey GetParcelContaining(int32 index) const override {
		// The text model and the frame list are reached through this object, so the parcel list
		// has to sit on the same boss as both.
		const FrameListImpl* frames = FrameListImpl::Of(this);
		const TextModelImpl* story = TextModelImpl::Of(this);
		return frames && story ? ParcelKey(frames->Composed().ParcelContaining(*story, index)) : ParcelKey();
	}
	int32 GetParcelCount() const override {
		const FrameListImpl* frames = FrameListImpl::Of(this);
		return frames ? static_cast<int32>(frames->Composed().parcels.size()) : 0;
	}
};

class ParcelList final : public CPMUnknown<IParcelList> {
public:
	using CPMUnknown::CPMUnknown;
	IParcel* QueryParcel(const ParcelKey& key) const override {
		const FrameListImpl* frames = FrameListImpl::Of(this);
		// Keys start at 1: with five parcels, 1 to 5 are accepted and 5 reads parcels[4].
		if (!frames || !key.IsValid() || key.Get() > GetParcelCount()) return nullptr;
		const Composition& composed = frames->Composed();
		const int32 column = composed.parcels[static_cast<std::size_t>(key.Get() - 1)].column;
		InterfacePtr<IParcel> parcel(static_cast<IParcel*>(CreateObject(kTextParcelBoss, IID_IPARCEL)));
		if (!parcel) return nullptr;
		// A parcel knows its column by index; the index is turned into the column's UID here, as
		// the index has no meaning outside this composition.
		const UID frame = column >= 0 ? composed.columns[static_cast<std::size_t>(column)].column : kInvalidUID;
		// The cast is sound because kTextParcelBoss is registered with Parcel below.
		static_cast<Parcel*>(parcel.get())->Set(key, UIDRef(::GetDataBase(this), frame));
		return parcel.forget();
	}
	int32 GetParcelCount() const override {
		const FrameListImpl* frames = FrameListImpl::Of(this);
		return frames ? static_cast<int32>(frames->Composed().parcels.size()) : 0;
	}
};

// A spread keeps no list of pages; its children in the hierarchy are its pages, in order.
class Spread final : public CPMUnknown<ISpread> {
public:
	using CPMUnknown::CPMUnknown;
	int32 GetNumPages() const override {
		InterfacePtr<IHierarchy> h(this, IID_IHIERARCHY);
		return h ? h->GetChildCount() : 0;
	}
	UID GetNthPageUID(int32 n) const override {
		InterfacePtr<IHierarchy> h(this, IID_IHIERARCHY);
		return h ? h->GetChildUID(n) : kInvalidUID;
	}
};

class SpreadList final : public CPMUnknown<ISpreadList> {
public:
	using CPMUnknown::CPMUnknown;
	int32 GetSpreadCount() const override { return static_cast<int32>(fSpreads.size()); }
	UID GetNthSpreadUID(int32 n) const override {
		return n >= 0 && n < GetSpreadCount() ? fSpreads[static_cast<std::size_t>(n)] : kInvalidUID;
	}
	// Counts through all spreads in order: with two pages on the first spread, the second page of
	// the second spread has index 3. This index sets how far down the pasteboard the page stands.
	int32 GetPageIndex(UID page) const override {
		int32 index = 0;
		for (UID uid : fSpreads) {
			InterfacePtr<ISpread> spread(::GetDataBase(this), uid, IID_ISPREAD);
			if (!spread) continue;
			for (int32 i = 0; i < spread->GetNumPages(); ++i, ++index)
				if (spread->GetNthPageUID(i) == page) return index;
		}
		return -1;
	}
	void Add(UID spread) {
		// Remembered before the push, so that undo drops the new spread again.
		RememberValue(this, fSpreads);
		fSpreads.push_back(spread);
	}

private:
	std::vector<UID> fSpreads;
};

// The class defaults to a spline, which is the one CreateTextFrameCmd accepts, so a caller that
// sets nothing here can still make a frame if the item list names the document.
class NewPageItemCmdData final : public CPMUnknown<INewPageItemCmdData> {
public:
	using CPMUnknown::CPMUnknown;
	void Set(IDataBase* db, const ClassID& itemClass, UID parent, const K2Vector<PMPoint>& points) override {
		fDB = db;
		fClass = itemClass;
		fParent = parent;
		fPoints = points;
	}
	IDataBase* GetDataBase() const override { return fDB; }
	ClassID GetNewItemClass() const override { return fClass; }
	UID GetParent() const override { return fParent; }
	const K2Vector<PMPoint>& GetPoints() const override { return fPoints; }

private:
	IDataBase* fDB = nullptr;
	ClassID fClass = kSplineItemBoss;
	UID fParent = kInvalidUID;
	K2Vector<PMPoint> fPoints;
};

// Defaults to one column of the default capacity; an invalid story UID asks the command for a new
// story.
class CreateFrameData final : public CPMUnknown<ICreateFrameData> {
public:
	using CPMUnknown::CPMUnknown;
	void SetStory(UID story) override { fStory = story; }
	UID GetStory() const override { return fStory; }
	void SetColumnCount(int32 columns) override { fColumns = columns; }
	int32 GetColumnCount() const override { return fColumns; }
	void SetColumnCapacity(int32 characters) override { fCapacity = characters; }
	int32 GetColumnCapacity() const override { return fCapacity; }

private:
	UID fStory = kInvalidUID;
	int32 fColumns = 1;
	int32 fCapacity = kDefaultCapacity;
};

// Makes a spline with a text frame of one or more columns, on a page or on none. Afterwards the item list holds
// the spline. A frame of an existing story joins the end of that story's frame list.
class CreateTextFrameCmd final : public Command {
public:
	using Command::Command;

protected:
	ErrorCode Do() override {
		InterfacePtr<INewPageItemCmdData> item(this, IID_INEWPAGEITEMCMDDATA);
		InterfacePtr<ICreateFrameData> frameData(this, IID_ICREATEFRAMEDATA);
		if (!item || !frameData) return Refuse(kInvalidParameterError, "the command says nothing of the frame");
		// The database comes from the item data if given there, otherwise from the item list.
		IDataBase* db = item->GetDataBase() ? item->GetDataBase() : ItemList().GetDataBase();
		const int32 columns = frameData->GetColumnCount(), capacity = frameData->GetColumnCapacity();
		if (!db) return Refuse(kInvalidParameterError, "the command names no document");
		if (columns < 1 || columns > 100) return Refuse(kInvalidParameterError, "a frame has 1 to 100 columns");
		if (capacity < 1) return Refuse(kInvalidParameterError, "a column holds at least one character");
		if (item->GetNewItemClass() != kSplineItemBoss) return Refuse(kInvalidParameterError, "a text frame stands in a spline");
		if (item->GetParent() != kInvalidUID && db->GetClass(item->GetParent()) != kPageBoss)
			return Refuse(kInvalidParameterError, "a frame stands on a page or on none");
		UID story = frameData->GetStory();
		if (story != kInvalidUID && db->GetClass(story) != kTextStoryBoss)
			return Refuse(kInvalidParameterError, "the frame would show what is no story");
		// Without a story to join, the frame gets a new one of its own.
		if (story == kInvalidUID) story = NewStory(db);
		FrameListImpl* frames = FrameListImpl::Of(InterfacePtr<IFrameList>(db, story, IID_IFRAMELIST));
		if (!frames) return kFailure;

		// Two points give the spline's corners on its page; none, the page's margin box.
		const K2Vector<PMPoint>& points = item->GetPoints();
		PMRect bounds = kMarginBox;
		if (!points.empty()) {
			if (points.size() != 2) return kInvalidParameterError;
			// The corners may come in any order: (300, 500) and (100, 200) give left 100, top 200,
			// right 300, bottom 500.
			bounds = PMRect(std::min(points[0].x, points[1].x), std::min(points[0].y, points[1].y),
							std::max(points[0].x, points[1].x), std::max(points[0].y, points[1].y));
		}
		if (!IsValidItemBounds(bounds)) return kInvalidParameterError;
		const UID spline = db->NewUID(kSplineItemBoss);
		const UID frame = db->NewUID(kMultiColumnTextFrameBoss);
		SetSplineBounds(db, spline, bounds);
		// With no parent the spline stays outside the page tree until PlaceOnPage puts it there.
		if (item->GetParent() != kInvalidUID) Link(db, item->GetParent(), spline);
		Link(db, spline, frame);
		// The frame must know its story before a column is asked for text, since columns find the
		// story through the frame.
		if (MultiColumnTextFrame* f = FrameOf(db, frame)) f->SetStory(story);
		std::vector<UID> made;
		for (int32 i = 0; i < columns; ++i) {
			const UID column = db->NewUID(kTextFrameColumnBoss);
			Link(db, frame, column);
			InterfacePtr<ITextFrameColumn> c(db, column, IID_ITEXTFRAMECOLUMN);
			// Capacity is set before the column enters the frame list, where it becomes one of the
			// inputs of the composition.
			static_cast<TextFrameColumn*>(c.get())->SetCapacity(capacity);
			made.push_back(column);
		}
		// Passing the last index appends: with three columns, after is 2 and the new ones start at
		// 3. An empty list gives -1, which inserts at the front.
		frames->InsertColumns(frames->GetFrameCount() - 1, made);
		// Callers find the new item through the command's item list, which replaces what was
		// passed in.
		SetItemList(UIDList(db, {spline}));
		return kSuccess;
	}
	void DoNotify() override { BroadcastPageItems(ItemList().GetDataBase(), this); }
};

// Threads the second text frame of its item list (a spline or its frame) after the first: the second frame's
// story, which must be empty and shown by it alone, goes, and the frame shows the first one's story after it.
class ThreadTextFramesCmd final : public Command {
public:
	using Command::Command;

protected:
	ErrorCode Do() override {
		IDataBase* db = ItemList().GetDataBase();
		if (!db || ItemList().Length() != 2) return Refuse(kInvalidParameterError, "threading takes two frames");
		InterfacePtr<IPMUnknown> fromItem(db, ItemList().At(0), IID_IUNKNOWN), toItem(db, ItemList().At(1), IID_IUNKNOWN);
		MultiColumnTextFrame* from = FrameOf(db, TextFrameOf(fromItem));
		// Both items go through TextFrameOf, so a spline, its frame or one of its columns may be
		// named.
		MultiColumnTextFrame* to = FrameOf(db, TextFrameOf(toItem));
		if (!from || !to) return Refuse(kInvalidParameterError, "threading takes two text frames");
		if (from == to) return Refuse(kInvalidParameterError, "a frame cannot follow itself");
		const UID story = from->GetTextModelUID(), oldStory = to->GetTextModelUID();
		InterfacePtr<ITextModel> old(db, oldStory, IID_ITEXTMODEL);
		FrameListImpl* target = FrameListImpl::Of(InterfacePtr<IFrameList>(db, story, IID_IFRAMELIST));
		FrameListImpl* source = FrameListImpl::Of(InterfacePtr<IFrameList>(db, oldStory, IID_IFRAMELIST));
		if (story == oldStory) return Refuse(kInvalidParameterError, "the frames show one story already");
		if (!old || !target || !source) return Refuse(kInvalidParameterError, "the frames show no stories");
		// A story without text still has one character, so a length of 1 means empty.
		if (old->TotalLength() != 1) return Refuse(kInvalidParameterError, "the second frame's story is not empty");
		// Taken as a copy, so the columns are still at hand after the old story is gone.
		const std::vector<UID> moving = source->Columns();
		// The counts differ when the old story lists columns besides those of this frame; moving
		// them would leave the other frames with the wrong story.
		if (moving.size() != static_cast<std::size_t>(to->GetColumnCount()))
			return Refuse(kInvalidParameterError, "the second frame's story is shown by other frames too");
		// Finds the last of the first frame's columns in its story. If they are at 0 and 1 of
		// four, the moved ones go in at 2, ahead of the frames that already followed.
		int32 after = -1;
		for (int32 i = 0; i < from->GetColumnCount(); ++i) {
			InterfacePtr<ITextFrameColumn> column(from->QueryColumn(i));
			after = std::max(after, target->GetFrameIndex(::GetUID(column)));
		}
		target->InsertColumns(after, moving);
		to->SetStory(story);
		// Comes last, once the columns are in the other list and the frame names the other story.
		ForgetStory(db, oldStory);
		return kSuccess;
	}
	void DoNotify() override { BroadcastPageItems(ItemList().GetDataBase(), this); }
};

// A new document gets one spread with one page.
class LayoutListener final : public RuntimeListener {
public:
	// Hands each added document to MakeFirstSpread, which leaves one that already has a spread as
	// it is.
	void DocumentAdded(IDocument* document) override { MakeFirstSpread(document); }
};

const RuntimeListenerRegistrar gLayoutListener(20, [](HostContext&) { return std::make_unique<LayoutListener>(); });

}  // namespace

// Sends the change to the subject of the document's root; a missing database or subject means that
// nobody is told.
void BroadcastPageItems(IDataBase* db, ICommand* command) {
	InterfacePtr<ISubject> subject(db, db ? db->GetRootUID() : kInvalidUID, IID_ISUBJECT);
	if (subject) subject->Change(kPageItemsChangedMessage, IID_IPAGEITEMCHANGE, static_cast<IPMUnknown*>(command));
}

ErrorCode PlaceOnPage(IDataBase* db, UID item, UID page) {
	Hierarchy* placed = HierarchyOf(db, item);
	// An item that already has a parent is refused, because Link would leave it a child of both.
	// The target must be a page.
	if (!placed || placed->GetParentUID() != kInvalidUID || db->GetClass(page) != kPageBoss) return kInvalidParameterError;
	Link(db, page, item);
	return kSuccess;
}

void MakeFirstSpread(IDocument* document) {
	IDataBase* db = ::GetDataBase(document);
	InterfacePtr<ISpreadList> spreads(document, IID_ISPREADLIST);
	if (!db || !spreads || spreads->GetSpreadCount() > 0) return;
	// Lives until the end of the method, so the spread, the page and their links are all made
	// while the journal is suspended.
	Journal::Suspend suspend;
	const UID spread = db->NewUID(kSpreadBoss);
	const UID page = db->NewUID(kPageBoss);
	Link(db, spread, page);
	// Added to the list after its page is linked, so a spread found through the list already has
	// one.
	static_cast<SpreadList*>(spreads.get())->Add(spread);
}

// Walks spreads and then their pages, the order GetPageIndex counts in, so a page's place in the
// result equals its index as long as all spreads can be found.
std::vector<UID> DocumentPages(IDataBase* db) {
	std::vector<UID> pages;
	InterfacePtr<ISpreadList> spreads(db, db ? db->GetRootUID() : kInvalidUID, IID_ISPREADLIST);
	for (int32 s = 0; spreads && s < spreads->GetSpreadCount(); ++s) {
		InterfacePtr<ISpread> spread(db, spreads->GetNthSpreadUID(s), IID_ISPREAD);
		for (int32 p = 0; spread && p < spread->GetNumPages(); ++p) pages.push_back(spread->GetNthPageUID(p));
	}
	return pages;
}

UID AppendPage(IDocument* document) {
	IDataBase* db = ::GetDataBase(document);
	InterfacePtr<ISpreadList> spreads(document, IID_ISPREADLIST);
	if (!db || !spreads || spreads->GetSpreadCount() == 0) return kInvalidUID;
	const UID page = db->NewUID(kPageBoss);
	// The page goes to the end of the last spread. A document without spreads gets no page and an
	// invalid UID. Nobody is notified here.
	Link(db, spreads->GetNthSpreadUID(spreads->GetSpreadCount() - 1), page);
	return page;
}

// Takes any interface of the story's boss, which lets the parcel lists pass themselves. The result
// is borrowed, without a reference for the caller to release.
FrameListImpl* FrameListImpl::Of(const IPMUnknown* story) {
	if (!story || !HasImplementation(story, IID_IFRAMELIST, kFrameListImpl)) return nullptr;
	InterfacePtr<IFrameList> list(story, IID_IFRAMELIST);
	return static_cast<FrameListImpl*>(list.get());
}

UID FrameListImpl::GetNthFrameUID(int32 n) const {
	return n >= 0 && n < GetFrameCount() ? fColumns[static_cast<std::size_t>(n)] : kInvalidUID;
}

ITextFrameColumn* FrameListImpl::QueryNthFrame(int32 n) const {
	const UID column = GetNthFrameUID(n);
	IDataBase* db = ::GetDataBase(this);
	return column != kInvalidUID && db ? static_cast<ITextFrameColumn*>(db->Instantiate(column, IID_ITEXTFRAMECOLUMN))
									   : nullptr;
}

ITextModel* FrameListImpl::QueryTextModel() const { return static_cast<ITextModel*>(QueryInterface(IID_ITEXTMODEL)); }

// A text index outside the story, or in a table row that was not placed, gives -1.
int32 FrameListImpl::GetFrameIndexContaining(int32 index) const {
	const TextModelImpl* story = TextModelImpl::Of(this);
	return story ? Composed().ColumnContaining(*story, index) : -1;
}

// Gives -1 for a column that is not in this list; callers use that to tell membership as well as
// position.
int32 FrameListImpl::GetFrameIndex(UID frame) const {
	auto it = std::find(fColumns.begin(), fColumns.end(), frame);
	return it == fColumns.end() ? -1 : static_cast<int32>(it - fColumns.begin());
}

void FrameListImpl::InsertColumns(int32 after, const std::vector<UID>& columns) {
	Remember();
	// Clamping makes the two ends easy to name: -1 inserts at the front, and a value past the end
	// appends. In [A, B, C], inserting X after 0 gives [A, X, B, C].
	const std::size_t at = static_cast<std::size_t>(std::clamp(after + 1, 0, GetFrameCount()));
	fColumns.insert(fColumns.begin() + static_cast<std::ptrdiff_t>(at), columns.begin(), columns.end());
}

// Must be called before fColumns changes, because it copies the old list for undo. The version is
// raised even when nothing is being recorded, since the composition has to be renewed in either
// case.
void FrameListImpl::Remember() {
	++fVersion;
	if (IDataBase* db = ::GetDataBase(this); db && CommandJournal::IsRecording())
		CommandJournal::RecordUndo(
			[this, old = fColumns] {
				fColumns = old;
				// Undo raises the version again instead of lowering it. If 4 became 5, undo gives
				// 6, so a composition kept under 5 is not mistaken for the restored list.
				++fVersion;
			},
			db);
}

// Gives the current composition, making it again only if one of its inputs differs from the last
// time. The inputs are gathered on each call, even when the kept result can be used. The reference
// is to the kept object, whose contents are replaced by the next renewal, so do not hold on to its
// parts while the story or its frames change.
const Composition& FrameListImpl::Composed() const {
	const TextModelImpl* story = TextModelImpl::Of(this);
	const uint64 text = story ? story->Version() : 0;
	IDataBase* db = ::GetDataBase(this);
	// What the composition depends on besides the text: the columns' sizes and capacities, and the tables' shapes.
	std::vector<ColumnBox> boxes;
	// Sizes are read afresh because moving or resizing a spline does not touch this list's
	// version. A column that cannot be found keeps its place with capacity 0, so the indexes still
	// match fColumns.
	for (UID column : fColumns) {
		InterfacePtr<ITextFrameColumn> c(db, column, IID_ITEXTFRAMECOLUMN);
		InterfacePtr<IGeometry> geometry(c, IID_IGEOMETRY);
		const PMRect bounds = geometry ? geometry->GetBounds() : PMRect();
		boxes.push_back(ColumnBox{column, c ? c->GetCapacity() : 0, bounds.Width(), bounds.Height()});
	}
	std::vector<int32> tables;
	InterfacePtr<ITableModelList> list(this, IID_ITABLEMODELLIST);
	for (int32 i = 0; list && i < list->GetModelCount(); ++i) {
		InterfacePtr<ITableModel> table(list->QueryNthModel(i));
		if (!table) continue;
		// Four numbers per table, in list order: a table of 5 rows and 3 columns with one header
		// row and no footer adds 5, 3, 1, 0. A new row or a changed header count is thus noticed.
		tables.insert(tables.end(), {table->GetTotalRows().count, table->GetTotalCols().count,
									 table->GetHeaderRows().count, table->GetFooterRows().count});
	}
	// The sizes are compared first, as std::equal reads the second list without a bound of its
	// own.
	const bool sameBoxes = boxes.size() == fComposedBoxes.size() &&
						   std::equal(boxes.begin(), boxes.end(), fComposedBoxes.begin(), [](const ColumnBox& a, const ColumnBox& b) {
							   return a.column == b.column && a.capacity == b.capacity && a.width == b.width &&
									  a.height == b.height;
						   });
	// Text version, list version, boxes and table counts must all match for the kept result to be
	// used.
	if (text != fComposedText || fVersion != fComposedFrames || !sameBoxes || tables != fComposedTables) {
		Composition made = story ? Compose(*story, boxes) : Composition();
		// Needs the old and the new composition together, so it has to run before the old one is
		// overwritten.
		KeepTableFrames(db, fComposition, made);
		fComposition = std::move(made);
		// The inputs are stored with the result they led to; leaving one out would cause a new
		// composition on later calls or hide a change.
		fComposedText = text;
		fComposedFrames = fVersion;
		fComposedBoxes = std::move(boxes);
		fComposedTables = std::move(tables);
	}
	return fComposition;
}

}  // namespace host

// The IDs tied to classes here are what the casts in this file depend on; giving an ID to another
// class would make them wrong.
REGISTER_PMINTERFACE(host::Hierarchy, kHierarchyImpl);
REGISTER_PMINTERFACE(host::MultiColumnTextFrame, kMultiColumnTextFrameImpl);
REGISTER_PMINTERFACE(host::TextFrameColumn, kTextFrameColumnImpl);
REGISTER_PMINTERFACE(host::PageItemKind, kPageItemKindImpl);
REGISTER_PMINTERFACE(host::FrameUtils, kFrameUtilsImpl);
REGISTER_PMINTERFACE(host::FrameListImpl, kFrameListImpl);
REGISTER_PMINTERFACE(host::Parcel, kParcelImpl);
REGISTER_PMINTERFACE(host::TextParcelList, kTextParcelListImpl);
REGISTER_PMINTERFACE(host::ParcelList, kParcelListImpl);
REGISTER_PMINTERFACE(host::Spread, kSpreadImpl);
REGISTER_PMINTERFACE(host::SpreadList, kSpreadListImpl);
REGISTER_PMINTERFACE(host::NewPageItemCmdData, kNewPageItemCmdDataImpl);
REGISTER_PMINTERFACE(host::CreateFrameData, kCreateFrameDataImpl);
REGISTER_PMINTERFACE(host::CreateTextFrameCmd, kCreateTextFrameCmdImpl);
REGISTER_PMINTERFACE(host::ThreadTextFramesCmd, kThreadTextFramesCmdImpl);

// Defines the layout bosses and adds the spread list to the document and the frame helper to the
// utilities boss. Spline, page, frame and column get their geometry separately, through the
// add-ins of the geometry code.
static const host::HostResourceRegistrar gLayoutClasses(
	{
		ClassDef{kSpreadBoss, kInvalidClass, {{IID_IHIERARCHY, kHierarchyImpl}, {IID_ISPREAD, kSpreadImpl}}, "kSpreadBoss"},
		ClassDef{kPageBoss, kInvalidClass, {{IID_IHIERARCHY, kHierarchyImpl}}, "kPageBoss"},
		ClassDef{kSplineItemBoss, kInvalidClass,
				 {{IID_IHIERARCHY, kHierarchyImpl}, {IID_IPAGEITEMKIND, kPageItemKindImpl}}, "kSplineItemBoss"},
		ClassDef{kMultiColumnTextFrameBoss,
				 kInvalidClass,
				 {{IID_IHIERARCHY, kHierarchyImpl}, {IID_IMULTICOLUMNTEXTFRAME, kMultiColumnTextFrameImpl}},
				 "kMultiColumnTextFrameBoss"},
		ClassDef{kTextFrameColumnBoss,
				 kInvalidClass,
				 {{IID_IHIERARCHY, kHierarchyImpl}, {IID_ITEXTFRAMECOLUMN, kTextFrameColumnImpl}},
				 "kTextFrameColumnBoss"},
		ClassDef{kTextParcelBoss, kInvalidClass, {{IID_IPARCEL, kParcelImpl}}, "kTextParcelBoss"},
		ClassDef{kCreateTextFrameCmdBoss,
				 kInvalidClass,
				 {{IID_ICOMMAND, kCreateTextFrameCmdImpl},
				  {IID_INEWPAGEITEMCMDDATA, kNewPageItemCmdDataImpl},
				  {IID_ICREATEFRAMEDATA, kCreateFrameDataImpl}},
				 "kCreateTextFrameCmdBoss"},
		ClassDef{kThreadTextFramesCmdBoss, kInvalidClass, {{IID_ICOMMAND, kThreadTextFramesCmdImpl}},
				 "kThreadTextFramesCmdBoss"},
	},
	{AddInDef{kDocBoss, {{IID_ISPREADLIST, kSpreadListImpl}}}, AddInDef{kUtilsBoss, {{IID_IFRAMEUTILS, kFrameUtilsImpl}}}});
