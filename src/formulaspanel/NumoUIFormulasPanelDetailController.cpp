/*
 * Turns a detail level into a panel height and remembers the level. Rotating only picks the next
 * level; ShowDetailLevel stores it, then resizes the panel widget. ReadWrite carries the level
 * through a second field, which is also the default reported to the host.
 */
#include "CPMUnknown.h"
#include "IControlView.h"
#include "IPMPersist.h"
#include "IPMStream.h"
#include "IPanelControlData.h"
#include "IPanelDetailController.h"
#include "InterfacePtr.h"
#include "NumoCheck.h"
#include "NumoUIFormulasPanelID.h"
#include "PlugInRegistration.h"

namespace {
// The panel's height at each detail level; the level after the last is the first.
constexpr PMReal kLevelHeights[] = {333, 187, 79};
// Must match the number of heights above, since it guards the index into them.
constexpr int16 kLevelCount = 3;
}  // namespace

// The Formulas panel's three detail levels, each a height of the panel; the level shown is kept with the panel.
class NumoUIFormulasPanelDetailController : public CPMUnknown<IPanelDetailController>, public IPMPersist {
public:
	explicit NumoUIFormulasPanelDetailController(IPMUnknown* boss) : CPMUnknown<IPanelDetailController>(boss) {}
	~NumoUIFormulasPanelDetailController() override = default;

	// Goes 0, 1, 2, 0, that is 333, 187, 79 and back to 333.
	void RotateDetailLevel() override { ShowDetailLevel(fDetailLevel <= 1 ? static_cast<int16>(fDetailLevel + 1) : 0); }

	void ShowDetailLevel(int16 level) override {
		if (level == fDetailLevel) return;
		// Comes before the change, as persistent data must be announced dirty before it is
		// modified.
		PreDirty(this, kInvalidImpl, kTrue);
		fDetailLevel = level;
		InterfacePtr<IPanelControlData> panelControlData(this, IID_IPANELCONTROLDATA);
		if (!NUMO_CHECK(panelControlData)) return;
		IControlView* controlView = panelControlData->FindWidget(kNumoUIFormulasPanelWidgetID, 9999);
		if (!NUMO_CHECK(controlView)) return;
		const PMRect frame = controlView->GetFrame();
		// A level outside the table is still stored, but the panel keeps its present height.
		const PMReal height = level >= 0 && level < kLevelCount ? kLevelHeights[level] : frame.Height();
		controlView->Resize(PMPoint(frame.Width(), height), kTrue);
	}

	int16 GetDetailLevel() const override { return fDetailLevel; }
	int16 GetNumDetailLevels() const override { return kLevelCount; }
	int16 GetDefaultDetailLevel() const override { return fDefaultDetailLevel; }

	void ReadWrite(IPMStream* stream, ImplementationID) override {
		// Writing puts the current level into the stream; reading replaces the default with the
		// stored level and leaves fDetailLevel alone.
		fDefaultDetailLevel = fDetailLevel;
		if (stream) stream->XferInt16(fDefaultDetailLevel);
	}

private:
	int16 fDetailLevel = 0;
	int16 fDefaultDetailLevel = 0;
};

REGISTER_PMINTERFACE(NumoUIFormulasPanelDetailController, kNumoUIFormulasPanelDetailControllerImpl);
