/*
 * Takes the edit of one formula in a panel to its commit, refusal or cancel, and brings the
 * panel's list, edit box and New button in line with the current selection. SetNewFormula and
 * SetOriginalFormula both end an edit through StopEdittingFormula, which sets the state to idle
 * and then has UpdateFormulaWiew refresh the widgets. The state lives on the panel: its IIntData
 * holds the edit state, its IUIDListData the formula in edit, its IRangeData the text range to
 * select when the focus returns. Further methods select a formula in its text, show counts, find
 * free copy names, convert "^" codes and search for a dialog.
 */
#include <memory>

#include "CPMUnknown.h"
#include "CmdUtils.h"
#include "CreateObject.h"
#include "DialogIDs.h"
#include "ErrorUtils.h"
#include "IActiveContext.h"
#include "IApplication.h"
#include "IBoolData.h"
#include "IControlView.h"
#include "IDialog.h"
#include "IDocument.h"
#include "IEditBoxAttributes.h"
#include "IIntData.h"
#include "IKeyBoard.h"
#include "IKeyFocus.h"
#include "INumoContext.h"
#include "INumoContextMgr.h"
#include "INumoFormula.h"
#include "INumoFormulaList.h"
#include "INumoFormulaTextThread.h"
#include "INumoNameTable.h"
#include "INumoSelectionSuite.h"
#include "INumoUIPanelUtils.h"
#include "INumoUISelectionSuite.h"
#include "IRangeData.h"
#include "ISelectionManager.h"
#include "ISelectionUtils.h"
#include "ISession.h"
#include "ITextControlData.h"
#include "ITextModel.h"
#include "ITextSelectionSuite.h"
#include "ITreeViewController.h"
#include "ITreeViewMgr.h"
#include "ITriStateControlData.h"
#include "IUIDListData.h"
#include "IWideStringData.h"
#include "IWidgetParent.h"
#include "NumoCheck.h"
#include "NumoTerm.h"
#include "NumoUIDialogs.h"
#include "NumoUIFormulasPanelAccess.h"
#include "NumoUIFormulasPanelID.h"
#include "PlugInRegistration.h"
#include "SelectionIDs.h"
#include "TableIDs.h"
#include "UIDNodeID.h"
#include "UtilsBoss.h"

namespace {

using Access = NumoUIFormulasPanelAccess;

// The special characters of number-format texts and their "^" codes.
struct MetaChar {
	textchar code;
	textchar character;
};
// No code and no character stands here twice, so the table can be read in both directions. The
// lookup loops run on after a match, so of two equal entries the later one would win. The entry
// for "^" itself lets a literal caret survive: it is written as "^^" and read back as one caret.
constexpr MetaChar kMetaChars[] = {
	{U'%', 0x2006}, {U'-', 0x00AD}, {U'.', 0x2008}, {U'/', 0x2007}, {U'2', 0x00A9}, {U'3', 0x2004}, {U'4', 0x2005},
	{U'6', 0x00A7}, {U'7', 0x00B6}, {U'8', 0x2022}, {U'<', 0x2009}, {U'=', 0x2013}, {U'>', 0x2002}, {U'[', 0x2018},
	{U']', 0x2019}, {U'^', 0x005E}, {U'_', 0x2014}, {U'd', 0x2122}, {U'e', 0x2026}, {U'f', 0x2001}, {U'h', 0x0003},
	{U'i', 0x0007}, {U'm', 0x2003}, {U'r', 0x00AE}, {U's', 0x00A0}, {U't', 0x0009}, {U'y', 0x0008}, {U'{', 0x201C},
	{U'|', 0x200A}, {U'}', 0x201D}, {U'~', 0x2011},
};

// The highest number tried for a copy. With the unnumbered name and the numbers from 2 on, that
// makes 999 candidates.
constexpr int32 kLastCopyNumber = 999;

// The saved range made to fit a text of the length.
RangeData Within(int32 start, int32 end, int32 length) {
	// The end is fitted against the start already fitted, so the result keeps 0 <= start <= end <=
	// length. With a length of 10, 8 to 14 becomes 8 to 10, and 12 to 5 becomes the empty range 10
	// to 10.
	const int32 s = start < 0 ? 0 : (start > length ? length : start);
	const int32 e = end < s ? s : (end > length ? length : end);
	return RangeData(s, e);
}

// A failed check leaves the method at that point and undoes nothing done before it, so the order
// of the steps decides what state a failure leaves behind.
class NumoUIPanelUtils : public CPMUnknown<INumoUIPanelUtils> {
public:
	explicit NumoUIPanelUtils(IPMUnknown* boss) : CPMUnknown<INumoUIPanelUtils>(boss) {}

	// Answers kTrue when the edit is over, whether the formula was changed, deleted or given up in
	// the alert, and kFalse when the edit goes on or a step failed.
	bool16 SetNewFormula(IPanelControlData* panel) override {
		if (!NUMO_CHECK(panel)) return kFalse;
		UIDList selected;
		if (!Access::EditedFormula(panel, selected)) return kFalse;
		InterfacePtr<ITextControlData> textControlData = Access::Widget<ITextControlData>(panel, kNumoUIEditFormulaWidgetID);
		if (!NUMO_CHECK(textControlData)) return kFalse;
		const PMString text = textControlData->GetString();

		// An emptied edit box means that the formula is to go, so nothing is parsed. If the
		// deletion fails, the edit stays open.
		if (text.IsEmpty()) {
			if (!Access::DeleteFormulas(panel, selected)) return kFalse;
			StopEdittingFormula(panel);
			return kTrue;
		}

		// The text is parsed on the panel's own INumoFormula, not on the edited formula, which is
		// left to the command below and so stays as it is while the new text can still be refused.
		InterfacePtr<INumoFormula> formula(panel, IID_INUMOFORMULA);
		if (!NUMO_CHECK(formula)) return kFalse;
		int32 errorStart = 0;
		int32 errorLength = 0;
		const ErrorCode parsed = formula->Parse(WideString(text), &errorStart, &errorLength);
		PMString message;
		bool refused = parsed != kSuccess;
		if (refused) {
			PMString error = ErrorUtils::PMGetErrorString(parsed, nil);
			error.Translate();
			message.Append(error);
		} else {
			std::shared_ptr<NumoTerm> term(formula->GetResultTerm());
			if (!NUMO_CHECK(term.get())) return kFalse;
			message.Append(term->GetAsString(0));
			// A text can parse well and still give an error as its result. That counts as a
			// refusal too, and the term's own text then becomes the message of the alert.
			refused = term->GetType() == kNumoErrorTermType;
		}

		if (!refused) {
			InterfacePtr<ICommand> modifyFormulaCmd(CmdUtils::CreateCommand(kNumoModifyFormulaCmdBoss));
			if (!NUMO_CHECK(modifyFormulaCmd)) return kFalse;
			// The command gets the first formula only, whatever else the list holds.
			modifyFormulaCmd->SetItemList(UIDList(selected.GetRef(0)));
			InterfacePtr<IWideStringData> wstringData(modifyFormulaCmd, IID_IWIDESTRINGDATA);
			if (!NUMO_CHECK(wstringData)) return kFalse;
			wstringData->Set(WideString(text));
			// The edit is closed only after the command has succeeded, so a failure leaves the
			// typed text in the box.
			if (!NUMO_CHECK_COMMAND(CmdUtils::ProcessCommand(modifyFormulaCmd), modifyFormulaCmd)) return kFalse;
			StopEdittingFormula(panel);
			return kTrue;
		}

		// Refused: the alert tells why; the edit goes on unless its OK cancels it.
		ISession* session = GetExecutionContextSession();
		InterfacePtr<IApplication> app(session ? session->QueryApplication() : nullptr);
		InterfacePtr<IKeyBoard> keyBoard(app, IID_IKEYBOARD);
		if (!NUMO_CHECK(keyBoard)) return kFalse;
		// The focus is noted before the alert opens, because the dialog can take it away. Without
		// a focused view the ID stays invalid and nothing is given back afterwards.
		InterfacePtr<IKeyFocus> keyFocus(keyBoard->QueryKeyFocus());
		InterfacePtr<IControlView> focusView(keyFocus, IID_ICONTROLVIEW);
		const WidgetID focused = focusView ? focusView->GetWidgetID() : kInvalidWidgetID;

		// The range goes to the panel because SetKeyFocusToEditFormulaWidget reads it from there
		// after the alert. An error at 4 of length 3 in a text of 6 characters is stored as 4 to
		// 6; with both offsets still 0 it is an empty range at the start.
		InterfacePtr<IRangeData> rangeData(panel, IID_IRANGEDATA);
		if (!NUMO_CHECK(rangeData)) return kFalse;
		// The parser's range, kept within the text it was found in.
		rangeData->Set(Within(errorStart, errorStart + errorLength, text.CharCount()));

		InterfacePtr<IDialog> dialog = NumoUIDialogs::Create(kNumoUIWarningAlertDialogRsrcID);
		if (!dialog) return kFalse;
		InterfacePtr<IPanelControlData> dialogPanelControlData(dialog->GetDialogPanel(), IID_IPANELCONTROLDATA);
		if (!NUMO_CHECK(dialogPanelControlData)) return kFalse;
		InterfacePtr<ITextControlData> messageTextControlData =
			Access::Widget<ITextControlData>(dialogPanelControlData, kNumoUIWarningAlertTextWidgetID);
		if (!NUMO_CHECK(messageTextControlData)) return kFalse;
		messageTextControlData->SetString(Access::Verbatim(message), kTrue, kTrue, kTrue);
		dialog->Open();
		dialog->WaitForDialog();

		// The outcome of the alert is read from the panel's edit state, so this must come after
		// WaitForDialog: an idle state means that the edit was ended while the alert was up.
		InterfacePtr<IIntData> intData(panel, IID_IINTDATA);
		if (!NUMO_CHECK(intData)) return kFalse;
		if (intData->Get() == kNumoUIFormulaEditIdle) return kTrue;
		if (focused == kNumoUIEditFormulaWidgetID) SetKeyFocusToEditFormulaWidget(panel);
		return kFalse;
	}

	// Cancels the edit. The typed text was never written to the formula, as that is left to the
	// command in SetNewFormula, so nothing has to be put back. If an uncommitted formula cannot be
	// deleted, the edit stays open.
	void SetOriginalFormula(IPanelControlData* panel) override {
		if (!NUMO_CHECK(panel)) return;
		UIDList selected;
		if (!Access::EditedFormula(panel, selected)) return;
		InterfacePtr<INumoFormula> formula(selected.GetRef(0), IID_INUMOFORMULA);
		if (!NUMO_CHECK(formula)) return;
		// A formula whose stored text is empty was made for this edit and never committed.
		if (formula->GetText().IsEmpty() && !Access::DeleteFormulas(panel, selected)) return;
		StopEdittingFormula(panel);
	}

	void StopEdittingFormula(IPanelControlData* panel) override {
		InterfacePtr<IUIDListData> uidListData(panel, IID_IUIDLISTDATA);
		if (!NUMO_CHECK(uidListData)) return;
		const UIDList* uidList = uidListData->GetRef();
		if (!NUMO_CHECK(uidList)) return;
		// The edit ends whether or not the mark could be cleared: a formula that went away carries none.
		if (uidList->size() == 1) Access::ClearEditingMark(uidList->GetRef(0));

		InterfacePtr<IIntData> intData(panel, IID_IINTDATA);
		if (!NUMO_CHECK(intData)) return;
		// The state must be idle by the time control is back in SetNewFormula, which tests it
		// after its alert.
		intData->Set(kNumoUIFormulaEditIdle);
		// New is enabled before the refresh because UpdateFormulaWiew has the last word: it
		// switches the button off again when the selection offers neither formulas nor an area.
		if (!Access::SwitchOffEditWidgets(panel, "resultCellControlView") ||
			!Access::ChangeWidget(panel, kNumoUINewFormulaButtonWidgetID, Access::WidgetChange::kEnable,
								  "newFormulaControlView"))
			return;
		UpdateFormulaWiew(panel);
	}

	// Picks one of three outcomes in a fixed order: available formulas are selected in the list,
	// else an available area gets an empty, enabled edit box, else the edit box and New are off.
	// Formulas win when both are there.
	void UpdateFormulaWiew(IPanelControlData* panel) override {
		InterfacePtr<ITreeViewController> treeViewController =
			Access::Widget<ITreeViewController>(panel, kNumoUITreeViewWidgetID);
		if (!NUMO_CHECK(treeViewController)) return;
		// The old rows are dropped first, so that only those selected below remain.
		treeViewController->DeselectAll(kTrue, kTrue);
		InterfacePtr<IControlView> formulaEditBoxControlView =
			Access::Widget<IControlView>(panel, kNumoUIEditFormulaWidgetID);
		if (!NUMO_CHECK(formulaEditBoxControlView)) return;
		// Read before any branch changes the box, since the last branch needs to know whether
		// there is still something to switch off.
		const bool16 editBoxWasEnabled = formulaEditBoxControlView->IsEnabled();

		IActiveContext* context = Access::ActiveContext();
		ISelectionManager* selectionManager = context ? context->GetContextSelection() : nullptr;
		// Without a context or a selection manager both suites are nil, and control falls through
		// to the last branch.
		InterfacePtr<INumoSelectionSuite> modelSuite(selectionManager, IID_INUMOSELECTIONSUITE);
		InterfacePtr<INumoUISelectionSuite> uiSuite(selectionManager, IID_INUMOUISELECTIONSUITE);

		if (modelSuite && uiSuite && modelSuite->CanGetSelectedFormulas()) {
			InterfacePtr<ITreeViewMgr> treeViewMgr(treeViewController, IID_ITREEVIEWMGR);
			if (!NUMO_CHECK(treeViewMgr)) return;
			const UIDList formulas = modelSuite->GetSelectedFormulas();
			// An area said to be available but equal to a default GridArea ends the refresh with
			// no row selected. A default GridArea is also what NumoUIASB answers when it has no
			// single suite to ask.
			if (uiSuite->CanGetSelectedArea() && !NUMO_CHECK_TRUE(!(uiSuite->GetSelectedArea() == GridArea()))) return;
			// Every row but the last is selected quietly: the list's selection is handled once, for all of them.
			for (int32 i = 0; i < formulas.Length(); ++i)
				treeViewController->Select(UIDNodeID::Create(formulas.At(i)), i + 1 == formulas.Length(), kTrue);
			// An empty list has no first row to scroll to; the tree then simply stays without a
			// selection.
			if (!formulas.IsEmpty())
				treeViewMgr->ScrollToNode(UIDNodeID::Create(formulas.First()), ITreeViewMgr::kScrollIntoView);
			return;
		}
		if (modelSuite && uiSuite && uiSuite->CanGetSelectedArea()) {
			if (!editBoxWasEnabled) formulaEditBoxControlView->Enable(kTrue, kTrue);
			if (!Access::ChangeWidget(panel, kNumoUINewFormulaButtonWidgetID, Access::WidgetChange::kEnable,
									  "newFormulaControlView"))
				return;
			InterfacePtr<ITextControlData> formulaEditBoxTextControlData(formulaEditBoxControlView, IID_ITEXTCONTROLDATA);
			if (!NUMO_CHECK(formulaEditBoxTextControlData)) return;
			// The box is emptied so that a new formula does not start from the text of the one
			// shown before.
			formulaEditBoxTextControlData->SetString(PMString());
			return;
		}
		if (editBoxWasEnabled) {
			// A box that is still on needs the full shutdown: text, edit widgets, state and New.
			// With the box already off, only New is left to switch off.
			DisableEditFormula(panel);
			return;
		}
		// Stopping an edit turned New on; with the edit box off it would start nothing.
		Access::ChangeWidget(panel, kNumoUINewFormulaButtonWidgetID, Access::WidgetChange::kDisable, "newFormulaControlView");
	}

	// Shuts editing down for a selection that has no place for a formula. Unlike
	// StopEdittingFormula it clears no editing mark and leaves New disabled. The state turns idle
	// only once the widgets could be switched off.
	void DisableEditFormula(IPanelControlData* panel) override {
		InterfacePtr<ITextControlData> formulaEditBoxTextControlData =
			Access::Widget<ITextControlData>(panel, kNumoUIEditFormulaWidgetID);
		if (!NUMO_CHECK(formulaEditBoxTextControlData)) return;
		formulaEditBoxTextControlData->SetString(PMString());
		if (!Access::ChangeWidget(panel, kNumoUIEditFormulaWidgetID, Access::WidgetChange::kDisable,
								  "formulaEditBoxControlView") ||
			!Access::SwitchOffEditWidgets(panel))
			return;
		InterfacePtr<IIntData> intData(panel, IID_IINTDATA);
		if (!NUMO_CHECK(intData)) return;
		intData->Set(kNumoUIFormulaEditIdle);
		Access::ChangeWidget(panel, kNumoUINewFormulaButtonWidgetID, Access::WidgetChange::kDisable, "newFormulaControlView");
	}

	void SelectFormula(UIDRef formulaRef) override {
		InterfacePtr<ISelectionManager> selectionManager(Utils<ISelectionUtils>()->QueryActiveSelection());
		if (!NUMO_CHECK(selectionManager)) return;
		// The old selection is dropped before the formula is looked up, so a reference that leads
		// to no formula leaves nothing selected.
		if (selectionManager->SelectionExists(kInvalidClass, ISelectionManager::kAnySelection)) selectionManager->DeselectAll();
		InterfacePtr<INumoFormula> formula(formulaRef, IID_INUMOFORMULA);
		if (!NUMO_CHECK(formula)) return;
		InterfacePtr<INumoFormulaTextThread> formulaTextThread(formula, IID_INUMOFORMULATEXTTHREAD);
		if (!NUMO_CHECK(formulaTextThread)) return;
		const int32 start = formulaTextThread->GetStart();
		// The thread gives a start and a length, while the selection takes a start and an end: a
		// start of 120 and a length of 5 select 120 to 125.
		const int32 end = start + formulaTextThread->GetLength();
		InterfacePtr<ITextModel> textModel(formulaTextThread->QueryTextModel());
		if (!NUMO_CHECK(textModel)) return;
		InterfacePtr<ITextSelectionSuite> textSelectionSuite(selectionManager, IID_ITEXTSELECTIONSUITE);
		if (!NUMO_CHECK(textSelectionSuite)) return;
		textSelectionSuite->SetTextSelection(textModel->GetUIDRef(), RangeData(start, end), 0, nil);
	}

	// Selects the range last stored on the panel, which after a refusal is the part that
	// SetNewFormula marked as wrong. A range with equal ends gives just an insertion point.
	void SetKeyFocusToEditFormulaWidget(IPanelControlData* panel) override {
		if (!NUMO_CHECK(panel)) return;
		panel->SetKeyboardFocus(kNumoUIEditFormulaWidgetID);
		InterfacePtr<IRangeData> rangeData(panel, IID_IRANGEDATA);
		if (!NUMO_CHECK(rangeData)) return;
		InterfacePtr<IEditBoxAttributes> editBoxAttributes =
			Access::Widget<IEditBoxAttributes>(panel, kNumoUIEditFormulaWidgetID);
		if (!NUMO_CHECK(editBoxAttributes)) return;
		editBoxAttributes->SetSelection(rangeData->GetStart(), rangeData->GetEnd());
	}

	void UpdateInfoTextOfFormulaCount(IPanelControlData* panel, const WidgetID& text) override {
		// Without a front document the list is nil and the count stays 0, which makes ShowCount
		// hide the text.
		int32 count = 0;
		if (InterfacePtr<INumoFormulaList> formulaList(Access::FrontDocument(), IID_INUMOFORMULALIST); formulaList)
			count = formulaList->GetCount();
		ShowCount(panel, text, count, " Formula", " Formulas");
	}

	void UpdateInfoTextOfTableCount(IPanelControlData* panel, const WidgetID& text) override {
		// Contexts of other classes than the table model are passed over, so the number shown can
		// be lower than GetContextCount. Without a front document it stays 0.
		int32 count = 0;
		if (InterfacePtr<INumoContextMgr> contextMgr(Access::FrontDocument(), IID_INUMOCONTEXTMGR); contextMgr)
			for (int32 i = 0; i < contextMgr->GetContextCount(); ++i)
				if (contextMgr->GetNthContextClass(i) == kTableModelBoss) ++count;
		ShowCount(panel, text, count, " Table", " Tables");
	}

	PMString ConvertIntToLetters(int32 column) override {
		// Columns are counted from 0 here but from 1 in ColumnLetters, so column 0 is passed as 1.
		// The value is widened before the addition, so that 2147483647 becomes 2147483648 instead
		// of overflowing.
		PMString letters(numoterm::ColumnLetters(int64{column} + 1));
		letters.SetTranslatable(kFalse);
		return letters;
	}

	// "_" joins the parts, so that a copy's name obeys the rules of names. A name that cannot be tested, or is
	// taken up to the last number, is never handed out: the answer is then empty.
	PMString GetUniqueNameForCopyName(PMString name, UIDRef& context) override {
		PMString base(name);
		base.Append("_copy");
		base.SetTranslatable(kFalse);
		PMString candidate(base);
		InterfacePtr<INumoContextMgr> contextMgr(Access::FrontDocument(), IID_INUMOCONTEXTMGR);
		if (!NUMO_CHECK(contextMgr)) return PMString();
		// IsTaken uses the database without testing it, so a context that has none must stop here.
		IDataBase* db = context.GetDataBase();
		if (!NUMO_CHECK(db)) return PMString();
		// Each round tests the candidate first and then builds the next: "Tax" is tried as
		// "Tax_copy", "Tax_copy_2" and so on to "Tax_copy_999". The counter is one ahead of the
		// name under test, so at 1000 the last name has been tested too. Starting again from the
		// base keeps the numbers from piling up.
		for (int32 counter = 2;; ++counter) {
			if (!IsTaken(candidate, context, contextMgr)) return candidate;
			if (!NUMO_CHECK_TRUE(counter <= kLastCopyNumber)) return PMString();
			candidate = base;
			candidate.Append("_");
			candidate.AppendNumber(counter);
			candidate.SetTranslatable(kFalse);
		}
	}

	// Replaces each known "^" code by its character and always answers kSuccess, as text that is
	// no code is kept as it stands.
	ErrorCode ConvertStringFromMetaChars(PMString& text) override {
		const std::u32string& in = text.GetText();
		// The result is built apart and stored only after the loop, because the input can refer to
		// the characters of the very text being replaced.
		std::u32string out;
		out.reserve(in.size());
		for (std::size_t i = 0; i < in.size(); ++i) {
			// A caret at the very end has no code after it and is copied like any other character.
			if (in[i] != U'^' || i + 1 == in.size()) {
				out.push_back(in[i]);
				continue;
			}
			// The index moves past the code, so the second caret of "^^" cannot open another one:
			// "^^t" becomes a caret and the letter t, not a caret and a tab.
			const textchar code = in[++i];
			const MetaChar* found = nullptr;
			for (const MetaChar& m : kMetaChars)
				if (m.code == code) found = &m;
			if (found) {
				out.push_back(found->character);
			} else {
				// An unknown code keeps its caret, so "^q" stays "^q".
				out.push_back(U'^');
				out.push_back(code);
			}
		}
		text.SetText(std::move(out));
		return kSuccess;
	}

	// The reverse of ConvertStringFromMetaChars. Carets are doubled, so "5^" becomes "5^^" and
	// reads back as "5^". It must run once per text: a tab becomes "^t", and a second run would
	// turn that into "^^t".
	ErrorCode ConvertStringToMetaChars(PMString& text) override {
		std::u32string out;
		for (textchar c : text.GetText()) {
			const MetaChar* found = nullptr;
			for (const MetaChar& m : kMetaChars)
				if (m.character == c) found = &m;
			if (found) {
				// Every code is written so that it reads back as its character, the no-break space's "^s" too.
				out.push_back(U'^');
				out.push_back(found->code);
			} else {
				out.push_back(c);
			}
		}
		text.SetText(std::move(out));
		return kSuccess;
	}

	// Climbs from parent to parent and answers the nearest one of the given class, or a null
	// reference when the chain ends without one.
	UIDRef GetDialogRoot(IWidgetParent* widget, ClassID dialog) override {
		// The widget given is never compared itself: the search starts with its parent.
		InterfacePtr<IWidgetParent> held;
		while (true) {
			if (!NUMO_CHECK(widget)) return UIDRef::gNull;
			InterfacePtr<IWidgetParent> parent(widget->GetParent(), IID_IWIDGETPARENT);
			if (!parent) {
				// A nil widget sends the end of the chain to the check at the top of the loop, so
				// it is answered just like a nil argument.
				widget = nullptr;
				continue;
			}
			if (::GetClass(parent) == dialog) return ::GetUIDRef(parent);
			// The parent's own pointer is released at the end of this round, so this one keeps it
			// alive while the bare widget pointer is used in the next.
			held = parent;
			widget = held.get();
		}
	}

	// Whether the context's names hold one of that text, as the model compares names.
	virtual bool16 DoesNameExistInContext(PMString name, UIDRef& contextRef) {
		InterfacePtr<INumoContext> context(contextRef, IID_INUMOCONTEXT);
		if (!NUMO_CHECK(context)) return kFalse;
		InterfacePtr<INumoNameTable> nameTable(context, IID_INUMONAMETABLE);
		if (!NUMO_CHECK(nameTable)) return kFalse;
		return nameTable->FindName(WideString(name)) != kInvalidUID ? kTrue : kFalse;
	}

private:
	// A name in the root context is visible as a global one, so a copy there must be free in every
	// context of the list. In any other context it must be free only there and in the root, so two
	// such contexts can hold the same name. The database must not be nil.
	bool IsTaken(const PMString& candidate, UIDRef& context, INumoContextMgr* contextMgr) {
		IDataBase* db = context.GetDataBase();
		if (context.GetUID() == db->GetRootUID()) {
			for (int32 i = 0; i < contextMgr->GetContextCount(); ++i) {
				// The reference needs a variable of its own because DoesNameExistInContext takes
				// it as non-const.
				UIDRef each(db, contextMgr->GetNthContextUID(i));
				if (DoesNameExistInContext(candidate, each)) return true;
			}
			return false;
		}
		UIDRef global(db, db->GetRootUID());
		return DoesNameExistInContext(candidate, global) || DoesNameExistInContext(candidate, context);
	}

	void ShowCount(IPanelControlData* panel, const WidgetID& text, int32 count, const char* one, const char* many) {
		if (!NUMO_CHECK(panel)) return;
		InterfacePtr<IControlView> textControlView = Access::Widget<IControlView>(panel, text);
		if (!NUMO_CHECK(textControlView)) return;
		// A count of 0 hides the text and leaves its old content in place, so no "0 Formulas" is
		// ever shown.
		textControlView->Show(count != 0);
		if (count <= 0) return;
		PMString shown;
		shown.AppendNumber(count);
		// Both endings begin with a space, so they can follow the number directly: "1 Table", "2
		// Tables".
		shown.Append(count == 1 ? one : many);
		shown.SetTranslated();
		InterfacePtr<ITextControlData> textControlData(textControlView, IID_ITEXTCONTROLDATA);
		if (!NUMO_CHECK(textControlData)) return;
		textControlData->SetString(shown, kTrue, kTrue, kTrue);
	}
};

}  // namespace

REGISTER_PMINTERFACE(NumoUIPanelUtils, kNumoUIPanelUtilsImpl);
