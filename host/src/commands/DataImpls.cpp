// The host's plain data holders, used on command, panel, dialog and workspace bosses alike.
#include "CPMUnknown.h"
#include "CommandJournal.h"
#include "CreateObject.h"
#include "IBoolData.h"
#include "IIntData.h"
#include "IRangeData.h"
#include "IStringData.h"
#include "IUIDData.h"
#include "IUIDListData.h"
#include "IWideStringData.h"
#include "InterfacePtr.h"
#include "PlugInRegistration.h"

namespace host {
namespace {

// Holds one value; on a boss in a database a change made by a command can be taken back.
template <class I, class T>
class ValueHolder : public CPMUnknown<I> {
public:
	explicit ValueHolder(IPMUnknown* boss) : CPMUnknown<I>(boss) {}

protected:
	// Both the old value and the new one pass through here, so a setter that wrote fValue directly
	// could not be undone.
	void Store(const T& value) {
		// Without a database there is nothing to journal against, and the value is simply
		// replaced.
		if (IDataBase* db = ::GetDataBase(this)) {
			// The closure copies the old value, so it must be made before the assignment below.
			// With 3 stored, Store(7) records a step that puts 3 back. It also keeps a bare
			// pointer to this holder, which must still exist when the step runs.
			CommandJournal::RecordUndo([this, old = fValue] { fValue = old; }, db);
		}
		fValue = value;
	}
	// Value-initialised, so a number reads 0 before the first Set.
	T fValue{};
};

class BoolData final : public ValueHolder<IBoolData, bool16> {
public:
	using ValueHolder::ValueHolder;
	// Anything that counts as true is stored as kTrue, so Get returns one of two values.
	void Set(bool16 value) override { Store(value ? kTrue : kFalse); }
	bool16 Get() const override { return fValue; }
};

class IntData final : public ValueHolder<IIntData, int32> {
public:
	using ValueHolder::ValueHolder;
	void Set(int32 value) override { Store(value); }
	int32 Get() const override { return fValue; }
};

class UIDData final : public ValueHolder<IUIDData, UIDRef> {
public:
	using ValueHolder::ValueHolder;
	void Set(const UIDRef& ref) override { Store(ref); }
	void Set(IDataBase* db, UID uid) override { Store(UIDRef(db, uid)); }
	// A null object stores an empty reference instead of being asked for its UID.
	void Set(const IPMUnknown* object) override { Store(object ? ::GetUIDRef(object) : UIDRef()); }
	// Refers to the field itself: a later Set, or an undo, changes what the caller sees through
	// it.
	const UIDRef& GetRef() const override { return fValue; }
	UID GetItemUID() const override { return fValue.GetUID(); }
	IDataBase* GetItemDataBase() const override { return fValue.GetDataBase(); }
	IPMUnknown* Instantiate(const PMIID& interfaceID) const override {
		// The stored reference may never have been set; without a database the result is null.
		IDataBase* db = fValue.GetDataBase();
		return db ? db->Instantiate(fValue.GetUID(), interfaceID) : nullptr;
	}
};

class UIDListData final : public ValueHolder<IUIDListData, UIDList> {
public:
	using ValueHolder::ValueHolder;
	void Set(const UIDList& list) override { Store(list); }
	// Never null, even when no list was stored; the pointer leads to the live field, not to a
	// copy.
	const UIDList* GetRef() const override { return &fValue; }
};

class StringData final : public ValueHolder<IStringData, PMString> {
public:
	using ValueHolder::ValueHolder;
	void Set(const PMString& value) override { Store(value); }
	const PMString& GetString() const override { return fValue; }
};

class WideStringData final : public ValueHolder<IWideStringData, WideString> {
public:
	using ValueHolder::ValueHolder;
	void Set(const WideString& value) override { Store(value); }
	const WideString& GetString() const override { return fValue; }
};

class RangeDataImpl final : public ValueHolder<IRangeData, RangeData> {
public:
	using ValueHolder::ValueHolder;
	void Set(int32 start, int32 end) override { Store(RangeData(start, end)); }
	// Storing the range whole makes one undo step for both ends.
	void Set(const RangeData& range) override { Store(range); }
	RangeData Get() const override { return fValue; }
	int32 GetStart() const override { return fValue.Start(); }
	int32 GetEnd() const override { return fValue.End(); }
};

}  // namespace
}  // namespace host

REGISTER_PMINTERFACE(host::BoolData, kBoolDataImpl);
REGISTER_PMINTERFACE(host::IntData, kIntDataImpl);
REGISTER_PMINTERFACE(host::UIDData, kUIDDataImpl);
REGISTER_PMINTERFACE(host::UIDListData, kUIDListDataImpl);
REGISTER_PMINTERFACE(host::StringData, kStringDataImpl);
REGISTER_PMINTERFACE(host::WideStringData, kWideStringDataImpl);
REGISTER_PMINTERFACE(host::RangeDataImpl, kRangeDataImpl);
