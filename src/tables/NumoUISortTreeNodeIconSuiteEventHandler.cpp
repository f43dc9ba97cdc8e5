/*
 * Flips the sort order of one level when the mouse button is released over its icon. The row above
 * the icon supplies the node, the node supplies the level's place, and a parent further up
 * supplies the working sort data. The data is changed first, then the icon, and last the tree is
 * told that the node changed.
 */
#include "CEventHandler.h"
#include "IControlView.h"
#include "INumoSortData.h"
#include "ITreeNodeIDData.h"
#include "ITreeViewMgr.h"
#include "IWidgetParent.h"
#include "IntNodeID.h"
#include "InterfacePtr.h"
#include "NumoCheck.h"
#include "NumoUIID.h"
#include "NumoUITablesPanelID.h"
#include "PlugInRegistration.h"

// A click on a level row's order icon turns the level's order round.
class NumoUISortTreeNodeIconSuiteEventHandler : public CEventHandler {
public:
	explicit NumoUISortTreeNodeIconSuiteEventHandler(IPMUnknown* boss) : CEventHandler(boss) {}
	~NumoUISortTreeNodeIconSuiteEventHandler() override = default;

	// Returns kTrue on failure too, so the click counts as handled either way.
	bool16 LButtonUp(IEvent*) override {
		InterfacePtr<IControlView> icon(this, IID_ICONTROLVIEW);
		InterfacePtr<IWidgetParent> iconParent(this, IID_IWIDGETPARENT);
		if (!NUMO_CHECK(icon) || !NUMO_CHECK(iconParent)) return kTrue;
		InterfacePtr<ITreeNodeIDData> row(iconParent->GetParent(), IID_ITREENODEIDDATA);
		if (!NUMO_CHECK(row)) return kTrue;
		const NodeID node = row->Get();
		TreeNodePtr<IntNodeID> level(node);
		if (!NUMO_CHECK(level.get())) return kTrue;
		InterfacePtr<INumoSortData> working(static_cast<INumoSortData*>(iconParent->QueryParentFor(IID_INUMOSORTDATA)));
		if (!NUMO_CHECK(working) || !NUMO_CHECK_TRUE(level->Get() >= 0 && level->Get() < working->GetKeyCount()))
			return kTrue;
		NumoSortKey& key = working->GetKey(level->Get());
		// Any value but 0 counts as the second order, as it does when the row is drawn: 1 turns to
		// 0, and 0 turns to 1.
		if (key.order != 0) {
			key.order = 0;
			icon->SetRsrcID(kNumoUISortOrder0IconRsrcID);
		} else {
			key.order = 1;
			icon->SetRsrcID(kNumoUISortOrder1IconRsrcID);
		}
		InterfacePtr<ITreeViewMgr> levels(static_cast<ITreeViewMgr*>(iconParent->QueryParentFor(IID_ITREEVIEWMGR)));
		if (!NUMO_CHECK(levels)) return kTrue;
		levels->NodeChanged(node, kFalse, 0);
		return kTrue;
	}
};

REGISTER_PMINTERFACE(NumoUISortTreeNodeIconSuiteEventHandler, kNumoUISortTreeNodeIconSuiteEventHandlerImpl);
