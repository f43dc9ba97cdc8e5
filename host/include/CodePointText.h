#pragma once

#include <string>

#include "BaseTypes.h"
#include "HostAPI.h"

// What the host's two string classes share: a text of Unicode code points, read by index and as UTF-8.
class HOST_API CodePointText {
public:
	int32 CharCount() const { return static_cast<int32>(fText.size()); }
	int32 Length() const { return CharCount(); }
	bool16 IsEmpty() const { return fText.empty(); }
	// 0 outside the text.
	textchar operator[](int32 index) const;
	const std::u32string& GetText() const { return fText; }
	std::string GetUTF8String() const;

	void Clear() { fText.clear(); }
	void Remove(int32 position, int32 count = 1);

	// Upper- or lower-cases the text by the full Unicode case mapping.
	void ToUpper();
	void ToLower();

protected:
	CodePointText() = default;
	explicit CodePointText(std::u32string text) : fText(std::move(text)) {}

	std::u32string fText;
};
