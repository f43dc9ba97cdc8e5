#pragma once

#include <string>
#include <string_view>

#include "BaseTypes.h"
#include "CodePointText.h"
#include "HostAPI.h"

class IPMStream;
class PMString;

// Text exchanged between the plug-ins: Unicode code points, converted losslessly to and from PMString.
class HOST_API WideString : public CodePointText {
public:
	WideString() = default;
	explicit WideString(const char* utf8);
	explicit WideString(std::u32string text) : CodePointText(std::move(text)) {}
	explicit WideString(const PMString& text);

	WideString& Append(const WideString& other) {
		fText += other.fText;
		return *this;
	}
	WideString& Append(textchar c) {
		fText.push_back(c);
		return *this;
	}
	void Insert(const WideString& other, int32 position);
	WideString Substring(int32 position, int32 count) const;

	// Writes or reads the text: its length, then each code point, as 32-bit numbers.
	void ReadWrite(IPMStream* stream);

	friend bool operator==(const WideString& a, const WideString& b) { return a.fText == b.fText; }
	friend bool operator!=(const WideString& a, const WideString& b) { return a.fText != b.fText; }
	friend bool operator<(const WideString& a, const WideString& b) { return a.fText < b.fText; }
};

// Character classes from the Unicode character database.
namespace UnicodeClass {
HOST_API bool16 IsLetter(textchar c);
// The digits 0 to 9.
HOST_API bool16 IsRomanDigit(textchar c);
HOST_API bool16 IsDigit(textchar c);
HOST_API bool16 IsWhiteSpace(textchar c);
}  // namespace UnicodeClass
