/*
 * Reads a document's text into a JSON value that knows where its parts stand, and prints a value
 * back as text. Reading checks the nesting, then runs nlohmann's event parser over an iterator
 * that records how far it has come; PlacingReader turns those offsets into lines and columns while
 * it builds the value. A walk over the finished value then pairs the places, noted in text order,
 * with the addresses of the values. Printing puts a value on one line if it fits and otherwise
 * breaks and indents it.
 */
#include "docfile/JsonText.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <set>
#include <vector>

#include "docfile/Places.h"

namespace host {
namespace docfile {

namespace {

// nlohmann's own nesting is bounded by memory only; so is the depth of the values a participant dumps again.
void CheckDepth(const std::string& text) {
	// Runs before the parser and the recursive walk, so neither meets deeper nesting. Brackets
	// inside strings do not count, and an escaped quote does not end a string. The 64th open
	// bracket passes and the 65th fails at its own place. Unmatched closing brackets are left for
	// the parser to report.
	int depth = 0;
	bool inString = false, escaped = false;
	for (std::size_t i = 0; i < text.size(); ++i) {
		const char c = text[i];
		if (inString) {
			if (escaped) escaped = false;
			else if (c == '\\') escaped = true;
			else if (c == '"') inString = false;
			continue;
		}
		if (c == '"') inString = true;
		else if (c == '[' || c == '{') {
			if (++depth > kMaxDepth)
				Places::FailInText(text, i, "values are nested deeper than " + std::to_string(kMaxDepth) + " levels");
		} else if (c == ']' || c == '}') {
			--depth;
		}
	}
}

// Answers false as soon as the line grows too long, and sets `line` only on success. Plain values
// succeed at any length; bytes that are not UTF-8 are replaced in them, where dump would throw by
// default.
bool OnOneLine(const Json& value, std::string* line) {
	if (!value.is_structured()) {
		*line = value.dump(-1, ' ', false, Json::error_handler_t::replace);
		return true;
	}
	std::string out = value.is_array() ? "[" : "{";
	bool first = true;
	for (const auto& [key, element] : value.items()) {
		std::string part;
		if (!OnOneLine(element, &part)) return false;
		if (!first) out += ", ";
		first = false;
		// For a list, items() gives the index as the key, so the key is written for objects alone.
		// Dumping it adds the quotes and escapes.
		if (value.is_object()) out += Json(key).dump() + ": ";
		out += part;
		// Checked after each element, so a long list is given up early. The closing bracket is not
		// counted: 100 characters pass and make a line of 101.
		if (out.size() > 100) return false;
	}
	out += value.is_array() ? "]" : "}";
	*line = std::move(out);
	return true;
}

void Print(const Json& value, int indent, std::string& out) {
	std::string line;
	// Each level tries the single line anew, so a long list of short rows prints one row to a
	// line. Empty lists and objects fit, so the code below has at least one element.
	if (OnOneLine(value, &line)) {
		out += line;
		return;
	}
	const std::string inner(static_cast<std::size_t>(indent + 2), ' ');
	out += value.is_array() ? "[\n" : "{\n";
	bool first = true;
	for (const auto& [key, element] : value.items()) {
		if (!first) out += ",\n";
		first = false;
		out += inner;
		if (value.is_object()) out += Json(key).dump() + ": ";
		Print(element, indent + 2, out);
	}
	out += "\n" + std::string(static_cast<std::size_t>(indent), ' ') + (value.is_array() ? "]" : "}");
}

// A character iterator over a file's text that tells how far the reader has read.
class ReadingIterator {
public:
	using iterator_category = std::input_iterator_tag;
	using value_type = char;
	using difference_type = std::ptrdiff_t;
	using pointer = const char*;
	using reference = const char&;

	// The parser may copy the iterator, so the furthest point is kept outside and shared by the
	// copies through a pointer.
	ReadingIterator(const char* at, const char** furthest) : fAt(at), fFurthest(furthest) {}
	reference operator*() const { return *fAt; }
	ReadingIterator& operator++() {
		// The mark only moves forward; an older copy that is advanced does not set it back.
		if (++fAt > *fFurthest) *fFurthest = fAt;
		return *this;
	}
	ReadingIterator operator++(int) {
		ReadingIterator before = *this;
		++*this;
		return before;
	}
	friend bool operator==(const ReadingIterator& a, const ReadingIterator& b) { return a.fAt == b.fAt; }
	friend bool operator!=(const ReadingIterator& a, const ReadingIterator& b) { return a.fAt != b.fAt; }

private:
	const char* fAt;
	const char** fFurthest;
};

bool IsNumberChar(char c) { return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E'; }

// A token as the reader names it ("string literal", "'}'"), as a user would.
std::string Token(const std::string& name) {
	if (name == "string literal") return "a text";
	if (name == "number literal") return "a number";
	if (name == "true literal" || name == "false literal" || name == "null literal") return name.substr(0, name.find(' '));
	if (name.size() == 3 && name[0] == '\'' && name[2] == '\'') return name.substr(1, 1);
	return name;
}

// The reader's account of a syntax error in the words of this program's messages: what is wrong and what would be
// right. An account it does not know is passed on without the bytes it last read, which need not be text.
std::string InWords(const std::string& account, std::size_t position) {
	// The order of the tests matters. "unexpected end of input" contains "expected end of input",
	// so with the two swapped a file cut short would be reported as having text after its end. The
	// general " - unexpected " case comes after the special ones for the same reason.
	auto has = [&](const char* words) { return account.find(words) != std::string::npos; };
	if (has("unexpected end of input"))
		return "the text ends before the document does (a value, a list or an object is not closed); the file may "
			   "have been cut short";
	if (has("expected end of input")) return "more follows the document's closing brace; a file holds one document";
	if (has("ill-formed UTF-8")) return "a text holds bytes that are no UTF-8; a document file is UTF-8 text";
	if (has("missing closing quote")) return "a text is not closed by a double quote";
	// The phrase searched for is 20 characters long with "U+" at its end. For U+0009, offset 18
	// gives "U+0009" for the message and offset 20 gives "0009" for the escape.
	if (const std::size_t at = account.find("control character U+"); at != std::string::npos)
		return "a text holds the control character " + account.substr(at + 18, 6) +
			   " as it is; in a text it is written as an escape, \\u" + account.substr(at + 20, 4);
	if (has("surrogate U+"))
		return "a \\u escape of a surrogate stands without its other half; a character beyond U+FFFF is written as a "
			   "pair of them";
	if (has("must be followed by 4 hex digits")) return "\\u is followed by four hexadecimal digits";
	if (has("forbidden character after backslash"))
		return "a backslash in a text is followed by \", \\, /, b, f, n, r, t or u";
	// The found token stands between the 14 characters of " - unexpected " and the next semicolon,
	// or the end of the account. "unexpected '}'; expected string literal" thus yields } and names
	// the missing member name.
	if (const std::size_t at = account.find(" - unexpected "); at != std::string::npos) {
		const std::size_t end = account.find(';', at);
		const std::string found = Token(account.substr(at + 14, end == std::string::npos ? end : end - at - 14));
		if (has("; expected '}'")) return found + " stands where a comma between members or the object's closing } belongs";
		if (has("; expected ']'")) return found + " stands where a comma between values or the list's closing ] belongs";
		if (has("; expected ':'")) return found + " stands where the colon after a member's name belongs";
		if (has("; expected string literal")) return found + " stands where a member's name in double quotes belongs";
		return found + " stands where a value belongs";
	}
	if (has("invalid literal") || has("invalid number"))
		return position <= 1 ? "the file does not begin as a document does: it holds no JSON object"
							 : "a value here is no text, number, list or object, nor true, false or null";
	std::string words = account;
	// Cuts the library's own prefix up to the first colon, then the part with the last bytes read,
	// but keeps an "; expected" clause that follows it.
	if (const std::size_t colon = words.find(": "); colon != std::string::npos) words = words.substr(colon + 2);
	if (const std::size_t read = words.find("; last read: "); read != std::string::npos) {
		const std::size_t expected = words.find("; expected ", read);
		words.erase(read, expected == std::string::npos ? std::string::npos : expected - read);
	}
	return words;
}

// Builds the file's value as nlohmann's own reader does, and notes where each value stands, in the order the
// values come: the order in which a walk over the finished value meets them.
class PlacingReader {
public:
	PlacingReader(Json& root, const std::string& text, const char* const* reading)
		: fDom(root, true), fText(text), fReading(reading) {}

	// The event comes right after the literal's last letter, so its length leads back to its
	// start: in [null the reader stands at 5 and the value at 1.
	bool null() { return Value(Read() - 4) && fDom.null(); }
	bool boolean(bool value) { return Value(Read() - (value ? 4 : 5)) && fDom.boolean(value); }
	bool number_integer(Json::number_integer_t value) { return Value(NumberStart()) && fDom.number_integer(value); }
	bool number_unsigned(Json::number_unsigned_t value) { return Value(NumberStart()) && fDom.number_unsigned(value); }
	bool number_float(Json::number_float_t value, const std::string& written) {
		// The index is taken before Value adds the place, so it is the index this number is about
		// to get. The written text is kept because the floating-point value may not hold all its
		// digits.
		fNumbers.emplace_back(fPlaces.size(), written);
		return Value(NumberStart()) && fDom.number_float(value, written);
	}
	bool string(std::string& value) { return Value(StringStart()) && fDom.string(value); }
	bool binary(Json::binary_t& value) { return fDom.binary(value); }
	bool start_object(std::size_t n) {
		// One set of names for each open object, so the same name may occur again in a nested or
		// neighbouring object.
		fKeys.emplace_back();
		return Value(Read() - 1) && fDom.start_object(n);
	}
	bool key(std::string& key) {
		const TextPlace place = PlaceAt(StringStart());
		if (!fKeys.back().insert(key).second)
			Places::FailAt(place.Text() + ": ", "the member " + Quoted(key) + " is given twice; an object names each "
												"member once");
		// Held until the member's value arrives; Value then uses this place instead of the value's
		// own start.
		fKey = place;
		fKeyName = key;
		return fDom.key(key);
	}
	bool end_object() {
		fKeys.pop_back();
		return fDom.end_object();
	}
	bool start_array(std::size_t n) { return Value(Read() - 1) && fDom.start_array(n); }
	bool end_array() { return fDom.end_array(); }
	template <class Exception>
	bool parse_error(std::size_t position, const std::string& token, const Exception& e) {
		// The library's id 406 is a number out of range. It arrives instead of a number event, so
		// fKey still holds the name if the number is a member's value, and is empty for an element
		// of a list.
		if (e.id == 406) {
			const std::string member = fKey ? "the member " + Quoted(fKeyName) + " holds " : std::string("a value is ");
			Places::FailAt(PlaceAt(NumberStart()).Text() + ": ",
						   member + "the number " + token + ", beyond the range of numbers; a number lies within "
						   "-1.7e308 and 1.7e308");
		}
		// The position counts the characters read, so the offending byte lies one before it;
		// position 0 stays at the start.
		Places::FailInText(fText, position == 0 ? 0 : position - 1, "not JSON: " + InWords(e.what(), position));
	}

	std::vector<std::pair<std::size_t, std::string>>& Numbers() { return fNumbers; }
	std::vector<TextPlace>& PlacesInOrder() { return fPlaces; }

private:
	std::size_t Read() const { return static_cast<std::size_t>(*fReading - fText.data()); }

	// The start of the string that ends right before where the reader stands: its opening quote.
	std::size_t StringStart() const {
		// Goes back from the closing quote to the nearest quote with an even number of backslashes
		// before it. In "a\"b" the inner quote has one, so it is part of the text and the search
		// goes on to the opening quote.
		std::size_t at = Read() - 1;  // the closing quote
		while (at > 0) {
			--at;
			if (fText[at] != '"') continue;
			std::size_t backslashes = 0;
			while (at >= backslashes + 1 && fText[at - backslashes - 1] == '\\') ++backslashes;
			if (backslashes % 2 == 0) return at;
		}
		return 0;
	}
	// The start of the number that ends at or one before where the reader stands (it reads one character on).
	std::size_t NumberStart() const {
		// Steps back over what was read beyond the number, then over the number itself. In [12,
		// the reader stands at 4; the comma is skipped and the digits lead back to 1.
		std::size_t at = std::min(Read(), fText.size());
		while (at > 0 && !IsNumberChar(fText[at - 1])) --at;
		while (at > 0 && IsNumberChar(fText[at - 1])) --at;
		return at;
	}

	// Line and column of a byte; the bytes come in order, so each is counted from the one before.
	TextPlace PlaceAt(std::size_t byte) {
		// The count never goes back: a byte before fCounted would get the later place. UTF-8
		// continuation bytes add no column, so a character of two bytes counts as one.
		byte = std::min(byte, fText.size());
		for (; fCounted < byte; ++fCounted) {
			if (fText[fCounted] == '\n') {
				++fCounting.line;
				fCounting.column = 1;
			} else if ((static_cast<unsigned char>(fText[fCounted]) & 0xC0) != 0x80) {
				++fCounting.column;
			}
		}
		return fCounting;
	}

	// A member's value stands where the member's name does.
	bool Value(std::size_t start) {
		fPlaces.push_back(fKey ? *fKey : PlaceAt(start));
		// Cleared after one use, so the elements of a list held by this member get their own
		// places.
		fKey.reset();
		return true;
	}

	nlohmann::detail::json_sax_dom_parser<Json> fDom;
	const std::string& fText;
	// Points to the reading mark that the iterators move, so Read() follows the parser.
	const char* const* fReading;
	std::vector<std::set<std::string>> fKeys;
	std::optional<TextPlace> fKey;
	std::string fKeyName;
	std::vector<TextPlace> fPlaces;
	std::vector<std::pair<std::size_t, std::string>> fNumbers;
	std::size_t fCounted = 0;
	TextPlace fCounting{1, 1};
};

// Visits the values of a finished value in the order its text gives them.
template <class F>
void Walk(const Json& value, F& visit) {
	// A list or object comes before its elements, as its start event does in PlacingReader. The
	// two orders must stay the same, or places would go to the wrong values.
	visit(value);
	if (value.is_structured())
		for (const auto& element : value) Walk(element, visit);
}

}  // namespace

JsonFile::JsonFile(const std::string& text) {
	CheckDepth(text);
	const char* reading = text.data();
	PlacingReader reader(fRoot, text, &reading);
	Json::sax_parse(ReadingIterator(text.data(), &reading), ReadingIterator(text.data() + text.size(), &reading), &reader);
	const std::vector<TextPlace>& places = reader.PlacesInOrder();
	// The noted numbers are in ascending index order, so one iterator keeps pace with the walk.
	auto numbers = reader.Numbers().begin();
	std::size_t n = 0;
	auto visit = [&](const Json& value) {
		if (n < places.size()) fPlaces.emplace(&value, places[n]);
		if (numbers != reader.Numbers().end() && numbers->first == n) fNumbers.emplace(&value, (numbers++)->second);
		++n;
	};
	// Addresses are taken once the value is finished, because lists move their elements while they
	// grow.
	Walk(fRoot, visit);
}

// Looks up the address, not the content, so a copy of a value has no place.
const TextPlace* JsonFile::PlaceOf(const Json& value) const {
	auto it = fPlaces.find(&value);
	return it == fPlaces.end() ? nullptr : &it->second;
}

// Holds the numbers the parser reports as floating point, such as 1.50; an integer such as 12
// gives an empty text.
std::string JsonFile::WrittenNumber(const Json& value) const {
	auto it = fNumbers.find(&value);
	return it == fNumbers.end() ? std::string() : it->second;
}

std::string PrintJsonText(const Json& value) {
	std::string text;
	Print(value, 0, text);
	return text + "\n";
}

std::string KindOf(const Json& value) {
	switch (value.type()) {
		case Json::value_t::null: return "null";
		case Json::value_t::object: return "an object";
		case Json::value_t::array: return "a list";
		case Json::value_t::string: return "a text";
		case Json::value_t::boolean: return "true or false";
		// Integer, unsigned and floating-point types all end here.
		default: return "a number";
	}
}

// The text goes in as it is, without escapes.
std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

}  // namespace docfile
}  // namespace host
