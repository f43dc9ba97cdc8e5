#include <optional>

#include "CPMUnknown.h"
#include "INumoFunction.h"
#include "INumoFunctionRegistry.h"
#include "INumoUIFilteredFunctionList.h"
#include "ISession.h"
#include "InterfacePtr.h"
#include "K2Vector.h"
#include "NumoCheck.h"
#include "PlugInRegistration.h"

// The function names of the Insert Function dialog's tree, copied from the model's registry in its order.
class NumoUIFilteredFunctionList : public CPMUnknown<INumoUIFilteredFunctionList> {
public:
	explicit NumoUIFilteredFunctionList(IPMUnknown* boss) : CPMUnknown(boss) {}
	~NumoUIFilteredFunctionList() override = default;

	void Init() override {
		Collect(PMString(), [](PMString name) { return std::optional<PMString>(std::move(name)); });
	}

	// Both the name and the typed text are put in capitals, so a name is found however either is written; the
	// typed text is not translated, so text that happens to be a string key is searched for as typed.
	void UpdateList(PMString category, PMString search) override {
		search.ToUpper();
		Collect(category, [&search](PMString name) -> std::optional<PMString> {
			name.Translate();
			PMString folded(name);
			folded.ToUpper();
			if (search.IsEmpty() || folded.Contains(search)) return name;
			return std::nullopt;
		});
	}

	int32 GetNumListItems() const override { return static_cast<int32>(mFunctions.size()); }

	PMString GetNthListItem(int32 i) const override {
		if (!NUMO_CHECK_TRUE(i >= 0 && i < static_cast<int32>(mFunctions.size()))) return PMString();
		return mFunctions[static_cast<std::size_t>(i)];
	}

private:
	// Replaces the list by what kept() gives of each name of the category, the names it drops left out. The count is
	// asked afresh at each step; a function the registry cannot give ends the walk with the names before it.
	template <class Keep>
	void Collect(const PMString& category, Keep kept) {
		mFunctions.clear();
		ISession* session = GetExecutionContextSession();
		InterfacePtr<INumoFunctionRegistry> functionRegistry(session, IID_INUMOFUNCTIONREGISTRY);
		if (!NUMO_CHECK(functionRegistry)) return;
		for (int32 i = 0; i < functionRegistry->GetNumFunctions(category); ++i) {
			InterfacePtr<INumoFunction> function(functionRegistry->QueryNthFunction(i, category));
			if (!NUMO_CHECK(function)) return;
			if (std::optional<PMString> name = kept(function->GetName())) mFunctions.push_back(std::move(*name));
		}
	}

	K2Vector<PMString> mFunctions;
};

REGISTER_PMINTERFACE(NumoUIFilteredFunctionList, kNumoUIFilteredFunctionListImpl);
