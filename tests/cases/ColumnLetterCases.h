#pragma once

#include <cstdint>
#include <limits>

// Column letters, one truth for every place that writes or reads them: the host's cell names, the model's terms,
// the formula language and the panel utilities. Each runs this table in its own tests, so they cannot drift apart.
namespace numocases {

struct ColumnLetterCase {
	int32_t column;  // counted from 0
	const char* letters;
};

// Bijective base 26, with no upper bound but that of the index.
inline constexpr ColumnLetterCase kColumnLetterCases[] = {
	{0, "A"},
	{1, "B"},
	{25, "Z"},
	{26, "AA"},
	{27, "AB"},
	{51, "AZ"},
	{52, "BA"},
	{675, "YZ"},
	{676, "ZA"},
	{701, "ZZ"},
	{702, "AAA"},
	{16382, "XFC"},
	{16383, "XFD"},
	{18277, "ZZZ"},
	{18278, "AAAA"},
	{std::numeric_limits<int32_t>::max(), "FXSHRXX"},
};

// Columns before the first have no letters: the empty text.
inline constexpr int32_t kColumnsWithoutLetters[] = {-1, -26, std::numeric_limits<int32_t>::min()};

// Letters past the largest column: whoever reads letters back refuses these.
inline constexpr const char* kLettersPastTheLargestColumn[] = {"FXSHRXY", "FXSHRYA", "AAAAAAAA"};

}  // namespace numocases
