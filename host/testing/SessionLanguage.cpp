// The words of the session language: tokens, arguments, and the texts a session reads and writes.
#include <cctype>
#include <cstdio>

#include "CmdUtils.h"
#include "DocumentBuilder.h"
#include "ErrorUtils.h"
#include "IItemStrand.h"
#include "INumoFormula.h"
#include "ITableModel.h"
#include "ITextModel.h"
#include "NumoModelIDs.h"
#include "SessionInternal.h"
#include "TextIDs.h"
#include "core/HostEntry.h"
#include "core/Journal.h"
#include "docfile/CellNames.h"

namespace testkit::session {

namespace {

// Tokenize cuts a line into tokens, and the methods of Args take them from left to right, throwing
// a SyntaxError that names the argument when one is missing or wrong. A token that mixes quoted
// and bare parts keeps its quotes, so ReadQuoted serves twice: in Tokenize to find where the
// quotes end, and in Args::Cells to read the table's name. Quote goes the other way and writes
// texts for output and messages. The functions at the end read cells, put errors into words and
// run changes under the journal.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// Both words must end at the same place, so "col" does not match "columns". The casts are needed
// because tolower is undefined for negative char values.
bool SameWord(const std::string& a, const char* b) {
	std::size_t i = 0;
	for (; i < a.size() && b[i]; ++i)
		if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
			return false;
	return i == a.size() && !b[i];
}

// Reads a quoted part from the opening quote at `at`; answers the text and moves `at` past the closing quote.
std::string ReadQuoted(const std::string& line, std::size_t& at) {
	std::string text;
	for (++at; at < line.size() && line[at] != '"'; ++at) {
		if (line[at] != '\\') {
			text += line[at];
			continue;
		}
		// A backslash at the very end leaves `at` at the line's size, so the test after the loop
		// reports the text as not closed.
		if (++at == line.size()) break;
		switch (line[at]) {
			case '"': text += '"'; break;
			case '\\': text += '\\'; break;
			case 'r': text += '\r'; break;
			case 'n': text += '\n'; break;
			case 't': text += '\t'; break;
			default: throw SyntaxError{std::string("unknown escape \\") + line[at] + " in a quoted text"};
		}
	}
	if (at >= line.size()) throw SyntaxError{"a quoted text is not closed"};
	++at;
	return text;
}

}  // namespace

std::vector<Token> Tokenize(const std::string& line) {
	std::vector<Token> tokens;
	std::size_t at = 0;
	while (true) {
		while (at < line.size() && IsBlank(line[at])) ++at;
		// A comment: # at the start of the line, or # standing alone; #2 is a word.
		if (at >= line.size()) break;
		if (line[at] == '#' && (tokens.empty() || at + 1 == line.size() || IsBlank(line[at + 1]))) break;
		Token token;
		const std::size_t start = at;
		std::string raw;
		// Stays true only for a token that is one quoted text from end to end. For "Sales tax".B2
		// the point turns it false and the token keeps its raw form, quotes and escapes included;
		// a second quoted part right after the first does the same.
		bool onlyQuoted = line[at] == '"';
		while (at < line.size() && !IsBlank(line[at])) {
			if (line[at] == '"') {
				const std::size_t open = at;
				// Moves past the closing quote, so blanks inside the quotes do not end the token.
				token.text = ReadQuoted(line, at);
				raw += line.substr(open, at - open);
				if (open != start) onlyQuoted = false;
			} else {
				raw += line[at++];
				onlyQuoted = false;
			}
		}
		token.quoted = onlyQuoted;
		if (!onlyQuoted) token.text = raw;
		tokens.push_back(std::move(token));
	}
	return tokens;
}

const Token& Args::Next(const char* what) {
	if (AtEnd()) throw SyntaxError{std::string("missing ") + what};
	return fTokens[fNext++];
}

bool Args::Take(const char* word) {
	// A quoted token never counts as a keyword, so a text may read "columns" or "in". When nothing
	// matches, the token stays for the next attempt.
	if (AtEnd() || fTokens[fNext].quoted || !SameWord(fTokens[fNext].text, word)) return false;
	++fNext;
	return true;
}

// The matching word is taken before the form's parse function runs, which therefore starts at the
// argument after it.
Action ParseForm(Args& args, const char* keyword, const std::vector<StepForm>& forms) {
	for (const StepForm& form : forms)
		for (const char* word : form.words)
			if (args.Take(word)) return form.parse(args);
	std::vector<const char*> words;
	for (const StepForm& form : forms) words.insert(words.end(), form.words.begin(), form.words.end());
	std::string known;
	// Joins the words with commas and a final "or": cells, text and page become "cells, text or
	// page".
	for (std::size_t i = 0; i < words.size(); ++i)
		known += std::string(i == 0 ? "" : i + 1 == words.size() ? " or " : ", ") + words[i];
	throw SyntaxError{std::string(keyword) + " what: " + known};
}

std::string Args::Word(const char* what) {
	const Token& token = Next(what);
	if (token.quoted) throw SyntaxError{std::string(what) + " is a word, not a quoted text"};
	return token.text;
}

// Takes bare and quoted tokens alike, so quotes are needed only for texts with blanks, escapes or
// nothing in them.
std::string Args::Text(const char* what) { return Next(what).text; }

int32 Args::Number(const char* what, int32 low, int32 high) {
	const Token& token = Next(what);
	const std::string& text = token.text;
	// A quoted number is refused. A minus sign counts only in front and with something after it,
	// so "-" alone is no number.
	bool digits = !token.quoted && !text.empty();
	for (std::size_t i = 0; digits && i < text.size(); ++i)
		digits = std::isdigit(static_cast<unsigned char>(text[i])) || (i == 0 && text[i] == '-' && text.size() > 1);
	if (!digits) throw SyntaxError{std::string(what) + " must be a number, not " + Quote(text)};
	// A number of many digits is still a number: it is refused as out of range, not as no number.
	const bool fits = text.size() < 10;
	// At most nine characters reach stol, so the value is no larger than 999999999 and fits even a
	// long of 32 bits.
	const long n = fits ? std::stol(text) : 0;
	if (!fits || n < low || n > high)
		throw SyntaxError{std::string(what) + " must lie from " + std::to_string(low) + " to " + std::to_string(high) +
						  ", not " + text};
	return static_cast<int32>(n);
}

CellsRef Args::Cells(const char* what) {
	const Token& token = Next(what);
	const std::string& raw = token.text;
	const std::string form = std::string(what) + " is written TABLE.CELL or TABLE.CELL:CELL, as Prices.B2";
	// A token quoted as a whole has lost its quotes, and with them the border between a table's
	// name and a cell.
	if (token.quoted) throw SyntaxError{form};
	CellsRef ref;
	ref.written = raw;
	std::size_t dot;
	if (!raw.empty() && raw[0] == '"') {
		std::size_t at = 0;
		ref.table = ReadQuoted(raw, at);
		// ReadQuoted leaves `at` just behind the closing quote, where the point must follow at
		// once.
		dot = at;
		if (dot >= raw.size() || raw[dot] != '.') throw SyntaxError{form};
	} else {
		// The last point separates the cell, so an unquoted table name may hold points itself:
		// Plan.new.B2 is the cell B2 of the table Plan.new.
		dot = raw.rfind('.');
		if (dot == std::string::npos || dot == 0) throw SyntaxError{form};
		ref.table = raw.substr(0, dot);
	}
	const std::optional<GridArea> area = host::docfile::ParseAreaName(raw.substr(dot + 1));
	if (!area) throw SyntaxError{Quote(raw.substr(dot + 1)) + " names no cells; " + form};
	ref.area = *area;
	return ref;
}

WidgetRef Args::Widget(const char* what) {
	const Token& token = Next(what);
	std::optional<WidgetRef> ref = token.quoted ? std::nullopt : FindWidget(token.text);
	if (!ref) throw SyntaxError{"no window or widget is named " + Quote(token.text) + "; numohost --widgets lists them"};
	return *ref;
}

// Steps with a fixed list of arguments call this last, so that surplus words are an error and not
// silently dropped.
void Args::End() {
	if (!AtEnd()) throw SyntaxError{"too many arguments, from " + Quote(fTokens[fNext].text)};
}

std::string Points(PMReal points) {
	char text[32];
	// %g writes six significant digits at most and no trailing zeros: 40.0 becomes "40" and
	// 1234.567 becomes "1234.57".
	std::snprintf(text, sizeof text, "%g", static_cast<double>(points));
	return text;
}

std::string Quote(const std::string& text) {
	std::string out = "\"";
	// Read as unsigned, the bytes of UTF-8 characters lie above 0x7F and pass through unchanged;
	// as negative values they would count as control characters below.
	for (unsigned char c : text) {
		switch (c) {
			case '"': out += "\\\""; break;
			case '\\': out += "\\\\"; break;
			case '\r': out += "\\r"; break;
			case '\n': out += "\\n"; break;
			case '\t': out += "\\t"; break;
			default:
				if (c < 0x20) {
					out += "\\x" + Hex(c).substr(2);
				} else {
					out += static_cast<char>(c);
				}
		}
	}
	return out + "\"";
}

std::string Shown(const std::u32string& text) {
	std::u32string shown;
	for (char32_t c : text)
		if (c != kTextChar_ObjectAnchor) shown.push_back(c);
	return WideString(shown).GetUTF8String();
}

std::u32string StoryText(const UIDRef& story, int32 start, int32 end) {
	InterfacePtr<ITextModel> model(story, IID_ITEXTMODEL);
	// An empty or reversed range gives an empty text, so the length passed to GetText is always
	// positive.
	if (!model || end <= start) return std::u32string();
	return model->GetText(start, end - start).GetText();
}

std::string CellShown(const UIDRef& table, const GridAddress& cell) {
	const DocumentBuilder builder(table);
	const RangeData range = builder.CellRange(table, cell);
	return Shown(StoryText(builder.StoryOfTable(table), range.Start(), range.End()));
}

std::optional<std::string> CellFormula(const UIDRef& table, const GridAddress& cell) {
	const DocumentBuilder builder(table);
	const RangeData range = builder.CellRange(table, cell);
	InterfacePtr<ITextModel> model(builder.StoryOfTable(table), IID_ITEXTMODEL);
	InterfacePtr<IItemStrand> strand(
		static_cast<IItemStrand*>(model ? model->QueryStrand(kOwnedItemStrandBoss, IID_IITEMSTRAND) : nullptr));
	// A negative start means that the cell has no range in the story, and so no formula to look
	// for.
	if (!strand || range.Start() < 0) return std::nullopt;
	const UIDList formulas = strand->GetOwnedItems(range.Start(), range.End(), kNumoFormulaBoss);
	if (formulas.IsEmpty()) return std::nullopt;
	InterfacePtr<INumoFormula> formula(formulas.GetRef(0), IID_INUMOFORMULA);
	// An empty text still says that a formula is there; only nullopt means that the cell has none.
	// With several formulas in the cell the first one is read.
	return formula ? formula->GetText().GetUTF8String() : std::string();
}

std::string ErrorText(ErrorCode code) {
	// What the command that refused said is wrong, else what the code means.
	if (ErrorUtils::PMGetGlobalErrorCode() == code && !ErrorUtils::PMGetGlobalErrorString().IsEmpty())
		return ErrorUtils::PMGetGlobalErrorString().GetUTF8String();
	// The string is translated before the test for emptiness, so the bare number is the last
	// resort.
	PMString text = ErrorUtils::PMGetErrorString(code);
	text.Translate();
	if (text.IsEmpty()) return "the host's error " + Hex(static_cast<uint32>(code));
	return text.GetUTF8String();
}

void AllOrNothing(const std::function<void()>& changes) {
	// Declared before the journal begins, the scope outlives both its commit and its abort.
	host::EntryScope entry;
	host::Journal::Begin();
	try {
		changes();
	} catch (...) {
		// The journal is rolled back before the exception goes on unchanged, so callers see the
		// first failure and a document without the changes. It catches everything, not only
		// StepError, so no exception leaves the journal open.
		host::Journal::Abort();
		throw;
	}
	host::Journal::Commit();
}

}  // namespace testkit::session
