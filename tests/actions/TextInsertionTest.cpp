// Special characters put into a number-format field from its pop-up button, and recently used functions put into
// the formula being edited.
#include "ActionsFixture.h"
#include "INumoFunctionUsage.h"
#include "NumoUIFormulasPanelID.h"

namespace {

class TextInsertionTest : public ActionsFixture {
protected:
	void SetUp() override {
		ActionsFixture::SetUp();
		formula = MakeFormula(GridAddress(0, 3), "A1*2");
		ASSERT_TRUE(SelectCells(GridArea(0, 3, 1, 4)));
		// A custom format opens the pattern field for typing.
		ASSERT_TRUE(ui->Click(kPanel, WidgetID(kNumoUIFormatType0RadioWidgetID.Get() + 5)));
		ASSERT_TRUE(ui->ReadWidget(kPanel, kField)->enabled);
	}
	std::string FieldText(const WidgetID& field = kField) const { return ui->ReadWidget(kPanel, field)->text; }
	std::pair<int32, int32> Selection(const WidgetID& field = kField) const {
		const testkit::WidgetState state = *ui->ReadWidget(kPanel, field);
		return {state.selectionStart, state.selectionEnd};
	}
	// The user gives the field a text and a selection, and chooses the item from the field's special-character button.
	void Insert(const std::string& text, int32 start, int32 end, const std::string& item) {
		ASSERT_TRUE(ui->SetText(kPanel, kField, text));
		ASSERT_TRUE(ui->SelectText(kPanel, kField, start, end));
		ASSERT_TRUE(ui->Click(kPanel, kNumoUIUserDefinedSpecialCharButtonWidgetID));
		ASSERT_TRUE(testkit::UserMenus::ChooseFromPopUp(item)) << item;
	}
	static constexpr WidgetID kField = kNumoUIUserDefinedFormatEditWidgetID;
	UID formula = kInvalidUID;
};

// The code of the character goes in unchanged in place of the selection, and the caret stands after it.
TEST_F(TextInsertionTest, ASpecialCharacterReplacesTheFieldsSelectionWithItsCode) {
	struct Case {
		std::string item;
		std::string text;
		int32 start, end;
		std::string result;
	};
	const std::vector<Case> cases{
		{"Tab", "0.00", 2, 4, "0.^t"},
		{"Bullet Character", "", 0, 0, "^8"},
		{"Caret Character", "#", 1, 1, "#^^"},
		{"Hair Space", "0 %", 1, 2, "0^|%"},
		{"Double Left Quotation Mark", "0.0", 0, 0, "^{0.0"},
	};
	for (const Case& c : cases) {
		Insert(c.text, c.start, c.end, c.item);
		EXPECT_EQ(FieldText(), c.result) << c.item;
		EXPECT_EQ(Selection(), std::make_pair(c.start + 2, c.start + 2)) << c.item;
	}
	EXPECT_TRUE(ui->Alerts().empty());
}

// Every action of the range puts two characters in; the IDs between the groups stand for the menu's separators and
// are no actions.
TEST_F(TextInsertionTest, EveryIDOfTheRangeInsertsTwoCharacters) {
	IControlView* button = ui->Widget(kPanel, kNumoUIUserDefinedSpecialCharButtonWidgetID);
	for (uint32 id = kNumoUIFirstSpecialCharacterActionID.Get(); id <= kNumoUILastSpecialCharacterActionID.Get(); ++id) {
		ASSERT_TRUE(ui->SetText(kPanel, kField, ""));
		Do(ActionID(id), button);
		const std::string text = FieldText();
		const bool blank = id == 0x14F75A || id == 0x14F75F || id == 0x14F768 || id == 0x14F76D;
		if (blank) EXPECT_EQ(text, "") << std::hex << id;
		else EXPECT_TRUE(text.size() == 2 && text[0] == '^') << std::hex << id << ": " << text;
	}
}

// The pop-up button of each pattern field fills its own field and no other.
TEST_F(TextInsertionTest, EachButtonFillsItsOwnField) {
	ASSERT_TRUE(ui->SetText(kPanel, kField, "0"));
	Do(kNumoUIInsertEmDashActionID, ui->Widget(kPanel, kNumoUICurrencySpecialCharButtonWidgetID));
	Do(kNumoUIInsertEnDashActionID, ui->Widget(kPanel, kNumoUIPercentageSpecialCharButtonWidgetID));
	EXPECT_EQ(FieldText(kNumoUICurrencyFormatEditWidgetID).substr(0, 2), "^_");
	EXPECT_EQ(FieldText(kNumoUIPercentageFormatEditWidgetID).substr(0, 2), "^=");
	EXPECT_EQ(FieldText(), "0");
	// Without a widget that names a field, nothing changes.
	Do(kNumoUIInsertTabActionID);
	Do(kNumoUIInsertTabActionID, ui->Widget(kPanel, kNumoUIEditFormulaWidgetID));
	EXPECT_EQ(FieldText(), "0");
	EXPECT_TRUE(LogHas("widgetParent")) << "no widget";
	EXPECT_TRUE(LogHas("widgetIDData")) << "a widget that names no field";
}

// A recently used function's call replaces the selection of the formula being edited, with the caret between its
// parentheses and the key focus in the box.
TEST_F(TextInsertionTest, ARecentFunctionGoesIntoTheFormulaBeingEdited) {
	struct Case {
		int32 start, end;
	};
	InterfacePtr<IWorkspace> workspace(host->Session()->QueryWorkspace());
	InterfacePtr<INumoFunctionUsage> usage(workspace, IID_INUMOFUNCTIONUSAGE);
	ASSERT_TRUE(usage);
	usage->Clear();
	usage->AddFunction(PMString("SUM"));
	for (const Case& c : {Case{3, 3}, Case{3, 5}}) {
		ASSERT_TRUE(ui->Focus(kPanel, kNumoUIEditFormulaWidgetID));
		ASSERT_TRUE(ui->SetText(kPanel, kNumoUIEditFormulaWidgetID, "A1+B2"));
		ASSERT_TRUE(ui->SelectText(kPanel, kNumoUIEditFormulaWidgetID, c.start, c.end));
		ASSERT_TRUE(testkit::UserMenus::Choose(kNumoUIFunctionsIconPopupMenuNameKey, "SUM"));
		EXPECT_EQ(FieldText(kNumoUIEditFormulaWidgetID), c.end == 5 ? "A1+SUM()" : "A1+SUM()B2");
		EXPECT_EQ(Selection(kNumoUIEditFormulaWidgetID), std::make_pair(7, 7));
		EXPECT_EQ(ui->FocusedWidget(), kNumoUIEditFormulaWidgetID);
		EXPECT_EQ(FormulaText(formula), "A1 * 2") << "the formula is stored only when the edit ends";
	}
}

}  // namespace
