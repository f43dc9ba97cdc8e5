/*
 * Keeps the frame, the enabled state and the shown state of a widget, and answers questions about
 * them with the help of its parents. A frame is relative to the parent, and a widget counts as
 * enabled or visible only if its ancestors do too. The frame setters store the new frame,
 * invalidate if asked, and then tell the holder. Disabling or hiding a widget also takes the
 * keyboard focus from it.
 */
#include "CControlView.h"
#include "IPanelControlData.h"
#include "IWidgetParent.h"
#include "InterfacePtr.h"
#include "MErasablePanelView.h"
#include "PlugInRegistration.h"
#include "widgets/KeyBoard.h"

CControlView::CControlView(IPMUnknown* boss) : CPMUnknown<IControlView>(boss) {}

CControlView::~CControlView() = default;

MErasablePanelView::~MErasablePanelView() = default;

namespace {

// The caller owns the reference that QueryInterface returns, so the callers put it in an
// InterfacePtr. Nil at the top of the chain.
IControlView* QueryParentView(const IControlView* view) {
	InterfacePtr<IWidgetParent> parent(view, IID_IWIDGETPARENT);
	IPMUnknown* up = parent ? parent->GetParent() : nullptr;
	return up ? static_cast<IControlView*>(up->QueryInterface(IID_ICONTROLVIEW)) : nullptr;
}

void DropFocus(const IControlView* view) {
	if (host::ui::KeyBoardImpl* keyboard = host::ui::HostKeyBoard()) keyboard->DropFocusWithin(view);
}

}  // namespace

// The holder hears of a frame that changed, as a tree view follows its scrolled content.
void CControlView::FrameChanged(const PMRect& before) {
	// An equal frame is not reported, which also ends the exchange when a holder answers by
	// setting the frame the widget already has.
	if (before == fFrame) return;
	InterfacePtr<IWidgetParent> parent(this, IID_IWIDGETPARENT);
	InterfacePtr<IPanelControlData> holder(parent ? parent->GetParent() : nullptr, IID_IPANELCONTROLDATA);
	if (holder) holder->WidgetAttributeChanged(this, kWidgetFrameAttribute);
}

void CControlView::SetFrame(const PMRect& frame, bool16 invalidate) {
	const PMRect before = fFrame;
	fFrame = frame;
	if (invalidate) Invalidate();
	FrameChanged(before);
}

// Adds the left top of each ancestor's frame, the outermost included: left 10 in a panel at 20 in
// a window at 5 gives 35.
PMRect CControlView::GetBBox() const {
	PMRect box = fFrame;
	InterfacePtr<IControlView> parent(QueryParentView(this));
	while (parent) {
		const PMRect frame = parent->GetFrame();
		box.MoveRel(frame.left, frame.top);
		// The argument is evaluated before the old parent is released, so that parent is still
		// held while it is asked for its own.
		parent.reset(QueryParentView(parent));
	}
	return box;
}

void CControlView::MoveTo(const PMPoint& leftTop, bool16 invalidate) {
	const PMRect before = fFrame;
	fFrame.MoveTo(leftTop);
	if (invalidate) Invalidate();
	FrameChanged(before);
}

void CControlView::Resize(const PMPoint& dimensions, bool16 invalidate) {
	const PMRect before = fFrame;
	fFrame.SetWidth(dimensions.x);
	fFrame.SetHeight(dimensions.y);
	if (invalidate) Invalidate();
	FrameChanged(before);
}

void CControlView::Enable(bool16 enable, bool16 invalidate) {
	fEnabled = enable != 0;
	// Enabling again does not bring the focus back.
	if (!fEnabled) DropFocus(this);
	if (invalidate) Invalidate();
}

void CControlView::Disable(bool16 invalidate) { Enable(kFalse, invalidate); }

// A disabled parent leaves this widget's own flag alone, so enabling the parent restores the
// earlier state. A view without a parent answers from its flag.
bool16 CControlView::IsEnabled() const {
	if (!fEnabled) return kFalse;
	InterfacePtr<IControlView> parent(QueryParentView(this));
	return parent ? parent->IsEnabled() : kTrue;
}

void CControlView::Show(bool16 show) {
	fShown = show != 0;
	if (!fShown) DropFocus(this);
	Invalidate();
}

bool16 CControlView::IsVisible() const {
	if (!fShown) return kFalse;
	InterfacePtr<IControlView> parent(QueryParentView(this));
	return parent ? parent->IsVisible() : kTrue;
}

REGISTER_PMINTERFACE(CControlView, kControlViewImpl);
REGISTER_PMINTERFACE(MErasablePanelView, kPanelViewImpl);
