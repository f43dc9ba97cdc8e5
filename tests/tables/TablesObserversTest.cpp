#include "Command.h"
#include "HostIDs.h"
#include "ISubject.h"
#include "ITableCommandData.h"
#include "ITextControlData.h"
#include "PlugInRegistration.h"
#include "TableIDs.h"
#include "TablesPanelFixture.h"

namespace {

// Commands of the host that the stand-in host does not make: they report themselves on the document as changes of
// its tables, as the host's do.
constexpr ClassID kTablesChangingCmdClass{0x531};
constexpr ClassID kPageItemsCmdClass{0x2C03};
constexpr ImplementationID kReportingCmdImpl{0x9B60};

class ReportingCmd : public Command {
public:
	using Command::Command;
	ErrorCode Do() override { return kSuccess; }
	// The change goes out on the root of the items' database, so the item list must be set before
	// processing; with no database there is no subject and nothing is sent. The command itself
	// travels as the change data, which lets an observer ask it for its class and items.
	void DoNotify() override {
		IDataBase* db = ItemList().GetDataBase();
		InterfacePtr<ISubject> subject(db, db ? db->GetRootUID() : kInvalidUID, IID_ISUBJECT);
		if (subject) subject->Change(kTableChangedMessage, IID_ITABLECHANGE, static_cast<IPMUnknown*>(this));
	}
};

}  // namespace

REGISTER_PMINTERFACE(ReportingCmd, kReportingCmdImpl);

// The Tables panel's observers: the list follows the model's contexts and the layout's changes, and the list's row
// and the layout's table selection follow each other.
class TablesObserversTest : public TablesPanelFixture {
protected:
	std::vector<PlugInResources> Fakes() const override {
		PlugInResources r;
		r.name = "fake host commands";
		// Both classes share one implementation, so an observer can tell them apart only by class
		// ID and item list.
		for (ClassID cls : {kTablesChangingCmdClass, kPageItemsCmdClass})
			r.classes.push_back(ClassDef{cls, kInvalidClass, {{IID_ICOMMAND, kReportingCmdImpl}}, "fake command"});
		return {r};
	}

	// The tables exist before the panel is shown, so tests begin with Prices in row 0 and Rates in
	// row 1; plain has no row until a test names it.
	void SetUp() override {
		TablesPanelFixture::SetUp();
		prices = NewTable("Prices");
		plain = NewTable();
		rates = NewTable("Rates");
		ASSERT_TRUE(ShowPanel());
	}

	bool ClickRow(int32 row) { return ui->ClickRow(kPanel, kList, row); }
	// Returns void because ASSERT macros need it. The ASSERT inside the lambda leaves only the
	// lambda, not this method.
	void Process(const ClassID& cls, const UIDList& items) {
		InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(cls));
		ASSERT_TRUE(cmd);
		cmd->SetItemList(items);
		host->AsOneEntry([&] { ASSERT_EQ(CmdUtils::ProcessCommand(cmd), kSuccess); });
	}
	// Writes into the first row behind the list's back: only a rebuild shows the row as the model has it again.
	void SpoilFirstRow() {
		IControlView* row = ui->Widget(kPanel, kNumoUITableNameTextWidgetID);
		InterfacePtr<ITextControlData> text(row, IID_ITEXTCONTROLDATA);
		ASSERT_TRUE(text);
		// The last argument keeps the control from announcing the new text, so the spoiling itself
		// causes no reaction.
		text->SetString(PMString("stale"), kTrue, kFalse);
	}
	std::string FirstRow() const { return Rows().empty() ? "" : Rows().front(); }

	UIDRef prices, plain, rates;
};

TEST_F(TablesObserversTest, ANamedTableAddsARowAndTheCount) {
	EXPECT_EQ(Rows(), (std::vector<std::string>{"Prices | page 1", "Rates | page 1"}));
	EXPECT_EQ(Count(), "2 Tables");
	ASSERT_EQ(NameTable(plain, "Costs"), kSuccess);
	EXPECT_EQ(Rows(), (std::vector<std::string>{"Prices | page 1", "Rates | page 1", "Costs | page 1"}));
	EXPECT_EQ(Count(), "3 Tables");
}

TEST_F(TablesObserversTest, ARenameRebuildsTheListOnceForTheWholeCommandAndLeavesTheCount) {
	host->AsOneEntry([&] {
		// Both renames share one entry, so the list must still show the old names inside it and
		// both new ones after it.
		ASSERT_EQ(NameTable(prices, "Costs"), kSuccess);
		ASSERT_EQ(NameTable(rates, "Fees"), kSuccess);
		EXPECT_EQ(Rows(), (std::vector<std::string>{"Prices | page 1", "Rates | page 1"})) << "not before the batch ends";
	});
	EXPECT_EQ(Rows(), (std::vector<std::string>{"Costs | page 1", "Fees | page 1"}));
	EXPECT_EQ(Count(), "2 Tables");
}

TEST_F(TablesObserversTest, TheLastTableGoneHidesTheCount) {
	// Each table is deleted in its own entry, so the list shrinks from two rows to one and then to
	// none.
	for (const UIDRef& table : {prices, rates}) {
		InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kTableCommandBoss));
		InterfacePtr<ITableCommandData> data(cmd, IID_ITABLECOMMANDDATA);
		ASSERT_TRUE(data);
		data->Set(ITableCommandData::kDeleteTable);
		cmd->SetItemList(UIDList(table));
		host->AsOneEntry([&] { ASSERT_EQ(CmdUtils::ProcessCommand(cmd), kSuccess); });
	}
	EXPECT_TRUE(Rows().empty());
	EXPECT_EQ(Count(), "(hidden)");
}

// A row the user picks selects its table: while the user works in text, the caret goes to the table's start;
// after a selection of frames, the whole table is selected.
TEST_F(TablesObserversTest, PickingARowSelectsItsTableInTheLayout) {
	// The selection made before the click decides the outcome: frames give the whole 2 x 2 table,
	// (0,0,2,2) with exclusive ends, while the caret placed further down gives text in the first
	// cell, (0,0,1,1).
	ASSERT_TRUE(selection->SelectFrames({frame}));
	ASSERT_TRUE(ClickRow(1));
	EXPECT_EQ(LayoutSelection(), "cells of Rates (0,0,2,2)");
	EXPECT_EQ(SelectedRows(), (std::vector<int32>{1})) << "the row follows the selection it made";

	ASSERT_TRUE(selection->PlaceCaret(story, 0));
	ASSERT_TRUE(ClickRow(0));
	EXPECT_EQ(LayoutSelection(), "text in Prices (0,0,1,1)");
	EXPECT_EQ(SelectedRows(), (std::vector<int32>{0}));

	ASSERT_TRUE(ui->SelectRows(kPanel, kList, {}));
	EXPECT_EQ(LayoutSelection(), "nothing") << "the only row deselected clears the layout";
	EXPECT_TRUE(SelectedRows().empty());
}

TEST_F(TablesObserversTest, TheRowFollowsTheTableSelectedInTheLayout) {
	ASSERT_TRUE(selection->SelectCell(rates, GridAddress(1, 1)));
	EXPECT_EQ(SelectedRows(), (std::vector<int32>{1}));
	// Spoiled between two selections, so the check below proves that moving from Rates to Prices
	// rebuilds the rows as well as moving the highlight.
	SpoilFirstRow();
	ASSERT_TRUE(selection->SelectCell(prices, GridAddress(0, 0)));
	EXPECT_EQ(SelectedRows(), (std::vector<int32>{0}));
	EXPECT_EQ(FirstRow(), "Prices | page 1") << "the list was rebuilt";
	EXPECT_EQ(Count(), "2 Tables");

	ASSERT_TRUE(selection->SelectCell(plain, GridAddress(0, 0)));
	EXPECT_TRUE(SelectedRows().empty()) << "an unnamed table has no row";
	ASSERT_TRUE(selection->SelectText(story, 0, 3));
	EXPECT_TRUE(SelectedRows().empty());
}

TEST_F(TablesObserversTest, ThePanelShownOverASelectedTableSelectsItsRow) {
	// The selection changes while the panel is hidden, so the row can only come from reading the
	// layout when the panel is shown again.
	ASSERT_TRUE(ui->HidePanel(kPanel));
	ASSERT_TRUE(selection->SelectCell(rates, GridAddress(0, 1)));
	ASSERT_TRUE(ShowPanel());
	EXPECT_EQ(SelectedRows(), (std::vector<int32>{1}));
}

TEST_F(TablesObserversTest, LayoutChangesThatCanBringTablesRebuildTheList) {
	SpoilFirstRow();
	ASSERT_TRUE(builder->NewTextFrame("More\r").GetDataBase());
	EXPECT_EQ(FirstRow(), "Prices | page 1") << "a new frame";

	SpoilFirstRow();
	Process(kTablesChangingCmdClass, UIDList(document));
	EXPECT_EQ(FirstRow(), "Prices | page 1");

	// Made before the row is spoiled, because a new frame rebuilds the list itself and would wipe
	// out "stale".
	const UIDRef empty = builder->NewTextFrame("no tables here\r");
	SpoilFirstRow();
	Process(kPageItemsCmdClass, UIDList(document.GetDataBase(), {empty.GetUID()}));
	EXPECT_EQ(FirstRow(), "stale | page 1") << "frames without tables bring none";
	// The row is still stale from the step before, so it needs no second spoiling. The frame with
	// tables comes second, which fails an observer that looks only at the first item.
	Process(kPageItemsCmdClass, UIDList(document.GetDataBase(), {empty.GetUID(), frame.GetUID()}));
	EXPECT_EQ(FirstRow(), "Prices | page 1") << "the second frame holds tables";
}

// The observers follow the front document; the one they left, and one that closed, is never heard again.
TEST_F(TablesObserversTest, AnotherDocumentInFrontTakesTheObserversAlong) {
	const UIDRef second = host->NewDocument("Second");
	testkit::DocumentBuilder other(second);
	const UIDRef otherStory = other.StoryOf(other.NewTextFrame("x\r"));
	const UIDRef budget = other.PlaceTable(otherStory, 1, 1, {{"1"}});
	ASSERT_EQ(NameTable(budget, "Budget"), kSuccess);
	EXPECT_EQ(Rows(), (std::vector<std::string>{"Budget | page 1"}));
	EXPECT_EQ(Count(), "1 Table");

	// Costs stays out of sight here but appears once its document is in front again, so the list
	// is read afresh on the switch.
	ASSERT_EQ(NameTable(plain, "Costs"), kSuccess);
	EXPECT_EQ(Rows(), (std::vector<std::string>{"Budget | page 1"})) << "the document behind is not heard";

	host->BringToFront(document);
	EXPECT_EQ(Rows(), (std::vector<std::string>{"Prices | page 1", "Rates | page 1", "Costs | page 1"}));
	EXPECT_EQ(Count(), "3 Tables");
	// The second document is closed while in front, so the first one takes over and its later
	// rename must still be heard.
	host->BringToFront(second);
	ASSERT_TRUE(host->CloseDocument(second));
	EXPECT_EQ(Rows().size(), 3u);
	ASSERT_EQ(NameTable(rates, "Fees"), kSuccess);
	EXPECT_EQ(Rows()[1], "Fees | page 1");
	ASSERT_TRUE(ui->HidePanel(kPanel));
}
