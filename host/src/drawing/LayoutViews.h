#pragma once

#include <map>
#include <vector>

#include "IDataBase.h"
#include "core/HostContext.h"
#include "core/HostResourceRegistrar.h"
#include "core/RuntimeListener.h"
#include "drawing/GraphicsPort.h"

namespace host::drawing {

// The layout view of each document: the page it shows and what was drawn there. The document-views utility marks
// the view for a new drawing, and so does a change of what the page shows (its page items, their bounds, the text
// and tables of their stories); the drawing happens when the host is idle, for a view that shows a page. A view
// shows a page once one is asked for.
class LayoutViews final : public RuntimeListener {
public:
	static LayoutViews* Of(HostContext& runtime) { return runtime.FindListener<LayoutViews>(); }

	// Shows the page (from 0) and answers what is drawn there, drawing it first when it is not drawn as it stands.
	// Nothing for a page the document does not have.
	const std::vector<DrawOp>* ShowPage(IDataBase* document, int32 page);
	// How many times the view was drawn; whether it waits for a new drawing.
	int32 Drawings(const IDataBase* document) const;
	bool IsValid(const IDataBase* document) const;
	void Invalidate(const IDataBase* document);

	void AfterStart(HostContext&) override;
	void DocumentRemoving(IDocument* document) override;
	void ViewsInvalidated(const IDataBase* document) override { Invalidate(document); }
	void BeforeQuit(HostContext&) override;

private:
	struct View {
		bool valid = false;
		int32 page = -1;  // none shown
		std::vector<DrawOp> drawn;
		int32 drawings = 0;
		std::vector<uint64> drawnFrom;  // what the page stood on when it was drawn
	};
	void Idle();
	void Draw(IDataBase* document, View& view);
	static std::vector<uint64> WhatPageShows(IDataBase* document, int32 page);

	std::map<const IDataBase*, View> fViews;
};

}  // namespace host::drawing
