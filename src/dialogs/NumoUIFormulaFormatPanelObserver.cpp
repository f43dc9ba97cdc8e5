/*
 * Turns a change in one of the panel's format widgets into at most one command on the paragraph
 * style being edited. Update takes the style from the dialog's IUIDData, lets NumoUIFormatFields
 * judge the message and read the widget into a fresh attribute list, and hands a filled list to
 * Apply. A list still empty at the end of Update means there is nothing to apply, which is how
 * refused and blank entries end. No state is kept between messages: the style and its attributes
 * are looked up anew each time.
 */
#include <memory>

#include "CWidgetObserver.h"
#include "CmdUtils.h"
#include "CreateObject.h"
#include "IActiveContext.h"
#include "ICommand.h"
#include "IControlView.h"
#include "INumoFormulaFormatType.h"
#include "IPanelControlData.h"
#include "ISession.h"
#include "IStyleGroupManager.h"
#include "IStyleInfo.h"
#include "ISubject.h"
#include "ITextAttributes.h"
#include "IUIDData.h"
#include "IWorkspace.h"
#include "InterfacePtr.h"
#include "NumoCheck.h"
#include "NumoModelIDs.h"
#include "NumoUIFormulaDialogsID.h"
#include "NumoUIID.h"
#include "PlugInRegistration.h"
#include "TextIDs.h"
#include "dialogs/NumoUIFormatFields.h"
#include "dialogs/NumoUIParaStyleDialogAccess.h"

// The Formula Format panel's observer: each change the user makes goes at once, as one attribute, to the paragraph
// style the dialog edits, and from there to the formulas in text of that style. A value its rule refuses gets its
// alert and the key focus back, and goes nowhere.
class NumoUIFormulaFormatPanelObserver : public CWidgetObserver {
public:
	explicit NumoUIFormulaFormatPanelObserver(IPMUnknown* boss) : CWidgetObserver(boss) {}
	~NumoUIFormulaFormatPanelObserver() override = default;

	void AutoAttach() override {
		for (const NumoUIFormatFields::Observed& o : NumoUIFormatFields::ObservedWidgets())
			AttachToWidget(o.widget, o.protocol, IID_IOBSERVER, nil);
	}

	void AutoDetach() override {
		// Walks the same list with the same protocols as AutoAttach, so that each attachment made
		// there is undone.
		for (const NumoUIFormatFields::Observed& o : NumoUIFormatFields::ObservedWidgets())
			DetachFromWidget(o.widget, o.protocol, IID_IOBSERVER, nil);
	}

	void Update(const ClassID& theChange, ISubject* theSubject, const PMIID& protocol, void*) override {
		// Apply gets the style group manager from this workspace, so without one the message is
		// dropped before anything is read.
		if (!WorkspaceDataBase()) return;
		auto attrList = std::make_shared<AttributeBossList>();
		InterfacePtr<IUIDData> uidData(GetTextSelectableParaDialogFromChild(::GetUIDRef(this)), IID_IUIDDATA);
		if (!NUMO_CHECK(uidData)) return;
		InterfacePtr<IStyleUnpacker> styleUnpacker = NumoUIParaStyleDialogAccess::QueryStyleUnpacker();
		if (!styleUnpacker) return;
		const UIDRef style = uidData->GetRef();
		// The widgets are reached through the dialog's boss, the same one that holds the style's
		// UIDRef.
		InterfacePtr<IPanelControlData> parentControlData(uidData, IID_IPANELCONTROLDATA);
		if (!NUMO_CHECK(parentControlData)) return;
		InterfacePtr<IControlView> controlView(theSubject, IID_ICONTROLVIEW);
		if (!NUMO_CHECK(controlView)) return;
		const WidgetID widget = controlView->GetWidgetID();
		const int32 type = NumoUIFormatFields::TypeOfRadio(widget);
		if (type >= 0) {
			// A type is chosen by the radio turned on. Only the radios take this step, and a style whose list
			// lacks the type takes the chosen one as a change.
			if (theChange != kTrueStateMessage || protocol != IID_ITRISTATECONTROLDATA) return;
			const std::unique_ptr<AttributeBossList> current = NumoUIParaStyleDialogAccess::Unpack(styleUnpacker, style);
			InterfacePtr<INumoFormulaFormatType> formulaFormatType(
				current ? static_cast<INumoFormulaFormatType*>(
							  current->QueryByClassID(kNumoFormulaFormatTypeAttrBoss, IID_INUMOFORMULAFORMATTYPE))
						: nullptr);
			// The panel's controller picks the radio with notification while it fills the fields,
			// so a message can arrive with nothing changed. If the style holds type 2 and the
			// radio for 2 comes on, the update ends here and no command is made.
			if (formulaFormatType && formulaFormatType->GetFormatTypeValue() == type) return;
			if (!NumoUIFormatFields::AddType(type, *attrList)) return;
		} else if (const NumoUIFormatFields::Field* field = NumoUIFormatFields::Find(widget)) {
			if (!NumoUIFormatFields::Judged(*field, theChange, protocol)) return;
			// A refusal adds nothing to the list, and neither does an empty number field; both
			// then fail the count test below, but only the refusal takes the focus back.
			if (NumoUIFormatFields::ReadInto(parentControlData, *field, *attrList) == NumoUIFormatFields::Read::kRefused)
				parentControlData->SetKeyboardFocus(widget);
		}
		if (attrList->CountBosses() > 0) Apply(styleUnpacker, style, *attrList);
	}

	UIDRef GetTextSelectableParaDialogFromChild(const UIDRef& child) const {
		return NumoUIParaStyleDialogAccess::GetTextSelectableParaDialogFromChild(child);
	}

private:
	// Null when the session or its active context is missing, so callers have to check the result.
	static IWorkspace* Workspace() {
		ISession* session = GetExecutionContextSession();
		IActiveContext* context = session ? session->GetActiveContext() : nullptr;
		return context ? context->GetContextWorkspace() : nullptr;
	}
	static IDataBase* WorkspaceDataBase() {
		IWorkspace* workspace = Workspace();
		return workspace ? ::GetDataBase(workspace) : nullptr;
	}

	// One edit-text-style command: the style's attributes as they are, the new one over them, and every other
	// property of the style as it stands.
	static void Apply(IStyleUnpacker* styleUnpacker, const UIDRef& style, const AttributeBossList& attrList) {
		InterfacePtr<IParaStyleGroupManager> paraStyleGroupManager(Workspace(), IID_IPARASTYLEGROUPMANAGER);
		if (!NUMO_CHECK(paraStyleGroupManager)) return;
		InterfacePtr<ICommand> editTextStyleCmd(CmdUtils::CreateCommand(kEditTextStyleCmdBoss));
		if (!NUMO_CHECK(editTextStyleCmd)) return;
		// The command's item is the style group manager; the style to edit goes in separately,
		// through the command's IUIDData.
		editTextStyleCmd->SetItemList(UIDList(::GetUIDRef(paraStyleGroupManager)));
		InterfacePtr<IUIDData> editTextStyleCmdUIDData(editTextStyleCmd, IID_IUIDDATA);
		if (!NUMO_CHECK(editTextStyleCmdUIDData)) return;
		editTextStyleCmdUIDData->Set(style);
		InterfacePtr<ITextAttributes> editTextStyleCmdTextAttrs(editTextStyleCmd, IID_ITEXTATTRIBUTES);
		if (!NUMO_CHECK(editTextStyleCmdTextAttrs)) return;
		const std::unique_ptr<AttributeBossList> styleAttributes = NumoUIParaStyleDialogAccess::Unpack(styleUnpacker, style);
		// The order matters, as the later call wins for an attribute that both lists hold. With 2
		// decimal places in the style and 3 typed, the first call sets 2 and the second 3; the
		// other way round the old value would undo the edit.
		if (styleAttributes) editTextStyleCmdTextAttrs->ApplyAttributes(styleAttributes.get());
		editTextStyleCmdTextAttrs->ApplyAttributes(&attrList);
		InterfacePtr<IStyleInfo> styleInfo(style, IID_ISTYLEINFO);
		if (!NUMO_CHECK(styleInfo)) return;
		InterfacePtr<IStyleInfo> editTextStyleCmdStyleInfo(editTextStyleCmd, IID_ISTYLEINFO);
		if (!NUMO_CHECK(editTextStyleCmdStyleInfo)) return;
		// The command has an IStyleInfo of its own, so the properties are copied across one by one
		// to keep their present values through the edit.
		editTextStyleCmdStyleInfo->SetBasedOn(styleInfo->GetBasedOn());
		editTextStyleCmdStyleInfo->SetReadOnly(styleInfo->IsReadOnly());
		int16 modifiers = 0;
		const int16 key = styleInfo->GetKeyboardShortcut(&modifiers);
		editTextStyleCmdStyleInfo->SetKeyboardShortcut(key, modifiers);
		editTextStyleCmdStyleInfo->SetModifiedTime(styleInfo->GetModifiedTime());
		const PMString name = styleInfo->GetName();
		editTextStyleCmdStyleInfo->SetName(name, name.IsTranslatable());
		editTextStyleCmdStyleInfo->SetNextStyle(styleInfo->GetNextStyle());
		editTextStyleCmdStyleInfo->SetStyleGroup(styleInfo->GetStyleGroup());
		editTextStyleCmdStyleInfo->SetLabelColor(styleInfo->GetLabelColor());
		// An earlier return leaves the style untouched, since up to here only the command has been
		// filled.
		NUMO_CHECK_COMMAND(CmdUtils::ProcessCommand(editTextStyleCmd), editTextStyleCmd);
	}
};

REGISTER_PMINTERFACE(NumoUIFormulaFormatPanelObserver, kNumoUIFormulaFormatPanelObserverImpl);
