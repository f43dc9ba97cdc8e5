#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "IDataBase.h"
#include "IPMUnknown.h"
#include "PlugInRegistration.h"
#include "PlugInResources.h"

namespace host {

// What every boss answers under IID_IBOSSINFO: where the boss lives and what class it is.
class IBossInfo : public IPMUnknown {
public:
	virtual ClassID GetClassID() const = 0;
	virtual IDataBase* GetDataBase() const = 0;
	virtual UID GetUID() const = 0;
	virtual int32 GetRefCount() const = 0;
};

struct ResolvedInterface {
	PMIID iid;
	const ImplementationFactory* factory;
};

// A boss class after inheritance and add-ins: its interfaces sorted by IID.
struct ResolvedClass {
	ClassID id;
	std::string name;
	PluginID plugin;  // whose resources declare the class: its layouts are that plug-in's
	std::vector<ResolvedInterface> interfaces;

	int32 Find(const PMIID& iid) const;
	bool Has(const PMIID& iid) const { return Find(iid) >= 0; }
};

class Boss final : public IBossInfo {
public:
	Boss(const ResolvedClass* cls, IDataBase* db, UID uid);
	Boss(const Boss&) = delete;
	Boss& operator=(const Boss&) = delete;
	~Boss() override;

	IPMUnknown* QueryInterface(const PMIID& interfaceID) const override;
	void AddRef() const override;
	void Release() const override;

	ClassID GetClassID() const override { return fClass->id; }
	IDataBase* GetDataBase() const override;
	UID GetUID() const override { return fUID; }
	int32 GetRefCount() const override { return fRefCount; }

	const ResolvedClass* GetResolvedClass() const { return fClass; }
	void Orphan() { fDB = nullptr; }

private:
	const ResolvedClass* fClass;
	IDataBase* fDB;
	UID fUID;
	mutable int32 fRefCount = 0;
	mutable bool fDestroying = false;
	mutable std::vector<IPMUnknown*> fImpls;
	mutable std::vector<uint8> fCreating;
	mutable std::vector<int32> fCreationOrder;
};

// The boss classes and implementation factories of the host and its plug-ins.
class ClassRegistry {
public:
	// Adds the factories of one module; fails with a message on an ID registered twice.
	bool AddFactories(const std::vector<ImplementationFactory>& factories, const std::string& module, std::string* error);
	// Adds classes and add-ins; call Resolve once all are in.
	void AddResources(const PlugInResources& resources);
	// Resolves inheritance and add-ins; fails with a message naming what no module provides.
	bool Resolve(std::string* error);

	const ResolvedClass* FindClass(const ClassID& id) const;
	const std::vector<const ResolvedClass*>& AllClasses() const { return fAllClasses; }
	const ImplementationFactory* FindFactory(const ImplementationID& id) const;

private:
	struct Source {
		std::string module;
		ImplementationFactory factory;
	};
	std::unordered_map<ImplementationID, Source> fFactories;
	std::vector<ClassDef> fClassDefs;
	std::vector<PluginID> fClassPlugins;  // of fClassDefs, one each
	std::vector<AddInDef> fAddIns;
	std::map<ClassID, std::unique_ptr<ResolvedClass>> fClasses;
	std::vector<const ResolvedClass*> fAllClasses;
};

// Makes a boss of the class in no database; nil when the class is unknown. The caller owns one reference.
Boss* NewBoss(const ClassID& id);

IBossInfo* BossInfoOf(const IPMUnknown* object);  // not counted; nil for nil

int32 LiveObjectCount();

// Called for each implementation of a boss just before it is destroyed; the subjects area installs it, so that no
// subject keeps a pointer to an observer that is gone.
using ImplementationEndHook = void (*)(const IPMUnknown* impl);
struct ImplementationEndRegistrar {
	explicit ImplementationEndRegistrar(ImplementationEndHook hook);
};
bool IsLiveBoss(const Boss* boss);

}  // namespace host
