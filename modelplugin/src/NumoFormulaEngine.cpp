#include "NumoFormulaEngine.h"

#include <algorithm>
#include <unordered_set>

#include "CreateObject.h"
#include "INumoContext.h"
#include "INumoFunctionUsage.h"
#include "ISession.h"
#include "IWorkspace.h"
#include "InterfacePtr.h"
#include "NumoEvaluation.h"
#include "NumoFormulaText.h"
#include "NumoModelImpls.h"
#include "NumoModelStrings.h"
#include "NumoValueTerm.h"
#include "NumoWorkspace.h"
#include "numo/lang/Functions.h"
#include "numo/lang/Rewrite.h"
#include "numo/lang/Writer.h"

using numo::lang::Value;

namespace numomodel {

ErrorCode ParsedForm(const WideString& text, WideString* written) {
	written->Clear();
	if (text.IsEmpty()) return kSuccess;
	numo::lang::ParseResult parsed = numo::lang::Parse(text.GetText(), Functions());
	if (!parsed.Ok()) return static_cast<ErrorCode>(parsed.error);
	*written = WideString(numo::lang::WriteFormula(parsed.root));
	return kSuccess;
}

namespace {

// The other formulas of the document, which may read the one that changed: shown again, and evaluated when live
// updates are on.
ErrorCode FollowChange(IDataBase* db, UID changed) {
	FormulaListImpl* list = FormulaListOf(db);
	if (!list) return kSuccess;
	std::vector<UID> others = list->Formulas();
	std::erase(others, changed);
	return EvaluateFormulas(db, others, false);
}

}  // namespace

ErrorCode EnsureTableContext(IDataBase* db, UID table, bool* named) {
	if (named) *named = false;
	ContextMgrImpl* contexts = ContextMgrOf(db);
	if (!contexts) return kFailure;
	if (contexts->GetContextIndex(table) >= 0) return kSuccess;
	InterfacePtr<INumoContext> context(db, table, IID_INUMOCONTEXT);
	if (!context) return kNumoNoFormulaPlaceErrorCode;
	// Bounded: among count + 1 candidates one is free.
	for (int32 n = 1; n <= contexts->GetContextCount() + 1; ++n) {
		PMString name(kNumoDefaultTableNamePrefix);
		name.AppendNumber(n);
		if (contexts->FindContext(WideString(name)).GetDataBase()) continue;
		context->SetName(name);
		contexts->AddTable(table);
		if (named) *named = true;
		return kSuccess;
	}
	return kFailure;
}

ErrorCode MakeFormula(IDataBase* db, UID story, int32 index, const WideString& text, UID* made, UID* namedTable) {
	if (made) *made = kInvalidUID;
	if (namedTable) *namedTable = kInvalidUID;
	WideString written;
	if (ErrorCode parsed = ParsedForm(text, &written); parsed != kSuccess) return parsed;
	UID uid = kInvalidUID;
	if (ErrorCode placed = PlaceFormula(db, story, index, written, &uid, namedTable); placed != kSuccess) return placed;
	if (ErrorCode shown = EvaluateFormulas(db, {uid}, true); shown != kSuccess) return shown;
	if (ErrorCode followed = FollowChange(db, uid); followed != kSuccess) return followed;
	NoteFunctionsUsed(written);
	if (made) *made = uid;
	return kSuccess;
}

ErrorCode PlaceFormula(IDataBase* db, UID story, int32 index, const WideString& text, UID* made, UID* namedTable) {
	if (made) *made = kInvalidUID;
	if (namedTable) *namedTable = kInvalidUID;
	FormulaListImpl* list = FormulaListOf(db);
	if (!list) return kFailure;

	UID context = db->GetRootUID();
	if (auto cell = CellAtTextIndex(db, story, index)) {
		bool named = false;
		if (ErrorCode result = EnsureTableContext(db, cell->table, &named); result != kSuccess) return result;
		if (named && namedTable) *namedTable = cell->table;
		context = cell->table;
	}

	const UID uid = db->NewUID(kNumoFormulaBoss);
	if (uid == kInvalidUID) return kFailure;
	InterfacePtr<INumoContextAccess> access(db, uid, IID_INUMOCONTEXTACCESS);
	FormulaImpl* formula = FormulaOf(db, uid);
	if (!access || !formula) return kFailure;
	static_cast<ContextAccessImpl*>(access.get())->SetContextUID(context);
	formula->SetText(text);
	if (ErrorCode anchored = AnchorFormula(db, uid, story, index, std::u32string()); anchored != kSuccess)
		return anchored;
	list->Add(uid);
	if (made) *made = uid;
	return kSuccess;
}

ErrorCode MakeFormulaFromText(IDataBase* db, UID story, int32 start, int32 end, UID* made, UID* namedTable) {
	if (made) *made = kInvalidUID;
	if (start < 0 || end <= start) return kInvalidParameterError;
	const UIDRef storyRef(db, story);
	if (FormulasInRange(storyRef, start, end)) return kNumoNoFormulaPlaceErrorCode;
	WideString text(StoryText(storyRef, start, end));
	WideString written;
	if (ErrorCode parsed = ParsedForm(text, &written); parsed != kSuccess) return parsed;
	if (written.IsEmpty()) return kNumoNotFormulaTextErrorCode;
	if (ErrorCode removed = DeleteStoryText(storyRef, start, end); removed != kSuccess) return removed;
	return MakeFormula(db, story, start, written, made, namedTable);
}

ErrorCode RemoveFormula(IDataBase* db, UID formula, bool keepText) {
	FormulaListImpl* list = FormulaListOf(db);
	if (!list || !list->Contains(formula)) return kInvalidParameterError;
	if (ErrorCode result = UnanchorFormula(db, formula, keepText); result != kSuccess) return result;
	list->Remove(formula);
	db->DeleteUID(formula);
	return FollowChange(db, formula);
}

ErrorCode SetFormulaText(IDataBase* db, UID formula, const WideString& text) {
	FormulaListImpl* list = FormulaListOf(db);
	FormulaImpl* impl = FormulaOf(db, formula);
	if (!list || !impl || !list->Contains(formula)) return kInvalidParameterError;
	WideString written;
	if (ErrorCode parsed = ParsedForm(text, &written); parsed != kSuccess) return parsed;
	impl->SetText(written);
	if (ErrorCode shown = EvaluateFormulas(db, {formula}, true); shown != kSuccess) return shown;
	if (ErrorCode followed = FollowChange(db, formula); followed != kSuccess) return followed;
	NoteFunctionsUsed(written);
	return kSuccess;
}

ErrorCode EvaluateFormulas(IDataBase* db, const std::vector<UID>& formulas, bool force, int32* evaluated) {
	if (evaluated) *evaluated = 0;
	FormulaListImpl* list = FormulaListOf(db);
	if (!list) return kSuccess;
	const bool evaluate = force || LiveUpdatesOn(db);
	EvaluationRun run;
	// Looked up once: asking the list for each formula made evaluating the whole document quadratic.
	std::unordered_set<uint32> listed;
	for (UID uid : list->Formulas()) listed.insert(uid.Get());
	for (UID uid : formulas) {
		FormulaImpl* formula = FormulaOf(db, uid);
		if (!formula || !listed.count(uid.Get())) continue;
		if (evaluate) {
			formula->SetStoredValue(run.EvaluateFormula(db, uid));
			if (evaluated) ++*evaluated;
		}
		if (ErrorCode shown = ShowFormula(db, uid, force); shown != kSuccess) return shown;
	}
	return kSuccess;
}

std::u32string ShownText(IDataBase* db, UID formula) {
	FormulaImpl* impl = FormulaOf(db, formula);
	if (!impl || impl->GetText().IsEmpty()) return std::u32string();
	if (ShowFormulasOn(db)) return U"=" + impl->GetText().GetText();
	const Value value = impl->CurrentValue();
	if (value.IsError()) return value.AsText();
	return FormatResult(value, FormatOfFormula(db, formula));
}

ErrorCode ShowFormula(IDataBase* db, UID formula, bool force) {
	FormulaImpl* impl = FormulaOf(db, formula);
	if (!impl) return kInvalidParameterError;
	if (ErrorCode result = ShowFormulaText(db, formula, ShownText(db, formula), force); result != kSuccess)
		return result;
	const Value value = impl->CurrentValue();
	if (!ShowFormulasOn(db)) ApplyResultStyle(db, formula, value.IsNumber() && value.AsNumber() < 0);
	return kSuccess;
}

void NoteFunctionsUsed(const WideString& formulaText) {
	if (formulaText.IsEmpty()) return;
	numo::lang::ParseResult parsed = numo::lang::Parse(formulaText.GetText(), Functions());
	if (!parsed.Ok()) return;
	std::vector<const numo::lang::FunctionInfo*> called;
	numo::lang::ForEachNode(parsed.root, [&](const numo::lang::Node& node) {
		if (node.kind == numo::lang::NodeKind::kFunction && node.function &&
			std::find(called.begin(), called.end(), node.function) == called.end())
			called.push_back(node.function);
	});
	if (called.empty()) return;
	ISession* session = GetExecutionContextSession();
	InterfacePtr<IWorkspace> workspace(session ? session->QueryWorkspace() : nullptr);
	InterfacePtr<INumoFunctionUsage> usage(workspace, IID_INUMOFUNCTIONUSAGE);
	if (!usage) return;
	// The first function of the formula ends in front.
	for (auto it = called.rbegin(); it != called.rend(); ++it) usage->AddFunction(PMString((*it)->nameKey));
}

}  // namespace numomodel
