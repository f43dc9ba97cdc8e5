/*
 * Keeps the column widths of a header, lays out its cells from them, and then tells observers if
 * asked to.
 */
#include "CPMUnknown.h"
#include "IColumnWidthList.h"
#include "IControlView.h"
#include "IPanelControlData.h"
#include "ISubject.h"
#include "InterfacePtr.h"
#include "PlugInRegistration.h"

namespace host {
namespace ui {
namespace {

// A column header's widths. Setting them places the header's cells side by side; a cell beyond the widths keeps its
// frame.
class ColumnWidthList final : public CPMUnknown<IColumnWidthList> {
public:
	using CPMUnknown::CPMUnknown;

	void GetWidths(K2Vector<int32>& widths) const override { widths = fWidths; }

	void SetWidths(const K2Vector<int32>& widths, bool16 invalidate, bool16 notify) override {
		// Stored whole, even when there are more widths than cells, so GetWidths gives back what
		// was set.
		fWidths = widths;
		InterfacePtr<IPanelControlData> cells(this, IID_IPANELCONTROLDATA);
		InterfacePtr<IControlView> header(this, IID_ICONTROLVIEW);
		const PMReal height = header ? header->GetFrame().Height() : 0;
		PMReal left = 0;
		// Stops at the shorter of cells and widths. Widths 50, 30, 20 place the cells at 0 to 50,
		// 50 to 80 and 80 to 100. A nil cell still takes up its width, so those after it keep
		// their place.
		for (int32 i = 0; cells && i < cells->Length() && i < static_cast<int32>(fWidths.size()); ++i) {
			const PMReal right = left + fWidths[static_cast<std::size_t>(i)];
			if (IControlView* cell = cells->GetWidget(i)) cell->SetFrame(PMRect(left, 0, right, height), invalidate);
			left = right;
		}
		// Observers are told last, when both the widths and the frames are already new.
		if (!notify) return;
		if (InterfacePtr<ISubject> subject(this, IID_ISUBJECT); subject)
			subject->Change(kColumnWidthsChangedMessage, IID_ICOLUMNWIDTHLIST, this);
	}

private:
	K2Vector<int32> fWidths;
};

}  // namespace
}  // namespace ui
}  // namespace host

REGISTER_PMINTERFACE(host::ui::ColumnWidthList, kColumnWidthListImpl);
