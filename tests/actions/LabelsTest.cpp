// The labels the draw-event handler draws around tables, read from the layout view's recording of a page.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "CmdUtils.h"
#include "CreateObject.h"
#include "DocumentBuilder.h"
#include "GraphicsData.h"
#include "HostTest.h"
#include "IDocument.h"
#include "IDocumentViewsUtils.h"
#include "IDrwEvtHandler.h"
#include "IIntData.h"
#include "INumoContextMgr.h"
#include "ITableLayout.h"
#include "InterfacePtr.h"
#include "NumoModelIDs.h"
#include "Session.h"
#include "UtilsBoss.h"
#include "core/HostEntry.h"
#include "drawing/GraphicsPort.h"
#include "drawing/LayoutViews.h"
#include "drawing/PageDrawing.h"

using host::drawing::DrawOp;
using testkit::DocumentBuilder;

namespace {

struct Label {
	std::string text;
	PMRect box;
	std::string fill;  // "r,g,b"
	PMPoint at;
};

std::string Fill(const host::drawing::PortState& s) {
	auto c = [](PMReal v) { return std::to_string(static_cast<int>(std::lround(v * 255))); };
	return c(s.red) + "," + c(s.green) + "," + c(s.blue);
}

// The labels of a recording: each text the handlers showed, with the fill drawn last under its start.
std::vector<Label> LabelsOf(const std::vector<DrawOp>& ops) {
	std::vector<Label> labels;
	std::vector<const DrawOp*> fills;
	for (const DrawOp& op : ops) {
		if (op.source != host::drawing::Source::kHandlers) continue;
		if (op.kind == DrawOp::Kind::kFillRect) fills.push_back(&op);
		if (op.kind != DrawOp::Kind::kShow) continue;
		Label label{op.text, PMRect(), "", op.at};
		for (auto it = fills.rbegin(); it != fills.rend(); ++it) {
			const PMRect b = (*it)->DeviceBounds();
			if (op.at.x >= b.left && op.at.x <= b.right && op.at.y >= b.top && op.at.y <= b.bottom) {
				label.box = b;
				label.fill = Fill((*it)->state);
				break;
			}
		}
		labels.push_back(label);
	}
	return labels;
}

int Count(const std::vector<Label>& labels, const std::string& text) {
	int n = 0;
	for (const Label& l : labels) n += l.text == text;
	return n;
}

const Label* First(const std::vector<Label>& labels, const std::string& text, int nth = 0) {
	for (const Label& l : labels)
		if (l.text == text && nth-- == 0) return &l;
	return nullptr;
}

constexpr const char* kLight = "216,232,255";
constexpr const char* kDark = "191,218,255";
constexpr const char* kSelected = "255,243,167";

}  // namespace

class LabelsTest : public testkit::HostTest {
protected:
	void Run(const std::string& text) {
		std::ostringstream out, err;
		const testkit::SessionResult result = testkit::RunSession(*host, text, "labels.session", {}, out, err);
		ASSERT_EQ(result.ExitCode(), 0) << err.str() << out.str();
	}
	UIDRef Front() const { return ::GetUIDRef(host->FrontDocument()); }
	void SetLabelOption(int32 value) {
		host->AsOneEntry([&] {
			InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kNumoChangeAdornmentOptionCmdBoss));
			InterfacePtr<IIntData>(cmd, IID_INUMOLABELOPTION)->Set(value);
			cmd->SetItemList(UIDList(host->FrontDocument()->GetDocWorkSpace()));
			ASSERT_EQ(CmdUtils::ProcessCommand(cmd), kSuccess);
			// As the label option's menu action does, the views are drawn again.
			Utils<IDocumentViewsUtils>()->InvalidateViews(host->FrontDocument());
		});
	}
	UIDRef Table(const char* name) const {
		InterfacePtr<INumoContextMgr> contexts(Front(), IID_INUMOCONTEXTMGR);
		return contexts->FindContext(WideString(name));
	}
	std::vector<Label> Labels(int32 page = 0) {
		auto* views = host::drawing::LayoutViews::Of(host->Runtime());
		const std::vector<DrawOp>* ops = views->ShowPage(Front().GetDataBase(), page);
		return ops ? LabelsOf(*ops) : std::vector<Label>();
	}
	const std::vector<DrawOp>& Ops(int32 page = 0) {
		return *host::drawing::LayoutViews::Of(host->Runtime())->ShowPage(Front().GetDataBase(), page);
	}
	std::vector<TableFrameInfo> Parts(const char* table) {
		InterfacePtr<ITableLayout> layout(Table(table), IID_ITABLELAYOUT);
		std::vector<TableFrameInfo> parts;
		for (auto f = layout->begin_frame_iterator(); f != layout->end_frame_iterator(); ++f) parts.push_back(*f);
		return parts;
	}
};

// Which tables get labels under each label option: T has a formula, U has none; a cell of T is selected or not.
TEST_F(LabelsTest, TheLabelOptionChoosesTheTables) {
	Run("new\nframe A \"Costs\\r\"\ntable T 2x2 in A\ncell T.B2 \"=1+1\"\ntable U 2x2 in A\n");
	struct Case {
		int32 option;
		bool selectT, selectU;
		int tabsT, tabsU;
	} cases[] = {
		{0, false, false, 0, 0}, {0, true, false, 1, 0}, {0, false, true, 0, 0}, {1, false, false, 1, 0},
		{2, false, false, 1, 1}, {2, false, true, 1, 1},  {3, true, false, 0, 0}, {7, true, false, 0, 0},
	};
	for (const Case& c : cases) {
		SetLabelOption(c.option == 7 ? 3 : c.option);
		if (c.option == 7) {
			// The model takes 0 to 3 only; a value outside reaches the handler through the workspace data itself.
			host->AsOneEntry([&] {
				InterfacePtr<IIntData>(host->FrontDocument()->GetDocWorkSpace(), IID_INUMOLABELOPTION)->Set(7);
				host::drawing::LayoutViews::Of(host->Runtime())->Invalidate(Front().GetDataBase());
			});
		}
		Run(c.selectT ? "select cell T.A1\n" : c.selectU ? "select cell U.A1\n" : "select nothing\n");
		const std::vector<Label> labels = Labels();
		EXPECT_EQ(Count(labels, "T"), c.tabsT) << "option " << c.option << " T " << c.selectT << " U " << c.selectU;
		EXPECT_EQ(Count(labels, "U"), c.tabsU) << "option " << c.option << " T " << c.selectT << " U " << c.selectU;
	}
}

// A table in one frame: the tab above the frame's corner, bands above and below, a number cell left and right of
// every row; the rows and columns alternate, the selected ones highlighted without breaking the alternation.
TEST_F(LabelsTest, OneFrameWithAlternationAndHighlight) {
	Run("new\nframe A\ntable T 4x3 in A\ncell T.A1 \"=1\"\nselect cells T.B2:B2\n");
	const std::vector<Label> labels = Labels();
	const TableFrameInfo part = Parts("T").front();
	PMPoint corner = part.frameBounds.LeftTop();
	part.transform.Transform(&corner);
	const Label* tab = First(labels, "T");
	ASSERT_TRUE(tab);
	EXPECT_NEAR(tab->box.left, corner.x, 0.01);
	EXPECT_NEAR(tab->box.bottom, corner.y - 18, 0.01);
	EXPECT_EQ(tab->fill, "231,242,255");

	struct Row {
		const char* text;
		const char* fill;
	} rows[] = {{"1", kLight}, {"2", kSelected}, {"3", kLight}, {"4", kDark}};
	for (const Row& r : rows) {
		ASSERT_EQ(Count(labels, r.text), 2) << r.text;
		EXPECT_EQ(First(labels, r.text, 0)->fill, r.fill) << "left of row " << r.text;
		EXPECT_EQ(First(labels, r.text, 1)->fill, r.fill) << "right of row " << r.text;
		EXPECT_NEAR(First(labels, r.text, 0)->box.Width(), 25, 0.01);
	}
	// The columns start their own alternation; B is selected.
	const Row columns[] = {{"A", kLight}, {"B", kSelected}, {"C", kLight}};
	for (const Row& c : columns) {
		ASSERT_EQ(Count(labels, c.text), 2) << c.text;
		const Label* upper = First(labels, c.text, 0);
		const Label* lower = First(labels, c.text, 1);
		EXPECT_EQ(upper->fill, c.fill) << c.text;
		EXPECT_EQ(lower->fill, c.fill) << c.text;
		EXPECT_NEAR(upper->box.Height(), 18, 0.01);
		EXPECT_LT(upper->box.bottom, lower->box.top) << "one band above the rows, one below";
	}
	EXPECT_EQ(host::drawing::SaveDepth(nullptr), 0);
}

// Column letters: Z, AA, ZZ and AAA stand over columns 25, 26, 701 and 702.
TEST_F(LabelsTest, ColumnLettersOfWideTables) {
	Run("new\nframe A\ntable Wide 1x703 in A\ncell Wide.A1 \"=1\"\nselect cell Wide.A1\n");
	const std::vector<Label> labels = Labels();
	struct Case {
		const char* letters;
		int32 column;
	} cases[] = {{"A", 0}, {"Z", 25}, {"AA", 26}, {"ZZ", 701}, {"AAA", 702}};
	std::vector<std::string> letters;
	for (const Label& l : labels)
		if (!l.text.empty() && std::isalpha(static_cast<unsigned char>(l.text[0])) && l.text != "Wide") letters.push_back(l.text);
	ASSERT_EQ(letters.size(), 2u * 703);
	for (const Case& c : cases) {
		EXPECT_EQ(letters[static_cast<std::size_t>(2 * c.column)], c.letters);
		EXPECT_EQ(letters[static_cast<std::size_t>(2 * c.column + 1)], c.letters);
	}
}

// A column whose body cells are all merged into others gets no band, and the next one takes its fill; a part
// without body rows gets its tab and numbers and no letters.
TEST_F(LabelsTest, MergedColumnsAndPartsWithoutBodyRows) {
	Run("new\nframe A\ntable T 2x4 in A\ncell T.A1 \"=1\"\nmerge T.B1:C2\n");
	SetLabelOption(1);
	std::vector<Label> labels = Labels();
	EXPECT_EQ(Count(labels, "B"), 0);
	EXPECT_EQ(Count(labels, "C"), 0);
	ASSERT_EQ(Count(labels, "D"), 2);
	EXPECT_EQ(First(labels, "A")->fill, kLight);
	EXPECT_EQ(First(labels, "D")->fill, kDark) << "D takes the fill B would have had";

	DocumentBuilder builder(Front());
	ASSERT_TRUE(builder.SetHeaderFooter(Table("T"), 1, 1));
	host->AsOneEntry([] {});
	labels = Labels();
	EXPECT_EQ(Count(labels, "T"), 1);
	EXPECT_EQ(Count(labels, "1"), 2);
	EXPECT_EQ(Count(labels, "2"), 2);
	EXPECT_EQ(Count(labels, "A") + Count(labels, "D"), 0) << "no body rows, no letters";
}

// A table through two threaded frames and on into overset text: both frames get labels, the overset rest none;
// the repeated header is numbered in each frame, at the top of each part.
TEST_F(LabelsTest, ThreadedFramesAndOversetRows) {
	Run("new\nframe A at 36 60 400 120\nframe B at 36 400 400 200\nthread A B\ntable T 20x2 in A\ncell T.A2 \"=1\"\n"
		"select cell T.A2\n");
	DocumentBuilder builder(Front());
	ASSERT_TRUE(builder.SetHeaderFooter(Table("T"), 1, 1));
	host->AsOneEntry([] {});
	const std::vector<TableFrameInfo> parts = Parts("T");
	ASSERT_EQ(parts.size(), 3u);
	EXPECT_TRUE(parts[2].overset);
	// Each of the two frames drawn labels the whole table: the labels come twice.
	const std::vector<Label> labels = Labels();
	EXPECT_EQ(Count(labels, "T"), 2 * 2) << "a tab for each frame, none for the overset part";
	EXPECT_EQ(Count(labels, "1"), 2 * 4) << "the header row in both frames";
	EXPECT_EQ(Count(labels, "20"), 2 * 4) << "the footer row in both frames";
	const int32 lastBody = parts[1].bodyRows.start + parts[1].bodyRows.count;
	EXPECT_EQ(Count(labels, std::to_string(lastBody + 1)), 0) << "an overset row";
	// A body row of the second frame is numbered beside it also while the first frame is drawn, whose spline's
	// inner coordinates differ from the second's.
	const int32 row = parts[1].bodyRows.start;
	PMPoint beside = parts[1].RowPosition(row);
	parts[1].transform.Transform(&beside);
	ASSERT_TRUE(First(labels, std::to_string(row + 1)));
	EXPECT_NEAR(First(labels, std::to_string(row + 1))->box.top, beside.y, 0.01);
	EXPECT_NEAR(First(labels, std::to_string(row + 1))->box.right, beside.x, 0.01);
	// Each frame's footer numbers stand beside that frame's footer row.
	for (int k = 0; k < 2; ++k) {
		PMPoint footer = parts[static_cast<std::size_t>(k)].RowPosition(19);
		parts[static_cast<std::size_t>(k)].transform.Transform(&footer);
		EXPECT_NEAR(First(labels, "20", 2 * k)->box.top, footer.y, 0.01) << "frame " << k;
		EXPECT_NEAR(First(labels, "20", 2 * k)->box.right, footer.x, 0.01) << "frame " << k;
	}
}

// The selected columns are highlighted from the frame the selection starts in on: the table's own frames count
// from the table's first one, the selection's from the story's first frame, which here holds only text.
TEST_F(LabelsTest, ColumnHighlightFollowsTheStorysFrames) {
	Run("new\nframe A at 36 60 400 60 \"Intro\\rmore\\rmore\\r\"\nframe B at 36 200 400 100\nframe C at 36 400 400 300\n"
		"thread A B\nthread B C\ntable T 12x2 in A\ncell T.A1 \"=1\"\n");
	const std::vector<TableFrameInfo> parts = Parts("T");
	ASSERT_GE(parts.size(), 2u);
	ASSERT_FALSE(parts[1].overset);
	struct Case {
		const char* select;
		bool first, second;  // B highlighted in the table's first and second frame
	} cases[] = {{"select cell T.B1\n", true, true}, {"select cells T.B12:B12\n", false, true}};
	for (const Case& c : cases) {
		Run(c.select);
		const std::vector<Label> labels = Labels();
		ASSERT_EQ(Count(labels, "B"), 3 * 4) << "each of the three frames drawn labels both parts";
		EXPECT_EQ(First(labels, "B", 0)->fill == kSelected, c.first) << c.select;
		EXPECT_EQ(First(labels, "B", 2)->fill == kSelected, c.second) << c.select;
		EXPECT_NE(First(labels, "A", 0)->fill, kSelected);
	}
}

// The host's draw for output sets the flag the handler leaves alone; every save of the port is restored.
TEST_F(LabelsTest, DrawingForOutputHasNoLabelsAndSavesBalance) {
	Run("new\nframe A\ntable T 2x2 in A\ncell T.A1 \"=1\"\nselect cell T.A1\n");
	auto recording = std::make_unique<host::drawing::Recording>();
	host::drawing::Recording* kept = recording.get();
	InterfacePtr<IGraphicsPort> port(host::drawing::NewPort(std::move(recording)));
	const UID page = host::drawing::Pages(Front().GetDataBase()).front();
	for (int32 flags : {0, DrawEventData::kDrawingForOutput}) {
		kept->ops.clear();
		host::drawing::DrawPage(Front().GetDataBase(), page, port, PMMatrix(), flags);
		EXPECT_EQ(host::drawing::SaveDepth(port), 0);
		int saves = 0;
		for (const DrawOp& op : kept->ops) saves += op.kind == DrawOp::Kind::kGSave ? 1 : op.kind == DrawOp::Kind::kGRestore ? -1 : 0;
		EXPECT_EQ(saves, 0);
		EXPECT_EQ(LabelsOf(kept->ops).empty(), flags != 0) << flags;
	}
}

// A change marks the view; it is drawn once when the host is idle, not for every change.
TEST_F(LabelsTest, ViewsRedrawWhenIdle) {
	Run("new\nframe A\ntable T 2x2 in A\ncell T.A1 \"=1\"\nselect cell T.A1\n");
	Labels();
	auto* views = host::drawing::LayoutViews::Of(host->Runtime());
	const int32 before = views->Drawings(Front().GetDataBase());
	Run("cell T.B1 \"=2\"\ncell T.B2 \"=3\"\n");
	EXPECT_EQ(views->Drawings(Front().GetDataBase()), before + 2) << "one drawing at the end of each step";
	EXPECT_TRUE(views->IsValid(Front().GetDataBase()));
}
