/*
 * Keeps an index from cells, tables and names to the formulas and named formulas that read them,
 * so that a change can find its dependents. Ensure fills it on first use and later redoes only the
 * readers that Touch has marked. Register takes a reader's syntax tree apart and files it in the
 * lookup maps, and remembers what it filed in fReads, which Unregister needs to take it out again.
 * The queries by table, cell, area or name call Ensure first and append what they find to the
 * caller's list.
 */
#include "NumoDependencies.h"

#include <algorithm>

#include "CreateObject.h"
#include "INumoContext.h"
#include "INumoName.h"
#include "InterfacePtr.h"
#include "NumoFormulaText.h"
#include "NumoModelImpls.h"
#include "TableIDs.h"
#include "numo/lang/Rewrite.h"
#include "numo/lang/TextUtil.h"

namespace numomodel {

namespace {

// Row in the high half, column in the low half: row 2, column 3 gives 0x0000000200000003. Going
// through uint32 stops a negative column from spreading its sign over the row. ReadersOfArea takes
// the key apart again in the same way.
uint64 CellKey(int32 row, int32 column) {
	return (static_cast<uint64>(static_cast<uint32>(row)) << 32) | static_cast<uint32>(column);
}

// The name formulas give the table, case-folded; empty for a table that is no context.
std::u32string FoldedTableName(IDataBase* db, UID table) {
	InterfacePtr<INumoContext> context(db, table, IID_INUMOCONTEXT);
	if (!context) return std::u32string();
	return numo::lang::FoldCase(context->GetName().GetText());
}

UID ContextOf(IDataBase* db, UID uid) {
	InterfacePtr<INumoContextAccess> access(db, uid, IID_INUMOCONTEXTACCESS);
	return access ? access->GetContextUID() : kInvalidUID;
}

}  // namespace

void DependencyIndex::Touch(UID reader) {
	// Before the first build there is nothing to mark, as Ensure will then read all formulas and
	// names anyway.
	if (fBuilt) fPending.insert(reader.Get());
}

void DependencyIndex::Invalidate() {
	fBuilt = false;
	fPending.clear();
	fReads.clear();
	fByTableName.clear();
	fByOwnTable.clear();
	fByName.clear();
}

void DependencyIndex::Ensure(IDataBase* db) {
	if (!fBuilt) {
		Invalidate();
		// Must follow Invalidate, which clears the flag.
		fBuilt = true;
		if (FormulaListImpl* list = FormulaListOf(db))
			for (UID uid : list->Formulas()) Register(db, uid);
		// Names hold formulas of their own, so they are registered as readers beside the formulas
		// in the list.
		if (ContextMgrImpl* contexts = ContextMgrOf(db))
			for (int32 i = 0; i < contexts->GetContextCount(); ++i)
				if (NameTableImpl* names = NameTableOf(db, contexts->GetNthContextUID(i)))
					for (int32 j = 0; j < names->GetNameCount(); ++j) Register(db, names->GetNthNameUID(j));
		return;
	}
	if (fPending.empty()) return;
	// The marks are moved out first, which leaves fPending empty for whatever is touched from here
	// on.
	std::unordered_set<uint32> pending;
	pending.swap(fPending);
	// Takes out what the readers read before, using the stored reads, as their trees may have
	// changed since.
	Unregister(pending);
	FormulaListImpl* list = FormulaListOf(db);
	for (uint32 id : pending) {
		const UID uid(id);
		const ClassID cls = db->GetClass(uid);
		// A formula that has left the list is not registered again, so its removal ends with the
		// Unregister above.
		if ((cls == kNumoFormulaBoss && list && list->Contains(uid)) || cls == kNumoNameBoss) Register(db, uid);
	}
}

// An empty table name means the reader's own table, which is keyed by UID; a written table name is
// keyed by its folded text, whether or not a table bears it. Find returns null where Make, with
// the same choice of key, adds an entry.
DependencyIndex::TableReaders* DependencyIndex::Find(const Reads::Ref& ref, UID ownTable) {
	if (ref.table.empty()) {
		auto it = fByOwnTable.find(ownTable.Get());
		return it == fByOwnTable.end() ? nullptr : &it->second;
	}
	auto it = fByTableName.find(ref.table);
	return it == fByTableName.end() ? nullptr : &it->second;
}

DependencyIndex::TableReaders& DependencyIndex::Make(const Reads::Ref& ref, UID ownTable) {
	return ref.table.empty() ? fByOwnTable[ownTable.Get()] : fByTableName[ref.table];
}

void DependencyIndex::Register(IDataBase* db, UID reader) {
	FormulaImpl* formula = FormulaOf(db, reader);
	const numo::lang::SyntaxTree* tree = formula ? formula->Tree() : nullptr;
	// A reader without a tree reads nothing and gets no entry in fReads.
	if (!tree) return;
	Reads reads;
	reads.context = ContextOf(db, reader);
	if (db->GetClass(reader) == kNumoNameBoss) {
		// A name that belongs to a table reads its plain references there. A name in another
		// context has no own table, and for a formula it is the table of its cell.
		if (db->GetClass(reads.context) == kTableModelBoss) reads.ownTable = reads.context;
	} else if (auto cell = CellOfFormula(db, reader)) {
		reads.ownTable = cell->table;
	}
	tree->ForEachNode([&](const numo::lang::Node& node) {
		if (node.kind == numo::lang::NodeKind::kName) {
			reads.names.push_back(numo::lang::FoldCase(tree->Text(node)));
		} else if (node.kind == numo::lang::NodeKind::kReference) {
			const numo::lang::Reference& r = tree->ReferenceOf(node);
			// A deleted reference reads nothing.
			if (r.deleted) return;
			Reads::Ref ref;
			if (r.table) ref.table = numo::lang::FoldCase(*r.table);
			const numo::lang::CellRef last = r.last.value_or(r.first);
			// The area excludes its bottom and right edge. A reference from row 0, column 0 to row
			// 2, column 1 becomes 0, 0, 3, 2, and a single cell becomes an area of one by one.
			ref.area = numo::lang::CellArea{r.first.row, r.first.column, last.row + 1, last.column + 1};
			// References to the own table of a reader that has none read nothing.
			if (!ref.table.empty() || reads.ownTable != kInvalidUID) reads.refs.push_back(std::move(ref));
		}
	});
	// A name used twice in one formula must list the reader once, because ReadersOfName does not
	// check for repeats.
	std::sort(reads.names.begin(), reads.names.end());
	reads.names.erase(std::unique(reads.names.begin(), reads.names.end()), reads.names.end());
	for (const std::u32string& name : reads.names) fByName[name].push_back(reader);
	std::vector<TableReaders*> tables;
	for (const Reads::Ref& ref : reads.refs) {
		TableReaders& readers = Make(ref, reads.ownTable);
		// A reader with several references to one table goes into its list of all readers once.
		// The pointers are kept while Make may add entries, so the maps must leave their elements
		// in place when they grow, as std::unordered_map does.
		if (std::find(tables.begin(), tables.end(), &readers) == tables.end()) {
			tables.push_back(&readers);
			readers.all.push_back(reader);
		}
		// Single cells are found by key, while ranges have to be scanned on each query; a range of
		// one cell therefore counts as a cell.
		if (ref.area.bottom - ref.area.top == 1 && ref.area.right - ref.area.left == 1)
			readers.cells[CellKey(ref.area.top, ref.area.left)].push_back(reader);
		else
			readers.ranges.push_back(TableReaders::Range{ref.area, reader});
	}
	// Comes last because the move empties reads, which the steps above still use.
	fReads[reader.Get()] = std::move(reads);
}

void DependencyIndex::Unregister(const std::unordered_set<uint32>& readers) {
	// Each list that holds one of them is walked once, however many of them it holds.
	std::unordered_set<std::u32string> names;
	std::unordered_map<TableReaders*, std::unordered_set<uint64>> tables;  // and the cells read there
	for (uint32 id : readers) {
		auto found = fReads.find(id);
		// A reader marked for the first time, such as a new formula, has nothing filed yet.
		if (found == fReads.end()) continue;
		for (const std::u32string& name : found->second.names) names.insert(name);
		// The key of a range's top left cell is collected as well. That does no harm: the lookup
		// below finds no such cell, or finds one and removes only the readers that are going.
		for (const Reads::Ref& ref : found->second.refs)
			if (TableReaders* table = Find(ref, found->second.ownTable))
				tables[table].insert(CellKey(ref.area.top, ref.area.left));
		fReads.erase(found);
	}
	auto going = [&readers](UID uid) { return readers.count(uid.Get()) > 0; };
	for (const std::u32string& name : names) {
		auto it = fByName.find(name);
		if (it == fByName.end()) continue;
		std::erase_if(it->second, going);
		if (it->second.empty()) fByName.erase(it);
	}
	for (auto& [table, cellKeys] : tables) {
		std::erase_if(table->all, going);
		for (uint64 key : cellKeys) {
			auto cell = table->cells.find(key);
			if (cell == table->cells.end()) continue;
			std::erase_if(cell->second, going);
			if (cell->second.empty()) table->cells.erase(cell);
		}
		std::erase_if(table->ranges, [&](const TableReaders::Range& r) { return going(r.reader); });
	}
}

// The caller passes one seen set through a whole query, so a reader reached by several ways is
// added once, in the place where it was first found.
void DependencyIndex::Append(const std::vector<UID>& readers, std::unordered_set<uint32>& seen, std::vector<UID>& out) {
	for (UID reader : readers)
		if (seen.insert(reader.Get()).second) out.push_back(reader);
}

void DependencyIndex::CellReaders(TableReaders* readers, int32 row, int32 column, std::unordered_set<uint32>& seen,
								  std::vector<UID>& out) const {
	if (!readers) return;
	if (auto it = readers->cells.find(CellKey(row, column)); it != readers->cells.end()) Append(it->second, seen, out);
	for (const TableReaders::Range& range : readers->ranges)
		if (range.area.Contains(row, column) && seen.insert(range.reader.Get()).second) out.push_back(range.reader);
}

// A table can be read in two ways, by plain references from its own formulas and by its written
// name from anywhere, so up to two entries come back. The pointers lead into the index and hold
// only until it changes.
std::vector<DependencyIndex::TableReaders*> DependencyIndex::ReadersOfTable(IDataBase* db, UID table) {
	Ensure(db);
	std::vector<TableReaders*> found;
	if (auto it = fByOwnTable.find(table.Get()); it != fByOwnTable.end()) found.push_back(&it->second);
	const std::u32string name = FoldedTableName(db, table);
	if (name.empty()) return found;
	if (auto it = fByTableName.find(name); it != fByTableName.end()) found.push_back(&it->second);
	return found;
}

void DependencyIndex::ReadersOfCell(IDataBase* db, UID table, int32 row, int32 column, std::vector<UID>& out) {
	// Shared by both entries: a formula that reads a cell both with and without the table name is
	// reported once.
	std::unordered_set<uint32> seen;
	for (TableReaders* readers : ReadersOfTable(db, table)) CellReaders(readers, row, column, seen, out);
}

void DependencyIndex::ReadersOfArea(IDataBase* db, UID table, const numo::lang::CellArea& area, std::vector<UID>& out) {
	std::unordered_set<uint32> seen;
	auto meets = [&area](const numo::lang::CellArea& a) {
		// The edges are exclusive, so areas that only touch do not meet: rows 0 to 3 and rows 3 to
		// 5 fail at 3 < 3.
		return a.top < area.bottom && area.top < a.bottom && a.left < area.right && area.left < a.right;
	};
	for (TableReaders* readers : ReadersOfTable(db, table)) {
		// Walks the cells that are read, not those of the area, so a large area costs no more than
		// a small one.
		for (const auto& [key, cellReaders] : readers->cells)
			if (area.Contains(static_cast<int32>(key >> 32), static_cast<int32>(key & 0xFFFFFFFFu)))
				Append(cellReaders, seen, out);
		for (const TableReaders::Range& range : readers->ranges)
			if (meets(range.area) && seen.insert(range.reader.Get()).second) out.push_back(range.reader);
	}
}

void DependencyIndex::ReadersOfAnyCell(IDataBase* db, UID table, std::vector<UID>& out) {
	std::unordered_set<uint32> seen;
	for (TableReaders* readers : ReadersOfTable(db, table)) Append(readers->all, seen, out);
}

// Goes by the text alone and needs no table of that name. Readers that use plain references to
// their own table are not among the results.
void DependencyIndex::ReadersOfTableName(IDataBase* db, const std::u32string& name, std::vector<UID>& out) {
	Ensure(db);
	std::unordered_set<uint32> seen;
	if (auto it = fByTableName.find(numo::lang::FoldCase(name)); it != fByTableName.end()) Append(it->second.all, seen, out);
}

void DependencyIndex::ReadersOfNameText(IDataBase* db, const std::u32string& name, std::vector<UID>& out) {
	Ensure(db);
	std::unordered_set<uint32> seen;
	if (auto it = fByName.find(numo::lang::FoldCase(name)); it != fByName.end()) Append(it->second, seen, out);
}

// Narrower than ReadersOfNameText: of the readers that use this text, it keeps those for which the
// text leads to this very name.
void DependencyIndex::ReadersOfName(IDataBase* db, UID name, std::vector<UID>& out) {
	Ensure(db);
	InterfacePtr<INumoName> named(db, name, IID_INUMONAME);
	if (!named) return;
	const std::u32string text = numo::lang::FoldCase(named->GetName().GetText());
	auto it = fByName.find(text);
	if (it == fByName.end()) return;
	const UID context = ContextOf(db, name);
	// Global names have the root of the database as their context.
	const UID global = db->GetRootUID();
	const WideString written(named->GetName());
	for (UID reader : it->second) {
		// A reader looks in its own context first, then among the global names.
		auto reads = fReads.find(reader.Get());
		const UID own = reads == fReads.end() ? kInvalidUID : reads->second.context;
		bool finds = own == context;
		// A global name reaches a reader only if the reader's own context has no name of the same
		// text. With "Rate" both global and in a table, a change to the global one leaves out the
		// formulas of that table. A context without a name table cannot hide anything.
		if (!finds && context == global) {
			NameTableImpl* ownNames = NameTableOf(db, own);
			finds = !ownNames || ownNames->FindName(written) == kInvalidUID;
		}
		if (finds) out.push_back(reader);
	}
}

}  // namespace numomodel
