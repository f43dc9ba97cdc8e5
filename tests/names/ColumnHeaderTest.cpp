#include "CreateObject.h"
#include "IColumnWidthList.h"
#include "ISubject.h"
#include "NamesPanelFixture.h"

namespace {

using Spans = std::vector<std::pair<PMReal, PMReal>>;
using Widths = std::vector<int32>;

class ColumnHeaderTest : public NamesPanelFixture {
protected:
	static constexpr WidgetID kHeader = kNumoUINamesColumnHeaderWidgetID;

	void SetUp() override {
		NamesPanelFixture::SetUp();
		AddName(Global(), "Rate", "0.25", "tax");
		ASSERT_TRUE(Expand("Global"));
		recorder.reset(CreateObject2<IObserver>(namesfakes::kClickRecorderBoss, IID_IOBSERVER));
		InterfacePtr<ISubject> subject(ui->Widget(kPanel, kHeader), IID_ISUBJECT);
		ASSERT_TRUE(recorder);
		ASSERT_TRUE(subject);
		subject->AttachObserver(recorder, IID_ICOLUMNHEADERCLICK);
	}
	void TearDown() override {
		if (InterfacePtr<ISubject> subject(ui->Widget(kPanel, kHeader), IID_ISUBJECT); subject)
			subject->DetachObserver(recorder, IID_ICOLUMNHEADERCLICK);
		recorder.reset();
		NamesPanelFixture::TearDown();
	}

	Widths CurrentWidths() const {
		InterfacePtr<IColumnWidthList> list(ui->Widget(kPanel, kHeader), IID_ICOLUMNWIDTHLIST);
		K2Vector<int32> widths;
		if (list) list->GetWidths(widths);
		return widths;
	}
	// A press at x along the header, drags through the places and the release at the last.
	bool Drag(PMReal press, std::vector<PMReal> drags) {
		std::vector<PMPoint> through;
		for (PMReal x : drags) through.emplace_back(x, 10);
		return ui->DragMouse(kPanel, kHeader, PMPoint(press, 10), through);
	}
	std::vector<int32>& Clicked() { return static_cast<namesfakes::ClickRecorder*>(recorder.get())->clicked; }

	InterfacePtr<IObserver> recorder;
};

TEST_F(ColumnHeaderTest, TheHeaderLabelsItsColumnsAndTheRowsFollowItsWidths) {
	EXPECT_EQ(CurrentWidths(), (Widths{100, 30, 100, 100, 100}));
	std::vector<std::string> labels;
	for (const testkit::WidgetState& w : ui->Read(kPanel).widgets)
		if (w.id == kNumoUIColumnHeaderTextWidgetID) labels.push_back(w.text);
	EXPECT_EQ(labels, (std::vector<std::string>{"Name", "Formula", "Value", "Comment"}));
	EXPECT_EQ(CellSpans(0), (Spans{{0, 100}, {100, 130}, {130, 230}, {230, 330}, {330, 430}})) << "a context row";
	EXPECT_EQ(CellSpans(1), (Spans{{10, 100}, {100, 130}, {130, 230}, {230, 330}, {330, 430}})) << "a name row";
	EXPECT_EQ(RowWidth(1), 430);
}

// Dragging a border: the column grows or shrinks by the whole part of the mouse's travel, never below 30; the rows
// are laid out again, their selection kept.
TEST_F(ColumnHeaderTest, DraggingABorderResizesItsColumn) {
	const struct {
		const char* what;
		PMReal press;
		std::vector<PMReal> drags;
		Widths widths;
		std::vector<int32> clicked;
	} cases[] = {
		{"the first border out", 100, {160}, {160, 30, 100, 100, 100}, {}},
		{"truncated on either side", 100, {160.7, 58.3}, {59, 30, 100, 100, 100}, {}},
		{"down to 30 at the most", 100, {10, 50}, {50, 30, 100, 100, 100}, {}},
		{"the last border", 430, {500}, {100, 30, 100, 100, 170}, {}},
		{"within 1e-8 of a border", 99.999999995, {120}, {120, 30, 100, 100, 100}, {}},
		{"the icon's column stays at 30", 130, {125}, {100, 30, 100, 100, 100}, {}},
		{"off a border: a click", 100.5, {160}, {100, 30, 100, 100, 100}, {1}},
		{"near a border is off it", 99.9, {160}, {100, 30, 100, 100, 100}, {0}},
		{"the first column", 0, {}, {100, 30, 100, 100, 100}, {0}},
		{"the last column", 429.9, {}, {100, 30, 100, 100, 100}, {4}},
		{"beyond the last border", 431, {}, {100, 30, 100, 100, 100}, {}},
	};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.what);
		// Each case starts from the defaults: showing the panel again builds the header anew.
		ASSERT_TRUE(ui->HidePanel(kPanel));
		ASSERT_TRUE(ui->ShowPanel(kPanel));
		Clicked().clear();
		ASSERT_TRUE(Drag(c.press, c.drags));
		EXPECT_EQ(CurrentWidths(), c.widths);
		EXPECT_EQ(Clicked(), c.clicked);
	}
}

TEST_F(ColumnHeaderTest, TheRowsFollowANewWidthAndKeepTheirSelection) {
	ASSERT_TRUE(ui->ClickRow(kPanel, kTree, 1));
	ASSERT_TRUE(Drag(100, {150}));
	EXPECT_EQ(CellSpans(1), (Spans{{10, 150}, {150, 180}, {180, 280}, {280, 380}, {380, 480}}));
	EXPECT_EQ(RowWidth(1), 480);
	EXPECT_TRUE(Rows()[1].selected);
	EXPECT_TRUE(Enabled(kNumoUIDeleteNameButtonWidgetID)) << "the selection was given back without a message";
}

}  // namespace

namespace {

// Scrolled sideways, the rows take the header with them: its left edge goes with the scrolled content, its right
// edge stays, so that each border of the header lies over the same border of the rows.
TEST_F(ColumnHeaderTest, TheHeaderFollowsTheRowsScrolledSideways) {
	IControlView* header = ui->Widget(kPanel, kHeader);
	host::ui::TreeViewMgrImpl* tree = host::ui::TreeViewOf(ui->Widget(kPanel, kTree));
	ASSERT_TRUE(header && tree);
	auto warningIcon = [&]() -> IControlView* {
		InterfacePtr<IPanelControlData> row(tree->GetRowWidget(1), IID_IPANELCONTROLDATA);
		return row ? row->FindWidget(kNumoUINamesNodeWarningIconWidgetID, 9999) : nullptr;
	};
	const PMRect placed = header->GetFrame();
	ASSERT_TRUE(Drag(100, {170}));  // the rows are 500 wide in a tree 440 wide
	const struct {
		const char* what;
		PMReal by;
		PMReal left;
	} cases[] = {
		{"scrolled 50", 50, -50},
		{"no further than the rows go", 50, -60},
		{"back", -200, 0},
	};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.what);
		ASSERT_TRUE(ui->ScrollTreeSideways(kPanel, kTree, c.by));
		EXPECT_EQ(header->GetFrame(), PMRect(c.left, placed.top, placed.right, placed.bottom));
		InterfacePtr<IPanelControlData> cells(header, IID_IPANELCONTROLDATA);
		ASSERT_TRUE(cells && cells->GetWidget(1) && warningIcon());
		EXPECT_EQ(cells->GetWidget(1)->GetBBox().left, warningIcon()->GetBBox().left)
			<< "the warning icon's column under its header cell";
	}
	ASSERT_TRUE(ui->ScrollTreeSideways(kPanel, kTree, 60));
	ASSERT_TRUE(Drag(170, {130}));  // the first border (along the header, which moved) 40 to the left: rows 460 wide
	EXPECT_EQ(CurrentWidths(), (Widths{130, 30, 100, 100, 100}));
	EXPECT_EQ(header->GetFrame().left, -20) << "narrower rows scroll back, and the header with them";
}

// Only a move of the tree's scrolled content moves the header, and only when its left edge is not there already.
TEST_F(ColumnHeaderTest, OnlyTheScrolledContentsFrameMovesTheHeader) {
	IControlView* header = ui->Widget(kPanel, kHeader);
	host::ui::TreeViewMgrImpl* tree = host::ui::TreeViewOf(ui->Widget(kPanel, kTree));
	InterfacePtr<IPanelControlData> holder(ui->Widget(kPanel, kTree), IID_IPANELCONTROLDATA);
	ASSERT_TRUE(header && tree && holder && tree->Scroller());
	const struct {
		const char* what;
		IControlView* widget;
		uint32 attribute;
		PMReal start;
		PMReal left;
	} cases[] = {
		{"another attribute", tree->Scroller(), 0x601, 5, 5},
		{"another widget's frame", tree->GetRowWidget(0), kWidgetFrameAttribute, 5, 5},
		{"the scrolled content's frame", tree->Scroller(), kWidgetFrameAttribute, 5, 0},
		{"within 1e-8 of it", tree->Scroller(), kWidgetFrameAttribute, 5e-9, 5e-9},
	};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.what);
		header->MoveTo(PMPoint(c.start, 0), kFalse);
		holder->WidgetAttributeChanged(c.widget, c.attribute);
		EXPECT_EQ(header->GetFrame().left, c.left);
	}
}

}  // namespace
