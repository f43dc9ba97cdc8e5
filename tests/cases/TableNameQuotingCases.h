#pragma once

// How a table's name stands before the point of a cell reference, one truth for every place that writes it: the
// formula language and the Formulas panel write the name between double quotes, a double quote inside doubled;
// an address term writes it bare when it is only letters and digits and does not begin with a digit, else between
// apostrophes, an apostrophe inside doubled. Both forms read back as the same table, except the empty name, which
// names no table. Each writer runs this table in its own tests.
namespace numocases {

struct TableNameQuotingCase {
	const char* name;  // UTF-8
	const char* inFormula;
	const char* inTerm;
};

inline constexpr TableNameQuotingCase kTableNameQuotingCases[] = {
	{"Sales", "\"Sales\"", "Sales"},
	{"Table1", "\"Table1\"", "Table1"},
	{"Ümsatz", "\"Ümsatz\"", "Ümsatz"},
	{"Q1 Sales", "\"Q1 Sales\"", "'Q1 Sales'"},
	{"a.b", "\"a.b\"", "'a.b'"},
	{"a-b", "\"a-b\"", "'a-b'"},
	{"a_b", "\"a_b\"", "'a_b'"},
	{"Bob's", "\"Bob's\"", "'Bob''s'"},
	{"''", "\"''\"", "''''''"},
	{"Say \"hi\"", "\"Say \"\"hi\"\"\"", "'Say \"hi\"'"},
	{"\"", "\"\"\"\"", "'\"'"},
	{"\"\"", "\"\"\"\"\"\"", "'\"\"'"},
	{"Ünïcode 表", "\"Ünïcode 表\"", "'Ünïcode 表'"},
	{"x:y, (z)", "\"x:y, (z)\"", "'x:y, (z)'"},
	{"2024", "\"2024\"", "'2024'"},
	{"1st", "\"1st\"", "'1st'"},
	{"", "\"\"", ""},
};

}  // namespace numocases
