#pragma once

#include <string>
#include <vector>

#include "CDialogController.h"
#include "GridArea.h"
#include "PlugInResources.h"
#include "UIDRef.h"

// Dialogs in the place of the plug-in's own ones that this build does not have yet: each finds its input on its
// boss as its opener left it and tells what it found when it came up.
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

// The dialogs that came up.
struct Script {
	std::vector<Seen> seen;
};
Script& TheScript();

class FakeDialogController : public CDialogController {
public:
	using CDialogController::CDialogController;
	void InitializeDialogFields(IActiveContext*) override;
};

// The stand-in dialogs for the resources, as resources of the UI plug-in.
std::vector<PlugInResources> Resources(const std::vector<RsrcID>& dialogs);

}  // namespace dialogfakes
