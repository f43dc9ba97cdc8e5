/*
 * Decides which naming rule a text breaks first. FirstBroken tries the particular shapes before
 * the general one, so "1.5" is reported as a number and "$A$1" as an address, though both also
 * hold characters the last rule refuses.
 */
#include "NumoUINameRules.h"

namespace {

constexpr int64 kLastColumn = 16383;
constexpr int64 kLastRow = 16384;

bool IsAsciiLetter(textchar c) { return (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z'); }
bool IsAsciiDigit(textchar c) { return c >= U'0' && c <= U'9'; }

}  // namespace

NumoUINameRules::Rule NumoUINameRules::FirstBroken(const WideString& name) {
	const std::u32string& text = name.GetText();
	if (text.empty()) return Rule::kEmpty;
	if (ReadsAsNumber(text)) return Rule::kNumber;
	if (ReadsAsCellAddress(text)) return Rule::kAddress;
	for (textchar c : text)
		if (!UnicodeClass::IsLetter(c) && !UnicodeClass::IsRomanDigit(c) && c != U'_') return Rule::kCharacters;
	return Rule::kObeyed;
}

// An empty text would pass as a number here, so FirstBroken tests for emptiness first. "1e+5" is a
// number; "e5" is not, as its "e" comes first.
bool NumoUINameRules::ReadsAsNumber(const std::u32string& name) {
	bool exponent = false;
	bool sign = false;
	for (std::size_t i = 0; i < name.size(); ++i) {
		const textchar c = name[i];
		if (IsAsciiDigit(c) || c == U'.') continue;
		if ((c == U'e' || c == U'E') && !exponent && i > 0) {
			exponent = true;
			continue;
		}
		if ((c == U'+' || c == U'-') && exponent && !sign) {
			sign = true;
			continue;
		}
		return false;
	}
	return true;
}

// The numbers are the exact values of all their letters or digits: past a bound they stay past it, however long.
bool NumoUINameRules::ReadsAsCellAddress(const std::u32string& name) {
	std::size_t i = 0;
	if (i < name.size() && name[i] == U'$') ++i;
	int64 column = 0;
	const std::size_t letters = i;
	for (; i < name.size() && IsAsciiLetter(name[i]); ++i) {
		const textchar upper = name[i] >= U'a' ? name[i] - (U'a' - U'A') : name[i];
		// Growth stops once the bound is passed, so a long run of letters cannot overflow, yet the
		// loop still consumes it. "XFC" gives 24, 630, 16383, the last column allowed; "XFD" gives
		// 16384 and is no address.
		if (column <= kLastColumn) column = column * 26 + (upper - U'A' + 1);
	}
	if (i == letters) return false;
	if (i < name.size() && name[i] == U'$') ++i;
	int64 row = 0;
	const std::size_t digits = i;
	for (; i < name.size() && IsAsciiDigit(name[i]); ++i)
		if (row <= kLastRow) row = row * 10 + (name[i] - U'0');
	// Nothing may follow the digits: "A1B" stops at the "B".
	if (i == digits || i != name.size()) return false;
	return column >= 1 && column <= kLastColumn && row >= 1 && row <= kLastRow;
}
