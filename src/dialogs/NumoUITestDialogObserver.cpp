/*
 * Shows how the model reads a formula while it is being typed. A change in the formula field
 * brings Update, which parses the text with the INumoFormula on the dialog's own boss and fills
 * two other fields from the outcome. On success these get the formula's parsed text and its value;
 * on failure the first is emptied and the second gets the name of the error code. The parsed state
 * lives in the formula object, so GetText and GetResultTerm have to follow a successful Parse.
 */
#include <memory>

#include "CDialogObserver.h"
#include "IControlView.h"
#include "INumoFormula.h"
#include "IPanelControlData.h"
#include "ITextControlData.h"
#include "InterfacePtr.h"
#include "NumoCheck.h"
#include "NumoModelIDs.h"
#include "NumoTerm.h"
#include "NumoUITestDialogID.h"
#include "PlugInRegistration.h"
#include "WideString.h"

namespace {

// The names of the parser's codes, by value from kNumoFirstParserErrorCode.
constexpr const char* kParserErrorNames[] = {
	"kNumoInvalidNameErrorCode",
	"kNumoMissingLeftBracketErrorCode",
	"kNumoUnterminatedStringErrorCode",
	"kNumoMissingRightBracketErrorCode",
	"kNumoOperatorRequiresOneOperandErrorCode",
	"kNumoOperatorRequiresTwoOperandsErrorCode",
	"kNumoUnknownOperatorErrorCode",
	"kNumoMisusedBinaryOperatorErrorCode",
	"kNumoMisusedUnaryOperatorErrorCode",
	"kNumoInvalidTokenErrorCode",
	"kNumoInvalidFunctionNameErrorCode",
	"kNumoUnknownFunctionErrorCode",
	"kNumoMissingLeftOperandErrorCode",
	"kNumoMissingRightOperandErrorCode",
	"kNumoInvalidOpeningBracketErrorCode",
	"kNumoMissingOpeningBracketErrorCode",
	"kNumoMissingClosingBracketErrorCode",
	"kNumoEmptyBracketsErrorCode",
	"kNumoMissingOperatorErrorCode",
	"kNumoMisusedArgumentSeparatorErrorCode",
};
// The table has 20 names, so the last code must be the first plus 19. This catches a code added
// without a name but not a wrong order: a code put in the middle needs its name at the same place.
static_assert(std::size(kParserErrorNames) == kNumoLastParserErrorCode - kNumoFirstParserErrorCode + 1);

// The offset from the first parser code is the index: the first code plus 2 gives
// kNumoUnterminatedStringErrorCode. A code outside the parser's range must not reach the table and
// gets the general text.
PMString ErrorCodeName(ErrorCode code) {
	const bool parser = code >= kNumoFirstParserErrorCode && code <= kNumoLastParserErrorCode;
	return PMString(parser ? kParserErrorNames[code - kNumoFirstParserErrorCode] : "Unknown error");
}

// Shown as it stands in every locale.
PMString Verbatim(PMString text) {
	// Marking the string as translated keeps it from being looked up as a key when the field shows
	// it, which matters for formula text that could happen to match one.
	text.SetTranslated();
	return text;
}

}  // namespace

// Parses the formula typed into the test dialog at every notification, and shows its parsed form and value, or the
// name of the code the parser refused it with.
class NumoUITestDialogObserver : public CDialogObserver {
public:
	explicit NumoUITestDialogObserver(IPMUnknown* boss) : CDialogObserver(boss) {}
	~NumoUITestDialogObserver() override = default;

	void Update(const ClassID& theChange, ISubject* theSubject, const PMIID& protocol, void* changedBy) override {
		// There is no test of the change or protocol after this call, so a notification of another
		// kind just parses the same text again.
		CDialogObserver::Update(theChange, theSubject, protocol, changedBy);
		InterfacePtr<INumoFormula> formula(this, IID_INUMOFORMULA);
		if (!NUMO_CHECK(formula)) return;
		InterfacePtr<IPanelControlData> panelControlData(this, IID_IPANELCONTROLDATA);
		if (!NUMO_CHECK(panelControlData)) return;
		InterfacePtr<ITextControlData> formulaTextControlData(
			panelControlData->FindWidget(kNumoUITestFormulaTextWidgetID, 9999), IID_ITEXTCONTROLDATA);
		if (!NUMO_CHECK(formulaTextControlData)) return;
		InterfacePtr<ITextControlData> parsedTextControlData(
			panelControlData->FindWidget(kNumoUITestParsedTextWidgetID, 9999), IID_ITEXTCONTROLDATA);
		if (!NUMO_CHECK(parsedTextControlData)) return;
		InterfacePtr<ITextControlData> resultTextControlData(
			panelControlData->FindWidget(kNumoUITestResultTextWidgetID, 9999), IID_ITEXTCONTROLDATA);
		if (!NUMO_CHECK(resultTextControlData)) return;

		int32 errorStart = 0, errorLength = 0;
		const ErrorCode code = formula->Parse(WideString(formulaTextControlData->GetString()), &errorStart, &errorLength);
		if (code != kSuccess) {
			// Both fields are written on either outcome; without this line the parsed form of the
			// last good formula would stand beside the new error.
			parsedTextControlData->SetString(PMString(), kTrue, kTrue, kTrue);
			resultTextControlData->SetString(Verbatim(ErrorCodeName(code)), kTrue, kTrue, kTrue);
			return;
		}
		parsedTextControlData->SetString(Verbatim(PMString(formula->GetText())), kTrue, kTrue, kTrue);
		// The term belongs to the caller, and the unique_ptr deletes it once its text has been
		// shown. A nil term empties the result field.
		const std::unique_ptr<NumoTerm> term(formula->GetResultTerm());
		resultTextControlData->SetString(term ? Verbatim(PMString(term->GetAsString(0))) : PMString(), kTrue, kTrue, kTrue);
	}

	void AutoAttach() override {
		CDialogObserver::AutoAttach();
		InterfacePtr<IPanelControlData> panelControlData(this, IID_IPANELCONTROLDATA);
		if (!NUMO_CHECK(panelControlData)) return;
		// The formula field is the one widget attached here. The two output fields are left out,
		// because Update writes to them and would otherwise set itself off again.
		AttachToWidget(kNumoUITestFormulaTextWidgetID, IID_ITEXTCONTROLDATA, IID_IOBSERVER, panelControlData);
	}

	void AutoDetach() override {
		CDialogObserver::AutoDetach();
		InterfacePtr<IPanelControlData> panelControlData(this, IID_IPANELCONTROLDATA);
		if (!NUMO_CHECK(panelControlData)) return;
		DetachFromWidget(kNumoUITestFormulaTextWidgetID, IID_ITEXTCONTROLDATA, IID_IOBSERVER, panelControlData);
	}
};

REGISTER_PMINTERFACE(NumoUITestDialogObserver, kNumoUITestDialogObserverImpl);
