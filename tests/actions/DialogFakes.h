#pragma once

#include <string>
#include <vector>

#include "CDialogController.h"
#include "GridArea.h"
#include "PlugInResources.h"
#include "UIDRef.h"

// Dialogs in the place of the plug-in's own ones that this build does not have yet: each finds its input on its
// boss as its opener left it, tells what it found when it came up, and on OK leaves the scripted result.
namespace dialogfakes {

constexpr ClassID kFakeDialogBoss{0x9BC0};
constexpr ImplementationID kFakeDialogControllerImpl{0x9BC8};

// What a dialog found on its boss when it came up.
struct Seen {
	RsrcID dialog = 0;
	UIDList formulas;
	UIDRef uid;
	GridArea area;
	std::string call;
};

// The dialogs that came up, and what the Insert Function dialog leaves on OK.
struct Script {
	std::vector<Seen> seen;
	std::string call;
	int32 caret = 0;
};
Script& TheScript();

class FakeDialogController : public CDialogController {
public:
	using CDialogController::CDialogController;
	void InitializeDialogFields(IActiveContext*) override;
	void ApplyDialogFields(IActiveContext*, const WidgetID&) override;
};

// The stand-in dialogs for the resources, as resources of the UI plug-in.
std::vector<PlugInResources> Resources(const std::vector<RsrcID>& dialogs);

}  // namespace dialogfakes
