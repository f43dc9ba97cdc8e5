#include <algorithm>
#include <cmath>

#include "MErasablePanelView.h"
#include "NumoUIID.h"
#include "PlugInRegistration.h"

// The Names panel's sizes: from 207 to 2048 wide; heights of 20n - 5, from 76 to 2048.
class NumoUINamesPanelControlView : public MErasablePanelView {
public:
	explicit NumoUINamesPanelControlView(IPMUnknown* boss) : MErasablePanelView(boss) {}
	~NumoUINamesPanelControlView() override = default;

	PMPoint ConstrainDimensions(const PMPoint& desired) const override {
		PMReal w = desired.x;
		if (w - 1e-8 > 2048) w = 2048;
		if (!(w >= 206.99999999)) w = 207;  // a width that is no number too
		// A height past the bounds gives a bound: it is brought near them before it becomes a whole number.
		const PMReal y = std::isnan(desired.y) ? 0 : std::clamp<PMReal>(desired.y, -4096, 4096);
		const int32 k = static_cast<int32>((y + 20 - 1) / 20);
		PMReal h = 20.0 * k - 5;
		if (h - 1e-8 > 2048) h = 2048;
		if (h < 75.99999999) h = 76;
		return PMPoint(w, h);
	}
};

REGISTER_PMINTERFACE(NumoUINamesPanelControlView, kNumoUINamesPanelControlViewImpl);
