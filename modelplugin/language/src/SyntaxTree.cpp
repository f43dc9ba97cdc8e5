/*
 * Keeps a formula as flat arrays: a node finds its children as a run of nodes_ and its text,
 * reference or operators through detail, an index into the array that suits its kind. The
 * accessors index without checks, so a node must come from this tree and have the kind that is
 * asked for. ForEachNode walks from the root through the children, while ForEachReference runs
 * over the reference array and never looks at nodes.
 */
#include "numo/lang/Ast.h"

namespace numo::lang {

SyntaxTree::SyntaxTree(std::vector<Node> nodes, std::vector<std::u32string> texts, std::vector<Reference> references,
					   std::vector<uint8_t> ops)
	: nodes_(std::move(nodes)), texts_(std::move(texts)), references_(std::move(references)), ops_(std::move(ops)) {}

std::span<const Node> SyntaxTree::Children(const Node& node) const {
	return std::span<const Node>(nodes_).subspan(node.first, node.count);
}

const std::u32string& SyntaxTree::Text(const Node& node) const { return texts_[node.detail]; }
std::u32string& SyntaxTree::Text(const Node& node) { return texts_[node.detail]; }

const Reference& SyntaxTree::ReferenceOf(const Node& node) const { return references_[node.detail]; }
Reference& SyntaxTree::ReferenceOf(const Node& node) { return references_[node.detail]; }

// Signs and binary operators share one byte array. detail is a byte offset and detailCount a
// number of operators, so the cast holds only while the operator enums are one byte wide.
std::span<const UnaryOp> SyntaxTree::UnaryOps(const Node& node) const {
	return {reinterpret_cast<const UnaryOp*>(ops_.data() + node.detail), node.detailCount};
}

std::span<const BinaryOp> SyntaxTree::BinaryOps(const Node& node) const {
	return {reinterpret_cast<const BinaryOp*>(ops_.data() + node.detail), node.detailCount};
}

// A parent is visited before its children, and those from left to right.
void SyntaxTree::ForEachFrom(const Node& node, const std::function<void(const Node&)>& visit) const {
	visit(node);
	for (const Node& child : Children(node)) ForEachFrom(child, visit);
}

void SyntaxTree::ForEachNode(const std::function<void(const Node&)>& visit) const {
	if (!Empty()) ForEachFrom(Root(), visit);
}

void SyntaxTree::ForEachReference(const std::function<void(Reference&)>& visit) {
	// The parser puts references in the order written.
	for (Reference& reference : references_) visit(reference);
}

void SyntaxTree::ForEachReference(const std::function<void(const Reference&)>& visit) const {
	for (const Reference& reference : references_) visit(reference);
}

size_t SyntaxTree::HeapBytes() const {
	size_t bytes = nodes_.capacity() * sizeof(Node) + texts_.capacity() * sizeof(std::u32string) +
				   references_.capacity() * sizeof(Reference) + ops_.capacity();
	// Short texts live inside the string object, which sizeof has counted already; only longer
	// ones own a heap block, one unit larger for the terminator.
	for (const std::u32string& text : texts_)
		if (text.capacity() > std::u32string().capacity()) bytes += (text.capacity() + 1) * sizeof(char32_t);
	for (const Reference& reference : references_)
		if (reference.table && reference.table->capacity() > std::u32string().capacity())
			bytes += (reference.table->capacity() + 1) * sizeof(char32_t);
	return bytes;
}

}  // namespace numo::lang
