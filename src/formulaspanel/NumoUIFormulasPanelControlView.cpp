#include "MErasablePanelView.h"
#include "NumoUIID.h"
#include "PlugInRegistration.h"

// The Formulas panel's sizes: always 207 wide; 79 or 187 high, or from 193 up to 2048 in steps of 20.
class NumoUIFormulasPanelControlView : public MErasablePanelView {
public:
	explicit NumoUIFormulasPanelControlView(IPMUnknown* boss) : MErasablePanelView(boss) {}
	~NumoUIFormulasPanelControlView() override = default;

	PMPoint ConstrainDimensions(const PMPoint& desired) const override {
		constexpr PMReal kWidth = 207;
		constexpr PMReal kMaxHeight = 2048;
		const PMReal h = desired.y;
		if (h <= 79.00000001) return PMPoint(kWidth, 79);
		if (h <= 187.00000001) return PMPoint(kWidth, 187);
		if (h >= 2047.99999999) return PMPoint(kWidth, kMaxHeight);
		const int64 k = static_cast<int64>(h - 13);
		PMReal height = k % 20 == 0 ? h : 20 * static_cast<PMReal>(static_cast<int64>(h / 20)) + 13;
		// The snapping of the last band would go past the highest height the panel takes.
		if (height > kMaxHeight) height = kMaxHeight;
		return PMPoint(kWidth, height);
	}
};

REGISTER_PMINTERFACE(NumoUIFormulasPanelControlView, kNumoUIFormulasPanelControlViewImpl);
