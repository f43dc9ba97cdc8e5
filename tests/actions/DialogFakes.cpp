#include "DialogFakes.h"

#include "DialogIDs.h"
#include "HostIDs.h"
#include "IControlView.h"
#include "IGridAreaData.h"
#include "IStringData.h"
#include "IUIDData.h"
#include "IUIDListData.h"
#include "InterfacePtr.h"
#include "NumoUIID.h"
#include "PlugInRegistration.h"
#include "TableIDs.h"

namespace dialogfakes {

Script& TheScript() {
	static Script script;
	return script;
}

void FakeDialogController::InitializeDialogFields(IActiveContext*) {
	Seen seen;
	InterfacePtr<IControlView> view(this, IID_ICONTROLVIEW);
	// Undoes the offset Resources adds: resource 100 gets WidgetID 0x9C34, and taking off 0x9BD0
	// gives 100 again.
	seen.dialog = static_cast<RsrcID>(view->GetWidgetID().Get() - 0x9BD0);
	// Without a list to read, the record keeps its default, empty one.
	if (InterfacePtr<IUIDListData> formulas(this, IID_IUIDLISTDATA); formulas && formulas->GetRef())
		seen.formulas = formulas->Get();
	if (InterfacePtr<IUIDData> uid(this, IID_IUIDDATA); uid) seen.uid = uid->GetRef();
	if (InterfacePtr<IGridAreaData> area(this, IID_IGRIDAREADATA); area) seen.area = area->Get();
	InterfacePtr<IStringData> call(this, IID_ISTRINGDATA);
	seen.call = call->GetString().GetUTF8String();
	// Cleared only after the copy above, so the opener's text does not stay on the boss.
	call->Set(PMString());
	TheScript().seen.push_back(seen);
}

std::vector<PlugInResources> Resources(const std::vector<RsrcID>& dialogs) {
	PlugInResources r;
	r.pluginID = kNumoUIPluginID;
	r.name = "stand-in dialogs";
	r.classes = {ClassDef{kFakeDialogBoss,
						  kDialogBoss,
						  {{IID_IDIALOGCONTROLLER, kFakeDialogControllerImpl},
						   {IID_ISTRINGDATA, kStringDataImpl},
						   {IID_IINTDATA, kIntDataImpl},
						   {IID_IUIDDATA, kUIDDataImpl},
						   {IID_IUIDLISTDATA, kUIDListDataImpl},
						   {IID_IGRIDAREADATA, kGridAreaDataImpl}},
						  "kFakeDialogBoss"}};
	// The root's WidgetID tells the dialogs apart.
	for (RsrcID dialog : dialogs)
		r.views.push_back(ViewDef{dialog, WidgetDef{.id = WidgetID(0x9BD0 + static_cast<uint32>(dialog)),
													.kind = WidgetKind::kDialog,
													.frame = PMRect(0, 0, 200, 100),
													.boss = kFakeDialogBoss}});
	// Drops earlier records, so results must be read before the next call.
	TheScript() = Script();
	return {r};
}

}  // namespace dialogfakes

REGISTER_PMINTERFACE(dialogfakes::FakeDialogController, dialogfakes::kFakeDialogControllerImpl);
