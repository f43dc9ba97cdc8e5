#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "numo/lang/Ast.h"
#include "numo/lang/Functions.h"

// Walking a formula's tree and changing its references when the document changes around it. Names and table
// names compare without regard to letter case.
namespace numo::lang {

// Every node, each before its children (SyntaxTree::ForEachNode; SyntaxTree::ForEachReference changes references).
void ForEachNode(const SyntaxTree& tree, const std::function<void(const Node&)>& visit);

bool UsesName(const SyntaxTree& tree, std::u32string_view name);
// Whether a reference names the table; references to the formula's own table without a name do not count.
bool UsesTable(const SyntaxTree& tree, std::u32string_view table);

// Renames the uses of a name; the number renamed. A new name that formulas cannot refer to (IsUsableName) changes
// nothing and gives 0.
int RenameName(SyntaxTree& tree, std::u32string_view oldName, std::u32string_view newName,
			   const FunctionRegistry& functions = FunctionRegistry::Standard());
// Renames the table of references; the number renamed. An invalid new name (IsValidTableName) changes nothing.
int RenameTable(SyntaxTree& tree, std::u32string_view oldName, std::u32string_view newName);

// The same renames made in the text the tree was parsed from: each use is written anew where it stands (a name as
// the new name, a reference in its canonical form) and every other character stays as it was written. The number
// renamed; the text is left alone when it is 0.
int RenameNameInText(std::u32string& text, const SyntaxTree& tree, std::u32string_view oldName,
					 std::u32string_view newName, const FunctionRegistry& functions = FunctionRegistry::Standard());
int RenameTableInText(std::u32string& text, const SyntaxTree& tree, std::u32string_view oldName,
					  std::u32string_view newName);

// Which references point into the table that changes: those without a table's name when the formula lives in it,
// and those that name it.
struct MoveTarget {
	bool formulaInTable = false;
	std::u32string_view tableName;
};

// The cells of a table moving: where each cell goes, or that it went. Any change of a table's cells that formulas
// follow is one of these: rows or columns inserted or deleted, an area transposed, rows sorted.
struct CellMove {
	struct Place {
		int32_t row = 0;
		int32_t column = 0;
	};
	// The new place of the cell at (row, column), 0-based; nothing when the cell was deleted.
	std::function<std::optional<Place>(int32_t row, int32_t column)> cell;
	// The cells a range covers afterwards; nothing when none of them is left. Nil: each corner goes where cell
	// sends it and the range keeps its top left corner first; a corner that went takes the range with it.
	std::function<std::optional<CellArea>(const CellArea& range)> range;
	// Rows and columns trade places (a transposition): the dollar flags of a moved cell trade with them.
	bool swapsAbsolute = false;

	static CellMove RowsInserted(int32_t at, int32_t count);
	static CellMove RowsDeleted(int32_t at, int32_t count);
	static CellMove ColumnsInserted(int32_t at, int32_t count);
	static CellMove ColumnsDeleted(int32_t at, int32_t count);
	// The cell at (top + i, left + j) of the area goes to (top + j, left + i); cells outside the area stay.
	static CellMove Transposed(const CellArea& area);
	// The rows (rows) or columns of the area put in another order: the one at the area's first plus i goes to
	// to[i]; cells outside the area stay.
	static CellMove Sorted(const CellArea& area, bool rows, std::vector<int32_t> to);
};

// Moves the references into the table as the cells move, so that each reads the cells it read before. A reference
// whose cells all went is deleted (#REF!); a range that lost some of its rows or columns covers those that stay. A
// cell sent beyond the limits of cell references is deleted too. The number of references changed.
int MoveReferences(SyntaxTree& tree, const MoveTarget& target, const CellMove& move);
// The same made in the text the tree was parsed from: each moved reference is written anew where it stands and
// every other character stays as it was written. The number changed; the text is left alone when it is 0.
int MoveReferencesInText(std::u32string& text, const SyntaxTree& tree, const MoveTarget& target, const CellMove& move);

// A table, or a square area of it, being transposed: the cell at (top + i, left + j) moves to (top + j, left + i).
struct TransposeTarget {
	bool formulaInTable = false;   // the formula lives in that table, so its references without a name point there
	std::u32string_view tableName;  // references that name this table point there too
	CellArea area;                  // for the whole table: from (0, 0) over all its rows and columns
};

// Moves the references into the area, swapping the dollar flags of rows and columns with them; each corner of a
// range moves on its own and the range keeps its top left corner first. A cell whose new place would lie beyond the
// limits of cell references stays. The result is the number of references changed.
int TransposeReferences(SyntaxTree& tree, const TransposeTarget& target);

}  // namespace numo::lang
