/*
 * Sets up the user interface state when the host starts and takes it down before it quits. Widgets
 * live in a database made at start, so every window has to be closed and its widgets deleted
 * before that database goes. Closed windows wait in a list until CollectClosedWindows deletes
 * them, and queued answers are handed out in order.
 */
#include "widgets/UIRuntime.h"

#include <algorithm>

#include "core/Journal.h"
#include "db/DataBase.h"
#include "dialogs/DialogImpl.h"
#include "events/KeyBoard.h"
#include "panels/PanelData.h"
#include "panels/Palettes.h"
#include "widgets/WidgetFactory.h"

namespace host {
namespace ui {

namespace {
// After the areas that keep documents: the panels' observers still reach documents while the host quits.
const RuntimeListenerRegistrar gUIRuntime(80, [](HostRuntime& runtime) { return std::make_unique<UIRuntime>(runtime); });
}  // namespace

UIRuntime::UIRuntime(HostRuntime& runtime) : fRuntime(runtime) {}

UIRuntime::~UIRuntime() = default;

UIRuntime* UIRuntime::Get() {
	HostRuntime* runtime = HostRuntime::Current();
	return runtime ? runtime->FindListener<UIRuntime>() : nullptr;
}

void UIRuntime::AfterStart(HostRuntime&) {
	fDB = std::make_unique<host::DataBase>("interface", kUIDataBaseRootBoss);
	Journal::SetUnjournaled(fDB.get(), true);
}

void UIRuntime::BeforeQuit(HostRuntime&) {
	CloseEverything();
	fAnswers.clear();
	fDB.reset();
}

void UIRuntime::HideEverything() {
	// Looks at the last dialog afresh on each turn, since Close may change the list itself. An
	// entry that is no longer open is popped here.
	while (!fOpenDialogs.empty()) {
		InterfacePtr<IDialog> dialog(fOpenDialogs.back(), IID_IDIALOG);
		if (dialog && dialog->IsOpen())
			dialog->Close(IDialog::kClosed);
		else
			fOpenDialogs.pop_back();
	}
	for (auto& [id, palette] : fPalettes) HidePalette(id);
}

void UIRuntime::CloseEverything() {
	HideEverything();
	// The keyboard holds counted references to widgets, also for modal windows, so it lets go
	// before they are deleted.
	if (KeyBoardImpl* keyboard = HostKeyBoard()) keyboard->Reset();
	for (auto& [id, palette] : fPalettes) {
		InterfacePtr<IControlView> view(palette.boss, IID_ICONTROLVIEW);
		DeleteWidget(view);
	}
	fPalettes.clear();
	CollectClosedWindows();
	fShown.clear();
	ForgetAllDirty();
}

IDataBase* UIRuntime::DataBase() const { return fDB.get(); }

const ViewDef* UIRuntime::FindView(const PluginID& plugin, RsrcType type, RsrcID id) const {
	for (const PlugInResources* r : fRuntime.Resources()) {
		if (r->pluginID != plugin) continue;
		for (const ViewDef& view : r->views)
			if (view.id == id && view.type == type) return &view;
	}
	return nullptr;
}

// The plug-in's ID is written just when a palette is found; otherwise the caller's value stays as
// it was.
const PaletteDef* UIRuntime::FindPalette(const WidgetID& panel, PluginID* plugin) const {
	for (const PlugInResources* r : fRuntime.Resources()) {
		for (const PaletteDef& def : r->palettes) {
			if (def.panel != panel) continue;
			if (plugin) *plugin = r->pluginID;
			return &def;
		}
	}
	return nullptr;
}

// Roots are compared by address and not counted, so a window has to be reported with the same
// pointer when it is shown, asked about and hidden.
void UIRuntime::SetWindowShown(const IPMUnknown* root, bool shown) {
	if (shown)
		fShown.insert(root);
	else
		fShown.erase(root);
}

bool UIRuntime::IsWindowShown(const IPMUnknown* root) const { return fShown.count(root) != 0; }

void UIRuntime::AddClosedWindow(IPMUnknown* root) {
	if (!root) return;
	root->AddRef();
	fClosed.emplace_back(root);
}

void UIRuntime::CollectClosedWindows() {
	while (!fClosed.empty()) {
		// Deleting a widget may close further windows and add to fClosed, so the batch is moved
		// out first and the outer loop runs until nothing is added.
		std::vector<InterfacePtr<IPMUnknown>> closed = std::move(fClosed);
		fClosed.clear();
		for (auto& root : closed) {
			InterfacePtr<IControlView> view(root, IID_ICONTROLVIEW);
			DeleteWidget(view);
		}
	}
}

bool UIRuntime::TakeAnswer(UserAnswer* answer) {
	if (fAnswers.empty()) return false;
	*answer = std::move(fAnswers.front());
	fAnswers.pop_front();
	return true;
}

IDataBase* UIDataBase() {
	UIRuntime* ui = UIRuntime::Get();
	return ui ? ui->DataBase() : nullptr;
}

}  // namespace ui
}  // namespace host
