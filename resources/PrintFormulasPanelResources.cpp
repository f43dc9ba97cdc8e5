/*
 * Declares the classes, the layout and the texts of a panel for printing formulas and appends them
 * to the shared resource record. The creator class carries the service provider and the panel
 * creator, and the panel class carries the dialog controller. The layout names the panel class as
 * its boss, which ties the view to that controller.
 */
#include "DialogIDs.h"
#include "HostIDs.h"
#include "NumoUIFormulaDialogsID.h"
#include "NumoUIID.h"
#include "NumoUIResourceParts.h"
#include "NumoUIWidgetDefs.h"

// The print formulas panel, which the host's Print dialog lists as "Formulas": a check box and the three modes.
// Its classes take the last two of the formula dialogs' 0x14F7A0 to 0x14F7A7.
namespace {

constexpr ClassID kNumoUIPrintFormulasPanelBoss{0x14F7A6};
constexpr ClassID kNumoUIPrintFormulasPanelCreatorBoss{0x14F7A7};

using numoui_widgets::Widget;

}  // namespace

void AddPrintFormulasPanelResources(PlugInResources& r) {
	r.classes.push_back(ClassDef{
		kNumoUIPrintFormulasPanelCreatorBoss,
		kInvalidClass,
		{{IID_IK2SERVICEPROVIDER, kPrintPanelProviderImpl}, {IID_IPANELCREATOR, kNumoUIPrintFormulasPanelCreatorImpl}},
		"kNumoUIPrintFormulasPanelCreatorBoss"});
	r.classes.push_back(ClassDef{kNumoUIPrintFormulasPanelBoss,
								 kSelectableDialogPanelBoss,
								 {{IID_IDIALOGCONTROLLER, kNumoUIPrintFormulasPanelControllerImpl}},
								 "kNumoUIPrintFormulasPanelBoss"});
	// Children's frames count from the cluster's own corner, not the panel's. The third button
	// ends at 64, inside the cluster's height of 100 - 34 = 66, which is 98 in the panel.
	WidgetDef modes = Widget(WidgetKind::kCluster, kNumoUIPrintFormulasModeClusterWidgetID, PMRect(30, 34, 330, 100),
							 {}, kInvalidClass,
							 {Widget(WidgetKind::kRadioButton, kNumoUIPrintFormulasMode0RadioWidgetID,
									 PMRect(0, 0, 300, 20), "qy14f7kNumoUIPrintFormulasMode0Key"),
							  Widget(WidgetKind::kRadioButton, kNumoUIPrintFormulasMode1RadioWidgetID,
									 PMRect(0, 22, 300, 42), "qy14f7kNumoUIPrintFormulasMode1Key"),
							  Widget(WidgetKind::kRadioButton, kNumoUIPrintFormulasMode2RadioWidgetID,
									 PMRect(0, 44, 300, 64), "qy14f7kNumoUIPrintFormulasMode2Key")});
	// The cluster is moved into the child list, so modes must not be read after this statement.
	const WidgetDef panel = Widget(WidgetKind::kGroup, kNumoUIPrintFormulasPanelWidgetID, PMRect(0, 0, 340, 110),
								   "qy14f7kNumoUIPrintFormulasPanelKey", kNumoUIPrintFormulasPanelBoss,
								   {Widget(WidgetKind::kCheckBox, kNumoUIPrintFormulasCheckBoxWidgetID,
										   PMRect(10, 10, 330, 30), "qy14f7kNumoUIPrintFormulasKey"),
									std::move(modes)});
	r.views.push_back(ViewDef{kNumoUIPrintFormulasPanelRsrcID, panel});
	// The layout holds these keys, not the words, so a key changed in one place must be changed in
	// the other.
	const StringDef strings[] = {
		{"qy14f7kNumoUIPrintFormulasPanelKey", "Formulas"},
		{"qy14f7kNumoUIPrintFormulasKey", "Print formulas"},
		{"qy14f7kNumoUIPrintFormulasMode0Key", "Results"},
		{"qy14f7kNumoUIPrintFormulasMode1Key", "Formulas in place of their results"},
		{"qy14f7kNumoUIPrintFormulasMode2Key", "Results with their formulas"},
	};
	for (const StringDef& s : strings) r.strings.push_back(s);
}
