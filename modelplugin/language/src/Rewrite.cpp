#include "numo/lang/Rewrite.h"

#include <algorithm>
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

bool UsesTable(const SyntaxTree& tree, std::u32string_view table) {
	bool used = false;
	tree.ForEachReference([&](const Reference& reference) {
		used = used || (reference.table && EqualsIgnoreCase(*reference.table, table));
	});
	return used;
}

int RenameName(SyntaxTree& tree, std::u32string_view oldName, std::u32string_view newName,
			   const FunctionRegistry& functions) {
	if (!IsUsableName(newName, functions)) return 0;
	std::vector<const Node*> renamed;
	tree.ForEachNode([&](const Node& node) {
		if (node.kind == NodeKind::kName && EqualsIgnoreCase(tree.Text(node), oldName)) renamed.push_back(&node);
	});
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
	std::vector<Edit> edits;
	tree.ForEachNode([&](const Node& node) {
		if (node.count > 0) return;
		if (std::optional<std::u32string> with = rewrite(node)) edits.push_back({node.span, std::move(*with)});
	});
	std::sort(edits.begin(), edits.end(), [](const Edit& a, const Edit& b) { return a.span.start < b.span.start; });
	std::u32string out;
	out.reserve(text.size());
	size_t at = 0;
	for (const Edit& e : edits) {
		const size_t start = static_cast<size_t>(e.span.start);
		const size_t end = start + static_cast<size_t>(e.span.length);
		// A span the text does not hold is no tree of this text: nothing is changed.
		if (start < at || end > text.size()) return 0;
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
		Reference reference = tree.ReferenceOf(node);
		if (!reference.table || !EqualsIgnoreCase(*reference.table, oldName)) return std::nullopt;
		reference.table->assign(newName);
		return WriteReference(reference);
	});
}

namespace {

bool MoveCell(CellRef& cell, const CellArea& area) {
	if (!area.Contains(cell.row, cell.column)) return false;
	const int64_t row = static_cast<int64_t>(area.top) + (cell.column - area.left);
	const int64_t column = static_cast<int64_t>(area.left) + (cell.row - area.top);
	if (row < 0 || row >= kMaxRows || column < 0 || column >= kMaxColumns) return false;
	cell.row = static_cast<int32_t>(row);
	cell.column = static_cast<int32_t>(column);
	std::swap(cell.rowAbsolute, cell.columnAbsolute);
	return true;
}

}  // namespace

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

int TransposeReferences(SyntaxTree& tree, const TransposeTarget& target) {
	int count = 0;
	tree.ForEachReference([&](Reference& reference) {
		const bool inTable = reference.table ? EqualsIgnoreCase(*reference.table, target.tableName)
											 : target.formulaInTable;
		if (!inTable) return;
		bool moved = MoveCell(reference.first, target.area);
		if (reference.last) {
			moved = MoveCell(*reference.last, target.area) || moved;
			NormalizeRange(reference);
		}
		if (moved) ++count;
	});
	return count;
}

}  // namespace numo::lang
