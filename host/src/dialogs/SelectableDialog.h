#pragma once

#include <string>
#include <vector>

#include "IControlView.h"
#include "IDialog.h"
#include "IDialogController.h"
#include "InterfacePtr.h"
#include "ViewResources.h"
#include "core/HostResourceRegistrar.h"

namespace host {
namespace ui {

// The controllers of a dialog, in the order they are asked: the dialog's own, then each of its panels' when it is
// a selectable dialog (ISelectableDialog), whose plug-in panels are made the first time it is asked.
std::vector<InterfacePtr<IDialogController>> ControllersOf(IPMUnknown* dialogBoss);
// Shows the panel of a selectable dialog that holds the widget; nothing for another dialog or widget.
void ShowPanelHolding(IPMUnknown* dialogBoss, const WidgetID& widget);
// The entry of the edit box of the dialog that has the key focus ends, as the focus leaving it would end it: its
// text is judged before the dialog goes on (OK, another panel).
void EndFieldEntry(IPMUnknown* dialogBoss);

// The layout of a host's selectable dialog: the list of panels above them, the host's own panel first (a
// kSelectableDialogPanelBoss group named by its text) among the plug-ins' panels, and the dialog's two buttons.
ViewDef SelectableDialogLayout(RsrcID rsrc, const WidgetID& root, const ClassID& boss, const std::string& title,
							   WidgetDef ownPanel, const std::string& okTitle);
WidgetDef LayoutWidget(WidgetKind kind, const WidgetID& id, PMRect frame, std::string text = {});

// Makes the dialog of the layout (the host's own, or a plug-in's), modal, not yet open; nil when it cannot be made.
InterfacePtr<IDialog> NewModalDialog(RsrcID rsrc, const PluginID& plugin = kHostPluginID);

}  // namespace ui
}  // namespace host
