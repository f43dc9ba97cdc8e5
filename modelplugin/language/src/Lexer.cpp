/*
 * Cuts formula text into tokens that carry their positions, and for words, quoted content and
 * numbers also their value. Tokenize runs a Lexer over the text: Run skips blanks and asks Next
 * for one token at a time, and Next chooses a reader by the characters at the current position.
 * Every reader has to move i_ past what it consumed, or the loop would not end. Longer forms are
 * tried before shorter ones.
 */
#include "Lexer.h"

#include <array>

#include "Decimal.h"
#include "numo/lang/CellReference.h"
#include "numo/lang/TextUtil.h"

namespace numo::lang::detail {

namespace {

// "$" belongs to words, so a reference such as $A$1 is one token. The point does not, and becomes
// a token of its own.
bool IsWordCharacter(char32_t c) {
	return IsLetter(c) || IsAsciiDigit(c) || c == U'_' || c == U'$';
}

// Operators of other languages that users may type; reported as unknown rather than as two misplaced operators.
constexpr std::array<std::u32string_view, 10> kUnknownPairs{U"==", U"!=", U"**", U"=<", U"=>", U"><", U"&&",
															  U"||", U"<<", U">>"};

struct SingleOperator {
	char32_t character;
	Op op;
};

constexpr SingleOperator kSingleOperators[] = {{U'+', Op::kPlus},	 {U'-', Op::kMinus},  {U'*', Op::kMultiply},
											   {U'/', Op::kDivide}, {U'^', Op::kPower},  {U'&', Op::kConcat},
											   {U'=', Op::kEqual}};

// These are reported as unknown operators and reading goes on after them, while a character that
// matches nothing at all ends the tokens.
constexpr std::u32string_view kUnknownSingles = U"!#?@[\\]`{|}~";

class Lexer {
public:
	explicit Lexer(std::u32string_view text) : text_(text) {}

	std::vector<Token> Run() {
		std::vector<Token> tokens;
		while (true) {
			while (i_ < text_.size() && IsBlank(text_[i_])) ++i_;
			if (i_ >= text_.size()) break;
			Token token = Next();
			const bool stop = token.kind == TokenKind::kInvalid || token.kind == TokenKind::kUnterminated;
			tokens.push_back(std::move(token));
			if (stop) break;
		}
		Token end;
		end.kind = TokenKind::kEnd;
		// Placed at the end of the text even after an early stop, so there may be unread text
		// between the last two tokens.
		end.start = end.end = static_cast<int32_t>(text_.size());
		tokens.push_back(end);
		return tokens;
	}

private:
	// Reading past the end gives a null character, which equals none of the characters looked for,
	// so lookahead needs no bounds checks.
	char32_t At(size_t index) const { return index < text_.size() ? text_[index] : U'\0'; }

	Token Make(TokenKind kind, size_t start, size_t end) const {
		Token token;
		token.kind = kind;
		token.start = static_cast<int32_t>(start);
		token.end = static_cast<int32_t>(end);
		return token;
	}

	Token Operator(Op op, size_t length) {
		Token token = Make(TokenKind::kOperator, i_, i_ + length);
		token.op = op;
		i_ += length;
		return token;
	}

	Token Single(TokenKind kind) {
		Token token = Make(kind, i_, i_ + 1);
		++i_;
		return token;
	}

	Token Next() {
		const char32_t c = text_[i_];
		const std::u32string_view rest = text_.substr(i_);
		// Has to come first: the "#" alone would be taken for an unknown operator.
		if (EqualsIgnoreCase(rest.substr(0, kDeletedReferenceText.size()), kDeletedReferenceText)) {
			Token token = Make(TokenKind::kDeletedReference, i_, i_ + kDeletedReferenceText.size());
			i_ += kDeletedReferenceText.size();
			return token;
		}
		for (std::u32string_view pair : kUnknownPairs) {
			if (rest.substr(0, 2) == pair) {
				Token token = Make(TokenKind::kUnknownOperator, i_, i_ + 2);
				i_ += 2;
				return token;
			}
		}
		// Digits are word characters too, so this test precedes the one for words. A point starts
		// a number just when a digit follows: .5 is a number.
		if (IsAsciiDigit(c) || (c == U'.' && IsAsciiDigit(At(i_ + 1)))) return NumberOrWord();
		if (IsWordCharacter(c)) return Word(i_);
		for (const auto& [character, op] : kSingleOperators) {
			if (c == character) return Operator(op, 1);
		}
		switch (c) {
		case U'"':
		case U'\'':
			return Quoted(c);
		case U'<':
			if (At(i_ + 1) == U'=') return Operator(Op::kLessEqual, 2);
			if (At(i_ + 1) == U'>') return Operator(Op::kNotEqual, 2);
			return Operator(Op::kLess, 1);
		case U'>':
			if (At(i_ + 1) == U'=') return Operator(Op::kGreaterEqual, 2);
			return Operator(Op::kGreater, 1);
		case U'%':
			return Single(TokenKind::kPercent);
		case U'(':
			return Single(TokenKind::kLeftParen);
		case U')':
			return Single(TokenKind::kRightParen);
		case U',':
		case U';':
			return Single(TokenKind::kSeparator);
		case U':':
			return Single(TokenKind::kColon);
		case U'.':
			return Single(TokenKind::kDot);
		default:
			break;
		}
		if (kUnknownSingles.find(c) != std::u32string_view::npos) return Single(TokenKind::kUnknownOperator);
		return Single(TokenKind::kInvalid);
	}

	Token Word(size_t start) {
		size_t end = start;
		while (end < text_.size() && IsWordCharacter(text_[end])) ++end;
		Token token = Make(TokenKind::kWord, start, end);
		token.text.assign(text_.substr(start, end - start));
		i_ = end;
		return token;
	}

	// A number, or a word that begins with digits (1abc is a name, 1e5 a number).
	Token NumberOrWord() {
		const size_t start = i_;
		size_t end = start;
		while (IsAsciiDigit(At(end))) ++end;
		if (At(end) == U'.') {
			++end;
			while (IsAsciiDigit(At(end))) ++end;
		}
		if (At(end) == U'e' || At(end) == U'E') {
			// The exponent counts just when it has a digit. In 2e+3 the number runs to the end and
			// is 2000; in 2e+ it stops after the 2.
			size_t exponent = end + 1;
			if (At(exponent) == U'+' || At(exponent) == U'-') ++exponent;
			if (IsAsciiDigit(At(exponent))) {
				while (IsAsciiDigit(At(exponent))) ++exponent;
				end = exponent;
			}
		}
		if (IsAsciiDigit(text_[start])) {
			size_t wordEnd = start;
			while (wordEnd < text_.size() && IsWordCharacter(text_[wordEnd])) ++wordEnd;
			// The longer reading wins: 1e5x has a number of 3 characters but a word of 4, so it is
			// a word. For 2e+3 the word would end before the sign, so the number stays.
			if (wordEnd > end) return Word(start);
		}
		std::string ascii;
		for (size_t k = start; k < end; ++k) ascii.push_back(static_cast<char>(text_[k]));
		double value = 0;
		if (!ParseAsciiNumber(ascii, value)) {
			// The whole number is marked as invalid, and Run stops after it.
			i_ = end;
			return Make(TokenKind::kInvalid, start, end);
		}
		Token token = Make(TokenKind::kNumber, start, end);
		token.number = value;
		i_ = end;
		return token;
	}

	Token Quoted(char32_t quote) {
		const size_t start = i_;
		std::u32string content;
		size_t k = start + 1;
		while (k < text_.size()) {
			if (text_[k] == quote) {
				// A doubled quote stands for one quote in the content: "a""b" yields a"b. The
				// positions still cover the outer quotes and both inner ones.
				if (At(k + 1) == quote) {
					content.push_back(quote);
					k += 2;
					continue;
				}
				Token token = Make(quote == U'"' ? TokenKind::kText : TokenKind::kQuotedName, start, k + 1);
				token.text = std::move(content);
				i_ = k + 1;
				return token;
			}
			content.push_back(text_[k]);
			++k;
		}
		i_ = text_.size();
		return Make(TokenKind::kUnterminated, start, text_.size());
	}

	std::u32string_view text_;
	size_t i_ = 0;
};

}  // namespace

std::vector<Token> Tokenize(std::u32string_view text) {
	return Lexer(text).Run();
}

}  // namespace numo::lang::detail
