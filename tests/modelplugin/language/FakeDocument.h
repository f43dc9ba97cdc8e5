#pragma once

#include <string>
#include <vector>

#include "numo/lang/Language.h"

namespace numo::lang::testing {

inline std::u32string U(const std::string& utf8) {
	return FromUtf8(utf8);
}

inline std::string S(std::u32string_view text) {
	return ToUtf8(text);
}

// Tables of cells and names in contexts, as the model keeps them: a cell whose text starts with "=" holds a
// formula. Evaluating follows formulas from cell to cell and name to name through one evaluation stack.
class FakeDocument {
public:
	// Context 0 is the document (global names); tables are contexts 1, 2, ...
	void AddTable(const std::string& name, const std::vector<std::vector<std::string>>& rows);
	void AddName(const std::string& table, const std::string& name, const std::string& formula);  // "" global

	// The value of a formula typed into a table (or into no table, "").
	Value Evaluate(const std::string& formula, const std::string& table = "", size_t maxDepth = 0);

	// Used by the environment.
	struct Table {
		std::u32string name;
		std::vector<std::vector<std::u32string>> cells;
		int32_t columns = 0;
	};
	struct Name {
		size_t context = 0;
		std::u32string name;
		std::u32string formula;
	};
	std::vector<Table> tables;  // index + 1 is the context
	std::vector<Name> names;
	size_t FindTable(std::u32string_view name) const;  // context, 0 for none
};

}  // namespace numo::lang::testing
