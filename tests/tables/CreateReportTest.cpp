#include <string>
#include <vector>

#include "ICommand.h"
#include "IControlView.h"
#include "IHierarchy.h"
#include "IPanelControlData.h"
#include "IPlaceGun.h"
#include "IStoryList.h"
#include "ISubject.h"
#include "ITreeViewHierarchyAdapter.h"
#include "IUIDListData.h"
#include "IntNodeID.h"
#include "LayoutIDs.h"
#include "NumoUINamesPanelID.h"
#include "PlaceGunIDs.h"
#include "TablesPanelFixture.h"
#include "TextIDs.h"
#include "UIDNodeID.h"
#include "drawing/GraphicsPort.h"
#include "treeviews/TreeViewImpl.h"

// The Create Report dialog: its tree of contexts and formulas, the check boxes that choose the contexts, its drawn
// column header, and the report that OK loads into the place gun.
class CreateReportTest : public TablesPanelFixture {
protected:
	static constexpr WidgetID kDialog = testkit::UserInterface::kFrontDialog;
	static constexpr WidgetID kTree = kNumoUITreeViewWidgetID;

	void Open() { ASSERT_TRUE(ui->OpenDialog(kNumoUIPluginID, kNumoUICreateReportDialogRsrcID)); }
	bool OK() { return ui->AnswerOpenDialog(testkit::UserAnswer::OK()); }
	bool Tick(int32 row) { return ui->ClickRowWidget(kDialog, kTree, row, kNumoUIReportCheckBoxWidgetID); }

	// A formula in the text frame, outside every table: one of the document's own context.
	UID DocumentFormula(const std::string& text) {
		InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kNumoNewFormulaCmdBoss));
		InterfacePtr<IIntData> at(cmd, IID_IINTDATA);
		InterfacePtr<IWideStringData> formula(cmd, IID_IWIDESTRINGDATA);
		if (!at || !formula) return kInvalidUID;
		cmd->SetItemList(UIDList(story));
		at->Set(0);
		formula->Set(WideString(text.c_str()));
		ErrorCode result = kFailure;
		host->AsOneEntry([&] { result = CmdUtils::ProcessCommand(cmd); });
		return result == kSuccess ? cmd->GetItemList()->First() : kInvalidUID;
	}

	// Each row in view: its name text, then " | " and the value and address cells for a formula, or "[x]" / "[ ]"
	// and the icon for a context.
	std::vector<std::string> Rows() const {
		std::vector<std::string> rows;
		for (const testkit::RowState& row : ui->RowsInView(kDialog, kTree)) {
			std::string name, box, icon;
			std::vector<std::string> texts;
			bool boxShown = false;
			for (const testkit::WidgetState& w : row.widgets) {
				if (w.id == kNumoUINodeTextWidgetID) name = w.text;
				if (w.id == kNumoUIReportCheckBoxWidgetID) {
					boxShown = w.visible;
					box = w.state == 2 ? "[x]" : "[ ]";
				}
				if (w.id == kNumoUINodeIconWidgetID && w.visible) icon = " " + w.text;
				if (w.kind == WidgetKind::kStaticText && w.id == kInvalidWidgetID) texts.push_back(w.text);
			}
			if (boxShown)
				rows.push_back(box + icon + " " + name);
			else
				rows.push_back(name + " | " + (texts.size() > 0 ? texts[0] : "?") + " | " + (texts.size() > 1 ? texts[1] : "?"));
		}
		return rows;
	}
	UIDList Checked() const {
		InterfacePtr<IUIDListData> list(ui->Widget(kDialog, kTree), IID_IUIDLISTDATA);
		return list && list->GetRef() ? *list->GetRef() : UIDList();
	}
	InterfacePtr<IPlaceGun> PlaceGun() const { return InterfacePtr<IPlaceGun>(document, IID_IPLACEGUN); }
	int32 Stories() const { return InterfacePtr<IStoryList>(document, IID_ISTORYLIST)->GetStoryCount(); }
	std::string GunText() const {
		if (!PlaceGun()->IsLoaded() || PlaceGun()->CountItems() != 1) return "<not loaded>";
		// The story's own end follows the report.
		std::string text = builder->Text(builder->StoryOf(UIDRef(document.GetDataBase(), PlaceGun()->GetNthItem(0))));
		if (!text.empty() && text.back() == '\r') text.pop_back();
		return text;
	}
	// Prices: "Prices".A1 =1+1 and "Prices".B2 =A1*3; Costs: none.
	void TwoTables() {
		prices = NewTable("Prices");
		costs = NewTable("Costs");
		ASSERT_NE(NewFormula(prices, GridAddress(0, 0), "1+1"), kInvalidUID);
		ASSERT_NE(NewFormula(prices, GridAddress(1, 1), "A1*3"), kInvalidUID);
	}
	UIDRef prices, costs;
};

// The root lists every context, the document's own first and one without formulas too; beneath a context come its
// formulas, each with its value and, in a table, its cell's address; a document formula shows no address.
TEST_F(CreateReportTest, TheTreeShowsEveryContextAndBeneathItsFormulas) {
	TwoTables();
	ASSERT_NE(DocumentFormula("2*21"), kInvalidUID);
	Open();
	const std::string doc = "Global";
	EXPECT_EQ(Rows(), (std::vector<std::string>{"[ ] (global) " + doc, "[ ] (table) Prices", "[ ] (table) Costs"}));
	ASSERT_TRUE(ui->ToggleRow(kDialog, kTree, 1));
	ASSERT_TRUE(ui->ToggleRow(kDialog, kTree, 0));
	EXPECT_EQ(Rows(), (std::vector<std::string>{"[ ] (global) " + doc, "2 * 21 | =42 | ", "[ ] (table) Prices",
												"1 + 1 | =2 | \"Prices\".A1", "A1 * 3 | =6 | \"Prices\".B2",
												"[ ] (table) Costs"}));
	InterfacePtr<ITreeViewHierarchyAdapter> adapter(ui->Widget(kDialog, kTree), IID_ITREEVIEWHIERARCHYADAPTER);
	const NodeID root = adapter->GetRootNode();
	const NodeID formula = adapter->GetNthChild(adapter->GetNthChild(root, 1), 1);
	EXPECT_EQ(adapter->GetParentNode(root), kInvalidNodeID);
	EXPECT_EQ(adapter->GetParentNode(adapter->GetNthChild(root, 1)), root);
	EXPECT_EQ(adapter->GetParentNode(formula), UIDNodeID::Create(prices.GetUID()));
	EXPECT_EQ(adapter->GetChildIndex(root, formula), -1);
	EXPECT_EQ(adapter->GetNumChildren(formula), 0);
	EXPECT_EQ(adapter->GetNumChildren(IntNodeID::Create(3)), 0) << "a node of another kind";
	EXPECT_EQ(adapter->GetNthChild(IntNodeID::Create(3), 0), kInvalidNodeID);
}

// A row keeps its four cells in their columns: a context's name cell from 2, a formula's from -12 under the indent;
// a row refilled for another node shows that node's content and its check box keeps its state.
TEST_F(CreateReportTest, RowsLayTheirCellsInColumnsAndKeepTheirCheckBoxWhenRefilled) {
	TwoTables();
	Open();
	ASSERT_TRUE(Tick(1));
	ASSERT_TRUE(ui->ToggleRow(kDialog, kTree, 1));
	host::ui::TreeViewMgrImpl* tree = host::ui::TreeViewOf(ui->Widget(kDialog, kTree));
	ASSERT_NE(tree, nullptr);
	auto cells = [&](int32 row) {
		std::vector<std::pair<PMReal, PMReal>> placed;
		InterfacePtr<IPanelControlData> cellList(tree->ShowRow(row), IID_IPANELCONTROLDATA);
		for (int32 i = 0; cellList && i < cellList->Length(); ++i)
			placed.emplace_back(cellList->GetWidget(i)->GetFrame().left, cellList->GetWidget(i)->GetFrame().Width());
		return placed;
	};
	using Cells = std::vector<std::pair<PMReal, PMReal>>;
	EXPECT_EQ(cells(1), (Cells{{2, 208}, {212, 28}, {242, 98}, {342, 98}}));
	EXPECT_EQ(cells(2), (Cells{{-12, 222}, {212, 28}, {242, 98}, {342, 98}}));
	EXPECT_EQ(tree->ShowRow(2)->GetFrame().Width(), 440);
	EXPECT_EQ(tree->ShowRow(2)->GetFrame().Height(), 20);

	// Collapsing Prices gives its formula row's widget to Costs.
	ASSERT_TRUE(ui->ToggleRow(kDialog, kTree, 1));
	EXPECT_EQ(Rows(), (std::vector<std::string>{"[ ] (global) Global",
												"[x] (table) Prices", "[ ] (table) Costs"}));
	EXPECT_EQ(cells(2), (Cells{{2, 208}, {212, 28}, {242, 98}, {342, 98}}));
	ASSERT_TRUE(ui->ToggleRow(kDialog, kTree, 1));
	EXPECT_EQ(Rows()[1], "[x] (table) Prices") << "refilling sets no check box";
}

// Ticking a box adds its context after those ticked before, once; clearing it takes it out, wherever it stood.
TEST_F(CreateReportTest, TickedContextsStandInTheListInTheOrderTheyWereTicked) {
	TwoTables();
	Open();
	const UID doc = 1, p = prices.GetUID(), c = costs.GetUID();
	auto order = [&] {
		const UIDList list = Checked();
		return std::vector<UID>(list.begin(), list.end());
	};
	EXPECT_TRUE(order().empty());
	ASSERT_TRUE(Tick(1));
	ASSERT_TRUE(Tick(0));
	ASSERT_TRUE(Tick(2));
	EXPECT_EQ(order(), (std::vector<UID>{p, doc, c}));
	ASSERT_TRUE(Tick(0));
	EXPECT_EQ(order(), (std::vector<UID>{p, c}));
	ASSERT_TRUE(Tick(0));
	EXPECT_EQ(order(), (std::vector<UID>{p, c, doc}));

	// The box of Prices says it is ticked once more: the list does not take it twice. Other messages do nothing.
	host::ui::TreeViewMgrImpl* tree = host::ui::TreeViewOf(ui->Widget(kDialog, kTree));
	InterfacePtr<IPanelControlData> row(tree->ShowRow(1), IID_IPANELCONTROLDATA);
	InterfacePtr<ISubject> box(row->FindWidget(kNumoUIReportCheckBoxWidgetID, 9999), IID_ISUBJECT);
	ASSERT_TRUE(box);
	host->AsOneEntry([&] {
		box->Change(kTrueStateMessage, IID_ITRISTATECONTROLDATA);
		box->Change(kMixedStateMessage, IID_ITRISTATECONTROLDATA);
	});
	EXPECT_EQ(order(), (std::vector<UID>{p, c, doc}));
}

// OK writes one block per ticked context in the order they were ticked into a new frame on no page, which the
// place gun then carries; the list is empty again. A click places it.
TEST_F(CreateReportTest, TheReportOfTheTickedContextsWaitsInThePlaceGun) {
	TwoTables();
	ASSERT_NE(DocumentFormula("2*21"), kInvalidUID);
	const std::string doc = "Global";
	Open();
	ASSERT_TRUE(Tick(2));
	ASSERT_TRUE(Tick(1));
	ASSERT_TRUE(Tick(0));
	host->ClearCommands();
	ASSERT_TRUE(OK());
	EXPECT_EQ(GunText(), "Context name: Costs\rTotal formula count: 0\r\r"
						 "Context name: Prices\rTotal formula count: 2\r"
						 "1 + 1\t=2\t\t\"Prices\".A1\rA1 * 3\t=6\t\t\"Prices\".B2\r\r"
						 "Context name: " + doc + "\rTotal formula count: 1\r2 * 21\t=42\t\t" + doc + "\r\r");
	std::vector<ClassID> commands;
	for (const testkit::ProcessedCommand& command : host->Commands())
		if (command.commandClass == kCreateTextFrameCmdBoss || command.commandClass == kApplyTextAttributesCmdBoss ||
			command.commandClass == kInsertTextCmdBoss || command.commandClass == kLoadPlaceGunCmdBoss)
			commands.push_back(command.commandClass);
	EXPECT_EQ(commands, (std::vector<ClassID>{kCreateTextFrameCmdBoss, kApplyTextAttributesCmdBoss, kInsertTextCmdBoss,
											  kLoadPlaceGunCmdBoss}))
		<< "the tab stop is set on the empty story, then the text goes in at once";
	const UID frameItem = PlaceGun()->GetNthItem(0);
	EXPECT_EQ(InterfacePtr<IHierarchy>(document.GetDataBase(), frameItem, IID_IHIERARCHY)->GetParentUID(), kInvalidUID);
	ASSERT_TRUE(selection->ClickInLayout(PMPoint(300, 300)));
	EXPECT_FALSE(PlaceGun()->IsLoaded());
	EXPECT_NE(InterfacePtr<IHierarchy>(document.GetDataBase(), frameItem, IID_IHIERARCHY)->GetParentUID(), kInvalidUID);
}

// Nothing ticked: OK makes nothing and loads nothing.
TEST_F(CreateReportTest, NothingTickedMakesNoFrame) {
	TwoTables();
	const int32 stories = Stories();
	Open();
	ASSERT_TRUE(OK());
	EXPECT_FALSE(PlaceGun()->IsLoaded());
	EXPECT_EQ(Stories(), stories);
	EXPECT_TRUE(ui->Alerts().empty());
}

// A step that fails after the frame was made takes the frame back with it: the document is as it was, the place
// gun empty, and the user is told once.
TEST_F(CreateReportTest, AFailureOnTheWayLeavesTheDocumentAsItWasAndSaysSo) {
	TwoTables();
	const int32 stories = Stories();
	for (const ClassID& failing : {kApplyTextAttributesCmdBoss, kInsertTextCmdBoss, kLoadPlaceGunCmdBoss}) {
		SCOPED_TRACE(failing.Get());
		ui->ClearRecords();
		Open();
		ASSERT_TRUE(Tick(1));
		host->FailNextCommand(failing);
		ASSERT_TRUE(OK());
		EXPECT_EQ(Stories(), stories);
		EXPECT_FALSE(PlaceGun()->IsLoaded());
		ASSERT_EQ(ui->Alerts().size(), 1u);
		EXPECT_EQ(ui->Alerts()[0].kind, testkit::AlertRecord::Kind::kWarning);
		EXPECT_NE(ui->Alerts()[0].shown.find("could not be placed"), std::string::npos);
	}
}

// The header: a gradient of one line per point of its height from 254/255 down, its frame and three separators at
// 0.8 gray, and the three captions in the header font, each inside its column.
TEST_F(CreateReportTest, TheColumnHeaderDrawsItsGradientSeparatorsAndCaptions) {
	using Kind = host::drawing::DrawOp::Kind;
	Open();
	IControlView* header = ui->Widget(kDialog, kNumoUICreateReportHeaderWidgetID);
	ASSERT_NE(header, nullptr);
	const PMRect box = header->GetBBox();
	auto drawn = [&] {
		std::vector<host::drawing::DrawOp> ops;
		for (const host::drawing::DrawOp& op : ui->DrawWindow(kDialog))
			if (op.kind == Kind::kStroke || op.kind == Kind::kShow) ops.push_back(op);
		return ops;
	};
	std::vector<host::drawing::DrawOp> ops = drawn();
	// 22 high: the rectangle is 21 high, so 21 gradient lines, then the frame and the separators.
	ASSERT_EQ(ops.size(), 21u + 1 + 3 + 3);
	EXPECT_NEAR(ops[0].state.red, 254.0 / 255, 1e-9);
	EXPECT_NEAR(ops[20].state.red, (254 - 29.0 * 20 / 21) / 255, 1e-9);
	for (int32 i = 21; i < 25; ++i) EXPECT_NEAR(ops[static_cast<size_t>(i)].state.red, 0.8, 1e-9);
	std::vector<PMReal> separators;
	for (const auto& op : ops)
		if (op.kind == Kind::kStroke && op.paths.size() == 1 && op.paths[0].size() == 2 && op.paths[0][0].x == op.paths[0][1].x)
			separators.push_back(op.paths[0][0].x - box.left);
	EXPECT_EQ(separators, (std::vector<PMReal>{241, 341, 441}));
	std::vector<std::string> captions;
	for (const auto& op : ops)
		if (op.kind == Kind::kShow) {
			captions.push_back(op.text);
			EXPECT_LE(op.at.x - box.left + op.advance, 442 + 1e-6) << op.text;
		}
	EXPECT_EQ(captions, (std::vector<std::string>{"Formula", "Value", "Address"}));
	EXPECT_TRUE(ui->RenderWindowPng(kDialog, testing::TempDir() + "create-report.png"));

	// One point high: no gradient, still the frame and the separators.
	header->Resize(PMPoint(box.Width(), 1));
	ops = drawn();
	EXPECT_EQ(std::count_if(ops.begin(), ops.end(), [](const auto& op) { return op.kind == Kind::kStroke; }), 4);
}

// With no document in front the tree is empty without a word in the log; the adapter's other questions, asked all
// the same, are logged once each and answered neutrally; OK makes nothing.
TEST_F(CreateReportTest, WithoutADocumentTheTreeIsEmptyAndOKMakesNothing) {
	selection.reset();
	ASSERT_TRUE(host->CloseDocument(document));
	host->ClearLog();
	Open();
	EXPECT_EQ(ui->RowCount(kDialog, kTree), 0);
	EXPECT_TRUE(host->LogLines().empty());
	InterfacePtr<ITreeViewHierarchyAdapter> adapter(ui->Widget(kDialog, kTree), IID_ITREEVIEWHIERARCHYADAPTER);
	const NodeID root = adapter->GetRootNode();
	EXPECT_EQ(adapter->GetNthChild(root, 0), kInvalidNodeID);
	EXPECT_EQ(adapter->GetChildIndex(root, UIDNodeID::Create(UID(1))), -1);
	EXPECT_EQ(host->LogLines().size(), 2u);
	ASSERT_TRUE(OK());
	EXPECT_TRUE(ui->Alerts().empty());
}
