/*
 * Turns formula text into a flat SyntaxTree, or into one error with the place it concerns. Parse
 * has the text cut into tokens, and Parser then descends over them recursively, from the loosest
 * binary level down to single values, building ParseNodes that own their children. Flattener moves
 * those nodes into the tree's arrays only once the whole text has been read without an error. The
 * parser's state is a position in the token list, a nesting depth and the first error; callers
 * check for failure before they use a parsed node, so a failure unwinds straight back to Run.
 */
#include "numo/lang/Parser.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "Lexer.h"
#include "numo/lang/Names.h"
#include "numo/lang/TextUtil.h"

namespace numo::lang {

namespace {

using detail::Op;
using detail::Token;
using detail::TokenKind;

// A node as the parser builds it, each holding its own parts; the result is flattened into a SyntaxTree.
struct ParseNode {
	NodeKind kind = NodeKind::kNumber;
	SourceSpan span;
	double number = 0;
	bool boolean = false;
	std::u32string text;
	Reference reference;
	// Points at what the registry's Find returned and is handed on to the tree's node, so the
	// registry's entry has to outlive the tree.
	const FunctionInfo* function = nullptr;
	std::vector<UnaryOp> unaryOps;
	int32_t percentCount = 0;
	std::vector<BinaryOp> binaryOps;
	std::vector<ParseNode> children;
};

// Lays the nodes out so that each node's operands stand next to each other, and gives the texts, references and
// operators their places in the order they are written.
class Flattener {
public:
	// Place fills a slot that its caller has already made, so the root's slot 0 is made here
	// first. The arrays are moved out at the end, which is why one Flattener serves one tree.
	SyntaxTree Take(ParseNode&& root) {
		nodes_.resize(1);
		Place(root, 0);
		nodes_.shrink_to_fit();
		texts_.shrink_to_fit();
		references_.shrink_to_fit();
		ops_.shrink_to_fit();
		return SyntaxTree(std::move(nodes_), std::move(texts_), std::move(references_), std::move(ops_));
	}

private:
	// Visits a node before its children and the children from left to right; this order is what
	// puts texts, references and operators in written order.
	void Place(ParseNode& from, uint32_t at) {
		Node node;
		node.kind = from.kind;
		node.span = from.span;
		node.number = from.number;
		node.boolean = from.boolean;
		node.function = from.function;
		node.percentCount = from.percentCount;
		// What detail means depends on the kind: an index into texts_, references_ or ops_. Only
		// operator lists need detailCount, and the kinds under default keep all their data in the
		// node itself.
		switch (from.kind) {
		case NodeKind::kText:
		case NodeKind::kName:
			node.detail = static_cast<uint32_t>(texts_.size());
			texts_.push_back(std::move(from.text));
			break;
		case NodeKind::kReference:
			node.detail = static_cast<uint32_t>(references_.size());
			references_.push_back(std::move(from.reference));
			break;
		case NodeKind::kUnary:
			node.detail = static_cast<uint32_t>(ops_.size());
			node.detailCount = static_cast<uint32_t>(from.unaryOps.size());
			for (UnaryOp op : from.unaryOps) ops_.push_back(static_cast<uint8_t>(op));
			break;
		case NodeKind::kBinary:
			node.detail = static_cast<uint32_t>(ops_.size());
			node.detailCount = static_cast<uint32_t>(from.binaryOps.size());
			for (BinaryOp op : from.binaryOps) ops_.push_back(static_cast<uint8_t>(op));
			break;
		default:
			break;
		}
		// The children's block begins at the current end of the array. For 1+2*3 the root in slot
		// 0 gets slots 1 and 2, and the product in slot 2 then gets slots 3 and 4.
		node.first = static_cast<uint32_t>(nodes_.size());
		node.count = static_cast<uint32_t>(from.children.size());
		nodes_[at] = node;
		// The slots for all children are made before the first child is placed, since that child
		// appends its own descendants behind them. Growing may move the array, so nodes are
		// reached by index and not by a kept reference.
		nodes_.resize(nodes_.size() + from.children.size());
		for (uint32_t i = 0; i < node.count; ++i) Place(from.children[i], node.first + i);
	}

	std::vector<Node> nodes_;
	std::vector<std::u32string> texts_;
	std::vector<Reference> references_;
	std::vector<uint8_t> ops_;
};

// Binary levels, loosest first; the operands of the last level are unary expressions.
constexpr int kLevels = 5;

// Plus and minus become addition and subtraction here, as this is used only for operators between
// two operands; ParseOperand maps signs itself.
BinaryOp ToBinary(Op op) {
	switch (op) {
	case Op::kEqual:
		return BinaryOp::kEqual;
	case Op::kNotEqual:
		return BinaryOp::kNotEqual;
	case Op::kLess:
		return BinaryOp::kLess;
	case Op::kGreater:
		return BinaryOp::kGreater;
	case Op::kLessEqual:
		return BinaryOp::kLessEqual;
	case Op::kGreaterEqual:
		return BinaryOp::kGreaterEqual;
	case Op::kConcat:
		return BinaryOp::kConcat;
	case Op::kPlus:
		return BinaryOp::kAdd;
	case Op::kMinus:
		return BinaryOp::kSubtract;
	case Op::kMultiply:
		return BinaryOp::kMultiply;
	case Op::kDivide:
		return BinaryOp::kDivide;
	case Op::kPower:
		return BinaryOp::kPower;
	}
	return BinaryOp::kAdd;
}

// The level has to lie from 0 to kLevels - 1. ParseBinary would take an operator of any other
// level at no level, and it would be reported as an invalid token after the operand.
int LevelOf(Op op) {
	return Precedence(ToBinary(op));
}

bool IsSign(const Token& token) {
	return token.kind == TokenKind::kOperator && (token.op == Op::kPlus || token.op == Op::kMinus);
}

// An operator that needs a value on its left: every operator but the signs, and the range colon.
bool IsBinaryOnly(const Token& token) {
	return (token.kind == TokenKind::kOperator && !IsSign(token)) || token.kind == TokenKind::kColon;
}

// Has to agree with ParseOperand and ParsePrimary: a kind accepted here needs a case there, and
// callers ask this first so that they can give an error that fits the place.
bool StartsOperand(const Token& token) {
	switch (token.kind) {
	case TokenKind::kDeletedReference:
	case TokenKind::kNumber:
	case TokenKind::kText:
	case TokenKind::kQuotedName:
	case TokenKind::kWord:
	case TokenKind::kLeftParen:
		return true;
	case TokenKind::kOperator:
		return IsSign(token);
	default:
		return false;
	}
}

bool EndsOperandList(const Token& token) {
	return token.kind == TokenKind::kEnd || token.kind == TokenKind::kRightParen ||
		   token.kind == TokenKind::kSeparator;
}

// Where an expression stands, for what may end it and which error a missing part gives.
enum class Context { kFormula, kGroup, kArgument };

// A reference's table part: a quoted or bare name and the point after it.
struct Qualifier {
	std::u32string table;
	int32_t start = 0;
	int32_t end = 0;  // after the point
};

class Parser {
public:
	Parser(std::u32string_view text, const FunctionRegistry& functions)
		: tokens_(detail::Tokenize(text)), functions_(functions), textLength_(static_cast<int32_t>(text.size())) {}

	ParseResult Run() {
		ParseResult result;
		std::optional<Token> equals;
		// Spreadsheet users start formulas with "="; it is not part of the formula.
		if (Peek().kind == TokenKind::kOperator && Peek().op == Op::kEqual) equals = Take();
		if (Peek().kind == TokenKind::kEnd) {
			// With nothing after the "=", the error marks that sign; without one, it marks the
			// whole text, which may be empty or blank.
			if (equals) {
				Fail(ParseError::kMissingRightOperand, *equals);
			} else {
				Fail(ParseError::kMissingRightOperand, 0, textLength_);
			}
		} else if (!StartsOperand(Peek())) {
			FailAtStart(Context::kFormula, nullptr);
		} else {
			ParseNode root = ParseExpression();
			// The expression stops at the first token it can't use, so a good formula must now be
			// at the end. Anything else is told apart for the error: in "1)" the parenthesis has
			// no opening partner.
			if (!failed_) {
				const Token& next = Peek();
				if (next.kind == TokenKind::kEnd) {
					result.root = Flattener().Take(std::move(root));
				} else if (next.kind == TokenKind::kRightParen) {
					Fail(ParseError::kMissingOpeningBracket, next);
				} else if (next.kind == TokenKind::kSeparator) {
					Fail(ParseError::kMisusedArgumentSeparator, next);
				} else {
					FailAfterOperand(next);
				}
			}
		}
		if (failed_) {
			result.error = error_;
			result.errorStart = errorStart_;
			result.errorLength = errorLength_;
			result.root = SyntaxTree();
		}
		return result;
	}

private:
	// Looking past the end gives the last token again, so callers may look ahead without checking
	// how many tokens are left.
	const Token& Peek(size_t ahead = 0) const {
		return tokens_[std::min(pos_ + ahead, tokens_.size() - 1)];
	}
	// Returns a copy, which stays usable as the position moves on. The last token is never passed:
	// taking it again gives the same token.
	Token Take() {
		Token token = tokens_[pos_];
		if (pos_ + 1 < tokens_.size()) ++pos_;
		return token;
	}

	// Only the first error is kept, since later ones would merely follow from it. Callers can
	// therefore report without asking whether something has failed already.
	void Fail(ParseError error, int32_t start, int32_t length) {
		if (failed_) return;
		failed_ = true;
		error_ = error;
		errorStart_ = start;
		errorLength_ = length;
	}
	void Fail(ParseError error, const Token& token) { Fail(error, token.start, token.end - token.start); }
	void Fail(ParseError error, const Token& from, const Token& to) { Fail(error, from.start, to.end - from.start); }

	// A token that is wrong wherever it stands.
	void FailToken(const Token& token) {
		switch (token.kind) {
		case TokenKind::kUnknownOperator:
			Fail(ParseError::kUnknownOperator, token);
			break;
		case TokenKind::kUnterminated:
			Fail(ParseError::kUnterminatedString, token);
			break;
		default:
			Fail(ParseError::kInvalidToken, token);
			break;
		}
	}

	// The token after a complete operand is none of what may follow one.
	void FailAfterOperand(const Token& token) {
		switch (token.kind) {
		case TokenKind::kDeletedReference:
		case TokenKind::kNumber:
		case TokenKind::kText:
		case TokenKind::kQuotedName:
		case TokenKind::kWord:
			Fail(ParseError::kMissingOperator, token);
			break;
		case TokenKind::kLeftParen:
			Fail(ParseError::kInvalidOpeningBracket, token);
			break;
		case TokenKind::kColon:
			Fail(ParseError::kMisusedBinaryOperator, token);
			break;
		default:
			FailToken(token);
			break;
		}
	}

	// An operand was due after a binary operator (or a sign, when isSign) and the next token starts none.
	void FailAfterOperator(const Token& op, bool isSign) {
		const Token& next = Peek();
		if (EndsOperandList(next)) {
			Fail(isSign ? ParseError::kOperatorRequiresOneOperand : ParseError::kMissingRightOperand, op);
		} else if (IsBinaryOnly(next)) {
			Fail(ParseError::kMisusedBinaryOperator, next);
		} else if (next.kind == TokenKind::kPercent) {
			Fail(ParseError::kMisusedUnaryOperator, next);
		} else {
			FailToken(next);
		}
	}

	// An operand was due at the start of the formula, of parentheses or of an argument. `open` is the opening
	// parenthesis, `name` a function's name.
	void FailAtStart(Context context, const Token* open, const Token* name = nullptr) {
		const Token& next = Peek();
		if (IsBinaryOnly(next)) {
			// Tells "*5", where only the left operand is missing, from a lone "*", where both are.
			Fail(StartsOperand(Peek(1)) ? ParseError::kMissingLeftOperand : ParseError::kOperatorRequiresTwoOperands,
				 next);
		} else if (next.kind == TokenKind::kPercent) {
			Fail(ParseError::kMisusedUnaryOperator, next);
		} else if (next.kind == TokenKind::kEnd) {
			FailUnclosed(context, open, name);
		} else if (next.kind == TokenKind::kRightParen) {
			// A ")" means something else in each context: at the start of a formula it closes
			// nothing, and in a group it makes "()", which is marked from one parenthesis to the
			// other.
			if (context == Context::kFormula) {
				Fail(ParseError::kMissingOpeningBracket, next);
			} else if (context == Context::kGroup && open) {
				Fail(ParseError::kEmptyBrackets, *open, next);
			} else {
				// ")" right after a separator.
				Fail(ParseError::kMisusedArgumentSeparator, tokens_[pos_ - 1]);
			}
		} else if (next.kind == TokenKind::kSeparator) {
			Fail(ParseError::kMisusedArgumentSeparator, next);
		} else {
			FailToken(next);
		}
	}

	void FailUnclosed(Context context, const Token* open, const Token* name) {
		if (context == Context::kGroup && open) {
			Fail(ParseError::kMissingClosingBracket, *open);
		} else if (context == Context::kArgument && open && name) {
			// The call's name and its "(" are what is left open.
			Fail(ParseError::kMissingRightBracket, *name, *open);
		} else {
			Fail(ParseError::kMissingRightOperand, textLength_, 0);
		}
	}

	ParseNode ParseExpression() { return ParseBinary(0); }

	// One call handles one level and gets its operands from the next tighter one, so tighter
	// operators end up deeper in the tree. Operators of the same level form one flat node: 1+2+3
	// has three children and two operators, not two nested sums. Without an operator of this level
	// the operand is returned as it is, so no node has a single operand and an empty operator
	// list.
	ParseNode ParseBinary(int level) {
		ParseNode first = level + 1 < kLevels ? ParseBinary(level + 1) : ParseOperand();
		if (failed_) return {};
		if (!IsOperatorOfLevel(Peek(), level)) return first;
		ParseNode chain;
		chain.kind = NodeKind::kBinary;
		chain.span.start = first.span.start;
		chain.children.push_back(std::move(first));
		while (IsOperatorOfLevel(Peek(), level)) {
			const Token op = Take();
			// Checked before descending, while the operator is still at hand for the error.
			if (!StartsOperand(Peek())) {
				FailAfterOperator(op, false);
				return {};
			}
			ParseNode operand = level + 1 < kLevels ? ParseBinary(level + 1) : ParseOperand();
			if (failed_) return {};
			chain.binaryOps.push_back(ToBinary(op.op));
			chain.children.push_back(std::move(operand));
		}
		// The span runs from the first operand's start to the last one's end; for "1 + 23" that is
		// 0 to 6, spaces between included.
		const SourceSpan& last = chain.children.back().span;
		chain.span.length = last.start + last.length - chain.span.start;
		return chain;
	}

	static bool IsOperatorOfLevel(const Token& token, int level) {
		return token.kind == TokenKind::kOperator && LevelOf(token.op) == level;
	}

	// Signs, a primary and percent signs: -A1%.
	ParseNode ParseOperand() {
		const int32_t start = Peek().start;
		std::vector<UnaryOp> signs;
		// Signs are gathered in a loop, so a long row of them adds no recursion. They are kept in
		// written order, and each must be followed by something that starts an operand, which may
		// be another sign.
		while (IsSign(Peek())) {
			const Token sign = Take();
			signs.push_back(sign.op == Op::kMinus ? UnaryOp::kMinus : UnaryOp::kPlus);
			if (!StartsOperand(Peek())) {
				FailAfterOperator(sign, true);
				return {};
			}
		}
		ParseNode operand = ParsePrimary();
		if (failed_) return {};
		// Signs bind tighter than every binary operator, because this whole operand is a leaf of
		// ParseBinary: in -2^2 the left operand of the power is -2.
		if (!signs.empty()) {
			ParseNode unary;
			unary.kind = NodeKind::kUnary;
			unary.unaryOps = std::move(signs);
			unary.span = {start, operand.span.start + operand.span.length - start};
			unary.children.push_back(std::move(operand));
			operand = std::move(unary);
		}
		// Percent signs go around the signed value, so -A1% is the percent of -A1. A row of them
		// becomes one node with a count, which stops at the type's maximum rather than
		// overflowing.
		if (Peek().kind == TokenKind::kPercent) {
			ParseNode percent;
			percent.kind = NodeKind::kPercent;
			int32_t end = 0;
			while (Peek().kind == TokenKind::kPercent) {
				end = Take().end;
				if (percent.percentCount < std::numeric_limits<int32_t>::max()) ++percent.percentCount;
			}
			percent.span = {operand.span.start, end - operand.span.start};
			percent.children.push_back(std::move(operand));
			operand = std::move(percent);
		}
		return operand;
	}

	// A node of one token, which it takes.
	ParseNode Leaf(NodeKind kind) {
		const Token token = Take();
		ParseNode node;
		node.kind = kind;
		node.span = {token.start, token.end - token.start};
		node.number = token.number;
		node.text = token.text;
		return node;
	}

	ParseNode ParsePrimary() {
		const Token& token = Peek();
		switch (token.kind) {
		case TokenKind::kNumber:
			return Leaf(NodeKind::kNumber);
		// Quoted text is a table name when a point touches it, and a text value otherwise, so the
		// point has to be looked for first.
		case TokenKind::kText:
			if (IsAdjacentDot(1)) return ParseQualifiedReference();
			return Leaf(NodeKind::kText);
		case TokenKind::kQuotedName:
			if (IsAdjacentDot(1)) return ParseQualifiedReference();
			// Apostrophes quote table names only.
			Fail(ParseError::kInvalidName, token);
			return {};
		case TokenKind::kWord:
			return ParseWord();
		case TokenKind::kLeftParen:
			return ParseGroup();
		// The token reference stays valid after Take, which moves only the position and leaves the
		// token list as it is.
		case TokenKind::kDeletedReference: {
			Take();
			ParseNode node;
			node.kind = NodeKind::kReference;
			node.reference.deleted = true;
			node.span = {token.start, token.end - token.start};
			return node;
		}
		default:
			FailToken(token);
			return {};
		}
	}

	// Needs ahead to be at least 1, as it compares the point's start with the end of the token
	// before it. A space between the two makes it no qualifier.
	bool IsAdjacentDot(size_t ahead) const {
		return Peek(ahead).kind == TokenKind::kDot && Peek(ahead).start == Peek(ahead - 1).end;
	}

	// The order of the tests decides what a word means when several readings fit: a call, a table
	// name before a point, TRUE or FALSE, a function lacking its parenthesis, a cell, and at last
	// a name.
	ParseNode ParseWord() {
		const Token word = Peek();
		const Token& next = Peek(1);
		if (next.kind == TokenKind::kLeftParen) {
			// A known function may have a space before its parenthesis. For an unknown word, one
			// that touches the parenthesis is an error here, while one with a space goes on to the
			// other readings.
			const FunctionInfo* function = functions_.Find(word.text);
			if (function) return ParseCall(function);
			// Only a word right before the parenthesis was meant as a function; "A1 (2)" lacks an operator.
			if (next.start == word.end) {
				Fail(LooksLikeFunctionName(word.text) ? ParseError::kUnknownFunction : ParseError::kInvalidFunctionName,
					 word);
				return {};
			}
		}
		if (IsAdjacentDot(1)) return ParseQualifiedReference();
		// Tested before the bare function name, so TRUE without parentheses is a value even where
		// the registry has a function of that name.
		if (EqualsIgnoreCase(word.text, U"TRUE") || EqualsIgnoreCase(word.text, U"FALSE")) {
			ParseNode node = Leaf(NodeKind::kBoolean);
			node.text.clear();
			node.boolean = EqualsIgnoreCase(word.text, U"TRUE");
			return node;
		}
		if (functions_.Find(word.text)) {
			Fail(ParseError::kMissingLeftBracket, word);
			return {};
		}
		if (const auto cell = ParseCellRef(word.text)) {
			Take();
			Reference reference;
			reference.first = *cell;
			return FinishReference(std::move(reference), word.start, nullptr);
		}
		if (CheckName(word.text) != NameCheck::kValid) {
			Fail(ParseError::kInvalidName, word);
			return {};
		}
		return Leaf(NodeKind::kName);
	}

	// Chooses only between two errors: a word that could be a function's name is unknown, any
	// other is invalid.
	static bool LooksLikeFunctionName(const std::u32string& word) {
		if (word.empty() || IsAsciiDigit(word.front())) return false;
		return CheckName(word) == NameCheck::kValid;
	}

	// A table name (quoted, apostrophed or bare) and its point; the current token is the name.
	std::optional<Qualifier> ParseQualifier() {
		// Takes two tokens unseen, so callers must have found the point with IsAdjacentDot(1)
		// first.
		const Token name = Take();
		const Token dot = Take();
		if (name.kind == TokenKind::kWord && !IsBareTableName(name.text)) {
			Fail(ParseError::kInvalidName, name);
			return std::nullopt;
		}
		// Quotes with nothing between them leave no name to show, so the error marks the quotes
		// and the point together.
		if (name.text.empty()) {
			Fail(ParseError::kInvalidName, name, dot);
			return std::nullopt;
		}
		return Qualifier{name.text, name.start, dot.end};
	}

	// The cell after a qualifier's point, written right after it.
	std::optional<CellRef> ParseQualifiedCell(const Qualifier& qualifier) {
		const Token& cell = Peek();
		// When no word touches the point, the qualifier is marked; when a word does but is no
		// cell, that word is marked.
		if (cell.kind != TokenKind::kWord || cell.start != qualifier.end) {
			Fail(ParseError::kInvalidName, qualifier.start, qualifier.end - qualifier.start);
			return std::nullopt;
		}
		const auto parsed = ParseCellRef(cell.text);
		if (!parsed) {
			Fail(ParseError::kInvalidName, cell);
			return std::nullopt;
		}
		Take();
		return parsed;
	}

	ParseNode ParseQualifiedReference() {
		const auto qualifier = ParseQualifier();
		if (!qualifier) return {};
		const auto cell = ParseQualifiedCell(*qualifier);
		if (!cell) return {};
		Reference reference;
		reference.table = qualifier->table;
		reference.first = *cell;
		return FinishReference(std::move(reference), qualifier->start, &*qualifier);
	}

	// After the first cell: an optional ":" and the last cell, which may repeat the same table.
	ParseNode FinishReference(Reference reference, int32_t start, const Qualifier* qualifier) {
		// The first cell must have been taken already, as its token is read back here for the end
		// of the span.
		int32_t end = tokens_[pos_ - 1].end;
		if (Peek().kind == TokenKind::kColon) {
			const Token colon = Take();
			const Token& next = Peek();
			std::optional<CellRef> last;
			if ((next.kind == TokenKind::kText || next.kind == TokenKind::kQuotedName ||
				 next.kind == TokenKind::kWord) &&
				IsAdjacentDot(1)) {
				const auto second = ParseQualifier();
				if (!second) return {};
				// The last cell may name a table only if the first one did, with the same name
				// apart from case. So T.A1:B2 and T.A1:t.B2 pass, while A1:T.B2 fails.
				if (!qualifier || !EqualsIgnoreCase(second->table, qualifier->table)) {
					// A range lies in one table.
					Fail(ParseError::kInvalidName, second->start, second->end - second->start);
					return {};
				}
				last = ParseQualifiedCell(*second);
				if (!last) return {};
			} else if (next.kind == TokenKind::kWord && ParseCellRef(next.text)) {
				last = ParseCellRef(Take().text);
			} else {
				// "A1:5" has something on the right that can't end a range, while "A1:" has
				// nothing; both errors mark the colon.
				Fail(StartsOperand(next) ? ParseError::kMisusedBinaryOperator : ParseError::kMissingRightOperand, colon);
				return {};
			}
			// Read before the corners are put in order: B3:A1 is stored as A1 to B3, but its span
			// still covers the text as written.
			end = tokens_[pos_ - 1].end;
			reference.last = *last;
			NormalizeRange(reference);
		}
		ParseNode node;
		node.kind = NodeKind::kReference;
		node.reference = std::move(reference);
		node.span = {start, end - start};
		return node;
	}

	// Groups and calls share one depth, and they are the only constructs that nest without bound,
	// so this limits the recursion of the parser and of Flattener. The depth is lowered again only
	// on success, since nothing is parsed after an error.
	bool EnterNesting(const Token& open) {
		if (++depth_ > kMaxNesting) {
			Fail(ParseError::kInvalidOpeningBracket, open);
			return false;
		}
		return true;
	}

	// Parentheses keep a node of their own, with the inner expression as its one child, so the
	// tree still shows where they were written.
	ParseNode ParseGroup() {
		const Token open = Take();
		if (!EnterNesting(open)) return {};
		if (!StartsOperand(Peek())) {
			FailAtStart(Context::kGroup, &open);
			return {};
		}
		ParseNode inner = ParseExpression();
		if (failed_) return {};
		const Token& next = Peek();
		if (next.kind == TokenKind::kRightParen) {
			const Token close = Take();
			--depth_;
			ParseNode group;
			group.kind = NodeKind::kGroup;
			group.span = {open.start, close.end - open.start};
			group.children.push_back(std::move(inner));
			return group;
		}
		if (next.kind == TokenKind::kEnd) {
			Fail(ParseError::kMissingClosingBracket, open);
		} else if (next.kind == TokenKind::kSeparator) {
			Fail(ParseError::kMisusedArgumentSeparator, next);
		} else {
			FailAfterOperand(next);
		}
		return {};
	}

	ParseNode ParseCall(const FunctionInfo* function) {
		const Token name = Take();
		const Token open = Take();
		if (!EnterNesting(open)) return {};
		ParseNode call;
		call.kind = NodeKind::kFunction;
		call.function = function;
		// Empty parentheses are settled before the loop. Inside it, a ")" where an argument is due
		// can therefore only follow a separator, which FailAtStart relies on when it marks the
		// token before.
		if (Peek().kind == TokenKind::kRightParen) {
			const Token close = Take();
			if (function->takesArguments) {
				Fail(ParseError::kEmptyBrackets, open, close);
				return {};
			}
			--depth_;
			call.span = {name.start, close.end - name.start};
			return call;
		}
		// Each round needs an argument, also after a separator, so neither a leading, a doubled
		// nor a trailing separator is accepted.
		while (true) {
			if (!StartsOperand(Peek())) {
				FailAtStart(Context::kArgument, &open, &name);
				return {};
			}
			ParseNode argument = ParseExpression();
			if (failed_) return {};
			call.children.push_back(std::move(argument));
			const Token& next = Peek();
			if (next.kind == TokenKind::kSeparator) {
				Take();
				continue;
			}
			if (next.kind == TokenKind::kRightParen) {
				const Token close = Take();
				--depth_;
				call.span = {name.start, close.end - name.start};
				return call;
			}
			if (next.kind == TokenKind::kEnd) {
				FailUnclosed(Context::kArgument, &open, &name);
			} else {
				FailAfterOperand(next);
			}
			return {};
		}
	}

	std::vector<Token> tokens_;
	// Held by reference, so the registry must outlive the parser; Parse makes the parser as a
	// temporary, within the life of its own argument.
	const FunctionRegistry& functions_;
	int32_t textLength_;
	size_t pos_ = 0;
	int depth_ = 0;
	bool failed_ = false;
	ParseError error_ = ParseError::kNone;
	int32_t errorStart_ = 0;
	int32_t errorLength_ = 0;
};

}  // namespace

ParseResult Parse(std::u32string_view text, const FunctionRegistry& functions) {
	// Positions are int32_t. Stopping at half their range leaves room for sums of two positions or
	// lengths; longer text is refused before it is cut into tokens.
	if (text.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max() / 2)) {
		ParseResult result;
		result.error = ParseError::kInvalidToken;
		return result;
	}
	return Parser(text, functions).Run();
}

// Refuses the words that ParseWord would read as a value or a function, since a name spelled that
// way could not be read back as a name.
bool IsUsableName(std::u32string_view name, const FunctionRegistry& functions) {
	if (CheckName(name) != NameCheck::kValid) return false;
	if (EqualsIgnoreCase(name, U"TRUE") || EqualsIgnoreCase(name, U"FALSE")) return false;
	return functions.Find(name) == nullptr;
}

}  // namespace numo::lang
