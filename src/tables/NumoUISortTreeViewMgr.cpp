/*
 * Builds the level rows and fills them from the working sort data, the sorted table and the
 * dialog's orientation choice. Rows are created empty from one resource, and ApplyDataToWidget
 * gives them their content. It first rebuilds the entries of both pop-ups, then shows the key's
 * choices, because a choice is shown by reading its text from the filled list. The positions of
 * the entries are the values kept in the sort key, so their order here must agree with whatever
 * reads those keys.
 */
#include "CTreeViewWidgetMgr.h"
#include "IControlView.h"
#include "IDropDownListController.h"
#include "INumoSortData.h"
#include "INumoUIPanelUtils.h"
#include "IPanelControlData.h"
#include "IStringListControlData.h"
#include "ITableModel.h"
#include "ITextControlData.h"
#include "IUIDData.h"
#include "IWidgetParent.h"
#include "IntNodeID.h"
#include "InterfacePtr.h"
#include "NumoCheck.h"
#include "NumoUIID.h"
#include "NumoUIPanels.h"
#include "NumoUITablesPanelID.h"
#include "PlugInRegistration.h"
#include "RsrcSpec.h"
#include "UtilsBoss.h"

namespace {

// A pop-up's own list: the drop-down list it holds.
InterfacePtr<IStringListControlData> EntriesOf(IPanelControlData* popup) {
	// A null pop-up or one without the list gives a null pointer, which the callers test.
	return InterfacePtr<IStringListControlData>(popup ? popup->FindWidget(kDropDownListWidgetID, 9999) : nullptr,
												IID_ISTRINGLISTCONTROLDATA);
}

// Shows the entry as the pop-up's choice: its text, and the entry chosen in its list without telling its observer.
void ShowChoice(IPanelControlData* popup, IStringListControlData* entries, int32 index) {
	InterfacePtr<ITextControlData> text(popup, IID_ITEXTCONTROLDATA);
	if (!NUMO_CHECK(text)) return;
	text->SetString(entries->GetString(index), kTrue, kFalse, kTrue);
	// The controller sits on the same object as the entries. Without it the text is still shown,
	// but no entry is marked as chosen.
	InterfacePtr<IDropDownListController> chosen(entries, IID_IDROPDOWNLISTCONTROLLER);
	if (chosen) chosen->Select(index, kTrue, kFalse);
}

// Joins a translated word and a column's letters or a row's number. The key is translated before
// anything is appended, since the joined text would no longer match a key in the string table. The
// flag says whether a blank goes between the two parts.
PMString Entry(const char* key, const PMString& after, bool space) {
	PMString entry(key);
	entry.Translate();
	if (space) entry.Append(PMString(" ", PMString::kNoTranslateDuringCall));
	entry.Append(after);
	return NumoUIPanels::Verbatim(entry);
}

PMString Number(int32 n) {
	PMString text;
	text.AppendNumber(n);
	return text;
}

}  // namespace

// The rows of the Sort dialog's levels list: what each level sorts by (a column, or a header, body or footer row),
// what it sorts on and its order, from the working sort data.
class NumoUISortTreeViewMgr : public CTreeViewWidgetMgr {
public:
	explicit NumoUISortTreeViewMgr(IPMUnknown* boss) : CTreeViewWidgetMgr(boss, kList) {}

	// The node is not looked at, since rows of this list differ in content and not in kind.
	IControlView* CreateWidgetForNode(const NodeID&) const override {
		IControlView* row = CreateRowFromResource(
			RsrcSpec(MLocaleSetting::GetLocale(), kNumoUIPluginID, kViewRsrcType, kNumoUISortLevelNodeRsrcID));
		NUMO_CHECK(row);
		return row;
	}

	~NumoUISortTreeViewMgr() override = default;

	// The entries are rebuilt on each call because they depend on the orientation and on the
	// table's present size. A lookup that fails ends the call with the row filled as far as it
	// got.
	bool16 ApplyDataToWidget(const NodeID& node, IPanelControlData* row, int32) const override {
		InterfacePtr<IWidgetParent> treeParent(this, IID_IWIDGETPARENT);
		if (!NUMO_CHECK(treeParent) || !NUMO_CHECK(row)) return kTrue;
		Utils<INumoUIPanelUtils> panelUtils;
		// The dialog's root object serves twice: its panel data finds the orientation list, and
		// its UID data names the table being sorted.
		const UIDRef dialogRef = panelUtils->GetDialogRoot(treeParent, kNumoUISortDialogBoss);
		InterfacePtr<IPanelControlData> dialog(dialogRef, IID_IPANELCONTROLDATA);
		if (!NUMO_CHECK(dialog)) return kTrue;
		InterfacePtr<IUIDData> tableData(dialogRef, IID_IUIDDATA);
		if (!NUMO_CHECK(tableData)) return kTrue;
		InterfacePtr<ITableModel> table(tableData->GetRef(), IID_ITABLEMODEL);
		if (!NUMO_CHECK(table)) return kTrue;
		InterfacePtr<IPanelControlData> sortBy(row->FindWidget(kNumoUISortByPopupWidgetID, 9999), IID_IPANELCONTROLDATA);
		if (!NUMO_CHECK(sortBy)) return kTrue;
		InterfacePtr<IStringListControlData> sortByEntries = EntriesOf(sortBy);
		if (!NUMO_CHECK(sortByEntries)) return kTrue;
		// Refilled without notification, so the row's own observer does not take the refill for a choice.
		sortByEntries->Clear(kTrue, kFalse);
		InterfacePtr<IDropDownListController> orientation(
			dialog->FindWidget(kNumoUISortOrientationDropDownWidgetID, 9999), IID_IDROPDOWNLISTCONTROLLER);
		if (!NUMO_CHECK(orientation)) return kTrue;
		if (orientation->GetSelected() == 0) {
			for (int32 i = 0; i < table->GetTotalCols().count; ++i)
				sortByEntries->AddString(Entry(kNumoUIColumnKey, panelUtils->ConvertIntToLetters(i), true),
										 IStringListControlData::kEnd, kTrue, kFalse);
		} else {
			// Header, body and footer rows follow one another in one list, while the numbers shown
			// start at 1 again in each section. With 1 header, 3 body and 1 footer row, the header
			// is entry 0, the body rows are entries 1 to 3 and the footer is entry 4.
			const int32 header = table->GetHeaderRows().count, body = table->GetBodyRows().count,
						footer = table->GetFooterRows().count;
			for (int32 n = 1; n <= header; ++n)
				sortByEntries->AddString(Entry(kNumoUIHeaderRowSpaceKey, Number(n), false), IStringListControlData::kEnd,
										 kTrue, kFalse);
			for (int32 n = 1; n <= body; ++n)
				sortByEntries->AddString(Entry(kNumoUIRowKey, Number(n), true), IStringListControlData::kEnd, kTrue, kFalse);
			for (int32 n = 1; n <= footer; ++n)
				sortByEntries->AddString(Entry(kNumoUIFooterRowSpaceKey, Number(n), false), IStringListControlData::kEnd,
										 kTrue, kFalse);
		}
		InterfacePtr<IPanelControlData> sortOn(row->FindWidget(kNumoUISortOnPopupWidgetID, 9999), IID_IPANELCONTROLDATA);
		if (!NUMO_CHECK(sortOn)) return kTrue;
		InterfacePtr<IStringListControlData> sortOnEntries = EntriesOf(sortOn);
		if (!NUMO_CHECK(sortOnEntries)) return kTrue;
		sortOnEntries->Clear(kTrue, kFalse);
		// These take positions 0 to 3, the values that a key's sortOn is matched against below.
		for (const char* key : {kNumoUINumberKey, kNumoUIFirstWordKey, kNumoUISecondWordKey, kNumoUIThirdWordKey})
			sortOnEntries->AddString(PMString(key), IStringListControlData::kEnd, kTrue, kFalse);

		TreeNodePtr<IntNodeID> level(node);
		if (!NUMO_CHECK(level.get())) return kTrue;
		InterfacePtr<INumoSortData> working(static_cast<INumoSortData*>(treeParent->QueryParentFor(IID_INUMOSORTDATA)));
		if (!NUMO_CHECK(working) || !NUMO_CHECK_TRUE(level->Get() >= 0 && level->Get() < working->GetKeyCount()))
			return kTrue;
		// This is a copy, so it has to be read again after the stored key is corrected.
		NumoSortKey key = working->GetKey(level->Get());
		// A stored index can lie beyond the list when the orientation has changed: index 5, chosen
		// among six rows, does not exist among three columns. The level then falls back to entry
		// 0, and the working data is changed with it, so that data and display agree.
		if (key.index < 0 || key.index >= sortByEntries->Length()) {
			working->GetKey(level->Get()).index = 0;
			key = working->GetKey(level->Get());
		}
		ShowChoice(sortBy, sortByEntries, key.index);
		// Any sortOn other than 0, 1 or 2 is shown as entry 3, and the stored value stays as it
		// is.
		ShowChoice(sortOn, sortOnEntries, key.sortOn == 0 || key.sortOn == 1 || key.sortOn == 2 ? key.sortOn : 3);
		IControlView* order = row->FindWidget(kNumoUISortOrderIconWidgetID, 9999);
		if (!NUMO_CHECK(order)) return kTrue;
		order->SetRsrcID(key.order != 0 ? kNumoUISortOrder1IconRsrcID : kNumoUISortOrder0IconRsrcID);
		return kTrue;
	}
};

REGISTER_PMINTERFACE(NumoUISortTreeViewMgr, kNumoUISortTreeViewMgrImpl);
