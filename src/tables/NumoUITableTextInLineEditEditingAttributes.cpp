/*
 * Answers the in-line editor's questions about one name field: whether it can be edited, whether
 * its row is selected, and whether the edit box fits the text. The first two start from the node
 * of the enclosing row, which RowNode finds by going up the widget parents. The table's standing
 * comes from the front document's context manager, the selection from the tree's controller.
 */
#include "INumoContextMgr.h"
#include "ITreeNodeIDData.h"
#include "ITreeViewController.h"
#include "IWidgetParent.h"
#include "InLineEditEditingAttributes.h"
#include "InterfacePtr.h"
#include "NumoCheck.h"
#include "NumoUIPanels.h"
#include "NumoUITablesPanelID.h"
#include "PlugInRegistration.h"
#include "UIDNodeID.h"

// When a table's name may be edited in its row of the Tables panel: a named table's, never the document's own
// context's, and only while its row is selected.
class NumoUITableTextInLineEditEditingAttributes : public InLineEditEditingAttributes {
public:
	explicit NumoUITableTextInLineEditEditingAttributes(IPMUnknown* boss) : InLineEditEditingAttributes(boss) {}
	~NumoUITableTextInLineEditEditingAttributes() override = default;

	bool16 IsEditable() const override {
		TreeNodePtr<UIDNodeID> uidNodeID(RowNode());
		if (!NUMO_CHECK(uidNodeID.get())) return kFalse;
		InterfacePtr<INumoContextMgr> contextMgr(NumoUIPanels::QueryFrontContextMgr());
		if (!NUMO_CHECK(contextMgr)) return kFalse;
		// An unknown UID gives -1 and the document's own context has index 0, so a table passes
		// from index 1 upwards.
		return contextMgr->GetContextIndex(uidNodeID->GetUID()) > 0;
	}

	bool16 IsSelected() const override {
		InterfacePtr<IWidgetParent> widgetParent(this, IID_IWIDGETPARENT);
		InterfacePtr<ITreeViewController> treeViewController(
			widgetParent ? static_cast<ITreeViewController*>(widgetParent->QueryParentFor(IID_ITREEVIEWCONTROLLER)) : nullptr);
		if (!NUMO_CHECK(treeViewController)) return kFalse;
		return treeViewController->IsSelected(RowNode());
	}

	bool16 GetFitEditBoxtoText() const override { return kTrue; }

private:
	// Gives kInvalidNodeID when no parent holds a node, so callers must be ready for a node that
	// names no table.
	NodeID RowNode() const {
		InterfacePtr<IWidgetParent> widgetParent(this, IID_IWIDGETPARENT);
		InterfacePtr<ITreeNodeIDData> treeNodeIDData(
			widgetParent ? static_cast<ITreeNodeIDData*>(widgetParent->QueryParentFor(IID_ITREENODEIDDATA)) : nullptr);
		return treeNodeIDData ? treeNodeIDData->Get() : kInvalidNodeID;
	}
};

REGISTER_PMINTERFACE(NumoUITableTextInLineEditEditingAttributes, kNumoUITableTextInLineEditEditingAttributesImpl);
