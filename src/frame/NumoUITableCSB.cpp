#include <algorithm>
#include <optional>
#include <vector>

#include "CPMUnknown.h"
#include "ICellContent.h"
#include "INumoUISelectionSuite.h"
#include "ITableModel.h"
#include "ITableTarget.h"
#include "ITableTextContainer.h"
#include "ITextModel.h"
#include "ITextStoryThread.h"
#include "InterfacePtr.h"
#include "NumoCheck.h"
#include "NumoUIFormatAttributes.h"
#include "NumoUIFrameLookup.h"
#include "NumoUIID.h"
#include "NumoUITableArea.h"
#include "PlugInRegistration.h"

// The plug-in's selection suite for a selection of table cells: the table, its selected area, the frame of the first
// selected cell, and the format attributes of the selected cells' text.
class NumoUITableCSB : public CPMUnknown<INumoUISelectionSuite> {
public:
	explicit NumoUITableCSB(IPMUnknown* boss) : CPMUnknown<INumoUISelectionSuite>(boss) {}

	bool16 CanGetTableUID() const override {
		InterfacePtr<ITableTarget> tableTarget(this, IID_ITABLETARGET);
		return NUMO_CHECK(tableTarget) ? kTrue : kFalse;
	}
	UID GetTableUID() const override {
		InterfacePtr<ITableTarget> tableTarget(this, IID_ITABLETARGET);
		if (!NUMO_CHECK(tableTarget)) return kInvalidUID;
		return tableTarget->GetModelRef().GetUID();
	}
	bool16 CanGetSelectedArea() const override {
		InterfacePtr<ITableTarget> tableTarget(this, IID_ITABLETARGET);
		if (!NUMO_CHECK(tableTarget)) return kFalse;
		return NumoUITableArea::IsNamedArea(tableTarget->GetRange());
	}
	GridArea GetSelectedArea() const override { return NumoUITableArea::AreaOf(this); }
	bool16 CanGetSelectedFrame() const override {
		InterfacePtr<ITextModel> textModel;
		int32 start = 0;
		if (!FirstCellText(textModel, start)) return kFalse;
		return NumoUIFrameLookup::HasFrame(textModel, start);
	}
	int32 GetSelectedFrame() const override {
		InterfacePtr<ITextModel> textModel;
		int32 start = 0;
		if (!FirstCellText(textModel, start)) return -1;
		return NumoUIFrameLookup::FrameIndex(textModel, start);
	}
	bool16 IsTextSelection() override { return kFalse; }

	// Read as the selected cells' texts one by one would be, in time linear in the cells (ReadCells); an area that is
	// not plainly inside the table is read cell by cell, which says what is wrong with it.
	void GetFormulaAttributes(std::shared_ptr<AttributeBossList>& attrList) override {
		if (!NUMO_CHECK(attrList.get())) return;
		attrList->ClearAllOverrides();
		InterfacePtr<ITextModel> textModel;
		InterfacePtr<ITableModel> tableModel;
		std::vector<GridAddress> anchors;
		if (SelectedAnchors(textModel, tableModel, anchors) &&
			NumoUIFormatAttributes::ReadCells(
				textModel, anchors.size(), [&](std::size_t i) { return CellText(tableModel, anchors[i]); }, *attrList))
			return;
		attrList->ClearAllOverrides();
		K2Vector<RangeData> ranges;
		if (!SelectedText(textModel, ranges)) return;
		for (std::size_t i = 0; i < ranges.size(); ++i)
			if (!NumoUIFormatAttributes::ReadRange(textModel, ranges[i], *attrList, i == 0)) return;
	}
	void SetFormulaAttributes(std::shared_ptr<AttributeBossList>& attrList) override {
		if (!NUMO_CHECK(attrList.get())) return;
		InterfacePtr<ITextModel> textModel;
		K2Vector<RangeData> ranges;
		if (!SelectedText(textModel, ranges) || ranges.empty()) return;
		if (!NumoUIFormatAttributes::Apply(textModel, ranges, attrList)) return;
		if (NumoUIFormatAttributes::HoldsCharacterStyle(*attrList)) NumoUIFormatAttributes::EvaluateSelectedFormulas();
	}
	bool16 AllowTextAttrChange() override { return kTrue; }

private:
	// The text of one cell, its closing character left out; (0, 0) when it cannot tell, with found false.
	RangeData GetTextRangeOfCell(ITableModel* tableModel, GridAddress gridAddress, bool* found = nullptr) const {
		if (found) *found = false;
		if (!NUMO_CHECK(tableModel)) return RangeData(0, 0);
		if (!NUMO_CHECK_TRUE(tableModel->IsValid(gridAddress))) return RangeData(0, 0);
		gridAddress = tableModel->GetCellAnchor(gridAddress);
		if (!NUMO_CHECK_TRUE(tableModel->IsValid(gridAddress))) return RangeData(0, 0);
		InterfacePtr<IPMUnknown> cellContent(tableModel->QueryCellContentBoss(gridAddress));
		if (!NUMO_CHECK(cellContent)) return RangeData(0, 0);
		InterfacePtr<ITextStoryThread> textStoryThread(cellContent, IID_ITEXTSTORYTHREAD);
		if (!NUMO_CHECK(textStoryThread)) return RangeData(0, 0);
		const int32 selectionStart = textStoryThread->GetTextStart();
		const int32 selectionEnd = textStoryThread->GetTextEnd() - 1;
		if (!NUMO_CHECK_TRUE(selectionStart <= selectionEnd)) return RangeData(0, 0);
		if (found) *found = true;
		return RangeData(selectionStart, selectionEnd);
	}

	// The table's text and one range per selected cell, in the order of the area, a merged cell once. Only the
	// selected cells are read or written: the cells whose text lies between them in the story are not. An area of no
	// rows or no columns is an empty range at its first cell's text.
	bool SelectedText(InterfacePtr<ITextModel>& textModel, K2Vector<RangeData>& ranges) const {
		InterfacePtr<ITableTarget> tableTarget(this, IID_ITABLETARGET);
		if (!NUMO_CHECK(tableTarget)) return false;
		InterfacePtr<ITableModel> tableModel(tableTarget->QueryModel());
		if (!NUMO_CHECK(tableModel)) return false;
		const GridArea area = tableTarget->GetRange();
		if (NumoUITableArea::IsNamedArea(area) && (area.bottomRow == area.topRow || area.rightCol == area.leftCol)) {
			bool found = false;
			const RangeData first = GetTextRangeOfCell(tableModel, area.TopLeft(), &found);
			if (found) ranges.push_back(RangeData(first.Start(), first.Start()));
			return TableText(tableModel, textModel);
		}
		for (int32 row = area.topRow; row < area.bottomRow; ++row) {
			for (int32 col = area.leftCol; col < area.rightCol; ++col) {
				// A merged cell is read at the first of its addresses in the area.
				const GridAddress anchor = tableModel->GetCellAnchor(GridAddress(row, col));
				if (tableModel->IsValid(anchor) && (std::max(anchor.row, area.topRow) != row || std::max(anchor.col, area.leftCol) != col))
					continue;
				bool found = false;
				const RangeData range = GetTextRangeOfCell(tableModel, GridAddress(row, col), &found);
				if (found) ranges.push_back(range);
			}
		}
		return TableText(tableModel, textModel);
	}

	// The anchors of the selected cells, each once, in the order their texts stand in the story: row by row. False,
	// and nothing logged, for an area that is not plainly inside the table.
	bool SelectedAnchors(InterfacePtr<ITextModel>& textModel, InterfacePtr<ITableModel>& tableModel,
						 std::vector<GridAddress>& anchors) const {
		InterfacePtr<ITableTarget> tableTarget(this, IID_ITABLETARGET);
		tableModel.reset(tableTarget ? tableTarget->QueryModel() : nullptr);
		if (!tableModel) return false;
		const GridArea area = tableTarget->GetRange();
		if (!NumoUITableArea::IsNamedArea(area) || area.bottomRow == area.topRow || area.rightCol == area.leftCol ||
			area.bottomRow > tableModel->GetTotalRows().count || area.rightCol > tableModel->GetTotalCols().count)
			return false;
		for (int32 row = area.topRow; row < area.bottomRow; ++row)
			for (int32 col = area.leftCol; col < area.rightCol; ++col) {
				const GridAddress anchor = tableModel->GetCellAnchor(GridAddress(row, col));
				if (!tableModel->IsValid(anchor)) return false;
				if (std::max(anchor.row, area.topRow) == row && std::max(anchor.col, area.leftCol) == col) anchors.push_back(anchor);
			}
		// A merged cell reaching into the area from above or from the left stands before where it was met.
		auto before = [](const GridAddress& a, const GridAddress& b) { return a.row != b.row ? a.row < b.row : a.col < b.col; };
		if (!std::is_sorted(anchors.begin(), anchors.end(), before)) std::sort(anchors.begin(), anchors.end(), before);
		InterfacePtr<ITableTextContainer> tableTextContainer(tableModel, IID_ITABLETEXTCONTAINER);
		textModel.reset(tableTextContainer ? tableTextContainer->QueryTextModel() : nullptr);
		return textModel != nullptr;
	}

	// The text of the cell anchored at the address, its closing character left out; nothing logged.
	static std::optional<RangeData> CellText(ITableModel* tableModel, const GridAddress& anchor) {
		InterfacePtr<IPMUnknown> cellContent(tableModel->QueryCellContentBoss(anchor));
		InterfacePtr<ITextStoryThread> textStoryThread(cellContent, IID_ITEXTSTORYTHREAD);
		if (!textStoryThread) return std::nullopt;
		const int32 start = textStoryThread->GetTextStart(), end = textStoryThread->GetTextEnd() - 1;
		if (start > end) return std::nullopt;
		return RangeData(start, end);
	}

	static bool TableText(ITableModel* tableModel, InterfacePtr<ITextModel>& textModel) {
		InterfacePtr<ITableTextContainer> tableTextContainer(tableModel, IID_ITABLETEXTCONTAINER);
		if (!NUMO_CHECK(tableTextContainer)) return false;
		textModel.reset(tableTextContainer->QueryTextModel());
		return NUMO_CHECK(textModel);
	}

	// The story of the table and the text start of the first selected cell, found from its anchor.
	bool FirstCellText(InterfacePtr<ITextModel>& textModel, int32& start) const {
		InterfacePtr<ITableTarget> tableTarget(this, IID_ITABLETARGET);
		if (!NUMO_CHECK(tableTarget)) return false;
		InterfacePtr<ITableModel> tableModel(tableTarget->QueryModel());
		if (!NUMO_CHECK(tableModel)) return false;
		GridAddress gridAddress = tableTarget->GetRange().TopLeft();
		// An address inside a merged cell, or none at all, is not asked for a cell content of its own.
		if (!NUMO_CHECK_TRUE(tableModel->IsValid(gridAddress))) return false;
		gridAddress = tableModel->GetCellAnchor(gridAddress);
		InterfacePtr<IPMUnknown> cellContent(tableModel->QueryCellContentBoss(gridAddress));
		if (!NUMO_CHECK(cellContent)) return false;
		InterfacePtr<ITextStoryThread> textStoryThread(cellContent, IID_ITEXTSTORYTHREAD);
		if (!NUMO_CHECK(textStoryThread)) return false;
		start = textStoryThread->GetTextStart();
		const UIDRef model = tableTarget->GetModelRef();
		InterfacePtr<ITableTextContainer> tableTextContainer(model, IID_ITABLETEXTCONTAINER);
		if (!NUMO_CHECK(tableTextContainer)) return false;
		textModel.reset(tableTextContainer->QueryTextModel());
		return NUMO_CHECK(textModel);
	}
};

REGISTER_PMINTERFACE(NumoUITableCSB, kNumoUITableCSBImpl);
