/*
 * Maps UIDs to objects and gives out new UIDs, while the journal is told how to reverse what
 * NewUID and DeleteUID do. NewUIDAt records nothing, so an object made that way is not taken back
 * by undo. The recorded actions capture this database as a raw pointer, which is why the
 * destructor ends by having the journal forget it.
 */
#include "db/DataBase.h"

#include <algorithm>

#include "UIDRef.h"
#include "core/HostContext.h"
#include "core/Journal.h"
#include "core/ObjectModel.h"

bool16 UIDRef::ExistsInDB() const { return fDB && fDB->IsValidUID(fUID); }

const UIDRef UIDRef::gNull;

namespace host {

DataBase::DataBase(std::string name, const ClassID& rootClass) : fName(std::move(name)) {
	if (rootClass != kInvalidClass) {
		Journal::Suspend suspend;  // the root is part of making the database, never undone
		fRoot = NewUID(rootClass);
	}
}

DataBase::~DataBase() {
	// Objects may reach each other through references while they go, so every object stays in the table until
	// the database has dropped all its references.
	std::vector<Boss*> objects;
	// AllUIDs sorts, so the reverse walk is the same on each run whatever the hash order: UIDs 1,
	// 2, 3 are released as 3, 2, 1.
	objects.reserve(fObjects.size());
	for (UID uid : AllUIDs()) objects.push_back(fObjects[uid.Get()]);
	std::vector<Boss*> held;
	for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
		// The count must be read before the release. The extra holder may be an object released
		// later in this loop, so a held object can still be gone by the time the next loop asks
		// IsLiveBoss.
		if ((*it)->GetRefCount() > 1) held.push_back(*it);
		(*it)->Release();
	}
	// Whatever survives is held by someone who forgot to release it; it must not reach a database that is gone.
	for (Boss* boss : held)
		if (IsLiveBoss(boss)) boss->Orphan();
	fObjects.clear();
	Journal::ForgetDataBase(this);
}

Boss* DataBase::Find(UID uid) const {
	auto it = fObjects.find(uid.Get());
	return it == fObjects.end() ? nullptr : it->second;
}

IPMUnknown* DataBase::Instantiate(UID uid, const PMIID& interfaceID) const {
	Boss* boss = Find(uid);
	return boss ? boss->QueryInterface(interfaceID) : nullptr;
}

ClassID DataBase::GetClass(UID uid) const {
	Boss* boss = Find(uid);
	return boss ? boss->GetClassID() : kInvalidClass;
}

bool16 DataBase::IsValidUID(UID uid) const { return Find(uid) != nullptr; }

UID DataBase::NewUID(const ClassID& classID) {
	HostContext* runtime = HostContext::Current();
	const ResolvedClass* cls = runtime ? runtime->Registry().FindClass(classID) : nullptr;
	// A class that is not registered fails here, before a UID is used up.
	if (!cls) return kInvalidUID;
	while (fObjects.count(fNextUID)) ++fNextUID;
	UID uid(fNextUID++);
	Boss* boss = new Boss(cls, this, uid);
	boss->AddRef();
	fObjects.emplace(uid.Get(), boss);
	// Undo looks the UID up again instead of keeping the pointer, because the object may have left
	// the table since. The UID itself is not given back.
	Journal::Record([this, uid] {
		auto it = fObjects.find(uid.Get());
		if (it == fObjects.end()) return;
		Boss* made = it->second;
		fObjects.erase(it);
		made->Release();
	}, this);
	return uid;
}

bool DataBase::NewUIDAt(UID uid, const ClassID& classID) {
	HostContext* runtime = HostContext::Current();
	const ResolvedClass* cls = runtime ? runtime->Registry().FindClass(classID) : nullptr;
	if (!cls || uid == kInvalidUID || fObjects.count(uid.Get())) return false;
	Boss* boss = new Boss(cls, this, uid);
	boss->AddRef();
	fObjects.emplace(uid.Get(), boss);
	// Stored UIDs may come in any order: after 7 and then 3, the next new UID is 8.
	if (uid.Get() >= fNextUID) fNextUID = uid.Get() + 1;
	if (fRoot == kInvalidUID) fRoot = uid;
	return true;
}

void DataBase::DeleteUID(UID uid) {
	auto it = fObjects.find(uid.Get());
	if (it == fObjects.end()) return;
	Boss* boss = it->second;
	fObjects.erase(it);
	if (!Journal::Records(this)) {
		boss->Release();
		return;
	}
	// The table's reference goes to the journal along with the pointer, so undo puts the same
	// object back under its UID without another AddRef.
	Journal::Record([this, uid, boss] { fObjects.emplace(uid.Get(), boss); }, this);
	Journal::ReleaseOnCommit(boss);
}

std::vector<UID> DataBase::AllUIDs() const {
	std::vector<UID> uids;
	uids.reserve(fObjects.size());
	for (const auto& [uid, boss] : fObjects) uids.push_back(UID(uid));
	std::sort(uids.begin(), uids.end());
	return uids;
}

}  // namespace host
