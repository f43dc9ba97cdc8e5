/*
 * Fills the rows of a list of tables from the front document's database. A row's node carries the
 * UID of a table, and the context found under that UID gives the name. The page comes from the
 * first frame of the table's layout. The name is set before the layout is asked, so a row whose
 * page cannot be found still shows its name.
 */
#include "CTreeViewWidgetMgr.h"
#include "INumoContext.h"
#include "IPageLookupUtils.h"
#include "ITableFrame.h"
#include "ITableLayout.h"
#include "InterfacePtr.h"
#include "NumoCheck.h"
#include "NumoUIPanels.h"
#include "NumoUITablesPanelID.h"
#include "PlugInRegistration.h"
#include "RsrcSpec.h"
#include "UIDNodeID.h"
#include "UtilsBoss.h"

// The rows of the Tables panel: each shows its table's name and the page on which the table starts.
class NumoUITableListTreeViewMgr : public CTreeViewWidgetMgr {
public:
	explicit NumoUITableListTreeViewMgr(IPMUnknown* boss) : CTreeViewWidgetMgr(boss, kList) {}

	IControlView* CreateWidgetForNode(const NodeID&) const override {
		IControlView* row = CreateRowFromResource(
			RsrcSpec(MLocaleSetting::GetLocale(), kNumoUIPluginID, kViewRsrcType, kNumoUITableListNodeRsrcID));
		NUMO_CHECK(row);
		return row;
	}

	~NumoUITableListTreeViewMgr() override = default;

	bool16 ApplyDataToWidget(const NodeID& node, IPanelControlData* rowWidgets, int32) const override {
		TreeNodePtr<UIDNodeID> uidNodeID(node);
		if (!NUMO_CHECK(uidNodeID.get())) return kTrue;
		IDataBase* db = NumoUIPanels::FrontDataBase();
		if (!NUMO_CHECK(db)) return kTrue;
		InterfacePtr<INumoContext> context(db, uidNodeID->GetUID(), IID_INUMOCONTEXT);
		if (!NUMO_CHECK(context)) return kTrue;
		SetNodeName(rowWidgets, NumoUIPanels::Verbatim(context->GetName()), kNumoUITableNameTextWidgetID);
		InterfacePtr<ITableLayout> tableLayout(context, IID_ITABLELAYOUT);
		if (!NUMO_CHECK(tableLayout)) return kTrue;
		// A table without frames has no first one to read, so the page text is left untouched.
		ITableLayout::frame_iterator firstFrame = tableLayout->begin_frame_iterator();
		if (!NUMO_CHECK_TRUE(firstFrame != tableLayout->end_frame_iterator())) return kTrue;
		PMString pageText("page ");
		// An overset frame has no place on a page, so the text reads "page o" and no number is
		// looked up.
		if (firstFrame->overset) {
			pageText.Append("o");
		} else {
			InterfacePtr<ITableFrame> tableFrame(db, firstFrame->tableFrame, IID_ITABLEFRAME);
			if (!NUMO_CHECK(tableFrame)) return kTrue;
			Utils<IPageLookupUtils> utils;
			IPageLookupUtils* pageLookup = utils;
			if (!NUMO_CHECK(pageLookup)) return kTrue;
			// The page is that of the text column holding the table's frame: a result of 5 gives
			// "page 5".
			pageText.AppendNumber(pageLookup->GetPageNumber(UIDRef(db, tableFrame->GetTextFrameColumnUID())));
		}
		SetNodeName(rowWidgets, NumoUIPanels::Verbatim(pageText), kNumoUITablePageTextWidgetID);
		return kTrue;
	}
};

REGISTER_PMINTERFACE(NumoUITableListTreeViewMgr, kNumoUITableListTreeViewMgrImpl);
