#include <algorithm>

#include "ActiveSelectionObserver.h"
#include "CmdUtils.h"
#include "CreateObject.h"
#include "IActiveContext.h"
#include "IApplication.h"
#include "IBoolData.h"
#include "IDocument.h"
#include "IDocumentList.h"
#include "IIntData.h"
#include "IMouseTrackingUtils.h"
#include "INumoContext.h"
#include "INumoContextAccess.h"
#include "INumoFormula.h"
#include "INumoUIPanelUtils.h"
#include "INumoUISelectionSuite.h"
#include "IRangeData.h"
#include "ISession.h"
#include "ISubject.h"
#include "ITextControlData.h"
#include "ITriStateControlData.h"
#include "IUIDData.h"
#include "IUIDListData.h"
#include "InterfacePtr.h"
#include "NumoCheck.h"
#include "NumoModelIDs.h"
#include "NumoUIFormulasPanelAccess.h"
#include "NumoUIFormulasPanelData.h"
#include "NumoUIFormulasPanelID.h"
#include "PlugInRegistration.h"
#include "UIDNodeID.h"
#include "UtilsBoss.h"

namespace {

using Access = NumoUIFormulasPanelAccess;

// The model's broadcasts on the front document that the panel's widget observer hears, and how.
struct DocumentAttachment {
	PMIID protocol;
	ISubject::AttachmentType type;
};
constexpr DocumentAttachment kDocumentAttachments[] = {
	{IID_INUMOFORMULA, ISubject::kBothAttachments},
	{IID_INUMOFORMULALIST, ISubject::kBothAttachments},
	{IID_INUMONAMETABLE, ISubject::kLazyAttachment},
	{IID_INUMOCONTEXT, ISubject::kLazyAttachment},
};

bool IsLetterOrDigit(textchar c) { return (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') || (c >= U'0' && c <= U'9'); }

}  // namespace

// Follows the active selection for the Formulas panel: shows the formulas of the selection, inserts references to
// picked cells into the formula being edited, and keeps the panel's widget observer on the front document.
class NumoUIFormulasPanelSelectionObserver : public ActiveSelectionObserver {
public:
	explicit NumoUIFormulasPanelSelectionObserver(IPMUnknown* boss)
		: ActiveSelectionObserver(boss, IID_INUMOUIFORMULASPANELSELECTIONOBSERVER) {}
	~NumoUIFormulasPanelSelectionObserver() override = default;

	void Update(const ClassID& theChange, ISubject* theSubject, const PMIID& protocol, void* changedBy) override {
		ActiveSelectionObserver::Update(theChange, theSubject, protocol, changedBy);
		if (protocol != IID_IACTIVECONTEXT || !changedBy || *static_cast<const PMIID*>(changedBy) != IID_IDOCUMENT) return;
		IDocument* front = Access::FrontDocument();
		IDataBase* frontDB = ::GetDataBase(front);
		if (frontDB == fAttachedDB) return;
		InterfacePtr<IObserver> observer(this, IID_INUMOUIFORMULASPANELWIDGETOBSERVER);
		if (!NUMO_CHECK(observer)) return;
		if (InterfacePtr<ISubject> subject = AttachedSubject(); subject) {
			// An edit does not follow the panel to another document: it ends in its own, as when the panel closes,
			// so that no formula made for it and never committed stays behind.
			EndEdit();
			Detach(subject, observer);
		}
		if (front)
			if (InterfacePtr<ISubject> subject(front, IID_ISUBJECT); subject) Attach(subject, observer);
		fAttachedDB = frontDB;
	}

	void AutoAttach() override {
		ActiveSelectionObserver::AutoAttach();
		IDocument* front = Access::FrontDocument();
		fAttachedDB = ::GetDataBase(front);
		if (!front) return;
		InterfacePtr<IObserver> observer(this, IID_INUMOUIFORMULASPANELWIDGETOBSERVER);
		if (!NUMO_CHECK(observer)) return;
		InterfacePtr<ISubject> subject(front, IID_ISUBJECT);
		if (!NUMO_CHECK(subject)) return;
		if (!IsAttachedTo(subject, observer)) Attach(subject, observer);
	}

	void AutoDetach() override {
		ActiveSelectionObserver::AutoDetach();
		EndEdit();
		// The document attachments go whatever the end of the edit did, so no hidden panel hears a document.
		InterfacePtr<IObserver> observer(this, IID_INUMOUIFORMULASPANELWIDGETOBSERVER);
		if (NUMO_CHECK(observer))
			if (InterfacePtr<ISubject> subject = AttachedSubject(); subject && IsAttachedTo(subject, observer))
				Detach(subject, observer);
		fAttachedDB = nullptr;
	}

protected:
	void HandleSelectionChanged(const ISelectionMessage* message) override {
		InterfacePtr<IBoolData> muteBoolData(this, IID_IBOOLDATA);
		if (!NUMO_CHECK(muteBoolData)) return;
		if (muteBoolData->Get()) {
			muteBoolData->Set(kFalse);
			return;
		}
		IActiveContext* activeContext = Access::ActiveContext();
		if (!NUMO_CHECK(activeContext)) return;
		InterfacePtr<IPanelControlData> panelControlData(this, IID_IPANELCONTROLDATA);
		if (!NUMO_CHECK(panelControlData)) return;
		Utils<INumoUIPanelUtils> utils;
		INumoUIPanelUtils* panelUtils = utils;
		if (!NUMO_CHECK(panelUtils)) return;
		if (!message) {
			panelUtils->DisableEditFormula(panelControlData);
			UpdateTreeView();
			panelUtils->UpdateInfoTextOfFormulaCount(panelControlData, kNumoUIFormulaCountInfoTextWidgetID);
			SetSelectedFormulasToFormulasPanelUIDListData();
		}
		InterfacePtr<ITextControlData> formulaEditBoxTextControlData =
			Access::Widget<ITextControlData>(panelControlData, kNumoUIEditFormulaWidgetID);
		if (!NUMO_CHECK(formulaEditBoxTextControlData)) return;
		const PMString text = formulaEditBoxTextControlData->GetString();
		InterfacePtr<IIntData> intData(this, IID_IINTDATA);
		if (!NUMO_CHECK(intData)) return;
		const int32 state = intData->Get();
		if (state == kNumoUIFormulaEditIdle) {
			panelUtils->UpdateFormulaWiew(panelControlData);
			return;
		}
		InterfacePtr<ITriStateControlData> selectCellsButtonTritateControlData =
			Access::Widget<ITriStateControlData>(panelControlData, kNumoUISelectCellsButtonWidgetID);
		if (!NUMO_CHECK(selectCellsButtonTritateControlData)) return;
		InterfacePtr<INumoUISelectionSuite> suite(activeContext->GetContextSelection(), IID_INUMOUISELECTIONSUITE);
		if (state == kNumoUIFormulaEditNewFormula) {
			// The selection change that making the new formula causes.
			intData->Set(kNumoUIFormulaEditActive);
			return;
		}
		if (!selectCellsButtonTritateControlData->IsSelected()) return;
		if (suite && suite->CanGetTableUID()) {
			InsertCellReference(panelControlData, formulaEditBoxTextControlData, text, suite);
			return;
		}
		if (panelUtils->SetNewFormula(panelControlData)) selectCellsButtonTritateControlData->Deselect(kTrue, kTrue);
	}

private:
	void UpdateTreeView() {
		InterfacePtr<IPanelControlData> panelControlData(this, IID_IPANELCONTROLDATA);
		if (!NUMO_CHECK(panelControlData)) return;
		Access::RebuildList(panelControlData);
	}

	void SetSelectedFormulasToFormulasPanelUIDListData() { Access::TakeListSelection(NumoUIFormulasPanelData(this)); }

	// The reference to the picked cells replaces the saved selection of the edit box's text.
	void InsertCellReference(IPanelControlData* panel, ITextControlData* editBox, const PMString& text,
							 INumoUISelectionSuite* suite) {
		const UID table = suite->GetTableUID();
		InterfacePtr<IUIDListData> currentUIDListData(this, IID_IUIDLISTDATA);
		if (!NUMO_CHECK(currentUIDListData)) return;
		const UIDList* currentUIDList = currentUIDListData->GetRef();
		if (!NUMO_CHECK(currentUIDList)) return;
		if (!NUMO_CHECK_TRUE(!currentUIDList->IsEmpty())) return;
		InterfacePtr<INumoContextAccess> contextAccess(currentUIDList->GetRef(0), IID_INUMOCONTEXTACCESS);
		if (!NUMO_CHECK(contextAccess)) return;
		const UID formulaContext = contextAccess->GetContextUID();
		InterfacePtr<IRangeData> selectedRangeData(this, IID_IRANGEDATA);
		if (!NUMO_CHECK(selectedRangeData)) return;
		// A saved range may be stale or the parser's: it is made to fit the text.
		const int32 length = text.CharCount();
		const int32 start = std::clamp(selectedRangeData->GetStart(), 0, length);
		const int32 end = std::clamp(selectedRangeData->GetEnd(), start, length);

		PMString reference;
		if (start > 0 && IsLetterOrDigit(text[start - 1])) reference.Append(", ");
		if (formulaContext != table) {
			InterfacePtr<INumoContext> context(Access::FrontDataBase(), table, IID_INUMOCONTEXT);
			if (!NUMO_CHECK(context)) return;
			PMString name = context->GetName();
			if (name.IsTranslatable() && !name.HasTranslated()) name.Translate();
			reference.Append(Access::QuotedTableName(name));
			reference.Append(".");
		}
		// Without a cell area nothing is inserted.
		if (!suite->CanGetSelectedArea()) return;
		const GridArea gridArea = suite->GetSelectedArea();
		if (!NUMO_CHECK_TRUE(gridArea != GridArea())) return;
		Utils<INumoUIPanelUtils> utils;
		INumoUIPanelUtils* panelUtils = utils;
		if (!NUMO_CHECK(panelUtils)) return;
		const bool oneCell = (gridArea.topRow == gridArea.bottomRow - 1 && gridArea.leftCol == gridArea.rightCol - 1) ||
							 (gridArea.bottomRow == 0 && gridArea.rightCol == 0);
		reference.Append(panelUtils->ConvertIntToLetters(gridArea.leftCol));
		reference.AppendNumber(gridArea.topRow + 1);
		if (!oneCell) {
			reference.Append(":");
			reference.Append(panelUtils->ConvertIntToLetters(gridArea.rightCol - 1));
			reference.AppendNumber(gridArea.bottomRow);
		}

		PMString changed(text);
		if (end > start) changed.Remove(start, end - start);
		changed.Insert(reference, start);
		changed.SetTranslatable(kFalse);
		editBox->SetString(changed, kTrue, kTrue);

		const int32 inserted = reference.CharCount();
		// While the user still drags over cells the reference stays selected, so that the next pick replaces it.
		InterfacePtr<IMouseTrackingUtils> tracking(static_cast<IMouseTrackingUtils*>(UtilsBoss::QueryUtils(IID_IMOUSETRACKINGUTILS)));
		if (tracking && tracking->IsTracking()) {
			selectedRangeData->Set(start, start + inserted);
			return;
		}
		selectedRangeData->Set(start + inserted, start + inserted);
		panelUtils->SetKeyFocusToEditFormulaWidget(panel);
	}

	// Closing the panel in the middle of an edit drops what the edit box holds.
	void EndEdit() {
		InterfacePtr<IPanelControlData> panelControlData(this, IID_IPANELCONTROLDATA);
		if (!NUMO_CHECK(panelControlData)) return;
		InterfacePtr<IIntData> intData(this, IID_IINTDATA);
		if (!NUMO_CHECK(intData)) return;
		if (intData->Get() <= kNumoUIFormulaEditIdle) return;
		UIDList selected;
		if (!Access::EditedFormula(this, selected)) return;
		InterfacePtr<INumoFormula> formula(selected.GetRef(0), IID_INUMOFORMULA);
		if (!NUMO_CHECK(formula)) return;
		if (!formula->GetText().IsEmpty()) {
			Access::ClearEditingMark(selected.GetRef(0));
			return;
		}
		if (!Access::DeleteFormulas(panelControlData, selected)) return;
		// Nothing may go on naming the formula that went: the menu actions read the panel's selection.
		if (InterfacePtr<IUIDListData> uidListData(this, IID_IUIDLISTDATA); uidListData)
			uidListData->Set(UIDList(selected.GetDataBase()));
		if (InterfacePtr<IUIDData> uidData(this, IID_IUIDDATA); uidData) uidData->Set(UIDRef::gNull);
		intData->Set(kNumoUIFormulaEditIdle);
	}

	// The subject of the document attached to, when that document is still open.
	InterfacePtr<ISubject> AttachedSubject() const {
		if (!fAttachedDB) return InterfacePtr<ISubject>();
		ISession* session = GetExecutionContextSession();
		InterfacePtr<IApplication> app(session ? session->QueryApplication() : nullptr);
		InterfacePtr<IDocumentList> documents(app ? app->QueryDocumentList() : nullptr);
		IDocument* document = documents ? documents->FindDoc(fAttachedDB) : nullptr;
		return InterfacePtr<ISubject>(document, IID_ISUBJECT);
	}

	static bool IsAttachedTo(ISubject* subject, IObserver* observer) {
		return subject->IsAttached(ISubject::kBothAttachments, observer, IID_INUMOFORMULA,
								   IID_INUMOUIFORMULASPANELWIDGETOBSERVER);
	}
	static void Attach(ISubject* subject, IObserver* observer) {
		for (const DocumentAttachment& a : kDocumentAttachments)
			subject->AttachObserver(a.type, observer, a.protocol, IID_INUMOUIFORMULASPANELWIDGETOBSERVER);
	}
	static void Detach(ISubject* subject, IObserver* observer) {
		for (const DocumentAttachment& a : kDocumentAttachments)
			subject->DetachObserver(a.type, observer, a.protocol, IID_INUMOUIFORMULASPANELWIDGETOBSERVER);
	}

	// The document whose subject the widget observer is attached to; only compared, never used unless still open.
	IDataBase* fAttachedDB = nullptr;
};

REGISTER_PMINTERFACE(NumoUIFormulasPanelSelectionObserver, kNumoUIFormulasPanelSelectionObserverImpl);
