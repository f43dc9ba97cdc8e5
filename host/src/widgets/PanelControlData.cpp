#include <vector>

#include "CPMUnknown.h"
#include "CreateObject.h"
#include "IControlView.h"
#include "IKeyBoard.h"
#include "IPanelControlData.h"
#include "IWidgetParent.h"
#include "InterfacePtr.h"
#include "PlugInRegistration.h"
#include "widgets/KeyBoard.h"
#include "widgets/WidgetFactory.h"

namespace host {
namespace ui {
namespace {

class PanelControlData final : public CPMUnknown<IPanelControlData> {
public:
	using CPMUnknown::CPMUnknown;

	int32 Length() const override { return static_cast<int32>(fWidgets.size()); }

	IControlView* GetWidget(int32 index) const override {
		if (index < 0 || index >= Length()) return nullptr;
		return fWidgets[static_cast<std::size_t>(index)].get();
	}

	int32 GetIndex(const IControlView* widget) const override {
		if (!widget) return -1;
		for (std::size_t i = 0; i < fWidgets.size(); ++i)
			if (IsSameObject(fWidgets[i], widget)) return static_cast<int32>(i);
		return -1;
	}

	IControlView* FindWidget(const WidgetID& id, int32 depth) const override {
		InterfacePtr<IControlView> self(this, IID_ICONTROLVIEW);
		if (self && self->GetWidgetID() == id) return self.get();  // the boss keeps it
		return FindBelow(id, depth);
	}

	void AddWidget(IControlView* widget, int32 at, bool16 invalidate) override {
		if (!widget) return;
		widget->AddRef();
		InterfacePtr<IControlView> held(widget);
		if (InterfacePtr<IWidgetParent> parent(widget, IID_IWIDGETPARENT); parent) parent->SetParent(BossOf(this));
		if (at < 0 || at > Length())
			fWidgets.push_back(held);
		else
			fWidgets.insert(fWidgets.begin() + at, held);
		if (InShownWindow(this)) AttachObservers(widget);
		if (invalidate) Invalidate();
	}

	void RemoveWidget(int32 index, bool16 invalidate) override {
		if (index < 0 || index >= Length()) return;
		InterfacePtr<IControlView> widget = fWidgets[static_cast<std::size_t>(index)];
		if (KeyBoardImpl* keyboard = HostKeyBoard()) keyboard->DropFocusWithin(widget);
		if (InShownWindow(this)) DetachObservers(widget);
		fWidgets.erase(fWidgets.begin() + index);
		if (InterfacePtr<IWidgetParent> parent(widget, IID_IWIDGETPARENT); parent) parent->SetParent(nullptr);
		DeleteWidget(widget);
		if (invalidate) Invalidate();
	}

	void RemoveWidget(IControlView* widget, bool16 invalidate) override { RemoveWidget(GetIndex(widget), invalidate); }

	void ReleaseAll(bool16 invalidate) override {
		while (!fWidgets.empty()) RemoveWidget(Length() - 1, kFalse);
		if (invalidate) Invalidate();
	}

	bool16 SetKeyboardFocus(const WidgetID& id) override {
		IControlView* widget = FindWidget(id, 9999);
		KeyBoardImpl* keyboard = HostKeyBoard();
		return widget && keyboard && keyboard->SetKeyFocus(widget);
	}

private:
	// Depth first: each widget, then what it holds, before the next widget.
	IControlView* FindBelow(const WidgetID& id, int32 depth) const {
		if (depth <= 0) return nullptr;
		for (const auto& widget : fWidgets) {
			if (widget->GetWidgetID() == id) return widget.get();
			InterfacePtr<IPanelControlData> panel(widget, IID_IPANELCONTROLDATA);
			if (!panel) continue;
			if (IControlView* found = panel->FindWidget(id, depth - 1)) return found;
		}
		return nullptr;
	}

	void Invalidate() {
		InterfacePtr<IControlView> self(this, IID_ICONTROLVIEW);
		if (self) self->Invalidate();
	}

	std::vector<InterfacePtr<IControlView>> fWidgets;
};

}  // namespace
}  // namespace ui
}  // namespace host

REGISTER_PMINTERFACE(host::ui::PanelControlData, kPanelControlDataImpl);
