/*
 * Turns widget definitions into live bosses in a database and takes them apart again. BuildView
 * finds a layout and hands its root to BuildWidget, which creates the boss, configures its view
 * and recurses into the children; DeleteWidget is the way back, also for a build that fails
 * halfway. The lookup helpers reach a widget through its panel, and the observer helpers walk the
 * tree the panels form. BuildWidget, BuildView and QueryWidgetInterface hand the caller a
 * reference to release.
 */
#include "widgets/WidgetFactory.h"

#include <algorithm>
#include <cstdio>

#include "ActionIDs.h"
#include "CControlView.h"
#include "CreateObject.h"
#include "DialogIDs.h"
#include "IPanelControlData.h"
#include "IStringListControlData.h"
#include "ITextControlData.h"
#include "IWidgetIDData.h"
#include "IWidgetParent.h"
#include "IWindow.h"
#include "core/HexText.h"
#include "core/HostContext.h"
#include "core/ObjectModel.h"
#include "widgets/KeyBoard.h"
#include "widgets/WidgetExtension.h"
#include "widgets/Windows.h"

namespace host {
namespace ui {

ClassID DefaultClassOf(WidgetKind kind) {
	switch (kind) {
		case WidgetKind::kGroup: return kGroupPanelWidgetBoss;
		case WidgetKind::kCluster: return kClusterPanelWidgetBoss;
		case WidgetKind::kPalettePanel: return kPalettePanelBoss;
		case WidgetKind::kDialog: return kDialogBoss;
		case WidgetKind::kStaticText: return kStaticTextWidgetBoss;
		case WidgetKind::kEditBox: return kEditBoxWidgetBoss;
		case WidgetKind::kButton: return kButtonWidgetBoss;
		case WidgetKind::kIconButton: return kIconButtonWidgetBoss;
		case WidgetKind::kTriStateButton: return kTriStateButtonWidgetBoss;
		case WidgetKind::kRadioButton: return kRadioButtonWidgetBoss;
		case WidgetKind::kCheckBox: return kCheckBoxWidgetBoss;
		case WidgetKind::kTreeView: return kTreeViewWidgetBoss;
		case WidgetKind::kTreeNode: return kTreeNodeWidgetBoss;
		case WidgetKind::kIcon: return kIconWidgetBoss;
		case WidgetKind::kPopupMenuButton: return kPopupMenuButtonWidgetBoss;
		case WidgetKind::kColumnHeader: return kColumnHeaderWidgetBoss;
		case WidgetKind::kDropDownList: return kDropDownListWidgetBoss;
		case WidgetKind::kTriStateIconButton: return kTriStateIconButtonWidgetBoss;
	}
	// Reached only by a value without a case above. As the switch has no default label, a compiler
	// can warn when a new kind is left out.
	return kWidgetBoss;
}

namespace {

// Runs before BuildWidget adds the children, so an extension's configure sees the ID, frame, text
// and entries of the widget but none of the widgets it will hold.
void Configure(IControlView* view, const WidgetDef& def) {
	view->SetWidgetID(def.id);
	// Only views derived from CControlView take the kind from the definition; others are left with
	// what GetWidgetKind gives by itself.
	if (auto* cv = dynamic_cast<CControlView*>(view)) cv->SetWidgetKind(def.kind);
	view->SetFrame(def.frame, kFalse);
	view->SetRsrcID(def.iconID);
	if (!def.enabled) view->Disable(kFalse);
	if (!def.visible) view->Hide();
	// An empty text is not set at all, so what the class starts with stays. A boss with both text
	// data and a window gets the text in its text data only, not as its title.
	if (!def.text.empty()) {
		PMString text(def.text.c_str());
		if (InterfacePtr<ITextControlData> data(view, IID_ITEXTCONTROLDATA); data)
			data->SetString(text, kFalse, kFalse);
		else if (InterfacePtr<IWindow> window(view, IID_IWINDOW); window)
			window->SetTitle(text);
	}
	if (InterfacePtr<IStringListControlData> list(view, IID_ISTRINGLISTCONTROLDATA); list)
		for (const std::string& entry : def.entries) list->AddString(PMString(entry.c_str()), IStringListControlData::kEnd, kFalse, kFalse);
	for (const WidgetExtension& extension : WidgetExtensions())
		if (extension.configure) extension.configure(view, def);
	// Set after the extensions have run, so the definition's associated widget replaces one that
	// an extension may have set.
	if (def.associatedWidget.IsValid())
		if (InterfacePtr<IWidgetIDData> data(view, IID_IWIDGETIDDATA); data) data->Set(def.associatedWidget);
}


}  // namespace

IControlView* BuildWidget(IDataBase* db, const WidgetDef& def, const ClassID& cls) {
	if (!db) return nullptr;
	// The first valid class wins: the caller's, then the definition's, then the default for the
	// kind. The recursion below passes no cls, so an override reaches the root widget only.
	const ClassID classID = cls.IsValid() ? cls : def.boss.IsValid() ? def.boss : DefaultClassOf(def.kind);
	const UID uid = db->NewUID(classID);
	if (uid == kInvalidUID) {
		std::fprintf(stderr, "numohost: widget %s names the unknown class %s\n", Hex(def.id.Get()).c_str(),
					 Hex(classID.Get()).c_str());
		return nullptr;
	}
	InterfacePtr<IControlView> view(db, uid, IID_ICONTROLVIEW);
	if (!view) {
		std::fprintf(stderr, "numohost: widget %s: class %s has no IControlView\n", Hex(def.id.Get()).c_str(),
					 Hex(classID.Get()).c_str());
		// The UID was already handed out, and without a view there is nothing to give
		// DeleteWidget, so the database entry is removed directly.
		db->DeleteUID(uid);
		return nullptr;
	}
	Configure(view, def);
	if (!def.children.empty()) {
		InterfacePtr<IPanelControlData> panel(view, IID_IPANELCONTROLDATA);
		if (!panel) {
			std::fprintf(stderr, "numohost: widget %s holds widgets but its class %s has no IPanelControlData\n",
						 Hex(def.id.Get()).c_str(), Hex(classID.Get()).c_str());
			DeleteWidget(view);
			return nullptr;
		}
		// One child that fails gives up the whole widget. The failed child has already cleaned up
		// after itself, and DeleteWidget releases the siblings added before it, so no half-built
		// tree stays in the database.
		for (const WidgetDef& childDef : def.children) {
			InterfacePtr<IControlView> child(BuildWidget(db, childDef));
			if (!child) {
				DeleteWidget(view);
				return nullptr;
			}
			panel->AddWidget(child, -1, kFalse);
		}
	}
	// Gives the reference to the caller; a plain return of the pointer would let the InterfacePtr
	// release it on the way out.
	return view.forget();
}

IControlView* BuildView(IDataBase* db, const RsrcSpec& spec, const ClassID& cls) {
	Windows* windows = Windows::Get();
	// Plug-in, type and resource ID must all match. When no Windows listener is running, the
	// resource counts as missing.
	const ViewDef* view = windows ? windows->FindView(spec.GetPluginID(), spec.GetType(), spec.GetRsrcID()) : nullptr;
	if (!view) {
		std::fprintf(stderr, "numohost: plug-in %s has no resource %d\n", Hex(spec.GetPluginID().Get()).c_str(),
					 static_cast<int>(spec.GetRsrcID()));
		return nullptr;
	}
	return BuildWidget(db, view->root, cls);
}

// Works in two ways. A widget its holder still lists is only removed there, and the holder sees to
// the deletion; one that nothing lists is taken down here. The steps depend on their order: focus
// and observers go while the tree is whole, then the children, the shown mark and last the UID.
void DeleteWidget(IControlView* widget) {
	if (!widget) return;
	// Keeps the boss alive to the end of the function, even if the holder or the database drops
	// its reference on the way.
	InterfacePtr<IControlView> hold(widget, IID_ICONTROLVIEW);
	// A held widget leaves through its holder, which deletes it once it holds it no more.
	if (InterfacePtr<IWidgetParent> parent(widget, IID_IWIDGETPARENT); parent && parent->GetParent()) {
		InterfacePtr<IPanelControlData> holder(parent->GetParent(), IID_IPANELCONTROLDATA);
		const int32 index = holder ? holder->GetIndex(widget) : -1;
		if (index >= 0) {
			holder->RemoveWidget(index, kFalse);
			return;
		}
		// The parent is no panel or no longer lists the widget. Cutting the link makes the widget
		// its own root for the steps below.
		parent->SetParent(nullptr);
	}
	if (KeyBoardImpl* keyboard = HostKeyBoard()) keyboard->DropFocusWithin(widget);
	// Must come before ReleaseAll and SetWindowShown: DetachObservers finds the widgets through
	// their panels, and InShownWindow reads the mark that is cleared below.
	if (InShownWindow(widget)) DetachObservers(widget);
	if (InterfacePtr<IPanelControlData> panel(widget, IID_IPANELCONTROLDATA); panel) panel->ReleaseAll(kFalse);
	// Marks are kept by address, so one left behind could later match another boss at the same
	// place. For a widget that is no shown root this does nothing.
	if (Windows* windows = Windows::Get()) windows->SetWindowShown(BossOf(widget), false);
	IDataBase* db = ::GetDataBase(widget);
	const UID uid = ::GetUID(widget);
	if (db && uid != kInvalidUID && db->IsValidUID(uid)) db->DeleteUID(uid);
}

// Windows compares roots by address, so both marking and asking must go through the pointer that
// IID_IUNKNOWN gives, whichever interface the caller holds.
IPMUnknown* BossOf(const IPMUnknown* object) {
	if (!object) return nullptr;
	IPMUnknown* boss = object->QueryInterface(IID_IUNKNOWN);
	if (boss) boss->Release();  // the caller's reference keeps it
	return boss;
}

// Climbs from boss to boss until one has no IWidgetParent or no parent set. For a button in a
// group in a dialog it goes button, group, dialog and returns the dialog's boss; nil gives nil.
IPMUnknown* RootOf(const IPMUnknown* widget) {
	IPMUnknown* current = BossOf(widget);
	while (current) {
		InterfacePtr<IWidgetParent> parent(current, IID_IWIDGETPARENT);
		IPMUnknown* up = parent ? parent->GetParent() : nullptr;
		if (!up) break;
		current = BossOf(up);
	}
	return current;
}

bool InShownWindow(const IPMUnknown* widget) {
	Windows* windows = Windows::Get();
	return windows && widget && windows->IsWindowShown(RootOf(widget));
}

// The large depth lets FindWidget look far below the panel's direct children. The reference
// returned is the one QueryInterface adds, so callers put it straight into an InterfacePtr.
IPMUnknown* QueryWidgetInterface(const IPMUnknown* panel, const WidgetID& widget, const PMIID& interfaceID) {
	InterfacePtr<IPanelControlData> widgets(panel, IID_IPANELCONTROLDATA);
	IControlView* view = widgets ? widgets->FindWidget(widget, 9999) : nullptr;
	return view ? view->QueryInterface(interfaceID) : nullptr;
}

void SetWidgetText(const IPMUnknown* panel, const WidgetID& widget, const PMString& text, bool16 invalidate,
				   bool16 notifyOfChange) {
	// QueryWidget casts without a check; leaving the interface ID at its default keeps it in step
	// with the type asked for.
	InterfacePtr<ITextControlData> data(QueryWidget<ITextControlData>(panel, widget));
	if (data) data->SetString(text, invalidate, notifyOfChange);
}

PMString GetWidgetText(const IPMUnknown* panel, const WidgetID& widget) {
	InterfacePtr<ITextControlData> data(QueryWidget<ITextControlData>(panel, widget));
	return data ? data->GetString() : PMString();
}

void SetWidgetState(const IPMUnknown* panel, const WidgetID& widget, ITriStateControlData::TriState state,
					bool16 invalidate, bool16 notifyOfChange) {
	InterfacePtr<ITriStateControlData> data(QueryWidget<ITriStateControlData>(panel, widget));
	if (data) data->SetState(state, invalidate, notifyOfChange);
}

// A missing widget and an unselected one give the same answer. A caller that must tell them apart
// has to query the interface itself.
ITriStateControlData::TriState GetWidgetState(const IPMUnknown* panel, const WidgetID& widget) {
	InterfacePtr<ITriStateControlData> data(QueryWidget<ITriStateControlData>(panel, widget));
	return data ? data->GetState() : ITriStateControlData::kUnselected;
}

// One implementation can stand behind several interface IDs, so those already met are skipped by
// address. If a class lists three IDs and two lead to the same object, f runs twice, with the
// factory of the first entry that led to each.
void ForEachImplementation(IPMUnknown* boss,
						   const std::function<void(IPMUnknown* impl, const ImplementationFactory&)>& f) {
	HostContext* runtime = HostContext::Current();
	if (!runtime || !boss) return;
	const ResolvedClass* cls = runtime->Registry().FindClass(::GetClass(boss));
	if (!cls) return;
	std::vector<const IPMUnknown*> seen;
	for (const ResolvedInterface& entry : cls->interfaces) {
		InterfacePtr<IPMUnknown> impl(boss->QueryInterface(entry.iid));
		if (!impl || std::find(seen.begin(), seen.end(), impl.get()) != seen.end()) continue;
		seen.push_back(impl.get());
		f(impl, *entry.factory);
	}
}

std::vector<InterfacePtr<IObserver>> ObserversOf(IPMUnknown* boss) {
	std::vector<InterfacePtr<IObserver>> observers;
	ForEachImplementation(boss, [&](IPMUnknown* impl, const ImplementationFactory&) {
		// Tests the object and not its interface ID, so observers registered under any ID are
		// found.
		if (auto* observer = dynamic_cast<IObserver*>(impl)) {
			// The InterfacePtr takes over a reference without adding one, and impl's own is
			// released after this call, hence the AddRef.
			observer->AddRef();
			observers.emplace_back(observer);
		}
	});
	return observers;
}

// Adds a widget after the walk through its panel. A dialog holding a group with a button, then a
// text, gives button, group, text, dialog. The references keep the widgets alive while a caller
// works through the list, even if an observer removes one.
std::vector<InterfacePtr<IControlView>> WidgetsBelow(IControlView* root) {
	std::vector<InterfacePtr<IControlView>> widgets;
	std::function<void(IControlView*)> walk = [&](IControlView* widget) {
		if (InterfacePtr<IPanelControlData> panel(widget, IID_IPANELCONTROLDATA); panel)
			for (int32 i = 0; i < panel->Length(); ++i) walk(panel->GetWidget(i));
		widget->AddRef();
		widgets.emplace_back(widget);
	};
	if (root) walk(root);
	return widgets;
}

// The list of widgets is complete before the first AutoAttach, so an observer that adds or removes
// widgets does not disturb the loop.
void AttachObservers(IControlView* root) {
	for (auto& widget : WidgetsBelow(root))
		for (auto& observer : ObserversOf(widget)) observer->AutoAttach();
}

// Reverses both orders, the widgets and the observers on each. For the dialog in the example at
// WidgetsBelow it goes dialog, text, group, button, so a holder's observers let go while those of
// its widgets are still attached.
void DetachObservers(IControlView* root) {
	auto widgets = WidgetsBelow(root);
	for (auto it = widgets.rbegin(); it != widgets.rend(); ++it) {
		auto observers = ObserversOf(*it);
		for (auto o = observers.rbegin(); o != observers.rend(); ++o) (*o)->AutoDetach();
	}
}

}  // namespace ui
}  // namespace host
