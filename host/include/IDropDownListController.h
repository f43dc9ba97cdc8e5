#pragma once

#include "IPMUnknown.h"
#include "WidgetIDs.h"

// Which entry of a drop-down list is chosen. Choosing another one with notification broadcasts
// kPopupChangeStateMessage on IID_ISTRINGLISTCONTROLDATA on the widget's subject; the user's choice always notifies.
class IDropDownListController : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_IDROPDOWNLISTCONTROLLER;

	// -1, or an index past the entries, chooses none.
	virtual void Select(int32 index, bool16 invalidate = kTrue, bool16 notify = kTrue) = 0;
	// -1 when none is chosen.
	virtual int32 GetSelected() const = 0;
	// After the entries were made again: the chosen entry stays chosen when keepSelection says so and it is still
	// there, else none is; notify tells a change of the choice.
	virtual void Refresh(bool16 invalidate = kTrue, bool16 keepSelection = kTrue, bool16 notify = kTrue) = 0;
};
