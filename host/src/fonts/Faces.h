#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "BaseTypes.h"

namespace host::fonts {

// One face of an installed font file, read with FreeType; its metrics are in ems (multiply by the size in points).
// A face without a file (no font is installed at all) answers fixed metrics so that text can still be laid out.
class Face {
public:
	Face(std::string family, std::string file, int index);
	~Face();
	Face(const Face&) = delete;
	Face& operator=(const Face&) = delete;

	const std::string& Family() const { return fFamily; }
	const std::string& File() const { return fFile; }
	int Index() const { return fIndex; }

	PMReal Advance(char32_t c) const;
	PMReal Ascent() const { return fAscent; }
	PMReal Descent() const { return fDescent; }
	PMReal LineHeight() const { return fLineHeight; }
	PMReal CapHeight() const { return fCapHeight; }
	PMReal XHeight() const { return fXHeight; }
	// The share of the printable ASCII characters the face has glyphs for.
	PMReal Coverage() const { return fCoverage; }
	// The FreeType face (an FT_Face) for a renderer; nil for a face without a file.
	void* FreeTypeFace() const { return fFace; }

private:
	PMReal Measure(char32_t c) const;

	std::string fFamily, fFile;
	int fIndex;
	void* fFace = nullptr;
	PMReal fUnits = 1000;
	PMReal fAscent = 0.8, fDescent = 0.2, fLineHeight = 1.2, fCapHeight = 0.7, fXHeight = 0.5, fCoverage = 1;
	mutable std::unordered_map<char32_t, PMReal> fAdvances;
};

// The installed face whose family is the name (letter case ignored), or, when there is none and substitute is
// set, the face that stands in (DejaVu Sans, else the system's sans-serif face); nil when none is found.
// substituted tells which of the two came.
const Face* FindFace(const std::string& family, bool substitute, bool* substituted);

// The face the host sets text in: the stand-in face, or one of fixed metrics when no font is installed.
const Face& TextFace();

// The size of text in frames and cells, in points.
constexpr PMReal kTextSize = 10;

// Zero-width characters of the text: anchors of tables and owned items, the ends of cells.
bool IsInvisible(char32_t c);

}  // namespace host::fonts
