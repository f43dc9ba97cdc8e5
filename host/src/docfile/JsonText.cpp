#include "docfile/JsonText.h"

#include "docfile/Places.h"

namespace host {
namespace docfile {

namespace {

// nlohmann's own nesting is bounded by memory only; so is the depth of the values a participant dumps again.
void CheckDepth(const std::string& text) {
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
		if (value.is_object()) out += Json(key).dump() + ": ";
		out += part;
		if (out.size() > 100) return false;
	}
	out += value.is_array() ? "]" : "}";
	*line = std::move(out);
	return true;
}

void Print(const Json& value, int indent, std::string& out) {
	std::string line;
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

}  // namespace

Json ParseJsonText(const std::string& text) {
	CheckDepth(text);
	try {
		return Json::parse(text);
	} catch (const Json::parse_error& e) {
		std::string what = e.what();
		if (const std::size_t colon = what.find(": "); colon != std::string::npos) what = what.substr(colon + 2);
		Places::FailInText(text, e.byte == 0 ? 0 : e.byte - 1, "not JSON: " + what);
	}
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
		default: return "a number";
	}
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

}  // namespace docfile
}  // namespace host
