/*
 * Turns a syntax tree back into formula text. Writer walks the tree recursively and appends to one
 * string; its Write picks the form by node kind and hands references, operands and operator chains
 * to helpers. Parentheses come from group nodes, and are added where the text would otherwise
 * group differently from the tree. Precedence drives that choice for chains of binary operators.
 */
#include "numo/lang/Writer.h"

#include <algorithm>
#include <charconv>

#include "numo/lang/Functions.h"

namespace numo::lang {

// A higher number binds tighter. WriteBinary only compares these levels, so their order matters
// and not their values.
int Precedence(BinaryOp op) {
	switch (op) {
	case BinaryOp::kEqual:
	case BinaryOp::kNotEqual:
	case BinaryOp::kLess:
	case BinaryOp::kGreater:
	case BinaryOp::kLessEqual:
	case BinaryOp::kGreaterEqual:
		return 0;
	case BinaryOp::kConcat:
		return 1;
	case BinaryOp::kAdd:
	case BinaryOp::kSubtract:
		return 2;
	case BinaryOp::kMultiply:
	case BinaryOp::kDivide:
		return 3;
	case BinaryOp::kPower:
		return 4;
	}
	return 0;
}

std::u32string_view BinaryOpText(BinaryOp op) {
	switch (op) {
	case BinaryOp::kEqual:
		return U"=";
	case BinaryOp::kNotEqual:
		return U"<>";
	case BinaryOp::kLess:
		return U"<";
	case BinaryOp::kGreater:
		return U">";
	case BinaryOp::kLessEqual:
		return U"<=";
	case BinaryOp::kGreaterEqual:
		return U">=";
	case BinaryOp::kConcat:
		return U"&";
	case BinaryOp::kAdd:
		return U"+";
	case BinaryOp::kSubtract:
		return U"-";
	case BinaryOp::kMultiply:
		return U"*";
	case BinaryOp::kDivide:
		return U"/";
	case BinaryOp::kPower:
		return U"^";
	}
	return U"?";
}

namespace {

// Widens byte by byte, which is right for ASCII only.
void AppendAscii(std::u32string& out, std::string_view text) {
	out.append(text.begin(), text.end());
}

void AppendNumber(std::u32string& out, double number) {
	char buffer[64];
	// Without a format or precision to_chars writes the shortest text that reads back as the same
	// double: 0.1 gives "0.1". That always fits the buffer, so the error code is not looked at.
	const auto result = std::to_chars(buffer, buffer + sizeof buffer, number);
	AppendAscii(out, std::string_view(buffer, static_cast<size_t>(result.ptr - buffer)));
}

class Writer {
public:
	// The tree may be null as long as only WriteReference is called, since a reference carries all
	// that its text needs.
	explicit Writer(const SyntaxTree* tree) : tree_(tree) {}

	std::u32string Take() { return std::move(out_); }

	void Write(const Node& node) {
		switch (node.kind) {
		case NodeKind::kNumber:
			AppendNumber(out_, node.number);
			break;
		case NodeKind::kText:
			// Texts double their quotes as table names do.
			out_ += QuoteTableName(tree_->Text(node));
			break;
		case NodeKind::kBoolean:
			out_ += node.boolean ? U"TRUE" : U"FALSE";
			break;
		case NodeKind::kReference:
			WriteReference(tree_->ReferenceOf(node));
			break;
		case NodeKind::kName:
			out_ += tree_->Text(node);
			break;
		case NodeKind::kFunction: {
			out_ += node.function ? node.function->name : std::u32string_view(U"?");
			out_.push_back(U'(');
			const std::span<const Node> arguments = tree_->Children(node);
			for (size_t i = 0; i < arguments.size(); ++i) {
				if (i > 0) out_ += U", ";
				Write(arguments[i]);
			}
			out_.push_back(U')');
			break;
		}
		case NodeKind::kUnary:
			// The signs come out in stored order, in front of the operand.
			for (UnaryOp op : tree_->UnaryOps(node)) out_.push_back(op == UnaryOp::kMinus ? U'-' : U'+');
			WriteOperand(node);
			break;
		case NodeKind::kPercent:
			WriteOperand(node);
			// A negative count would become a huge size after the cast, so it is held at zero.
			out_.append(static_cast<size_t>(std::max(node.percentCount, 0)), U'%');
			break;
		case NodeKind::kBinary:
			WriteBinary(node);
			break;
		case NodeKind::kGroup:
			out_.push_back(U'(');
			if (node.count > 0) Write(tree_->Children(node).front());
			out_.push_back(U')');
			break;
		}
	}

	void WriteReference(const Reference& reference) {
		if (reference.deleted) {
			out_ += kDeletedReferenceText;
			return;
		}
		// The table part is written only when the reference has one; a reference without it keeps
		// its short form.
		if (reference.table) {
			out_ += QuoteTableName(*reference.table);
			out_.push_back(U'.');
		}
		out_ += CellRefText(reference.first);
		if (reference.last) {
			out_.push_back(U':');
			out_ += CellRefText(*reference.last);
		}
	}

private:
	// The one operand of a sign or a percent, in parentheses when it is a chain of operators.
	void WriteOperand(const Node& node) {
		if (node.count == 0) return;
		const Node& child = tree_->Children(node).front();
		const bool wrap = child.kind == NodeKind::kBinary;
		if (wrap) out_.push_back(U'(');
		Write(child);
		if (wrap) out_.push_back(U')');
	}

	// One node holds a whole chain: the operands, and between each two of them an operator. The
	// level comes from the first operator and stands for all of them, so a chain must not mix
	// precedences.
	void WriteBinary(const Node& node) {
		const std::span<const Node> operands = tree_->Children(node);
		const std::span<const BinaryOp> ops = tree_->BinaryOps(node);
		const int level = ops.empty() ? 0 : Precedence(ops.front());
		for (size_t i = 0; i < operands.size(); ++i) {
			if (i > 0) {
				out_.push_back(U' ');
				// An operand without an operator before it gets a question mark instead of a read
				// past the end of ops.
				out_ += i - 1 < ops.size() ? BinaryOpText(ops[i - 1]) : U"?";
				out_.push_back(U' ');
			}
			const Node& child = operands[i];
			// Operators join left to right: a looser child, or an equal one on the right, needs parentheses.
			bool wrap = false;
			// A child without operators has no first operator to take a level from, so it is
			// written bare.
			if (child.kind == NodeKind::kBinary && child.detailCount > 0) {
				const int childLevel = Precedence(tree_->BinaryOps(child).front());
				// In 2 * (3 + 4) the child has level 2 below 3 and is wrapped. In 9 - (4 - 1) the
				// levels are equal and the child is on the right, so it is wrapped too; (9 - 4) -
				// 1 needs none and comes out as 9 - 4 - 1.
				wrap = childLevel < level || (childLevel == level && i > 0);
			}
			if (wrap) out_.push_back(U'(');
			Write(child);
			if (wrap) out_.push_back(U')');
		}
	}

	const SyntaxTree* tree_;
	std::u32string out_;
};

}  // namespace

std::u32string WriteReference(const Reference& reference) {
	Writer writer(nullptr);
	writer.WriteReference(reference);
	return writer.Take();
}

std::u32string WriteFormula(const SyntaxTree& tree) {
	Writer writer(&tree);
	// An empty tree has no root to write and gives an empty text.
	if (!tree.Empty()) writer.Write(tree.Root());
	return writer.Take();
}

}  // namespace numo::lang
