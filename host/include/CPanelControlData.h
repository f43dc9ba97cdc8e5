#pragma once

#include <vector>

#include "CPMUnknown.h"
#include "HostAPI.h"
#include "IControlView.h"
#include "IPanelControlData.h"
#include "InterfacePtr.h"

// The host's holder of widgets; a plug-in's holder derives from it to hear of changes to what it holds.
class HOST_API CPanelControlData : public CPMUnknown<IPanelControlData> {
public:
	explicit CPanelControlData(IPMUnknown* boss);
	~CPanelControlData() override;

	int32 Length() const override { return static_cast<int32>(fWidgets.size()); }
	IControlView* GetWidget(int32 index) const override;
	int32 GetIndex(const IControlView* widget) const override;
	IControlView* FindWidget(const WidgetID& id, int32 depth = 9999) const override;

	void AddWidget(IControlView* widget, int32 at = -1, bool16 invalidate = kTrue) override;
	void RemoveWidget(int32 index, bool16 invalidate = kTrue) override;
	void RemoveWidget(IControlView* widget, bool16 invalidate = kTrue) override;
	void ReleaseAll(bool16 invalidate = kTrue) override;

	bool16 SetKeyboardFocus(const WidgetID& id) override;

	// The host's own handling: nothing; the widget that changed has asked to be drawn again itself.
	void WidgetAttributeChanged(IControlView* widget, const uint32& attribute) override;

private:
	// Depth first: each widget, then what it holds, before the next widget.
	IControlView* FindBelow(const WidgetID& id, int32 depth) const;
	void Invalidate();

	std::vector<InterfacePtr<IControlView>> fWidgets;
};
