#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Character classes and case handling of the formula language. Texts are UTF-32: one element per code point.
namespace numo::lang {

// A Unicode scalar value: at most U+10FFFF and no surrogate.
bool IsValidCodePoint(char32_t c);
// A character of the Unicode letter categories (Lu, Ll, Lt, Lm, Lo).
bool IsLetter(char32_t c);
bool IsAsciiLetter(char32_t c);
bool IsAsciiDigit(char32_t c);
// White space that may stand between tokens.
bool IsBlank(char32_t c);

// Simple case folding, code point by code point; invalid code points stay as they are.
std::u32string FoldCase(std::u32string_view text);
bool EqualsIgnoreCase(std::u32string_view a, std::u32string_view b);
// A hash of FoldCase(text), made without building it: texts that EqualsIgnoreCase finds equal hash alike.
uint64_t FoldedHash(std::u32string_view text);
// Full Unicode case mapping (the root locale).
std::u32string ToUpper(std::u32string_view text);
std::u32string ToLower(std::u32string_view text);

// Conversions for callers that hold UTF-8 or ASCII. Invalid input becomes U+FFFD.
std::u32string FromUtf8(std::string_view text);
std::string ToUtf8(std::u32string_view text);

}  // namespace numo::lang
