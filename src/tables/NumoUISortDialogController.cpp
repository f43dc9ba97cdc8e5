#include "CAlert.h"
#include "CDialogController.h"
#include "CmdUtils.h"
#include "ErrorUtils.h"
#include "ICommand.h"
#include "IControlView.h"
#include "IDropDownListController.h"
#include "IGridAreaData.h"
#include "INumoSortData.h"
#include "IPanelControlData.h"
#include "ITableModel.h"
#include "ITreeViewMgr.h"
#include "ITriStateControlData.h"
#include "IUIDData.h"
#include "InterfacePtr.h"
#include "NumoCheck.h"
#include "NumoModelIDs.h"
#include "NumoUIFormulasPanelID.h"
#include "NumoUIID.h"
#include "NumoUISortLevelButtons.h"
#include "NumoUITablesPanelID.h"
#include "PlugInRegistration.h"

// The Sort dialog: the table and its selected cells come on the dialog's boss; the levels start as the table keeps
// them, or as one first level. OK sorts the whole table's body, the selection, or its entire columns (rows) and
// keeps the levels on the table when the whole table is sorted.
class NumoUISortDialogController : public CDialogController {
public:
	explicit NumoUISortDialogController(IPMUnknown* boss) : CDialogController(boss) {}
	~NumoUISortDialogController() override = default;

	void InitializeDialogFields(IActiveContext*) override {
		InterfacePtr<IPanelControlData> panel(this, IID_IPANELCONTROLDATA);
		if (!NUMO_CHECK(panel)) return;
		InterfacePtr<IDropDownListController> orientation(
			panel->FindWidget(kNumoUISortOrientationDropDownWidgetID, 9999), IID_IDROPDOWNLISTCONTROLLER);
		if (!NUMO_CHECK(orientation)) return;
		if (orientation->GetSelected() == -1) orientation->Select(0, kTrue, kTrue);
		InterfacePtr<ITriStateControlData> caseSensitive(panel->FindWidget(kNumoUISortCaseSensitiveCheckBoxWidgetID, 9999),
														 IID_ITRISTATECONTROLDATA);
		InterfacePtr<ITriStateControlData> moveContent(panel->FindWidget(kNumoUISortMoveContentCheckBoxWidgetID, 9999),
													   IID_ITRISTATECONTROLDATA);
		if (!NUMO_CHECK(caseSensitive) || !NUMO_CHECK(moveContent)) return;
		InterfacePtr<IUIDData> uidData(this, IID_IUIDDATA);
		InterfacePtr<INumoSortData> working(this, IID_INUMOSORTDATA);
		if (!NUMO_CHECK(uidData) || !NUMO_CHECK(working)) return;
		working->Clear();
		InterfacePtr<INumoSortData> stored(uidData->GetRef(), IID_INUMOSORTDATA);
		if (!NUMO_CHECK(stored)) return;
		if (stored->GetKeyCount() == 0) {
			working->AddKey(NumoSortKey{0, 1, 1});
			working->SetSortRows(orientation->GetSelected() == 0);
			working->SetCaseSensitive(caseSensitive->IsSelected() ? 1 : 0);
			working->SetMoveContent(moveContent->IsSelected());
		} else {
			working->CopyFrom(stored);
			orientation->Select(working->GetSortRows() ? 0 : 1, kTrue, kFalse);
			caseSensitive->SetState(working->GetCaseSensitive() != 0 ? ITriStateControlData::kSelected
																	 : ITriStateControlData::kUnselected,
									kTrue, kFalse);
			moveContent->SetState(working->GetMoveContent() ? ITriStateControlData::kSelected : ITriStateControlData::kUnselected,
								  kTrue, kFalse);
		}
		InterfacePtr<ITreeViewMgr> levels(panel->FindWidget(kNumoUITreeViewWidgetID, 9999), IID_ITREEVIEWMGR);
		if (!NUMO_CHECK(levels)) return;
		levels->ChangeRoot(kFalse);
		UpdateDeleteAndMoveButtons();
		if (GetSelectedClusterWidget(kNumoUISortAreaClusterWidgetID) == kInvalidWidgetID)
			SetSelectedClusterWidget(kNumoUISortWholeTableRadioWidgetID);
		SetTextControlData(kNumoUISortEntireColumnsRadioWidgetID,
						   PMString(orientation->GetSelected() == 0 ? kNumoUIEntireColumnKey : kNumoUIEntireRowKey));
	}

	// A dialog whose opening failed has no level or no area chosen: such a sort is refused rather than run. The sort
	// itself is done here, where a refusal can keep the dialog open: the user reads the model's reason and may change
	// the levels or the area, and the table and the levels it keeps stay as they were.
	WidgetID ValidateDialogFields(IActiveContext*) override {
		InterfacePtr<INumoSortData> working(this, IID_INUMOSORTDATA);
		if (!NUMO_CHECK(working) || !NUMO_CHECK_TRUE(working->GetKeyCount() > 0)) return kNumoUITreeViewWidgetID;
		if (!NUMO_CHECK_TRUE(GetSelectedClusterWidget(kNumoUISortAreaClusterWidgetID) != kInvalidWidgetID))
			return kNumoUISortAreaClusterWidgetID;
		ICommandSequence* sequence = CmdUtils::BeginCommandSequence();
		const ErrorCode refused = Sort();
		if (refused == kSuccess) {
			CmdUtils::EndCommandSequence(sequence);
			return kInvalidWidgetID;
		}
		CmdUtils::AbortCommandSequence(sequence);
		CAlert::WarningAlert(ErrorUtils::PMGetErrorString(refused));
		return kNumoUITreeViewWidgetID;
	}

	// The sort was done when OK was validated.
	void ApplyDialogFields(IActiveContext*, const WidgetID&) override {}

private:
	// The area the choice names, sorted by the working levels, which a whole-table sort keeps on the table first.
	// What a command of the model refused, or kSuccess; a missing widget or interface is logged and sorts nothing.
	ErrorCode Sort() {
		InterfacePtr<IPanelControlData> panel(this, IID_IPANELCONTROLDATA);
		if (!NUMO_CHECK(panel)) return kSuccess;
		InterfacePtr<IDropDownListController> orientation(
			panel->FindWidget(kNumoUISortOrientationDropDownWidgetID, 9999), IID_IDROPDOWNLISTCONTROLLER);
		InterfacePtr<IUIDData> uidData(this, IID_IUIDDATA);
		InterfacePtr<IGridAreaData> selection(this, IID_IGRIDAREADATA);
		InterfacePtr<INumoSortData> working(this, IID_INUMOSORTDATA);
		if (!NUMO_CHECK(orientation) || !NUMO_CHECK(uidData) || !NUMO_CHECK(selection) || !NUMO_CHECK(working)) return kSuccess;
		const UIDRef table = uidData->GetRef();
		InterfacePtr<ITableModel> model(table, IID_ITABLEMODEL);
		if (!NUMO_CHECK(model)) return kSuccess;
		const WidgetID radio = GetSelectedClusterWidget(kNumoUISortAreaClusterWidgetID);
		const GridArea body = model->GetBodyArea(), total = model->GetTotalArea(), cells = selection->Get();
		GridArea area;
		if (radio == kNumoUISortWholeTableRadioWidgetID) {
			area = body;
		} else if (radio == kNumoUISortSelectionRadioWidgetID) {
			area = cells;
		} else if (orientation->GetSelected() == 0) {
			area = GridArea(total.topRow, cells.leftCol, total.bottomRow, cells.rightCol);
		} else {
			area = GridArea(cells.topRow, total.leftCol, cells.bottomRow, total.rightCol);
		}
		if (radio == kNumoUISortWholeTableRadioWidgetID) {
			InterfacePtr<ICommand> setSortKeysCmd(CmdUtils::CreateCommand(kNumoSetSortKeysCmdBoss));
			if (!NUMO_CHECK(setSortKeysCmd)) return kSuccess;
			setSortKeysCmd->SetItemList(UIDList(table));
			InterfacePtr<INumoSortData> keys(setSortKeysCmd, IID_INUMOSORTDATA);
			if (!NUMO_CHECK(keys)) return kSuccess;
			keys->CopyFrom(working);
			const ErrorCode kept = CmdUtils::ProcessCommand(setSortKeysCmd);
			if (!NUMO_CHECK_COMMAND(kept, setSortKeysCmd)) return kept;
		}
		InterfacePtr<ICommand> sortTableCmd(CmdUtils::CreateCommand(kNumoSortTableCmdBoss));
		if (!NUMO_CHECK(sortTableCmd)) return kSuccess;
		sortTableCmd->SetItemList(UIDList(table));
		InterfacePtr<IGridAreaData> areaData(sortTableCmd, IID_IGRIDAREADATA);
		InterfacePtr<INumoSortData> keys(sortTableCmd, IID_INUMOSORTDATA);
		if (!NUMO_CHECK(areaData) || !NUMO_CHECK(keys)) return kSuccess;
		areaData->Set(area);
		keys->CopyFrom(working);
		const ErrorCode sorted = CmdUtils::ProcessCommand(sortTableCmd);
		NUMO_CHECK_COMMAND(sorted, sortTableCmd);
		return sorted;
	}

public:

	void UpdateDeleteAndMoveButtons() {
		InterfacePtr<IPanelControlData> panel(this, IID_IPANELCONTROLDATA);
		NumoUISortLevelButtons::Update(panel);
	}
};

REGISTER_PMINTERFACE(NumoUISortDialogController, kNumoUISortDialogControllerImpl);
