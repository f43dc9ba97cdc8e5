/*
 * Saves and restores the persistent state of a panel boss as one block of bytes per
 * implementation. PreDirty marks a boss as changed; WritePanelData then runs its persistent
 * implementations against memory streams and stores the blocks under the panel's WidgetID, and
 * ReadPanelData feeds them back. Marks belong to the boss, so the functions that set, test or drop
 * one first turn the interface they are given into its boss.
 */
#include "panels/PanelData.h"

#include <algorithm>
#include <set>

#include "CPMUnknown.h"
#include "IPMPersist.h"
#include "IPMStream.h"
#include "ISession.h"
#include "IWorkspace.h"
#include "InterfacePtr.h"
#include "PlugInRegistration.h"
#include "widgets/WidgetFactory.h"

IPMPersist::~IPMPersist() = default;

namespace host {
namespace ui {

namespace {

// Bosses whose persistent data changed since it was last written.
std::set<const IPMUnknown*>& DirtyBosses() {
	static std::set<const IPMUnknown*> dirty;
	return dirty;
}

class PanelDataStore final : public CPMUnknown<IPanelDataStore> {
public:
	using CPMUnknown::CPMUnknown;
	// The result points into the store, so it must not be kept across a SetAll, and its bytes
	// change with the next Store for that panel.
	const PanelBytes* Find(const WidgetID& panel) const override {
		auto it = fPanels.find(panel);
		return it == fPanels.end() ? nullptr : &it->second;
	}
	void Store(const WidgetID& panel, PanelBytes bytes) override { fPanels[panel] = std::move(bytes); }
	std::map<WidgetID, PanelBytes> GetAll() const override { return fPanels; }
	void SetAll(std::map<WidgetID, PanelBytes> all) override { fPanels = std::move(all); }

private:
	std::map<WidgetID, PanelBytes> fPanels;
};

template <class F>
void ForEachPersistent(IPMUnknown* boss, F f) {
	ForEachImplementation(boss, [&](IPMUnknown* impl, const ImplementationFactory& factory) {
		if (auto* persist = dynamic_cast<IPMPersist*>(impl)) f(persist, factory.id);
	});
}

}  // namespace

IPanelDataStore* QuerySessionPanelDataStore() {
	ISession* session = GetExecutionContextSession();
	InterfacePtr<IWorkspace> workspace(session ? session->QueryWorkspace() : nullptr);
	return workspace ? static_cast<IPanelDataStore*>(workspace->QueryInterface(IID_IPANELDATASTORE)) : nullptr;
}

void WritePanelData(IPMUnknown* panelBoss, const WidgetID& panel, bool force) {
	IPMUnknown* boss = BossOf(panelBoss);
	if (!boss || (!force && !IsMarkedDirty(boss))) return;
	// The mark goes before the implementations run, so one they set while writing stays for the
	// next write.
	DirtyBosses().erase(boss);
	InterfacePtr<IPanelDataStore> store(QuerySessionPanelDataStore());
	if (!store) return;
	// Built from nothing, as Store replaces the panel's older blocks as a whole.
	PanelBytes bytes;
	ForEachPersistent(boss, [&](IPMPersist* persist, const ImplementationID& id) {
		InterfacePtr<IPMStream> stream(StreamUtil::CreateMemoryWriteStream());
		if (!stream) return;
		// The same ReadWrite serves both ways; the kind of stream decides whether it writes or
		// reads.
		persist->ReadWrite(stream, id);
		bytes[id] = StreamUtil::GetMemoryStreamBytes(stream);
	});
	store->Store(panel, std::move(bytes));
}

void ReadPanelData(IPMUnknown* panelBoss, const WidgetID& panel) {
	InterfacePtr<IPanelDataStore> store(QuerySessionPanelDataStore());
	const PanelBytes* saved = store ? store->Find(panel) : nullptr;
	if (!saved) return;
	ForEachPersistent(BossOf(panelBoss), [&](IPMPersist* persist, const ImplementationID& id) {
		auto it = saved->find(id);
		// An implementation with no saved block keeps the state it was built with.
		if (it == saved->end()) return;
		InterfacePtr<IPMStream> stream(StreamUtil::CreateMemoryReadStream(it->second));
		if (stream) persist->ReadWrite(stream, id);
	});
}

bool IsMarkedDirty(const IPMUnknown* boss) { return DirtyBosses().count(BossOf(boss)) != 0; }

void ForgetDirty(const IPMUnknown* boss) { DirtyBosses().erase(BossOf(boss)); }

void ForgetAllDirty() { DirtyBosses().clear(); }

}  // namespace ui
}  // namespace host

// One mark covers the whole boss, so the implementation's ID is not used: a write goes through all
// the persistent implementations again.
void PreDirty(const IPMUnknown* object, const ImplementationID&, bool16) {
	if (IPMUnknown* boss = host::ui::BossOf(object)) host::ui::DirtyBosses().insert(boss);
}

REGISTER_PMINTERFACE(host::ui::PanelDataStore, kPanelDataStoreImpl);
