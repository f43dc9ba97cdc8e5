#include "panels/Palettes.h"

#include "CPMUnknown.h"
#include "IPalettePanelUtils.h"
#include "IPanelControlData.h"
#include "IPanelDetailController.h"
#include "PlugInRegistration.h"
#include "core/HostEntry.h"
#include "events/KeyBoard.h"
#include "panels/PanelData.h"
#include "treeviews/TreeViewImpl.h"
#include "widgets/UIRuntime.h"
#include "widgets/WidgetFactory.h"

namespace host {
namespace ui {

namespace {

UIRuntime::Palette* Find(const WidgetID& panel) {
	UIRuntime* ui = UIRuntime::Get();
	if (!ui) return nullptr;
	auto it = ui->Palettes().find(panel);
	return it == ui->Palettes().end() ? nullptr : &it->second;
}

void FillTreeViews(IControlView* root) {
	for (auto& widget : WidgetsBelow(root))
		if (TreeViewMgrImpl* tree = TreeViewOf(widget)) tree->ChangeRoot(kFalse);
}

}  // namespace

IControlView* FindPalette(const WidgetID& panel) {
	UIRuntime::Palette* palette = Find(panel);
	return palette ? static_cast<IControlView*>(palette->boss.get()) : nullptr;
}

IControlView* MakePalette(const WidgetID& panel) {
	if (IControlView* made = FindPalette(panel)) return made;
	UIRuntime* ui = UIRuntime::Get();
	PluginID plugin;
	const PaletteDef* def = ui ? ui->FindPalette(panel, &plugin) : nullptr;
	const ViewDef* layout = def ? ui->FindView(plugin, kViewRsrcType, def->layout) : nullptr;
	if (!layout) return nullptr;
	EntryScope entry;
	WidgetDef root = layout->root;
	root.id = def->panel;
	root.kind = WidgetKind::kPalettePanel;
	root.visible = false;
	if (!def->title.empty()) root.text = def->title;
	const ClassID cls = def->boss.IsValid() ? def->boss : root.boss.IsValid() ? root.boss : kPalettePanelBoss;
	InterfacePtr<IControlView> view(BuildWidget(ui->DataBase(), root, cls));
	if (!view) return nullptr;
	UIRuntime::Palette& palette = ui->Palettes()[panel];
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
	UIRuntime::Palette* palette = Find(panel);
	if (!view || !palette) return false;
	if (palette->shown) return true;
	EntryScope entry;
	palette->shown = true;
	view->Show(kTrue);
	UIRuntime::Get()->SetWindowShown(BossOf(view), true);
	FillTreeViews(view);
	AttachObservers(view);
	return true;
}

bool HidePalette(const WidgetID& panel) {
	UIRuntime::Palette* palette = Find(panel);
	if (!palette || !palette->shown) return false;
	EntryScope entry;
	InterfacePtr<IControlView> view(palette->boss, IID_ICONTROLVIEW);
	if (KeyBoardImpl* keyboard = HostKeyBoard()) keyboard->DropFocusWithin(view);
	DetachObservers(view);
	palette = Find(panel);  // an observer may have changed the palettes
	if (!palette) return true;
	palette->shown = false;
	UIRuntime::Get()->SetWindowShown(BossOf(view), false);
	view->Hide();
	WritePanelData(view, panel);
	return true;
}

bool IsPaletteShown(const WidgetID& panel) {
	UIRuntime::Palette* palette = Find(panel);
	return palette && palette->shown;
}

bool DestroyPalette(const WidgetID& panel) {
	UIRuntime::Palette* palette = Find(panel);
	if (!palette) return false;
	HidePalette(panel);
	palette = Find(panel);
	if (!palette) return true;
	InterfacePtr<IControlView> view(palette->boss, IID_ICONTROLVIEW);
	UIRuntime::Get()->Palettes().erase(panel);
	WritePanelData(view, panel);
	ForgetDirty(view);
	DeleteWidget(view);
	return true;
}

bool ResizePalette(const WidgetID& panel, const PMPoint& desired) {
	IControlView* view = FindPalette(panel);
	if (!view) return false;
	EntryScope entry;
	view->Resize(view->ConstrainDimensions(desired));
	return true;
}

namespace {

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
