/*
 * Handles the host's draw event for page items and paints spreadsheet-like labels around the
 * tables in a text frame. HandleDrawEvent sifts out items that hold no table, reads the current
 * selection and lets the workspace's label option decide which tables to label.
 * DrawAdornmentOnTable then walks the parts a table is split into across frames and draws name
 * tab, row numbers and column letters for each, with DrawRowLabels handling one range of rows at a
 * time. Positions are taken from the table's layout and converted to the coordinates of the drawn
 * item, which the port uses. No state outlives a call, and the port's settings are restored at the
 * end.
 */
#include <string>

#include "AutoGSave.h"
#include "CPMUnknown.h"
#include "CreateObject.h"
#include "GraphicsData.h"
#include "IActiveContext.h"
#include "IDocument.h"
#include "IDrwEvtDispatcher.h"
#include "IDrwEvtHandler.h"
#include "IFontInstance.h"
#include "IFontMgr.h"
#include "IFrameList.h"
#include "IGraphicsPort.h"
#include "IHierarchy.h"
#include "IIntData.h"
#include "IMultiColumnTextFrame.h"
#include "INumoContext.h"
#include "INumoFormulaList.h"
#include "INumoUIPanelUtils.h"
#include "INumoUISelectionSuite.h"
#include "IPMFont.h"
#include "ISelectionManager.h"
#include "ISession.h"
#include "IShape.h"
#include "ITableFrame.h"
#include "ITableGeometry.h"
#include "ITableLayout.h"
#include "ITableModel.h"
#include "ITableModelList.h"
#include "ITextFrameColumn.h"
#include "InterfacePtr.h"
#include "NumoCheck.h"
#include "NumoModelIDs.h"
#include "NumoUIID.h"
#include "PlugInRegistration.h"
#include "TransformUtils.h"
#include "UtilsBoss.h"

namespace {

// The size in points of the labels' font.
constexpr PMReal kRowNumberFontSize = 10.0;
// Width of a row number's cell, height of a column band and of the name tab.
constexpr PMReal kRowCellWidth = 25;
// The name tab starts two of these heights above the table, which leaves one height for the column
// letters between them. The text offsets further down are plain numbers chosen for this height and
// have to be changed with it.
constexpr PMReal kBandHeight = 18;

// The port takes UTF-16, so a code point beyond 0xFFFF becomes a surrogate pair. For 0x1F600 the
// remainder is 0xF600: its upper bits give 0xD83D and its lower ten bits 0xDE00.
std::u16string UTF16(const WideString& text) {
	std::u16string out;
	for (char32_t c : text.GetText()) {
		if (c >= 0x10000) {
			out.push_back(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
			out.push_back(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
		} else {
			out.push_back(static_cast<char16_t>(c));
		}
	}
	return out;
}

void ShowText(IGraphicsPort* port, const WideString& text, PMReal x, PMReal y) {
	const std::u16string units = UTF16(text);
	// The count is in UTF-16 units, not characters: one character outside the basic plane counts
	// as two. The buffer is a local that lives until the call returns.
	port->show(x, y, static_cast<int32>(units.size()), units.data(), 1, 0, 0);
}

void SetColour(IGraphicsPort* port, int32 red, int32 green, int32 blue) {
	// The port wants components from 0 to 1. Dividing by 255.0 and not 255 keeps the fraction: 50
	// becomes about 0.196, where integer division would give 0.
	port->setrgbcolor(red / 255.0, green / 255.0, blue / 255.0);
}

// The fill of a row cell or a column band: selected, or by the alternation flag.
void SetLabelFill(IGraphicsPort* port, bool selected, int16 alternation) {
	// Selection wins over the alternating shades, so a highlighted label looks the same whichever
	// shade was due.
	if (selected) SetColour(port, 255, 243, 167);
	else if (alternation == 0) SetColour(port, 216, 232, 255);
	else SetColour(port, 191, 218, 255);
}

// Two steps in a fixed order: the part's matrix takes the point to the pasteboard, and from there
// it goes into the item's own space. The point is passed by value, so the caller's copy is
// unchanged.
PMPoint ToInner(const PMMatrix& m, PMPoint p, const IPMUnknown* item) {
	m.Transform(&p);
	TransformPasteboardPointToInner(item, &p);
	return p;
}

}  // namespace

// Draws labels around the tables of the layout view, as the label option chooses them: a name tab above each part
// of a table, column letters in bands above and below it, row numbers left and right of its rows, the selection
// highlighted. Called by the host for every page item it draws.
class NumoUIDrwEvtHandler : public CPMUnknown<IDrwEvtHandler> {
public:
	explicit NumoUIDrwEvtHandler(IPMUnknown* boss) : CPMUnknown<IDrwEvtHandler>(boss) {}

	// UnRegister has to name the same event and handler to undo this registration.
	void Register(IDrwEvtDispatcher* dispatcher) override {
		if (dispatcher) dispatcher->RegisterHandler(kPageItemDrawEvent, this, 3);
	}
	void UnRegister(IDrwEvtDispatcher* dispatcher) override {
		if (dispatcher) dispatcher->UnRegisterHandler(kPageItemDrawEvent, this);
	}

	bool16 HandleDrawEvent(ClassID eventID, void* drawEventData) override {
		// The event is tested before the data is cast, because the void pointer can be read as
		// DrawEventData only for this kind of event.
		if (eventID != kPageItemDrawEvent) return kFalse;
		if (!NUMO_CHECK(drawEventData)) return kFalse;
		const DrawEventData* data = static_cast<const DrawEventData*>(drawEventData);
		if (data->flags & 0x1000) return kFalse;

		ISession* session = GetExecutionContextSession();
		IActiveContext* activeContext = session ? session->GetActiveContext() : nullptr;
		if (!NUMO_CHECK(activeContext)) return kFalse;
		IDocument* frontDocument = activeContext->GetContextDocument();
		// Having no document in front is ordinary, so unlike a missing context it is not logged.
		if (!frontDocument) return kFalse;

		if (!NUMO_CHECK(data->changedByItem)) return kFalse;
		InterfacePtr<IShape> shape(data->changedByItem, IID_ISHAPE);
		if (!NUMO_CHECK(shape)) return kFalse;
		IDataBase* db = ::GetDataBase(shape);
		InterfacePtr<IHierarchy> hierarchy(shape, IID_IHIERARCHY);
		if (!NUMO_CHECK(hierarchy)) return kFalse;

		// A text frame is drawn as an outer item whose first child is the multi-column frame. The
		// count is tested first, since child 0 exists only when there is one.
		if (hierarchy->GetChildCount() <= 0) return kFalse;
		const UID childUID = hierarchy->GetChildUID(0);
		if (!db) return kFalse;
		InterfacePtr<IMultiColumnTextFrame> textFrame(db, childUID, IID_IMULTICOLUMNTEXTFRAME);
		// Not logged: the event arrives for graphics and groups too, and their first child is
		// simply no text frame.
		if (!textFrame) return kFalse;
		InterfacePtr<ITableModelList> tableList(db, textFrame->GetTextModelUID(), IID_ITABLEMODELLIST);
		if (!NUMO_CHECK(tableList)) return kFalse;
		if (tableList->GetModelCount() <= 0) return kFalse;

		// These values stand for no selection: no table, a default area and frame -1. They remain
		// when there is no suite or when it cannot supply a value.
		UID selectedTableUID = kInvalidUID;
		GridArea selArea;
		int32 frameNum = -1;
		InterfacePtr<INumoUISelectionSuite> suite(activeContext->GetContextSelection(), IID_INUMOUISELECTIONSUITE);
		if (activeContext->GetContextSelection() && suite) {
			if (suite->CanGetTableUID()) {
				selectedTableUID = suite->GetTableUID();
				// A suite that claims it can name a table must not return the empty value. If it
				// does, that is logged and nothing is drawn; the area and the frame below follow
				// the same rule.
				if (!NUMO_CHECK_TRUE(selectedTableUID != kInvalidUID)) return kFalse;
			}
			if (suite->CanGetSelectedArea()) {
				selArea = suite->GetSelectedArea();
				if (!NUMO_CHECK_TRUE(selArea != GridArea())) return kFalse;
			}
			if (suite->CanGetSelectedFrame()) {
				frameNum = suite->GetSelectedFrame();
				if (!NUMO_CHECK_TRUE(frameNum != -1)) return kFalse;
			}
		}

		GraphicsData* graphicsData = data->gd;
		if (!NUMO_CHECK(graphicsData)) return kFalse;
		IGraphicsPort* graphicsPort = graphicsData->GetGraphicsPort();
		if (!NUMO_CHECK(graphicsPort)) return kFalse;

		// Saves the port's state and restores it when the object goes out of scope, on every way
		// out from here. Without it the colours, opacity and font set for the labels would carry
		// over into the host's next drawing.
		AutoGSave autoGSave(graphicsPort);
		InterfacePtr<IIntData> labelOption(frontDocument->GetDocWorkSpace(), IID_INUMOLABELOPTION);
		if (!NUMO_CHECK(labelOption)) return kFalse;
		const int32 option = labelOption->Get();
		// Option 0 labels only the selected table, and only when formulas are counted in its
		// context. Options 1 and 2 go through all the story's tables, 1 passing over those without
		// formulas. Any other value draws nothing.
		if (option == 0) {
			InterfacePtr<INumoFormulaList> formulaList(db, db->GetRootUID(), IID_INUMOFORMULALIST);
			if (formulaList && formulaList->GetCountInContext(selectedTableUID) > 0) {
				InterfacePtr<ITableLayout> tableLayout(db, selectedTableUID, IID_ITABLELAYOUT);
				if (NUMO_CHECK(tableLayout)) DrawAdornmentOnTable(shape, graphicsPort, tableLayout, selArea, frameNum);
			}
		} else if (option == 1 || option == 2) {
			for (int32 i = 0; i < tableList->GetModelCount(); ++i) {
				const UID tableUID = tableList->GetNthModelUID(i);
				InterfacePtr<INumoFormulaList> formulaList(db, db->GetRootUID(), IID_INUMOFORMULALIST);
				if (!NUMO_CHECK(formulaList)) break;
				// A table without formulas is merely skipped, whereas a missing formula list or
				// layout ends the loop.
				if (option == 1 && formulaList->GetCountInContext(tableUID) <= 0) continue;
				InterfacePtr<ITableLayout> tableLayout(db, tableUID, IID_ITABLELAYOUT);
				if (!NUMO_CHECK(tableLayout)) break;
				if (tableUID == selectedTableUID) {
					DrawAdornmentOnTable(shape, graphicsPort, tableLayout, selArea, frameNum);
				} else {
					// The selection belongs to one table only. The others get the same values that
					// stand for no selection, so the highlighted cells are not repeated in them.
					GridArea noArea;
					DrawAdornmentOnTable(shape, graphicsPort, tableLayout, noArea, -1);
				}
			}
		}
		// Every path returns kFalse, so the event is not claimed and the item's own drawing goes
		// on.
		return kFalse;
	}

	void DrawAdornmentOnTable(IShape* shape, IGraphicsPort* graphicsPort, ITableLayout* tableLayout, GridArea& selArea,
							  int32 frameNum) {
		InterfacePtr<IFontMgr> fontMgr(GetExecutionContextSession(), IID_IFONTMGR);
		if (!NUMO_CHECK(fontMgr)) return;
		InterfacePtr<IPMFont> font(fontMgr->QueryFont(PMString("Verdana", PMString::kNoTranslateDuringCall), 2, 0x40000000, 0.7, 0));
		if (!NUMO_CHECK(font)) return;
		// The matrix scales the font to size 10, the size given to selectfont wherever labels are
		// drawn. The two must agree, or the widths measured here would not fit the text drawn and
		// the labels would sit off centre.
		InterfacePtr<IFontInstance> fontInstance(fontMgr->QueryFontInstance(font, PMMatrix(10, 0, 0, 10, 0, 0), 0));
		if (!NUMO_CHECK(fontInstance)) return;
		if (!NUMO_CHECK(tableLayout)) return;
		InterfacePtr<ITableModel> tableModel(tableLayout, IID_ITABLEMODEL);
		InterfacePtr<ITableGeometry> tableGeometry(tableLayout, IID_ITABLEGEOMETRY);
		InterfacePtr<INumoContext> context(tableLayout, IID_INUMOCONTEXT);
		if (!NUMO_CHECK(tableModel) || !NUMO_CHECK(tableGeometry) || !NUMO_CHECK(context)) return;

		// The right column and bottom row lie just past the selection. An area from row 2 to
		// bottom row 5 gives start 2 and count 3, that is rows 2, 3 and 4.
		const int32 selLeft = selArea.leftCol, selRight = selArea.rightCol;
		const RowRange selRows(selArea.topRow, selArea.bottomRow - selArea.topRow);
		const int32 numCols = tableModel->GetTotalCols().count;
		int16 alternation = 0;

		InterfacePtr<IFrameList> storyFrames(tableModel->GetStoryRef(), IID_IFRAMELIST);
		int32 k = 0;
		// k counts the parts in step with the iterator. The first overset part ends the loop,
		// since it has no place on the page to draw at.
		for (auto frame = tableLayout->begin_frame_iterator(); frame != tableLayout->end_frame_iterator(); ++frame, ++k) {
			if (frame->overset) break;
			const PMRect& F = frame->frameBounds;
			const PMRect& C = frame->cellsBounds;
			const PMMatrix M = frame->transform;
			const PMPoint P = ToInner(M, F.LeftTop(), shape);

			// Name tab.
			const PMString name = context->GetName();
			// The tab is 10 points wider than the name and the text starts 5 points in, leaving 5
			// on each side.
			const PMReal nameWidth = fontInstance->GetAdvanceWidth(name);
			graphicsPort->newpath();
			SetColour(graphicsPort, 231, 242, 255);
			graphicsPort->setopacity(1.0, 1);
			// With the part's top at 100 the tab spans 64 to 82 and the name's baseline lies at
			// 79, three points above the tab's lower edge.
			graphicsPort->fillrect(P.x, P.y - 2 * kBandHeight, nameWidth + 10, kBandHeight);
			graphicsPort->newpath();
			SetColour(graphicsPort, 50, 50, 50);
			graphicsPort->setopacity(1.0, 1);
			graphicsPort->selectfont(font, 10);
			ShowText(graphicsPort, WideString(name), P.x + 5, P.y - 21);

			// Row numbers.
			const PMReal frameWidth = F.right - F.left;
			for (RowRange rows : {frame->headerRows, frame->bodyRows, frame->footerRows})
				DrawRowLabels(graphicsPort, tableLayout, shape, *frame, M, font, fontInstance, rows, selRows, frameWidth,
							  kRowCellWidth, alternation);

			// Column letters.
			auto row0 = tableLayout->begin_row_iterator(0);
			// The bands take their height on the page from the first row's position; a table that
			// yields no row falls back to the origin.
			const PMPoint R = row0 != tableLayout->end_row_iterator() ? ToInner(M, row0->position, shape) : ToInner(M, PMPoint(), shape);
			alternation = 0;
			const PMReal H = C.bottom - C.top;
			const PMReal m2 = fontInstance->GetXHeight();
			// The selection's frame counts the story's text frames: compare it with the story's index of this part's
			// frame, not with the part's own number.
			const int32 frameInStory = StoryFrameIndex(storyFrames, frame->tableFrame, k);
			// For a selection in story frame 1 this holds for the parts in frames 1 and 2 but not
			// for one in frame 0, so the column highlight starts where the selection stands.
			const bool columnsHighlighted = frameNum - frameInStory <= 0;
			for (int32 c = 0; c < numCols; ++c) {
				GridAddress anchor;
				bool found = false;
				// The band's width comes from a real cell, so one is needed that spans just this
				// column; a merged cell would give the width of several. If columns 0 and 1 are
				// merged in the first body row, the next row is tried. A column without such a
				// cell in this part's body rows gets no letter.
				for (int32 r = frame->bodyRows.start; r < frame->bodyRows.start + frame->bodyRows.count; ++r) {
					const GridAddress at(r, c);
					if (tableModel->IsAnchor(at) && tableModel->GetCellSpan(at).colSpan == 1) {
						anchor = at;
						found = true;
						break;
					}
				}
				if (!found) continue;
				PMRect Q = tableGeometry->GetCellBounds(anchor);
				M.Transform(&Q);
				TransformPasteboardRectToInner(shape, &Q);
				const PMReal wQ = Q.right - Q.left;
				const PMReal xQ = F.left + Q.left;
				const WideString letters(Utils<INumoUIPanelUtils>()->ConvertIntToLetters(c));
				const PMReal wL = fontInstance->GetAdvanceWidth(letters);

				// Fills are half transparent so that what lies beneath stays visible; the opacity
				// goes back to full before the text is drawn.
				graphicsPort->setopacity(0.5, 1);
				SetLabelFill(graphicsPort, columnsHighlighted && selLeft <= c && c < selRight, alternation);
				graphicsPort->newpath();
				graphicsPort->fillrect(xQ, R.y - kBandHeight, wQ, kBandHeight);
				graphicsPort->newpath();
				graphicsPort->fillrect(xQ, R.y + H - 2 * F.top, wQ, kBandHeight);

				SetColour(graphicsPort, 50, 50, 50);
				graphicsPort->setopacity(1.0, 1);
				graphicsPort->selectfont(font, 10);
				// Centres the letters in the band: a width of 60 and letters 8 wide leave 26 on
				// either side.
				const PMReal xL = Q.left + (wQ - wL) / 2 + F.left;
				ShowText(graphicsPort, letters, xL, R.y - 5);
				ShowText(graphicsPort, letters, xL, R.y + H - F.top + m2 + 7);
				// Switched only after a column has been drawn, so that a skipped column does not
				// put two equal shades side by side.
				alternation = alternation == 0 ? 1 : 0;
			}
		}
	}

	// Numbers the rows of one range of a part left and right of them.
	void DrawRowLabels(IGraphicsPort* graphicsPort, ITableLayout* tableLayout, IShape* shape, const TableFrameInfo& frame,
					   PMMatrix M, IPMFont* font, IFontInstance* fontInstance, RowRange rows, RowRange selRows,
					   PMReal frameWidth, PMReal cellWidth, short& alternation) {
		// A part without header or footer rows passes an empty range, for which there is no last
		// row to stop at.
		if (rows.count == 0) return;
		const PMReal m1 = fontInstance->GetCapHeight();
		const int32 last = rows.start + rows.count - 1;
		IDataBase* db = ::GetDataBase(tableLayout);
		// The iterator would run on past the range, so the index is compared as well: start 2 and
		// count 3 make 4 the last row labelled.
		for (auto row = tableLayout->begin_row_iterator(rows.start);
			 row != tableLayout->end_row_iterator() && row->index <= last; ++row) {
			InterfacePtr<ITableFrame> tableFrame(db, row->tableFrame, IID_ITABLEFRAME);
			if (!NUMO_CHECK(tableFrame)) return;
			// Climbs from the row's table frame through its text column to the outer frame item. A
			// missing link is logged and ends the labels of this range. The Query calls return
			// counted references, which the InterfacePtrs release.
			InterfacePtr<ITextFrameColumn> column(tableFrame->QueryFrame());
			if (!NUMO_CHECK(column)) return;
			InterfacePtr<IHierarchy> columnHierarchy(column, IID_IHIERARCHY);
			if (!NUMO_CHECK(columnHierarchy)) return;
			InterfacePtr<IHierarchy> multiColumnFrame(columnHierarchy->QueryParent());
			if (!NUMO_CHECK(multiColumnFrame)) return;
			InterfacePtr<IHierarchy> spline(multiColumnFrame->QueryParent());
			if (!NUMO_CHECK(spline)) return;

			const int32 i = row->index;
			// Row indices count from 0, as in the selection; only the printed number is one
			// higher.
			const bool selected = selRows.start <= i && i < selRows.start + selRows.count;
			graphicsPort->setopacity(0.5, 1);
			SetLabelFill(graphicsPort, selected, alternation);
			const WideString text(std::to_string(i + 1).c_str());
			const PMReal textWidth = fontInstance->GetAdvanceWidth(text);
			// Where the row stands in this part (a repeated footer row stands elsewhere in each part), in the
			// coordinates of the item being drawn, which the port draws in.
			const PMPoint T = ToInner(M, frame.RowPosition(i), shape);
			const PMReal h = row->height;
			graphicsPort->newpath();
			// One cell ends at the row's left edge and the other starts a frame width further
			// right: with the edge at 100 the left cell covers 75 to 100.
			graphicsPort->fillrect(T.x - cellWidth, T.y, cellWidth, h);
			graphicsPort->newpath();
			graphicsPort->fillrect(T.x + frameWidth, T.y, cellWidth, h);

			SetColour(graphicsPort, 50, 50, 50);
			graphicsPort->setopacity(1.0, 1);
			graphicsPort->selectfont(font, kRowNumberFontSize);
			// The baseline that centres the digits by their cap height, half a point lower: a row
			// 20 high with a cap height of 7 gives 14, so the digits reach from 7 to 14 below the
			// row's top.
			const PMReal y = T.y + (h + m1) / 2 + 0.5;
			ShowText(graphicsPort, text, (cellWidth - textWidth) / 2 + T.x - cellWidth, y);
			ShowText(graphicsPort, text, (cellWidth - textWidth) / 2 + T.x + frameWidth, y);
			// The flag is the caller's own, passed by reference, so the shades keep alternating
			// from the header rows through the body to the footer.
			alternation = alternation == 0 ? 1 : 0;
		}
	}

private:
	// The index in the story's frame list of the text frame a part of the table stands in; the part's own number
	// when it cannot be told.
	static int32 StoryFrameIndex(IFrameList* storyFrames, UID tableFrameUID, int32 k) {
		// A table that begins in the story's third frame has part number 0 but frame index 2, and
		// the selection reports the latter. The part number is the fallback when there is no frame
		// list, no table frame or no match.
		if (!storyFrames) return k;
		InterfacePtr<ITableFrame> tableFrame(::GetDataBase(storyFrames), tableFrameUID, IID_ITABLEFRAME);
		const int32 index = tableFrame ? storyFrames->GetFrameIndex(tableFrame->GetTextFrameColumnUID()) : -1;
		return index >= 0 ? index : k;
	}
};

REGISTER_PMINTERFACE(NumoUIDrwEvtHandler, kNumoUIDrwEvtHandlerImpl);
