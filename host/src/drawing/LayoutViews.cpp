/*
 * Keeps a recording of the page that each document's view shows and makes it again when it is out
 * of date. ShowPage chooses the page and draws at once if it must, while the idle hook goes
 * through the views and redraws the stale ones. Both compare the numbers WhatPageShows gathers now
 * with those stored at the last drawing. Draw sends DrawPage to a port that records and moves the
 * operations into the view.
 */
#include "drawing/LayoutViews.h"

#include <cstring>

#include "CreateObject.h"
#include "DrawingIDs.h"
#include "IDocument.h"
#include "IFrameList.h"
#include "IGeometry.h"
#include "IHierarchy.h"
#include "IMultiColumnTextFrame.h"
#include "ITableModel.h"
#include "ITableModelList.h"
#include "InterfacePtr.h"
#include "LayoutIDs.h"
#include "PlugInRegistration.h"
#include "TextIDs.h"
#include "core/HostEntry.h"
#include "drawing/Dispatcher.h"
#include "drawing/PageDrawing.h"
#include "layout/Layout.h"
#include "text/TextModel.h"

namespace host::drawing {
namespace {

const RuntimeListenerRegistrar gViews(40, [](HostContext&) { return std::make_unique<LayoutViews>(); });

}  // namespace

void LayoutViews::AfterStart(HostContext&) {
	notifications::SetIdleHook([this] { Idle(); });
}

void LayoutViews::BeforeQuit(HostContext&) {
	// The hook holds this object's address, so it goes first; after that no idle drawing can start
	// while the handlers unregister.
	notifications::SetIdleHook(nullptr);
	UnRegisterHandlers();
}

// Idle uses the keys of fViews as live databases, so the entry must go with the document.
void LayoutViews::DocumentRemoving(IDocument* document) { fViews.erase(::GetDataBase(document)); }

// Lists the numbers whose change calls for a new drawing: position and size per item, and for a
// text frame also its story, versions and table header and footer rows. A change in anything else
// needs Invalidate. A page that does not exist gives an empty list.
std::vector<uint64> LayoutViews::WhatPageShows(IDataBase* db, int32 page) {
	std::vector<uint64> what;
	const std::vector<UID> pages = Pages(db);
	if (page < 0 || page >= static_cast<int32>(pages.size())) return what;
	InterfacePtr<IHierarchy> items(db, pages[static_cast<std::size_t>(page)], IID_IHIERARCHY);
	// Compares exact bit patterns, as a cast to an integer would lose small moves: 10.25 and 10.5
	// would both be 10.
	auto bits = [](PMReal v) {
		uint64 u = 0;
		std::memcpy(&u, &v, sizeof u);
		return u;
	};
	for (int32 i = 0; items && i < items->GetChildCount(); ++i) {
		const UID item = items->GetChildUID(i);
		what.push_back(item.Get());
		InterfacePtr<IGeometry> geometry(db, item, IID_IGEOMETRY);
		const PMMatrix m = geometry ? geometry->GetInnerToPasteboardMatrix() : PMMatrix();
		const PMRect bounds = geometry ? geometry->GetBounds() : PMRect();
		what.insert(what.end(), {bits(m.Tx()), bits(m.Ty()), bits(bounds.Width()), bits(bounds.Height())});
		InterfacePtr<IHierarchy> h(geometry, IID_IHIERARCHY);
		// The text frame is looked for as the item's first child; an item without one adds just
		// its UID and four numbers.
		InterfacePtr<IMultiColumnTextFrame> frame(db, h && h->GetChildCount() > 0 ? h->GetChildUID(0) : kInvalidUID,
												  IID_IMULTICOLUMNTEXTFRAME);
		if (!frame) continue;
		InterfacePtr<ITextModel> story(frame->QueryTextModel());
		const TextModelImpl* text = TextModelImpl::Of(story);
		InterfacePtr<IFrameList> frames(story ? story->QueryFrameList() : nullptr);
		const FrameListImpl* list = FrameListImpl::Of(frames);
		what.insert(what.end(), {frame->GetTextModelUID().Get(), text ? text->Version() : 0, list ? list->Version() : 0});
		InterfacePtr<ITableModelList> tables(story, IID_ITABLEMODELLIST);
		for (int32 t = 0; tables && t < tables->GetModelCount(); ++t) {
			InterfacePtr<ITableModel> table(tables->QueryNthModel(t));
			if (table)
				what.insert(what.end(), {static_cast<uint64>(table->GetHeaderRows().count),
										 static_cast<uint64>(table->GetFooterRows().count)});
		}
	}
	return what;
}

void LayoutViews::Invalidate(const IDataBase* document) {
	auto it = fViews.find(document);
	if (it != fViews.end()) it->second.valid = false;
}

bool LayoutViews::IsValid(const IDataBase* document) const {
	auto it = fViews.find(document);
	return it != fViews.end() && it->second.valid;
}

int32 LayoutViews::Drawings(const IDataBase* document) const {
	auto it = fViews.find(document);
	return it == fViews.end() ? 0 : it->second.drawings;
}

const std::vector<DrawOp>* LayoutViews::ShowPage(IDataBase* document, int32 page) {
	if (!document || page < 0 || page >= static_cast<int32>(Pages(document).size())) return nullptr;
	// Reached after the checks, so a refused page creates no view. The answer points into this
	// entry: the next Draw rewrites it, and DocumentRemoving ends it.
	View& view = fViews[document];
	if (view.page != page || !view.valid || view.drawnFrom != WhatPageShows(document, page)) {
		view.page = page;
		Draw(document, view);
	}
	return &view.drawn;
}

void LayoutViews::Idle() {
	for (auto& [db, view] : fViews) {
		if (view.page < 0) continue;
		IDataBase* document = const_cast<IDataBase*>(db);
		if (!view.valid || view.drawnFrom != WhatPageShows(document, view.page)) Draw(document, view);
	}
}

void LayoutViews::Draw(IDataBase* document, View& view) {
	const std::vector<UID> pages = Pages(document);
	// Set before the drawing, so an Invalidate that arrives while handlers draw is kept and Idle
	// draws again. The numbers are taken beforehand for the same reason.
	view.valid = true;
	view.drawn.clear();
	view.drawnFrom = WhatPageShows(document, view.page);
	if (view.page < 0 || view.page >= static_cast<int32>(pages.size())) return;
	auto recording = std::make_unique<Recording>();
	// The port owns the recording, so this pointer serves only inside the block, and the
	// operations are moved out before the port goes.
	Recording* kept = recording.get();
	{
		InterfacePtr<IGraphicsPort> port(NewPort(std::move(recording)));
		DrawPage(document, pages[static_cast<std::size_t>(view.page)], port, PMMatrix(), 0);
		view.drawn = std::move(kept->ops);
	}
	++view.drawings;
}

}  // namespace host::drawing

