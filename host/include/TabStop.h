#pragma once

#include <vector>

#include "BaseTypes.h"

// One tab stop of a paragraph: where it stands (points from the column's left edge), how text aligns on it, the
// character a decimal tab aligns on, and the leader that fills up to it.
struct TabStop {
	enum TabAlignment : int32 { kTabAlignLeft = 0, kTabAlignCenter = 1, kTabAlignRight = 2, kTabAlignChar = 3 };
	static constexpr textchar tl_DefaultAlignChar = U'.';

	PMReal position = 0;
	TabAlignment alignment = kTabAlignLeft;
	textchar alignChar = tl_DefaultAlignChar;
	textchar leader = 0;

	friend bool operator==(const TabStop&, const TabStop&) = default;
};

// The tab stops of a paragraph, from left to right.
using TabStopTable = std::vector<TabStop>;
