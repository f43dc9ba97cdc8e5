/*
 * Computes the value of a parsed formula by walking its tree recursively. Evaluate starts at the
 * root, EvaluateNode handles each kind of node, and the Environment supplies table sizes, cells
 * and names. Function calls receive a FunctionArgs, which evaluates arguments on demand through
 * the same EvaluateNode. Failures travel as error values, not exceptions, and usually pass upwards
 * unchanged. Two guards bound the work: a global counter of nested EvaluateNode calls, and
 * EvaluationStack, which holds the cells and names in progress and detects circles.
 */
#include "numo/lang/Evaluator.h"

#include <algorithm>
#include <cmath>

#include "Coerce.h"
#include "numo/lang/Functions.h"
#include "numo/lang/TextUtil.h"
#include "numo/lang/Writer.h"

namespace numo::lang {

namespace detail {

Value WrongType(std::u32string_view what) {
	return Value::Error(ErrorKind::kWrongType, std::u32string(what));
}

Value TextTooLong() {
	// The number is spelled out in the message and must change together with kMaxTextLength.
	return Value::Error(ErrorKind::kTextTooLong, U"The text is longer than 32767 characters, the most a result holds");
}

Value TextResult(std::u32string text) {
	if (text.size() > kMaxTextLength) return TextTooLong();
	return Value::Text(std::move(text));
}

Value JoinTexts(std::u32string first, std::u32string_view second) {
	// Testing first alone keeps the subtraction from wrapping below zero. With 30000 characters in
	// first, a second text of 2767 still fits and one of 2768 is refused.
	if (first.size() > kMaxTextLength || second.size() > kMaxTextLength - first.size()) return TextTooLong();
	first += second;
	return Value::Text(std::move(first));
}

bool ToNumber(const Value& value, double& number, Value& error) {
	switch (value.Type()) {
	case ValueType::kEmpty:
		number = 0;
		return true;
	case ValueType::kNumber:
		number = value.AsNumber();
		return true;
	case ValueType::kBoolean:
		number = value.AsBoolean() ? 1 : 0;
		return true;
	case ValueType::kText:
		if (const auto parsed = ParseNumberText(value.AsText())) {
			number = *parsed;
			return true;
		}
		// Only the first 40 characters are quoted, so a long cell text does not swell the message.
		error = WrongType(U"The text " + QuoteTableName(value.AsText().substr(0, 40)) + U" is not a number");
		return false;
	case ValueType::kError:
		error = value;
		return false;
	}
	return false;
}

bool ToBoolean(const Value& value, bool& result, Value& error) {
	switch (value.Type()) {
	case ValueType::kEmpty:
		result = false;
		return true;
	case ValueType::kNumber:
		result = value.AsNumber() != 0;
		return true;
	case ValueType::kBoolean:
		result = value.AsBoolean();
		return true;
	case ValueType::kText:
		// The text must match as a whole: blanks around the word are not skipped, and a
		// number-like text such as 1 is an error here although ToNumber would read it.
		if (EqualsIgnoreCase(value.AsText(), U"TRUE") || EqualsIgnoreCase(value.AsText(), U"FALSE")) {
			result = EqualsIgnoreCase(value.AsText(), U"TRUE");
			return true;
		}
		error = WrongType(U"The text " + QuoteTableName(value.AsText().substr(0, 40)) + U" is not TRUE or FALSE");
		return false;
	case ValueType::kError:
		error = value;
		return false;
	}
	return false;
}

Value DivisionByZero() {
	return Value::Error(ErrorKind::kDivisionByZero, U"Division by zero");
}

Value Power(double x, double y) {
	// Both cases are caught before std::pow, which would return infinity for a negative power of 0
	// and 1 for 0 to the power of 0. Other undefined results, such as a negative base with a
	// fractional exponent, come back as NaN and are turned into an error by CheckedNumber.
	if (x == 0 && y < 0) return DivisionByZero();
	if (x == 0 && y == 0) return Value::Error(ErrorKind::kBadNumber, U"0 to the power of 0 is not defined");
	return CheckedNumber(std::pow(x, y));
}

Value CheckedNumber(double number) {
	if (!std::isfinite(number)) return Value::Error(ErrorKind::kBadNumber, U"The result is not a valid number");
	return Value::Number(number);
}

}  // namespace detail

namespace {

using detail::CheckedNumber;
using detail::ToNumber;

// The table of a reference and its size, or the error that it has none.
struct ResolvedTable {
	// A view, not a copy: it may be used only while the reference's table name lives.
	std::u32string_view name;  // empty: the formula's own table
	TableSize size;
	std::optional<Value> error;
};

// Callers must test error first; size means something only when error is not set. A named table
// that exists but reports no size is treated as unknown as well.
ResolvedTable ResolveTable(const Reference& reference, Environment& environment) {
	ResolvedTable resolved;
	if (reference.table) {
		resolved.name = *reference.table;
		std::optional<TableSize> size;
		if (environment.TableExists(resolved.name)) size = environment.GetTableSize(resolved.name);
		if (!size) {
			resolved.error = Value::Error(ErrorKind::kUnknownTable,
										  U"There is no table " + QuoteTableName(*reference.table));
			return resolved;
		}
		resolved.size = *size;
		return resolved;
	}
	const auto size = environment.GetTableSize(U"");
	if (!size) {
		resolved.error = Value::Error(ErrorKind::kNoTable, U"The formula is in no table, so " +
																WriteReference(reference) + U" needs a table's name");
		return resolved;
	}
	resolved.size = *size;
	return resolved;
}

std::optional<Value> OutsideTable(const Reference& reference, const CellRef& cell, const ResolvedTable& table) {
	// Indices are 0-based, so in a table of 3 rows, row 2 is the last one inside and row 3 is
	// outside. Only the upper bounds are tested.
	if (cell.row < table.size.rows && cell.column < table.size.columns) return std::nullopt;
	// A reference to the single cell is built so that the message names that cell in the notation
	// of the formula, with its table.
	Reference one;
	one.table = reference.table;
	one.first = cell;
	return Value::Error(ErrorKind::kCellOutsideTable, U"The cell " + WriteReference(one) + U" lies outside its table");
}

Value DeletedReference() {
	return Value::Error(ErrorKind::kDeletedReference, U"A cell this formula read was deleted");
}

Value CellValue(const Reference& reference, const CellRef& cell, Environment& environment) {
	const ResolvedTable table = ResolveTable(reference, environment);
	if (table.error) return *table.error;
	if (auto outside = OutsideTable(reference, cell, table)) return *outside;
	return environment.GetCellValue(table.name, cell.row, cell.column);
}

// Spreadsheet order across types: numbers, then texts, then TRUE and FALSE.
int TypeRank(const Value& value) {
	switch (value.Type()) {
	case ValueType::kText:
		return 1;
	case ValueType::kBoolean:
		return 2;
	default:
		return 0;
	}
}

// An empty operand compares as the other side's blank: 0, "" or FALSE.
Value BlankLike(const Value& other) {
	switch (other.Type()) {
	case ValueType::kText:
		return Value::Text(U"");
	case ValueType::kBoolean:
		return Value::Boolean(false);
	default:
		return Value::Number(0);
	}
}

int Compare(Value a, Value b) {
	// The order matters when both are empty: a becomes the number 0, then b takes its blank from
	// a, so the two compare equal.
	if (a.IsEmpty()) a = BlankLike(b);
	if (b.IsEmpty()) b = BlankLike(a);
	const int rankA = TypeRank(a);
	const int rankB = TypeRank(b);
	// Values of different types are never equal, and their contents do not count: the number 5 is
	// less than the text "5", and any text is greater than any number.
	if (rankA != rankB) return rankA < rankB ? -1 : 1;
	if (a.IsText()) {
		// Folded texts compare by code point, not by the sorting rules of a language.
		const std::u32string x = FoldCase(a.AsText());
		const std::u32string y = FoldCase(b.AsText());
		return x < y ? -1 : (x == y ? 0 : 1);
	}
	const double x = a.IsBoolean() ? (a.AsBoolean() ? 1 : 0) : a.AsNumber();
	const double y = b.IsBoolean() ? (b.AsBoolean() ? 1 : 0) : b.AsNumber();
	return x < y ? -1 : (x == y ? 0 : 1);
}

// The left operand's error wins when both sides have one. Errors must be sorted out before
// Compare, which has no rank for them and would treat them as numbers.
Value Apply(BinaryOp op, const Value& a, const Value& b) {
	if (a.IsError()) return a;
	if (b.IsError()) return b;
	if (op == BinaryOp::kConcat) return detail::JoinTexts(ValueText(a), ValueText(b));
	// Precedence level 0 holds the comparisons; the default branch below stands for greater or
	// equal.
	if (Precedence(op) == 0) {
		const int order = Compare(a, b);
		switch (op) {
		case BinaryOp::kEqual:
			return Value::Boolean(order == 0);
		case BinaryOp::kNotEqual:
			return Value::Boolean(order != 0);
		case BinaryOp::kLess:
			return Value::Boolean(order < 0);
		case BinaryOp::kGreater:
			return Value::Boolean(order > 0);
		case BinaryOp::kLessEqual:
			return Value::Boolean(order <= 0);
		default:
			return Value::Boolean(order >= 0);
		}
	}
	double x = 0;
	double y = 0;
	Value error;
	// The right side is converted only if the left succeeded, so error describes the first operand
	// that failed.
	if (!ToNumber(a, x, error) || !ToNumber(b, y, error)) return error;
	switch (op) {
	case BinaryOp::kAdd:
		return CheckedNumber(x + y);
	case BinaryOp::kSubtract:
		return CheckedNumber(x - y);
	case BinaryOp::kMultiply:
		return CheckedNumber(x * y);
	case BinaryOp::kDivide:
		// Caught here so that the user reads about the division; CheckedNumber would report only
		// an invalid number.
		if (y == 0) return detail::DivisionByZero();
		return CheckedNumber(x / y);
	case BinaryOp::kPower:
		return detail::Power(x, y);
	default:
		return CheckedNumber(0);
	}
}

Value EvaluateNode(const SyntaxTree& tree, const Node& node, Environment& environment);

// Nesting of evaluation across formulas: a cell's or a name's formula is evaluated inside the formula that refers
// to it. Bounding it keeps deep documents from overflowing the native stack. Formulas are evaluated on the host's
// one user-interface thread, and a plain counter keeps the plug-in free of thread-local storage, which dynamically
// loaded code handles badly.
int evaluationDepth = 0;

// Counts one EvaluateNode call for as long as the guard lives, and takes it back on every return
// path. Copying is deleted because a copy would lower the counter without having raised it. The
// count covers nodes within one formula as well as formulas inside formulas, so deep parentheses
// use up the same limit.
class DepthGuard {
public:
	DepthGuard() { ++evaluationDepth; }
	~DepthGuard() { --evaluationDepth; }
	DepthGuard(const DepthGuard&) = delete;
	DepthGuard& operator=(const DepthGuard&) = delete;
	bool TooDeep() const { return evaluationDepth > kMaxEvaluationDepth; }
};

Value CallFunction(const SyntaxTree& tree, const Node& node, Environment& environment) {
	const FunctionInfo* function = node.function;
	// A call node without a function entry, or with an entry that has no implementation, ends here
	// before the pointer is used.
	if (!function || !function->impl) return Value::Error(ErrorKind::kWrongArguments, U"Unknown function");
	const int count = static_cast<int>(node.count);
	const std::u32string name(function->name);
	if (!function->takesArguments && count > 0) {
		return Value::Error(ErrorKind::kWrongArguments, name + U" takes no arguments");
	}
	// A negative maxArguments means there is no upper limit, so it must not be compared with
	// count.
	if (count < function->minArguments || (function->maxArguments >= 0 && count > function->maxArguments)) {
		const std::string min = std::to_string(function->minArguments);
		const std::string max = std::to_string(function->maxArguments);
		std::u32string text = name + U" takes ";
		// An exact count is tested first. A function with bounds 2 and 3 falls to the last branch
		// and reads "takes 2 to 3 arguments".
		if (function->maxArguments == function->minArguments) {
			text += std::u32string(min.begin(), min.end());
		} else if (function->maxArguments < 0) {
			text += U"at least " + std::u32string(min.begin(), min.end());
		} else {
			text += std::u32string(min.begin(), min.end()) + U" to " + std::u32string(max.begin(), max.end());
		}
		text += function->maxArguments == 1 ? U" argument" : U" arguments";
		return Value::Error(ErrorKind::kWrongArguments, text);
	}
	// Nothing is evaluated yet: the implementation asks for the arguments it needs, so one it
	// never asks for costs nothing and raises no error.
	FunctionArgs args(tree, node, environment);
	const Value result = function->impl(args);
	// One check for all functions: an implementation may return infinity or NaN as a number, and
	// it becomes a kBadNumber error here.
	if (result.IsNumber()) return CheckedNumber(result.AsNumber());
	return result;
}

Value EvaluateNode(const SyntaxTree& tree, const Node& node, Environment& environment) {
	// Must come before any recursion. The refused call is counted too, and the destructor removes
	// it on return.
	const DepthGuard guard;
	if (guard.TooDeep()) return Value::Error(ErrorKind::kTooDeep, U"Formulas nest too deeply");
	switch (node.kind) {
	case NodeKind::kNumber:
		return CheckedNumber(node.number);
	case NodeKind::kText:
		return detail::TextResult(tree.Text(node));
	case NodeKind::kBoolean:
		return Value::Boolean(node.boolean);
	case NodeKind::kReference: {
		const Reference& reference = tree.ReferenceOf(node);
		if (reference.deleted) return DeletedReference();
		// A range whose two corners are the same cell, such as A1:A1, still counts as one value.
		const bool oneCell = !reference.last || (reference.last->row == reference.first.row &&
												 reference.last->column == reference.first.column);
		if (!oneCell) {
			return Value::Error(ErrorKind::kWrongType,
								U"The range " + WriteReference(reference) + U" cannot be used as one value");
		}
		return CellValue(reference, reference.first, environment);
	}
	case NodeKind::kName: {
		if (auto value = environment.GetNameValue(tree.Text(node))) return *value;
		return Value::Error(ErrorKind::kUnknownName, U"There is no name " + tree.Text(node));
	}
	case NodeKind::kFunction:
		return CallFunction(tree, node, environment);
	case NodeKind::kUnary: {
		if (node.count == 0) return Value::Error(ErrorKind::kWrongType, U"A sign has no operand");
		const Value operand = EvaluateNode(tree, tree.Children(node).front(), environment);
		bool negative = false;
		bool anyMinus = false;
		for (UnaryOp op : tree.UnaryOps(node)) {
			// Each minus flips the sign. For --"5" the flag goes to true and back to false, but
			// anyMinus stays true, so the text is still converted and the result is the number 5;
			// +"5" stays a text.
			negative = negative != (op == UnaryOp::kMinus);
			anyMinus = anyMinus || op == UnaryOp::kMinus;
		}
		// A plus sign alone changes nothing, as in spreadsheets.
		if (!anyMinus) return operand;
		double number = 0;
		Value error;
		if (!ToNumber(operand, number, error)) return error;
		return CheckedNumber(negative ? -number : number);
	}
	// Each sign divides by 100: 50%% goes from 50 to 0.5 to 0.005. Even the largest double reaches
	// 0 after about 316 divisions, so stopping at 400 changes no result and bounds the loop.
	case NodeKind::kPercent: {
		if (node.count == 0) return Value::Error(ErrorKind::kWrongType, U"A percent sign has no operand");
		double number = 0;
		Value error;
		if (!ToNumber(EvaluateNode(tree, tree.Children(node).front(), environment), number, error)) return error;
		// Past a few hundred signs every number is 0.
		for (int32_t i = 0; i < node.percentCount && i < 400; ++i) number /= 100;
		return CheckedNumber(number);
	}
	// A node holds a chain of operands with one operator between each pair, applied from left to
	// right: 10 - 3 - 2 gives 7, then 5. The loop keeps a long chain from nesting: its operands
	// are all evaluated one level below this node.
	case NodeKind::kBinary: {
		if (node.count == 0) return Value::Error(ErrorKind::kWrongType, U"An operator has no operands");
		const std::span<const Node> operands = tree.Children(node);
		const std::span<const BinaryOp> ops = tree.BinaryOps(node);
		Value result = EvaluateNode(tree, operands.front(), environment);
		for (size_t i = 1; i < operands.size() && i - 1 < ops.size(); ++i) {
			// Once the result is an error, the remaining operands are not evaluated.
			if (result.IsError()) return result;
			result = Apply(ops[i - 1], result, EvaluateNode(tree, operands[i], environment));
		}
		return result;
	}
	case NodeKind::kGroup:
		if (node.count == 0) return Value::Error(ErrorKind::kWrongType, U"Empty parentheses");
		return EvaluateNode(tree, tree.Children(node).front(), environment);
	}
	return Value::Error(ErrorKind::kWrongType, U"Unknown formula part");
}

}  // namespace

Value Evaluate(const SyntaxTree& formula, Environment& environment) {
	if (formula.Empty()) return Value::Number(0);
	Value value = EvaluateNode(formula, formula.Root(), environment);
	// Emptiness is kept until this point, because inside the formula an empty value can still act
	// as "" or FALSE. Only the final result turns into 0, so a formula that just refers to an
	// empty cell gives 0.
	if (value.IsEmpty()) return Value::Number(0);
	// A cell's own text may be longer; as a result it is refused too.
	if (value.IsText() && value.AsText().size() > kMaxTextLength) return detail::TextTooLong();
	return value;
}

size_t FunctionArgs::Count() const { return call_.count; }

// An index past the arguments gives the empty value, which lets a function treat an omitted
// argument as blank. Results are not stored: asking twice evaluates twice. A range of several
// cells comes back as a kWrongType error; ForEach is the way to read one.
Value FunctionArgs::Get(size_t index) {
	if (index >= call_.count) return Value::Empty();
	return EvaluateNode(tree_, tree_.Children(call_)[index], environment_);
}

// Looks only at the argument's own node: a range inside a group node does not count.
bool FunctionArgs::IsRange(size_t index) const {
	if (index >= call_.count) return false;
	const Node& argument = tree_.Children(call_)[index];
	return argument.kind == NodeKind::kReference && tree_.ReferenceOf(argument).IsRange();
}

// Feeds visit with the argument's values; its flag is true for values read from cells and false
// for a computed one. The returned value is empty on success and an error only when the reference
// itself cannot be read. Error values found in cells go to visit, which must deal with them. For a
// missing argument visit is not called.
Value FunctionArgs::ForEach(size_t index, const std::function<bool(const Value&, bool)>& visit) {
	if (index >= call_.count) return Value::Empty();
	const Node& argument = tree_.Children(call_)[index];
	if (argument.kind != NodeKind::kReference) {
		visit(Get(index), false);
		return Value::Empty();
	}
	const Reference& reference = tree_.ReferenceOf(argument);
	if (reference.deleted) return DeletedReference();
	const ResolvedTable table = ResolveTable(reference, environment_);
	if (table.error) return *table.error;
	if (!reference.IsRange()) {
		// A single cell outside the table is an error, unlike the outside part of a range.
		if (auto outside = OutsideTable(reference, reference.first, table)) return *outside;
		visit(environment_.GetCellValue(table.name, reference.first.row, reference.first.column), true);
		return Value::Empty();
	}
	// Only the part of the range inside the table has cells; the rest is empty and adds nothing.
	const int32_t lastRow = std::min(reference.last->row, table.size.rows - 1);
	const int32_t lastColumn = std::min(reference.last->column, table.size.columns - 1);
	// Goes row by row until visit returns false. For A1:B10 in a table of 3 rows and 1 column,
	// lastRow is 2 and lastColumn is 0, so three cells are visited. A range that starts beyond the
	// table visits none and is no error.
	for (int32_t row = reference.first.row; row <= lastRow; ++row) {
		for (int32_t column = reference.first.column; column <= lastColumn; ++column) {
			if (!visit(environment_.GetCellValue(table.name, row, column), true)) return Value::Empty();
		}
	}
	return Value::Empty();
}

EvaluationKey EvaluationKey::Cell(uint64_t context, int32_t row, int32_t column) {
	EvaluationKey key;
	key.kind = Kind::kCell;
	key.context = context;
	key.row = row;
	key.column = column;
	return key;
}

EvaluationKey EvaluationKey::Name(uint64_t context, std::u32string_view name) {
	EvaluationKey key;
	key.kind = Kind::kName;
	key.context = context;
	// Folded so that two spellings of a name that differ only in case give the same key; otherwise
	// a circle through both would go unnoticed at first.
	key.name = FoldCase(name);
	return key;
}

// The circle is tested before the depth, so a key already in progress is reported as circular even
// when the stack is full. A refused key is not pushed, and so must not be left.
EvaluationStack::Status EvaluationStack::Enter(const EvaluationKey& key) {
	if (Contains(key)) return Status::kCircular;
	if (keys_.size() >= maxDepth_) return Status::kTooDeep;
	keys_.push_back(key);
	return Status::kEntered;
}

// Removes the latest key, whichever it is, so keys must be left in the reverse order of entering.
void EvaluationStack::Leave() {
	if (!keys_.empty()) keys_.pop_back();
}

bool EvaluationStack::Contains(const EvaluationKey& key) const {
	for (const EvaluationKey& entered : keys_) {
		if (entered == key) return true;
	}
	return false;
}

EvaluationScope::EvaluationScope(EvaluationStack& stack, const EvaluationKey& key)
	: stack_(stack), status_(stack.Enter(key)) {}

EvaluationScope::~EvaluationScope() {
	// A refused scope pushed nothing; leaving anyway would remove the key of an outer evaluation
	// still in progress.
	if (Entered()) stack_.Leave();
}

// Meant for a scope that was not entered: every status other than kTooDeep yields the circular
// reference error.
Value EvaluationScope::RefusalError(std::u32string_view what) const {
	if (status_ == EvaluationStack::Status::kTooDeep) {
		return Value::Error(ErrorKind::kTooDeep, U"Formulas depend on each other too deeply at " + std::u32string(what));
	}
	return Value::Error(ErrorKind::kCircularReference, U"Circular reference through " + std::u32string(what));
}

}  // namespace numo::lang
