/*
 * Pairs UIDs with the database they belong to, because a UID alone does not say which one. UIDList
 * stores that pointer once for all its entries, and GetRef joins it to one of them again. Neither
 * class deletes the database.
 */
#pragma once

#include <initializer_list>
#include <vector>

#include "HostAPI.h"
#include "UID.h"

class IDataBase;

// An object's identity together with the database that holds it.
class UIDRef {
public:
	UIDRef() = default;
	UIDRef(IDataBase* db, UID uid) : fDB(db), fUID(uid) {}

	IDataBase* GetDataBase() const { return fDB; }
	UID GetUID() const { return fUID; }
	HOST_API bool16 ExistsInDB() const;

	friend bool operator==(const UIDRef& a, const UIDRef& b) { return a.fDB == b.fDB && a.fUID == b.fUID; }

	HOST_API static const UIDRef gNull;

private:
	IDataBase* fDB = nullptr;
	UID fUID = kInvalidUID;
};

// A list of UIDs of one database.
class UIDList {
public:
	UIDList() = default;
	explicit UIDList(IDataBase* db) : fDB(db) {}
	UIDList(IDataBase* db, std::initializer_list<UID> uids) : fDB(db), fUIDs(uids) {}
	// A null ref still gives a list of length 1, holding kInvalidUID, so IsEmpty is false.
	explicit UIDList(const UIDRef& ref) : fDB(ref.GetDataBase()), fUIDs{ref.GetUID()} {}

	IDataBase* GetDataBase() const { return fDB; }
	int32 Length() const { return static_cast<int32>(fUIDs.size()); }
	int32 size() const { return Length(); }
	bool16 IsEmpty() const { return fUIDs.empty(); }
	// A bad index throws std::out_of_range; a negative one becomes a huge size_t and throws too.
	UID At(int32 i) const { return fUIDs.at(static_cast<std::size_t>(i)); }
	UID operator[](int32 i) const { return At(i); }
	UIDRef GetRef(int32 i) const { return UIDRef(fDB, At(i)); }
	UID First() const { return fUIDs.empty() ? kInvalidUID : fUIDs.front(); }
	UID Last() const { return fUIDs.empty() ? kInvalidUID : fUIDs.back(); }

	// -1 when uid is not in the list.
	int32 Location(UID uid) const {
		// With duplicates the first match wins: in {5, 7, 5}, Location(5) is 0.
		for (std::size_t i = 0; i < fUIDs.size(); ++i)
			if (fUIDs[i] == uid) return static_cast<int32>(i);
		return -1;
	}
	bool16 Contains(UID uid) const { return Location(uid) >= 0; }

	void Append(UID uid) { fUIDs.push_back(uid); }
	void push_back(UID uid) { fUIDs.push_back(uid); }
	// Only the UIDs are copied and fDB stays, so both lists must be of one database.
	void Append(const UIDList& other) { fUIDs.insert(fUIDs.end(), other.fUIDs.begin(), other.fUIDs.end()); }
	// Unchecked, unlike At: the position must lie in 0..Length(), where Length() appends.
	void Insert(UID uid, int32 at) { fUIDs.insert(fUIDs.begin() + at, uid); }
	void Remove(int32 i) { fUIDs.erase(fUIDs.begin() + i); }
	void Clear() { fUIDs.clear(); }

	std::vector<UID>::const_iterator begin() const { return fUIDs.begin(); }
	std::vector<UID>::const_iterator end() const { return fUIDs.end(); }

	// Order counts: {1, 2} differs from {2, 1}.
	friend bool operator==(const UIDList& a, const UIDList& b) { return a.fDB == b.fDB && a.fUIDs == b.fUIDs; }

private:
	IDataBase* fDB = nullptr;
	std::vector<UID> fUIDs;
};
