// Inputs that would take the machine down are answered at once with a bounded result: a text that doubles from
// cell to cell or name to name ends in an error at the longest text a result holds.
#include <map>
#include <string>
#include <vector>

#include "AppTestUtils.h"
#include "INumoFormula.h"
#include "INumoFormulaList.h"
#include "INumoName.h"
#include "INumoNameTable.h"

namespace {

using apptest::OpenDocument;
using apptest::TempFolder;
using apptest::WriteFile;

// The longest text a result holds, as the formula language documents it.
constexpr size_t kLongestText = 32767;

class ExhaustingInputsTest : public testkit::DocumentTest {
protected:
	TempFolder folder;
};

std::string ResultOf(INumoFormula* formula) {
	WideString value;
	formula->GetResultText(value);
	return value.GetUTF8String();
}

TEST_F(ExhaustingInputsTest, TextsThatDoubleEndInAnErrorAtTheLimit) {
	// 40 cells and 40 names, each the one before joined to itself: the 40th would hold 2^41 characters.
	std::string cells = R"(["ab")";
	std::vector<std::string> columns{"A"};
	std::string names = R"([{"name": "V_0", "formula": "\"ab\""})";
	for (int i = 1; i < 40; ++i) {
		const int before = i - 1;
		const std::string column = before < 26 ? std::string(1, static_cast<char>('A' + before))
											   : "A" + std::string(1, static_cast<char>('A' + before - 26));
		columns.push_back(column);
		cells += R"(, {"formula": ")" + column + "1&" + column + R"(1"})";
		names += R"(, {"name": "V_)" + std::to_string(i) + R"(", "formula": "V_)" + std::to_string(i - 1) + "&V_" +
				 std::to_string(i - 1) + R"("})";
	}
	WriteFile(folder / "doubling.numo", R"({"format": "numora-document", "version": 1, "names": )" + names +
											R"(], "stories": [{"text": [{"table": {"name": "T", "rows": 1, "columns": 40, "cells": [)" +
											cells + "]]}}]}]}");
	std::string error;
	const UIDRef opened = OpenDocument(folder / "doubling.numo", &error);
	ASSERT_TRUE(opened.GetDataBase()) << error;

	const std::string refused = "The text is longer than 32767 characters, the most a result holds";
	InterfacePtr<INumoFormulaList> formulas(opened, IID_INUMOFORMULALIST);
	ASSERT_EQ(formulas->GetCount(), 39);
	std::map<std::string, InterfacePtr<INumoFormula>> byText;
	for (int32 n = 0; n < formulas->GetCount(); ++n) {
		InterfacePtr<INumoFormula> formula(formulas->QueryNthFormula(n));
		byText[formula->GetText().GetUTF8String()] = std::move(formula);
	}
	InterfacePtr<INumoNameTable> global(opened.GetDataBase(), UID(1), IID_INUMONAMETABLE);
	for (int i = 1; i < 40; ++i) {
		INumoFormula* cell = byText[columns[i] + "1 & " + columns[i] + "1"].get();
		InterfacePtr<INumoName> name(global->QueryName(WideString(("V_" + std::to_string(i)).c_str())));
		InterfacePtr<INumoFormula> named(name, IID_INUMOFORMULA);
		ASSERT_TRUE(cell && named);
		// Column i holds 2^(i+1) characters while that fits.
		for (const std::string& shown : {ResultOf(cell), ResultOf(named)}) {
			EXPECT_LE(shown.size(), kLongestText);
			if (i < 14) {
				EXPECT_EQ(shown.size(), size_t{2} << i) << i << " " << shown;
			} else {
				EXPECT_EQ(shown, refused) << i;
			}
		}
	}
}

}  // namespace
