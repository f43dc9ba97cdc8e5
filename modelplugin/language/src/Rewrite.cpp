/*
 * Finds, renames and moves the names and references of a parsed formula. Most changes come in two
 * forms: one edits the SyntaxTree in place, the other edits the formula's text at the spans of the
 * tree and leaves all other text, spacing included, as the user wrote it. Moves of cells are
 * described by a CellMove, a function for single cells with an optional one for ranges, which both
 * forms apply through the same helper. A text edit needs the tree parsed from exactly that text,
 * and the tree is not updated with it, so the text has to be parsed again before the next text
 * edit.
 */
#include "numo/lang/Rewrite.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "numo/lang/Names.h"
#include "numo/lang/Parser.h"
#include "numo/lang/TextUtil.h"
#include "numo/lang/Writer.h"

namespace numo::lang {

void ForEachNode(const SyntaxTree& tree, const std::function<void(const Node&)>& visit) { tree.ForEachNode(visit); }

bool UsesName(const SyntaxTree& tree, std::u32string_view name) {
	bool used = false;
	tree.ForEachNode([&](const Node& node) {
		used = used || (node.kind == NodeKind::kName && EqualsIgnoreCase(tree.Text(node), name));
	});
	return used;
}

// Only references that spell out a table count; one without a table is not matched, even if the
// formula stands in that table.
bool UsesTable(const SyntaxTree& tree, std::u32string_view table) {
	bool used = false;
	tree.ForEachReference([&](const Reference& reference) {
		used = used || (reference.table && EqualsIgnoreCase(*reference.table, table));
	});
	return used;
}

int RenameName(SyntaxTree& tree, std::u32string_view oldName, std::u32string_view newName,
			   const FunctionRegistry& functions) {
	// A name that would read back as something else is refused, and the result 0 then looks the
	// same as when nothing matched.
	if (!IsUsableName(newName, functions)) return 0;
	std::vector<const Node*> renamed;
	tree.ForEachNode([&](const Node& node) {
		if (node.kind == NodeKind::kName && EqualsIgnoreCase(tree.Text(node), oldName)) renamed.push_back(&node);
	});
	// The pointers stay good, since only texts change and no node is added or removed. Spans keep
	// the positions of the old text.
	for (const Node* node : renamed) tree.Text(*node).assign(newName);
	return static_cast<int>(renamed.size());
}

int RenameTable(SyntaxTree& tree, std::u32string_view oldName, std::u32string_view newName) {
	if (!IsValidTableName(newName)) return 0;
	int count = 0;
	tree.ForEachReference([&](Reference& reference) {
		if (reference.table && EqualsIgnoreCase(*reference.table, oldName)) {
			reference.table->assign(newName);
			++count;
		}
	});
	return count;
}

namespace {

// Writes the text that rewrite gives for a node in the place of its span; nodes with children are left to their
// children.
int RewriteSpans(std::u32string& text, const SyntaxTree& tree,
				 const std::function<std::optional<std::u32string>(const Node&)>& rewrite) {
	struct Edit {
		SourceSpan span;
		std::u32string with;
	};
	// The edits are gathered first and the new text is built aside, so text is either changed
	// completely or left alone.
	std::vector<Edit> edits;
	tree.ForEachNode([&](const Node& node) {
		if (node.count > 0) return;
		if (std::optional<std::u32string> with = rewrite(node)) edits.push_back({node.span, std::move(*with)});
	});
	// Nodes are stored by groups of siblings and not by position, while the copying below goes
	// through the text once from left to right.
	std::sort(edits.begin(), edits.end(), [](const Edit& a, const Edit& b) { return a.span.start < b.span.start; });
	std::u32string out;
	out.reserve(text.size());
	size_t at = 0;
	for (const Edit& e : edits) {
		const size_t start = static_cast<size_t>(e.span.start);
		const size_t end = start + static_cast<size_t>(e.span.length);
		// A span the text does not hold is no tree of this text: nothing is changed.
		if (start < at || end > text.size()) return 0;
		// Copies what stands between two edits unchanged. In "a+b" with a renamed to xy, the edit
		// puts "xy" first and the rest, "+b", is appended after the loop.
		out.append(text, at, start - at);
		out += e.with;
		at = end;
	}
	if (edits.empty()) return 0;
	out.append(text, at, std::u32string::npos);
	text = std::move(out);
	return static_cast<int>(edits.size());
}

}  // namespace

int RenameNameInText(std::u32string& text, const SyntaxTree& tree, std::u32string_view oldName,
					 std::u32string_view newName, const FunctionRegistry& functions) {
	if (!IsUsableName(newName, functions)) return 0;
	return RewriteSpans(text, tree, [&](const Node& node) -> std::optional<std::u32string> {
		if (node.kind != NodeKind::kName || !EqualsIgnoreCase(tree.Text(node), oldName)) return std::nullopt;
		return std::u32string(newName);
	});
}

int RenameTableInText(std::u32string& text, const SyntaxTree& tree, std::u32string_view oldName,
					  std::u32string_view newName) {
	if (!IsValidTableName(newName)) return 0;
	return RewriteSpans(text, tree, [&](const Node& node) -> std::optional<std::u32string> {
		if (node.kind != NodeKind::kReference) return std::nullopt;
		// A copy is changed, as the tree is const. The whole reference is then written anew, so
		// its cells take the writer's form as well.
		Reference reference = tree.ReferenceOf(node);
		if (!reference.table || !EqualsIgnoreCase(*reference.table, oldName)) return std::nullopt;
		reference.table->assign(newName);
		return WriteReference(reference);
	});
}

// Rows and columns are ordered separately, because the written corners may be any two opposite
// ones: B1 and A3 become A1 and B3. The absolute mark travels with its row or column, so each
// keeps its meaning.
void NormalizeRange(Reference& reference) {
	if (!reference.last) return;
	CellRef& a = reference.first;
	CellRef& b = *reference.last;
	if (a.row > b.row) {
		std::swap(a.row, b.row);
		std::swap(a.rowAbsolute, b.rowAbsolute);
	}
	if (a.column > b.column) {
		std::swap(a.column, b.column);
		std::swap(a.columnAbsolute, b.columnAbsolute);
	}
}

namespace {

// A reference without a table means the table the formula stands in, so it is hit only when that
// is the target. Deleted references point nowhere and are never moved.
bool InTarget(const Reference& reference, const MoveTarget& target) {
	if (reference.deleted) return false;
	return reference.table ? EqualsIgnoreCase(*reference.table, target.tableName) : target.formulaInTable;
}

bool SameCell(const CellRef& a, const CellRef& b) {
	return a.row == b.row && a.column == b.column && a.rowAbsolute == b.rowAbsolute &&
		   a.columnAbsolute == b.columnAbsolute;
}

bool Same(const Reference& a, const Reference& b) {
	return a.deleted == b.deleted && a.table == b.table && SameCell(a.first, b.first) &&
		   a.last.has_value() == b.last.has_value() && (!a.last || SameCell(*a.last, *b.last));
}

// Sends one cell where the move says; false when it went, or would leave the limits of cell references.
bool Place(CellRef& cell, const CellMove& move) {
	// Cells that stay where they are keep their absolute marks even in a move that swaps them,
	// such as those on the diagonal of a transposed area. On false the cell is left untouched.
	const std::optional<CellMove::Place> to = move.cell(cell.row, cell.column);
	if (!to || to->row < 0 || to->row >= kMaxRows || to->column < 0 || to->column >= kMaxColumns) return false;
	if (to->row == cell.row && to->column == cell.column) return true;
	cell.row = to->row;
	cell.column = to->column;
	if (move.swapsAbsolute) std::swap(cell.rowAbsolute, cell.columnAbsolute);
	return true;
}

// The reference after the move; whether it changed.
bool Move(Reference& reference, const CellMove& move) {
	const Reference before = reference;
	bool stays = true;
	if (!reference.last) {
		stays = Place(reference.first, move);
	} else if (move.range) {
		CellRef& first = reference.first;
		CellRef& last = *reference.last;
		// CellArea excludes its bottom and right, hence the + 1 here and the - 1 on the way back.
		// An area left without rows or columns means that the range is gone. Absolute marks stay
		// with their corners.
		const std::optional<CellArea> to = move.range(CellArea{first.row, first.column, last.row + 1, last.column + 1});
		stays = to && to->top < to->bottom && to->left < to->right;
		if (stays) {
			first.row = to->top;
			first.column = to->left;
			last.row = to->bottom - 1;
			last.column = to->right - 1;
		}
	} else {
		// Without a range function each corner moves alone. With two rows inserted at 3, a range
		// over rows 2 to 5 becomes 2 to 7, so it grows. If either corner has no place, the whole
		// reference is lost; corners that changed sides are put in order again.
		const bool firstStays = Place(reference.first, move);
		stays = Place(*reference.last, move) && firstStays;
		NormalizeRange(reference);
	}
	// A lost reference gives up its table and cells too, and counts as a change.
	if (!stays) reference = Reference{std::nullopt, CellRef(), std::nullopt, true};
	return !Same(before, reference);
}

// Where a row (or column) index goes when count of them are inserted before at, or deleted from at.
int32_t AfterInsert(int32_t index, int32_t at, int32_t count) { return index >= at ? index + count : index; }
// With 3 deleted from 2, index 1 stays, 3 is gone and 5 becomes 2.
std::optional<int32_t> AfterDelete(int32_t index, int32_t at, int32_t count) {
	if (index < at) return index;
	if (index < at + count) return std::nullopt;
	return index - count;
}

// The rows [top, bottom) of a range that stay when count rows are deleted from at, as they stand afterwards.
std::pair<int32_t, int32_t> SpanAfterDelete(int32_t top, int32_t bottom, int32_t at, int32_t count) {
	// An end inside the deleted rows is pulled to at. Deleting 2 rows from 2 turns [1, 5) into [1,
	// 3), and [2, 4) into the empty [2, 2), which Move takes as deleted.
	const int32_t newTop = top < at ? top : std::max(at, top - count);
	const int32_t newBottom = bottom <= at ? bottom : std::max(at, bottom - count);
	return {newTop, newBottom};
}

}  // namespace

// No range function is needed, as moving both corners alone already shifts or widens a range
// correctly. Inside these members Place is the type nested in CellMove, not the function above.
CellMove CellMove::RowsInserted(int32_t at, int32_t count) {
	CellMove move;
	move.cell = [at, count](int32_t row, int32_t column) { return Place{AfterInsert(row, at, count), column}; };
	return move;
}

CellMove CellMove::ColumnsInserted(int32_t at, int32_t count) {
	CellMove move;
	move.cell = [at, count](int32_t row, int32_t column) { return Place{row, AfterInsert(column, at, count)}; };
	return move;
}

CellMove CellMove::RowsDeleted(int32_t at, int32_t count) {
	CellMove move;
	move.cell = [at, count](int32_t row, int32_t column) -> std::optional<Place> {
		const std::optional<int32_t> to = AfterDelete(row, at, count);
		if (!to) return std::nullopt;
		return Place{*to, column};
	};
	// A range needs its own rule here: losing a corner's row only shrinks it, whereas the cell
	// rule would delete the whole reference.
	move.range = [at, count](const CellArea& range) -> std::optional<CellArea> {
		const auto [top, bottom] = SpanAfterDelete(range.top, range.bottom, at, count);
		return CellArea{top, range.left, bottom, range.right};
	};
	return move;
}

CellMove CellMove::ColumnsDeleted(int32_t at, int32_t count) {
	CellMove move;
	move.cell = [at, count](int32_t row, int32_t column) -> std::optional<Place> {
		const std::optional<int32_t> to = AfterDelete(column, at, count);
		if (!to) return std::nullopt;
		return Place{row, *to};
	};
	move.range = [at, count](const CellArea& range) -> std::optional<CellArea> {
		const auto [left, right] = SpanAfterDelete(range.left, range.right, at, count);
		return CellArea{range.top, left, range.bottom, right};
	};
	return move;
}

CellMove CellMove::Transposed(const CellArea& area) {
	CellMove move;
	move.swapsAbsolute = true;
	move.cell = [area](int32_t row, int32_t column) {
		if (!area.Contains(row, column)) return Place{row, column};
		// Offsets within the area change roles: with top and left both 1, the cell at row 3,
		// column 2 goes to row 2, column 3. The sums are made in 64 bits so that they can't
		// overflow before the limits are checked.
		const int64_t toRow = static_cast<int64_t>(area.top) + (column - area.left);
		const int64_t toColumn = static_cast<int64_t>(area.left) + (row - area.top);
		// A cell that would leave the limits of cell references stays.
		if (toRow >= kMaxRows || toColumn >= kMaxColumns) return Place{row, column};
		return Place{static_cast<int32_t>(toRow), static_cast<int32_t>(toColumn)};
	};
	return move;
}

CellMove CellMove::Sorted(const CellArea& area, bool rows, std::vector<int32_t> to) {
	CellMove move;
	// The new index of each line, by its offset from the area's first line. With rows from 4 and
	// {6, 4, 5}, row 4 goes to 6 and row 5 to 4. The list is shared, so copies of the functions
	// below don't copy it.
	auto order = std::make_shared<const std::vector<int32_t>>(std::move(to));
	const int32_t first = rows ? area.top : area.left;
	auto goes = [order, first](int32_t index) {
		const int64_t i = static_cast<int64_t>(index) - first;
		return i >= 0 && i < static_cast<int64_t>(order->size()) ? (*order)[static_cast<size_t>(i)] : index;
	};
	move.cell = [area, rows, goes](int32_t row, int32_t column) {
		if (!area.Contains(row, column)) return Place{row, column};
		return rows ? Place{goes(row), column} : Place{row, goes(column)};
	};
	// A range along one sorted line moves with it; any other range reads the same cells as before, which hold the
	// same values when it covers every sorted line, and what was sorted into it otherwise.
	move.range = [area, rows, goes](const CellArea& range) -> std::optional<CellArea> {
		const bool meets = range.top < area.bottom && area.top < range.bottom && range.left < area.right &&
						   area.left < range.right;
		if (!meets) return range;
		// A range that sticks out of the area sideways is not moved, because the cells outside
		// stay in their row.
		if (rows && range.bottom - range.top == 1 && range.left >= area.left && range.right <= area.right) {
			const int32_t row = goes(range.top);
			return CellArea{row, range.left, row + 1, range.right};
		}
		if (!rows && range.right - range.left == 1 && range.top >= area.top && range.bottom <= area.bottom) {
			const int32_t column = goes(range.left);
			return CellArea{range.top, column, range.bottom, column + 1};
		}
		return range;
	};
	return move;
}

int MoveReferences(SyntaxTree& tree, const MoveTarget& target, const CellMove& move) {
	int count = 0;
	tree.ForEachReference([&](Reference& reference) {
		// The target is tested first, so references to other tables are neither moved nor counted.
		if (InTarget(reference, target) && Move(reference, move)) ++count;
	});
	return count;
}

int MoveReferencesInText(std::u32string& text, const SyntaxTree& tree, const MoveTarget& target, const CellMove& move) {
	return RewriteSpans(text, tree, [&](const Node& node) -> std::optional<std::u32string> {
		if (node.kind != NodeKind::kReference) return std::nullopt;
		Reference reference = tree.ReferenceOf(node);
		// An unchanged reference gives no edit and so keeps its spelling in the text.
		if (!InTarget(reference, target) || !Move(reference, move)) return std::nullopt;
		return WriteReference(reference);
	});
}

int TransposeReferences(SyntaxTree& tree, const TransposeTarget& target) {
	const MoveTarget into{target.formulaInTable, target.tableName};
	const CellMove move = CellMove::Transposed(target.area);
	// Every reference with a corner that goes to its place in the area counts, those on its diagonal too.
	const CellArea& area = target.area;
	auto goes = [&](const CellRef& cell) {
		return area.Contains(cell.row, cell.column) && area.top + (cell.column - area.left) < kMaxRows &&
			   area.left + (cell.row - area.top) < kMaxColumns;
	};
	int count = 0;
	tree.ForEachReference([&](Reference& reference) {
		if (!InTarget(reference, into)) return;
		// Has to be asked before Move, which overwrites the corners. Move's own result would not
		// do for the count, as it is false for a cell on the diagonal, which goes to its own
		// place.
		if (goes(reference.first) || (reference.last && goes(*reference.last))) ++count;
		Move(reference, move);
	});
	return count;
}

}  // namespace numo::lang
