/*
 * Implements the built-in formula functions and the registry through which they are looked up by
 * name, by key or by category. A function reads its arguments through FunctionArgs, either one at
 * a time with Get or value by value with ForEach, and reports failure by returning an error Value.
 * Shared helpers walk and convert the arguments, so the function bodies hold little beyond their
 * own arithmetic. The constant table kFunctions ties each implementation to its name, category and
 * argument counts. The registry keeps pointers into that table, sorted by a hash of the name for
 * the lookup.
 */
#include "numo/lang/Functions.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "Coerce.h"
#include "Decimal.h"
#include "numo/lang/Evaluator.h"
#include "numo/lang/TextUtil.h"

namespace numo::lang {

namespace {

using detail::CheckedNumber;
using detail::ToBoolean;
using detail::ToNumber;

Value BadArgument(std::u32string_view text) {
	return Value::Error(ErrorKind::kWrongArguments, std::u32string(text));
}

// Visits the values of every argument with visit(value, fromReference, failure), which answers whether to go on
// and may set failure. An error value or a reference that cannot be reached ends the walk and is the result.
template <typename Visit>
Value ForEachValue(FunctionArgs& args, Visit visit) {
	for (size_t i = 0; i < args.Count(); ++i) {
		Value failure;
		const Value unreachable = args.ForEach(i, [&](const Value& value, bool fromReference) {
			// Errors are taken out here, so a visitor never sees an error value and need not test
			// for one.
			if (value.IsError()) {
				failure = value;
				return false;
			}
			return visit(value, fromReference, failure);
		});
		// The walk can fail in two ways: the argument itself cannot be reached, or one of its
		// values was refused. A visitor that returns false without setting failure ends no more
		// than the current argument; the loop then goes on to the next one.
		if (unreachable.IsError()) return unreachable;
		if (failure.IsError()) return failure;
	}
	// Empty stands for success. Callers test just IsError and keep their totals in variables
	// captured by the visitor.
	return Value::Empty();
}

// Feeds every number of every argument to `add`. Cells of references give only their numbers; an argument
// written directly must be a number or read as one.
template <typename Add>
Value ForEachNumber(FunctionArgs& args, Add add) {
	return ForEachValue(args, [&](const Value& value, bool fromReference, Value& failure) {
		if (fromReference) {
			// Cells are not converted: a cell holding the text "5" adds nothing to a sum, while
			// "5" written directly as an argument adds 5.
			if (value.IsNumber()) add(value.AsNumber());
			return true;
		}
		double number = 0;
		// ToNumber fills failure, and returning false makes ForEachValue hand that error back as
		// the result of the whole walk.
		if (!ToNumber(value, number, failure)) return false;
		add(number);
		return true;
	});
}

// Counts the values of all arguments that `counts` accepts; error values are values here, not failures.
template <typename Counts>
Value CountValues(FunctionArgs& args, Counts counts) {
	double count = 0;
	for (size_t i = 0; i < args.Count(); ++i) {
		const Value unreachable = args.ForEach(i, [&](const Value& value, bool fromReference) {
			if (counts(value, fromReference)) ++count;
			return true;
		});
		if (unreachable.IsError()) return unreachable;
	}
	return Value::Number(count);
}

bool NumberArg(FunctionArgs& args, size_t index, double& number, Value& error) {
	return ToNumber(args.Get(index), number, error);
}

// A count or a position: the number truncated toward zero.
bool IntegerArg(FunctionArgs& args, size_t index, double& number, Value& error) {
	if (!NumberArg(args, index, number, error)) return false;
	number = std::trunc(number);
	return true;
}

// Passes an error value on as the error, so that it does not end up as ordinary text inside the
// result of a text function.
bool TextArg(FunctionArgs& args, size_t index, std::u32string& text, Value& error) {
	const Value value = args.Get(index);
	if (value.IsError()) {
		error = value;
		return false;
	}
	text = ValueText(value);
	return true;
}

// Reads argument 0 without asking Count, so a function built on this needs a table entry that
// requires at least one argument. The callback returns a Value, which lets it report errors of its
// own.
template <typename F>
Value UnaryMath(FunctionArgs& args, F f) {
	double x = 0;
	Value error;
	if (!NumberArg(args, 0, x, error)) return error;
	return f(x);
}

template <typename F>
Value BinaryMath(FunctionArgs& args, F f) {
	double x = 0;
	double y = 0;
	Value error;
	// The second argument is not read when the first fails, so the leftmost error is the one
	// reported.
	if (!NumberArg(args, 0, x, error) || !NumberArg(args, 1, y, error)) return error;
	return f(x, y);
}

// Math

Value Sum(FunctionArgs& args) {
	double sum = 0;
	const Value error = ForEachNumber(args, [&](double x) { sum += x; });
	// Finite numbers can add up to infinity, so the sum goes through CheckedNumber, while ABS,
	// whose result is no larger than its input, builds its Value directly.
	return error.IsError() ? error : CheckedNumber(sum);
}

Value Product(FunctionArgs& args) {
	double product = 1;
	// Tells "no numbers at all" from a real product. Without it a range of texts would show the
	// starting value 1 instead of 0.
	bool any = false;
	const Value error = ForEachNumber(args, [&](double x) {
		product *= x;
		any = true;
	});
	if (error.IsError()) return error;
	return CheckedNumber(any ? product : 0);
}

Value Abs(FunctionArgs& args) {
	return UnaryMath(args, [](double x) { return Value::Number(std::fabs(x)); });
}

Value Round(FunctionArgs& args) {
	return BinaryMath(args, [](double x, double digits) {
		// The digits are limited while still a double, because converting a double outside the
		// range of int is undefined. A limit of 400 lies beyond the decimal exponents of a double
		// on either side, so no useful digit count is lost. Fractions are cut first: 2.9 digits
		// count as 2.
		return CheckedNumber(detail::RoundHalfAway(x, static_cast<int>(std::clamp(std::trunc(digits), -400.0, 400.0))));
	});
}

Value Int(FunctionArgs& args) {
	// Rounds toward negative infinity, not toward zero: INT(-2.5) is -3.
	return UnaryMath(args, [](double x) { return Value::Number(std::floor(x)); });
}

// Subtracts the floored quotient times the divisor. MOD(-7, 3): -7 / 3 floors to -3, and -7 + 9
// gives 2. MOD(7, -3): the quotient again floors to -3, and 7 - 9 gives -2.
Value Mod(FunctionArgs& args) {
	return BinaryMath(args, [](double x, double divisor) {
		if (divisor == 0) return detail::DivisionByZero();
		// The result takes the divisor's sign, as in spreadsheets.
		return CheckedNumber(x - divisor * std::floor(x / divisor));
	});
}

Value Sqrt(FunctionArgs& args) {
	return UnaryMath(args, [](double x) {
		if (x < 0) return Value::Error(ErrorKind::kBadNumber, U"SQRT of a negative number");
		return Value::Number(std::sqrt(x));
	});
}

Value Power(FunctionArgs& args) {
	return BinaryMath(args, detail::Power);
}

Value Pi(FunctionArgs&) {
	return Value::Number(std::numbers::pi);
}

Value Sign(FunctionArgs& args) {
	return UnaryMath(args, [](double x) { return Value::Number(x > 0 ? 1 : (x < 0 ? -1 : 0)); });
}

// Statistics

Value Average(FunctionArgs& args) {
	double sum = 0;
	double count = 0;
	const Value error = ForEachNumber(args, [&](double x) {
		sum += x;
		++count;
	});
	if (error.IsError()) return error;
	// Cells with nothing but texts get here, since they are passed over without being counted. The
	// mean of no numbers is an error, unlike the 0 that SUM gives for the same cells.
	if (count == 0) return detail::DivisionByZero();
	return CheckedNumber(sum / count);
}

template <typename Better>
Value Extreme(FunctionArgs& args, Better better) {
	// Starts without a value rather than with 0, because a 0 would win against real input: MAX(-3,
	// -5) has to be -3. The 0 comes in at the end, when no number was found.
	std::optional<double> best;
	const Value error = ForEachNumber(args, [&](double x) {
		if (!best || better(x, *best)) best = x;
	});
	if (error.IsError()) return error;
	return Value::Number(best.value_or(0));
}

Value Min(FunctionArgs& args) {
	return Extreme(args, [](double x, double best) { return x < best; });
}

Value Max(FunctionArgs& args) {
	return Extreme(args, [](double x, double best) { return x > best; });
}

// Counts numbers: those of references, and arguments written directly that are or read as numbers. Nothing
// else counts and nothing else is an error.
Value Count(FunctionArgs& args) {
	return CountValues(args, [](const Value& value, bool fromReference) {
		if (value.IsNumber()) return true;
		// Directly written text is parsed just to see whether it reads as a number. COUNT("12",
		// "x", TRUE) is 2, but the same three values in cells count as 0.
		return !fromReference && (value.IsBoolean() || (value.IsText() && ParseNumberText(value.AsText())));
	});
}

Value CountA(FunctionArgs& args) {
	// An error value is not empty, so it counts here; CountValues hands errors to the predicate
	// instead of stopping at them.
	return CountValues(args, [](const Value& value, bool) { return !value.IsEmpty(); });
}

Value Median(FunctionArgs& args) {
	std::vector<double> numbers;
	const Value error = ForEachNumber(args, [&](double x) { numbers.push_back(x); });
	if (error.IsError()) return error;
	// Must come before the indexing below, which needs at least one element.
	if (numbers.empty()) return BadArgument(U"MEDIAN has no numbers");
	const size_t middle = numbers.size() / 2;
	// A partial ordering is enough: the element at middle lands where a full sort would put it,
	// and nothing before it is larger. For 7, 1, 5, 3 the middle index is 2 and holds 5; the
	// largest of the two elements before it is 3, so the median is 4.
	std::nth_element(numbers.begin(), numbers.begin() + static_cast<std::ptrdiff_t>(middle), numbers.end());
	const double upper = numbers[middle];
	if (numbers.size() % 2 == 1) return Value::Number(upper);
	const double lower = *std::max_element(numbers.begin(), numbers.begin() + static_cast<std::ptrdiff_t>(middle));
	// Halving before adding keeps the mean of two very large numbers finite; 1.5e308 + 1.5e308
	// would already be infinity.
	return CheckedNumber(lower / 2 + upper / 2);
}

// Text

Value Concatenate(FunctionArgs& args) {
	std::u32string result;
	for (size_t i = 0; i < args.Count(); ++i) {
		std::u32string text;
		Value error;
		if (!TextArg(args, i, text, error)) return error;
		// Compares with the room that is left. The result never exceeds kMaxTextLength, because
		// this test precedes each append, so the unsigned subtraction cannot wrap around.
		if (text.size() > kMaxTextLength - result.size()) return detail::TextTooLong();
		result += text;
	}
	return Value::Text(std::move(result));
}

Value Len(FunctionArgs& args) {
	std::u32string text;
	Value error;
	if (!TextArg(args, 0, text, error)) return error;
	// The size counts code points, so a letter followed by a separate combining accent counts as
	// 2.
	return Value::Number(static_cast<double>(text.size()));
}

// LEFT and RIGHT: the count defaults to 1 and may not be negative.
template <bool kFromLeft>
Value Side(FunctionArgs& args) {
	std::u32string text;
	double count = 1;
	Value error;
	if (!TextArg(args, 0, text, error)) return error;
	// The second argument is optional, so Count is asked before it is read; otherwise count keeps
	// its 1.
	if (args.Count() > 1 && !IntegerArg(args, 1, count, error)) return error;
	if (count < 0) return BadArgument(kFromLeft ? U"LEFT needs a count of 0 or more" : U"RIGHT needs a count of 0 or more");
	// The comparison is made in double because a count such as 1e300 does not fit size_t. It also
	// keeps n within the text, so the subtraction for RIGHT cannot wrap: RIGHT("abc", 2) starts at
	// 3 - 2 = 1 and gives "bc", and a count of 5 gives the whole text.
	const size_t n = count >= static_cast<double>(text.size()) ? text.size() : static_cast<size_t>(count);
	return Value::Text(kFromLeft ? text.substr(0, n) : text.substr(text.size() - n));
}

Value Mid(FunctionArgs& args) {
	std::u32string text;
	double start = 0;
	double count = 0;
	Value error;
	if (!TextArg(args, 0, text, error) || !IntegerArg(args, 1, start, error) || !IntegerArg(args, 2, count, error)) {
		return error;
	}
	if (start < 1) return BadArgument(U"MID needs a start of 1 or more");
	if (count < 0) return BadArgument(U"MID needs a count of 0 or more");
	// A start past the end gives an empty text, not an error. After this test the start lies
	// inside the text, so both the conversion to size_t and the subtraction for rest are in range.
	if (start > static_cast<double>(text.size())) return Value::Text(U"");
	const size_t from = static_cast<size_t>(start) - 1;
	const size_t rest = text.size() - from;
	// As many characters as asked for, but no more than remain. MID("hello", 2, 3): from is 1,
	// rest is 4, n is 3, and the result is "ell".
	const size_t n = count >= static_cast<double>(rest) ? rest : static_cast<size_t>(count);
	return Value::Text(text.substr(from, n));
}

// The mapping is a template argument, so every instantiation is itself a plain function that the
// table can point to.
template <std::u32string (*Map)(std::u32string_view)>
Value MapText(FunctionArgs& args) {
	std::u32string text;
	Value error;
	if (!TextArg(args, 0, text, error)) return error;
	return detail::TextResult(Map(text));
}

// Spaces at both ends go, and runs of spaces inside become one.
Value Trim(FunctionArgs& args) {
	std::u32string text;
	Value error;
	if (!TextArg(args, 0, text, error)) return error;
	std::u32string result;
	for (char32_t c : text) {
		// An empty result means a leading space, and a space at the back means a repeated one;
		// both are dropped. Tabs and no-break spaces are kept as they are.
		if (c == U' ' && (result.empty() || result.back() == U' ')) continue;
		result.push_back(c);
	}
	// The loop leaves at most one space at the end, so removing one is enough: "  a  b " becomes
	// "a b " and then "a b".
	if (!result.empty() && result.back() == U' ') result.pop_back();
	return Value::Text(std::move(result));
}

// Logical

Value If(FunctionArgs& args) {
	bool condition = false;
	Value error;
	if (!ToBoolean(args.Get(0), condition, error)) return error;
	// Just the chosen branch is read, so an error in the other one does not become the result:
	// IF(TRUE, 1, 1/0) is 1.
	if (condition) return args.Get(1);
	return args.Count() > 2 ? args.Get(2) : Value::Boolean(false);
}

// AND and OR: TRUE, FALSE and numbers count; texts and empty cells of references are passed over.
template <bool kAll>
Value Junction(FunctionArgs& args) {
	// Starts with the value that changes nothing: TRUE for AND, FALSE for OR.
	bool result = kAll;
	bool any = false;
	const Value error = ForEachValue(args, [&](const Value& value, bool fromReference, Value& failure) {
		if (fromReference && (value.IsText() || value.IsEmpty())) return true;
		bool truth = false;
		if (!ToBoolean(value, truth, failure)) return false;
		// The walk goes on even when the outcome is settled, so a later error still wins: OR(TRUE,
		// 1/0) is an error, not TRUE.
		result = kAll ? (result && truth) : (result || truth);
		any = true;
		return true;
	});
	if (error.IsError()) return error;
	// Without this test an AND over nothing but texts would give its starting value TRUE.
	if (!any) return BadArgument(kAll ? U"AND has no TRUE or FALSE values" : U"OR has no TRUE or FALSE values");
	return Value::Boolean(result);
}

Value Not(FunctionArgs& args) {
	bool value = false;
	Value error;
	if (!ToBoolean(args.Get(0), value, error)) return error;
	return Value::Boolean(!value);
}

Value True(FunctionArgs&) {
	return Value::Boolean(true);
}

Value False(FunctionArgs&) {
	return Value::Boolean(false);
}

Value IfError(FunctionArgs& args) {
	const Value value = args.Get(0);
	// The second argument is read just when it is needed, and an error in it is returned like any
	// other result.
	return value.IsError() ? args.Get(1) : value;
}

// These are indexes into kCategories, so their values have to follow the order of its entries.
// FunctionsIn uses them to find the category of a function.
constexpr size_t kMath = 0;
constexpr size_t kStatistics = 1;
constexpr size_t kText = 2;
constexpr size_t kLogical = 3;

const FunctionCategory kCategories[] = {
	{"qy14f6kNumoMathCategoryKey", U"Math"},
	{"qy14f6kNumoStatisticsCategoryKey", U"Statistics"},
	{"qy14f6kNumoTextCategoryKey", U"Text"},
	{"qy14f6kNumoLogicalCategoryKey", U"Logical"},
};

// Stands in place of the highest argument count for functions that take any number of arguments.
constexpr int kAny = -1;

// The two numbers in an entry are the least and the greatest argument count. The functions read
// their required arguments without asking Count, so the least count must not be lower than what
// the code reads: IF reads arguments 0 and 1 unasked and has 2. Names have to differ by more than
// case, as Find returns just one match.
const FunctionInfo kFunctions[] = {
	{"qy14f6kNumoSumFunctionNameKey", U"SUM", U"SUM(number1, number2, ...)",
	 U"Adds its arguments. The cells of references add their numbers; texts and empty cells are passed over.", kMath,
	 true, 1, kAny, Sum},
	{"qy14f6kNumoProductFunctionNameKey", U"PRODUCT", U"PRODUCT(number1, number2, ...)",
	 U"Multiplies its arguments; 0 when there is no number.", kMath, true, 1, kAny, Product},
	{"qy14f6kNumoAbsFunctionNameKey", U"ABS", U"ABS(number)", U"The number without its sign.", kMath, true, 1, 1,
	 Abs},
	{"qy14f6kNumoRoundFunctionNameKey", U"ROUND", U"ROUND(number, digits)",
	 U"Rounds a number to a number of decimal places, halves away from zero; negative digits round to tens, "
	 U"hundreds, ...",
	 kMath, true, 2, 2, Round},
	{"qy14f6kNumoIntFunctionNameKey", U"INT", U"INT(number)", U"Rounds a number down to a whole number.", kMath,
	 true, 1, 1, Int},
	{"qy14f6kNumoModFunctionNameKey", U"MOD", U"MOD(number, divisor)",
	 U"The remainder of a division; it has the sign of the divisor.", kMath, true, 2, 2, Mod},
	{"qy14f6kNumoSqrtFunctionNameKey", U"SQRT", U"SQRT(number)", U"The square root of a number.", kMath, true, 1, 1,
	 Sqrt},
	{"qy14f6kNumoPowerFunctionNameKey", U"POWER", U"POWER(number, power)", U"A number raised to a power.", kMath,
	 true, 2, 2, Power},
	{"qy14f6kNumoPiFunctionNameKey", U"PI", U"PI()", U"The number pi, 3.14159265358979.", kMath, false, 0, 0, Pi},
	{"qy14f6kNumoSignFunctionNameKey", U"SIGN", U"SIGN(number)", U"1 for a positive number, -1 for a negative one, 0 "
	 U"for zero.", kMath, true, 1, 1, Sign},
	{"qy14f6kNumoAverageFunctionNameKey", U"AVERAGE", U"AVERAGE(number1, number2, ...)",
	 U"The arithmetic mean of its arguments; texts and empty cells of references are passed over.", kStatistics, true,
	 1, kAny, Average},
	{"qy14f6kNumoMinFunctionNameKey", U"MIN", U"MIN(number1, number2, ...)",
	 U"The smallest of its arguments; 0 when there is no number.", kStatistics, true, 1, kAny, Min},
	{"qy14f6kNumoMaxFunctionNameKey", U"MAX", U"MAX(number1, number2, ...)",
	 U"The largest of its arguments; 0 when there is no number.", kStatistics, true, 1, kAny, Max},
	{"qy14f6kNumoCountFunctionNameKey", U"COUNT", U"COUNT(value1, value2, ...)",
	 U"Counts the numbers among its arguments.", kStatistics, true, 1, kAny, Count},
	{"qy14f6kNumoCountAFunctionNameKey", U"COUNTA", U"COUNTA(value1, value2, ...)",
	 U"Counts the values among its arguments that are not empty.", kStatistics, true, 1, kAny, CountA},
	{"qy14f6kNumoMedianFunctionNameKey", U"MEDIAN", U"MEDIAN(number1, number2, ...)",
	 U"The number in the middle of its arguments; the mean of the two middle ones for an even count.", kStatistics,
	 true, 1, kAny, Median},
	{"qy14f6kNumoConcatenateFunctionNameKey", U"CONCATENATE", U"CONCATENATE(text1, text2, ...)",
	 U"Joins its arguments into one text.", kText, true, 1, kAny, Concatenate},
	{"qy14f6kNumoLenFunctionNameKey", U"LEN", U"LEN(text)", U"The number of characters of a text.", kText, true, 1,
	 1, Len},
	{"qy14f6kNumoLeftFunctionNameKey", U"LEFT", U"LEFT(text, count)",
	 U"The first characters of a text; one when no count is given.", kText, true, 1, 2, Side<true>},
	{"qy14f6kNumoRightFunctionNameKey", U"RIGHT", U"RIGHT(text, count)",
	 U"The last characters of a text; one when no count is given.", kText, true, 1, 2, Side<false>},
	{"qy14f6kNumoMidFunctionNameKey", U"MID", U"MID(text, start, count)",
	 U"The characters of a text from a start position (1 is the first), as many as the count.", kText, true, 3, 3,
	 Mid},
	{"qy14f6kNumoUpperFunctionNameKey", U"UPPER", U"UPPER(text)", U"The text in capital letters.", kText, true, 1, 1,
	 MapText<ToUpper>},
	{"qy14f6kNumoLowerFunctionNameKey", U"LOWER", U"LOWER(text)", U"The text in small letters.", kText, true, 1, 1,
	 MapText<ToLower>},
	{"qy14f6kNumoTrimFunctionNameKey", U"TRIM", U"TRIM(text)",
	 U"The text without spaces at its ends, and with single spaces between words.", kText, true, 1, 1, Trim},
	{"qy14f6kNumoIfFunctionNameKey", U"IF", U"IF(condition, value_if_true, value_if_false)",
	 U"One value when the condition is TRUE, the other when it is FALSE; FALSE when that value is left out.",
	 kLogical, true, 2, 3, If},
	{"qy14f6kNumoAndFunctionNameKey", U"AND", U"AND(logical1, logical2, ...)",
	 U"TRUE when all its arguments are TRUE.", kLogical, true, 1, kAny, Junction<true>},
	{"qy14f6kNumoOrFunctionNameKey", U"OR", U"OR(logical1, logical2, ...)", U"TRUE when any of its arguments is TRUE.",
	 kLogical, true, 1, kAny, Junction<false>},
	{"qy14f6kNumoNotFunctionNameKey", U"NOT", U"NOT(logical)", U"TRUE for FALSE and FALSE for TRUE.", kLogical, true,
	 1, 1, Not},
	{"qy14f6kNumoTrueFunctionNameKey", U"TRUE", U"TRUE()", U"The logical value TRUE.", kLogical, false, 0, 0, True},
	{"qy14f6kNumoFalseFunctionNameKey", U"FALSE", U"FALSE()", U"The logical value FALSE.", kLogical, false, 0, 0,
	 False},
	{"qy14f6kNumoIfErrorFunctionNameKey", U"IFERROR", U"IFERROR(value, value_if_error)",
	 U"The value, or the second value when the first is an error.", kLogical, true, 2, 2, IfError},
};

bool CategoryMatches(const FunctionCategory& category, std::u32string_view wanted) {
	if (EqualsIgnoreCase(category.name, wanted)) return true;
	// The key has to match exactly, length included, as std::equal gets the ends of both ranges.
	// The step through unsigned char keeps a negative char from turning into a huge code point.
	return std::equal(category.key.begin(), category.key.end(), wanted.begin(), wanted.end(),
					  [](char a, char32_t b) { return static_cast<char32_t>(static_cast<unsigned char>(a)) == b; });
}

}  // namespace

const FunctionRegistry& FunctionRegistry::Standard() {
	// Built once, on the first call. The registry refers to the two constant tables, which live as
	// long as the program, so FunctionInfo pointers taken from it stay valid.
	static const FunctionRegistry registry(kCategories, kFunctions);
	return registry;
}

std::vector<const FunctionInfo*> FunctionRegistry::FunctionsIn(std::u32string_view category) const {
	std::vector<const FunctionInfo*> result;
	for (const FunctionInfo& function : functions_) {
		const bool all = category.empty();
		// An empty category selects every function, even one whose category index is out of range;
		// otherwise the range test guards the indexing. The result keeps the order of the table,
		// and an unknown category gives an empty list.
		if (all || (function.category < categories_.size() && CategoryMatches(categories_[function.category], category))) {
			result.push_back(&function);
		}
	}
	return result;
}

FunctionRegistry::FunctionRegistry(std::span<const FunctionCategory> categories, std::span<const FunctionInfo> functions)
	: categories_(categories), functions_(functions) {
	byName_.reserve(functions_.size());
	for (const FunctionInfo& function : functions_) {
		byName_.emplace_back(FoldedHash(function.name), &function);
		longestName_ = std::max(longestName_, function.name.size());
	}
	// Find searches by halves and depends on this order. Entries are compared by hash alone, so
	// names with equal hashes end up side by side in no particular order.
	std::sort(byName_.begin(), byName_.end(),
			  [](const auto& a, const auto& b) { return a.first < b.first; });
}

const FunctionInfo* FunctionRegistry::Find(std::u32string_view name) const {
	// Every word of a formula is asked for: a word longer than every name needs no hash.
	if (name.size() > longestName_) return nullptr;
	const uint64_t hash = FoldedHash(name);
	auto it = std::lower_bound(byName_.begin(), byName_.end(), hash,
							   [](const auto& entry, uint64_t h) { return entry.first < h; });
	// Different names can share a hash, so the whole run of equal hashes is compared by name. This
	// works because spellings that differ just in case, such as "sum" and "SUM", have the same
	// folded hash.
	for (; it != byName_.end() && it->first == hash; ++it)
		if (EqualsIgnoreCase(it->second->name, name)) return it->second;
	return nullptr;
}

const FunctionInfo* FunctionRegistry::FindByKey(std::string_view nameKey) const {
	for (const FunctionInfo& function : functions_) {
		if (function.nameKey == nameKey) return &function;
	}
	return nullptr;
}

}  // namespace numo::lang
