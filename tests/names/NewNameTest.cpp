/*
 * Follows a press of New name through to the tree: the answer is queued before the click, the
 * dialog's record and the rows are read after it.
 */
#include "NamesPanelFixture.h"

namespace {

using testkit::UserAnswer;

class NewNameTest : public NamesPanelFixture {
protected:
	bool PressNew() { return ui->Click(kPanel, kNumoUINewNameButtonWidgetID); }
};

TEST_F(NewNameTest, ANewNameIsMadeInTheChosenContextAndSelected) {
	NamedTable("Prices");
	ui->AnswerNext(Fill("Rate", "0.2", "Prices", "tax").PressOK());
	ASSERT_TRUE(PressNew());
	ASSERT_EQ(ui->Dialogs().size(), 1u);
	const testkit::DialogRecord& dialog = ui->Dialogs().back();
	EXPECT_EQ(dialog.title, "New Name");
	EXPECT_EQ(dialog.outcome, IDialog::kOK);
	// The fields as the dialog opened, before the answer chose Prices.
	const testkit::WidgetState* context = dialog.shown.Find(kNumoUIEditNameContextDropDownWidgetID);
	ASSERT_TRUE(context);
	EXPECT_EQ(context->text, "Global") << "nothing selected: the global names";
	EXPECT_EQ(context->entries, (std::vector<std::string>{"Global", "Prices"}));
	// The test expands nothing itself, so Rate is in view because Prices was opened for it, at row
	// 2.
	EXPECT_EQ(Texts(), (std::vector<std::string>{"Global", "Prices", "  Rate"}));
	EXPECT_TRUE(Rows()[2].selected);
	EXPECT_FALSE(Enabled(kNumoUIDeleteNameButtonWidgetID)) << "a press of New ends with the trash disabled";
}

}  // namespace
