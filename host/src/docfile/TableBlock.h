#pragma once

#include "text/TextModel.h"

namespace host {
namespace docfile {

// Where the block of a table's text ends: its anchor, then every cell's text with its closing character.
inline int32 TableBlockEnd(const TextModelImpl& text, UID table, int32 anchor) {
	const auto [first, last] = text.CellsOfTable(table);  // in text order: the last one ends the block
	return first == last ? anchor + 1 : text.Cells()[last - 1].start + text.Cells()[last - 1].length;
}

}  // namespace docfile
}  // namespace host
