#include "fonts/Faces.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <vector>

namespace host::fonts {

namespace {

// Made once; if FreeType cannot start, the null result is kept and no face gets a file.
FT_Library Library() {
	static FT_Library library = [] {
		FT_Library made = nullptr;
		if (FT_Init_FreeType(&made) != 0) made = nullptr;
		return made;
	}();
	return library;
}

std::string Lower(std::string s) {
	for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
	return s;
}

struct Match {
	std::string file;
	int index = 0;
	std::vector<std::string> families;
};

// What fontconfig matches for a family name; no file when nothing is installed.
Match MatchFamily(const std::string& family) {
	Match match;
	// fontconfig's configuration lives for the process; it is let go when the process ends.
	static const bool initialised = [] {
		if (!FcInit()) return false;
		std::atexit(FcFini);
		return true;
	}();
	if (!initialised) return match;
	FcPattern* pattern = FcPatternCreate();
	FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
	// Only scalable fonts will do, since the metrics are read in font units.
	FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
	// FcFontMatch expects both substitutions to have been made: the configuration's aliases, then
	// the defaults.
	FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
	FcDefaultSubstitute(pattern);
	FcResult result = FcResultNoMatch;
	FcPattern* found = FcFontMatch(nullptr, pattern, &result);
	if (found) {
		// The strings belong to the found pattern, so they are copied before it is destroyed.
		FcChar8* file = nullptr;
		if (FcPatternGetString(found, FC_FILE, 0, &file) == FcResultMatch && file)
			match.file = reinterpret_cast<const char*>(file);
		int index = 0;
		if (FcPatternGetInteger(found, FC_INDEX, 0, &index) == FcResultMatch) match.index = index;
		FcChar8* name = nullptr;
		for (int i = 0; FcPatternGetString(found, FC_FAMILY, i, &name) == FcResultMatch; ++i)
			match.families.push_back(reinterpret_cast<const char*>(name));
		FcPatternDestroy(found);
	}
	FcPatternDestroy(pattern);
	return match;
}

// Faces stay loaded while the process runs: fonts do not change under a running host.
std::map<std::pair<std::string, int>, std::unique_ptr<Face>>& Loaded() {
	static std::map<std::pair<std::string, int>, std::unique_ptr<Face>> faces;
	return faces;
}

// Two names that lead to the same file and index share one Face, which keeps the family name it
// was first loaded with. A file that fails to open stays in the map too, and is not tried again.
const Face* Load(const Match& match, const std::string& family) {
	if (match.file.empty()) return nullptr;
	auto& faces = Loaded();
	auto key = std::make_pair(match.file, match.index);
	auto it = faces.find(key);
	if (it == faces.end()) it = faces.emplace(key, std::make_unique<Face>(family, match.file, match.index)).first;
	return it->second->FreeTypeFace() ? it->second.get() : nullptr;
}

const Face* StandIn() {
	// Settled on the first call, even when the answer is nil.
	static const Face* standIn = [] {
		for (const char* family : {"DejaVu Sans", "sans-serif"}) {
			const Match match = MatchFamily(family);
			if (const Face* face = Load(match, match.families.empty() ? family : match.families.front())) return face;
		}
		return static_cast<const Face*>(nullptr);
	}();
	return standIn;
}

}  // namespace

Face::Face(std::string family, std::string file, int index) : fFamily(std::move(family)), fFile(std::move(file)), fIndex(index) {
	FT_Library library = Library();
	FT_Face face = nullptr;
	// Returning here leaves the fixed metrics the members are initialised with.
	if (!library || fFile.empty() || FT_New_Face(library, fFile.c_str(), index, &face) != 0) return;
	fFace = face;
	// A font without a usable em size would otherwise cause a division by zero. With 2048 units,
	// an ascender of 1536 becomes 0.75 em.
	fUnits = face->units_per_EM > 0 ? face->units_per_EM : 1000;
	fAscent = face->ascender / fUnits;
	// FreeType gives the descender as negative below the baseline; here it is a positive depth.
	fDescent = -face->descender / fUnits;
	// Never less than ascent plus descent, so that neighbouring lines do not overlap.
	fLineHeight = std::max(face->height / fUnits, fAscent + fDescent);
	const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
	auto heightOf = [&](char32_t c, PMReal fallback) {
		if (FT_Load_Char(face, c, FT_LOAD_NO_SCALE) != 0) return fallback;
		return static_cast<PMReal>(face->glyph->metrics.horiBearingY) / fUnits;
	};
	// The OS/2 table has these two heights from version 2 on; otherwise the top of the H, or of
	// the x, is measured.
	fCapHeight = os2 && os2->version >= 2 && os2->sCapHeight > 0 ? os2->sCapHeight / fUnits : heightOf('H', 0.7);
	fXHeight = os2 && os2->version >= 2 && os2->sxHeight > 0 ? os2->sxHeight / fUnits : heightOf('x', 0.5);
	int covered = 0;
	// Covers 0x20 to 0x7E, 95 characters; glyph index 0 means the font lacks the character.
	for (char32_t c = 0x20; c < 0x7F; ++c)
		if (FT_Get_Char_Index(face, c) != 0) ++covered;
	fCoverage = covered / static_cast<PMReal>(0x7F - 0x20);
}

Face::~Face() {
	if (fFace) FT_Done_Face(static_cast<FT_Face>(fFace));
}

PMReal Face::Advance(char32_t c) const {
	if (IsInvisible(c) || c == U'\r' || c == U'\n') return 0;
	auto it = fAdvances.find(c);
	if (it != fAdvances.end()) return it->second;
	const PMReal advance = Measure(c);
	fAdvances.emplace(c, advance);
	return advance;
}

PMReal Face::Measure(char32_t c) const {
	// A tab is as wide as four spaces: 2.4 em in a face without a file, where a space is 0.6.
	if (c == U'\t') return 4 * Advance(U' ');
	if (!fFace) return 0.6;
	FT_Face face = static_cast<FT_Face>(fFace);
	// A character the font lacks still loads as its missing-glyph shape and gets that width; 0.6
	// is for a failed load.
	if (FT_Load_Char(face, c, FT_LOAD_NO_SCALE) != 0) return 0.6;
	return face->glyph->metrics.horiAdvance / fUnits;
}

const Face* FindFace(const std::string& family, bool substitute, bool* substituted) {
	if (substituted) *substituted = false;
	const Match match = MatchFamily(family);
	// fontconfig offers its nearest font even when the family is not installed, so the match
	// counts only if one of its names is the one asked for.
	const bool named = std::any_of(match.families.begin(), match.families.end(),
								   [&](const std::string& f) { return Lower(f) == Lower(family); });
	if (named)
		if (const Face* face = Load(match, match.families.front())) return face;
	if (!substitute) return nullptr;
	// Also reached when the named family was found but its file could not be opened.
	if (substituted) *substituted = true;
	return StandIn();
}

const Face& TextFace() {
	// Its empty file name makes the constructor stop early, so callers get a usable reference even
	// without fonts.
	static const Face noFile("", "", 0);
	const Face* face = StandIn();
	return face ? *face : noFile;
}

bool IsInvisible(char32_t c) { return c == 0x16 || c == 0x1D || c == 0xFFFC; }

}  // namespace host::fonts
