#pragma once

#include <string>
#include <string_view>

#include "BaseTypes.h"
#include "CodePointText.h"
#include "HostAPI.h"

class WideString;

// User-interface text. A translatable string is a string key until it is translated through the plug-ins'
// string tables; a string marked translated is shown as it stands.
class HOST_API PMString : public CodePointText {
public:
	enum TranslateDuringCall { kNoTranslateDuringCall, kTranslateDuringCall };

	PMString() = default;
	PMString(const char* utf8, TranslateDuringCall translate = kNoTranslateDuringCall);  // NOLINT
	explicit PMString(std::string_view utf8, TranslateDuringCall translate = kNoTranslateDuringCall);
	explicit PMString(std::u32string text);
	explicit PMString(const WideString& text);

	// Text.
	void SetString(const PMString& other);
	void SetCString(const char* utf8);
	void SetText(std::u32string text) { fText = std::move(text); }
	PMString& Append(const PMString& other);
	PMString& Append(const char* utf8);
	PMString& Append(const WideString& other);
	PMString& AppendW(textchar c);
	PMString& operator+=(const PMString& other) { return Append(other); }
	PMString& operator+=(const char* utf8) { return Append(utf8); }
	void Insert(const PMString& other, int32 position);
	void InsertW(textchar c, int32 position);
	PMString Substring(int32 position, int32 count) const;
	// The index of the first occurrence at or after from; -1 when there is none.
	int32 IndexOfString(const PMString& other, int32 from = 0) const;
	int32 IndexOfCharacter(textchar c, int32 from = 0) const;
	bool16 Contains(const PMString& other) const { return IndexOfString(other) >= 0; }

	// Numbers.
	PMString& AppendNumber(int32 value);
	PMString& AppendNumber(PMReal value, int32 digitsAfterPoint);
	// The text read as a whole number: leading blanks and a sign are accepted, reading stops at the first
	// character that is no digit. *error is set to 0 when the whole text was a number, else to 1.
	int32 GetAsNumber(int32* error = nullptr) const;
	PMReal GetAsDouble(int32* error = nullptr) const;

	// Translation.
	void SetTranslatable(bool16 translatable) { fTranslatable = translatable != 0; }
	bool16 IsTranslatable() const { return fTranslatable; }
	void SetTranslated() { fTranslated = true; }
	bool16 HasTranslated() const { return fTranslated; }
	// Replaces a string key by its text from the string tables; a string that is no key keeps its text.
	void Translate();

	friend bool operator==(const PMString& a, const PMString& b) { return a.fText == b.fText; }
	friend bool operator!=(const PMString& a, const PMString& b) { return a.fText != b.fText; }
	friend bool operator<(const PMString& a, const PMString& b) { return a.fText < b.fText; }

private:
	bool fTranslatable = true;
	bool fTranslated = false;
};

// UTF-8 helpers shared by the host's strings. Ill-formed input becomes U+FFFD, never a failure.
namespace TextUtf8 {
HOST_API std::u32string Decode(std::string_view utf8);
HOST_API std::string Encode(std::u32string_view text);
}  // namespace TextUtf8
