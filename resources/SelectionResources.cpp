#include "HostIDs.h"
#include "NumoUIID.h"
#include "NumoUIResourceParts.h"
#include "SelectionIDs.h"

// The plug-in's selection suite on the host's selection bosses, its text suite's extension, and the session's
// selection observer.
void AddSelectionResources(PlugInResources& r) {
	r.addIns.push_back(AddInDef{kAbstractSelectionBoss, {{IID_INUMOUISELECTIONSUITE, kNumoUIASBImpl}}});
	r.addIns.push_back(AddInDef{kTableSelectionBoss, {{IID_INUMOUISELECTIONSUITE, kNumoUITableCSBImpl}}});
	r.addIns.push_back(AddInDef{kTextSelectionBoss,
								{{IID_INUMOUISELECTIONSUITE, kNumoUITextCSBImpl},
								 {IID_ISELECTIONEXTENSION, kNumoUITextSelectionExtImpl}}});
	r.addIns.push_back(AddInDef{kLayoutSelectionBoss, {{IID_INUMOUISELECTIONSUITE, kNumoUILayoutCSBImpl}}});
	r.addIns.push_back(AddInDef{kSessionBoss, {{IID_INUMOUISELECTIONOBSERVER, kNumoUISelectionObserverImpl}}});
}
