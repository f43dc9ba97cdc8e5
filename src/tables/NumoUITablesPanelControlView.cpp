#include <algorithm>
#include <cmath>

#include "MErasablePanelView.h"
#include "NumoUIID.h"
#include "PlugInRegistration.h"

// The Tables panel's sizes: from 207 to 2048 wide; from 40 to 2048 high, on a grid of 20 below that.
class NumoUITablesPanelControlView : public MErasablePanelView {
public:
	explicit NumoUITablesPanelControlView(IPMUnknown* boss) : MErasablePanelView(boss) {}
	~NumoUITablesPanelControlView() override = default;

	PMPoint ConstrainDimensions(const PMPoint& wanted) const override {
		constexpr PMReal kMost = 2048, kLeastWidth = 207, kLeastHeight = 40, kGrid = 20;
		PMReal width = std::isnan(wanted.x) ? kLeastWidth : wanted.x;
		if (width - kMost > 1e-8) width = kMost;
		if (width < kLeastWidth - 1e-8) width = kLeastWidth;
		// The wanted height is bounded before it is counted in whole grid steps, so the count always fits.
		const PMReal bounded = std::isnan(wanted.y) ? 0 : std::clamp<PMReal>(wanted.y, -kGrid, kMost + 2 * kGrid);
		PMReal height = static_cast<int32>(bounded / kGrid) * kGrid;
		if (height - kMost > 1e-8) height = kMost;
		if (height < kLeastHeight - 1e-8) height = kLeastHeight;
		return PMPoint(width, height);
	}
};

REGISTER_PMINTERFACE(NumoUITablesPanelControlView, kNumoUITablesPanelControlViewImpl);
