#pragma once

#include <string>
#include <string_view>

#include "BaseTypes.h"
#include "HostAPI.h"

class IPMStream;
class PMString;

// Text exchanged between the plug-ins: Unicode code points, converted losslessly to and from PMString.
class HOST_API WideString {
public:
	WideString() = default;
	explicit WideString(const char* utf8);
	explicit WideString(std::u32string text) : fText(std::move(text)) {}
	explicit WideString(const PMString& text);

	int32 CharCount() const { return static_cast<int32>(fText.size()); }
	int32 Length() const { return CharCount(); }
	bool16 IsEmpty() const { return fText.empty(); }
	textchar operator[](int32 index) const;
	const std::u32string& GetText() const { return fText; }
	std::string GetUTF8String() const;

	void Clear() { fText.clear(); }
	WideString& Append(const WideString& other) {
		fText += other.fText;
		return *this;
	}
	WideString& Append(textchar c) {
		fText.push_back(c);
		return *this;
	}
	void Insert(const WideString& other, int32 position);
	void Remove(int32 position, int32 count = 1);
	WideString Substring(int32 position, int32 count) const;

	// Upper-cases the text by the full Unicode case mapping.
	void ToUpper();
	void ToLower();

	// Writes or reads the text: its length, then each code point, as 32-bit numbers.
	void ReadWrite(IPMStream* stream);

	friend bool operator==(const WideString& a, const WideString& b) { return a.fText == b.fText; }
	friend bool operator!=(const WideString& a, const WideString& b) { return a.fText != b.fText; }
	friend bool operator<(const WideString& a, const WideString& b) { return a.fText < b.fText; }

private:
	std::u32string fText;
};

// Character classes from the Unicode character database.
namespace UnicodeClass {
HOST_API bool16 IsLetter(textchar c);
// The digits 0 to 9.
HOST_API bool16 IsRomanDigit(textchar c);
HOST_API bool16 IsDigit(textchar c);
HOST_API bool16 IsWhiteSpace(textchar c);
}  // namespace UnicodeClass
