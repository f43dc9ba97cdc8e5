#include <unordered_map>
#include <vector>

#include "CPMUnknown.h"
#include "INumoContext.h"
#include "INumoContextMgr.h"
#include "INumoNameTable.h"
#include "INumoUISortedNameList.h"
#include "InterfacePtr.h"
#include "NumoCheck.h"
#include "NumoUIPanels.h"
#include "PlugInRegistration.h"

// The names tree's snapshot of the front document: each context in the model's order followed by its names in the
// order of its name table. Positions are kept by UID, so that the tree's questions take no walk of the list.
class NumoUISortedNameList : public CPMUnknown<INumoUISortedNameList> {
public:
	explicit NumoUISortedNameList(IPMUnknown* boss) : CPMUnknown<INumoUISortedNameList>(boss) {}
	~NumoUISortedNameList() override = default;

	void Init() override {
		fList.clear();
		fPositions.clear();
		fChildCounts.clear();
		InterfacePtr<INumoContextMgr> contextMgr(NumoUIPanels::QueryFrontContextMgr());
		if (!contextMgr) return;
		for (int32 i = 0; i < contextMgr->GetContextCount(); ++i) {
			const UID contextUID = contextMgr->GetNthContextUID(i);
			Append(contextUID);
			InterfacePtr<INumoContext> context(contextMgr->QueryNthContext(i));
			if (!NUMO_CHECK(context)) return;
			InterfacePtr<INumoNameTable> nameTable(context, IID_INUMONAMETABLE);
			if (!NUMO_CHECK(nameTable)) return;
			const int32 count = nameTable->GetNameCount();
			for (int32 j = 0; j < count; ++j) Append(nameTable->GetNthNameUID(j));
			fChildCounts.emplace(contextUID.Get(), count);
		}
	}

	void Sort(int32, int16) override {}

	UID GetNthListItemChild(UID parent, int32 n) override {
		InterfacePtr<INumoContextMgr> contextMgr(NumoUIPanels::QueryFrontContextMgr());
		if (!NUMO_CHECK(contextMgr)) return kInvalidUID;
		if (parent == kInvalidUID) return contextMgr->GetNthContextUID(n);
		if (n < 0 || n >= GetListItemChildCount(parent)) return kInvalidUID;
		return fList[static_cast<std::size_t>(Position(parent) + n + 1)];
	}

	int32 GetListItemChildIndex(UID parent, UID child) override {
		InterfacePtr<INumoContextMgr> contextMgr(NumoUIPanels::QueryFrontContextMgr());
		if (!NUMO_CHECK(contextMgr)) return -1;
		if (parent == kInvalidUID) return contextMgr->GetContextIndex(child);
		const int32 p = Position(parent);
		const int32 c = Position(child);
		if (p < 0 || c < 0) return -1;
		const int32 index = c - p - 1;
		return index >= 0 && index < GetListItemChildCount(parent) ? index : -1;
	}

	int32 GetListItemChildCount(UID parent) override {
		if (parent == kInvalidUID) {
			InterfacePtr<INumoContextMgr> contextMgr(NumoUIPanels::QueryFrontContextMgr());
			return contextMgr ? contextMgr->GetContextCount() : 0;
		}
		auto it = fChildCounts.find(parent.Get());
		return it == fChildCounts.end() ? 0 : it->second;
	}

private:
	void Append(UID uid) {
		fPositions.emplace(uid.Get(), static_cast<int32>(fList.size()));
		fList.push_back(uid);
	}
	// The first occurrence; -1 when the list does not hold the UID.
	int32 Position(UID uid) const {
		auto it = fPositions.find(uid.Get());
		return it == fPositions.end() ? -1 : it->second;
	}

	std::vector<UID> fList;
	std::unordered_map<uint32, int32> fPositions;
	// The contexts of the list and how many names follow each one.
	std::unordered_map<uint32, int32> fChildCounts;
};

REGISTER_PMINTERFACE(NumoUISortedNameList, kNumoUISortedNameListImpl);
