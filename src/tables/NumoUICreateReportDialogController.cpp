#include <memory>
#include <unordered_map>
#include <vector>

#include "CAlert.h"
#include "CDialogController.h"
#include "CmdUtils.h"
#include "CreateObject.h"
#include "HostIDs.h"
#include "IActiveContext.h"
#include "ICommand.h"
#include "IDocument.h"
#include "INumoContext.h"
#include "INumoContextAccess.h"
#include "INumoFormula.h"
#include "INumoFormulaList.h"
#include "IPanelControlData.h"
#include "ITextModelCmds.h"
#include "IUIDListData.h"
#include "InterfacePtr.h"
#include "NumoCheck.h"
#include "NumoUIFormulaAddress.h"
#include "NumoUIFormulasPanelID.h"
#include "NumoUIID.h"
#include "NumoUIPanels.h"
#include "NumoUITablesPanelID.h"
#include "NumoUITextFrame.h"
#include "PlugInRegistration.h"
#include "WideString.h"

namespace {

constexpr textchar kCR = 0x0D, kTab = 0x09;

// The formulas of each context, in the formula list's order, from one walk of the list: asking the list for the
// j-th formula of a context walks every formula each time, which a report of thousands would pay for squared.
class FormulasByContext {
public:
	FormulasByContext(IDataBase* db, INumoFormulaList* list) : fDB(db), fList(list) {}
	const std::vector<UID>& Of(UID context) {
		if (!fWalked) Walk();
		static const std::vector<UID> kNone;
		auto found = fByContext.find(context.Get());
		return found == fByContext.end() ? kNone : found->second;
	}

private:
	void Walk() {
		fWalked = true;
		const UIDList all = fList->GetUIDList();
		for (int32 i = 0; i < all.Length(); ++i) {
			InterfacePtr<INumoContextAccess> access(fDB, all.At(i), IID_INUMOCONTEXTACCESS);
			if (access) fByContext[access->GetContextUID().Get()].push_back(all.At(i));
		}
	}

	IDataBase* fDB;
	INumoFormulaList* fList;
	bool fWalked = false;
	std::unordered_map<uint32, std::vector<UID>> fByContext;
};

// One block per context of the list, in its order: the context's name, its number of formulas and a line for each
// formula with its text, its value and its address. A context or formula list that cannot be had ends the walk
// with what was written; a formula that cannot be had ends its context's lines.
PMString ReportText(const UIDList& contexts) {
	PMString text;
	IDataBase* db = contexts.GetDataBase();
	InterfacePtr<INumoFormulaList> formulaList(db, db ? db->GetRootUID() : kInvalidUID, IID_INUMOFORMULALIST);
	FormulasByContext formulasOf(db, formulaList);
	for (int32 i = 0; i < contexts.Length(); ++i) {
		const UIDRef contextRef = contexts.GetRef(i);
		InterfacePtr<INumoContext> context(contextRef, IID_INUMOCONTEXT);
		if (!NUMO_CHECK(context)) break;
		PMString name = context->GetName();
		if (name.IsTranslatable() && !name.HasTranslated()) name.Translate();
		text.Append(PMString("Context name: ", PMString::kNoTranslateDuringCall));
		text.Append(name);
		text.AppendW(kCR);
		if (!NUMO_CHECK(formulaList)) break;
		const std::vector<UID>& formulas = formulasOf.Of(contextRef.GetUID());
		const int32 n = static_cast<int32>(formulas.size());
		text.Append(PMString("Total formula count: ", PMString::kNoTranslateDuringCall));
		text.AppendNumber(n);
		text.AppendW(kCR);
		const bool inDocument = ::GetClass(context) == kDocBoss;
		bool cut = false;
		for (int32 j = 0; j < n; ++j) {
			InterfacePtr<INumoFormula> formula(db, formulas[static_cast<size_t>(j)], IID_INUMOFORMULA);
			if (!NUMO_CHECK(formula)) break;
			WideString value;
			formula->GetResultText(value, nil, 0, 0);
			text.Append(formula->GetText());
			text.AppendW(kTab);
			text.Append(PMString("=", PMString::kNoTranslateDuringCall));
			text.Append(value);
			text.AppendW(kTab);
			text.AppendW(kTab);
			GridAddress cell;
			if (inDocument) {
				text.Append(name);
			} else if (NumoUIFormulaAddress::CellOf(formula, &cell)) {
				text.Append(NumoUIFormulaAddress::InTable(name, cell));
			} else {
				cut = true;
			}
			text.AppendW(kCR);
			if (cut) break;
		}
		if (cut) continue;
		text.AppendW(kCR);
	}
	return text;
}

// The frame with the report in its story, in the place gun.
bool PlaceReport(IDataBase* db, const PMString& report) {
	UIDRef spline, story;
	if (!NumoUITextFrame::NewTextFrame(db, &spline, &story) || !NumoUITextFrame::ApplyTabStop(story)) return false;
	InterfacePtr<ITextModelCmds> textModelCmds(story, IID_ITEXTMODELCMDS);
	if (!NUMO_CHECK(textModelCmds)) return false;
	PMString translated = report;
	translated.SetTranslated();
	auto text = std::make_shared<WideString>(translated);
	InterfacePtr<ICommand> insertCmd(textModelCmds->InsertCmd(0, text, 0));
	if (!NUMO_CHECK(insertCmd)) return false;
	if (!NUMO_CHECK_COMMAND(CmdUtils::ProcessCommand(insertCmd), insertCmd)) return false;
	return NumoUITextFrame::LoadPlaceGun(spline);
}

}  // namespace

// The Create Report dialog: OK writes the report of the contexts whose boxes are ticked into a new text frame on no
// page and loads it into the place gun, for the user to place with the next click. The frame, its text and the
// place gun come together or not at all: a failure on the way leaves the document as it was and says so.
class NumoUICreateReportDialogController : public CDialogController {
public:
	explicit NumoUICreateReportDialogController(IPMUnknown* boss) : CDialogController(boss) {}
	~NumoUICreateReportDialogController() override = default;

	void InitializeDialogFields(IActiveContext*) override {}
	WidgetID ValidateDialogFields(IActiveContext*) override { return kInvalidWidgetID; }

	void ApplyDialogFields(IActiveContext* context, const WidgetID&) override {
		InterfacePtr<IPanelControlData> panel(this, IID_IPANELCONTROLDATA);
		if (!NUMO_CHECK(panel)) return;
		InterfacePtr<IUIDListData> checked(panel->FindWidget(kNumoUITreeViewWidgetID, 9999), IID_IUIDLISTDATA);
		if (!NUMO_CHECK(checked)) return;
		const UIDList* list = checked->GetRef();
		if (!NUMO_CHECK(list)) return;
		const UIDList contexts = *list;
		const PMString report = ReportText(contexts);
		if (report.IsEmpty()) {
			checked->Set(UIDList(contexts.GetDataBase()));
			return;
		}
		IDocument* document = context ? context->GetContextDocument() : nullptr;
		IDataBase* db = document ? ::GetDataBase(document) : nullptr;
		ICommandSequence* sequence = CmdUtils::BeginCommandSequence();
		if (NUMO_CHECK(db) && PlaceReport(db, report)) {
			CmdUtils::EndCommandSequence(sequence);
			checked->Set(UIDList(contexts.GetDataBase()));
			return;
		}
		CmdUtils::AbortCommandSequence(sequence);
		CAlert::WarningAlert(PMString(kNumoUIReportNotPlacedAlertKey));
	}
};

REGISTER_PMINTERFACE(NumoUICreateReportDialogController, kNumoUICreateReportDialogControllerImpl);
