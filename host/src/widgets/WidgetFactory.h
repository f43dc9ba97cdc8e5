#pragma once

#include <functional>
#include <vector>

#include "IControlView.h"
#include "IObserver.h"
#include "ITriStateControlData.h"
#include "InterfacePtr.h"
#include "PMString.h"
#include "PlugInRegistration.h"
#include "ViewResources.h"

namespace host {
namespace ui {

// The host's boss class for widgets of the kind.
ClassID DefaultClassOf(WidgetKind kind);

// Makes the widget the definition lays out, with what it holds, in the database: one reference to its view, or nil
// (with a message on stderr) when a class is unknown or lacks a view. cls, when valid, overrides the definition's.
IControlView* BuildWidget(IDataBase* db, const WidgetDef& def, const ClassID& cls = kInvalidClass);
// Makes the widget of a layout resource; nil when the resource is missing.
IControlView* BuildView(IDataBase* db, const RsrcSpec& spec, const ClassID& cls = kInvalidClass);
// The widget and what it holds leave their holder, their window and the database. Whoever still holds a
// reference keeps a boss that belongs to no window.
void DeleteWidget(IControlView* widget);

// The boss of an object (not counted; the caller's reference keeps it).
IPMUnknown* BossOf(const IPMUnknown* object);
// The boss of the topmost widget that holds the widget, the widget's own when nothing holds it; not counted.
IPMUnknown* RootOf(const IPMUnknown* widget);
// Whether the widget's window is shown to the user.
bool InShownWindow(const IPMUnknown* widget);

// A new reference to the interface of the widget found in the panel (deep search), or nil.
IPMUnknown* QueryWidgetInterface(const IPMUnknown* panel, const WidgetID& widget, const PMIID& interfaceID);
template <class I>
I* QueryWidget(const IPMUnknown* panel, const WidgetID& widget, const PMIID& interfaceID = I::kDefaultIID) {
	return static_cast<I*>(QueryWidgetInterface(panel, widget, interfaceID));
}

// The text and the tri-state of a widget found in the panel, as CWidgetObserver's and CDialogController's helpers
// give them; a missing widget is left alone and reads as empty or unselected.
void SetWidgetText(const IPMUnknown* panel, const WidgetID& widget, const PMString& text, bool16 invalidate,
				   bool16 notifyOfChange);
PMString GetWidgetText(const IPMUnknown* panel, const WidgetID& widget);
void SetWidgetState(const IPMUnknown* panel, const WidgetID& widget, ITriStateControlData::TriState state,
					bool16 invalidate, bool16 notifyOfChange);
ITriStateControlData::TriState GetWidgetState(const IPMUnknown* panel, const WidgetID& widget);

// Calls f once for each implementation the boss's class gives it, making them as needed.
void ForEachImplementation(IPMUnknown* boss, const std::function<void(IPMUnknown* impl, const ImplementationFactory&)>& f);
// The boss's observers, in the order of their interface IDs.
std::vector<InterfacePtr<IObserver>> ObserversOf(IPMUnknown* boss);
// The widget and every widget it holds, each after those it holds.
std::vector<InterfacePtr<IControlView>> WidgetsBelow(IControlView* root);

// AutoAttach of the observers on every widget below the root, those a widget holds first; AutoDetach in reverse.
void AttachObservers(IControlView* root);
void DetachObservers(IControlView* root);

}  // namespace ui
}  // namespace host
