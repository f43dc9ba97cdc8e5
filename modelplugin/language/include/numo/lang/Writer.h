#pragma once

#include <string>

#include "numo/lang/Ast.h"

namespace numo::lang {

// The canonical text of a formula, its parsed form: no leading "=", one blank around each binary operator, ", "
// between arguments, upper-case cells and function names, table names between double quotes, numbers in their
// shortest exact form. Parsing the text gives the same tree and writing that tree the same text.
std::u32string WriteFormula(const SyntaxTree& tree);

// The canonical text of one reference: "Prices".A1:B3, $C$2.
std::u32string WriteReference(const Reference& reference);

std::u32string_view BinaryOpText(BinaryOp op);

}  // namespace numo::lang
