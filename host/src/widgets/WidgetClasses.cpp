// The boss classes of the host's user interface, and what it adds to the application, utility and workspace bosses.
#include "DialogIDs.h"
#include "HostIDs.h"
#include "WidgetIDs.h"
#include "core/HostResourceRegistrar.h"

namespace {

// Builds one row of the table below. The parent is the class whose interfaces the new one
// inherits, and kInvalidClass stands for no parent. An interface listed here under an ID the
// parent also has replaces the parent's implementation, while an empty list takes over the
// parent's set unchanged. The interface list is passed by value and moved into the definition.
ClassDef Class(ClassID id, ClassID parent, std::vector<InterfaceEntry> interfaces, const char* name) {
	return ClassDef{id, parent, std::move(interfaces), name};
}

// To see what a boss offers, follow its parents. A check box takes its view, subject and parent
// link from kWidgetBoss and its state and label from kButtonWidgetBoss, but has its own event
// handler. The style drop-down keeps the string list of the plain drop-down and replaces its
// controller; its style list queries both on the same boss, so both must stay. The second list
// adds interfaces to bosses defined elsewhere: HostKeyBoard, for one, finds the keyboard on the
// application boss. Each implementation ID needs a matching REGISTER_PMINTERFACE.
const host::HostResourceRegistrar gWidgetClasses(
	{
		Class(kWidgetBoss, kInvalidClass,
			  {{IID_ICONTROLVIEW, kControlViewImpl},
			   {IID_ISUBJECT, kSubjectImpl},
			   {IID_IWIDGETPARENT, kWidgetParentImpl},
			   {IID_IEVENTHANDLER, kEventHandlerImpl},
			   {IID_IKEYFOCUS, kKeyFocusImpl}},
			  "kWidgetBoss"),
		Class(kStaticTextWidgetBoss, kWidgetBoss,
			  {{IID_ITEXTCONTROLDATA, kTextControlDataImpl}, {IID_IUIFONTSPEC, kUIFontSpecImpl}}, "kStaticTextWidgetBoss"),
		Class(kEditBoxWidgetBoss, kWidgetBoss,
			  {{IID_ITEXTCONTROLDATA, kEditBoxTextControlDataImpl},
			   {IID_IEDITBOXATTRIBUTES, kEditBoxAttributesImpl},
			   {IID_IEVENTHANDLER, kEditBoxEventHandlerImpl}},
			  "kEditBoxWidgetBoss"),
		Class(kButtonWidgetBoss, kWidgetBoss,
			  {{IID_ITRISTATECONTROLDATA, kTriStateControlDataImpl},
			   {IID_ITEXTCONTROLDATA, kTextControlDataImpl},
			   {IID_IEVENTHANDLER, kButtonEventHandlerImpl}},
			  "kButtonWidgetBoss"),
		Class(kIconButtonWidgetBoss, kButtonWidgetBoss, {}, "kIconButtonWidgetBoss"),
		Class(kTriStateIconButtonWidgetBoss, kIconButtonWidgetBoss, {}, "kTriStateIconButtonWidgetBoss"),
		Class(kTriStateButtonWidgetBoss, kButtonWidgetBoss, {{IID_IEVENTHANDLER, kToggleEventHandlerImpl}},
			  "kTriStateButtonWidgetBoss"),
		Class(kCheckBoxWidgetBoss, kButtonWidgetBoss, {{IID_IEVENTHANDLER, kToggleEventHandlerImpl}},
			  "kCheckBoxWidgetBoss"),
		Class(kRadioButtonWidgetBoss, kButtonWidgetBoss, {{IID_IEVENTHANDLER, kRadioEventHandlerImpl}},
			  "kRadioButtonWidgetBoss"),
		Class(kIconWidgetBoss, kWidgetBoss, {}, "kIconWidgetBoss"),
		Class(kGroupPanelWidgetBoss, kWidgetBoss, {{IID_IPANELCONTROLDATA, kPanelControlDataImpl}},
			  "kGroupPanelWidgetBoss"),
		Class(kClusterPanelWidgetBoss, kGroupPanelWidgetBoss, {}, "kClusterPanelWidgetBoss"),
		Class(kPalettePanelBoss, kGroupPanelWidgetBoss, {{IID_ICONTROLVIEW, kPanelViewImpl}, {IID_IWINDOW, kWindowImpl}},
			  "kPalettePanelBoss"),
		Class(kTreeViewWidgetBoss, kGroupPanelWidgetBoss,
			  {{IID_ITREEVIEWCONTROLLER, kTreeViewControllerImpl},
			   {IID_ITREEVIEWMGR, kTreeViewMgrImpl},
			   {IID_IEVENTHANDLER, kTreeViewEventHandlerImpl}},
			  "kTreeViewWidgetBoss"),
		Class(kTreeNodeWidgetBoss, kGroupPanelWidgetBoss,
			  {{IID_ITREENODEIDDATA, kTreeNodeIDDataImpl}, {IID_IEVENTHANDLER, kTreeNodeEventHandlerImpl}},
			  "kTreeNodeWidgetBoss"),
		Class(kDialogBoss, kGroupPanelWidgetBoss,
			  {{IID_IDIALOG, kDialogImpl},
			   {IID_IDIALOGCONTROLLER, kDialogControllerImpl},
			   {IID_IOBSERVER, kDialogObserverImpl},
			   {IID_IWINDOW, kWindowImpl}},
			  "kDialogBoss"),
		Class(kColumnHeaderWidgetBoss, kGroupPanelWidgetBoss, {{IID_ICOLUMNWIDTHLIST, kColumnWidthListImpl}},
			  "kColumnHeaderWidgetBoss"),
		Class(kDropDownListWidgetBoss, kWidgetBoss,
			  {{IID_ISTRINGLISTCONTROLDATA, kStringListControlDataImpl},
			   {IID_IDROPDOWNLISTCONTROLLER, kDropDownListControllerImpl}},
			  "kDropDownListWidgetBoss"),
		Class(kStyleGroupDropDownWidgetBoss, kDropDownListWidgetBoss,
			  {{IID_ISTYLEGROUPLISTCONTROLDATA, kStyleGroupListControlDataImpl},
			   {IID_IDROPDOWNLISTCONTROLLER, kStyleGroupListControllerImpl}},
			  "kStyleGroupDropDownWidgetBoss"),
		Class(kUIDataBaseRootBoss, kInvalidClass, {}, "kUIDataBaseRootBoss"),
		Class(kUISessionServiceBoss, kInvalidClass,
			  {{IID_IK2SERVICEPROVIDER, kUISessionServiceProviderImpl}, {IID_ISTARTUPSHUTDOWN, kUISessionServiceImpl}},
			  "kUISessionServiceBoss"),
	},
	{
		AddInDef{kApplicationBoss, {{IID_IKEYBOARD, kKeyBoardImpl}, {IID_IDIALOGMGR, kDialogMgrImpl}}},
		AddInDef{kUtilsBoss, {{IID_IPALETTEPANELUTILS, kPalettePanelUtilsImpl}}},
		AddInDef{kWorkspaceBoss, {{IID_IPANELDATASTORE, kPanelDataStoreImpl}}},
	});

}  // namespace
