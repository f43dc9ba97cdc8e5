#include "CommandJournal.h"
#include "CreateObject.h"
#include "ErrorUtils.h"
#include "InterfacePtr.h"
#include "NumoEvaluation.h"
#include "NumoFormulaText.h"
#include "NumoModelImpls.h"
#include "NumoUndo.h"
#include "NumoValueTerm.h"
#include "NumoWorkspace.h"
#include "PlugInRegistration.h"
#include "numo/lang/Rewrite.h"
#include "numo/lang/Writer.h"

using numo::lang::Value;

namespace numomodel {

bool FormulaImpl::IsDocumentFormula() const { return ::GetClass(this) == kNumoFormulaBoss && ::GetDataBase(this); }

const numo::lang::ParseResult& FormulaImpl::Parsed() const {
	// Made from the text as it stands: a failed command that takes the text back takes its parse back with it.
	if (!fParsed) fParsed = std::make_shared<const numo::lang::ParseResult>(numo::lang::Parse(fText.GetText(), Functions()));
	return *fParsed;
}

const numo::lang::SyntaxTree* FormulaImpl::Tree() const {
	if (fText.IsEmpty()) return nullptr;
	const numo::lang::ParseResult& parsed = Parsed();
	return parsed.Ok() ? &parsed.root : nullptr;
}

void FormulaImpl::SetText(const WideString& text, std::shared_ptr<const numo::lang::ParseResult> parsed) {
	Assign(this, fText, text);
	Assign(this, fParsed, std::move(parsed));
	// What a formula or name of a document reads follows its text.
	if (IDataBase* db = ::GetDataBase(this)) TouchReader(db, ::GetUID(this));
}

void FormulaImpl::SetStoredValue(const Value& value) {
	Assign(this, fValue, value);
	Assign(this, fHasValue, true);
}

void FormulaImpl::SetShownLength(int32 length) { Assign(this, fShownLength, length); }

void FormulaImpl::KeepFormat(std::shared_ptr<const ResultFormat> format, uint64 generation) {
	// A failed command may take back the attributes it was read from: then it is read again.
	if (IDataBase* db = ::GetDataBase(this); db && CommandJournal::IsRecording())
		CommandJournal::RecordUndo([this] { fFormat.reset(); }, db);
	fFormat = std::move(format);
	fFormatGeneration = generation;
	fStaleAttributes = 0;
}

Value FormulaImpl::CurrentValue() const {
	// A formula of a document shows what it was last evaluated to; names and scratch formulas are computed.
	if (IsDocumentFormula()) return fHasValue ? fValue : Value::Empty();
	const numo::lang::SyntaxTree* tree = Tree();
	if (!tree) return Value::Empty();
	EvaluationRun run;
	return run.EvaluateAt(PlaceOf(this), *tree);
}

bool16 FormulaImpl::HasNoLiveResult() const {
	if (fLastParseFailed || !Tree()) return kTrue;
	return LiveUpdatesOn(PlaceOf(this).db) ? kFalse : kTrue;
}

ErrorCode FormulaImpl::Parse(const WideString& text, int32* errorStart, int32* errorLength) {
	numo::lang::ParseResult parsed = numo::lang::Parse(text.GetText(), Functions());
	if (errorStart) *errorStart = parsed.errorStart;
	if (errorLength) *errorLength = parsed.errorLength;
	fLastParseFailed = !parsed.Ok();
	if (!parsed.Ok()) return static_cast<ErrorCode>(parsed.error);
	// The formula keeps its parsed form, the text that reads back as the same formula; the tree holds for it when
	// the text was written so already.
	WideString written(numo::lang::WriteFormula(parsed.root));
	SetText(written, written == text ? std::make_shared<const numo::lang::ParseResult>(std::move(parsed)) : nullptr);
	return kSuccess;
}

NumoTerm* FormulaImpl::GetResultTerm() const {
	if (!Tree()) return nullptr;
	return new NumoValueTerm(CurrentValue());
}

ErrorCode FormulaImpl::GetResultText(WideString& value, PMString* errorText, int32, int32) const {
	value.Clear();
	if (!Tree()) {
		const ErrorCode code = fText.IsEmpty() ? kNumoNotFormulaTextErrorCode : static_cast<ErrorCode>(Parsed().error);
		if (errorText) *errorText = ErrorUtils::PMGetErrorString(code);
		return code;
	}
	const Value result = CurrentValue();
	if (result.IsError()) {
		value = WideString(result.AsText());
		if (errorText) {
			*errorText = PMString(result.AsText());
			errorText->SetTranslatable(kFalse);
			errorText->SetTranslated();
		}
		return kNumoErrorResultErrorCode;
	}
	numo::lang::NumberFormat format;
	if (IsDocumentFormula()) format = FormatOfFormula(::GetDataBase(this), ::GetUID(this));
	value = WideString(FormatResult(result, format));
	return kSuccess;
}

bool16 FormulaImpl::UsesName(const WideString& name) const {
	const numo::lang::SyntaxTree* tree = Tree();
	return tree && numo::lang::UsesName(*tree, name.GetText()) ? kTrue : kFalse;
}

bool16 FormulaImpl::UsesContextName(const WideString& contextName) const {
	const numo::lang::SyntaxTree* tree = Tree();
	return tree && numo::lang::UsesTable(*tree, contextName.GetText()) ? kTrue : kFalse;
}

}  // namespace numomodel

REGISTER_PMINTERFACE(numomodel::FormulaImpl, kNumoFormulaImpl);
