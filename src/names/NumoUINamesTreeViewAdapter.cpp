#include "CPMUnknown.h"
#include "INumoContextMgr.h"
#include "INumoUISortedNameList.h"
#include "ITreeViewHierarchyAdapter.h"
#include "InterfacePtr.h"
#include "NumoCheck.h"
#include "NumoUINamesModel.h"
#include "NumoUIPanels.h"
#include "PlugInRegistration.h"
#include "UIDNodeID.h"

// The names tree as the host walks it: the root (UID 0), the contexts of the front document and, under each one,
// its names. The contexts come from the model; a context's names from the sorted name list, which counts them too,
// so that the tree never asks a context for a child the list does not hold.
class NumoUINamesTreeViewAdapter : public CPMUnknown<ITreeViewHierarchyAdapter> {
public:
	explicit NumoUINamesTreeViewAdapter(IPMUnknown* boss) : CPMUnknown<ITreeViewHierarchyAdapter>(boss) {}
	~NumoUINamesTreeViewAdapter() override = default;

	NodeID GetRootNode() const override { return UIDNodeID::Create(kInvalidUID); }

	NodeID GetParentNode(const NodeID& node) const override {
		TreeNodePtr<UIDNodeID> uidNodeID(node);
		if (!NUMO_CHECK(uidNodeID.get())) return kInvalidNodeID;
		InterfacePtr<INumoContextMgr> contextMgr(NumoUIPanels::QueryFrontContextMgr());
		if (!NUMO_CHECK(contextMgr)) return kInvalidNodeID;
		const UID uid = uidNodeID->GetUID();
		if (uid == kInvalidUID) return kInvalidNodeID;
		if (NumoUINamesModel::IsContext(contextMgr, uid)) return GetRootNode();
		const NumoUINamesModel::Owner owner = NumoUINamesModel::FindOwner(contextMgr, uid);
		if (owner.contextIndex == -1) return kInvalidNodeID;
		return UIDNodeID::Create(contextMgr->GetNthContextUID(owner.contextIndex));
	}

	int32 GetNumChildren(const NodeID& node) const override {
		if (!NumoUIPanels::FrontDocument()) return 0;
		TreeNodePtr<UIDNodeID> uidNodeID(node);
		if (!NUMO_CHECK(uidNodeID.get())) return 0;
		InterfacePtr<INumoUISortedNameList> sortedNameList(this, IID_INUMOUISORTEDNAMELIST);
		if (!NUMO_CHECK(sortedNameList)) return 0;
		return sortedNameList->GetListItemChildCount(uidNodeID->GetUID());
	}

	NodeID GetNthChild(const NodeID& parent, const int32& n) const override {
		TreeNodePtr<UIDNodeID> uidNodeID(parent);
		if (!NUMO_CHECK(uidNodeID.get())) return kInvalidNodeID;
		InterfacePtr<INumoUISortedNameList> sortedNameList(this, IID_INUMOUISORTEDNAMELIST);
		if (!NUMO_CHECK(sortedNameList)) return kInvalidNodeID;
		const UID child = sortedNameList->GetNthListItemChild(uidNodeID->GetUID(), n);
		// No child there: no node, never the root's.
		return child == kInvalidUID ? kInvalidNodeID : UIDNodeID::Create(child);
	}

	int32 GetChildIndex(const NodeID& parent, const NodeID& child) const override {
		TreeNodePtr<UIDNodeID> parentUIDNodeID(parent);
		if (!NUMO_CHECK(parentUIDNodeID.get())) return -1;
		TreeNodePtr<UIDNodeID> childUIDNodeID(child);
		if (!NUMO_CHECK(childUIDNodeID.get())) return -1;
		InterfacePtr<INumoUISortedNameList> sortedNameList(this, IID_INUMOUISORTEDNAMELIST);
		if (!NUMO_CHECK(sortedNameList)) return -1;
		return sortedNameList->GetListItemChildIndex(parentUIDNodeID->GetUID(), childUIDNodeID->GetUID());
	}

	NodeID GetGenericNodeID() const override { return GetRootNode(); }
};

REGISTER_PMINTERFACE(NumoUINamesTreeViewAdapter, kNumoUINamesTreeViewAdapterImpl);
