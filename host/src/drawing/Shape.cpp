// How a spline draws itself: its edge, its text frame's lines and table parts, then the page-item draw event.
#include <algorithm>

#include "CPMUnknown.h"
#include "CreateObject.h"
#include "GraphicsData.h"
#include "IDrwEvtDispatcher.h"
#include "IDrwEvtHandler.h"
#include "IFontMgr.h"
#include "IGeometry.h"
#include "IHierarchy.h"
#include "IMultiColumnTextFrame.h"
#include "IPMFont.h"
#include "IShape.h"
#include "ITableModel.h"
#include "ITextFrameColumn.h"
#include "InterfacePtr.h"
#include "PlugInRegistration.h"
#include "core/HostContext.h"
#include "core/HostResourceRegistrar.h"
#include "core/RuntimeListener.h"
#include "drawing/Dispatcher.h"
#include "drawing/GraphicsPort.h"
#include "fonts/Faces.h"
#include "layout/Composer.h"
#include "layout/Layout.h"
#include "text/TextModel.h"

namespace host::drawing {
namespace {

// Shows the characters from start up to but not including end, with y as the baseline. Invisible
// characters and line ends are dropped and a tab becomes one space, so the number of units shown
// can differ from end minus start.
void ShowText(IGraphicsPort* port, const std::u32string& text, int32 start, int32 end, PMReal x, PMReal y) {
	std::u16string shown;
	for (int32 i = start; i < end; ++i) {
		const char32_t c = text[static_cast<std::size_t>(i)];
		if (fonts::IsInvisible(c) || c == U'\r' || c == U'\n') continue;
		if (c >= 0x10000) {
			// The port takes UTF-16, so a character above U+FFFF goes out as a surrogate pair:
			// U+1F600 leaves 0xF600 after the subtraction, which gives 0xD83D and 0xDE00.
			shown.push_back(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
			shown.push_back(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
		} else {
			shown.push_back(static_cast<char16_t>(c == U'\t' ? U' ' : c));
		}
	}
	// A range with nothing visible, such as a lone line end, makes no call on the port.
	if (!shown.empty()) port->show(x, y, static_cast<int32>(shown.size()), shown.data());
}

// Uses the colour and line width already set on the port, so callers set both first. Starting a
// new path keeps earlier path pieces out of the stroke.
void StrokeRect(IGraphicsPort* port, const PMRect& r) {
	port->newpath();
	port->rectpath(r.left, r.top, r.Width(), r.Height());
	port->stroke();
}

// The host's own drawing comes first and the event handlers draw on top of it. Nothing is kept
// between draws: the geometry, story and composition are looked up afresh each time.
class Shape final : public CPMUnknown<IShape> {
public:
	using CPMUnknown::CPMUnknown;

	void Draw(GraphicsData* gd, int32 flags) override {
		IGraphicsPort* port = gd ? gd->GetGraphicsPort() : nullptr;
		if (!port) return;
		const UID self = ::GetUID(this);
		// Marks what follows on the port as the host's drawing for this item. The mark changes to
		// the handlers just before the event is dispatched and goes back at the end, so the three
		// calls must stay in this order.
		SetDrawing(port, self, Source::kHost);
		port->gsave();
		// The frame's edge is a guide on the screen; a printed or exported page has none.
		if ((flags & DrawEventData::kDrawingForOutput) == 0) {
			port->setrgbcolor(0.62, 0.62, 0.62);
			port->setlinewidth(0.5);
			StrokeRect(port, GetPaintedBBox());
		}
		DrawText(port);
		// The state is restored before the event goes out, so handlers do not start with the
		// colour, line width or font that the host's drawing left behind.
		port->grestore();
		// The handlers draw on what the host drew, in the item's inner coordinates.
		InterfacePtr<IDrwEvtDispatcher> dispatcher(QueryDispatcher());
		if (dispatcher) {
			RegisterHandlers();
			SetDrawing(port, self, Source::kHandlers);
			DrawEventData data;
			data.changedByItem = const_cast<IPMUnknown*>(static_cast<const IPMUnknown*>(this));
			data.flags = flags;
			data.gd = gd;
			dispatcher->DispatchDrawEvent(kPageItemDrawEvent, &data);
		}
		SetDrawing(port, self, Source::kHost);
	}

	PMRect GetPaintedBBox() const override {
		InterfacePtr<IGeometry> geometry(this, IID_IGEOMETRY);
		return geometry ? geometry->GetBounds() : PMRect();
	}

private:
	// The text frame is the first child in the item's hierarchy. An item with no child, or whose
	// child is not a text frame, draws no text; the same holds when the story or its frame list is
	// not the host's own type.
	void DrawText(IGraphicsPort* port) const {
		InterfacePtr<IHierarchy> h(this, IID_IHIERARCHY);
		IDataBase* db = ::GetDataBase(this);
		InterfacePtr<IMultiColumnTextFrame> frame(db, h && h->GetChildCount() > 0 ? h->GetChildUID(0) : kInvalidUID,
												  IID_IMULTICOLUMNTEXTFRAME);
		if (!frame) return;
		InterfacePtr<ITextModel> model(frame->QueryTextModel());
		const TextModelImpl* story = TextModelImpl::Of(model);
		InterfacePtr<IFrameList> frames(model ? model->QueryFrameList() : nullptr);
		const FrameListImpl* list = FrameListImpl::Of(frames);
		if (!story || !list) return;
		const Composition& composed = list->Composed();
		const fonts::Face& face = fonts::TextFace();
		InterfacePtr<IFontMgr> fontMgr(HostContext::Current()->Session(), IID_IFONTMGR);
		InterfacePtr<IPMFont> font(fontMgr ? fontMgr->QueryFont(PMString(face.Family().c_str(), PMString::kNoTranslateDuringCall))
										   : nullptr);
		// Selected once for all columns. The table cells drawn by DrawPart rely on this font too,
		// as they set only colours and line widths.
		port->selectfont(font, fonts::kTextSize);
		for (int32 i = 0; i < frame->GetColumnCount(); ++i) {
			InterfacePtr<ITextFrameColumn> column(frame->QueryColumn(i));
			InterfacePtr<IGeometry> geometry(column, IID_IGEOMETRY);
			// The index is the column's place in the story's whole frame list, not in this frame.
			// A story's second frame can thus have its column 0 at index 1, and that index picks
			// the composed lines and table parts.
			const int32 index = list->GetFrameIndex(::GetUID(column));
			if (!geometry || index < 0) continue;
			const PMRect box = geometry->GetBounds();
			port->setrgbcolor(0, 0, 0);
			for (const Composition::Line& line : composed.columns[static_cast<std::size_t>(index)].lines)
				ShowText(port, story->Text(), line.start, line.end, box.left, box.top + line.baseline);
			for (const Composition::Table& table : composed.tables)
				for (const Composition::Part& part : table.parts)
					if (part.column == index) DrawPart(port, *story, table, part, box);
		}
	}

	// Draws the rows of one table that fall into one column. The top of the part is measured from
	// the top of the column, and the row tops from the top of the part.
	void DrawPart(IGraphicsPort* port, const TextModelImpl& story, const Composition::Table& table,
				  const Composition::Part& part, const PMRect& box) const {
		InterfacePtr<ITableModel> model(story.DataBase(), table.table, IID_ITABLEMODEL);
		if (!model) return;
		const PMReal left = box.left, top = box.top + part.top;
		const PMReal lineHeight = fonts::TextFace().LineHeight() * fonts::kTextSize;
		const PMReal ascent = fonts::TextFace().Ascent() * fonts::kTextSize;
		// The rows shown, in drawing order, side by side with part.rowTops. A header of row 0, a
		// body of 2 rows from row 3 and no footer give 0, 3, 4.
		std::vector<int32> rows;
		for (RowRange range : {part.header, part.body, part.footer})
			for (int32 r = range.start; r < range.start + range.count; ++r) rows.push_back(r);
		port->setlinewidth(0.5);
		for (std::size_t i = 0; i < rows.size() && i < part.rowTops.size(); ++i) {
			const int32 row = rows[i];
			PMReal x = left;
			for (int32 col = 0; col < table.cols; ++col) {
				const PMReal w = table.colWidths[static_cast<std::size_t>(col)];
				const GridAddress anchor = model->GetCellAnchor(GridAddress(row, col));
				const GridSpan span = model->GetCellSpan(GridAddress(row, col));
				// A merged cell is drawn once in each part, from the first of its rows that the part shows.
				const bool first = anchor.col == col && (i == 0 || rows[i - 1] < anchor.row || rows[i - 1] >= anchor.row + span.rowSpan);
				// Take a cell spanning rows 2 to 4 in a part that shows 0, 3, 4. At row 3 the row
				// before is 0, outside the span, so the cell is drawn; at row 4 the row before is
				// 3, inside it, so it is skipped.
				if (first) {
					PMReal w2 = 0, h = 0;
					// The width covers the spanned columns, cut at the table's last column.
					for (int32 c = col; c < col + span.colSpan && c < table.cols; ++c) w2 += table.colWidths[static_cast<std::size_t>(c)];
					// The height adds up only the rows shown here. In the example above it is the
					// heights of rows 3 and 4, without row 2.
					for (std::size_t j = i; j < rows.size() && rows[j] < anchor.row + span.rowSpan; ++j)
						h += table.rowHeights[static_cast<std::size_t>(rows[j])];
					const PMRect cell(x, top + part.rowTops[i], x + w2, top + part.rowTops[i] + h);
					port->setrgbcolor(0.55, 0.55, 0.55);
					StrokeRect(port, cell);
					// The text appears only where the cell's first row is shown. A part that
					// continues a merged cell draws its box and leaves it empty, so the text is
					// not repeated.
					if (anchor.row == row) {
						const std::optional<CellThread> thread = story.FindCell(model->GetCellContentUID(anchor));
						if (thread) {
							port->setrgbcolor(0, 0, 0);
							// The last character of the cell's thread is left out of the line
							// breaking. The lines are broken to the cell's width less the inset on
							// both sides.
							const auto lines = BreakLines(story.Text(), thread->start, thread->start + thread->length - 1,
														  w2 - 2 * Composition::kCellInsetX);
							// This is a baseline, not a line top, so the ascent is added once for
							// the first line; each further line is one line height lower.
							PMReal y = cell.top + Composition::kCellInsetY + ascent;
							for (const auto& [a, b] : lines) {
								ShowText(port, story.Text(), a, b, cell.left + Composition::kCellInsetX, y);
								y += lineHeight;
							}
						}
					}
				}
				// Columns covered by a merged cell move x on as well, otherwise the cells to their
				// right would shift left.
				x += w;
			}
		}
		// The table's border is stroked last so that it lies over the grey cell edges.
		port->setrgbcolor(0.25, 0.25, 0.25);
		port->setlinewidth(Composition::kTableBorder);
		StrokeRect(port, PMRect(left, top, left + table.Width(), top + part.height));
	}
};

}  // namespace
}  // namespace host::drawing

REGISTER_PMINTERFACE(host::drawing::Shape, kShapeImpl);

static const host::HostResourceRegistrar gShapeClasses({}, {AddInDef{kSplineItemBoss, {{IID_ISHAPE, kShapeImpl}}}});
