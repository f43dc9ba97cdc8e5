#include "DataObjectIterator.h"
#include "IDragDropTarget.h"
#include "NamesPanelFixture.h"

namespace {

using testkit::DragOutcome;
using Ended = DragOutcome::Ended;

// Names dragged in the tree onto rows and onto the panel's buttons.
class DragDropTest : public NamesPanelFixture {
protected:
	void SetUp() override {
		NamesPanelFixture::SetUp();
		prices = NamedTable("Prices");
		costs = NamedTable("Costs");
		rate = AddName(Global(), "Rate", "0.25", "tax rate");
		tax = AddName(prices, "Tax", "Rate*2");
		fee = AddName(prices, "Fee", "3");
		for (const char* context : {"Global", "Prices", "Costs"}) Expand(context);
		host->ClearCommands();
		ui->ClearRecords();
	}

	// Drags the rows of the names (or contexts), the first one held, onto the row of the text.
	DragOutcome Drag(const std::vector<std::string>& rows, const std::string& onto, bool option = false) {
		testkit::Modifiers modifiers;
		modifiers.option = option;
		return ui->DragRows(kPanel, kTree, RowsOf(rows), onto.empty() ? ui->RowCount(kPanel, kTree) : RowOf(onto),
							modifiers);
	}
	DragOutcome DragTo(const std::vector<std::string>& rows, const WidgetID& button, bool option = false) {
		testkit::Modifiers modifiers;
		modifiers.option = option;
		return ui->DragRowsTo(kPanel, kTree, RowsOf(rows), button, modifiers);
	}
	std::vector<int32> RowsOf(const std::vector<std::string>& texts) const {
		std::vector<int32> rows;
		for (const std::string& text : texts) rows.push_back(RowOf(text));
		return rows;
	}
	// The names of a context, in its order.
	std::vector<std::string> NamesOf(const UIDRef& context) const {
		std::vector<std::string> names;
		InterfacePtr<INumoNameTable> table(context, IID_INUMONAMETABLE);
		for (int32 i = 0; table && i < table->GetNameCount(); ++i) names.push_back(NameText(table->GetNthNameUID(i)));
		return names;
	}
	int32 Count(const ClassID& command) const { return host->CountCommands(command); }

	UIDRef prices, costs;
	UID rate = kInvalidUID, tax = kInvalidUID, fee = kInvalidUID;
};

TEST_F(DragDropTest, NamesAreDraggedAndContextsAreNot) {
	EXPECT_EQ(Drag({"Prices"}, "Costs").ended, Ended::kUnwilling) << "no drag starts on a context";
	const DragOutcome moved = Drag({"Tax"}, "Costs");
	EXPECT_EQ(moved.ended, Ended::kDropped);
	EXPECT_EQ(moved.result, kSuccess);
	EXPECT_EQ(moved.cursor.cursorID, 0x173);
	EXPECT_EQ(moved.cursor.plugin, PluginID(0x16401));
	EXPECT_EQ(ContextOf(tax), costs.GetUID());
	EXPECT_EQ(NamesOf(costs), (std::vector<std::string>{"Tax"}));
	EXPECT_EQ(Texts(), (std::vector<std::string>{"Global", "  Rate", "Prices", "  Fee", "Costs", "  Tax"}));
}

// The context of a name row is the target of a drop on it; a drop on the names' own context changes nothing.
TEST_F(DragDropTest, ADropOnANameGoesToItsContext) {
	EXPECT_EQ(Drag({"Fee"}, "Rate").result, kSuccess);
	EXPECT_EQ(ContextOf(fee), UID(1));
	host->ClearCommands();
	EXPECT_EQ(Drag({"Fee"}, "Global").result, kSuccess);
	EXPECT_EQ(Count(kNumoMoveNameCmdBoss), 0) << "it is there already";
	EXPECT_EQ(Drag({"Fee"}, "").ended, Ended::kDropped);
	EXPECT_EQ(ContextOf(fee), UID(1)) << "below the last row nothing is under the drop";
	EXPECT_TRUE(ui->Alerts().empty());
}

// Option copies, under names the rules accept and no name has; each copy of one drop is free when it is made.
TEST_F(DragDropTest, OptionCopiesUnderFreeNames) {
	const DragOutcome copied = Drag({"Tax", "Fee"}, "Costs", true);
	EXPECT_EQ(copied.cursor.cursorID, 0x175);
	EXPECT_EQ(copied.result, kSuccess);
	EXPECT_EQ(NamesOf(costs), (std::vector<std::string>{"Tax_copy", "Fee_copy"}));
	EXPECT_EQ(NamesOf(prices), (std::vector<std::string>{"Tax", "Fee"})) << "the sources stay";
	InterfacePtr<INumoNameTable> names(costs, IID_INUMONAMETABLE);
	const UID copy = names->FindName(WideString("Tax_copy"));
	EXPECT_EQ(FormulaText(copy), "Rate * 2");
	// Two names of one text from two tables, copied into the global names: the second gets the next candidate.
	ASSERT_NE(AddName(costs, "Fee", "4"), kInvalidUID);
	EXPECT_EQ(Drag({"Fee"}, "Global", true).result, kSuccess);
	const std::vector<int32> fees = {RowOf("Fee"), ui->RowCount(kPanel, kTree) - 1};
	EXPECT_EQ(ui->DragRows(kPanel, kTree, fees, RowOf("Global"), testkit::Modifiers{.option = true}).result, kSuccess);
	EXPECT_EQ(NamesOf(Global()), (std::vector<std::string>{"Rate", "Fee_copy_2", "Fee_copy_3", "Fee_copy_4"}));
}

// Each dragged name is moved or kept by its own context, not by the first one's; contexts dragged along are passed
// over.
TEST_F(DragDropTest, EachNameIsJudgedByItsOwnContext) {
	EXPECT_EQ(Drag({"Rate", "Tax"}, "Global").result, kSuccess) << "the first one is there already";
	EXPECT_EQ(ContextOf(tax), UID(1));
	EXPECT_EQ(Count(kNumoMoveNameCmdBoss), 1);
	host->ClearCommands();
	EXPECT_EQ(Drag({"Fee", "Costs", "Rate"}, "Costs").result, kSuccess);
	EXPECT_EQ(NamesOf(costs), (std::vector<std::string>{"Rate", "Fee"})) << "in the order of the rows";
	EXPECT_EQ(Count(kNumoMoveNameCmdBoss), 2) << "none for the context";
	EXPECT_TRUE(ui->Alerts().empty());
}

// A move that would give a context two names of one text is refused by the model; the drop is one change, so what
// it moved before goes back, and one alert tells why.
TEST_F(DragDropTest, AClashTakesTheWholeDropBack) {
	ASSERT_NE(AddName(costs, "Tax", "9"), kInvalidUID);
	const DragOutcome moved = Drag({"Fee", "Tax"}, "Global");
	EXPECT_EQ(moved.result, kNumoNameExistsErrorCode);
	EXPECT_EQ(ContextOf(fee), prices.GetUID()) << "moved, then taken back";
	EXPECT_EQ(ContextOf(tax), prices.GetUID());
	ASSERT_EQ(ui->Alerts().size(), 1u);
	EXPECT_EQ(ui->Alerts().back().shown, "There is a name of that text already.");
	EXPECT_EQ(Texts(), (std::vector<std::string>{"Global", "  Rate", "Prices", "  Tax", "  Fee", "Costs", "  Tax"}));

	host->FailNextCommand(kNumoAddNameCmdBoss, kFailure);
	EXPECT_EQ(Drag({"Tax", "Fee"}, "Costs", true).result, kFailure);
	EXPECT_EQ(NamesOf(costs), (std::vector<std::string>{"Tax"}));
}

// New copies each name into its own context; the trash deletes them all by one command, contexts passed over.
TEST_F(DragDropTest, TheButtonsCopyAndDelete) {
	const DragOutcome copied = DragTo({"Rate", "Prices", "Tax"}, kNumoUINewNameButtonWidgetID, true);
	EXPECT_EQ(copied.result, kSuccess);
	EXPECT_TRUE(copied.hilited) << "the button shows the drag can drop there";
	EXPECT_EQ(copied.cursor.cursorID, 0x175);
	EXPECT_EQ(copied.cursor.plugin, kInvalidPlugin);
	EXPECT_FALSE(ui->ReadWidget(kPanel, kNumoUINewNameButtonWidgetID)->hilited) << "and no longer once it left";
	EXPECT_EQ(NamesOf(Global()), (std::vector<std::string>{"Rate", "Rate_copy"}));
	EXPECT_EQ(NamesOf(prices), (std::vector<std::string>{"Tax", "Fee", "Tax_copy"}));
	EXPECT_EQ(DragTo({"Rate"}, kNumoUINewNameButtonWidgetID).result, kSuccess);
	EXPECT_EQ(NamesOf(Global()), (std::vector<std::string>{"Rate", "Rate_copy", "Rate_copy_2"}));

	host->ClearCommands();
	const DragOutcome deleted = DragTo({"Rate", "Prices", "Fee"}, kNumoUIDeleteNameButtonWidgetID, true);
	EXPECT_EQ(deleted.result, kSuccess);
	EXPECT_EQ(deleted.cursor.cursorID, 0x173);
	EXPECT_EQ(Count(kNumoDeleteNameCmdBoss), 1);
	EXPECT_EQ(NamesOf(Global()), (std::vector<std::string>{"Rate_copy", "Rate_copy_2"}));
	EXPECT_EQ(NamesOf(prices), (std::vector<std::string>{"Tax", "Tax_copy"}));
	EXPECT_NE(RowOf("Prices"), -1) << "a context is no name";
	EXPECT_TRUE(ui->Alerts().empty());
}

// The targets take the names flavour only.
TEST_F(DragDropTest, TheTargetsTakeOnlyNames) {
	for (const WidgetID& widget : {kTree, kNumoUINewNameButtonWidgetID, kNumoUIDeleteNameButtonWidgetID}) {
		InterfacePtr<IDragDropTarget> target(ui->Widget(kPanel, widget), IID_IDRAGDROPTARGET);
		ASSERT_TRUE(target);
		DataObjectIterator nothing({});
		EXPECT_EQ(target->CouldAcceptTypes(&nothing, nullptr, nullptr).Response(), DragDrop::kWontAccept);
		EXPECT_EQ(target->CouldAcceptTypes(nullptr, nullptr, nullptr).Response(), DragDrop::kWontAccept);
	}
}

}  // namespace
