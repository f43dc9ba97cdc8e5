/*
 * Owns the database of the user interface and tracks which windows are shown and which wait to be
 * deleted. The database exists from AfterStart to BeforeQuit, and DataBase gives nil outside that
 * time. Closed windows are queued with a reference until CollectClosedWindows passes them to
 * DeleteWidget, which also clears their shown mark here.
 */
#include "widgets/Windows.h"

#include "IControlView.h"
#include "WidgetIDs.h"
#include "core/HostContext.h"
#include "core/Journal.h"
#include "db/DataBase.h"
#include "widgets/WidgetFactory.h"

namespace host {
namespace ui {

namespace {
// After the user interface's own quit, which closes the windows while their database still stands.
const RuntimeListenerRegistrar gWindows(86, [](HostContext& host) { return std::make_unique<Windows>(host); });
}  // namespace

Windows::Windows(HostContext& host) : fHost(host) {}

Windows::~Windows() = default;

Windows* Windows::Get() { return HostContext::CurrentListener<Windows>(); }

void Windows::AfterStart(HostContext&) {
	fDB = std::make_unique<host::DataBase>("interface", kUIDataBaseRootBoss);
	Journal::SetUnjournaled(fDB.get(), true);
}

void Windows::BeforeQuit(HostContext&) { fDB.reset(); }

IDataBase* Windows::DataBase() const { return fDB.get(); }

const ViewDef* Windows::FindView(const PluginID& plugin, RsrcType type, RsrcID id) const {
	for (const PlugInResources* r : fHost.Resources()) {
		if (r->pluginID != plugin) continue;
		for (const ViewDef& view : r->views)
			if (view.id == id && view.type == type) return &view;
	}
	return nullptr;
}

// Searches by icon ID alone, across all plug-ins; if two use the same ID, the first in the
// resource list gives the name.
std::string Windows::IconName(RsrcID icon) const {
	for (const PlugInResources* r : fHost.Resources())
		for (const IconDef& def : r->icons)
			if (def.id == icon) return def.name;
	return std::string();
}

// The set holds bare addresses and no references, so a root must be unmarked before its boss goes
// away.
void Windows::SetWindowShown(const IPMUnknown* root, bool shown) {
	if (shown)
		fShown.insert(root);
	else
		fShown.erase(root);
}

bool Windows::IsWindowShown(const IPMUnknown* root) const { return fShown.count(root) != 0; }

void Windows::AddClosedWindow(IPMUnknown* root) {
	if (!root) return;
	root->AddRef();
	fClosed.emplace_back(root);
}

void Windows::CollectClosedWindows() {
	// Deleting a window may close others, which then land in fClosed. Moving the batch out first
	// keeps the inner loop's iterators valid, and the outer loop goes on until no new ones arrive.
	while (!fClosed.empty()) {
		std::vector<InterfacePtr<IPMUnknown>> closed = std::move(fClosed);
		fClosed.clear();
		for (auto& root : closed) {
			InterfacePtr<IControlView> view(root, IID_ICONTROLVIEW);
			DeleteWidget(view);
		}
	}
}

}  // namespace ui
}  // namespace host
