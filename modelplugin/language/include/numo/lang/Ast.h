#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "numo/lang/CellReference.h"

// The syntax tree of a formula. The parser builds it, the writer turns it back into text, the evaluator computes
// it, and the rewriting operations (Rewrite.h) change its references.
namespace numo::lang {

struct FunctionInfo;

// Where a node's text lies in the formula, in code points.
struct SourceSpan {
	int32_t start = 0;
	int32_t length = 0;
};

// A cell or a range, of the formula's own table or of a named one.
struct Reference {
	std::optional<std::u32string> table;  // the table's name as written; none: the formula's own table
	CellRef first;
	std::optional<CellRef> last;  // a range: first is its top left, last its bottom right cell

	bool IsRange() const { return last.has_value(); }
};

enum class NodeKind {
	kNumber,
	kText,
	kBoolean,
	kReference,
	kName,
	kFunction,
	kUnary,    // signs before an operand
	kPercent,  // "%" after an operand
	kBinary,   // operands of one precedence level joined by operators, left to right
	kGroup,    // parentheses
};

// Puts a range's top left cell first and its bottom right cell last, each coordinate with its dollar flag.
void NormalizeRange(Reference& reference);

// Ordered from the loosest to the tightest binding level.
enum class BinaryOp {
	kEqual,
	kNotEqual,
	kLess,
	kGreater,
	kLessEqual,
	kGreaterEqual,
	kConcat,
	kAdd,
	kSubtract,
	kMultiply,
	kDivide,
	kPower,
};

enum class UnaryOp { kPlus, kMinus };

// 0: comparison, 1: "&", 2: "+" "-", 3: "*" "/", 4: "^".
int Precedence(BinaryOp op);

struct Node {
	NodeKind kind = NodeKind::kNumber;
	SourceSpan span;

	double number = 0;    // kNumber
	bool boolean = false;  // kBoolean
	std::u32string text;  // kText: the text; kName: the name as written
	Reference reference;  // kReference
	const FunctionInfo* function = nullptr;  // kFunction: its entry in the registry the parser was given
	std::vector<UnaryOp> unaryOps;  // kUnary: the signs in the order written; the operand is children[0]
	int32_t percentCount = 0;       // kPercent: how many "%" follow children[0]
	std::vector<BinaryOp> binaryOps;  // kBinary: binaryOps[i] joins children[i] and children[i + 1]

	// kFunction: the arguments; kUnary, kPercent, kGroup: the one operand; kBinary: the operands.
	std::vector<Node> children;
};

}  // namespace numo::lang
