#pragma once

#include <functional>
#include <string_view>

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
