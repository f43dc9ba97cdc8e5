/*
 * Builds the place part of fault messages: line and column from a byte offset, or the names on the
 * stack joined in order.
 */
#include "docfile/Places.h"

#include <algorithm>

#include "BaseTypes.h"

namespace host {
namespace docfile {

std::string TextPlace::Text() const { return "line " + std::to_string(line) + ", column " + std::to_string(column); }

std::string Places::Where() const {
	std::string where;
	// Outermost place first, as in "story 2: table 1: ".
	for (const std::string& place : fStack) where += place + ": ";
	return where;
}

void Places::FailInText(const std::string& text, std::size_t byte, const std::string& what) {
	byte = std::min(byte, text.size());
	int64 line = 1, column = 1;
	for (std::size_t i = 0; i < byte; ++i) {
		if (text[i] == '\n') {
			++line;
			column = 1;
		} else if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
			++column;
		}
	}
	FailAt(TextPlace{line, column}.Text() + ": ", what);
}

}  // namespace docfile
}  // namespace host
