/*
 * Generates spreadsheet-like test documents from a shape and a formula count, without storing any
 * cells. The constructor fixes the dimensions, and the text of a cell is then worked out from its
 * position on demand. The JSON writer and the CSV writer share that derivation, so both hold the
 * same formulas and differ only in how references and empty cells are spelled. WriteAll runs each
 * shape and size through these writers and saves the results side by side.
 */
#include "LargeDocument.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace numobench {

namespace {

constexpr int kGridTables = 100;
constexpr int kGridColumns = 11;  // A and ten formulas
constexpr int kSumColumns = 20;   // A and nineteen formulas

std::string ColumnLetters(int column) {
	std::string letters;
	// Letters have no zero digit, hence the c - 1 in both places: column 25 gives Z, and column 26
	// gives c = 27, then 1, so AA.
	for (int c = column + 1; c > 0; c = (c - 1) / 26) letters.insert(letters.begin(), static_cast<char>('A' + (c - 1) % 26));
	return letters;
}

std::string CellName(int row, int column) { return ColumnLetters(column) + std::to_string(row + 1); }

// A text of the CSV: quoted when it holds a separator or a quote.
std::string CsvField(const std::string& text) {
	if (text.find_first_of(",\"") == std::string::npos) return text;
	std::string quoted = "\"";
	for (char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
	return quoted + "\"";
}

}  // namespace

LargeDocument::LargeDocument(Shape shape, int formulas) : fShape(shape) {
	if (shape == Shape::kSum) {
		fTables = 1;
		fColumns = kSumColumns;
		// Rounds up after setting one formula aside for the SUM: 1000 gives (999 + 18) / 19 = 53
		// rows, so 53 * 19 + 1 = 1008 formulas.
		fRows = std::max(1, (formulas - 1 + kSumColumns - 2) / (kSumColumns - 1));
		fTableRows = fRows + 1;
	} else {
		fTables = kGridTables;
		fColumns = kGridColumns;
		// Rounds down, but keeps at least one row: fewer than 2000 formulas give one row per
		// table, 1000 formulas in all.
		fRows = std::max(1, formulas / kGridTables / (kGridColumns - 1));
		fTableRows = fRows;
	}
}

const char* LargeDocument::ShapeName() const {
	switch (fShape) {
	case Shape::kGrid: return "grid";
	case Shape::kChain: return "chain";
	case Shape::kSum: return "sum";
	}
	return "";
}

int LargeDocument::Formulas() const { return fTables * fRows * (fColumns - 1) + (fShape == Shape::kSum ? 1 : 0); }

std::string LargeDocument::RefText(const Place& ref, int fromTable, bool csv) const {
	// The CSV stacks the tables in one sheet, so the table becomes a row offset: with 10 rows per
	// table, B1 of the third table is B21.
	if (csv) return CellName(ref.table * fTableRows + ref.row, ref.column);
	const std::string cell = CellName(ref.row, ref.column);
	return ref.table == fromTable ? cell : TableName(ref.table) + "." + cell;
}

std::string LargeDocument::Formula(const Place& at, bool csv) const {
	if (IsSum(at)) {
		// Only the last column of the extra row holds the SUM. Its range ends one row higher, so
		// it never includes itself.
		if (at.column != fColumns - 1) return std::string();
		return "SUM(" + RefText({at.table, 0, 1}, at.table, csv) + ":" + RefText({at.table, fRows - 1, fColumns - 1}, at.table, csv) + ")";
	}
	if (fShape != Shape::kChain) return RefText({at.table, at.row, 0}, at.table, csv) + "*" + std::to_string(at.column);
	// The one before: to the left, else the end of the row above, else the end of the table before.
	Place before{at.table, at.row, at.column - 1};
	// The very first formula matches neither case and keeps column 0, so it reads the number in A1
	// and ends the chain.
	if (at.column == 1 && at.row > 0) before = Place{at.table, at.row - 1, fColumns - 1};
	if (at.column == 1 && at.row == 0 && at.table > 0) before = Place{at.table - 1, fRows - 1, fColumns - 1};
	return RefText(before, at.table, csv) + "+1";
}

std::string LargeDocument::CellText(const Place& at, bool csv) const {
	if (at.column == 0) return IsSum(at) ? std::string() : std::to_string(at.row + 1);
	const std::string formula = Formula(at, csv);
	return formula.empty() ? formula : "=" + formula;
}

std::string LargeDocument::Json() const {
	std::ostringstream out;
	out << "{\"format\": \"numora-document\", \"version\": 1, \"stories\": [{\"text\": [\n";
	for (int t = 0; t < fTables; ++t) {
		out << (t ? ",\n" : "") << "\"" << TableName(t) << "\\r\", {\"table\": {\"name\": \"" << TableName(t)
			<< "\", \"rows\": " << fTableRows << ", \"columns\": " << fColumns << ", \"cells\": [";
		for (int r = 0; r < fTableRows; ++r) {
			out << (r ? ",\n" : "\n") << "[";
			for (int c = 0; c < fColumns; ++c) {
				const Place at{t, r, c};
				out << (c ? ", " : "");
				// Column A goes out as plain text and formulas as objects without "=". Nothing is
				// escaped, as the generated texts hold no quotes or backslashes.
				if (c == 0)
					out << "\"" << CellText(at, false) << "\"";
				else if (const std::string formula = Formula(at, false); !formula.empty())
					out << "{\"formula\": \"" << formula << "\"}";
				else
					out << "null";
			}
			out << "]";
		}
		out << "]}}";
	}
	out << "\n]}]}\n";
	return out.str();
}

std::string LargeDocument::Session(const std::string& file) const {
	std::string session = "open " + file + "\n";
	for (int t = 0; t < fTables; ++t) session += "show table " + TableName(t) + "\n";
	return session;
}

std::string LargeDocument::Csv() const {
	std::ostringstream out;
	for (int t = 0; t < fTables; ++t)
		for (int r = 0; r < fTableRows; ++r) {
			for (int c = 0; c < fColumns; ++c) out << (c ? "," : "") << CsvField(CellText({t, r, c}, true));
			out << "\n";
		}
	return out.str();
}

bool WriteAll(const std::string& folder, const std::vector<int>& sizes) {
	for (Shape shape : {Shape::kGrid, Shape::kChain, Shape::kSum})
		for (int size : sizes) {
			const LargeDocument document(shape, size);
			const std::string base = folder + "/" + document.ShapeName() + "-" + std::to_string(size);
			std::ofstream(base + ".numo") << document.Json();
			// The session names its document without the folder, so the two files must stay
			// together.
			std::ofstream(base + ".session") << document.Session(base.substr(folder.size() + 1) + ".numo");
			std::ofstream(base + ".csv") << document.Csv();
			if (!std::ofstream(base + ".csv", std::ios::app)) return false;
		}
	return true;
}

}  // namespace numobench
