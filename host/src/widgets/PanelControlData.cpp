/*
 * Holds the child widgets of a panel in order, each by a counted reference. Adding a child links
 * it to the panel's boss and, if the window is shown, attaches its observers; removing it undoes
 * both and deletes the widget. Lookups by ID go down through nested panels.
 */
#include "CPanelControlData.h"
#include "CreateObject.h"
#include "IKeyBoard.h"
#include "IWidgetParent.h"
#include "PlugInRegistration.h"
#include "widgets/KeyBoard.h"
#include "widgets/WidgetFactory.h"

using host::ui::BossOf;
using host::ui::HostKeyBoard;
using host::ui::InShownWindow;
using host::ui::KeyBoardImpl;

CPanelControlData::CPanelControlData(IPMUnknown* boss) : CPMUnknown<IPanelControlData>(boss) {}

CPanelControlData::~CPanelControlData() = default;

IControlView* CPanelControlData::GetWidget(int32 index) const {
	if (index < 0 || index >= Length()) return nullptr;
	return fWidgets[static_cast<std::size_t>(index)].get();
}

int32 CPanelControlData::GetIndex(const IControlView* widget) const {
	if (!widget) return -1;
	for (std::size_t i = 0; i < fWidgets.size(); ++i)
		if (IsSameObject(fWidgets[i], widget)) return static_cast<int32>(i);
	return -1;
}

// Depth counts the levels below this panel: 0 tests just the panel itself, 1 its children as well.
// The pointer returned is not counted.
IControlView* CPanelControlData::FindWidget(const WidgetID& id, int32 depth) const {
	InterfacePtr<IControlView> self(this, IID_ICONTROLVIEW);
	if (self && self->GetWidgetID() == id) return self.get();  // the boss keeps it
	return FindBelow(id, depth);
}

void CPanelControlData::AddWidget(IControlView* widget, int32 at, bool16 invalidate) {
	if (!widget) return;
	// The InterfacePtr below takes over a reference, so one is added for it first.
	widget->AddRef();
	InterfacePtr<IControlView> held(widget);
	if (InterfacePtr<IWidgetParent> parent(widget, IID_IWIDGETPARENT); parent) parent->SetParent(BossOf(this));
	if (at < 0 || at > Length())
		fWidgets.push_back(held);
	else
		fWidgets.insert(fWidgets.begin() + at, held);
	// Comes after the parent is set and the child is in the list, so observers attach to a widget
	// that is already in its place.
	if (InShownWindow(this)) host::ui::AttachObservers(widget);
	if (invalidate) Invalidate();
}

void CPanelControlData::RemoveWidget(int32 index, bool16 invalidate) {
	if (index < 0 || index >= Length()) return;
	// This reference keeps the widget alive after the list lets go of it, through to DeleteWidget.
	InterfacePtr<IControlView> widget = fWidgets[static_cast<std::size_t>(index)];
	if (KeyBoardImpl* keyboard = HostKeyBoard()) keyboard->DropFocusWithin(widget);
	if (InShownWindow(this)) host::ui::DetachObservers(widget);
	fWidgets.erase(fWidgets.begin() + index);
	if (InterfacePtr<IWidgetParent> parent(widget, IID_IWIDGETPARENT); parent) parent->SetParent(nullptr);
	host::ui::DeleteWidget(widget);
	if (invalidate) Invalidate();
}

// A widget that is not a child gives index -1, which the other overload ignores.
void CPanelControlData::RemoveWidget(IControlView* widget, bool16 invalidate) { RemoveWidget(GetIndex(widget), invalidate); }

// Removing from the end shifts no remaining child, and the panel is invalidated once instead of
// for each child.
void CPanelControlData::ReleaseAll(bool16 invalidate) {
	while (!fWidgets.empty()) RemoveWidget(Length() - 1, kFalse);
	if (invalidate) Invalidate();
}

bool16 CPanelControlData::SetKeyboardFocus(const WidgetID& id) {
	IControlView* widget = FindWidget(id, 9999);
	KeyBoardImpl* keyboard = HostKeyBoard();
	return widget && keyboard && keyboard->SetKeyFocus(widget);
}

void CPanelControlData::WidgetAttributeChanged(IControlView*, const uint32&) {}

// Goes depth first: a child's whole subtree is searched before its next sibling. Each nested panel
// gets one level less, which ends the recursion with FindWidget.
IControlView* CPanelControlData::FindBelow(const WidgetID& id, int32 depth) const {
	if (depth <= 0) return nullptr;
	for (const auto& widget : fWidgets) {
		if (widget->GetWidgetID() == id) return widget.get();
		InterfacePtr<IPanelControlData> panel(widget, IID_IPANELCONTROLDATA);
		if (!panel) continue;
		if (IControlView* found = panel->FindWidget(id, depth - 1)) return found;
	}
	return nullptr;
}

void CPanelControlData::Invalidate() {
	InterfacePtr<IControlView> self(this, IID_ICONTROLVIEW);
	if (self) self->Invalidate();
}

REGISTER_PMINTERFACE(CPanelControlData, kPanelControlDataImpl);
