#pragma once

#include "IControlView.h"
#include "IPanelControlData.h"
#include "InterfacePtr.h"
#include "PMString.h"

class IActiveContext;
class IDataBase;
class IDocument;
class INumoContextMgr;

// What the plug-in's panels and dialogs share: the front document as the host's active context gives it, a palette
// panel found from outside, and the widgets of a panel.
class NumoUIPanels {
public:
	// Not counted; nil when there is none.
	static IActiveContext* ActiveContext();
	static IDocument* FrontDocument();
	static IDataBase* FrontDataBase();
	// The front document's contexts, counted; nil without a front document.
	static INumoContextMgr* QueryFrontContextMgr();

	// A new reference to a palette panel's widgets through the palette panel utility; nil before it was made.
	static IPanelControlData* QueryPalette(const WidgetID& panel);

	// The widget of the panel (searched at any depth) as the interface, counted; nil when either is missing.
	template <class T>
	static InterfacePtr<T> Widget(const IPanelControlData* panel, const WidgetID& id, const PMIID& iid = T::kDefaultIID) {
		IControlView* view = panel ? panel->FindWidget(id, 9999) : nullptr;
		return InterfacePtr<T>(view, iid);
	}

	// A text shown as it stands, never looked up as a string key.
	static PMString Verbatim(const PMString& text);
};
