/*
 * Implements the two string classes over one sequence of 32-bit code points, so an index or a
 * count is in characters, not bytes. UTF-8 exists at the borders: Decode takes it in, Encode gives
 * it out, and both put U+FFFD where the input is no valid character. Editing and searching clamp
 * the caller's position before it reaches the standard string. Translation and error texts consult
 * the current HostContext and do without it when there is none; the last error is kept in
 * process-wide variables.
 */
#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "ErrorUtils.h"
#include "IPMStream.h"
#include "PMString.h"
#include "WideString.h"
#include "core/HostContext.h"

namespace TextUtf8 {

// Worked example: E2 82 AC has a three-byte lead, of which 0x2 is kept; 0x2 << 6 | 0x02 gives
// 0x82, and 0x82 << 6 | 0x2C gives U+20AC.
std::u32string Decode(std::string_view utf8) {
	std::u32string out;
	out.reserve(utf8.size());
	const auto* p = reinterpret_cast<const unsigned char*>(utf8.data());
	const std::size_t n = utf8.size();
	std::size_t i = 0;
	while (i < n) {
		unsigned char c = p[i];
		char32_t cp;
		std::size_t len;
		if (c < 0x80) {
			cp = c;
			len = 1;
		} else if ((c & 0xE0) == 0xC0) {
			cp = c & 0x1F;
			len = 2;
		} else if ((c & 0xF0) == 0xE0) {
			cp = c & 0x0F;
			len = 3;
		} else if ((c & 0xF8) == 0xF0) {
			cp = c & 0x07;
			len = 4;
		} else {
			out.push_back(0xFFFD);
			++i;
			continue;
		}
		if (i + len > n) {
			// The lead byte promises more than is left, so one replacement stands for the whole
			// remainder and decoding ends.
			out.push_back(0xFFFD);
			break;
		}
		bool ok = true;
		for (std::size_t k = 1; k < len; ++k) {
			if ((p[i + k] & 0xC0) != 0x80) {
				ok = false;
				break;
			}
			cp = (cp << 6) | (p[i + k] & 0x3F);
		}
		// The smallest value that needs each length, indexed by len. C0 80 decodes to 0, below the
		// 0x80 for two bytes, and is turned down as overlong; ED A0 80 gives 0xD800 and falls to
		// the surrogate test.
		static constexpr char32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
		if (!ok || cp < kMin[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
			out.push_back(0xFFFD);
			// Steps over the lead byte alone, so what follows is read afresh: C3 41 becomes U+FFFD
			// and then A.
			++i;
			continue;
		}
		out.push_back(cp);
		i += len;
	}
	return out;
}

std::string Encode(std::u32string_view text) {
	std::string out;
	out.reserve(text.size());
	for (char32_t cp : text) {
		if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
		if (cp < 0x80) {
			out.push_back(static_cast<char>(cp));
		} else if (cp < 0x800) {
			out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
			out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
		} else if (cp < 0x10000) {
			out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
			out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
			out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
		} else {
			out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
			out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
			out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
			out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
		}
	}
	return out;
}

}  // namespace TextUtf8

namespace {

// Negative positions count as 0 and those past the end as the end, which keeps erase, insert and
// substr from throwing out_of_range. The position is moved, not a count that goes with it:
// Remove(-2, 3) takes the first three characters.
std::size_t Clamp(int32 position, std::size_t size) {
	if (position < 0) return 0;
	return std::min(static_cast<std::size_t>(position), size);
}

// Reads a whole number the way the host's text fields do: blanks, a sign, digits; the rest is not read.
template <class T>
T ReadNumber(const std::u32string& text, bool wantReal, int32* error) {
	std::string ascii;
	for (char32_t c : text) ascii.push_back(c < 0x80 ? static_cast<char>(c) : '?');
	const char* begin = ascii.c_str();
	char* end = nullptr;
	T value;
	if (wantReal) {
		value = static_cast<T>(std::strtod(begin, &end));
	} else {
		long long v = std::strtoll(begin, &end, 10);
		// Saturates instead of wrapping: 3000000000 reads as 2147483647, and no error is set for
		// it.
		if (v > INT32_MAX) v = INT32_MAX;
		if (v < INT32_MIN) v = INT32_MIN;
		value = static_cast<T>(v);
	}
	// Trailing blanks and tabs are accepted. "12 " gives 12 and error 0, "12pt" gives 12 and error
	// 1, and an empty string gives 0 and error 1.
	if (error) {
		const char* rest = end;
		while (*rest == ' ' || *rest == '\t') ++rest;
		*error = (end == begin || *rest != '\0') ? 1 : 0;
	}
	return value;
}

}  // namespace

PMString::PMString(const char* utf8, TranslateDuringCall translate)
	: CodePointText(utf8 ? TextUtf8::Decode(utf8) : std::u32string()) {
	if (translate == kTranslateDuringCall) Translate();
}

PMString::PMString(std::string_view utf8, TranslateDuringCall translate) : CodePointText(TextUtf8::Decode(utf8)) {
	if (translate == kTranslateDuringCall) Translate();
}

PMString::PMString(std::u32string text) : CodePointText(std::move(text)) {}

PMString::PMString(const WideString& text) : CodePointText(text.GetText()) {}

textchar CodePointText::operator[](int32 index) const {
	if (index < 0 || static_cast<std::size_t>(index) >= fText.size()) return 0;
	return fText[static_cast<std::size_t>(index)];
}

std::string CodePointText::GetUTF8String() const { return TextUtf8::Encode(fText); }

void CodePointText::Remove(int32 position, int32 count) {
	if (count <= 0) return;
	fText.erase(Clamp(position, fText.size()), static_cast<std::size_t>(count));
}

void PMString::SetString(const PMString& other) { *this = other; }
void PMString::SetCString(const char* utf8) { fText = utf8 ? TextUtf8::Decode(utf8) : std::u32string(); }

PMString& PMString::Append(const PMString& other) {
	fText += other.fText;
	return *this;
}

PMString& PMString::Append(const char* utf8) {
	if (utf8) fText += TextUtf8::Decode(utf8);
	return *this;
}

PMString& PMString::Append(const WideString& other) {
	fText += other.GetText();
	return *this;
}

PMString& PMString::AppendW(textchar c) {
	fText.push_back(c);
	return *this;
}

void PMString::Insert(const PMString& other, int32 position) {
	fText.insert(Clamp(position, fText.size()), other.fText);
}

void PMString::InsertW(textchar c, int32 position) { fText.insert(fText.begin() + static_cast<long>(Clamp(position, fText.size())), c); }

PMString PMString::Substring(int32 position, int32 count) const {
	std::size_t at = Clamp(position, fText.size());
	if (count <= 0) return PMString();
	PMString result(fText.substr(at, static_cast<std::size_t>(count)));
	// The flags go along so that a piece of a translated text is not looked up again as a key.
	result.fTranslatable = fTranslatable;
	result.fTranslated = fTranslated;
	return result;
}

int32 PMString::IndexOfString(const PMString& other, int32 from) const {
	std::size_t at = fText.find(other.fText, Clamp(from, fText.size()));
	return at == std::u32string::npos ? -1 : static_cast<int32>(at);
}

int32 PMString::IndexOfCharacter(textchar c, int32 from) const {
	std::size_t at = fText.find(c, Clamp(from, fText.size()));
	return at == std::u32string::npos ? -1 : static_cast<int32>(at);
}

PMString& PMString::AppendNumber(int32 value) { return Append(std::to_string(value).c_str()); }

PMString& PMString::AppendNumber(PMReal value, int32 digitsAfterPoint) {
	char buffer[64];
	std::snprintf(buffer, sizeof buffer, "%.*f", std::max(0, std::min(digitsAfterPoint, 20)), value);
	return Append(buffer);
}

int32 PMString::GetAsNumber(int32* error) const { return ReadNumber<int32>(fText, false, error); }

PMReal PMString::GetAsDouble(int32* error) const { return ReadNumber<PMReal>(fText, true, error); }

void PMString::Translate() {
	if (!fTranslatable || fTranslated) return;
	// Set before the lookup, so a string gets one attempt, even without a HostContext or with a
	// key that is not found. The text is its own key and stays as it is when nothing is found.
	fTranslated = true;
	host::HostContext* runtime = host::HostContext::Current();
	if (!runtime) return;
	if (const std::string* text = runtime->LookupString(GetUTF8String())) fText = TextUtf8::Decode(*text);
}

WideString::WideString(const char* utf8) : CodePointText(utf8 ? TextUtf8::Decode(utf8) : std::u32string()) {}

WideString::WideString(const PMString& text) : CodePointText(text.GetText()) {}

void WideString::Insert(const WideString& other, int32 position) {
	fText.insert(Clamp(position, fText.size()), other.fText);
}

WideString WideString::Substring(int32 position, int32 count) const {
	if (count <= 0) return WideString();
	return WideString(fText.substr(Clamp(position, fText.size()), static_cast<std::size_t>(count)));
}

namespace {
std::u32string CaseMap(const std::u32string& text, bool upper) {
	// The root locale keeps the result independent of the user's language; under Turkish rules,
	// for one, i has another capital.
	icu::UnicodeString s = icu::UnicodeString::fromUTF32(reinterpret_cast<const UChar32*>(text.data()),
														  static_cast<int32_t>(text.size()));
	if (upper)
		s.toUpper(icu::Locale::getRoot());
	else
		s.toLower(icu::Locale::getRoot());
	UErrorCode status = U_ZERO_ERROR;
	// The length is counted after the mapping, since case can change it: one ß becomes SS, two
	// characters.
	std::u32string out(static_cast<std::size_t>(s.countChar32()), U'\0');
	s.toUTF32(reinterpret_cast<UChar32*>(out.data()), static_cast<int32_t>(out.size()), status);
	// ICU reports a full buffer without a terminator as a warning, which U_SUCCESS accepts; on a
	// real error the text comes back unchanged.
	return U_SUCCESS(status) ? out : text;
}
}  // namespace

void CodePointText::ToUpper() { fText = CaseMap(fText, true); }
void CodePointText::ToLower() { fText = CaseMap(fText, false); }

// The layout is a count followed by one 32-bit value per character, the same both ways; changing
// one branch without the other would make written data unreadable.
void WideString::ReadWrite(IPMStream* stream) {
	if (!stream) return;
	int32 length = static_cast<int32>(fText.size());
	stream->XferInt32(length);
	if (stream->IsReading()) {
		fText.clear();
		// A damaged stream must not make us reserve gigabytes: read until the stream says it is done.
		for (int32 i = 0; i < length && !stream->HasError(); ++i) {
			int32 c = 0;
			stream->XferInt32(c);
			if (!stream->HasError()) fText.push_back(static_cast<char32_t>(c));
		}
	} else {
		for (char32_t cp : fText) {
			int32 c = static_cast<int32>(cp);
			stream->XferInt32(c);
		}
	}
}

namespace UnicodeClass {
bool16 IsLetter(textchar c) { return u_isalpha(static_cast<UChar32>(c)) ? kTrue : kFalse; }
// Takes 0 to 9 alone, where IsDigit also takes the decimal digits of other scripts, such as
// U+0663.
bool16 IsRomanDigit(textchar c) { return c >= U'0' && c <= U'9'; }
bool16 IsDigit(textchar c) { return u_isdigit(static_cast<UChar32>(c)) ? kTrue : kFalse; }
bool16 IsWhiteSpace(textchar c) { return u_isUWhiteSpace(static_cast<UChar32>(c)) ? kTrue : kFalse; }
}  // namespace UnicodeClass

namespace {
ErrorCode gGlobalError = kSuccess;
PMString gGlobalErrorString;

// The host's own codes, for a refusal that said nothing more.
const char* HostErrorText(ErrorCode code) {
	switch (code) {
	case kFailure: return "the command failed";
	case kCancel: return "the command was cancelled";
	case kOutOfMemoryError: return "there is not enough memory";
	case kInvalidParameterError: return "the command cannot do what it was asked";
	case kNotFoundError: return "what the command names is not there";
	default: return nullptr;
	}
}
}  // namespace

// Asks in order: the string key known for the code, the host's own wording, then "Error " with the
// number. The last two are marked untranslatable so that Translate leaves them as they are.
PMString ErrorUtils::PMGetErrorString(ErrorCode code, const PMString*) {
	host::HostContext* runtime = host::HostContext::Current();
	if (runtime)
		if (const std::string* key = runtime->ErrorStringKey(code)) return PMString(*key);
	PMString text;
	if (const char* words = HostErrorText(code)) {
		text = PMString(words);
	} else {
		text = PMString("Error ");
		text.AppendNumber(code);
	}
	text.SetTranslatable(kFalse);
	return text;
}

// Replaces both values, so the text of an earlier error cannot remain beside a new code.
void ErrorUtils::PMSetGlobalErrorCode(ErrorCode code, const PMString* errorString) {
	gGlobalError = code;
	gGlobalErrorString = errorString ? *errorString : PMString();
}
ErrorCode ErrorUtils::PMGetGlobalErrorCode() { return gGlobalError; }
PMString ErrorUtils::PMGetGlobalErrorString() { return gGlobalErrorString; }
