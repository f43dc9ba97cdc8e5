#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "numo/lang/Ast.h"
#include "numo/lang/Value.h"

// Computing a formula against the document it lives in.
namespace numo::lang {

struct TableSize {
	int32_t rows = 0;
	int32_t columns = 0;
};

// What a formula can see of its document. The model plug-in implements it for one formula at a time: "own" means
// the table (context) of that formula. Table names are passed as formulas write them; how they compare (letter
// case) is the environment's decision, as is how names compare.
class Environment {
public:
	virtual ~Environment() = default;

	virtual bool TableExists(std::u32string_view name) = 0;
	// Rows and columns of a table; an empty name asks for the formula's own table. Nothing when there is no such
	// table, or when the formula is in no table.
	virtual std::optional<TableSize> GetTableSize(std::u32string_view table) = 0;
	// The value of a cell within the table's size (empty name: the own table). A cell holding a formula gives its
	// result, an error value when that formula is circular; a cell holding text gives CellTextValue of it.
	virtual Value GetCellValue(std::u32string_view table, int32_t row, int32_t column) = 0;
	// The value of a name, looked up in the formula's own context and then in the global one; nothing when
	// neither has it. A name whose formula is circular gives an error value.
	virtual std::optional<Value> GetNameValue(std::u32string_view name) = 0;
};

// Parts of formulas being computed inside each other in one thread, counted across the formulas that cells and
// names lead to; deeper nesting gives a kTooDeep error value instead of exhausting the native stack.
inline constexpr int kMaxEvaluationDepth = 1000;

// The result of a formula. Never a range: a range of one cell gives that cell, a larger one an error. An empty
// cell as the result gives 0.
Value Evaluate(const SyntaxTree& formula, Environment& environment);

// The arguments of a function call as its implementation sees them. Arguments are computed only when asked for,
// so IF and IFERROR compute only the branch they take.
class FunctionArgs {
public:
	size_t Count() const;
	// The value of an argument; a range of one cell gives that cell, a larger range an error.
	Value Get(size_t index);
	bool IsRange(size_t index) const;
	// Visits each value of an argument: the cells of a reference, a range row by row (fromReference true; empty
	// cells and error values included), or the argument's own value, which may be an error. Stops when the
	// visitor answers false. The result is an error when the reference cannot be reached (no such table, a cell
	// outside its table), otherwise Empty; the part of a range beyond its table has no cells.
	Value ForEach(size_t index, const std::function<bool(const Value& value, bool fromReference)>& visit);
	Environment& GetEnvironment() { return environment_; }

	// Made by the evaluator only.
	FunctionArgs(const SyntaxTree& tree, const Node& call, Environment& environment)
		: tree_(tree), call_(call), environment_(environment) {}

private:
	const SyntaxTree& tree_;
	const Node& call_;
	Environment& environment_;
};

// What is being computed across formulas, so an environment can refuse a cell or a name that is already in
// progress (a circular reference) or a chain of formulas too deep to follow. The model keeps one stack per
// evaluation and enters a cell's or a name's formula before computing it.
struct EvaluationKey {
	enum class Kind { kCell, kName };
	Kind kind = Kind::kCell;
	uint64_t context = 0;  // the table or context the cell or name belongs to, as the model identifies it
	int32_t row = 0;
	int32_t column = 0;
	std::u32string name;  // case-folded

	static EvaluationKey Cell(uint64_t context, int32_t row, int32_t column);
	static EvaluationKey Name(uint64_t context, std::u32string_view name);
	friend bool operator==(const EvaluationKey&, const EvaluationKey&) = default;
};

class EvaluationStack {
public:
	// Formulas waiting for each other's results; each level costs native stack.
	static constexpr size_t kDefaultMaxDepth = 100;

	enum class Status { kEntered, kCircular, kTooDeep };

	explicit EvaluationStack(size_t maxDepth = kDefaultMaxDepth) : maxDepth_(maxDepth) {}

	Status Enter(const EvaluationKey& key);
	void Leave();
	size_t Depth() const { return keys_.size(); }
	bool Contains(const EvaluationKey& key) const;

private:
	size_t maxDepth_;
	std::vector<EvaluationKey> keys_;
};

// Enters a key for the lifetime of the scope.
class EvaluationScope {
public:
	EvaluationScope(EvaluationStack& stack, const EvaluationKey& key);
	~EvaluationScope();
	EvaluationScope(const EvaluationScope&) = delete;
	EvaluationScope& operator=(const EvaluationScope&) = delete;

	bool Entered() const { return status_ == EvaluationStack::Status::kEntered; }
	EvaluationStack::Status Status() const { return status_; }
	// The error value for a refused scope; `what` names the cell or name ("B2", "the name Rate").
	Value RefusalError(std::u32string_view what) const;

private:
	EvaluationStack& stack_;
	EvaluationStack::Status status_;
};

}  // namespace numo::lang
