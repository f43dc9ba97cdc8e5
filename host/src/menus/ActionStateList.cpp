// The list of actions a component is asked to set the states of before a menu is shown.
#include <vector>

#include "CPMUnknown.h"
#include "IActionStateList.h"
#include "PlugInRegistration.h"

namespace host {
namespace menus {

namespace {

// Index-based access is lenient: outside the list, getters give an invalid action, state 0 or an
// empty name, and setters do nothing.
class ActionStateList final : public CPMUnknown<IActionStateList> {
public:
	using CPMUnknown::CPMUnknown;

	int32 Length() const override { return static_cast<int32>(fEntries.size()); }
	ActionID GetNthAction(int32 n) const override { return In(n) ? fEntries[At(n)].action : kInvalidActionID; }
	int16 GetNthActionState(int32 n) const override { return In(n) ? fEntries[At(n)].state : int16{0}; }
	void SetNthActionState(int32 n, int16 state) override {
		if (In(n)) fEntries[At(n)].state = state;
	}
	PMString GetNthActionName(int32 n) const override { return In(n) ? fEntries[At(n)].name : PMString(); }
	void SetNthActionName(int32 n, const PMString& name) override {
		if (In(n)) fEntries[At(n)].name = name;
	}
	// An empty name counts as none, which makes MenuManagerImpl::Show fall back to the action's
	// own name.
	bool16 HasNthActionName(int32 n) const override { return In(n) && !fEntries[At(n)].name.IsEmpty(); }
	void AddAction(const ActionID& action, int16 state, const PMString& name) override {
		// Entries are only appended, so an action's index stays the same for the life of the list;
		// Show matches its items by it.
		fEntries.push_back(Entry{action, state, name});
	}

private:
	struct Entry {
		ActionID action;
		int16 state = 0;
		PMString name;
	};
	// With three entries, 0 to 2 pass while -1 and 3 fail. Check this before At, whose cast would
	// turn -1 into a huge index.
	bool In(int32 n) const { return n >= 0 && n < Length(); }
	static std::size_t At(int32 n) { return static_cast<std::size_t>(n); }

	std::vector<Entry> fEntries;
};

}  // namespace

}  // namespace menus
}  // namespace host

REGISTER_PMINTERFACE(host::menus::ActionStateList, kActionStateListImpl);
