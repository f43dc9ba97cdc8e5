#pragma once

#include <utility>
#include <vector>

#include "GridArea.h"
#include "IPMUnknown.h"
#include "TableIDs.h"
#include "UIDRef.h"

// What a table command (kTableCommandBoss) does. The command's item list names the table, or for kInsertTable the
// story; after kInsertTable it names the new table. Each command broadcasts IID_ITABLECHANGE on the document's
// subject with kTableChangedMessage and itself as changedBy. Rows and columns cannot be inserted or deleted through
// a merged cell: such a command fails and changes nothing. The command's ITextChangeData tells, once it succeeded,
// the text it changed and the owned items whose anchors went with the cells it removed; they stay in the database
// for their owners.
class ITableCommandData : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_ITABLECOMMANDDATA;

	enum Operation : int32 {
		kInsertTable,      // rows x cols empty cells at text index `position` of the story
		kInsertRows,       // `count` rows before row `position` (the row count to append)
		kDeleteRows,       // `count` rows from row `position`
		kInsertColumns,    // `count` columns before column `position`
		kDeleteColumns,    // `count` columns from column `position`
		kMergeCells,       // the cells of `area` into one, their texts joined in the anchor
		kUnmergeCells,     // the cell anchored at `area`'s top-left back into single cells
		kSetHeaderFooter,  // `rows` header rows and `cols` footer rows
		kDeleteTable,      // the table: its anchor and cells leave the story, the cells and the table the database
		kMoveCells,        // the contents of cells to other cells, all at once (SetCellMoves)
	};
	// A move of kMoveCells: the content of the cell at `from` (its text with its attributes and owned items, less
	// its closing character) goes to the cell at `to`, as the cells were before any moved. Each is a cell of its own
	// (not merged), each `from` and each `to` stands once; a cell that content leaves and none comes to is empty
	// afterwards.
	struct CellMove {
		GridAddress from;
		GridAddress to;
	};

	virtual void Set(Operation operation, int32 position = 0, int32 count = 0, int32 rows = 0, int32 cols = 0,
					 const GridArea& area = GridArea()) = 0;
	virtual Operation GetOperation() const = 0;
	virtual int32 GetPosition() const = 0;
	virtual int32 GetCount() const = 0;
	virtual int32 GetRows() const = 0;
	virtual int32 GetCols() const = 0;
	virtual GridArea GetArea() const = 0;
	virtual void SetCellMoves(std::vector<CellMove> moves) = 0;
	virtual const std::vector<CellMove>& GetCellMoves() const = 0;
};
