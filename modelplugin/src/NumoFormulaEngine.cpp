#include "NumoFormulaEngine.h"

#include <algorithm>
#include <deque>
#include <unordered_map>
#include <unordered_set>

#include "CommandJournal.h"
#include "CreateObject.h"
#include "INumoContext.h"
#include "INumoContextAccess.h"
#include "INumoFunctionUsage.h"
#include "ISession.h"
#include "IWorkspace.h"
#include "InterfacePtr.h"
#include "NumoEvaluation.h"
#include "NumoFormulaText.h"
#include "NumoModelIDs.h"
#include "NumoModelImpls.h"
#include "NumoModelStrings.h"
#include "NumoPrinting.h"
#include "NumoValueTerm.h"
#include "NumoWorkspace.h"
#include "numo/lang/Functions.h"
#include "numo/lang/Rewrite.h"
#include "numo/lang/Writer.h"

using numo::lang::Value;

namespace numomodel {

ErrorCode ParsedForm(const WideString& text, WideString* written, std::shared_ptr<const numo::lang::ParseResult>* parsed) {
	written->Clear();
	if (parsed) parsed->reset();
	if (text.IsEmpty()) return kSuccess;
	numo::lang::ParseResult result = numo::lang::Parse(text.GetText(), Functions());
	if (!result.Ok()) return static_cast<ErrorCode>(result.error);
	*written = WideString(numo::lang::WriteFormula(result.root));
	// The tree's places in the text hold for the written text only when it is the text parsed.
	if (parsed && *written == text) *parsed = std::make_shared<const numo::lang::ParseResult>(std::move(result));
	return kSuccess;
}

namespace {

// Who reads a formula (through its cell) or a name.
void ReadersOf(IDataBase* db, DependencyIndex& index, UID node, std::vector<UID>& out) {
	if (db->GetClass(node) == kNumoNameBoss) {
		index.ReadersOfName(db, node, out);
	} else if (auto cell = CellOfFormula(db, node)) {
		index.ReadersOfCell(db, cell->table, cell->row, cell->column, out);
	}
}

// The formulas and names in an order where each comes after those of the set that it reads, so that evaluating
// them one by one never waits for a long chain. Those on a circle, and what reads them, come last in the order
// given: their evaluation meets the circle and ends in its error. With `closure`, every reader of the set joins it.
std::vector<UID> Ordered(IDataBase* db, DependencyIndex& index, const std::vector<UID>& given, bool closure) {
	std::vector<UID> nodes;
	std::unordered_map<uint32, size_t> at;
	for (UID uid : given)
		if (at.emplace(uid.Get(), nodes.size()).second) nodes.push_back(uid);
	std::vector<std::vector<size_t>> readers(nodes.size());
	std::vector<int32> waiting(nodes.size(), 0);
	std::vector<UID> found;
	for (size_t i = 0; i < nodes.size(); ++i) {
		found.clear();
		ReadersOf(db, index, nodes[i], found);
		for (UID reader : found) {
			auto it = at.find(reader.Get());
			if (it == at.end()) {
				if (!closure) continue;
				it = at.emplace(reader.Get(), nodes.size()).first;
				nodes.push_back(reader);
				readers.emplace_back();
				waiting.push_back(0);
			}
			readers[i].push_back(it->second);
			++waiting[it->second];
		}
	}
	std::vector<UID> order;
	order.reserve(nodes.size());
	std::vector<bool> placed(nodes.size(), false);
	std::deque<size_t> ready;
	for (size_t i = 0; i < nodes.size(); ++i)
		if (waiting[i] == 0) ready.push_back(i);
	while (!ready.empty()) {
		const size_t i = ready.front();
		ready.pop_front();
		order.push_back(nodes[i]);
		placed[i] = true;
		for (size_t reader : readers[i])
			if (--waiting[reader] == 0) ready.push_back(reader);
	}
	for (size_t i = 0; i < nodes.size(); ++i)
		if (!placed[i]) order.push_back(nodes[i]);
	return order;
}

// While the document prints with formulas, its print mode decides; otherwise the show-formulas flag.
bool ShowsFormulaText(IDataBase* db) {
	const int32 printMode = PrintMode(db);
	return printMode == 1 || (printMode < 0 && ShowFormulasOn(db));
}

// Whether what a formula shows holds its text: the text alone, or the result followed by it.
bool ShownTextHoldsFormula(IDataBase* db) { return ShowsFormulaText(db) || PrintMode(db) == 2; }

// Evaluates (when asked) and shows the formulas of the list in their order; names among them are passed over, as
// formulas compute the names they read. Every formula of the order is computed again in this run. With `mustShow`,
// a formula outside it whose value comes out as before and whose format is still the one it showed in shows what it
// showed already, and its text is left alone.
ErrorCode EvaluateInOrder(IDataBase* db, FormulaListImpl& list, const std::vector<UID>& order, bool evaluate,
						  const std::unordered_set<uint32>& forced, int32* evaluated,
						  const std::unordered_set<uint32>* mustShow = nullptr) {
	std::unordered_set<uint32> recompute;
	for (UID uid : order) recompute.insert(uid.Get());
	EvaluationRun run(std::move(recompute));
	const bool showsFormulas = ShowsFormulaText(db);
	const uint64 generation = list.Formats().Generation();
	// Whether the text it shows stands for its value as it is now, in the format it keeps.
	auto showsAsBefore = [&](UID uid, const FormulaImpl& formula) {
		return mustShow && !mustShow->count(uid.Get()) && formula.HasStoredValue() &&
			   (showsFormulas || formula.KeptFormat(generation));
	};
	std::unordered_set<uint32> unchangedShowing;
	if (evaluate && mustShow)
		for (UID uid : order)
			if (const FormulaImpl* formula = list.Contains(uid) ? FormulaOf(db, uid) : nullptr;
				formula && showsAsBefore(uid, *formula))
				unchangedShowing.insert(uid.Get());
	// Results show in their formats: those not kept yet are read story by story, not formula by formula.
	if (!ShowFormulasOn(db)) KeepFormatsOf(db, order);
	for (UID uid : order) {
		FormulaImpl* formula = list.Contains(uid) ? FormulaOf(db, uid) : nullptr;
		if (!formula) continue;
		if (evaluate) {
			const Value before = formula->CurrentValue();
			const Value value = run.EvaluateFormula(db, uid);
			formula->SetStoredValue(value);
			if (evaluated) ++*evaluated;
			if (value == before && unchangedShowing.count(uid.Get())) continue;
		}
		if (ErrorCode shown = ShowFormula(db, uid, forced.count(uid.Get()) > 0); shown != kSuccess) return shown;
	}
	return kSuccess;
}

}  // namespace

bool FormulaChanges::Empty() const {
	return formulas.empty() && shown.empty() && formatted.empty() && cells.empty() && areas.empty() && names.empty() && nameTexts.empty() &&
		   tableNames.empty();
}

void FormulaChanges::Append(const FormulaChanges& more) {
	auto append = [](auto& to, const auto& from) { to.insert(to.end(), from.begin(), from.end()); };
	append(formulas, more.formulas);
	append(shown, more.shown);
	append(formatted, more.formatted);
	append(cells, more.cells);
	append(areas, more.areas);
	append(names, more.names);
	append(nameTexts, more.nameTexts);
	append(tableNames, more.tableNames);
}

namespace {

// The changes that waited for the end of the outermost command or sequence, followed together.
void FollowPending(IDataBase* db) {
	FormulaListImpl* list = FormulaListOf(db);
	if (!list || list->Pending().Empty()) return;
	const FormulaChanges changes = std::move(list->Pending());
	list->Pending() = FormulaChanges();
	int32 evaluated = 0;
	FollowChanges(db, changes, false, &evaluated);
	if (evaluated > 0) Broadcast(db, kNumoFormulaEvaluatedMessage, IID_INUMOFORMULA, nullptr);
}

}  // namespace

ErrorCode FollowChangesAtEnd(IDataBase* db, const FormulaChanges& changes) {
	FormulaListImpl* list = FormulaListOf(db);
	if (!list || changes.Empty()) return kSuccess;
	if (CommandJournal::Depth() <= 1) return FollowChanges(db, changes, false);
	FormulaChanges& pending = list->Pending();
	const bool first = pending.Empty();
	// A command that fails takes its changes back, and with them what it left to follow.
	CommandJournal::RecordUndo([list, before = pending] { list->Pending() = before; }, db);
	pending.Append(changes);
	if (first) CommandJournal::AtOutermostEnd([db] { FollowPending(db); }, db);
	return kSuccess;
}

ErrorCode FollowChanges(IDataBase* db, const FormulaChanges& changes, bool forced, int32* evaluated) {
	if (evaluated) *evaluated = 0;
	FormulaListImpl* list = FormulaListOf(db);
	if (!list) return kSuccess;
	std::vector<UID> seeds;
	std::unordered_set<uint32> listed;
	for (UID uid : changes.formulas)
		if (list->Contains(uid) && listed.insert(uid.Get()).second) seeds.push_back(uid);
	const std::unordered_set<uint32> forcedShow = forced ? listed : std::unordered_set<uint32>();
	if (!LiveUpdatesOn(db)) {
		// What the changes reach is not evaluated now: stored values may be behind until all are evaluated again.
		if (!changes.Empty()) list->SetValuesBehind(true);
		if (forced) return EvaluateFormulas(db, seeds, true, evaluated);
		std::vector<UID> shown = seeds;
		shown.insert(shown.end(), changes.shown.begin(), changes.shown.end());
		shown.insert(shown.end(), changes.formatted.begin(), changes.formatted.end());
		return EvaluateInOrder(db, *list, shown, false, forcedShow, evaluated);
	}
	DependencyIndex& index = list->Dependencies();
	std::vector<UID> nodes = seeds;
	for (const CellPosition& cell : changes.cells) index.ReadersOfCell(db, cell.table, cell.row, cell.column, nodes);
	for (const TableArea& area : changes.areas) index.ReadersOfArea(db, area.table, area.area, nodes);
	// A name's formula changed: what reads it follows, through the name.
	nodes.insert(nodes.end(), changes.names.begin(), changes.names.end());
	for (const std::u32string& name : changes.nameTexts) index.ReadersOfNameText(db, name, nodes);
	for (const std::u32string& name : changes.tableNames) index.ReadersOfTableName(db, name, nodes);
	std::vector<UID> order = Ordered(db, index, nodes, true);
	// What reads a formula that only shows anew reads the same value.
	std::unordered_set<uint32> ordered;
	for (UID uid : order) ordered.insert(uid.Get());
	for (UID uid : changes.shown)
		if (ordered.insert(uid.Get()).second) order.push_back(uid);
	// One whose format alone changed reads what it read before: while the model has followed every change, its
	// stored value is current, so it is shown without being evaluated again.
	std::vector<UID> reshown;
	for (UID uid : changes.formatted) {
		if (!ordered.insert(uid.Get()).second) continue;
		const FormulaImpl* formula = list->Contains(uid) ? FormulaOf(db, uid) : nullptr;
		if (formula && formula->HasStoredValue() && !list->ValuesBehind())
			reshown.push_back(uid);
		else
			order.push_back(uid);
	}
	// Shown whatever their value: those forced, those whose text may have been typed over, and, while formulas show
	// as their texts, those whose text changed.
	std::unordered_set<uint32> mustShow = forcedShow;
	for (const auto* shown : {&changes.shown, &changes.formatted})
		for (UID uid : *shown) mustShow.insert(uid.Get());
	if (ShownTextHoldsFormula(db)) mustShow.insert(listed.begin(), listed.end());
	if (ErrorCode result = EvaluateInOrder(db, *list, order, true, forcedShow, evaluated, &mustShow); result != kSuccess)
		return result;
	return EvaluateInOrder(db, *list, reshown, false, forcedShow, nullptr);
}

MovedReferences MoveTableReferences(IDataBase* db, UID table, const numo::lang::CellMove& move) {
	MovedReferences moved;
	FormulaListImpl* list = FormulaListOf(db);
	if (!list) return moved;
	std::vector<UID> readers;
	list->Dependencies().ReadersOfAnyCell(db, table, readers);
	InterfacePtr<INumoContext> context(db, table, IID_INUMOCONTEXT);
	const std::u32string name = context ? context->GetName().GetText() : std::u32string();
	for (UID reader : readers) {
		FormulaImpl* formula = FormulaOf(db, reader);
		const numo::lang::SyntaxTree* tree = formula ? formula->Tree() : nullptr;
		if (!tree) continue;
		const bool isName = db->GetClass(reader) == kNumoNameBoss;
		UID own = kInvalidUID;
		if (isName) {
			InterfacePtr<INumoContextAccess> access(db, reader, IID_INUMOCONTEXTACCESS);
			own = access ? access->GetContextUID() : kInvalidUID;
		} else if (auto cell = CellOfFormula(db, reader)) {
			own = cell->table;
		}
		std::u32string text = formula->GetText().GetText();
		if (numo::lang::MoveReferencesInText(text, *tree, numo::lang::MoveTarget{own == table, name}, move) == 0) continue;
		formula->SetText(WideString(text));
		(isName ? moved.names : moved.formulas).push_back(reader);
	}
	return moved;
}

ErrorCode EnsureTableContext(IDataBase* db, UID table, bool* named) {
	if (named) *named = false;
	ContextMgrImpl* contexts = ContextMgrOf(db);
	if (!contexts) return kFailure;
	if (contexts->GetContextIndex(table) >= 0) return kSuccess;
	InterfacePtr<INumoContext> context(db, table, IID_INUMOCONTEXT);
	if (!context) return kNumoNoFormulaPlaceErrorCode;
	const PMString name = contexts->FirstFreeNumberedName(PMString(kNumoDefaultTableNamePrefix));
	if (name.IsEmpty()) return kFailure;
	context->SetName(name);
	contexts->AddTable(table);
	if (named) *named = true;
	return kSuccess;
}

ErrorCode MakeFormula(IDataBase* db, UID story, int32 index, const WideString& text, UID* made, UID* namedTable) {
	if (made) *made = kInvalidUID;
	if (namedTable) *namedTable = kInvalidUID;
	WideString written;
	std::shared_ptr<const numo::lang::ParseResult> tree;
	if (ErrorCode parsed = ParsedForm(text, &written, &tree); parsed != kSuccess) return parsed;
	UID uid = kInvalidUID;
	if (ErrorCode placed = PlaceFormula(db, story, index, written, &uid, namedTable, std::move(tree)); placed != kSuccess)
		return placed;
	FormulaChanges changes;
	changes.formulas.push_back(uid);
	// A table named here may be one that formulas already name.
	if (namedTable && *namedTable != kInvalidUID)
		if (InterfacePtr<INumoContext> context(db, *namedTable, IID_INUMOCONTEXT); context)
			changes.tableNames.push_back(context->GetName().GetText());
	if (ErrorCode followed = FollowChanges(db, changes, true); followed != kSuccess) return followed;
	if (FormulaImpl* formula = FormulaOf(db, uid)) NoteFunctionsUsed(*formula);
	if (made) *made = uid;
	return kSuccess;
}

ErrorCode PlaceFormula(IDataBase* db, UID story, int32 index, const WideString& text, UID* made, UID* namedTable,
					   std::shared_ptr<const numo::lang::ParseResult> parsed) {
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
	formula->SetText(text, std::move(parsed));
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
	// Its cell reads as its text from now on.
	FormulaChanges changes;
	if (auto cell = CellOfFormula(db, formula)) changes.cells.push_back(*cell);
	if (ErrorCode result = UnanchorFormula(db, formula, keepText); result != kSuccess) return result;
	DropFormulas(db, {formula});
	return FollowChanges(db, changes, false);
}

void DropFormulas(IDataBase* db, const std::vector<UID>& formulas) {
	FormulaListImpl* list = FormulaListOf(db);
	if (!list) return;
	std::vector<UID> listed;
	for (UID uid : formulas)
		if (list->Contains(uid)) listed.push_back(uid);
	list->Remove(listed);
	for (UID uid : listed) db->DeleteUID(uid);
}

ErrorCode SetFormulaText(IDataBase* db, UID formula, const WideString& text) {
	FormulaListImpl* list = FormulaListOf(db);
	FormulaImpl* impl = FormulaOf(db, formula);
	if (!list || !impl || !list->Contains(formula)) return kInvalidParameterError;
	WideString written;
	std::shared_ptr<const numo::lang::ParseResult> tree;
	if (ErrorCode parsed = ParsedForm(text, &written, &tree); parsed != kSuccess) return parsed;
	impl->SetText(written, std::move(tree));
	FormulaChanges changes;
	changes.formulas.push_back(formula);
	if (ErrorCode followed = FollowChanges(db, changes, true); followed != kSuccess) return followed;
	NoteFunctionsUsed(*impl);
	return kSuccess;
}

ErrorCode EvaluateFormulas(IDataBase* db, const std::vector<UID>& formulas, bool force, int32* evaluated) {
	if (evaluated) *evaluated = 0;
	FormulaListImpl* list = FormulaListOf(db);
	if (!list) return kSuccess;
	const bool evaluate = force || LiveUpdatesOn(db);
	std::vector<UID> listed;
	std::unordered_set<uint32> seen;
	for (UID uid : formulas)
		if (list->Contains(uid) && seen.insert(uid.Get()).second) listed.push_back(uid);
	const std::unordered_set<uint32> forced = force ? seen : std::unordered_set<uint32>();
	if (evaluate && !force && !list->ValuesBehind()) {
		// With live updates on the model has followed every change, so a stored value is what an evaluation would
		// give: only formulas never evaluated are computed. The others are shown again where their format changed
		// since they were shown; the rest show their values already.
		std::vector<UID> unevaluated, stored;
		const uint64 generation = list->Formats().Generation();
		const bool showsFormulas = ShowsFormulaText(db);
		for (UID uid : listed) {
			const FormulaImpl* formula = FormulaOf(db, uid);
			if (formula && !formula->HasStoredValue())
				unevaluated.push_back(uid);
			else if (formula && !showsFormulas && !formula->KeptFormat(generation))
				stored.push_back(uid);
		}
		if (ErrorCode result = EvaluateInOrder(db, *list, Ordered(db, list->Dependencies(), unevaluated, false), true,
											   forced, evaluated);
			result != kSuccess)
			return result;
		return EvaluateInOrder(db, *list, stored, false, forced, nullptr);
	}
	const std::vector<UID> order = evaluate ? Ordered(db, list->Dependencies(), listed, false) : listed;
	ErrorCode result = EvaluateInOrder(db, *list, order, evaluate, forced, evaluated);
	// Every formula evaluated again: none is behind any more.
	if (result == kSuccess && evaluate && listed.size() == list->Formulas().size()) list->SetValuesBehind(false);
	return result;
}

std::u32string ShownText(IDataBase* db, UID formula, bool* negative) {
	if (negative) *negative = false;
	FormulaImpl* impl = FormulaOf(db, formula);
	if (!impl || impl->GetText().IsEmpty()) return std::u32string();
	const std::u32string text = U"=" + impl->GetText().GetText();
	if (ShowsFormulaText(db)) return text;
	const Value value = impl->CurrentValue();
	std::u32string result;
	if (value.IsError()) {
		result = value.AsText();
	} else {
		const numo::lang::NumberFormat format = FormatOfFormula(db, formula);
		// The style follows what the text shows: a number that rounds to zero shows, and is styled, as positive.
		if (negative && value.IsNumber()) *negative = numo::lang::ShowsAsNegative(value.AsNumber(), format);
		result = FormatResult(value, format);
	}
	return PrintMode(db) == 2 ? result + U" (" + text + U")" : result;
}

ErrorCode ShowFormula(IDataBase* db, UID formula, bool force) {
	if (!FormulaOf(db, formula)) return kInvalidParameterError;
	bool negative = false;
	if (ErrorCode result = ShowFormulaText(db, formula, ShownText(db, formula, &negative), force); result != kSuccess)
		return result;
	if (!ShowsFormulaText(db)) ApplyResultStyle(db, formula, negative);
	return kSuccess;
}

void NoteFunctionsUsed(const FormulaImpl& formula) {
	const numo::lang::SyntaxTree* tree = formula.Tree();
	if (!tree) return;
	std::vector<const numo::lang::FunctionInfo*> called;
	tree->ForEachNode([&](const numo::lang::Node& node) {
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
