#include <cmath>
#include <limits>

#include "CEventHandler.h"
#include "IColumnWidthList.h"
#include "IControlView.h"
#include "IEvent.h"
#include "IPanelControlData.h"
#include "ISubject.h"
#include "InterfacePtr.h"
#include "NumoCheck.h"
#include "NumoUIID.h"
#include "PlugInRegistration.h"

namespace {

constexpr PMReal kNoPosition = -1.0;
// A column is never dragged narrower than this.
constexpr PMReal kMinWidth = 30.0;

}  // namespace

// The names column header's mouse: a press on a column's right border and a drag resize that column; a press
// elsewhere and its release broadcast the column pressed. The header's default handling follows each event.
class NumoUINamesColumnHeaderEventHandler : public CEventHandler {
public:
	explicit NumoUINamesColumnHeaderEventHandler(IPMUnknown* boss) : CEventHandler(boss) {}
	~NumoUINamesColumnHeaderEventHandler() override = default;

	bool16 LButtonDn(IEvent* e) override {
		PMReal x = 0;
		if (Measure(e, x)) {
			fLastX = x;
			InterfacePtr<IColumnWidthList> columnHeaderPanelData(this, IID_ICOLUMNWIDTHLIST);
			if (NUMO_CHECK(columnHeaderPanelData)) {
				K2Vector<int32> widths;
				columnHeaderPanelData->GetWidths(widths);
				fResizing = kFalse;
				PMReal border = 0;
				for (int32 width : widths) {
					border += width;
					if (std::abs(fLastX - border) < 1e-8) {
						fResizing = kTrue;
						break;
					}
				}
			}
		}
		return CEventHandler::LButtonDn(e);
	}

	bool16 MouseDrag(IEvent* e) override {
		if (fResizing) Resize(e);
		return CEventHandler::MouseDrag(e);
	}

	bool16 LButtonUp(IEvent* e) override {
		if (fResizing) {
			fLastX = kNoPosition;
			fResizing = kFalse;
		} else {
			BroadcastClick();
		}
		return CEventHandler::LButtonUp(e);
	}

private:
	// The mouse's place along the header, from its left edge; not clipped to the header.
	bool Measure(IEvent* e, PMReal& x) const {
		InterfacePtr<IControlView> columnHeaderControlView(this, IID_ICONTROLVIEW);
		if (!NUMO_CHECK(columnHeaderControlView)) return false;
		// The event and the bounding box are in the window's coordinates.
		x = e->GlobalWhere().x - columnHeaderControlView->GetBBox().left;
		return true;
	}

	// The column whose border lies within 1 of the last recorded place follows the mouse: its width grows or shrinks
	// by the whole part of the mouse's travel from that border, never below 30.
	void Resize(IEvent* e) {
		PMReal x = 0;
		if (!Measure(e, x)) return;
		InterfacePtr<IColumnWidthList> columnHeaderPanelData(this, IID_ICOLUMNWIDTHLIST);
		if (!NUMO_CHECK(columnHeaderPanelData)) return;
		InterfacePtr<IPanelControlData> panelControlData(this, IID_IPANELCONTROLDATA);
		if (!NUMO_CHECK(panelControlData)) return;
		K2Vector<int32> widths;
		columnHeaderPanelData->GetWidths(widths);
		if (std::abs(fLastX - kNoPosition) < 1e-8) {
			fLastX = x;
			return;
		}
		const int32 cells = panelControlData->Length();
		K2Vector<int32> resized;
		PMReal sum = 0.0;
		for (int32 i = 0; i < cells; ++i) {
			const int32 old = i < static_cast<int32>(widths.size()) ? widths[static_cast<std::size_t>(i)] : 0;
			const PMReal w = old;
			sum += w;
			const PMReal left = sum - w;
			int32 width = old;
			if (!(sum + 1.0 < fLastX - 1e-8) && fLastX > left + 1.0 + 1e-8) {
				if (x - left < kMinWidth - 1e-8) x = left + kMinWidth;
				width = Truncated(x - sum) + Truncated(w);
			}
			resized.push_back(width);
		}
		columnHeaderPanelData->SetWidths(resized, kTrue, kTrue);
		fLastX = x;
	}

	// A travel the header cannot hold in a width is held at the bound.
	static int32 Truncated(PMReal value) {
		if (!(value > -2147483648.0)) return std::numeric_limits<int32>::min();
		if (!(value < 2147483647.0)) return std::numeric_limits<int32>::max();
		return static_cast<int32>(value);
	}

	void BroadcastClick() {
		InterfacePtr<IColumnWidthList> columnHeaderPanelData(this, IID_ICOLUMNWIDTHLIST);
		if (!NUMO_CHECK(columnHeaderPanelData)) return;
		K2Vector<int32> widths;
		columnHeaderPanelData->GetWidths(widths);
		int32 clicked = -1;
		PMReal border = 0;
		for (std::size_t k = 0; k < widths.size() && clicked < 0; ++k) {
			border += widths[k];
			if (border - 1e-8 > fLastX) clicked = static_cast<int32>(k);
		}
		InterfacePtr<ISubject> subject(this, IID_ISUBJECT);
		if (clicked >= 0 && NUMO_CHECK(subject)) subject->Change(kNumoUIClickedMessage, IID_ICOLUMNHEADERCLICK, &clicked);
		fLastX = kNoPosition;
		fResizing = kFalse;
	}

	PMReal fLastX = kNoPosition;
	bool16 fResizing = kFalse;
};

REGISTER_PMINTERFACE(NumoUINamesColumnHeaderEventHandler, kNumoUINamesColumnHeaderEventHandlerImpl);
