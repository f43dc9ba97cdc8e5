#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "IDataBase.h"
#include "UIDRef.h"
#include "numo/lang/Evaluator.h"
#include "numo/lang/Functions.h"
#include "numo/lang/Value.h"

class IPMUnknown;

namespace numomodel {

// Where a formula lives: its document, its context, and the cell or name it stands for, if any.
struct FormulaPlace {
	IDataBase* db = nullptr;
	UID context = kInvalidUID;  // kInvalidUID: no document context is known
	// The table that references without a table name read: the formula's table, or the table context of a name.
	UID ownTable = kInvalidUID;
	// The cell that holds the formula, in ownTable.
	bool inCell = false;
	int32 row = 0;
	int32 column = 0;  // 0-based
	std::optional<std::u32string> name;  // the named value whose formula this is
};

// Where the formula on a boss lives: a scratch formula asks the boss's INumoFormulaLocation; a formula of the model
// takes its context and its cell; a scratch formula without a location lives in the front document's global
// context.
FormulaPlace PlaceOf(const IPMUnknown* formulaBoss);

// One evaluation across formulas: the formulas and names being computed (to refuse circles) and the values already
// found, so a formula that many others read is computed once. With live updates on, a document formula's stored
// value is up to date unless a change reaches it, so a formula the run is not asked to compute again gives that
// value; with live updates off (stored values may be old) and for formulas never evaluated, they are computed.
class EvaluationRun {
public:
	EvaluationRun() = default;
	// A run that computes the formulas of the set again.
	explicit EvaluationRun(std::unordered_set<uint32> recompute) : fRecompute(std::move(recompute)) {}

	numo::lang::Value EvaluateAt(const FormulaPlace& place, const numo::lang::SyntaxTree& tree);
	// The value of the formula on a boss of the model (a formula boss or a name), computed in this run.
	numo::lang::Value EvaluateFormula(IDataBase* db, UID formulaOrName);

	numo::lang::EvaluationStack& Stack() { return fStack; }

private:
	bool UsesStoredValues(IDataBase* db);

	numo::lang::EvaluationStack fStack;
	std::unordered_set<uint32> fRecompute;
	struct Key {
		const IDataBase* db;
		uint32 uid;
		friend bool operator==(const Key&, const Key&) = default;
	};
	struct KeyHash {
		size_t operator()(const Key& k) const { return std::hash<const void*>()(k.db) ^ (std::hash<uint32>()(k.uid) << 1); }
	};
	std::unordered_map<Key, numo::lang::Value, KeyHash> fDone;
	std::unordered_map<const IDataBase*, bool> fLive;
};

// The registry the parser resolves function names in.
const numo::lang::FunctionRegistry& Functions();

}  // namespace numomodel
