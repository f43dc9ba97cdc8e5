/*
 * Maps tree nodes to model UIDs and back. The root carries kInvalidUID. Any other node holds
 * either a context's UID or a formula's, and the node does not say which; where it matters, the
 * code asks the context manager for an index and reads -1 as "not a context". Both levels are
 * answered through the front document's context manager, since the formula list is queried from
 * that same object. No state is held between calls, so the methods can be called in any order.
 */
#include "CPMUnknown.h"
#include "IDocument.h"
#include "INumoContextAccess.h"
#include "INumoContextMgr.h"
#include "INumoFormulaList.h"
#include "ITreeViewHierarchyAdapter.h"
#include "InterfacePtr.h"
#include "NumoCheck.h"
#include "NumoUIID.h"
#include "NumoUIPanels.h"
#include "PlugInRegistration.h"
#include "UIDNodeID.h"

// The Create Report dialog's tree: every context of the front document under the root, in the context manager's
// order, and under each its formulas in the formula list's order. Nothing is kept: each question goes to the model.
class NumoUICreateReportListTreeViewAdapter : public CPMUnknown<ITreeViewHierarchyAdapter> {
public:
	explicit NumoUICreateReportListTreeViewAdapter(IPMUnknown* boss) : CPMUnknown<ITreeViewHierarchyAdapter>(boss) {}

	NodeID GetRootNode() const override { return UIDNodeID::Create(kInvalidUID); }

	// Climbs one level: a formula leads to its context, a context to the root, and the root to
	// kInvalidNodeID. A formula names its context through its own INumoContextAccess, so no list
	// is searched.
	NodeID GetParentNode(const NodeID& node) const override {
		TreeNodePtr<UIDNodeID> uidNode(node);
		if (!NUMO_CHECK(uidNode.get())) return kInvalidNodeID;
		InterfacePtr<INumoContextMgr> contextMgr(NumoUIPanels::QueryFrontContextMgr());
		if (!NUMO_CHECK(contextMgr)) return kInvalidNodeID;
		// Has to come before the index lookup: the root's kInvalidUID would get no index and then
		// be opened as a formula.
		if (IsRoot(node)) return kInvalidNodeID;
		if (contextMgr->GetContextIndex(uidNode->GetUID()) != -1) {
			const NodeID root = GetRootNode();
			TreeNodePtr<UIDNodeID> rootNode(root);
			if (!NUMO_CHECK(rootNode.get())) return kInvalidNodeID;
			return UIDNodeID::Create(rootNode->GetUID());
		}
		InterfacePtr<INumoContextAccess> contextAccess(NumoUIPanels::FrontDataBase(), uidNode->GetUID(),
													   IID_INUMOCONTEXTACCESS);
		if (!NUMO_CHECK(contextAccess)) return kInvalidNodeID;
		return UIDNodeID::Create(contextAccess->GetContextUID());
	}

	// A formula node takes the same path as a context, so it is a leaf because the list counts
	// nothing in a context with that UID.
	int32 GetNumChildren(const NodeID& node) const override {
		// Having no document open is an ordinary state, so it gives an empty tree before any
		// NUMO_CHECK can complain.
		if (!NumoUIPanels::FrontDocument()) return 0;
		TreeNodePtr<UIDNodeID> uidNode(node);
		if (!NUMO_CHECK(uidNode.get())) return 0;
		InterfacePtr<INumoContextMgr> contextMgr(NumoUIPanels::QueryFrontContextMgr());
		if (!NUMO_CHECK(contextMgr)) return 0;
		if (IsRoot(node)) return contextMgr->GetContextCount();
		InterfacePtr<INumoFormulaList> formulaList(contextMgr, IID_INUMOFORMULALIST);
		if (!NUMO_CHECK(formulaList)) return 0;
		return formulaList->GetCountInContext(uidNode->GetUID());
	}

	// GetNumChildren for the same node sets the range of nth, which goes to the model unchanged.
	NodeID GetNthChild(const NodeID& node, const int32& nth) const override {
		TreeNodePtr<UIDNodeID> uidNode(node);
		if (!NUMO_CHECK(uidNode.get())) return kInvalidNodeID;
		InterfacePtr<INumoContextMgr> contextMgr(NumoUIPanels::QueryFrontContextMgr());
		if (!NUMO_CHECK(contextMgr)) return kInvalidNodeID;
		if (IsRoot(node)) return UIDNodeID::Create(contextMgr->GetNthContextUID(nth));
		InterfacePtr<INumoFormulaList> formulaList(contextMgr, IID_INUMOFORMULALIST);
		if (!NUMO_CHECK(formulaList)) return kInvalidNodeID;
		return UIDNodeID::Create(formulaList->GetNthUIDInContext(uidNode->GetUID(), nth));
	}

	// The inverse of GetNthChild, asking the same two lists; -1 also stands for a failed lookup.
	int32 GetChildIndex(const NodeID& parent, const NodeID& child) const override {
		TreeNodePtr<UIDNodeID> parentNode(parent);
		if (!NUMO_CHECK(parentNode.get())) return -1;
		TreeNodePtr<UIDNodeID> childNode(child);
		if (!NUMO_CHECK(childNode.get())) return -1;
		InterfacePtr<INumoContextMgr> contextMgr(NumoUIPanels::QueryFrontContextMgr());
		if (!NUMO_CHECK(contextMgr)) return -1;
		if (IsRoot(parent)) return contextMgr->GetContextIndex(childNode->GetUID());
		InterfacePtr<INumoFormulaList> formulaList(contextMgr, IID_INUMOFORMULALIST);
		if (!NUMO_CHECK(formulaList)) return -1;
		return formulaList->GetIndexInContext(parentNode->GetUID(), childNode->GetUID());
	}

	NodeID GetGenericNodeID() const override { return UIDNodeID::Create(kInvalidUID); }

private:
	// Compares with a newly made node, so this relies on NodeID equality going by the UID held and
	// not by object identity.
	bool IsRoot(const NodeID& node) const { return node == GetRootNode(); }
};

REGISTER_PMINTERFACE(NumoUICreateReportListTreeViewAdapter, kNumoUICreateReportListTreeViewAdapterImpl);
