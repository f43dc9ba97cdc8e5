#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "docfile/Places.h"

namespace host {
namespace docfile {

// Members keep the order they were written in.
using Json = nlohmann::ordered_json;

// The deepest nesting of lists and objects a file may hold.
constexpr int kMaxDepth = 64;

// A file's text read: its value, where each of its values stands, and each number as it is written. A text that is
// no JSON, nests deeper than kMaxDepth, gives a member of an object twice or holds a number beyond the range of
// numbers fails at its line and column. Its values stay where they are, so it is neither copied nor moved.
class JsonFile {
public:
	explicit JsonFile(const std::string& text);
	JsonFile(const JsonFile&) = delete;
	JsonFile& operator=(const JsonFile&) = delete;

	const Json& Root() const { return fRoot; }
	// Nil for a value that is not of the file.
	const TextPlace* PlaceOf(const Json& value) const;
	// A number's text as the file writes it ("1e400", "12345678901234567890"); empty for other values.
	std::string WrittenNumber(const Json& value) const;

private:
	Json fRoot;
	std::unordered_map<const Json*, TextPlace> fPlaces;
	std::unordered_map<const Json*, std::string> fNumbers;
};

// The text a file holds: lists and objects of plain values stand on one line when they are short, the rest is
// indented by two blanks. Ends with a line break.
std::string PrintJsonText(const Json& value);

// For messages: what kind of value a member holds ("a list", "a text" ...), and a text between double quotes.
std::string KindOf(const Json& value);
std::string Quoted(const std::string& text);

}  // namespace docfile
}  // namespace host
