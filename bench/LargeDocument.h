#pragma once

#include <string>
#include <vector>

// The content of the large-document benchmarks, written as a document file of the host's format, as a session that
// opens it and shows every result, and as a CSV of the same formulas for the spreadsheets it is compared with.
namespace numobench {

enum class Shape {
	kGrid,   // 100 tables; each formula reads the number at the start of its row
	kChain,  // 100 tables; each formula reads the one before it, across rows and tables
	kSum,    // one table of 20 columns; formulas as in the grid, and below them one SUM over all of them
};

// A cell of the document: table, row and column, 0-based.
struct Place {
	int table = 0;
	int row = 0;
	int column = 0;
};

class LargeDocument {
public:
	LargeDocument(Shape shape, int formulas);

	const char* ShapeName() const;
	// The formulas the document holds: as asked, rounded to whole rows.
	int Formulas() const;
	int Tables() const { return fTables; }
	// Rows and columns of each table; column A holds numbers, the others formulas.
	int Rows() const { return fTableRows; }
	int Columns() const { return fColumns; }
	static std::string TableName(int table) { return "T" + std::to_string(table + 1); }

	// The document file.
	std::string Json() const;
	// Opens the file and shows every table.
	std::string Session(const std::string& file) const;
	// The tables one below the other in one sheet, references moved to match.
	std::string Csv() const;

	// The chain's first formula: every other formula follows it.
	Place Head() const { return Place{0, 0, 1}; }
	// A formula in the middle of the grid that no formula reads.
	Place Unread() const { return Place{fTables / 2, fRows / 2, fColumns / 2}; }
	// The text of the formula at a place, without "=", in the document's terms.
	std::string FormulaText(const Place& place) const { return Formula(place, false); }

private:
	// The text of the cell: a number, or a formula with "=" in front when asked.
	std::string Formula(const Place& place, bool csv) const;
	std::string CellText(const Place& place, bool csv) const;
	std::string RefText(const Place& ref, int fromTable, bool csv) const;
	bool IsSum(const Place& place) const { return fShape == Shape::kSum && place.row == fRows; }

	Shape fShape;
	int fTables = 0;
	int fRows = 0;       // rows of formulas in each table
	int fTableRows = 0;  // rows of each table: the SUM shape has one more
	int fColumns = 0;
};

// Writes the documents, sessions and CSV files of every shape and size into a folder; false when it cannot.
bool WriteAll(const std::string& folder, const std::vector<int>& sizes);

}  // namespace numobench
