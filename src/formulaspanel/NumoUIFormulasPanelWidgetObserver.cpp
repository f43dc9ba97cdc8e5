#include <memory>

#include "AttributeBossList.h"
#include "CAlert.h"
#include "CWidgetObserver.h"
#include "CmdUtils.h"
#include "CreateObject.h"
#include "IActiveContext.h"
#include "IAttrReport.h"
#include "IBoolData.h"
#include "ICellContent.h"
#include "IControlView.h"
#include "IIntData.h"
#include "INumoContext.h"
#include "INumoFormula.h"
#include "INumoFormulaFormatType.h"
#include "INumoFormulaTextThread.h"
#include "INumoSelectionSuite.h"
#include "INumoUIPanelUtils.h"
#include "INumoUISelectionSuite.h"
#include "IPanelDetailController.h"
#include "ISelectionManager.h"
#include "ISubject.h"
#include "ITableUtils.h"
#include "ITextAttrBoolean.h"
#include "ITextAttrInt16.h"
#include "ITextAttrString.h"
#include "ITextAttributes.h"
#include "ITextControlData.h"
#include "ITextModel.h"
#include "ITextModelCmds.h"
#include "ITextStoryThread.h"
#include "ITreeViewController.h"
#include "ITreeViewMgr.h"
#include "IUIDListData.h"
#include "IWorkspace.h"
#include "InterfacePtr.h"
#include "NumoCheck.h"
#include "NumoModelIDs.h"
#include "NumoUIFormatAttributes.h"
#include "NumoUIFormulasPanelAccess.h"
#include "NumoUIFormulasPanelID.h"
#include "PlugInRegistration.h"
#include "UIDNodeID.h"
#include "UtilsBoss.h"

namespace {

using Access = NumoUIFormulasPanelAccess;
using AttrList = std::shared_ptr<AttributeBossList>;

// The widgets the observer hears, in the order it attaches to them.
struct WidgetAttachment {
	WidgetID widget;
	PMIID protocol;
};
constexpr WidgetAttachment kWidgetAttachments[] = {
	{kNumoUITreeViewWidgetID, IID_ITREEVIEWCONTROLLER},
	{kNumoUIEditFormulaWidgetID, IID_IKEYFOCUS},
	{kNumoUIEditFormulaWidgetID, IID_ITEXTCONTROLDATA},
	{kNumoUIGoToFormulaButtonWidgetID, IID_ITRISTATECONTROLDATA},
	{kNumoUINewFormulaButtonWidgetID, IID_ITRISTATECONTROLDATA},
	{kNumoUIDeleteFormulaButtonWidgetID, IID_ITRISTATECONTROLDATA},
	{kNumoUIFormatType0RadioWidgetID, IID_ITRISTATECONTROLDATA},
	{kNumoUIFormatType1RadioWidgetID, IID_ITRISTATECONTROLDATA},
	{kNumoUIFormatType2RadioWidgetID, IID_ITRISTATECONTROLDATA},
	{kNumoUIFormatType3RadioWidgetID, IID_ITRISTATECONTROLDATA},
	{kNumoUIFormatType4RadioWidgetID, IID_ITRISTATECONTROLDATA},
	{kNumoUIFormatType5RadioWidgetID, IID_ITRISTATECONTROLDATA},
	{kNumoUIDecimalPlacesEditWidgetID, IID_ITEXTCONTROLDATA},
	{kNumoUILeadingZerosEditWidgetID, IID_ITEXTCONTROLDATA},
	{kNumoUIUserDefinedFormatEditWidgetID, IID_ITEXTCONTROLDATA},
	{kNumoUICurrencyFormatEditWidgetID, IID_ITEXTCONTROLDATA},
	{kNumoUIUseThousandsSeparatorCheckBoxWidgetID, IID_ITRISTATECONTROLDATA},
	{kNumoUIPercentageFormatEditWidgetID, IID_ITEXTCONTROLDATA},
};

// The seven format attributes of the panel, in the order they are read and compared.
constexpr NumoUIFormatAttributes::Attribute kPanelAttributes[] = {
	{kNumoFormulaFormatTypeAttrBoss, IID_INUMOFORMULAFORMATTYPE},
	{kNumoFormulaDecimalPlacesAttrBoss, IID_ITEXTATTRINT16},
	{kNumoFormulaLeadingZerosAttrBoss, IID_ITEXTATTRINT16},
	{kNumoFormulaUseThousandsSeparatorAttrBoss, IID_ITEXTATTRBOOLEAN},
	{kNumoFormulaCurrencyFormatAttrBoss, IID_ITEXTATTRSTRING},
	{kNumoFormulaPercentageFormatAttrBoss, IID_ITEXTATTRSTRING},
	{kNumoFormulaCustomFormatAttrBoss, IID_ITEXTATTRSTRING},
};
constexpr int32 kPanelAttributeCount = static_cast<int32>(std::size(kPanelAttributes));

// The groups of the format section, in the order they are enabled and emptied, and the format types that use each.
struct FormatGroup {
	WidgetID group;
	WidgetID field;  // the group itself for the check box
	bool types[6];   // General, Number, Currency, Percentage, Scientific, Custom
	const char* name;  // logged when the group is missing
};
constexpr FormatGroup kFormatGroups[] = {
	{kNumoUIDecimalPlacesGroupWidgetID, kNumoUIDecimalPlacesEditWidgetID,
	 {false, true, true, true, true, false}, "decimalPlacesControlView"},
	{kNumoUILeadingZerosGroupWidgetID, kNumoUILeadingZerosEditWidgetID,
	 {false, true, true, true, false, false}, "leadingZeroControlView"},
	{kNumoUICurrencyFormatGroupWidgetID, kNumoUICurrencyFormatEditWidgetID,
	 {false, false, true, false, false, false}, "currencyFormatControlView"},
	{kNumoUIUseThousandsSeparatorCheckBoxWidgetID, kNumoUIUseThousandsSeparatorCheckBoxWidgetID,
	 {false, true, true, false, false, false}, "useThousandsSeparatorControlView"},
	{kNumoUIPercentageFormatGroupWidgetID, kNumoUIPercentageFormatEditWidgetID,
	 {false, false, false, true, false, false}, "percentageFormatControlView"},
	{kNumoUIUserDefinedFormatGroupWidgetID, kNumoUIUserDefinedFormatEditWidgetID,
	 {false, false, false, false, false, true}, "userDefinedFormatControlView"},
};

bool IsFormatRadio(const WidgetID& widget) {
	return widget >= kNumoUIFormatType0RadioWidgetID && widget <= kNumoUIFormatType5RadioWidgetID;
}

}  // namespace

// The controller of the Formulas panel: hears its widgets and the model's changes to the front document's formulas,
// starts, follows and ends the editing of a formula, shows the live result and drives the number-format section.
class NumoUIFormulasPanelWidgetObserver : public CWidgetObserver {
public:
	explicit NumoUIFormulasPanelWidgetObserver(IPMUnknown* boss) : CWidgetObserver(boss) {}
	~NumoUIFormulasPanelWidgetObserver() override = default;

	void Update(const ClassID& theChange, ISubject* theSubject, const PMIID& protocol, void* changedBy) override {
		ForgetDeletedFormula();
		InterfacePtr<IPanelControlData> panelControlData(this, IID_IPANELCONTROLDATA);
		if (!NUMO_CHECK(panelControlData)) return;
		if (protocol == IID_INUMOFORMULALIST) {
			RebuildList(panelControlData);
			ListChanged(panelControlData, changedBy);
			return;
		}
		if (protocol == IID_INUMOFORMULA) {
			RebuildList(panelControlData);
			return;
		}
		InterfacePtr<IControlView> controlView(theSubject, IID_ICONTROLVIEW);
		if (!NUMO_CHECK(controlView)) return;
		const WidgetID widget = controlView->GetWidgetID();
		if (protocol == IID_ITREEVIEWCONTROLLER) {
			if ((theChange == kTreeSelectionChangedMessage || theChange == kTreeSelectionChangedByClickMessage) &&
				widget == kNumoUITreeViewWidgetID)
				ListSelectionChanged(panelControlData);
			return;
		}
		if (protocol == IID_IKEYFOCUS) {
			if (widget == kNumoUIEditFormulaWidgetID && theChange == kGotKeyFocusMessage &&
				EditState() == kNumoUIFormulaEditIdle)
				StartEditing(panelControlData);
			return;
		}
		if (protocol == IID_ITEXTCONTROLDATA) {
			if (widget == kNumoUIEditFormulaWidgetID)
				ShowLiveResult();
			else
				FormatFieldChanged(widget, theChange);
			return;
		}
		if (protocol != IID_ITRISTATECONTROLDATA) return;
		if (widget == kNumoUINewFormulaButtonWidgetID) {
			if (theChange == kTrueStateMessage) panelControlData->SetKeyboardFocus(kNumoUIEditFormulaWidgetID);
		} else if (widget == kNumoUIGoToFormulaButtonWidgetID) {
			if (theChange == kTrueStateMessage) GoToFormula(panelControlData);
		} else if (widget == kNumoUIDeleteFormulaButtonWidgetID) {
			if (theChange == kTrueStateMessage && !DeleteSelectedFormulas(panelControlData)) return;
		} else if (IsFormatRadio(widget)) {
			if (theChange == kTrueStateMessage) FormatTypeChosen(widget);
		} else if (widget == kNumoUIUseThousandsSeparatorCheckBoxWidgetID) {
			ThousandsSeparatorChanged();
		}
		ShowLiveResult();
	}

	void AutoAttach() override {
		for (const WidgetAttachment& a : kWidgetAttachments)
			AttachToWidget(a.widget, a.protocol, IID_INUMOUIFORMULASPANELWIDGETOBSERVER, nil);
		InterfacePtr<IIntData> intData(this, IID_IINTDATA);
		if (!NUMO_CHECK(intData)) return;
		intData->Set(kNumoUIFormulaEditIdle);
		InterfacePtr<IPanelDetailController> panelDetailController(this, IID_IPANELDETAILCONTROLLER);
		if (!NUMO_CHECK(panelDetailController)) return;
		panelDetailController->ShowDetailLevel(panelDetailController->GetDetailLevel());
		SetSelectedFormulasToFormulasPanelUIDListData();
		ShowFormatAttributesFromFormulasTreeView();
	}

	void AutoDetach() override {
		for (const WidgetAttachment& a : kWidgetAttachments)
			DetachFromWidget(a.widget, a.protocol, IID_INUMOUIFORMULASPANELWIDGETOBSERVER, nil);
	}

	void LazyUpdate(ISubject*, const PMIID& protocol, const LazyNotificationData*) override {
		InterfacePtr<IPanelControlData> panelControlData(this, IID_IPANELCONTROLDATA);
		if (!NUMO_CHECK(panelControlData)) return;
		if (protocol == IID_INUMOFORMULALIST) {
			Utils<INumoUIPanelUtils>()->UpdateInfoTextOfFormulaCount(panelControlData, kNumoUIFormulaCountInfoTextWidgetID);
			HandleGoToAndDeleteFormulaButtons();
			RebuildList(panelControlData);
		} else if (protocol == IID_INUMOFORMULA || protocol == IID_INUMONAMETABLE || protocol == IID_INUMOCONTEXT) {
			RebuildList(panelControlData);
		}
	}

	// Go-to with exactly one row selected, delete with one or more.
	void HandleGoToAndDeleteFormulaButtons() {
		InterfacePtr<IPanelControlData> panelControlData(this, IID_IPANELCONTROLDATA);
		if (!NUMO_CHECK(panelControlData)) return;
		InterfacePtr<ITreeViewController> treeViewController =
			Access::Widget<ITreeViewController>(panelControlData, kNumoUITreeViewWidgetID);
		if (!NUMO_CHECK(treeViewController)) return;
		const int32 selected = treeViewController->CountSelectedItems();
		InterfacePtr<IControlView> goToFormulaControlView =
			Access::Widget<IControlView>(panelControlData, kNumoUIGoToFormulaButtonWidgetID);
		if (!NUMO_CHECK(goToFormulaControlView)) return;
		goToFormulaControlView->Enable(selected == 1, kTrue);
		InterfacePtr<IControlView> deleteFormulaControlView =
			Access::Widget<IControlView>(panelControlData, kNumoUIDeleteFormulaButtonWidgetID);
		if (!NUMO_CHECK(deleteFormulaControlView)) return;
		deleteFormulaControlView->Enable(selected != 0, kTrue);
	}

	// "=" and the value of the text, computed on the panel's scratch formula; empty when it has none.
	void GetFormulaResult(PMString text, PMString& result) {
		result.Clear();
		InterfacePtr<IPanelControlData> panelControlData(this, IID_IPANELCONTROLDATA);
		if (!NUMO_CHECK(panelControlData)) return;
		InterfacePtr<INumoFormula> formula(panelControlData, IID_INUMOFORMULA);
		if (!NUMO_CHECK(formula)) return;
		const ErrorCode parsed = formula->Parse(WideString(text), nil, nil);
		if (formula->HasNoLiveResult() || parsed != kSuccess) return;
		WideString value;
		if (formula->GetResultText(value, nil) != kSuccess) return;
		result.Append("=");
		result.Append(value);
	}

	void SetSelectedFormulasToFormulasPanelUIDListData() { Access::TakeListSelection(GetBoss()); }

	void ShowFormatAttributesFromFormulasTreeView() {
		InterfacePtr<IUIDListData> uidListData(this, IID_IUIDLISTDATA);
		if (!NUMO_CHECK(uidListData)) return;
		const UIDList* uidList = uidListData->GetRef();
		if (!NUMO_CHECK(uidList)) return;
		AttrList attrList = std::make_shared<AttributeBossList>();
		GetSameFormatAttributesOfFormulas(*uidList, attrList);
		DisplayAttributesIntoWidgets(attrList);
	}

	// The panel's attributes that every formula of the list holds with one value; the workspace's defaults for none.
	void GetSameFormatAttributesOfFormulas(UIDList formulas, AttrList& result) {
		result->ClearAllOverrides();
		if (formulas.IsEmpty()) {
			IActiveContext* context = Access::ActiveContext();
			IWorkspace* workspace = context ? context->GetContextWorkspace() : nullptr;
			if (!NUMO_CHECK(workspace)) return;
			InterfacePtr<ITextAttributes> textAttributes(workspace, IID_ITEXTATTRIBUTES);
			if (!NUMO_CHECK(textAttributes)) return;
			const AttributeBossList* defaults = textAttributes->GetBossList();
			for (const NumoUIFormatAttributes::Attribute& a : kPanelAttributes) {
				// An attribute the workspace does not hold is its own default there, as new formulas show it.
				InterfacePtr<IPMUnknown> attr(defaults && defaults->ContainsAttribute(a.attrClass)
												  ? defaults->QueryByClassID(a.attrClass, a.valueIID)
												  : InterfacePtr<IAttrReport>(AttributeUtils::CreateDefault(a.attrClass)).forget());
				if (attr) result->ApplyAttribute(attr, kInvalidClass);
			}
			return;
		}
		GetFormatAttributeListOfFormula(formulas.First(), result);
		for (int32 i = 1; i < formulas.Length(); ++i) {
			AttrList otherFormulaAttrList = std::make_shared<AttributeBossList>();
			if (!NUMO_CHECK(otherFormulaAttrList.get())) return;
			GetFormatAttributeListOfFormula(formulas.At(i), otherFormulaAttrList);
			GetSameFormatAttributesOfAttributeLists(result, otherFormulaAttrList);
		}
	}

	// The panel's attributes as the formula's text carries them, one scanner query each.
	void GetFormatAttributeListOfFormula(UID formula, AttrList& attributes) {
		InterfacePtr<INumoFormulaTextThread> formulaTextThread(Access::FrontDataBase(), formula, IID_INUMOFORMULATEXTTHREAD);
		if (!NUMO_CHECK(formulaTextThread)) return;
		InterfacePtr<ITextModel> textModel(formulaTextThread->QueryTextModel());
		if (!NUMO_CHECK(textModel)) return;
		NumoUIFormatAttributes::ReadAt(textModel, RangeData(formulaTextThread->GetStart(), formulaTextThread->GetEnd()),
									   kPanelAttributes, kPanelAttributeCount, *attributes);
	}

	// Takes out of the changing list each attribute that the comparing list lacks or holds with another value.
	void GetSameFormatAttributesOfAttributeLists(AttrList& changing, AttrList& comparing) {
		for (const NumoUIFormatAttributes::Attribute& a : kPanelAttributes) {
			if (!changing->ContainsAttribute(a.attrClass)) continue;
			if (!comparing->ContainsAttribute(a.attrClass)) {
				changing->ClearOverride(a.attrClass);
				continue;
			}
			const bool formatType = a.valueIID == IID_INUMOFORMULAFORMATTYPE;
			InterfacePtr<IPMUnknown> changingAttr(changing->QueryByClassID(a.attrClass, a.valueIID));
			if (!::numo::CheckNotNil(changingAttr != nullptr, __FILE__, __LINE__,
									 formatType ? "changingFormatType" : "changingAttr"))
				return;
			InterfacePtr<IPMUnknown> comparingAttr(comparing->QueryByClassID(a.attrClass, a.valueIID));
			if (!::numo::CheckNotNil(comparingAttr != nullptr, __FILE__, __LINE__,
									 formatType ? "comparingFormatType" : "comparingAttr"))
				return;
			if (!NumoUIFormatAttributes::SameValue(a.valueIID, changingAttr, comparingAttr))
				changing->ClearOverride(a.attrClass);
		}
	}

	// Shows the list in the format widgets, without notification; an absent attribute shows as mixed or empty.
	void DisplayAttributesIntoWidgets(AttrList& attributes) {
		for (const WidgetID& field : {kNumoUIDecimalPlacesEditWidgetID, kNumoUILeadingZerosEditWidgetID}) {
			const ClassID attrClass =
				field == kNumoUIDecimalPlacesEditWidgetID ? kNumoFormulaDecimalPlacesAttrBoss : kNumoFormulaLeadingZerosAttrBoss;
			PMString shown;
			if (attributes->ContainsAttribute(attrClass)) {
				InterfacePtr<ITextAttrInt16> attr(
					static_cast<ITextAttrInt16*>(attributes->QueryByClassID(attrClass, IID_ITEXTATTRINT16)));
				if (!NUMO_CHECK(attr)) return;
				shown.AppendNumber(static_cast<int32>(attr->Get()));
			}
			SetTextControlData(field, Access::Verbatim(shown), nil, kTrue, kFalse);
		}
		ITriStateControlData::TriState separator = ITriStateControlData::kIndeterminate;
		if (attributes->ContainsAttribute(kNumoFormulaUseThousandsSeparatorAttrBoss)) {
			InterfacePtr<ITextAttrBoolean> attr(static_cast<ITextAttrBoolean*>(
				attributes->QueryByClassID(kNumoFormulaUseThousandsSeparatorAttrBoss, IID_ITEXTATTRBOOLEAN)));
			if (!NUMO_CHECK(attr)) return;
			separator = attr->Get() ? ITriStateControlData::kSelected : ITriStateControlData::kUnselected;
		}
		SetTriStateControlData(kNumoUIUseThousandsSeparatorCheckBoxWidgetID, separator, nil, kTrue, kFalse);
		const struct {
			WidgetID field;
			ClassID attrClass;
		} patterns[] = {{kNumoUICurrencyFormatEditWidgetID, kNumoFormulaCurrencyFormatAttrBoss},
						{kNumoUIPercentageFormatEditWidgetID, kNumoFormulaPercentageFormatAttrBoss},
						{kNumoUIUserDefinedFormatEditWidgetID, kNumoFormulaCustomFormatAttrBoss}};
		for (const auto& p : patterns) {
			PMString shown;
			if (attributes->ContainsAttribute(p.attrClass)) {
				InterfacePtr<ITextAttrString> attr(
					static_cast<ITextAttrString*>(attributes->QueryByClassID(p.attrClass, IID_ITEXTATTRSTRING)));
				if (!NUMO_CHECK(attr)) return;
				shown = attr->Get();
			}
			SetTextControlData(p.field, Access::Verbatim(shown), nil, kTrue, kFalse);
		}
		if (!attributes->ContainsAttribute(kNumoFormulaFormatTypeAttrBoss)) {
			SetEnableOrDisableForFormatWidgets(INumoFormulaFormatType::kGeneral, kFalse);
			return;
		}
		InterfacePtr<INumoFormulaFormatType> attr(static_cast<INumoFormulaFormatType*>(
			attributes->QueryByClassID(kNumoFormulaFormatTypeAttrBoss, IID_INUMOFORMULAFORMATTYPE)));
		if (!NUMO_CHECK(attr)) return;
		SetEnableOrDisableForFormatWidgets(attr->GetFormatType(), kTrue);
	}

	// Selects the type's radio (none without a type) and enables the groups the type uses; the others are emptied.
	void SetEnableOrDisableForFormatWidgets(INumoFormulaFormatType::FormatType formatType, bool16 typeGiven) {
		const int32 type = static_cast<int32>(formatType);
		for (int32 n = 0; n < 6; ++n)
			SetTriStateControlData(WidgetID(kNumoUIFormatType0RadioWidgetID.Get() + static_cast<uint32>(n)),
								   typeGiven && type == n ? ITriStateControlData::kSelected : ITriStateControlData::kUnselected,
								   nil, kTrue, kFalse);
		InterfacePtr<IPanelControlData> panelControlData(this, IID_IPANELCONTROLDATA);
		if (!NUMO_CHECK(panelControlData)) return;
		std::vector<InterfacePtr<IControlView>> groups;
		for (const FormatGroup& g : kFormatGroups) {
			InterfacePtr<IControlView> groupControlView = Access::Widget<IControlView>(panelControlData, g.group);
			if (!::numo::CheckNotNil(groupControlView != nullptr, __FILE__, __LINE__, g.name)) return;
			groups.push_back(groupControlView);
		}
		// Any type outside the six is shown as a custom one.
		const int32 column = type >= 0 && type <= 4 ? type : 5;
		for (std::size_t i = 0; i < groups.size(); ++i) {
			if (kFormatGroups[i].types[column])
				groups[i]->Enable(kTrue, kTrue);
			else
				groups[i]->Disable(kTrue);
		}
		for (std::size_t i = 0; i < groups.size(); ++i) {
			if (groups[i]->IsEnabled()) continue;
			if (kFormatGroups[i].field == kNumoUIUseThousandsSeparatorCheckBoxWidgetID)
				SetTriStateControlData(kFormatGroups[i].field, ITriStateControlData::kUnselected, nil, kTrue, kFalse);
			else
				SetTextControlData(kFormatGroups[i].field, PMString(), nil, kTrue, kFalse);
		}
	}

	// Applies the list to every selected formula's text, one command each, or to the workspace's defaults.
	void ApplyFormatAttributes(AttrList& attributes) {
		InterfacePtr<IUIDListData> uidListData(this, IID_IUIDLISTDATA);
		if (!NUMO_CHECK(uidListData)) return;
		const UIDList* selectedFormulaUIDList = uidListData->GetRef();
		if (!NUMO_CHECK(selectedFormulaUIDList)) return;
		const UIDList formulas = *selectedFormulaUIDList;
		if (formulas.IsEmpty()) {
			IActiveContext* context = Access::ActiveContext();
			IWorkspace* workspace = context ? context->GetContextWorkspace() : nullptr;
			if (!NUMO_CHECK(workspace)) return;
			InterfacePtr<ICommand> applyTextAttrCmd(CmdUtils::CreateCommand(kApplyTextAttrCmdBoss));
			if (!NUMO_CHECK(applyTextAttrCmd)) return;
			applyTextAttrCmd->SetItemList(UIDList(::GetUIDRef(workspace)));
			InterfacePtr<ITextAttributes> applyTextAttrData(applyTextAttrCmd, IID_ITEXTATTRIBUTES);
			if (!NUMO_CHECK(applyTextAttrData)) return;
			applyTextAttrData->ApplyAttributes(attributes.get());
			NUMO_CHECK_COMMAND(CmdUtils::ProcessCommand(applyTextAttrCmd), applyTextAttrCmd);
			return;
		}
		for (int32 i = 0; i < formulas.Length(); ++i) {
			InterfacePtr<INumoFormulaTextThread> formulaTextThread(formulas.GetRef(i), IID_INUMOFORMULATEXTTHREAD);
			if (!NUMO_CHECK(formulaTextThread)) return;
			InterfacePtr<ITextModel> textModel(formulaTextThread->QueryTextModel());
			if (!NUMO_CHECK(textModel)) return;
			const int32 start = formulaTextThread->GetStart();
			K2Vector<RangeData> range{RangeData(start, start + formulaTextThread->GetLength())};
			if (!NumoUIFormatAttributes::Apply(textModel, range, attributes)) return;
		}
	}

private:
	int32 EditState() const {
		InterfacePtr<IIntData> intData(this, IID_IINTDATA);
		return intData ? intData->Get() : kNumoUIFormulaEditIdle;
	}

	UIDList SelectedFormulas() const {
		InterfacePtr<IUIDListData> uidListData(this, IID_IUIDLISTDATA);
		const UIDList* list = uidListData ? uidListData->GetRef() : nullptr;
		return list ? *list : UIDList();
	}

	// A first selected formula that the document no longer holds empties the selection.
	void ForgetDeletedFormula() {
		InterfacePtr<IUIDListData> uidListData(this, IID_IUIDLISTDATA);
		const UIDList* list = uidListData ? uidListData->GetRef() : nullptr;
		if (!list || list->IsEmpty()) return;
		IDataBase* db = list->GetDataBase();
		const UID first = list->First();
		if (!db || first == kInvalidUID || db->GetClass(first) == kInvalidClass) uidListData->Set(UIDList());
	}

	void RebuildList(IPanelControlData* panel) {
		InterfacePtr<ITreeViewMgr> treeViewMgr = Access::Widget<ITreeViewMgr>(panel, kNumoUITreeViewWidgetID);
		if (!NUMO_CHECK(treeViewMgr)) return;
		treeViewMgr->ChangeRoot(kFalse);
	}

	// The document's formula list changed: an edit of another formula ends, and the selection is read again without
	// the formulas a new-formula command has just made.
	void ListChanged(IPanelControlData* panel, void* changedBy) {
		UIDList excluded(Access::FrontDataBase());
		auto* command = static_cast<IPMUnknown*>(changedBy);
		if (command && ::GetClass(command) == kNumoNewFormulaCmdBoss) {
			InterfacePtr<ICommand> newFormulaCmd(command, IID_ICOMMAND);
			const UIDList* items = newFormulaCmd ? newFormulaCmd->GetItemList() : nullptr;
			if (!NUMO_CHECK(items)) return;
			for (UID uid : *items) excluded.Append(uid);
		}
		InterfacePtr<IIntData> intData(this, IID_IINTDATA);
		if (!NUMO_CHECK(intData)) return;
		if (intData->Get() == kNumoUIFormulaEditActive) Utils<INumoUIPanelUtils>()->StopEdittingFormula(panel);
		Access::TakeListSelection(GetBoss(), &excluded);
		Utils<INumoUIPanelUtils>()->UpdateInfoTextOfFormulaCount(panel, kNumoUIFormulaCountInfoTextWidgetID);
		HandleGoToAndDeleteFormulaButtons();
	}

	// The user picked rows of the list: while a formula is edited it is committed first, and a refusal keeps it.
	void ListSelectionChanged(IPanelControlData* panel) {
		if (EditState() == kNumoUIFormulaEditIdle || SelectedFormulas().IsEmpty()) {
			ShowListSelection(panel);
			return;
		}
		InterfacePtr<ITreeViewController> treeViewController =
			Access::Widget<ITreeViewController>(panel, kNumoUITreeViewWidgetID);
		if (!NUMO_CHECK(treeViewController)) return;
		const NodeIDList picked = Access::SelectedRows(panel);
		if (Utils<INumoUIPanelUtils>()->SetNewFormula(panel)) {
			treeViewController->DeselectAll(kFalse, kTrue);
			for (const NodeID& node : picked) treeViewController->Select(node, kFalse, kTrue);
			ShowListSelection(panel);
			return;
		}
		const UIDList edited = SelectedFormulas();
		if (!NUMO_CHECK_TRUE(edited.size() == 1)) return;
		if (treeViewController->CountSelectedItems() > 0) treeViewController->DeselectAll(kFalse, kTrue);
		treeViewController->Select(UIDNodeID::Create(edited.First()), kFalse, kTrue);
	}

	// The list's selection becomes the panel's: the edit box shows a single formula; the format section follows.
	void ShowListSelection(IPanelControlData* panel) {
		SetSelectedFormulasToFormulasPanelUIDListData();
		HandleGoToAndDeleteFormulaButtons();
		const UIDList formulas = SelectedFormulas();
		InterfacePtr<IControlView> formulaEditBoxControlView = Access::Widget<IControlView>(panel, kNumoUIEditFormulaWidgetID);
		if (!NUMO_CHECK(formulaEditBoxControlView)) return;
		if (formulas.size() == 1) {
			InterfacePtr<INumoFormula> formula(formulas.GetRef(0), IID_INUMOFORMULA);
			if (!NUMO_CHECK(formula)) return;
			if (!formulaEditBoxControlView->IsEnabled()) formulaEditBoxControlView->Enable(kTrue, kTrue);
			EnableWidget(panel, kNumoUINewFormulaButtonWidgetID, false);
			SetTextControlData(kNumoUIEditFormulaWidgetID, Access::Verbatim(PMString(formula->GetText())), nil, kTrue, kTrue);
		} else if (formulaEditBoxControlView->IsEnabled()) {
			SetTextControlData(kNumoUIEditFormulaWidgetID, PMString(), nil, kTrue, kTrue);
			formulaEditBoxControlView->Disable(kTrue);
			EnableWidget(panel, kNumoUINewFormulaButtonWidgetID, false);
			Access::SwitchOffEditWidgets(panel);
		}
		ShowFormatAttributesFromFormulasTreeView();
	}

	// The edit box took the key focus: a new formula is made where none is selected, and the edited one is marked.
	void StartEditing(IPanelControlData* panel) {
		InterfacePtr<IIntData> intData(this, IID_IINTDATA);
		if (!NUMO_CHECK(intData)) return;
		const UIDList formulas = SelectedFormulas();
		UIDRef edited;
		if (formulas.IsEmpty()) {
			IActiveContext* context = Access::ActiveContext();
			InterfacePtr<INumoSelectionSuite> selectionSuite(context ? context->GetContextSelection() : nullptr,
															  IID_INUMOSELECTIONSUITE);
			if (!NUMO_CHECK(selectionSuite)) return;
			if (!selectionSuite->CanCreateFormula()) return;
			intData->Set(kNumoUIFormulaEditNewFormula);
			if (!NUMO_CHECK_SUCCESS(selectionSuite->CreateFormula(WideString(), &edited))) {
				intData->Set(kNumoUIFormulaEditIdle);
				return;
			}
			InterfacePtr<ITreeViewController> treeViewController =
				Access::Widget<ITreeViewController>(panel, kNumoUITreeViewWidgetID);
			if (!NUMO_CHECK(treeViewController)) return;
			treeViewController->Select(UIDNodeID::Create(edited.GetUID()), kTrue, kTrue);
		} else if (formulas.size() == 1) {
			intData->Set(kNumoUIFormulaEditActive);
			edited = formulas.GetRef(0);
		} else {
			NUMO_CHECK_TRUE(formulas.size() <= 1);
			return;
		}

		InterfacePtr<INumoFormulaTextThread> formulaTextThread(Access::FrontDataBase(), edited.GetUID(),
															   IID_INUMOFORMULATEXTTHREAD);
		if (!NUMO_CHECK(formulaTextThread)) return;
		InterfacePtr<ITextModel> textModel(formulaTextThread->QueryTextModel());
		if (!NUMO_CHECK(textModel)) return;
		AttrList attrList = std::make_shared<AttributeBossList>();
		InterfacePtr<ITextAttrInt16> editingAttr(
			static_cast<ITextAttrInt16*>(CreateObject(kNumoEditingFormulaAttrBoss, IID_ITEXTATTRINT16)));
		if (!NUMO_CHECK(editingAttr)) return;
		editingAttr->Set(1);
		attrList->ApplyAttribute(editingAttr, kInvalidClass);
		InterfacePtr<ITextModelCmds> textModelCmds(textModel, IID_ITEXTMODELCMDS);
		if (!NUMO_CHECK(textModelCmds)) return;

		const int32 start = formulaTextThread->GetStart();
		PMString position;
		if (!PositionOf(textModel, start, position)) return;
		SetTextControlData(kNumoUIFormulaPositionTextWidgetID, position, nil, kTrue, kTrue);
		if (InterfacePtr<IControlView> positionView = Access::Widget<IControlView>(panel, kNumoUIFormulaPositionTextWidgetID))
			positionView->Show(kTrue);
		EnableWidget(panel, kNumoUIInsertFunctionButtonWidgetID, true);
		EnableWidget(panel, kNumoUISelectCellsButtonWidgetID, true);
		EnableWidget(panel, kNumoUINewFormulaButtonWidgetID, false);

		const int32 length = formulaTextThread->GetLength() - 1;
		if (length <= 0) return;
		InterfacePtr<ICommand> applyCmd(textModelCmds->ApplyCmd(start, length, attrList, kCharAttrStrandBoss));
		if (!NUMO_CHECK(applyCmd)) return;
		NUMO_CHECK_COMMAND(CmdUtils::ProcessCommand(applyCmd), applyCmd);
	}

	// Where the formula stands: its table's name, a point and its cell; empty outside tables. False when the table
	// or its cell cannot be told.
	static bool PositionOf(ITextModel* textModel, int32 start, PMString& position) {
		position.Clear();
		position.SetTranslated();
		Utils<ITableUtils> tableUtils;
		if (!tableUtils || !tableUtils->InsideTable(textModel, start)) return true;
		InterfacePtr<INumoContext> context(tableUtils->GetTableModel(textModel, start), IID_INUMOCONTEXT);
		if (!NUMO_CHECK(context)) return false;
		PMString name = context->GetName();
		if (name.IsTranslatable() && !name.HasTranslated()) name.Translate();
		InterfacePtr<ITextStoryThread> storyThread(textModel->QueryStoryThread(start));
		if (!NUMO_CHECK(storyThread)) return false;
		InterfacePtr<ICellContent> cellContent(storyThread, IID_ICELLCONTENT);
		if (!NUMO_CHECK(cellContent)) return false;
		const GridAddress cell = cellContent->GetGridAddress();
		position.Append(name);
		position.Append(".");
		position.Append(Utils<INumoUIPanelUtils>()->ConvertIntToLetters(cell.col));
		position.AppendNumber(cell.row + 1);
		position.SetTranslated();
		return true;
	}

	void GoToFormula(IPanelControlData* panel) {
		const NodeIDList rows = Access::SelectedRows(panel);
		if (rows.size() != 1) return;
		TreeNodePtr<UIDNodeID> uidNodeID(rows.front());
		if (!NUMO_CHECK(uidNodeID.get())) return;
		Utils<INumoUIPanelUtils>()->SelectFormula(UIDRef(Access::FrontDataBase(), uidNodeID->GetUID()));
	}

	// False when the call ends without the live result: nothing was deleted.
	bool DeleteSelectedFormulas(IPanelControlData* panel) {
		const UIDList formulas = SelectedFormulas();
		if (formulas.IsEmpty()) return true;
		if (!Access::DeleteFormulas(panel, formulas)) return false;
		SetTextControlData(kNumoUIEditFormulaWidgetID, PMString(), nil, kTrue, kFalse);
		return true;
	}

	void ShowLiveResult() {
		PMString result;
		GetFormulaResult(GetTextControlData(kNumoUIEditFormulaWidgetID), result);
		result.SetTranslated();
		SetTextControlData(kNumoUIFormulaResultTextWidgetID, result, nil, kTrue, kTrue);
	}

	void FormatFieldChanged(const WidgetID& widget, const ClassID& theChange) {
		AttrList attrList = std::make_shared<AttributeBossList>();
		const PMString text = GetTextControlData(widget);
		if (widget == kNumoUIDecimalPlacesEditWidgetID || widget == kNumoUILeadingZerosEditWidgetID) {
			const bool decimals = widget == kNumoUIDecimalPlacesEditWidgetID;
			// An emptied field is on its way to a new number.
			if (text.IsEmpty()) return;
			int32 error = 0;
			const int32 number = text.GetAsNumber(&error);
			if (error || number < 0 || number > (decimals ? kNumoUIMaxDecimalPlaces : kNumoUIMaxLeadingZeros)) {
				RefuseField(decimals ? kNumoUIIncorrectDecimalPlacesAlertKey : kNumoUIIncorrectLeadingZerosAlertKey);
				return;
			}
			InterfacePtr<ITextAttrInt16> attr(static_cast<ITextAttrInt16*>(CreateObject(
				decimals ? kNumoFormulaDecimalPlacesAttrBoss : kNumoFormulaLeadingZerosAttrBoss, IID_ITEXTATTRINT16)));
			if (!NUMO_CHECK(attr)) return;
			attr->Set(static_cast<int16>(number));
			attrList->ApplyAttribute(attr, kInvalidClass);
		} else if (widget == kNumoUICurrencyFormatEditWidgetID || widget == kNumoUIPercentageFormatEditWidgetID) {
			const bool currency = widget == kNumoUICurrencyFormatEditWidgetID;
			if (!text.Contains(PMString("#"))) {
				// Judged when committed, not at each key: a pattern may begin with its symbol, as "$#" does.
				if (theChange == kTextCommittedMessage)
					RefuseField(currency ? kNumoUIIncorrectCurrencyFormatAlertKey : kNumoUIIncorrectPercentageFormatAlertKey);
				return;
			}
			if (!AddString(attrList, currency ? kNumoFormulaCurrencyFormatAttrBoss : kNumoFormulaPercentageFormatAttrBoss, text))
				return;
		} else if (widget == kNumoUIUserDefinedFormatEditWidgetID) {
			if (theChange == kTextCommittedMessage && !AddString(attrList, kNumoFormulaCustomFormatAttrBoss, text)) return;
		}
		if (attrList->CountBosses() == 0) return;
		Apply(attrList);
		ShowLiveResult();
	}

	void RefuseField(const char* alertKey) {
		CAlert::WarningAlert(PMString(alertKey));
		ShowFormatAttributesFromFormulasTreeView();
	}

	static bool AddString(AttrList& attrList, const ClassID& attrClass, const PMString& text) {
		InterfacePtr<ITextAttrString> attr(static_cast<ITextAttrString*>(CreateObject(attrClass, IID_ITEXTATTRSTRING)));
		if (!NUMO_CHECK(attr)) return false;
		PMString value(text);
		value.SetTranslatable(kFalse);
		attr->Set(value);
		attrList->ApplyAttribute(attr, kInvalidClass);
		return true;
	}

	void FormatTypeChosen(const WidgetID& radio) {
		InterfacePtr<INumoFormulaFormatType> attr(
			static_cast<INumoFormulaFormatType*>(CreateObject(kNumoFormulaFormatTypeAttrBoss, IID_INUMOFORMULAFORMATTYPE)));
		if (!NUMO_CHECK(attr)) return;
		attr->SetFormatType(static_cast<INumoFormulaFormatType::FormatType>(radio.Get() - kNumoUIFormatType0RadioWidgetID.Get()));
		AttrList attrList = std::make_shared<AttributeBossList>();
		attrList->ApplyAttribute(attr, kInvalidClass);
		Apply(attrList);
		AttrList common = std::make_shared<AttributeBossList>();
		GetSameFormatAttributesOfFormulas(SelectedFormulas(), common);
		DisplayAttributesIntoWidgets(common);
	}

	void ThousandsSeparatorChanged() {
		InterfacePtr<ITextAttrBoolean> attr(
			static_cast<ITextAttrBoolean*>(CreateObject(kNumoFormulaUseThousandsSeparatorAttrBoss, IID_ITEXTATTRBOOLEAN)));
		if (!NUMO_CHECK(attr)) return;
		attr->Set(GetTriStateControlData(kNumoUIUseThousandsSeparatorCheckBoxWidgetID) == ITriStateControlData::kSelected);
		AttrList attrList = std::make_shared<AttributeBossList>();
		attrList->ApplyAttribute(attr, kInvalidClass);
		Apply(attrList);
	}

	// Applies the list; a selection change that the change of a text selection's attributes brings while it is
	// applied is not the user's, and is let pass unheard. The mute flag never outlives the apply.
	void Apply(AttrList& attrList) {
		InterfacePtr<IBoolData> muteBoolData(this, IID_IBOOLDATA);
		IActiveContext* context = Access::ActiveContext();
		InterfacePtr<INumoUISelectionSuite> suite(context ? context->GetContextSelection() : nullptr,
												  IID_INUMOUISELECTIONSUITE);
		const bool mute = muteBoolData && suite && suite->IsTextSelection();
		if (mute) muteBoolData->Set(kTrue);
		ApplyFormatAttributes(attrList);
		if (mute) muteBoolData->Set(kFalse);
	}

	static void EnableWidget(IPanelControlData* panel, const WidgetID& widget, bool enable) {
		Access::ChangeWidget(panel, widget, enable ? Access::WidgetChange::kEnable : Access::WidgetChange::kDisable,
							 "controlView");
	}
};

REGISTER_PMINTERFACE(NumoUIFormulasPanelWidgetObserver, kNumoUIFormulasPanelWidgetObserverImpl);
