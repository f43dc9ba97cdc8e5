#include "CDialogController.h"
#include "CreateObject.h"
#include "IActiveContext.h"
#include "IDocument.h"
#include "INumoContext.h"
#include "INumoContextMgr.h"
#include "IUIDData.h"
#include "InterfacePtr.h"
#include "NumoCheck.h"
#include "NumoUIPanels.h"
#include "NumoUITableRename.h"
#include "NumoUITablesPanelID.h"
#include "PlugInRegistration.h"

// The Rename Table dialog: the table comes in the dialog's UID data; a name the model refuses, or one another table
// has, is turned away with the old name put back; OK renames the table and follows the rename in the formulas.
class NumoUIRenameTableDialogController : public CDialogController {
public:
	explicit NumoUIRenameTableDialogController(IPMUnknown* boss) : CDialogController(boss) {}
	~NumoUIRenameTableDialogController() override = default;

	void InitializeDialogFields(IActiveContext*) override {
		InterfacePtr<INumoContext> context = Context();
		if (!NUMO_CHECK(context)) return;
		SetTextControlData(kNumoUIRenameTableNameWidgetID, NumoUIPanels::Verbatim(context->GetName()), nil, kTrue, kTrue);
	}

	// A text that cannot be judged is let through: the model's rename refuses it all the same.
	WidgetID ValidateDialogFields(IActiveContext*) override {
		InterfacePtr<INumoContext> context = Context();
		if (!NUMO_CHECK(context)) return kInvalidWidgetID;
		const PMString oldName = context->GetName();
		const PMString newText = GetTextControlData(kNumoUIRenameTableNameWidgetID, nil);
		if (newText == oldName) return kInvalidWidgetID;
		InterfacePtr<INumoContextMgr> contextMgr(NumoUIPanels::QueryFrontContextMgr());
		const std::optional<NumoUITableRename::Verdict> verdict =
			NumoUITableRename::Judge(newText, ::GetUIDRef(context), contextMgr);
		if (!verdict || *verdict == NumoUITableRename::Verdict::kAccepted) return kInvalidWidgetID;
		SetTextControlData(kNumoUIRenameTableNameWidgetID, NumoUIPanels::Verbatim(oldName), nil, kTrue, kFalse);
		NumoUITableRename::Warn(*verdict);
		return kNumoUIRenameTableNameWidgetID;
	}

	void ApplyDialogFields(IActiveContext* activeContext, const WidgetID&) override {
		const PMString newName = GetTextControlData(kNumoUIRenameTableNameWidgetID, nil);
		InterfacePtr<INumoContext> context = Context();
		if (!NUMO_CHECK(context)) return;
		const WideString oldName(context->GetName());
		IDocument* document = activeContext ? activeContext->GetContextDocument() : nullptr;
		if (!NUMO_CHECK(document)) return;
		NumoUITableRename::Rename(document, ::GetUIDRef(context), newName, oldName,
								  NumoUITableRename::Commands::kProcessed);
	}

private:
	InterfacePtr<INumoContext> Context() const {
		InterfacePtr<IUIDData> uidData(this, IID_IUIDDATA);
		if (!NUMO_CHECK(uidData)) return InterfacePtr<INumoContext>();
		return InterfacePtr<INumoContext>(uidData->GetRef(), IID_INUMOCONTEXT);
	}
};

REGISTER_PMINTERFACE(NumoUIRenameTableDialogController, kNumoUIRenameTableDialogControllerImpl);
