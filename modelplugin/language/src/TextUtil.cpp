/*
 * Classifies code points, maps and folds case, and converts between UTF-32, UTF-16 and UTF-8 with
 * ICU. Upper and lower case go through UTF-16 and back and may change the length of a text, while
 * folding works on one code point at a time and keeps it. FoldedHash and EqualsIgnoreCase rest on
 * that same folding, so texts that compare equal also hash equal. The conversions put U+FFFD in
 * place of what is not a valid code point.
 */
#include "numo/lang/TextUtil.h"

#include <unicode/uchar.h>
#include <unicode/ustring.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <vector>

namespace numo::lang {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Code points from 0x10000 up become a surrogate pair, so the result can be longer than the text:
// U+1F600 gives D83D DE00.
std::u16string ToUtf16(std::u32string_view text) {
	std::u16string out;
	out.reserve(text.size());
	for (char32_t c : text) {
		if (!IsValidCodePoint(c)) c = kReplacement;
		if (c < 0x10000) {
			out.push_back(static_cast<char16_t>(c));
		} else {
			out.push_back(static_cast<char16_t>(U16_LEAD(c)));
			out.push_back(static_cast<char16_t>(U16_TRAIL(c)));
		}
	}
	return out;
}

std::u32string FromUtf16(const char16_t* text, int32_t length) {
	std::u32string out;
	out.reserve(static_cast<size_t>(length));
	int32_t i = 0;
	while (i < length) {
		UChar32 c;
		U16_NEXT(text, i, length, c);
		// U16_NEXT hands back an unpaired surrogate as it is; the check turns it into the
		// replacement character.
		out.push_back(IsValidCodePoint(static_cast<char32_t>(c)) ? static_cast<char32_t>(c) : kReplacement);
	}
	return out;
}

using CaseMapper = int32_t (*)(UChar*, int32_t, const UChar*, int32_t, const char*, UErrorCode*);

std::u32string MapCase(std::u32string_view text, CaseMapper mapper) {
	const std::u16string source = ToUtf16(text);
	if (source.empty()) return {};
	// Full case mapping can grow a text; ask ICU for the size when the first guess is short.
	std::vector<char16_t> buffer(source.size() * 2 + 8);
	UErrorCode status = U_ZERO_ERROR;
	int32_t length = mapper(reinterpret_cast<UChar*>(buffer.data()), static_cast<int32_t>(buffer.size()),
							reinterpret_cast<const UChar*>(source.data()), static_cast<int32_t>(source.size()), "",
							&status);
	// On overflow ICU returns the full length it needs, so a second call is enough. The status
	// must be cleared first, because ICU functions return at once when they are given a failure.
	if (status == U_BUFFER_OVERFLOW_ERROR) {
		buffer.resize(static_cast<size_t>(length) + 1);
		status = U_ZERO_ERROR;
		length = mapper(reinterpret_cast<UChar*>(buffer.data()), static_cast<int32_t>(buffer.size()),
						reinterpret_cast<const UChar*>(source.data()), static_cast<int32_t>(source.size()), "",
						&status);
	}
	// A mapping that fails leaves the text as it was rather than losing it.
	if (U_FAILURE(status)) return std::u32string(text);
	return FromUtf16(buffer.data(), length);
}

}  // namespace

// Surrogates, 0xD800 to 0xDFFF, are halves of UTF-16 pairs and no characters of their own. The ICU
// calls here that take a single code point are made only after this check.
bool IsValidCodePoint(char32_t c) {
	return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
}

bool IsLetter(char32_t c) {
	if (!IsValidCodePoint(c)) return false;
	// u_charType gives a category number; U_MASK makes it a bit, so one test covers all the letter
	// categories, cased or not.
	return (U_MASK(u_charType(static_cast<UChar32>(c))) & U_GC_L_MASK) != 0;
}

bool IsAsciiLetter(char32_t c) {
	return (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z');
}

bool IsAsciiDigit(char32_t c) {
	return c >= U'0' && c <= U'9';
}

bool IsBlank(char32_t c) {
	if (c == U' ' || c == U'\t' || c == U'\r' || c == U'\n') return true;
	return IsValidCodePoint(c) && u_isUWhiteSpace(static_cast<UChar32>(c));
}

// Simple folding gives one code point for one, so positions in the result match those in the text.
// The sharp s therefore stays one character and does not match "ss". Invalid code points pass
// through unchanged.
std::u32string FoldCase(std::u32string_view text) {
	std::u32string out;
	out.reserve(text.size());
	for (char32_t c : text) {
		out.push_back(IsValidCodePoint(c)
						  ? static_cast<char32_t>(u_foldCase(static_cast<UChar32>(c), U_FOLD_CASE_DEFAULT))
						  : c);
	}
	return out;
}

// Hashes the folded code points without building a folded string, four bytes each, lowest byte
// first. A change to the folding here must be made in EqualsIgnoreCase too, or equal texts could
// land in different buckets.
uint64_t FoldedHash(std::u32string_view text) {
	uint64_t hash = 14695981039346656037ull;  // FNV-1a
	for (char32_t c : text) {
		const uint32_t folded = IsValidCodePoint(c) ? static_cast<uint32_t>(u_foldCase(static_cast<UChar32>(c), U_FOLD_CASE_DEFAULT))
													: static_cast<uint32_t>(c);
		for (int shift = 0; shift < 32; shift += 8) {
			hash ^= (folded >> shift) & 0xFFu;
			hash *= 1099511628211ull;
		}
	}
	return hash;
}

bool EqualsIgnoreCase(std::u32string_view a, std::u32string_view b) {
	// Texts of different length can be told apart at once only because folding never changes the
	// number of code points.
	if (a.size() != b.size()) return false;
	for (size_t i = 0; i < a.size(); ++i) {
		char32_t x = a[i];
		char32_t y = b[i];
		if (x == y) continue;
		// Invalid code points are equal only to themselves, which the test above has already
		// settled.
		if (!IsValidCodePoint(x) || !IsValidCodePoint(y)) return false;
		if (u_foldCase(static_cast<UChar32>(x), U_FOLD_CASE_DEFAULT) !=
			u_foldCase(static_cast<UChar32>(y), U_FOLD_CASE_DEFAULT))
			return false;
	}
	return true;
}

std::u32string ToUpper(std::u32string_view text) {
	return MapCase(text, u_strToUpper);
}

std::u32string ToLower(std::u32string_view text) {
	return MapCase(text, u_strToLower);
}

std::u32string FromUtf8(std::string_view text) {
	std::u32string out;
	out.reserve(text.size());
	const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
	const auto length = static_cast<int32_t>(text.size());
	int32_t i = 0;
	while (i < length) {
		UChar32 c;
		U8_NEXT(bytes, i, length, c);
		// U8_NEXT gives a negative value for an ill-formed sequence and moves past it, so the loop
		// goes on with the bytes that follow.
		out.push_back(c < 0 ? kReplacement : static_cast<char32_t>(c));
	}
	return out;
}

// The first byte tells the length and each later byte carries six bits. U+20AC takes three: 0xE0 |
// 2, 0x80 | 0x02 and 0x80 | 0x2C, which is E2 82 AC.
std::string ToUtf8(std::u32string_view text) {
	std::string out;
	out.reserve(text.size());
	for (char32_t c : text) {
		if (!IsValidCodePoint(c)) c = kReplacement;
		if (c < 0x80) {
			out.push_back(static_cast<char>(c));
		} else if (c < 0x800) {
			out.push_back(static_cast<char>(0xC0 | (c >> 6)));
			out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
		} else if (c < 0x10000) {
			out.push_back(static_cast<char>(0xE0 | (c >> 12)));
			out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
			out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
		} else {
			out.push_back(static_cast<char>(0xF0 | (c >> 18)));
			out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
			out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
			out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
		}
	}
	return out;
}

}  // namespace numo::lang
