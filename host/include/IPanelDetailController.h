#pragma once

#include "IPMUnknown.h"
#include "WidgetIDs.h"

// On a palette panel's boss: the panel's detail levels, each showing more or less of it. After making a panel and
// reading its saved data, the host shows the level GetDefaultDetailLevel answers.
class IPanelDetailController : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_IPANELDETAILCONTROLLER;

	virtual void RotateDetailLevel() = 0;
	virtual void ShowDetailLevel(int16 level) = 0;
	virtual int16 GetDetailLevel() const = 0;
	virtual int16 GetNumDetailLevels() const = 0;
	virtual int16 GetDefaultDetailLevel() const = 0;
};
