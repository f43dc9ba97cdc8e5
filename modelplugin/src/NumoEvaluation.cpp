/*
 * Computes the values of formulas and names by evaluating their syntax trees against the document
 * they stand in. EvaluateFormula answers from a result of the same run or from a stored value
 * where it may; otherwise PlaceOf finds where the formula stands and EvaluateAt evaluates its tree
 * through a DocumentEnvironment. That environment reads cells and names and calls back into
 * EvaluateFormula for those that hold formulas, so evaluation recurses through the document. The
 * levels of this recursion share the run's stack of cell and name keys, which is how circles are
 * met.
 */
#include "NumoEvaluation.h"

#include <memory>

#include "CreateObject.h"
#include "INumoContext.h"
#include "INumoFormulaLocation.h"
#include "INumoName.h"
#include "InterfacePtr.h"
#include "NumoFormulaText.h"
#include "NumoModelImpls.h"
#include "NumoTerm.h"
#include "NumoWorkspace.h"
#include "TableIDs.h"
#include "numo/lang/CellReference.h"
#include "numo/lang/TextUtil.h"

using numo::lang::EvaluationKey;
using numo::lang::EvaluationScope;
using numo::lang::Value;

namespace numomodel {

const numo::lang::FunctionRegistry& Functions() { return numo::lang::FunctionRegistry::Standard(); }

namespace {

bool IsTable(IDataBase* db, UID uid) { return db && uid != kInvalidUID && db->GetClass(uid) == kTableModelBoss; }

UID ContextOf(const IPMUnknown* object) {
	InterfacePtr<INumoContextAccess> access(object, IID_INUMOCONTEXTACCESS);
	return access ? access->GetContextUID() : kInvalidUID;
}

// The place a location term names.
bool PlaceOfTerm(const NumoTerm& term, FormulaPlace& place) {
	if (term.GetType() == kNumoAddressTermType) {
		const auto& address = static_cast<const NumoAddressTerm&>(term);
		place.db = address.GetContextDataBase();
		place.context = address.GetContextUID();
		if (IsTable(place.db, place.context)) {
			place.ownTable = place.context;
			// The term counts columns from 1, a place from 0, while rows are taken unchanged: row
			// 0, column 1 of the term is row 0, column 0 here. A term with column 0 or a negative
			// row names the table without a cell.
			place.inCell = address.GetRow() >= 0 && address.GetColumn() >= 1;
			place.row = address.GetRow();
			place.column = address.GetColumn() - 1;
		}
		return place.db != nullptr;
	}
	if (term.GetType() == kNumoNameTermType) {
		const auto& name = static_cast<const NumoNameTerm&>(term);
		place.db = name.GetContextDataBase();
		place.context = name.GetContextUID();
		// A name of a table belongs to no cell, yet references without a table name in its formula
		// read that table.
		if (IsTable(place.db, place.context)) place.ownTable = place.context;
		place.name = name.GetName().GetText();
		return place.db != nullptr;
	}
	return false;
}

std::u32string CellText(IDataBase* db, UID table, int32 row, int32 column) {
	std::u32string text;
	InterfacePtr<INumoContext> context(db, table, IID_INUMOCONTEXT);
	// An unnamed table leaves the bare cell reference, without the dot.
	if (context && !context->GetName().IsEmpty()) text = numo::lang::QuoteTableName(context->GetName().GetText()) + U".";
	return text + numo::lang::CellRefText(numo::lang::CellRef{row, column, false, false});
}

// What a formula sees of its document.
class DocumentEnvironment final : public numo::lang::Environment {
public:
	DocumentEnvironment(EvaluationRun& run, const FormulaPlace& place) : fRun(run), fPlace(place) {}

	bool TableExists(std::u32string_view name) override { return Table(name) != kInvalidUID; }

	std::optional<numo::lang::TableSize> GetTableSize(std::u32string_view table) override {
		UID uid = Table(table);
		if (uid == kInvalidUID) return std::nullopt;
		return TableSizeOf(fPlace.db, uid);
	}

	Value GetCellValue(std::u32string_view table, int32_t row, int32_t column) override {
		UID uid = Table(table);
		if (uid == kInvalidUID) return Value::Empty();
		// A cell whose formula is being computed (or that a scratch formula being computed stands for) is a circle,
		// whatever value its formula has stored.
		if (fRun.Stack().Contains(EvaluationKey::Cell(uid.Get(), row, column))) {
			// The key is on the stack already, so this scope is not entered; it is made only to
			// word the error.
			EvaluationScope refused(fRun.Stack(), EvaluationKey::Cell(uid.Get(), row, column));
			return refused.RefusalError(CellText(fPlace.db, uid, row, column));
		}
		UID formula = FormulaInCell(fPlace.db, uid, row, column);
		if (formula != kInvalidUID) return fRun.EvaluateFormula(fPlace.db, formula);
		return numo::lang::CellTextValue(CellTextOf(fPlace.db, uid, row, column));
	}

	std::optional<Value> GetNameValue(std::u32string_view name) override {
		if (!fPlace.db) return std::nullopt;
		UID found = kInvalidUID;
		// The name table of the formula's own context is asked first, so a name there hides a
		// global one of the same spelling.
		if (NameTableImpl* own = NameTableOf(fPlace.db, fPlace.context)) found = own->FindName(WideString(std::u32string(name)));
		const UID global = fPlace.db->GetRootUID();
		if (found == kInvalidUID && fPlace.context != global)
			if (NameTableImpl* names = NameTableOf(fPlace.db, global)) found = names->FindName(WideString(std::u32string(name)));
		if (found == kInvalidUID) return std::nullopt;
		// The name's formula is evaluated in the name's own place, not in that of the formula
		// reading it. A name that reads itself is therefore met in EvaluateAt, when its key is
		// entered a second time.
		return fRun.EvaluateFormula(fPlace.db, found);
	}

private:
	// An empty name is the formula's own table.
	UID Table(std::u32string_view name) const {
		if (!fPlace.db) return kInvalidUID;
		if (name.empty()) return fPlace.ownTable;
		ContextMgrImpl* contexts = ContextMgrOf(fPlace.db);
		if (!contexts) return kInvalidUID;
		UIDRef found = contexts->FindContext(WideString(std::u32string(name)));
		// The context found by name need not be a table; any other kind counts as no table.
		return IsTable(fPlace.db, found.GetUID()) ? found.GetUID() : kInvalidUID;
	}

	EvaluationRun& fRun;
	// Held by reference: the place must outlive the environment.
	const FormulaPlace& fPlace;
};

}  // namespace

FormulaPlace PlaceOf(const IPMUnknown* formulaBoss) {
	FormulaPlace place;
	if (!formulaBoss) return place;
	InterfacePtr<INumoFormulaLocation> location(formulaBoss, IID_INUMOFORMULALOCATION);
	if (location) {
		std::unique_ptr<NumoTerm> term(location->GetFormulaLocation());
		if (term && PlaceOfTerm(*term, place)) return place;
		// PlaceOfTerm may have filled in part of the place before it failed, so the search starts
		// again from an empty one.
		place = FormulaPlace();
	}
	IDataBase* db = ::GetDataBase(formulaBoss);
	const ClassID cls = ::GetClass(formulaBoss);
	if (db && cls == kNumoFormulaBoss) {
		place.db = db;
		place.context = ContextOf(formulaBoss);
		if (auto cell = CellOfFormula(db, ::GetUID(formulaBoss))) {
			place.ownTable = cell->table;
			place.inCell = true;
			place.row = cell->row;
			place.column = cell->column;
		}
		return place;
	}
	if (db && cls == kNumoNameBoss) {
		place.db = db;
		place.context = ContextOf(formulaBoss);
		if (IsTable(db, place.context)) place.ownTable = place.context;
		InterfacePtr<INumoName> name(formulaBoss, IID_INUMONAME);
		if (name) place.name = name->GetName().GetText();
		return place;
	}
	// A scratch formula without a location: the context its boss tells, else the front document's global one.
	InterfacePtr<INumoContextAccess> access(formulaBoss, IID_INUMOCONTEXTACCESS);
	UIDRef context = access ? access->GetContextRef() : UIDRef();
	if (context.GetDataBase() && context.GetUID() != kInvalidUID) {
		place.db = context.GetDataBase();
		place.context = context.GetUID();
		if (IsTable(place.db, place.context)) place.ownTable = place.context;
		return place;
	}
	// Without a front document the database stays null, and the environment then finds no table
	// and no name.
	place.db = FrontDocumentDataBase();
	if (place.db) place.context = place.db->GetRootUID();
	return place;
}

Value EvaluationRun::EvaluateAt(const FormulaPlace& place, const numo::lang::SyntaxTree& tree) {
	// Declared out here so that the key stays on the stack until the tree is evaluated; inside the
	// branches it would leave before any cell is read. A place that is neither cell nor name
	// enters no key, since no reference can lead back to it.
	std::optional<EvaluationScope> scope;
	std::u32string what;
	if (place.inCell) {
		scope.emplace(fStack, EvaluationKey::Cell(place.ownTable.Get(), place.row, place.column));
		what = CellText(place.db, place.ownTable, place.row, place.column);
	} else if (place.name) {
		scope.emplace(fStack, EvaluationKey::Name(place.context.Get(), *place.name));
		what = U"the name " + *place.name;
	}
	if (scope && !scope->Entered()) return scope->RefusalError(what);
	DocumentEnvironment environment(*this, place);
	return numo::lang::Evaluate(tree, environment);
}

bool EvaluationRun::UsesStoredValues(IDataBase* db) {
	// The setting is looked up once per database and kept, so one run does not mix both ways of
	// reading.
	auto it = fLive.find(db);
	if (it == fLive.end()) it = fLive.emplace(db, LiveUpdatesOn(db)).first;
	return it->second;
}

Value EvaluationRun::EvaluateFormula(IDataBase* db, UID formulaOrName) {
	// A UID is unique only within its database, so the key carries both.
	const Key key{db, formulaOrName.Get()};
	if (auto done = fDone.find(key); done != fDone.end()) return done->second;
	FormulaImpl* formula = FormulaOf(db, formulaOrName);
	if (!formula) return Value::Empty();
	// Names do not answer from stored values here, and neither do formulas listed for recomputing.
	// With live updates off a stored value may lag behind the text it was computed from, so the
	// formula is computed anew.
	if (formula->HasStoredValue() && !fRecompute.count(formulaOrName.Get()) && db &&
		db->GetClass(formulaOrName) == kNumoFormulaBoss && UsesStoredValues(db)) {
		// Where a circle or a too deep chain is met depends on where the evaluation starts: those are met again.
		const Value stored = formula->CurrentValue();
		const bool dependsOnStart = stored.IsError() && (stored.Error() == numo::lang::ErrorKind::kCircularReference ||
														 stored.Error() == numo::lang::ErrorKind::kTooDeep);
		if (!dependsOnStart) return stored;
	}
	Value value;
	if (const numo::lang::SyntaxTree* tree = formula->Tree()) {
		// The temporary place lives until this whole statement ends, which covers the
		// environment's reference to it.
		value = EvaluateAt(PlaceOf(formula), *tree);
	} else if (!formula->GetText().IsEmpty()) {
		value = Value::Error(numo::lang::ErrorKind::kWrongType, U"The formula " + formula->GetText().GetText() +
																	 U" cannot be read");
	}
	// A formula refused on a circle is on that circle from every path, so its error is kept like any value:
	// otherwise formulas that read a circle twice would compute it again and again.
	fDone.emplace(key, value);
	return value;
}

}  // namespace numomodel
