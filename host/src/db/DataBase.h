#pragma once

#include <string>
#include <unordered_map>

#include "IDataBase.h"

namespace host {

class Boss;

// A database of persistent objects. It keeps one reference to each object; deleting an object drops that
// reference (at the end of the outermost command, so a failed command can bring it back).
class DataBase final : public IDataBase {
public:
	DataBase(std::string name, const ClassID& rootClass);
	DataBase(const DataBase&) = delete;
	DataBase& operator=(const DataBase&) = delete;
	~DataBase() override;

	IPMUnknown* Instantiate(UID uid, const PMIID& interfaceID) const override;
	ClassID GetClass(UID uid) const override;
	bool16 IsValidUID(UID uid) const override;
	UID NewUID(const ClassID& classID) override;
	void DeleteUID(UID uid) override;
	UID GetRootUID() const override { return fRoot; }
	PMString GetName() const override { return PMString(fName); }
	int32 GetObjectCount() const override { return static_cast<int32>(fObjects.size()); }

	void SetName(std::string name) { fName = std::move(name); }
	// Makes an object under a given UID, for reading a stored database back; false when the UID is taken.
	bool NewUIDAt(UID uid, const ClassID& classID);
	// The UIDs of every object, in increasing order.
	std::vector<UID> AllUIDs() const;

private:
	Boss* Find(UID uid) const;

	std::string fName;
	std::unordered_map<uint32, Boss*> fObjects;
	uint32 fNextUID = 1;
	UID fRoot = kInvalidUID;
};

}  // namespace host
