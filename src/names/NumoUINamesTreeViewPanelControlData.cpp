#include <cmath>

#include "CPanelControlData.h"
#include "IControlView.h"
#include "InterfacePtr.h"
#include "NumoCheck.h"
#include "NumoUINamesModel.h"
#include "NumoUINamesPanelID.h"
#include "PlugInRegistration.h"

// The names tree's holder of widgets: when the tree's scrolled content moves sideways, the column header's left edge
// follows it, so that the header's borders stay over the rows' borders; its right edge and height stay.
class NumoUINamesTreeViewPanelControlData : public CPanelControlData {
public:
	explicit NumoUINamesTreeViewPanelControlData(IPMUnknown* boss) : CPanelControlData(boss) {}
	~NumoUINamesTreeViewPanelControlData() override = default;

	void WidgetAttributeChanged(IControlView* widget, const uint32& attribute) override {
		CPanelControlData::WidgetAttributeChanged(widget, attribute);
		if (attribute != kWidgetFrameAttribute || !widget || widget->GetWidgetID() != kTreeScrollerWidgetID) return;
		const PMReal s = widget->GetFrame().left;
		InterfacePtr<IPanelControlData> palettePanelControlData(NumoUINamesModel::QueryPalettePanel(this));
		IControlView* controlView =
			palettePanelControlData ? palettePanelControlData->FindWidget(kNumoUINamesColumnHeaderWidgetID, 9999) : nullptr;
		if (!NUMO_CHECK(controlView)) return;
		const PMRect frame = controlView->GetFrame();
		if (std::abs(frame.left - s) < 1e-8) return;
		controlView->MoveTo(PMPoint(s, frame.top), kTrue);
		controlView->Resize(PMPoint(frame.right - s, frame.bottom - frame.top), kTrue);
	}
};

REGISTER_PMINTERFACE(NumoUINamesTreeViewPanelControlData, kNumoUINamesTreeViewPanelControlDataImpl);
