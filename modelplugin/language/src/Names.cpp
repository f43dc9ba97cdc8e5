#include "numo/lang/Names.h"

#include "numo/lang/CellReference.h"
#include "numo/lang/TextUtil.h"

namespace numo::lang {

namespace {

bool IsNameCharacter(char32_t c) {
	return IsLetter(c) || IsAsciiDigit(c) || c == U'_';
}

// Digits and points anywhere, one e or E not first, one sign only after that e.
bool ReadsAsNumber(std::u32string_view name) {
	bool seenE = false;
	bool seenSign = false;
	for (size_t i = 0; i < name.size(); ++i) {
		const char32_t c = name[i];
		if (IsAsciiDigit(c) || c == U'.') continue;
		if ((c == U'e' || c == U'E') && !seenE && i > 0) {
			seenE = true;
			continue;
		}
		if ((c == U'+' || c == U'-') && seenE && !seenSign) {
			seenSign = true;
			continue;
		}
		return false;
	}
	return true;
}

}  // namespace

NameCheck CheckName(std::u32string_view name) {
	if (name.empty()) return NameCheck::kEmpty;
	if (ReadsAsNumber(name)) return NameCheck::kNumber;
	if (ParseCellRef(name)) return NameCheck::kAddress;
	for (char32_t c : name) {
		if (!IsNameCharacter(c)) return NameCheck::kCharacters;
	}
	return NameCheck::kValid;
}

bool IsValidTableName(std::u32string_view name) {
	bool allBlank = true;
	for (char32_t c : name) {
		if (!IsValidCodePoint(c) || c < 0x20 || (c >= 0x7F && c < 0xA0)) return false;
		if (!IsBlank(c)) allBlank = false;
	}
	return !allBlank;
}

bool IsBareTableName(std::u32string_view name) {
	// A leading digit would be read as the start of a number.
	if (name.empty() || IsAsciiDigit(name.front())) return false;
	for (char32_t c : name) {
		if (!IsNameCharacter(c)) return false;
	}
	return true;
}

}  // namespace numo::lang
