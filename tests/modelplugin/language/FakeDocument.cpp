/*
 * Evaluates formulas over tables and names held in memory, standing in for a real document.
 * Evaluate parses a formula and runs it in an environment tied to one context; when the evaluator
 * asks for a cell or name that holds a formula, the environment parses and evaluates that one in
 * turn. These nested runs share one EvaluationStack, which is how cycles and excessive depth are
 * noticed across tables and names.
 */
#include "FakeDocument.h"

namespace numo::lang::testing {

namespace {

class FakeEnvironment : public Environment {
public:
	FakeEnvironment(FakeDocument& document, size_t context, EvaluationStack& stack)
		: document_(document), context_(context), stack_(stack) {}

	bool TableExists(std::u32string_view name) override { return document_.FindTable(name) != 0; }

	std::optional<TableSize> GetTableSize(std::u32string_view table) override {
		const size_t context = ContextOf(table);
		if (context == 0) return std::nullopt;
		// Context 0 is the document and has no entry in tables, so table contexts are shifted by
		// one.
		const FakeDocument::Table& t = document_.tables[context - 1];
		return TableSize{static_cast<int32_t>(t.cells.size()), t.columns};
	}

	// Needs an existing table and a row inside it, as neither is checked here. A short row is
	// allowed: columns beyond its end read as empty.
	Value GetCellValue(std::u32string_view table, int32_t row, int32_t column) override {
		const size_t context = ContextOf(table);
		const FakeDocument::Table& t = document_.tables[context - 1];
		const auto& cells = t.cells[static_cast<size_t>(row)];
		const std::u32string text = static_cast<size_t>(column) < cells.size() ? cells[static_cast<size_t>(column)] : U"";
		if (text.empty() || text.front() != U'=') return CellTextValue(text);
		// The scope must live until EvaluateIn returns, so that a reference back to this cell
		// finds it in progress. Plain cells return before this and take no depth.
		EvaluationScope scope(stack_, EvaluationKey::Cell(context, row, column));
		CellRef cell;
		cell.row = row;
		cell.column = column;
		if (!scope.Entered()) return scope.RefusalError(CellRefText(cell));
		return EvaluateIn(text.substr(1), context);
	}

	std::optional<Value> GetNameValue(std::u32string_view name) override {
		// The formula's own context comes first, then the global names, so a table's name hides a
		// global one.
		for (size_t context : {context_, size_t{0}}) {
			for (const FakeDocument::Name& entry : document_.names) {
				if (entry.context != context || !EqualsIgnoreCase(entry.name, name)) continue;
				EvaluationScope scope(stack_, EvaluationKey::Name(context, name));
				if (!scope.Entered()) return scope.RefusalError(U"the name " + std::u32string(name));
				return EvaluateIn(entry.formula, context);
			}
			// When the own context is already 0, a second pass would search the same names again.
			if (context == 0) break;
		}
		return std::nullopt;
	}

private:
	size_t ContextOf(std::u32string_view table) const {
		return table.empty() ? context_ : document_.FindTable(table);
	}

	Value EvaluateIn(std::u32string_view formula, size_t context) {
		const ParseResult parsed = Parse(formula);
		if (!parsed.Ok()) return Value::Error(ErrorKind::kWrongType, U"Cannot parse");
		// A followed formula gets an environment for the place where it stands, so its bare cells
		// and names resolve there and not where the evaluation began.
		FakeEnvironment inner(document_, context, stack_);
		return lang::Evaluate(parsed.root, inner);
	}

	FakeDocument& document_;
	size_t context_;
	EvaluationStack& stack_;
};

}  // namespace

void FakeDocument::AddTable(const std::string& name, const std::vector<std::vector<std::string>>& rows) {
	Table table;
	table.name = U(name);
	for (const auto& row : rows) {
		std::vector<std::u32string> cells;
		for (const std::string& cell : row) cells.push_back(U(cell));
		// The widest row sets the width of the table.
		table.columns = std::max(table.columns, static_cast<int32_t>(cells.size()));
		table.cells.push_back(std::move(cells));
	}
	tables.push_back(std::move(table));
}

void FakeDocument::AddName(const std::string& table, const std::string& name, const std::string& formula) {
	// An unknown table also yields 0, which makes the name global, so add tables before their
	// names.
	names.push_back({table.empty() ? 0 : FindTable(U(table)), U(name), U(formula)});
}

size_t FakeDocument::FindTable(std::u32string_view name) const {
	for (size_t i = 0; i < tables.size(); ++i) {
		if (EqualsIgnoreCase(tables[i].name, name)) return i + 1;
	}
	return 0;
}

Value FakeDocument::Evaluate(const std::string& formula, const std::string& table, size_t maxDepth) {
	const ParseResult parsed = Parse(U(formula));
	if (!parsed.Ok()) return Value::Error(ErrorKind::kWrongType, U"Cannot parse");
	// A maxDepth of 0 selects the default depth.
	EvaluationStack stack(maxDepth ? maxDepth : EvaluationStack::kDefaultMaxDepth);
	FakeEnvironment environment(*this, table.empty() ? 0 : FindTable(U(table)), stack);
	return lang::Evaluate(parsed.root, environment);
}

}  // namespace numo::lang::testing
