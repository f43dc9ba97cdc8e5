// How tables are laid out: their parts in the text frame columns (table frames), their rows, and their geometry.
#include "layout/TableFrames.h"

#include <algorithm>

#include "CPMUnknown.h"
#include "CreateObject.h"
#include "IGeometry.h"
#include "ITableFrame.h"
#include "ITableGeometry.h"
#include "ITableLayout.h"
#include "ITableModel.h"
#include "ITextFrameColumn.h"
#include "InterfacePtr.h"
#include "PlugInRegistration.h"
#include "core/HostContext.h"
#include "core/HostResourceRegistrar.h"
#include "core/Journal.h"
#include "core/RuntimeListener.h"
#include "layout/Layout.h"
#include "text/ImplementationCheck.h"

namespace host {
namespace {

// Answers questions about a composed table's frames, rows and cells, and keeps a table frame
// object for each composed part. Layout and geometry queries go through ComposedTable, which gets
// from the table's model to its story and reads the composition held by the story's frame list.
// The layout iterators share one snapshot per composed table, built at the first request.
// KeepTableFrames carries frame UIDs from an earlier composition to a newer one; it has to run
// before that snapshot is built, because MakeLayout copies the UIDs and the result is kept.
class TableFrame final : public CPMUnknown<ITableFrame> {
public:
	using CPMUnknown::CPMUnknown;
	ITextFrameColumn* QueryFrame() const override {
		IDataBase* db = ::GetDataBase(this);
		return db && fColumn != kInvalidUID ? static_cast<ITextFrameColumn*>(db->Instantiate(fColumn, IID_ITEXTFRAMECOLUMN))
											: nullptr;
	}
	UID GetTextFrameColumnUID() const override { return fColumn; }
	UIDRef GetTableModelRef() const override { return UIDRef(::GetDataBase(this), fTable); }
	int32 GetFrameIndex() const override { return fIndex; }
	void Set(UID table, UID column, int32 index) {
		fTable = table;
		fColumn = column;
		fIndex = index;
	}

private:
	UID fTable = kInvalidUID;
	UID fColumn = kInvalidUID;
	int32 fIndex = 0;
};

// The implementation check comes before the downcast, which would be undefined for another class
// behind the same interface. The caller gets a bare pointer with no reference to release.
TableFrame* TableFrameOf(IDataBase* db, UID uid) {
	InterfacePtr<ITableFrame> frame(db, uid, IID_ITABLEFRAME);
	if (!frame || !HasImplementation(frame, IID_ITABLEFRAME, kTableFrameImpl)) return nullptr;
	return static_cast<TableFrame*>(frame.get());
}

std::shared_ptr<const TableLayoutData> MakeLayout(IDataBase* db, const Composition& composition,
												  const Composition::Table& table) {
	auto data = std::make_shared<TableLayoutData>();
	const PMReal width = table.Width(), half = Composition::kTableBorder / 2;
	// For each row, the index of the first part that shows it, or -1. A header row repeated in
	// parts 0 and 1 stays with part 0.
	std::vector<int32> holder(static_cast<std::size_t>(table.rows), -1);
	std::vector<PMReal> top(static_cast<std::size_t>(table.rows), 0);
	for (std::size_t k = 0; k < table.parts.size(); ++k) {
		const Composition::Part& part = table.parts[k];
		TableFrameInfo frame;
		frame.tableFrame = k < table.frames.size() ? table.frames[k] : kInvalidUID;
		frame.overset = part.column < 0 ? kTrue : kFalse;
		frame.headerRows = part.header;
		frame.bodyRows = part.body;
		frame.footerRows = part.footer;
		frame.rowTops = part.rowTops;
		if (part.column >= 0) {
			InterfacePtr<IGeometry> column(db, composition.columns[static_cast<std::size_t>(part.column)].column,
										   IID_IGEOMETRY);
			const PMRect bounds = column ? column->GetBounds() : PMRect();
			const PMMatrix toPasteboard = column ? column->GetInnerToPasteboardMatrix() : PMMatrix();
			// Moves the part's origin into the column's inner coordinates first, then to the
			// pasteboard. With column bounds starting at (10, 20) and a part top of 30, the origin
			// is (10, 50) before the column's matrix applies.
			frame.transform = PMMatrix::Translation(bounds.left, bounds.top + part.top).Then(toPasteboard);
			frame.cellsBounds = PMRect(0, 0, width, part.height);
			// Half the border lies outside the cells on each side: a border 1 wide makes a 100 by
			// 40 part reach from (-0.5, -0.5) to (100.5, 40.5).
			frame.frameBounds = PMRect(-half, -half, width + half, part.height + half);
		}
		for (RowRange range : {part.header, part.body, part.footer})
			for (int32 r = range.start; r < range.start + range.count; ++r) {
				if (r < 0 || r >= table.rows || holder[static_cast<std::size_t>(r)] >= 0) continue;
				holder[static_cast<std::size_t>(r)] = static_cast<int32>(k);
				// Has to be read before the frame is moved into the list below.
				top[static_cast<std::size_t>(r)] = frame.RowPosition(r).y;
			}
		data->frames.push_back(std::move(frame));
	}
	// A row that no part shows still gets an entry, with kInvalidUID and y 0, so that rows[r] is
	// always row r; GetCellBounds indexes by that.
	for (int32 r = 0; r < table.rows; ++r) {
		const int32 k = holder[static_cast<std::size_t>(r)];
		TableRowInfo row;
		row.index = r;
		row.tableFrame = k >= 0 ? data->frames[static_cast<std::size_t>(k)].tableFrame : kInvalidUID;
		row.position = PMPoint(0, top[static_cast<std::size_t>(r)]);
		row.height = table.rowHeights[static_cast<std::size_t>(r)];
		data->rows.push_back(row);
	}
	return data;
}

// Never null: a table without a composition gets an empty layout, so callers can use the result
// unchecked.
std::shared_ptr<const TableLayoutData> LayoutOf(const IPMUnknown* table) {
	const Composition* composition = nullptr;
	const Composition::Table* composed = ComposedTable(table, &composition);
	if (!composed) return std::make_shared<TableLayoutData>();
	if (!composed->layout) composed->layout = MakeLayout(::GetDataBase(table), *composition, *composed);
	return composed->layout;
}

class TableLayout final : public CPMUnknown<ITableLayout> {
public:
	using CPMUnknown::CPMUnknown;
	frame_iterator begin_frame_iterator() const override { return frame_iterator(LayoutOf(this), 0); }
	frame_iterator end_frame_iterator() const override { return frame_iterator(); }
	int32 GetFrameCount() const override { return static_cast<int32>(LayoutOf(this)->frames.size()); }
	row_iterator begin_row_iterator(int32 row) const override {
		return row_iterator(LayoutOf(this), static_cast<std::size_t>(std::max(row, 0)));
	}
	row_iterator end_row_iterator() const override { return row_iterator(); }
};

class TableGeometry final : public CPMUnknown<ITableGeometry> {
public:
	using CPMUnknown::CPMUnknown;
	PMReal GetColumnWidth(int32 col) const override {
		const Composition::Table* t = ComposedTable(this);
		return t && col >= 0 && col < t->cols ? t->colWidths[static_cast<std::size_t>(col)] : 0;
	}
	PMReal GetTotalWidth() const override {
		const Composition::Table* t = ComposedTable(this);
		return t ? t->Width() : 0;
	}
	PMReal GetRowHeight(int32 row) const override {
		const Composition::Table* t = ComposedTable(this);
		return t && row >= 0 && row < t->rows ? t->rowHeights[static_cast<std::size_t>(row)] : 0;
	}
	PMRect GetCellBounds(const GridAddress& address) const override {
		InterfacePtr<ITableModel> model(this, IID_ITABLEMODEL);
		const Composition::Table* t = ComposedTable(this);
		if (!model || !t || !model->IsValid(address)) return PMRect();
		const GridArea area = model->GetCellArea(address);
		PMReal left = 0, width = 0, height = 0;
		// For widths 50, 60 and 70 and a cell with leftCol 1 and rightCol 3, left becomes 50 and
		// width 130.
		for (int32 c = 0; c < area.rightCol && c < t->cols; ++c)
			(c < area.leftCol ? left : width) += t->colWidths[static_cast<std::size_t>(c)];
		for (int32 r = area.topRow; r < area.bottomRow && r < t->rows; ++r) height += t->rowHeights[static_cast<std::size_t>(r)];
		std::shared_ptr<const TableLayoutData> layout = LayoutOf(this);
		const PMReal top = area.topRow < static_cast<int32>(layout->rows.size())
							   ? layout->rows[static_cast<std::size_t>(area.topRow)].position.y
							   : 0;
		return PMRect(left, top, left + width, top + height);
	}
};

}  // namespace

// Null without a model, a frame list or a composed entry for the table. The result points into the
// frame list's composition, so don't hold it across a recomposition.
const Composition::Table* ComposedTable(const IPMUnknown* table, const Composition** composition) {
	InterfacePtr<ITableModel> model(table, IID_ITABLEMODEL);
	if (!model) return nullptr;
	InterfacePtr<IPMUnknown> story(model->GetStoryRef(), IID_IUNKNOWN);
	const FrameListImpl* frames = FrameListImpl::Of(story);
	if (!frames) return nullptr;
	const Composition& composed = frames->Composed();
	if (composition) *composition = &composed;
	return composed.FindTable(::GetUID(table));
}

// Expects the tables in made to have no frames yet, since kept UIDs are appended in part order. If
// a table had 3 frames and now has 2 parts, the first two stay and the third becomes spare.
void KeepTableFrames(IDataBase* db, const Composition& before, Composition& made) {
	if (!db) return;
	Journal::Suspend suspend;
	std::vector<UID> spare;
	for (const Composition::Table& old : before.tables) {
		const Composition::Table* now = made.FindTable(old.table);
		const std::size_t keep = now ? std::min(now->parts.size(), old.frames.size()) : 0;
		for (std::size_t i = 0; i < old.frames.size(); ++i) {
			// The cast is sound because now points into made, which is not const.
			if (i < keep) const_cast<Composition::Table*>(now)->frames.push_back(old.frames[i]);
			else spare.push_back(old.frames[i]);
		}
	}
	for (Composition::Table& table : made.tables) {
		while (table.frames.size() < table.parts.size()) {
			if (!spare.empty()) {
				table.frames.push_back(spare.back());
				spare.pop_back();
			} else {
				table.frames.push_back(db->NewUID(kTableFrameBoss));
			}
		}
		// Kept frames are set again too, as their part may have moved to another column. An
		// overset part stores kInvalidUID, for which QueryFrame returns null.
		for (std::size_t k = 0; k < table.parts.size(); ++k) {
			const Composition::Part& part = table.parts[k];
			const UID column = part.column >= 0 ? made.columns[static_cast<std::size_t>(part.column)].column : kInvalidUID;
			if (TableFrame* frame = TableFrameOf(db, table.frames[k])) frame->Set(table.table, column, static_cast<int32>(k));
		}
	}
	// Deleted last, once each table has had its chance to reuse them.
	for (UID uid : spare) db->DeleteUID(uid);
}

}  // namespace host

REGISTER_PMINTERFACE(host::TableFrame, kTableFrameImpl);
REGISTER_PMINTERFACE(host::TableLayout, kTableLayoutImpl);
REGISTER_PMINTERFACE(host::TableGeometry, kTableGeometryImpl);

// Layout and geometry are added to the table model's boss, which lets ComposedTable query
// ITableModel from the same object.
static const host::HostResourceRegistrar gTableLayoutClasses(
	{ClassDef{kTableFrameBoss, kInvalidClass, {{IID_ITABLEFRAME, kTableFrameImpl}}, "kTableFrameBoss"}},
	{AddInDef{kTableModelBoss, {{IID_ITABLELAYOUT, kTableLayoutImpl}, {IID_ITABLEGEOMETRY, kTableGeometryImpl}}}});
