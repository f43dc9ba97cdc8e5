/*
 * Turns declared classes, add-ins and implementation factories into resolved class tables, and
 * makes reference-counted bosses that build their implementations on first query. Factories and
 * resources go into the registry first, then Resolve links them; NewBoss finds its class there
 * through the current HostContext. Bosses point into the resolved tables, and the tables into the
 * stored factories, so the registry must outlive them. The free functions at the end reach a boss
 * from any of its interfaces by querying IID_IBOSSINFO.
 */
#include "ObjectModel.h"

#include <algorithm>
#include <atomic>
#include <set>
#include <unordered_set>

#include "CreateObject.h"
#include "HostIDs.h"
#include "core/HexText.h"
#include "core/HostContext.h"

namespace host {

namespace {
std::atomic<int32> gLiveObjects{0};
std::unordered_set<const Boss*> gLiveBosses;
ImplementationEndHook gImplementationEnd = nullptr;

}  // namespace

int32 LiveObjectCount() { return gLiveObjects.load(); }

// Looks up the address without dereferencing it, so a pointer to a boss already destroyed may be
// passed.
bool IsLiveBoss(const Boss* boss) { return gLiveBosses.count(boss) != 0; }

// One hook is held; a later registrar replaces an earlier one.
ImplementationEndRegistrar::ImplementationEndRegistrar(ImplementationEndHook hook) { gImplementationEnd = hook; }

int32 ResolvedClass::Find(const PMIID& iid) const {
	// The binary search relies on the interfaces being sorted by IID, which Resolve ensures. A
	// missing IID gives -1, since lower_bound may stop at the next greater one.
	auto it = std::lower_bound(interfaces.begin(), interfaces.end(), iid,
							   [](const ResolvedInterface& r, const PMIID& key) { return r.iid < key; });
	if (it == interfaces.end() || it->iid != iid) return -1;
	return static_cast<int32>(it - interfaces.begin());
}

// The count starts at 0, so whoever makes a boss must add the first reference. Each interface has
// one slot, at the same index as in the class, and it stays null until first queried.
Boss::Boss(const ResolvedClass* cls, IDataBase* db, UID uid)
	: fClass(cls), fDB(db), fUID(uid), fImpls(cls->interfaces.size(), nullptr), fCreating(cls->interfaces.size(), 0) {
	++gLiveObjects;
	gLiveBosses.insert(this);
}

Boss::~Boss() {
	// Set first, so that references added and released by implementations on their way out cannot
	// delete the boss again, and no new implementation is made.
	fDestroying = true;
	// Implementations go in the reverse order of their making, so a later one may still use an earlier one.
	for (auto it = fCreationOrder.rbegin(); it != fCreationOrder.rend(); ++it) {
		IPMUnknown* impl = fImpls[static_cast<std::size_t>(*it)];
		// Emptied before the destroy call, so a query made meanwhile gets null instead of a
		// half-destroyed implementation.
		fImpls[static_cast<std::size_t>(*it)] = nullptr;
		if (gImplementationEnd) gImplementationEnd(impl);
		fClass->interfaces[static_cast<std::size_t>(*it)].factory->destroy(impl);
	}
	--gLiveObjects;
	gLiveBosses.erase(this);
}

IDataBase* Boss::GetDataBase() const { return fDB; }

IPMUnknown* Boss::QueryInterface(const PMIID& interfaceID) const {
	// The boss itself answers these two, which gives every interface of one boss the same identity
	// pointer.
	if (interfaceID == IID_IBOSSINFO || interfaceID == IID_IUNKNOWN) {
		AddRef();
		return const_cast<Boss*>(this);
	}
	int32 index = fClass->Find(interfaceID);
	if (index < 0) return nullptr;
	auto i = static_cast<std::size_t>(index);
	if (!fImpls[i]) {
		// An implementation that asks for itself while it is being made gets nothing, rather than a loop.
		if (fDestroying || fCreating[i]) return nullptr;
		fCreating[i] = 1;
		IPMUnknown* impl = fClass->interfaces[i].factory->create(const_cast<Boss*>(this));
		fCreating[i] = 0;
		fImpls[i] = impl;
		// Recorded after create returns: if making A queries B, the order is B, A, and the
		// destructor removes A while B still exists.
		fCreationOrder.push_back(index);
	}
	// The boss holds the one count for all its interfaces, so releasing any of them may end the
	// whole boss.
	AddRef();
	return fImpls[i];
}

void Boss::AddRef() const { ++fRefCount; }

void Boss::Release() const {
	if (fDestroying) return;
	if (--fRefCount == 0) delete this;
}

bool ClassRegistry::AddFactories(const std::vector<ImplementationFactory>& factories, const std::string& module,
								 std::string* error) {
	for (const ImplementationFactory& f : factories) {
		auto [it, inserted] = fFactories.emplace(f.id, Source{module, f});
		if (!inserted) {
			*error = "implementation " + Hex(f.id.Get()) + " (" + f.className + ") of " + module +
					 " is registered already by " + it->second.module + " (" + it->second.factory.className + ")";
			return false;
		}
	}
	return true;
}

void ClassRegistry::AddResources(const PlugInResources& resources) {
	fClassDefs.insert(fClassDefs.end(), resources.classes.begin(), resources.classes.end());
	// Fills just the new slots: with 3 classes present and 2 added, indexes 3 and 4 get this
	// plug-in's ID.
	fClassPlugins.resize(fClassDefs.size(), resources.pluginID);
	fAddIns.insert(fAddIns.end(), resources.addIns.begin(), resources.addIns.end());
}

bool ClassRegistry::Resolve(std::string* error) {
	std::map<ClassID, const ClassDef*> defs;
	std::map<ClassID, PluginID> plugins;
	for (std::size_t i = 0; i < fClassDefs.size(); ++i) plugins.emplace(fClassDefs[i].id, fClassPlugins[i]);
	for (const ClassDef& def : fClassDefs) {
		if (!defs.emplace(def.id, &def).second) {
			*error = "class " + Hex(def.id.Get()) + " (" + def.name + ") is declared twice";
			return false;
		}
	}
	std::map<ClassID, std::vector<InterfaceEntry>> addIns;
	for (const AddInDef& addIn : fAddIns) {
		if (!defs.count(addIn.target)) {
			*error = "an add-in names class " + Hex(addIn.target.Get()) + ", which no module declares";
			return false;
		}
		auto& list = addIns[addIn.target];
		list.insert(list.end(), addIn.interfaces.begin(), addIn.interfaces.end());
	}

	// Frees the earlier tables, so no boss made from them may still be alive when this runs again.
	fClasses.clear();
	fAllClasses.clear();
	for (const auto& [id, def] : defs) {
		// Walk up the parents; nearer classes and add-ins win over farther ones.
		std::vector<const ClassDef*> chain;
		std::set<ClassID> seen;
		for (const ClassDef* d = def; d;) {
			// A class met twice on the way up means a cycle, which would otherwise never end.
			if (!seen.insert(d->id).second) {
				*error = "class " + Hex(def->id.Get()) + " (" + def->name + ") inherits from itself";
				return false;
			}
			chain.push_back(d);
			if (d->parent == kInvalidClass) break;
			auto parent = defs.find(d->parent);
			if (parent == defs.end()) {
				*error = "class " + Hex(d->id.Get()) + " (" + d->name + ") inherits from unknown class " +
						 Hex(d->parent.Get());
				return false;
			}
			d = parent->second;
		}
		std::map<PMIID, ImplementationID> entries;
		// Goes from the root down, each assignment replacing the one before. If a parent maps an
		// IID to X, its add-in to Y and the child to Z, the child ends with Z and the parent with
		// Y.
		for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
			for (const InterfaceEntry& e : (*it)->interfaces) entries[e.iid] = e.impl;
			auto a = addIns.find((*it)->id);
			if (a != addIns.end())
				for (const InterfaceEntry& e : a->second) entries[e.iid] = e.impl;
		}
		auto resolved = std::make_unique<ResolvedClass>();
		resolved->id = id;
		resolved->name = def->name;
		resolved->plugin = plugins[id];
		// The map iterates in IID order, which gives the sorting Find needs.
		for (const auto& [iid, impl] : entries) {
			const ImplementationFactory* factory = FindFactory(impl);
			if (!factory) {
				*error = "class " + Hex(id.Get()) + " (" + def->name + ") names implementation " + Hex(impl.Get()) +
						 " under interface " + Hex(iid.Get()) + ", which no loaded module registers";
				return false;
			}
			resolved->interfaces.push_back({iid, factory});
		}
		fAllClasses.push_back(resolved.get());
		fClasses.emplace(id, std::move(resolved));
	}
	return true;
}

const ResolvedClass* ClassRegistry::FindClass(const ClassID& id) const {
	auto it = fClasses.find(id);
	return it == fClasses.end() ? nullptr : it->second.get();
}

const ImplementationFactory* ClassRegistry::FindFactory(const ImplementationID& id) const {
	auto it = fFactories.find(id);
	return it == fFactories.end() ? nullptr : &it->second.factory;
}

Boss* NewBoss(const ClassID& id) {
	HostContext* runtime = HostContext::Current();
	if (!runtime) return nullptr;
	const ResolvedClass* cls = runtime->Registry().FindClass(id);
	if (!cls) return nullptr;
	// Without a database the boss has no UID either.
	Boss* boss = new Boss(cls, nullptr, kInvalidUID);
	boss->AddRef();
	return boss;
}

IBossInfo* BossInfoOf(const IPMUnknown* object) {
	if (!object) return nullptr;
	auto* info = static_cast<IBossInfo*>(object->QueryInterface(IID_IBOSSINFO));
	// Released at once: the pointer stays good only while the caller's own reference keeps the
	// boss alive.
	if (info) info->Release();
	return info;
}

}  // namespace host

using host::BossInfoOf;

IPMUnknown* CreateObject(const ClassID& classID, const PMIID& interfaceID) {
	host::Boss* boss = host::NewBoss(classID);
	if (!boss) return nullptr;
	IPMUnknown* result = boss->QueryInterface(interfaceID);
	// Drops the reference from NewBoss. On success the count goes 1, 2, 1 and the caller owns the
	// result; if the interface is missing it reaches 0 and the boss is destroyed.
	boss->Release();
	return result;
}

IDataBase* GetDataBase(const IPMUnknown* object) {
	host::IBossInfo* info = BossInfoOf(object);
	return info ? info->GetDataBase() : nullptr;
}

UID GetUID(const IPMUnknown* object) {
	host::IBossInfo* info = BossInfoOf(object);
	return info ? info->GetUID() : kInvalidUID;
}

UIDRef GetUIDRef(const IPMUnknown* object) {
	host::IBossInfo* info = BossInfoOf(object);
	return info ? UIDRef(info->GetDataBase(), info->GetUID()) : UIDRef();
}

ClassID GetClass(const IPMUnknown* object) {
	host::IBossInfo* info = BossInfoOf(object);
	return info ? info->GetClassID() : kInvalidClass;
}

// Compares the bosses, so two different interfaces of one boss are the same object; null never
// equals null.
bool16 IsSameObject(const IPMUnknown* a, const IPMUnknown* b) {
	host::IBossInfo* ia = BossInfoOf(a);
	return ia && ia == BossInfoOf(b);
}
