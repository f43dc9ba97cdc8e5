/*
 * Keeps the palette panels of the running host in one map by WidgetID and drives each of them from
 * building through showing and hiding to deletion. MakePalette finds the panel's declaration,
 * builds its widgets and enters it in the map; showing, hiding and destroying then work on that
 * entry. Hiding runs observers, which may change the map, so the entry is looked up again
 * afterwards. The saved state is read when a panel is made and written when it is hidden or
 * destroyed.
 */
#include "panels/Palettes.h"

#include <map>

#include "CPMUnknown.h"
#include "IPalettePanelUtils.h"
#include "IPanelControlData.h"
#include "IPanelDetailController.h"
#include "PlugInRegistration.h"
#include "PlugInResources.h"
#include "core/HostContext.h"
#include "core/HostEntry.h"
#include "panels/PanelData.h"
#include "treeviews/TreeViewImpl.h"
#include "widgets/KeyBoard.h"
#include "widgets/WidgetFactory.h"
#include "widgets/Windows.h"

namespace host {
namespace ui {

namespace {

// The palette panels made so far in this run of the host, by WidgetID.
class PaletteList final : public RuntimeListener {
public:
	struct Palette {
		const PaletteDef* def = nullptr;
		// Holds the control view pointer that MakePalette built, which is what lets FindPalette
		// cast it back with a static_cast.
		InterfacePtr<IPMUnknown> boss;  // counted
		bool shown = false;
	};

	explicit PaletteList(HostContext& host) : fHost(host) {}

	static PaletteList* Get() { return HostContext::CurrentListener<PaletteList>(); }

	std::map<WidgetID, Palette>& Palettes() { return fPalettes; }

	// The panel as a loaded plug-in declares it, and which plug-in that is.
	const PaletteDef* FindDef(const WidgetID& panel, PluginID* plugin) const {
		// The first match in the order of the loaded resources wins, so a second declaration of
		// the same panel is passed over.
		for (const PlugInResources* r : fHost.Resources()) {
			for (const PaletteDef& def : r->palettes) {
				if (def.panel != panel) continue;
				if (plugin) *plugin = r->pluginID;
				return &def;
			}
		}
		return nullptr;
	}

private:
	HostContext& fHost;
	std::map<WidgetID, Palette> fPalettes;
};

const RuntimeListenerRegistrar gPaletteList(82, [](HostContext& host) { return std::make_unique<PaletteList>(host); });

// The result points into the map: it stays good while other panels are added, but not once this
// panel's entry is erased.
PaletteList::Palette* Find(const WidgetID& panel) {
	PaletteList* list = PaletteList::Get();
	if (!list) return nullptr;
	auto it = list->Palettes().find(panel);
	return it == list->Palettes().end() ? nullptr : &it->second;
}

void FillTreeViews(IControlView* root) {
	for (auto& widget : WidgetsBelow(root))
		if (TreeViewMgrImpl* tree = TreeViewOf(widget)) tree->ChangeRoot(kFalse);
}

}  // namespace

IControlView* FindPalette(const WidgetID& panel) {
	PaletteList::Palette* palette = Find(panel);
	return palette ? static_cast<IControlView*>(palette->boss.get()) : nullptr;
}

IControlView* MakePalette(const WidgetID& panel) {
	if (IControlView* made = FindPalette(panel)) return made;
	PaletteList* list = PaletteList::Get();
	Windows* windows = Windows::Get();
	PluginID plugin;
	const PaletteDef* def = list && windows ? list->FindDef(panel, &plugin) : nullptr;
	const ViewDef* layout = def ? windows->FindView(plugin, kViewRsrcType, def->layout) : nullptr;
	if (!layout) return nullptr;
	EntryScope entry;
	// A copy, so that the changes below leave the plug-in's own definition as it was for the next
	// time the panel is made.
	WidgetDef root = layout->root;
	root.id = def->panel;
	root.kind = WidgetKind::kPalettePanel;
	root.visible = false;
	if (!def->title.empty()) root.text = def->title;
	// The declaration's class comes first, then the layout root's, then the default palette class.
	const ClassID cls = def->boss.IsValid() ? def->boss : root.boss.IsValid() ? root.boss : kPalettePanelBoss;
	InterfacePtr<IControlView> view(BuildWidget(windows->DataBase(), root, cls));
	if (!view) return nullptr;
	// The entry is in the map before the saved data is read, so a MakePalette call for the same
	// panel from that code gets this boss and builds no second one.
	PaletteList::Palette& palette = list->Palettes()[panel];
	palette.def = def;
	palette.boss.reset(view.forget());
	IControlView* boss = static_cast<IControlView*>(palette.boss.get());
	ReadPanelData(boss, panel);
	if (InterfacePtr<IPanelDetailController> detail(boss, IID_IPANELDETAILCONTROLLER); detail)
		detail->ShowDetailLevel(detail->GetDefaultDetailLevel());
	return boss;
}

bool ShowPalette(const WidgetID& panel) {
	IControlView* view = MakePalette(panel);
	PaletteList::Palette* palette = Find(panel);
	if (!view || !palette) return false;
	if (palette->shown) return true;
	EntryScope entry;
	// Set before the calls below, so that a nested ShowPalette for this panel returns at once
	// instead of filling and attaching twice.
	palette->shown = true;
	view->Show(kTrue);
	// The rows are made before the window counts as shown, so that the attachment below is their only one.
	FillTreeViews(view);
	Windows::Get()->SetWindowShown(BossOf(view), true);
	AttachObservers(view);
	return true;
}

bool HidePalette(const WidgetID& panel) {
	PaletteList::Palette* palette = Find(panel);
	if (!palette || !palette->shown) return false;
	EntryScope entry;
	// This counted reference keeps the boss alive through the calls below, even when an observer
	// destroys the palette.
	InterfacePtr<IControlView> view(palette->boss, IID_ICONTROLVIEW);
	if (KeyBoardImpl* keyboard = HostKeyBoard()) keyboard->DropFocusWithin(view);
	DetachObservers(view);
	palette = Find(panel);  // an observer may have changed the palettes
	if (!palette) return true;
	palette->shown = false;
	Windows::Get()->SetWindowShown(BossOf(view), false);
	view->Hide();
	// Written last, so that what changed while the observers detached and the view hid is kept
	// too.
	WritePanelData(view, panel);
	return true;
}

bool IsPaletteShown(const WidgetID& panel) {
	PaletteList::Palette* palette = Find(panel);
	return palette && palette->shown;
}

bool DestroyPalette(const WidgetID& panel) {
	PaletteList::Palette* palette = Find(panel);
	if (!palette) return false;
	HidePalette(panel);
	palette = Find(panel);
	if (!palette) return true;
	InterfacePtr<IControlView> view(palette->boss, IID_ICONTROLVIEW);
	// Out of the map first, so that no lookup finds the panel while its widgets go; the local
	// reference still holds it.
	PaletteList::Get()->Palettes().erase(panel);
	// HidePalette writes only a panel that was shown; this catches changes marked on a hidden one.
	WritePanelData(view, panel);
	// Dirty marks are kept by address, and a later boss at the same address would inherit one left
	// behind.
	ForgetDirty(view);
	DeleteWidget(view);
	return true;
}

void HideAllPalettes() {
	if (PaletteList* list = PaletteList::Get())
		for (auto& [id, palette] : list->Palettes()) HidePalette(id);
}

void WriteAllPaletteData() {
	if (PaletteList* list = PaletteList::Get())
		for (auto& [id, palette] : list->Palettes()) WritePanelData(palette.boss, id);
}

void DeleteAllPalettes() {
	PaletteList* list = PaletteList::Get();
	if (!list) return;
	for (auto& [id, palette] : list->Palettes()) {
		InterfacePtr<IControlView> view(palette.boss, IID_ICONTROLVIEW);
		DeleteWidget(view);
	}
	list->Palettes().clear();
}

bool ResizePalette(const WidgetID& panel, const PMPoint& desired) {
	IControlView* view = FindPalette(panel);
	if (!view) return false;
	EntryScope entry;
	view->Resize(view->ConstrainDimensions(desired));
	return true;
}

namespace {

// QueryPanelByWidgetID looks only among the panels already made and gives nil for one that is
// declared but not built, while ShowPanel builds it.
class PalettePanelUtils final : public CPMUnknown<IPalettePanelUtils> {
public:
	using CPMUnknown::CPMUnknown;
	IPanelControlData* QueryPanelByWidgetID(const WidgetID& panel) const override {
		IControlView* view = FindPalette(panel);
		return view ? static_cast<IPanelControlData*>(view->QueryInterface(IID_IPANELCONTROLDATA)) : nullptr;
	}
	bool16 IsPanelShown(const WidgetID& panel) const override { return IsPaletteShown(panel); }
	bool16 ShowPanel(const WidgetID& panel) override { return ShowPalette(panel); }
	bool16 HidePanel(const WidgetID& panel) override { return HidePalette(panel); }
};

}  // namespace
}  // namespace ui
}  // namespace host

REGISTER_PMINTERFACE(host::ui::PalettePanelUtils, kPalettePanelUtilsImpl);
