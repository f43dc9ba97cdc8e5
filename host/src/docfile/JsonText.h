#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace host {
namespace docfile {

// Members keep the order they were written in.
using Json = nlohmann::ordered_json;

// The deepest nesting of lists and objects a file may hold.
constexpr int kMaxDepth = 64;

// The value of a file's text; a text that is no JSON, or nests deeper than kMaxDepth, fails at its line and column.
Json ParseJsonText(const std::string& text);

// The text a file holds: lists and objects of plain values stand on one line when they are short, the rest is
// indented by two blanks. Ends with a line break.
std::string PrintJsonText(const Json& value);

// For messages: what kind of value a member holds ("a list", "a text" ...), and a text between double quotes.
std::string KindOf(const Json& value);
std::string Quoted(const std::string& text);

}  // namespace docfile
}  // namespace host
