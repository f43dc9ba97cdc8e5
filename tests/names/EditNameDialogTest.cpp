#include <optional>

#include "IApplication.h"
#include "IBoolData.h"
#include "IDialogMgr.h"
#include "IDocument.h"
#include "INumoFormulaList.h"
#include "INumoFormulaLocation.h"
#include "IUIDData.h"
#include "IWorkspace.h"
#include "NamesPanelFixture.h"
#include "NumoTerm.h"
#include "RsrcSpec.h"

namespace {

using testkit::UserAnswer;

// The Edit Name dialog as its openers run it: New name in the panel, a double-click on a name.
class EditNameDialogTest : public NamesPanelFixture {
protected:
	void SetUp() override {
		NamesPanelFixture::SetUp();
		prices = NamedTable("Prices");
		costs = NamedTable("Costs");
	}

	// New name with the answer; the dialog's record.
	const testkit::DialogRecord& NewName(const UserAnswer& answer) {
		ui->AnswerNext(answer);
		EXPECT_TRUE(ui->Click(kPanel, kNumoUINewNameButtonWidgetID));
		return ui->Dialogs().back();
	}
	// Opens the dialog on the name by a double-click on its row, the row selected first; the answer to the dialog,
	// and the one to the alert it raises.
	const testkit::DialogRecord& EditName(const std::string& name, const UserAnswer& answer,
										  const std::optional<UserAnswer>& then = {}) {
		for (const char* context : {"Global", "Prices", "Costs"})
			if (RowOf(name) < 0 && Rows()[static_cast<std::size_t>(RowOf(context))].expander == "+") Expand(context);
		EXPECT_TRUE(ui->ClickRow(kPanel, kTree, RowOf(name)));
		ui->AnswerNext(answer);
		if (then) ui->AnswerNext(*then);
		EXPECT_TRUE(ui->DoubleClickRow(kPanel, kTree, RowOf(name)));
		return ui->Dialogs().back();
	}
	static std::string Field(const testkit::ViewSnapshot& view, const WidgetID& field) {
		const testkit::WidgetState* state = view.Find(field);
		return state ? state->text : "<missing>";
	}
	std::string LastAlert() const { return ui->Alerts().empty() ? "<none>" : ui->Alerts().back().shown; }
	// The name commands processed, in order, by their short names.
	std::vector<std::string> NameCommands() const {
		const struct {
			ClassID cls;
			const char* name;
		} known[] = {{kNumoAddNameCmdBoss, "add"},		 {kNumoModifyNameCmdBoss, "modify"},
					 {kNumoDeleteNameCmdBoss, "delete"}, {kNumoMoveNameCmdBoss, "move"},
					 {kNumoReplaceNameInFormulasCmdBoss, "replace"}, {kNumoEvaluateFormulaCmdBoss, "evaluate"}};
		std::vector<std::string> out;
		for (const auto& processed : host->Commands())
			for (const auto& k : known)
				if (processed.commandClass == k.cls) out.push_back(k.name);
		return out;
	}
	void SetLiveUpdates(bool on) {
		InterfacePtr<IDocument> doc(document, IID_IDOCUMENT);
		InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kNumoEnableLiveUpdatesCmdBoss));
		cmd->SetItemList(UIDList(doc->GetDocWorkSpace()));
		InterfacePtr<IBoolData>(cmd, IID_IBOOLDATA)->Set(on);
		ASSERT_EQ(CmdUtils::ProcessCommand(cmd), kSuccess);
	}
	// A formula in the first cell of the table.
	void UseInACell(const UIDRef& table, const std::string& text) { ASSERT_NE(Formula(table, GridAddress(0, 0), text), kInvalidUID); }

	UIDRef prices, costs;
};

// Validation refuses the first rule a name breaks, with that rule's alert, and keeps the dialog open on the name.
TEST_F(EditNameDialogTest, TheNameRulesAreTestedInTheirOrder) {
	const struct {
		const char* name;
		const char* alert;  // nullptr: accepted
	} cases[] = {
		{"", "A name is needed."},
		{"7", "A name cannot be a number."},
		{"12.5", "A name cannot be a number."},
		{"1e+5", "A name cannot be a number."},
		{"1.", "A name cannot be a number."},
		{"1e", "A name cannot be a number."},
		{"e1", "A name cannot be a cell address."},
		{"a1", "A name cannot be a cell address."},
		{"$A$1", "A name cannot be a cell address."},
		{"A01", "A name cannot be a cell address."},
		{"XFC16384", "A name cannot be a cell address."},
		{"my name", "A name holds only letters, digits and \"_\"."},
		{"a-b", "A name holds only letters, digits and \"_\"."},
		{"x.y", "A name holds only letters, digits and \"_\"."},
		{"A$$1", "A name holds only letters, digits and \"_\"."},
		{"-1", "A name holds only letters, digits and \"_\"."},
		{"Total_2", nullptr},
		{"1abc", nullptr},
		{"_", nullptr},
		{"e", nullptr},
		{"1ee", nullptr},
		{"A0", nullptr},
		{"XFD1", nullptr},
		{"A16385", nullptr},
		{"AAAA1", nullptr},
		{"A110000000001", nullptr},
		{"R\xC3\xA9sum\xC3\xA9", nullptr},
		{"\xF0\x9D\x90\x80x", nullptr},  // a letter beyond the first plane, one character
	};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.name);
		ui->ClearRecords();
		const testkit::DialogRecord& dialog = NewName(Fill(c.name, "1").PressOK().PressCancel());
		if (c.alert) {
			EXPECT_EQ(LastAlert(), c.alert);
			EXPECT_EQ(dialog.refusedFields, (std::vector<WidgetID>{kNumoUIEditNameNameEditBoxWidgetID}));
			EXPECT_EQ(dialog.outcome, IDialog::kCancelled);
		} else {
			EXPECT_TRUE(ui->Alerts().empty()) << LastAlert();
			EXPECT_EQ(dialog.outcome, IDialog::kOK);
		}
	}
}

// A global name is unique in the document; a table's in its table and among the global names.
TEST_F(EditNameDialogTest, ANameClashesWhereFormulasWouldReadIt) {
	ASSERT_NE(AddName(Global(), "Rate", "1"), kInvalidUID);
	ASSERT_NE(AddName(prices, "Tax", "2"), kInvalidUID);
	const struct {
		const char* name;
		const char* context;
		bool clashes;
	} cases[] = {
		{"rate", "Costs", true},  {"Tax", "Global", true}, {"TAX", "Prices", true},
		{"Tax", "Costs", false},  {"Fee", "Global", false},
	};
	for (const auto& c : cases) {
		SCOPED_TRACE(std::string(c.name) + " in " + c.context);
		ui->ClearRecords();
		NewName(Fill(c.name, "3", c.context).PressOK().PressCancel());
		EXPECT_EQ(LastAlert(), c.clashes ? "There is a name of that text already." : "<none>");
	}
	// Editing a name and keeping its text is no clash with itself; moving it where a name of its text is, is one.
	ui->ClearRecords();
	EditName("Tax", Fill("Tax", "4").PressOK());
	EXPECT_TRUE(ui->Alerts().empty()) << LastAlert();
	EXPECT_EQ(FormulaText(AddName(costs, "Levy", "5")), "5");
	ui->ClearRecords();
	const testkit::DialogRecord& moving = EditName("Tax", Fill("Levy", "4", "Costs").PressOK().PressCancel());
	EXPECT_EQ(LastAlert(), "There is a name of that text already.");
	EXPECT_EQ(moving.outcome, IDialog::kCancelled);
}

// A formula must be given, parse and not give an error; a refusal selects the error's range in the formula box.
TEST_F(EditNameDialogTest, TheFormulaIsCheckedByTheModel) {
	const testkit::DialogRecord& empty = NewName(Fill("Rate", "").PressOK().PressCancel());
	EXPECT_EQ(LastAlert(), "A formula is needed.");
	EXPECT_EQ(empty.refusedFields, (std::vector<WidgetID>{kNumoUIEditNameFormulaEditBoxWidgetID}));

	const testkit::DialogRecord& parse = NewName(Fill("Rate", "1+(2*").PressOK().PressCancel());
	EXPECT_EQ(LastAlert(), "A value is missing.");
	EXPECT_EQ(parse.refusedFields, (std::vector<WidgetID>{kNumoUIEditNameFormulaErrorFocusWidgetID}));
	const testkit::WidgetState* box = parse.closing.Find(kNumoUIEditNameFormulaEditBoxWidgetID);
	ASSERT_TRUE(box);
	EXPECT_TRUE(box->focused);

	NewName(Fill("Rate", "1/0").PressOK().PressCancel());
	EXPECT_EQ(LastAlert(), "Division by zero");
	NewName(Fill("Rate", "Missing*2").PressOK().PressCancel());
	EXPECT_EQ(LastAlert(), "There is no name Missing");
	EXPECT_EQ(Texts(), (std::vector<std::string>{"Global", "Prices", "Costs"})) << "nothing was made";
	EXPECT_TRUE(NameCommands().empty());
	// A formula of blanks goes to the parse.
	NewName(Fill("Rate", "  ").PressOK().PressCancel());
	EXPECT_NE(LastAlert(), "A formula is needed.");
}

// An existing name opens with its fields and its own context, whatever the opener proposed.
TEST_F(EditNameDialogTest, AnExistingNameShowsWhatItIs) {
	ASSERT_NE(AddName(prices, "Tax", "0.2*3", "the tax"), kInvalidUID);
	host->ClearCommands();
	const testkit::DialogRecord& dialog = EditName("Tax", UserAnswer::Cancel());
	EXPECT_EQ(dialog.title, "Edit Name");
	EXPECT_EQ(Field(dialog.shown, kNumoUIEditNameNameEditBoxWidgetID), "Tax");
	EXPECT_EQ(Field(dialog.shown, kNumoUIEditNameFormulaEditBoxWidgetID), "0.2 * 3");
	EXPECT_EQ(Field(dialog.shown, kNumoUIEditNameCommentEditBoxWidgetID), "the tax");
	EXPECT_EQ(Field(dialog.shown, kNumoUIEditNameContextDropDownWidgetID), "Prices");
	EXPECT_TRUE(NameCommands().empty());
}

// The commands an OK gives, in order: modify, then the renaming in formulas or the evaluation, then the move. Once
// names changed, the document observer evaluates the formulas once more, last.
TEST_F(EditNameDialogTest, AnOKGivesTheCommandsOfWhatChanged) {
	const UID tax = AddName(prices, "Tax", "0.2", "the tax");
	UseInACell(prices, "Tax*10");
	const struct {
		const char* what;
		UserAnswer answer;
		std::optional<UserAnswer> question;
		std::vector<std::string> commands;
		const char* name;
		UID context;
	} cases[] = {
		{"nothing", Fill("Tax", "0.2").PressOK(), {}, {}, "Tax", prices.GetUID()},
		{"the comment", Fill("Tax", "0.2", "", "new").PressOK(), {}, {"modify", "evaluate", "evaluate"}, "Tax",
		 prices.GetUID()},
		{"the formula, by a blank", Fill("Tax", "0.2 ").PressOK(), {}, {"modify", "evaluate", "evaluate"}, "Tax",
		 prices.GetUID()},
		{"the name, formulas follow", Fill("Duty", "0.2").PressOK(), UserAnswer::Yes(),
		 {"modify", "replace", "evaluate"}, "Duty", prices.GetUID()},
		{"the name, formulas stay", Fill("Levy", "0.2").PressOK(), UserAnswer::No(),
		 {"modify", "evaluate", "evaluate"}, "Levy", prices.GetUID()},
		{"the name and the context, no formula uses it", Fill("Fee", "0.2", "Costs").PressOK(), std::nullopt,
		 {"modify", "evaluate", "move", "evaluate"}, "Fee", costs.GetUID()},
		{"the context", Fill("Fee", "0.2", "Prices").PressOK(), {}, {"move", "evaluate"}, "Fee", prices.GetUID()},
	};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.what);
		host->ClearCommands();
		ui->ClearRecords();
		EditName(NameText(tax), c.answer, c.question);
		EXPECT_EQ(NameCommands(), c.commands);
		EXPECT_EQ(NameText(tax), c.name);
		EXPECT_EQ(ContextOf(tax), c.context);
		EXPECT_EQ(ui->PendingAnswers(), 0u);
		EXPECT_EQ(ui->Alerts().size(), c.question ? 1u : 0u);
	}
	InterfacePtr<INumoFormulaList> formulas(document, IID_INUMOFORMULALIST);
	EXPECT_EQ(FormulaText(formulas->GetNthUID(0)), "Duty * 10") << "renamed once, when the user said Yes";
}

// The question comes only when formulas use the old name; after Yes they read the new one, after No the old one.
TEST_F(EditNameDialogTest, RenamingAsksWhetherFormulasFollow) {
	const UID rate = AddName(Global(), "Rate", "3");
	const UID twice = AddName(Global(), "Twice", "Rate *  2");
	ui->ClearRecords();
	EditName("Twice", Fill("Double", "Rate *  2").PressOK());
	EXPECT_TRUE(ui->Alerts().empty()) << "no formula of the document uses Twice";

	EditName("Rate", Fill("Factor", "3").PressOK(), UserAnswer::Yes());
	ASSERT_EQ(ui->Alerts().size(), 1u);
	EXPECT_EQ(ui->Alerts().back().shown, "Formulas use the old name. Change them to use the new one?");
	EXPECT_EQ(ui->Alerts().back().buttons, (std::vector<std::string>{"Yes", "No"}));
	EXPECT_EQ(NameText(rate), "Factor");
	EXPECT_EQ(FormulaText(twice), "Factor * 2");

	EditName("Factor", Fill("Rate", "3").PressOK(), UserAnswer::No());
	EXPECT_EQ(FormulaText(twice), "Factor * 2");
	EXPECT_EQ(Rows()[static_cast<std::size_t>(RowOf("Double"))].warning, "(!)") << "it reads a name there is none of";
}

// Live updates off: no evaluation follows a change.
TEST_F(EditNameDialogTest, WithoutLiveUpdatesNothingIsEvaluated) {
	AddName(Global(), "Rate", "3");
	UseInACell(prices, "Rate");
	SetLiveUpdates(false);
	host->ClearCommands();
	EditName("Rate", Fill("Rate", "4").PressOK());
	EXPECT_EQ(NameCommands(), (std::vector<std::string>{"modify", "evaluate"})) << "only the document observer's";
}

// A command the model refuses takes back what the dialog's earlier commands did, and one alert says why.
TEST_F(EditNameDialogTest, AFailedChangeLeavesTheNameAsItWas) {
	const UID tax = AddName(prices, "Tax", "0.2");
	host->FailNextCommand(kNumoMoveNameCmdBoss, kNumoNameExistsErrorCode);
	ui->ClearRecords();
	EditName("Tax", Fill("Duty", "0.5", "Costs").PressOK());
	EXPECT_EQ(NameText(tax), "Tax") << "the modify before the move is taken back";
	EXPECT_EQ(FormulaText(tax), "0.2");
	EXPECT_EQ(ContextOf(tax), prices.GetUID());
	ASSERT_EQ(ui->Alerts().size(), 1u);
	EXPECT_EQ(LastAlert(), "There is a name of that text already.");
	EXPECT_EQ(Texts(), (std::vector<std::string>{"Global", "Prices", "  Tax", "Costs"})) << "the tree shows it as it is";

	host->FailNextCommand(kNumoAddNameCmdBoss);
	NewName(Fill("Fee", "1").PressOK());
	EXPECT_EQ(Texts(), (std::vector<std::string>{"Global", "Prices", "  Tax", "Costs"}));
	EXPECT_EQ(ui->Alerts().size(), 2u);
}

// The model asks the dialog where the formula it checks belongs: the name as stored, in the context chosen.
TEST_F(EditNameDialogTest, TheFormulaBelongsToTheEditedNameInTheChosenContext) {
	const UID tax = AddName(prices, "Tax", "0.2");
	InterfacePtr<IApplication> app(host->Session()->QueryApplication());
	InterfacePtr<IDialogMgr> dialogMgr(app, IID_IDIALOGMGR);
	InterfacePtr<IDialog> dialog(dialogMgr->CreateNewDialog(
		RsrcSpec(MLocaleSetting::GetLocale(), kNumoUIPluginID, kViewRsrcType, kNumoUIEditNameDialogRsrcID)));
	ASSERT_TRUE(dialog);
	IControlView* panel = dialog->GetDialogPanel();
	InterfacePtr<IUIDData> nameData(panel, IID_INUMOUINAMEUIDDATA);
	InterfacePtr<IUIDData> contextData(panel, IID_IUIDDATA);
	InterfacePtr<INumoFormulaLocation> location(panel, IID_INUMOFORMULALOCATION);
	ASSERT_TRUE(nameData && contextData && location);
	nameData->Set(db, kInvalidUID);
	contextData->Set(prices);
	EXPECT_EQ(location->GetFormulaLocation(), nullptr) << "a new name is nowhere yet";
	nameData->Set(db, tax);
	contextData->Set(costs);
	std::unique_ptr<NumoTerm> first(location->GetFormulaLocation());
	std::unique_ptr<NumoTerm> second(location->GetFormulaLocation());
	ASSERT_TRUE(first && second);
	EXPECT_NE(first.get(), second.get());
	EXPECT_TRUE(first->IsEqual(second.get()));
	auto* term = static_cast<NumoNameTerm*>(first.get());
	EXPECT_EQ(term->GetType(), kNumoNameTermType);
	EXPECT_EQ(term->GetContextUID(), costs.GetUID());
	EXPECT_EQ(term->GetName().GetUTF8String(), "Tax");
}

}  // namespace
