#include "IControlView.h"
#include "ISubject.h"
#include "NamesPanelFixture.h"
#include "UserMenus.h"

namespace {

using testkit::UserAnswer;

using PanelTest = NamesPanelFixture;

// The widget observer's attachments to a document: the three at once (and deferred), a context's deferred only.
struct Attachments {
	int32 contextMgr = 0, nameTable = 0, name = 0, context = 0;
	friend bool operator==(const Attachments&, const Attachments&) = default;
};
Attachments AttachmentsOn(const UIDRef& document) {
	InterfacePtr<ISubject> subject(document, IID_ISUBJECT);
	if (!subject) return {};
	return Attachments{subject->CountAttachments(IID_INUMOCONTEXTMGR), subject->CountAttachments(IID_INUMONAMETABLE),
					   subject->CountAttachments(IID_INUMONAME), subject->CountAttachments(IID_INUMOCONTEXT)};
}
// What the Names panel adds to a document's attachments, the model's and the other observers' left aside.
Attachments PanelOn(const UIDRef& document, const Attachments& before) {
	const Attachments now = AttachmentsOn(document);
	return Attachments{now.contextMgr - before.contextMgr, now.nameTable - before.nameTable, now.name - before.name,
					   now.context - before.context};
}

// The panel follows the front document: its attachments move, old first, and the tree shows the new document.
TEST_F(PanelTest, ThePanelFollowsTheFrontDocument) {
	ASSERT_TRUE(ui->HidePanel(kPanel));
	const Attachments quiet = AttachmentsOn(document);
	ASSERT_TRUE(ui->ShowPanel(kPanel));
	EXPECT_EQ(PanelOn(document, quiet), (Attachments{1, 1, 1, 1}));
	ASSERT_TRUE(ui->HidePanel(kPanel));
	ASSERT_TRUE(ui->ShowPanel(kPanel));
	EXPECT_EQ(PanelOn(document, quiet), (Attachments{1, 1, 1, 1})) << "no second set";

	const UIDRef other = host->NewDocument("Other");
	const Attachments otherQuiet = AttachmentsOn(other);
	AddName(UIDRef(other.GetDataBase(), UID(1)), "Elsewhere", "1");
	EXPECT_EQ(PanelOn(document, quiet), (Attachments{0, 0, 0, 0}));
	ASSERT_TRUE(Expand("Global"));
	EXPECT_EQ(Texts(), (std::vector<std::string>{"Global", "  Elsewhere"}));
	host->BringToFront(other);
	EXPECT_EQ(PanelOn(document, quiet), (Attachments{0, 0, 0, 0})) << "the same document again changes nothing";

	host->BringToFront(document);
	EXPECT_EQ(PanelOn(document, quiet), (Attachments{1, 1, 1, 1}));
	EXPECT_EQ(Texts(), (std::vector<std::string>{"Global"}));
	(void)otherQuiet;
}

// The last document closing: the panel lets go of it, shows nothing and cannot make a name.
TEST_F(PanelTest, WithoutADocumentThePanelIsEmpty) {
	AddName(Global(), "Rate", "1");
	EXPECT_TRUE(Enabled(kNumoUINewNameButtonWidgetID));
	ASSERT_TRUE(host->CloseDocument(document));
	EXPECT_TRUE(Rows().empty());
	EXPECT_FALSE(Enabled(kNumoUINewNameButtonWidgetID));
	EXPECT_TRUE(ui->HidePanel(kPanel)) << "hiding the panel reaches no document that went";
	EXPECT_TRUE(ui->ShowPanel(kPanel));
	EXPECT_FALSE(Enabled(kNumoUINewNameButtonWidgetID));
	// A press that reaches the button anyway finds no document to add a name to, and nothing comes up.
	InterfacePtr<IControlView> newName(ui->Widget(kPanel, kNumoUINewNameButtonWidgetID), IID_ICONTROLVIEW);
	newName->Enable(kTrue, kTrue);
	ui->ClearRecords();
	EXPECT_TRUE(ui->Click(kPanel, kNumoUINewNameButtonWidgetID));
	EXPECT_TRUE(ui->Dialogs().empty());
	document = host->NewDocument();
	EXPECT_TRUE(Enabled(kNumoUINewNameButtonWidgetID));
	EXPECT_EQ(Texts(), (std::vector<std::string>{"Global"}));
}

// The panel shows every change the model broadcasts: names added, changed, moved, deleted; tables named and
// renamed.
TEST_F(PanelTest, TheTreeFollowsTheModel) {
	const UIDRef prices = NamedTable("Prices");
	const UID rate = AddName(Global(), "Rate", "1");
	ASSERT_TRUE(Expand("Global"));
	EXPECT_EQ(Texts(), (std::vector<std::string>{"Global", "  Rate", "Prices"}));
	InterfacePtr<ICommand> modify(CmdUtils::CreateCommand(kNumoModifyNameCmdBoss));
	modify->SetItemList(UIDList(db, {rate}));
	InterfacePtr<INumoName>(modify, IID_INUMONAME)->SetName(PMString("Tax"));
	InterfacePtr<IWideStringData>(modify, IID_IWIDESTRINGDATA)->Set(WideString("1/0"));
	ASSERT_EQ(CmdUtils::ProcessCommand(modify), kSuccess);
	EXPECT_EQ(Texts(), (std::vector<std::string>{"Global", "  Tax", "Prices"}));
	EXPECT_EQ(Rows()[1].warning, "(!)") << "its formula gives an error";
	EXPECT_EQ(Rows()[1].value, "Division by zero");
	EXPECT_EQ(ui->HoverRowTip(kPanel, kTree, 1, kNumoUINamesNodeWarningIconWidgetID).GetUTF8String(), "Division by zero");

	NamedTable("Costs");
	InterfacePtr<ICommand> rename(CmdUtils::CreateCommand(kNumoSetContextNameCmdBoss));
	rename->SetItemList(UIDList(prices));
	InterfacePtr<IStringData>(rename, IID_ISTRINGDATA)->Set(PMString("Rates"));
	ASSERT_EQ(CmdUtils::ProcessCommand(rename), kSuccess);
	EXPECT_EQ(Texts(), (std::vector<std::string>{"Global", "  Tax", "Rates", "Costs"}));
	InterfacePtr<ICommand> remove(CmdUtils::CreateCommand(kNumoDeleteNameCmdBoss));
	remove->SetItemList(UIDList(db, {rate}));
	ASSERT_EQ(CmdUtils::ProcessCommand(remove), kSuccess);
	EXPECT_EQ(Texts(), (std::vector<std::string>{"Global", "Rates", "Costs"}));
}

// The trash is enabled while the first selected row is a name; it deletes the selection by one command, the
// contexts in it passed over by the model.
TEST_F(PanelTest, TheTrashFollowsTheFirstSelectedRow) {
	NamedTable("Prices");
	AddName(Global(), "Rate", "1");
	AddName(Global(), "Fee", "2");
	ASSERT_TRUE(Expand("Global"));
	EXPECT_FALSE(Enabled(kNumoUIDeleteNameButtonWidgetID));
	ASSERT_TRUE(ui->SelectRows(kPanel, kTree, {RowOf("Prices")}));
	EXPECT_FALSE(Enabled(kNumoUIDeleteNameButtonWidgetID));
	ASSERT_TRUE(ui->SelectRows(kPanel, kTree, {RowOf("Rate"), RowOf("Prices")}));
	EXPECT_TRUE(Enabled(kNumoUIDeleteNameButtonWidgetID)) << "[name, context]";
	ASSERT_TRUE(ui->SelectRows(kPanel, kTree, {RowOf("Global"), RowOf("Fee")}));
	EXPECT_FALSE(Enabled(kNumoUIDeleteNameButtonWidgetID)) << "[context, name]";
	ASSERT_TRUE(ui->SelectRows(kPanel, kTree, {RowOf("Rate"), RowOf("Prices")}));
	host->ClearCommands();
	ASSERT_TRUE(ui->Click(kPanel, kNumoUIDeleteNameButtonWidgetID));
	EXPECT_EQ(host->CountCommands(kNumoDeleteNameCmdBoss), 1);
	EXPECT_EQ(Texts(), (std::vector<std::string>{"Global", "  Fee", "Prices"}));
	EXPECT_FALSE(Enabled(kNumoUIDeleteNameButtonWidgetID));
	// Hidden and shown again, it stays disabled until the selection changes.
	ASSERT_TRUE(ui->SelectRows(kPanel, kTree, {RowOf("Fee")}));
	ASSERT_TRUE(ui->HidePanel(kPanel));
	ASSERT_TRUE(ui->ShowPanel(kPanel));
	EXPECT_FALSE(Enabled(kNumoUIDeleteNameButtonWidgetID));
}

// New name proposes the context of the first selected row; a cancelled dialog gives the selection back, a name
// made shows in its context, alone selected.
TEST_F(PanelTest, NewNameProposesTheSelectedContext) {
	const UIDRef prices = NamedTable("Prices");
	AddName(prices, "Tax", "1");
	AddName(Global(), "Rate", "1");
	ASSERT_TRUE(Expand("Prices"));
	const struct {
		std::vector<std::string> selected;
		const char* proposed;
	} cases[] = {{{}, "Global"}, {{"Prices"}, "Prices"}, {{"Tax"}, "Prices"}, {{"Global", "Tax"}, "Global"}};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.proposed);
		std::vector<int32> rows;
		for (const std::string& text : c.selected) rows.push_back(RowOf(text));
		ASSERT_TRUE(ui->SelectRows(kPanel, kTree, rows));
		ui->AnswerNext(UserAnswer::Cancel());
		ASSERT_TRUE(ui->Click(kPanel, kNumoUINewNameButtonWidgetID));
		const testkit::WidgetState* context = ui->Dialogs().back().shown.Find(kNumoUIEditNameContextDropDownWidgetID);
		EXPECT_EQ(context ? context->text : "", c.proposed);
		std::vector<int32> selected;
		for (const testkit::RowState& row : ui->RowsInView(kPanel, kTree))
			if (row.selected) selected.push_back(row.row);
		EXPECT_EQ(selected, rows) << "the selection given back";
		EXPECT_FALSE(Enabled(kNumoUIDeleteNameButtonWidgetID));
	}
	ui->AnswerNext(Fill("Fee", "2", "Global").PressOK());
	ASSERT_TRUE(ui->Click(kPanel, kNumoUINewNameButtonWidgetID));
	EXPECT_EQ(Texts(), (std::vector<std::string>{"Global", "  Rate", "  Fee", "Prices", "  Tax"})) << "Global expanded";
	EXPECT_EQ(Rows()[2].selected, true);
	EXPECT_EQ(Rows()[4].selected, false);
}

// The right button pops up the names context menu over the tree; without a document nothing comes up.
TEST_F(PanelTest, TheRightButtonPopsUpTheNamesMenu) {
	AddName(Global(), "Rate", "1");
	ASSERT_TRUE(Expand("Global"));
	ASSERT_TRUE(ui->SelectRows(kPanel, kTree, {1}));
	ASSERT_TRUE(ui->RightClickRow(kPanel, kTree, 0));
	const std::optional<testkit::MenuView> menu = testkit::UserMenus::PopUp();
	ASSERT_TRUE(menu);
	EXPECT_NE(testkit::UserMenus::Find(*menu, "New Name..."), nullptr);
	EXPECT_TRUE(Rows()[1].selected) << "the selection stays";
	testkit::UserMenus::DismissPopUp();
}

// The panel's sizes: widths from 207 to 2048, heights of 20n - 5 from 76 to 2048.
TEST_F(PanelTest, ThePanelTakesItsSizes) {
	const struct {
		PMReal width, height;
		PMReal takesWidth, takesHeight;
	} cases[] = {
		{300, 80, 300, 76},	   {300, 81, 300, 95},	{300, 100, 300, 95},   {300, 101, 300, 115},
		{300, 100.5, 300, 95}, {300, 2040, 300, 2035}, {300, 2041, 300, 2048}, {300, -40, 300, 76},
		{300, 1e300, 300, 2048}, {206, 200, 207, 195}, {206.99999999, 200, 206.99999999, 195},
		{2048.00000001, 200, 2048.00000001, 195}, {2048.00000002, 200, 2048, 195}, {3000, 200, 2048, 195},
	};
	for (const auto& c : cases) {
		SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
		InterfacePtr<IControlView> view(ui->Panel(kPanel), IID_ICONTROLVIEW);
		const PMPoint size = view->ConstrainDimensions(PMPoint(c.width, c.height));
		EXPECT_DOUBLE_EQ(size.x, c.takesWidth);
		EXPECT_DOUBLE_EQ(size.y, c.takesHeight);
	}
}

}  // namespace
