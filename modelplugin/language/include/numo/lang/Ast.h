#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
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
	// Every cell it read was deleted: it reads nothing, its value is the error kDeletedReference, and it is written
	// as #REF!.
	bool deleted = false;

	bool IsRange() const { return last.has_value() && !deleted; }
};

enum class NodeKind : uint8_t {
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
enum class BinaryOp : uint8_t {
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

enum class UnaryOp : uint8_t { kPlus, kMinus };

// 0: comparison, 1: "&", 2: "+" "-", 3: "*" "/", 4: "^".
int Precedence(BinaryOp op);

// One node of a syntax tree. The tree keeps its nodes in one array, the operands of each node next to each other,
// and the texts, references and operators some of them carry beside them: read those through the tree.
struct Node {
	NodeKind kind = NodeKind::kNumber;
	bool boolean = false;     // kBoolean
	int32_t percentCount = 0;  // kPercent: how many "%" follow the operand
	SourceSpan span;
	double number = 0;  // kNumber
	const FunctionInfo* function = nullptr;  // kFunction: its entry in the registry the parser was given

	// Where the tree keeps the node's parts; the tree's own business.
	uint32_t first = 0;        // the first operand
	uint32_t count = 0;        // kFunction: the arguments; kUnary, kPercent, kGroup: 1; kBinary: the operands
	uint32_t detail = 0;       // kText, kName: its text; kReference: its reference; kUnary, kBinary: the first operator
	uint32_t detailCount = 0;  // kUnary: the signs; kBinary: the operators
};

// A formula's syntax tree. Made by the parser; copies are independent. An empty tree has no root.
class SyntaxTree {
public:
	SyntaxTree() = default;
	// The parser's: nodes with the root first, the parts the nodes point at.
	SyntaxTree(std::vector<Node> nodes, std::vector<std::u32string> texts, std::vector<Reference> references,
			   std::vector<uint8_t> ops);

	bool Empty() const { return nodes_.empty(); }
	const Node& Root() const { return nodes_.front(); }

	// kFunction: the arguments; kUnary, kPercent, kGroup: the one operand; kBinary: the operands.
	std::span<const Node> Children(const Node& node) const;
	// kText: the text; kName: the name as written.
	const std::u32string& Text(const Node& node) const;
	std::u32string& Text(const Node& node);
	// kReference.
	const Reference& ReferenceOf(const Node& node) const;
	Reference& ReferenceOf(const Node& node);
	// kUnary: the signs in the order written.
	std::span<const UnaryOp> UnaryOps(const Node& node) const;
	// kBinary: BinaryOps()[i] joins Children()[i] and Children()[i + 1].
	std::span<const BinaryOp> BinaryOps(const Node& node) const;

	// Every node, each before its children.
	void ForEachNode(const std::function<void(const Node&)>& visit) const;
	// Every reference, in the order written; changing one changes the tree.
	void ForEachReference(const std::function<void(Reference&)>& visit);
	void ForEachReference(const std::function<void(const Reference&)>& visit) const;

	// What the tree takes in memory beside its own object.
	size_t HeapBytes() const;

private:
	void ForEachFrom(const Node& node, const std::function<void(const Node&)>& visit) const;

	std::vector<Node> nodes_;
	std::vector<std::u32string> texts_;
	std::vector<Reference> references_;
	std::vector<uint8_t> ops_;  // signs and binary operators, as the values of their enums
};

}  // namespace numo::lang
