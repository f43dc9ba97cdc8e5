#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "IDataBase.h"
#include "UIDRef.h"
#include "numo/lang/CellReference.h"

// Which formulas and names of a document read which cells, tables and names, so that a change brings up to date
// only what it reaches. Readers are the formulas of the formula list and the names of the name tables. What a
// reader reads comes from its parsed text; tables and names are kept by the text that names them (case-folded), so
// renaming a table or a name leaves the index as it is: the reads of the old text simply find nothing any more.
namespace numomodel {

class DependencyIndex {
public:
	// The reader's text, place or context may have changed, or it came or went: read again before the next answer.
	void Touch(UID reader);
	// Everything is read again before the next answer.
	void Invalidate();

	// The readers of a cell of a table (by its own address or a range over it), of any cell of the tables named so
	// (whatever table has that name now), of a name (those whose lookup finds it), and of names of a text (whatever
	// they find). Appended, each reader once per call.
	void ReadersOfCell(IDataBase* db, UID table, int32 row, int32 column, std::vector<UID>& out);
	// The readers of any cell of an area of a table (by address or a range that meets it).
	void ReadersOfArea(IDataBase* db, UID table, const numo::lang::CellArea& area, std::vector<UID>& out);
	void ReadersOfTableName(IDataBase* db, const std::u32string& name, std::vector<UID>& out);
	// The readers of any cell of a table, by its being their own table and by its name.
	void ReadersOfAnyCell(IDataBase* db, UID table, std::vector<UID>& out);
	void ReadersOfName(IDataBase* db, UID name, std::vector<UID>& out);
	void ReadersOfNameText(IDataBase* db, const std::u32string& name, std::vector<UID>& out);

private:
	// What one reader reads.
	struct Reads {
		struct Ref {
			std::u32string table;  // case-folded; empty: the reader's own table
			numo::lang::CellArea area;
		};
		UID ownTable = kInvalidUID;
		UID context = kInvalidUID;
		std::vector<Ref> refs;
		std::vector<std::u32string> names;  // case-folded
	};
	// The readers of the cells of one table.
	struct TableReaders {
		std::unordered_map<uint64, std::vector<UID>> cells;
		struct Range {
			numo::lang::CellArea area;
			UID reader;
		};
		std::vector<Range> ranges;
		std::vector<UID> all;  // every reader of any of its cells, once
	};

	void Ensure(IDataBase* db);
	void Register(IDataBase* db, UID reader);
	void Unregister(const std::unordered_set<uint32>& readers);
	TableReaders* Find(const Reads::Ref& ref, UID ownTable);
	// The readers of a table's cells: by its being their own table, and by its name.
	std::vector<TableReaders*> ReadersOfTable(IDataBase* db, UID table);
	TableReaders& Make(const Reads::Ref& ref, UID ownTable);
	void CellReaders(TableReaders* readers, int32 row, int32 column, std::unordered_set<uint32>& seen,
					 std::vector<UID>& out) const;
	static void Append(const std::vector<UID>& readers, std::unordered_set<uint32>& seen, std::vector<UID>& out);

	bool fBuilt = false;
	std::unordered_set<uint32> fPending;
	std::unordered_map<uint32, Reads> fReads;
	std::unordered_map<std::u32string, TableReaders> fByTableName;
	std::unordered_map<uint32, TableReaders> fByOwnTable;
	std::unordered_map<std::u32string, std::vector<UID>> fByName;
};

}  // namespace numomodel
