#include <memory>

#include "CAlert.h"
#include "CDialogController.h"
#include "CmdUtils.h"
#include "CreateObject.h"
#include "ErrorUtils.h"
#include "IActiveContext.h"
#include "IBoolData.h"
#include "IDocument.h"
#include "IDropDownListController.h"
#include "IEditBoxAttributes.h"
#include "IIntData.h"
#include "INumoContext.h"
#include "INumoContextAccess.h"
#include "INumoContextMgr.h"
#include "INumoFormula.h"
#include "INumoFormulaList.h"
#include "INumoName.h"
#include "INumoNameTable.h"
#include "IPanelControlData.h"
#include "IStringListControlData.h"
#include "IUIDData.h"
#include "IWideStringData.h"
#include "IWorkspace.h"
#include "InterfacePtr.h"
#include "NumoCheck.h"
#include "NumoTerm.h"
#include "NumoUINameCommands.h"
#include "NumoUINameRules.h"
#include "NumoUINamesPanelID.h"
#include "NumoUIPanels.h"
#include "PlugInRegistration.h"

namespace {

// The alert of each name rule, in the order the rules are tested.
struct RuleAlert {
	NumoUINameRules::Rule rule;
	const char* key;
};
constexpr RuleAlert kRuleAlerts[] = {
	{NumoUINameRules::Rule::kEmpty, kNumoUINoNameKey},
	{NumoUINameRules::Rule::kNumber, kNumoUINameCantBeNumberKey},
	{NumoUINameRules::Rule::kAddress, kNumoUINameCantBeAddressKey},
	{NumoUINameRules::Rule::kCharacters, kNumoUIWrongStringForNameKey},
};

// The answer "Yes" of the question whether formulas follow a renamed name.
constexpr int16 kYes = 1;

// The text of an error code as the user reads it.
PMString ErrorText(ErrorCode code) {
	PMString text = ErrorUtils::PMGetErrorString(code, nil);
	text.Translate();
	text.SetTranslated();
	return text;
}

}  // namespace

// The Edit Name dialog: shows the name to edit (or none, for a new one) with its context, checks what the user
// typed against the name rules, the other names and the formula language, and hands the changes to the model.
// Everything it reads and writes lies in the dialog's widgets and in two data interfaces of its boss.
class NumoUIEditNameDialogController : public CDialogController {
public:
	explicit NumoUIEditNameDialogController(IPMUnknown* boss) : CDialogController(boss) {}
	~NumoUIEditNameDialogController() override = default;

	void InitializeDialogFields(IActiveContext*) override;
	WidgetID ValidateDialogFields(IActiveContext*) override;
	void ApplyDialogFields(IActiveContext*, const WidgetID&) override;

	// kTrue when the name obeys the name rules; otherwise the alert of the first rule broken is shown.
	bool16 IsItRightStringForName(WideString& name);
	// kTrue when the context's names hold one of that text other than the name being edited.
	bool16 DoesNameExistInContext(PMString name, UIDRef& context);

private:
	WidgetID ValidateContext(IPanelControlData* panel, INumoContextMgr* contextMgr, UIDRef& chosen);
	bool IsNameTaken(const PMString& name, const UIDRef& chosen, INumoContextMgr* contextMgr);
	WidgetID ValidateFormula(IPanelControlData* panel);
	void ShowFormulaError(IPanelControlData* panel, const PMString& message, int32 errStart, int32 errLength);

	ErrorCode AddName(const UIDRef& context, const PMString& name, const PMString& comment, const PMString& formula,
					  UIDRef& made);
	ErrorCode ChangeName(const UIDRef& name, const UIDRef& context, const PMString& nameText, const PMString& comment,
						 const PMString& formula, UIDRef& moved);
	ErrorCode FollowRename(const UIDRef& owner, const PMString& oldName, const PMString& newName);
	static bool IsNameUsed(INumoFormulaList* formulaList, const WideString& name);
	ErrorCode EvaluateIfLive();
	ErrorCode Move(const UIDRef& name, const UIDRef& context, UIDRef& moved);
};

using Controller = NumoUIEditNameDialogController;

// The contexts of the front document, in its order, fill the drop-down; the name's own context is chosen for an
// existing name, the opener's proposal for a new one.
void Controller::InitializeDialogFields(IActiveContext*) {
	InterfacePtr<IPanelControlData> panelControlData(this, IID_IPANELCONTROLDATA);
	if (!NUMO_CHECK(panelControlData)) return;
	InterfacePtr<INumoContextMgr> contextMgr(NumoUIPanels::QueryFrontContextMgr());
	if (!NUMO_CHECK(contextMgr)) return;
	IControlView* dropDown = panelControlData->FindWidget(kNumoUIEditNameContextDropDownWidgetID, 9999);
	InterfacePtr<IStringListControlData> stringListControlData(dropDown, IID_ISTRINGLISTCONTROLDATA);
	InterfacePtr<IDropDownListController> dropDownListController(dropDown, IID_IDROPDOWNLISTCONTROLLER);
	if (!NUMO_CHECK(stringListControlData) || !NUMO_CHECK(dropDownListController)) return;
	stringListControlData->Clear(kTrue, kTrue);
	for (int32 i = 0; i < contextMgr->GetContextCount(); ++i) {
		InterfacePtr<INumoContext> context(contextMgr->QueryNthContext(i));
		if (!NUMO_CHECK(context)) break;
		stringListControlData->AddString(context->GetName(), IStringListControlData::kEnd, kTrue, kTrue);
	}
	InterfacePtr<IUIDData> nameUIDData(this, IID_INUMOUINAMEUIDDATA);
	if (!NUMO_CHECK(nameUIDData)) return;
	const UIDRef nameRef = nameUIDData->GetRef();
	if (nameRef.GetUID() == kInvalidUID) {
		for (const WidgetID& box : {kNumoUIEditNameNameEditBoxWidgetID, kNumoUIEditNameFormulaEditBoxWidgetID,
									kNumoUIEditNameCommentEditBoxWidgetID})
			SetTextControlData(box, PMString(), nil, kTrue, kTrue);
		InterfacePtr<IUIDData> contextUIDData(this, IID_IUIDDATA);
		if (!NUMO_CHECK(contextUIDData)) return;
		dropDownListController->Select(contextMgr->GetContextIndex(contextUIDData->GetItemUID()), kTrue, kTrue);
		return;
	}
	InterfacePtr<INumoName> name(nameRef, IID_INUMONAME);
	if (!NUMO_CHECK(name)) return;
	SetTextControlData(kNumoUIEditNameNameEditBoxWidgetID, NumoUIPanels::Verbatim(name->GetName()), nil, kTrue, kTrue);
	SetTextControlData(kNumoUIEditNameCommentEditBoxWidgetID, NumoUIPanels::Verbatim(name->GetComment()), nil, kTrue,
					   kTrue);
	InterfacePtr<INumoFormula> formula(name, IID_INUMOFORMULA);
	if (!NUMO_CHECK(formula)) return;
	PMString formulaText(formula->GetText());
	formulaText.SetTranslatable(kFalse);
	SetTextControlData(kNumoUIEditNameFormulaEditBoxWidgetID, formulaText, nil, kTrue, kTrue);
	InterfacePtr<INumoContextAccess> contextAccess(name, IID_INUMOCONTEXTACCESS);
	if (!NUMO_CHECK(contextAccess)) return;
	InterfacePtr<INumoContext> context(contextAccess->GetContextRef(), IID_INUMOCONTEXT);
	if (!NUMO_CHECK(context)) return;
	dropDownListController->Select(contextMgr->GetContextIndex(context), kTrue, kTrue);
}

// The chosen context is written first; then the name's rules, its uniqueness, the formula's presence, its parse and
// its result. What validation could not check is refused too, so that nothing unchecked is applied.
WidgetID Controller::ValidateDialogFields(IActiveContext*) {
	InterfacePtr<IPanelControlData> panelControlData(this, IID_IPANELCONTROLDATA);
	if (!NUMO_CHECK(panelControlData)) return kNumoUIEditNameContextDropDownWidgetID;
	InterfacePtr<INumoContextMgr> contextMgr(NumoUIPanels::QueryFrontContextMgr());
	if (!NUMO_CHECK(contextMgr)) return kNumoUIEditNameContextDropDownWidgetID;
	UIDRef chosen;
	if (const WidgetID refused = ValidateContext(panelControlData, contextMgr, chosen); refused.IsValid()) return refused;

	PMString name = GetTextControlData(kNumoUIEditNameNameEditBoxWidgetID);
	name.SetTranslated();
	WideString wideName(name);
	if (!IsItRightStringForName(wideName)) return kNumoUIEditNameNameEditBoxWidgetID;
	if (IsNameTaken(name, chosen, contextMgr)) {
		CAlert::WarningAlert(PMString(kNumoUISameNameKey));
		return kNumoUIEditNameNameEditBoxWidgetID;
	}
	if (GetTextControlData(kNumoUIEditNameFormulaEditBoxWidgetID).IsEmpty()) {
		CAlert::WarningAlert(PMString(kNumoUINoFormulaKey));
		return kNumoUIEditNameFormulaEditBoxWidgetID;
	}
	return ValidateFormula(panelControlData);
}

WidgetID Controller::ValidateContext(IPanelControlData* panel, INumoContextMgr* contextMgr, UIDRef& chosen) {
	InterfacePtr<IDropDownListController> dropDownListController(
		panel->FindWidget(kNumoUIEditNameContextDropDownWidgetID, 9999), IID_IDROPDOWNLISTCONTROLLER);
	if (!NUMO_CHECK(dropDownListController)) return kNumoUIEditNameContextDropDownWidgetID;
	// No entry chosen (a proposed context the document does not have): the user chooses one.
	InterfacePtr<INumoContext> context(contextMgr->QueryNthContext(dropDownListController->GetSelected()));
	if (!NUMO_CHECK(context)) return kNumoUIEditNameContextDropDownWidgetID;
	InterfacePtr<IUIDData> contextUIDData(this, IID_IUIDDATA);
	if (!NUMO_CHECK(contextUIDData)) return kNumoUIEditNameContextDropDownWidgetID;
	chosen = ::GetUIDRef(context);
	contextUIDData->Set(chosen);
	return kInvalidWidgetID;
}

// A global name is unique in the whole document; a table's name in its table and among the global names.
bool Controller::IsNameTaken(const PMString& name, const UIDRef& chosen, INumoContextMgr* contextMgr) {
	IDataBase* db = ::GetDataBase(contextMgr);
	if (chosen.GetUID() == UID(1)) {
		for (int32 i = 0; i < contextMgr->GetContextCount(); ++i) {
			UIDRef each(db, contextMgr->GetNthContextUID(i));
			if (DoesNameExistInContext(name, each)) return true;
		}
		return false;
	}
	UIDRef global(db, UID(1));
	UIDRef table(chosen);
	return DoesNameExistInContext(name, global) || DoesNameExistInContext(name, table);
}

// The formula parses on the dialog's own formula, which the model places where the name is, and has no error for a
// value; a refusal gives the formula box the focus with the error's range selected.
WidgetID Controller::ValidateFormula(IPanelControlData* panel) {
	InterfacePtr<INumoFormula> formula(this, IID_INUMOFORMULA);
	if (!NUMO_CHECK(formula)) return kNumoUIEditNameFormulaEditBoxWidgetID;
	int32 errStart = 0;
	int32 errLength = 0;
	const ErrorCode parsed =
		formula->Parse(WideString(GetTextControlData(kNumoUIEditNameFormulaEditBoxWidgetID)), &errStart, &errLength);
	if (parsed != kSuccess) {
		ShowFormulaError(panel, ErrorText(parsed), errStart, errLength);
		return kNumoUIEditNameFormulaErrorFocusWidgetID;
	}
	std::unique_ptr<NumoTerm> resultTerm(formula->GetResultTerm());
	if (!NUMO_CHECK(resultTerm)) return kNumoUIEditNameFormulaEditBoxWidgetID;
	if (resultTerm->GetType() != kNumoErrorTermType) return kInvalidWidgetID;
	PMString message(resultTerm->GetAsString(0));
	message.SetTranslatable(kFalse);
	ShowFormulaError(panel, message, errStart, errLength);
	return kNumoUIEditNameFormulaErrorFocusWidgetID;
}

void Controller::ShowFormulaError(IPanelControlData* panel, const PMString& message, int32 errStart, int32 errLength) {
	CAlert::WarningAlert(message);
	panel->SetKeyboardFocus(kNumoUIEditNameFormulaEditBoxWidgetID);
	InterfacePtr<IEditBoxAttributes> editBoxAttributes(panel->FindWidget(kNumoUIEditNameFormulaEditBoxWidgetID, 9999),
													   IID_IEDITBOXATTRIBUTES);
	if (!NUMO_CHECK(editBoxAttributes)) return;
	editBoxAttributes->SetSelection(errStart, errStart + errLength);
}

bool16 Controller::IsItRightStringForName(WideString& name) {
	const NumoUINameRules::Rule broken = NumoUINameRules::FirstBroken(name);
	for (const RuleAlert& alert : kRuleAlerts)
		if (alert.rule == broken) {
			CAlert::WarningAlert(PMString(alert.key));
			return kFalse;
		}
	return kTrue;
}

bool16 Controller::DoesNameExistInContext(PMString name, UIDRef& context) {
	if (!NUMO_CHECK(context.GetDataBase())) return kFalse;
	InterfacePtr<INumoContext> contextObject(context, IID_INUMOCONTEXT);
	if (!::numo::CheckNotNil(contextObject != nullptr, __FILE__, __LINE__, "context")) return kFalse;
	InterfacePtr<INumoNameTable> nameTable(contextObject, IID_INUMONAMETABLE);
	if (!NUMO_CHECK(nameTable)) return kFalse;
	const UID found = nameTable->FindName(WideString(name));
	if (found == kInvalidUID) return kFalse;
	InterfacePtr<IUIDData> nameUIDData(this, IID_INUMOUINAMEUIDDATA);
	if (!NUMO_CHECK(nameUIDData)) return kFalse;
	return found != nameUIDData->GetItemUID() ? kTrue : kFalse;
}

// The changes go to the model as one sequence of commands: a new name's add; an existing name's modify, then the
// renaming in formulas or the evaluation, then the move. When one of them fails, none of them stays, and one alert
// tells why.
void Controller::ApplyDialogFields(IActiveContext*, const WidgetID&) {
	const PMString nameText = GetTextControlData(kNumoUIEditNameNameEditBoxWidgetID);
	InterfacePtr<IUIDData> contextUIDData(this, IID_IUIDDATA);
	if (!NUMO_CHECK(contextUIDData)) return;
	const UIDRef context = contextUIDData->GetRef();
	const PMString formulaText = GetTextControlData(kNumoUIEditNameFormulaEditBoxWidgetID);
	const PMString commentText = GetTextControlData(kNumoUIEditNameCommentEditBoxWidgetID);
	InterfacePtr<IUIDData> nameUIDData(this, IID_INUMOUINAMEUIDDATA);
	if (!NUMO_CHECK(nameUIDData)) return;
	const UIDRef name = nameUIDData->GetRef();

	UIDRef result = name;
	ICommandSequence* sequence = CmdUtils::BeginCommandSequence();
	const ErrorCode error = name.GetUID() == kInvalidUID
								? AddName(context, nameText, commentText, formulaText, result)
								: ChangeName(name, context, nameText, commentText, formulaText, result);
	if (error != kSuccess) {
		CmdUtils::AbortCommandSequence(sequence);
		CAlert::WarningAlert(ErrorText(error));
		return;
	}
	CmdUtils::EndCommandSequence(sequence);
	nameUIDData->Set(result);
}

ErrorCode Controller::AddName(const UIDRef& context, const PMString& name, const PMString& comment,
							  const PMString& formula, UIDRef& made) {
	InterfacePtr<ICommand> addNameCmd(NumoUINameCommands::NameCommand(kNumoAddNameCmdBoss, context, name, comment, formula));
	if (!NUMO_CHECK(addNameCmd)) return kFailure;
	const ErrorCode result = CmdUtils::ProcessCommand(addNameCmd);
	if (!NUMO_CHECK_COMMAND(result, addNameCmd)) return result;
	made = addNameCmd->GetItemList()->GetRef(0);
	return kSuccess;
}

ErrorCode Controller::ChangeName(const UIDRef& nameRef, const UIDRef& context, const PMString& nameText,
								 const PMString& comment, const PMString& formulaText, UIDRef& moved) {
	InterfacePtr<INumoName> name(nameRef, IID_INUMONAME);
	if (!NUMO_CHECK(name)) return kFailure;
	InterfacePtr<INumoFormula> formula(name, IID_INUMOFORMULA);
	if (!NUMO_CHECK(formula)) return kFailure;
	const PMString oldName = name->GetName();
	const bool renamed = nameText != oldName;
	if (renamed || !(WideString(formulaText) == formula->GetText()) || comment != name->GetComment()) {
		InterfacePtr<ICommand> modifyNameCmd(NumoUINameCommands::NameCommand(kNumoModifyNameCmdBoss, nameRef, nameText, comment, formulaText));
		if (!NUMO_CHECK(modifyNameCmd)) return kFailure;
		const ErrorCode modified = CmdUtils::ProcessCommand(modifyNameCmd);
		if (!NUMO_CHECK_COMMAND(modified, modifyNameCmd)) return modified;
		InterfacePtr<INumoContextAccess> contextAccess(name, IID_INUMOCONTEXTACCESS);
		if (!NUMO_CHECK(contextAccess)) return kFailure;
		const UIDRef owner = contextAccess->GetContextRef();
		const ErrorCode followed = renamed ? FollowRename(owner, oldName, nameText) : EvaluateIfLive();
		if (followed != kSuccess) return followed;
	}
	return Move(nameRef, context, moved);
}

// A renamed name that formulas use, those of the cells or of other names: the user says whether they follow it. When
// they do not (or none uses it), the document's formulas are evaluated with live updates on.
ErrorCode Controller::FollowRename(const UIDRef& owner, const PMString& oldName, const PMString& newName) {
	InterfacePtr<INumoFormulaList> formulaList(NumoUIPanels::FrontDocument(), IID_INUMOFORMULALIST);
	if (!NUMO_CHECK(formulaList)) return kFailure;
	if (!IsNameUsed(formulaList, WideString(oldName)) ||
		CAlert::ModalAlert(PMString(kNumoUIModifyNameAlertKey), PMString("Yes"), PMString("No"), PMString(), 1, 4) != kYes)
		return EvaluateIfLive();
	InterfacePtr<ICommand> replaceNameInFormulasCmd(CmdUtils::CreateCommand(kNumoReplaceNameInFormulasCmdBoss));
	if (!NUMO_CHECK(replaceNameInFormulasCmd)) return kFailure;
	replaceNameInFormulasCmd->SetItemList(UIDList(owner));
	InterfacePtr<IWideStringData> newWideStringData(replaceNameInFormulasCmd, IID_INUMONEWWSTRINGDATA);
	InterfacePtr<IWideStringData> oldWideStringData(replaceNameInFormulasCmd, IID_INUMOOLDWSTRINGDATA);
	if (!NUMO_CHECK(newWideStringData) || !NUMO_CHECK(oldWideStringData)) return kFailure;
	newWideStringData->Set(WideString(newName));
	oldWideStringData->Set(WideString(oldName));
	const ErrorCode result = CmdUtils::ProcessCommand(replaceNameInFormulasCmd);
	NUMO_CHECK_COMMAND(result, replaceNameInFormulasCmd);
	return result;
}

// A formula that cannot be had ends the search of its kind as if none used the name.
bool Controller::IsNameUsed(INumoFormulaList* formulaList, const WideString& name) {
	for (int32 i = 0; i < formulaList->GetCount(); ++i) {
		InterfacePtr<INumoFormula> each(formulaList->QueryNthFormula(i));
		if (!each) break;
		if (each->UsesName(name)) return true;
	}
	InterfacePtr<INumoContextMgr> contextMgr(NumoUIPanels::QueryFrontContextMgr());
	for (int32 i = 0; contextMgr && i < contextMgr->GetContextCount(); ++i) {
		InterfacePtr<INumoContext> context(contextMgr->QueryNthContext(i));
		InterfacePtr<INumoNameTable> nameTable(context, IID_INUMONAMETABLE);
		for (int32 j = 0; nameTable && j < nameTable->GetNameCount(); ++j) {
			InterfacePtr<INumoName> each(nameTable->QueryNthName(j));
			InterfacePtr<INumoFormula> formula(each, IID_INUMOFORMULA);
			if (!formula) return false;
			if (formula->UsesName(name)) return true;
		}
	}
	return false;
}

ErrorCode Controller::EvaluateIfLive() {
	IActiveContext* activeContext = NumoUIPanels::ActiveContext();
	InterfacePtr<IBoolData> liveUpdates(activeContext ? activeContext->GetContextWorkspace() : nullptr,
										IID_INUMOENABLEUPDATEBOOLDATA);
	if (!NUMO_CHECK(liveUpdates)) return kFailure;
	InterfacePtr<INumoFormulaList> formulaList(NumoUIPanels::FrontDocument(), IID_INUMOFORMULALIST);
	if (!NUMO_CHECK(formulaList)) return kFailure;
	if (!liveUpdates->Get() || formulaList->GetCount() <= 0) return kSuccess;
	InterfacePtr<ICommand> evaluateFormulaCmd(CmdUtils::CreateCommand(kNumoEvaluateFormulaCmdBoss));
	if (!NUMO_CHECK(evaluateFormulaCmd)) return kFailure;
	evaluateFormulaCmd->SetItemList(formulaList->GetUIDList());
	const ErrorCode result = CmdUtils::ProcessCommand(evaluateFormulaCmd);
	NUMO_CHECK_COMMAND(result, evaluateFormulaCmd);
	return result;
}

// A name whose context the user changed goes there; the name data then holds what the move made of it.
ErrorCode Controller::Move(const UIDRef& name, const UIDRef& context, UIDRef& moved) {
	InterfacePtr<INumoContextAccess> contextAccess(name, IID_INUMOCONTEXTACCESS);
	if (!NUMO_CHECK(contextAccess)) return kFailure;
	if (contextAccess->GetContextUID() == context.GetUID()) return kSuccess;
	return NumoUINameCommands::MoveName(name, context, &moved);
}

REGISTER_PMINTERFACE(NumoUIEditNameDialogController, kNumoUIEditNameDialogControllerImpl);
