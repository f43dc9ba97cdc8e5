// The dialogs with a model of the test's own: a scratch formula and a function registry that answer what the test
// sets, which the model plug-in never would (a code beyond the parser's, no result term, names not in capitals, a
// function it cannot give).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CPMUnknown.h"
#include "CreateObject.h"
#include "DialogFixture.h"
#include "HostIDs.h"
#include "IIntData.h"
#include "INumoFormula.h"
#include "INumoFunction.h"
#include "INumoFunctionRegistry.h"
#include "IStringData.h"
#include "NoSortData.h"
#include "NumoModelIDs.h"
#include "NumoTerm.h"
#include "NumoUIDialogID.h"
#include "NumoUIInsertFunctionID.h"
#include "NumoUITestDialogID.h"
#include "PlugInRegistration.h"

namespace {

// What the scratch formula answers, and how many of its result terms are alive.
struct FormulaScript {
	// Returned by every Parse as it stands, so a test picks success or a given failure without
	// writing a formula that causes it.
	ErrorCode code = kSuccess;
	std::string text;
	// False makes GetResultTerm give null while Parse can still succeed: a formula that parses but
	// has no value.
	bool term = true;
	int32 parses = 0;
	// Goes up in CountedTerm's constructor and down in its destructor, so anything but 0 after the
	// dialog has shown a result is a term that was not deleted.
	int32 termsAlive = 0;
};
// Global because the formula object is created through its implementation ID and the test holds no
// pointer to it. SetUp puts it back to the defaults, or one test's answers would reach the next.
FormulaScript gFormula;

class CountedTerm : public NumoTerm {
public:
	CountedTerm() : NumoTerm(1) { ++gFormula.termsAlive; }
	~CountedTerm() override { --gFormula.termsAlive; }
	// The same text whatever the format argument, so "42" in the result field can only have come
	// from a term and not from the typed formula.
	WideString GetAsString(int16) const override { return WideString("42"); }
};

}  // namespace

// The UI plug-in's dialogs carry the model's scratch formula; without the model this one stands in for it.
class ScriptedFormula : public CPMUnknown<INumoFormula> {
public:
	using CPMUnknown::CPMUnknown;
	bool16 HasNoLiveResult() const override { return kFalse; }
	// The typed text is ignored and the two position arguments are left unwritten. The call is
	// counted before the code is returned, so failed parses count too.
	ErrorCode Parse(const WideString&, int32*, int32*) override {
		++gFormula.parses;
		return gFormula.code;
	}
	WideString GetText() const override { return WideString(gFormula.text.c_str()); }
	// Each call makes a new term that the caller has to dispose of; nothing here keeps a pointer
	// to it.
	NumoTerm* GetResultTerm() const override { return gFormula.term ? new CountedTerm : nullptr; }
	ErrorCode GetResultText(WideString&, PMString*, int32, int32) const override { return kFailure; }
	bool16 UsesName(const WideString&) const override { return kFalse; }
	bool16 UsesContextName(const WideString&) const override { return kFalse; }
};

// Takes the implementation ID of the model's own formula, which is why Options must keep the model
// plug-in from loading.
REGISTER_PMINTERFACE(ScriptedFormula, kNumoFormulaImpl);

void NumoTermLogNil(const char*, int32, const char*) {}

namespace {

// The catalogue the registry answers with: its categories and functions, the index at which it gives no function,
// and a name it does not find when asked for it.
struct ScriptedFunction {
	std::string name;
	std::string category;
	// Decides where the caret goes after insertion: inside the brackets when true, behind them
	// when false, as for "Now".
	bool takesArguments = true;
};
struct RegistryScript {
	std::vector<std::string> categories{"Numbers", "Words"};
	// The order matters: tests name functions by position, so index 2 is "COUNT" and row 3 is
	// "Now". The mixed capitals are there for the search test.
	std::vector<ScriptedFunction> functions{
		{"Sum", "Numbers"}, {"average", "Numbers"}, {"COUNT", "Numbers"}, {"Now", "Numbers", false}, {"Upper", "Words"}};
	// Compared with the index passed to QueryNthFunction, which counts within the category asked
	// for. Indexes start at 0, so -1 never matches.
	int32 nilAt = -1;
	// Affects only the look-up by name; QueryNthFunction still gives the function. Empty hides
	// nothing, since every function in the catalogue has a name.
	std::string notFound;
};
RegistryScript gRegistry;

// An empty category selects all functions. The pointers lead into gRegistry.functions, so they
// hold only until that vector is changed or gRegistry is assigned anew.
std::vector<const ScriptedFunction*> FunctionsIn(const PMString& category) {
	std::vector<const ScriptedFunction*> in;
	for (const ScriptedFunction& f : gRegistry.functions)
		if (category.IsEmpty() || f.category == category.GetUTF8String()) in.push_back(&f);
	return in;
}

}  // namespace

class ScriptedFunctionImpl : public CPMUnknown<INumoFunction> {
public:
	using CPMUnknown::CPMUnknown;
	// Must come before any getter, since they use the pointer unchecked. The function stays owned
	// by gRegistry and has to outlive this object's use.
	void Bind(const ScriptedFunction* function) { fFunction = function; }
	PMString GetName() const override { return PMString(fFunction->name); }
	PMString GetDisplayText() const override { return PMString(fFunction->name + "(...)"); }
	PMString GetComment() const override { return PMString("About " + fFunction->name); }
	bool16 TakesArguments() const override { return fFunction->takesArguments; }

private:
	const ScriptedFunction* fFunction = nullptr;
};

class ScriptedRegistry : public CPMUnknown<INumoFunctionRegistry> {
public:
	using CPMUnknown::CPMUnknown;
	int32 GetNumCategories() const override { return static_cast<int32>(gRegistry.categories.size()); }
	PMString GetNthCategory(int32 index) const override {
		return PMString(gRegistry.categories.at(static_cast<std::size_t>(index)));
	}
	int32 GetNumFunctions(const PMString& category) const override {
		return static_cast<int32>(FunctionsIn(category).size());
	}
	// GetNumFunctions does not take nilAt into account: with nilAt 2 the registry still counts
	// five functions, yet gives null for the third. An index past the end throws from at().
	INumoFunction* QueryNthFunction(int32 index, const PMString& category) const override {
		if (index == gRegistry.nilAt) return nullptr;
		return Make(FunctionsIn(category).at(static_cast<std::size_t>(index)));
	}
	// Compares names exactly, capitals included: "sum" does not find "Sum". Any matching of other
	// spellings has to happen in the dialog.
	INumoFunction* QueryFunction(const PMString& name) const override {
		for (const ScriptedFunction& f : gRegistry.functions)
			if (f.name == name.GetUTF8String() && f.name != gRegistry.notFound) return Make(&f);
		return nullptr;
	}

private:
	static INumoFunction* Make(const ScriptedFunction* f) {
		// The boss comes from the class that Options adds, and its implementation ID is registered
		// to ScriptedFunctionImpl below; the cast relies on both. The new object's reference
		// passes to the caller.
		INumoFunction* function = CreateObject2<INumoFunction>(kNumoFunctionBoss, IID_INUMOFUNCTION);
		if (function) static_cast<ScriptedFunctionImpl*>(function)->Bind(f);
		return function;
	}
};

REGISTER_PMINTERFACE(ScriptedFunctionImpl, kNumoFunctionImpl);
REGISTER_PMINTERFACE(ScriptedRegistry, kNumoFunctionRegistryImpl);

namespace {

class ScriptedModelTest : public DialogFixture {
protected:
	static constexpr WidgetID kDialog = kNumoUITestDialogWidgetID;

	// Leaves the model plug-in out and supplies what the dialogs need in its place: a boss for
	// single functions, and the registry added to the session boss.
	testkit::TestHostOptions Options() override {
		testkit::TestHostOptions options = DialogFixture::Options();
		options.loadModelPlugin = false;
		PlugInResources model;
		model.classes.push_back(ClassDef{kNumoFunctionBoss, kInvalidClass, {{IID_INUMOFUNCTION, kNumoFunctionImpl}}, "kNumoFunctionBoss"});
		model.addIns.push_back(AddInDef{kSessionBoss, {{IID_INUMOFUNCTIONREGISTRY, kNumoFunctionRegistryImpl}}});
		options.resources.push_back(std::move(model));
		return options;
	}
	// The scripts are reset before the base class sets up, so whatever it asks of them gets the
	// default answers.
	void SetUp() override {
		gFormula = FormulaScript();
		gRegistry = RegistryScript();
		DialogFixture::SetUp();
	}
	// Bound to this class's kDialog, the test dialog. A derived class that declares its own
	// kDialog does not change what this reads.
	std::string Shown(const WidgetID& widget) const { return DialogFixture::Shown(kDialog, widget); }
};

}  // namespace

// The table takes both ends of the named range, 0x14F600 and 0x14F613, and the codes just outside
// them, 0x14F5FF and 0x14F614, so a bound that is off by one shows up.
TEST_F(ScriptedModelTest, TheTestDialogNamesTheParsersCodesAndNoOthers) {
	struct Case {
		ErrorCode code;
		const char* shown;
	} cases[] = {
		{0x14F600, "kNumoInvalidNameErrorCode"},
		{0x14F611, "kNumoEmptyBracketsErrorCode"},
		{0x14F612, "kNumoMissingOperatorErrorCode"},
		{0x14F613, "kNumoMisusedArgumentSeparatorErrorCode"},
		{0x14F5FF, "Unknown error"},
		{0x14F614, "Unknown error"},
		{kFailure, "Unknown error"},
	};
	ASSERT_TRUE(Open(kNumoUITestDialogRsrcID));
	// A successful parse first fills the parsed text, so the empty field expected in the first
	// case proves that a failure clears it.
	gFormula.text = "before";
	ASSERT_TRUE(ui->SetText(kDialog, kNumoUITestFormulaTextWidgetID, "1"));
	ASSERT_EQ(Shown(kNumoUITestParsedTextWidgetID), "before");
	for (const Case& c : cases) {
		gFormula.code = c.code;
		// A further character is what makes the dialog parse again and meet the new code; which
		// character it is makes no difference.
		ASSERT_TRUE(ui->PressChar('x'));
		EXPECT_EQ(Shown(kNumoUITestResultTextWidgetID), c.shown) << std::hex << c.code;
		EXPECT_EQ(Shown(kNumoUITestParsedTextWidgetID), "") << std::hex << c.code;
	}
}

TEST_F(ScriptedModelTest, TheTestDialogShowsAParseWithoutAValueAndKeepsNoTerms) {
	ASSERT_TRUE(Open(kNumoUITestDialogRsrcID));
	gFormula.text = "A1 + 1";
	ASSERT_TRUE(ui->SetText(kDialog, kNumoUITestFormulaTextWidgetID, "a1+1"));
	EXPECT_EQ(Shown(kNumoUITestResultTextWidgetID), "42");
	EXPECT_EQ(gFormula.termsAlive, 0) << "each term goes once its text is shown";
	// One SetText leads to several parses, so the count of 0 above covers the terms of the earlier
	// parses as well as the last one.
	EXPECT_GT(gFormula.parses, 1);

	// The code is still kSuccess, so the parsed text must stay while the value goes: the "42" from
	// before may not be left standing.
	gFormula.term = false;
	ASSERT_TRUE(ui->PressChar('0'));
	EXPECT_EQ(Shown(kNumoUITestParsedTextWidgetID), "A1 + 1");
	EXPECT_EQ(Shown(kNumoUITestResultTextWidgetID), "") << "no term: no value";

	// OK's own notification reaches the observer too, and parses once more.
	const int32 parses = gFormula.parses;
	ASSERT_TRUE(ui->AnswerOpenDialog(testkit::UserAnswer::OK()));
	EXPECT_EQ(dialog->GetOutcome(), IDialog::kOK);
	EXPECT_GT(gFormula.parses, parses);
}

namespace {

class ScriptedCatalogueTest : public ScriptedModelTest {
protected:
	// Hides the base class's kDialog, so Rows and the tests below address the Insert Function
	// dialog.
	static constexpr WidgetID kDialog = kNumoUIInsertFunctionDialogWidgetID;
	static constexpr WidgetID kTree = kNumoUIFunctionsTreeViewWidgetID;

	bool Open() { return DialogFixture::Open(kNumoUIInsertFunctionDialogRsrcID); }
	std::vector<std::string> Rows() const {
		std::vector<std::string> rows;
		// Reads the first widget of each row in view. A row without widgets gives "", so it still
		// counts and makes a comparison fail instead of vanishing.
		for (const testkit::RowState& row : ui->RowsInView(kDialog, kTree))
			rows.push_back(row.widgets.empty() ? "" : row.widgets.front().text);
		return rows;
	}
};

}  // namespace

TEST_F(ScriptedCatalogueTest, TheSearchFindsNamesHoweverTheyAreWritten) {
	struct Case {
		const char* search;
		std::vector<std::string> rows;
	} cases[] = {
		{"su", {"Sum(...)"}},
		{"SU", {"Sum(...)"}},
		{"AVER", {"average(...)"}},
		{"o", {"COUNT(...)", "Now(...)"}},
		{"", {"Sum(...)", "average(...)", "COUNT(...)", "Now(...)", "Upper(...)"}},
	};
	ASSERT_TRUE(Open());
	// The dialog stays open and each search replaces the one before. The last, empty one brings
	// back all five rows and leaves no search in force when the category is chosen.
	for (const Case& c : cases) {
		ASSERT_TRUE(ui->SetText(kDialog, kNumoUIFunctionSearchEditWidgetID, c.search));
		EXPECT_EQ(Rows(), c.rows) << c.search;
	}
	ASSERT_TRUE(ui->Choose(kDialog, kNumoUIFunctionCategoryDropDownWidgetID, "Words"));
	EXPECT_EQ(Rows(), (std::vector<std::string>{"Upper(...)"}));
	// "s" would match "Sum", but that is in "Numbers", and "Upper" has no "s"; a row here would
	// mean that the search had dropped the category.
	ASSERT_TRUE(ui->SetText(kDialog, kNumoUIFunctionSearchEditWidgetID, "s"));
	EXPECT_EQ(Rows(), (std::vector<std::string>{})) << "the category still holds";
}

TEST_F(ScriptedCatalogueTest, ACatalogueThatCannotGiveAFunctionListsTheOnesBeforeIt) {
	// Set before the dialog opens, as its first listing already has to meet the gap. "Now" and
	// "Upper", behind index 2, are missing from the rows too.
	gRegistry.nilAt = 2;
	ASSERT_TRUE(Open());
	EXPECT_EQ(Rows(), (std::vector<std::string>{"Sum(...)", "average(...)"}));
	EXPECT_TRUE(LogHas("function == nil"));
	ASSERT_TRUE(ui->SetText(kDialog, kNumoUIFunctionSearchEditWidgetID, "a"));
	EXPECT_EQ(Rows(), (std::vector<std::string>{"average(...)"})) << "the names before it that match";
}

TEST_F(ScriptedCatalogueTest, ARegistryWithoutCategoriesOffersAllCategoriesOnly) {
	// Only the category list is emptied. The functions keep their category names and are all still
	// given for an empty category, hence the five rows.
	gRegistry.categories.clear();
	ASSERT_TRUE(Open());
	const auto categories = ui->ReadWidget(kDialog, kNumoUIFunctionCategoryDropDownWidgetID);
	ASSERT_TRUE(categories);
	EXPECT_EQ(categories->entries, (std::vector<std::string>{"All categories", "-"}));
	EXPECT_EQ(Rows().size(), 5u);
}

// A function that the registry lists but cannot look up still goes with a caret offset: after its brackets.
TEST_F(ScriptedCatalogueTest, AFunctionThatCannotBeLookedUpIsHandedBackWithTheCaretAfterIt) {
	// Carets count from the start of the text: in "Sum()" 4 is between the brackets and 5 behind
	// them. The third case is the first again with the look-up failing, which moves the caret from
	// 4 to 5.
	struct Case {
		int32 row;
		const char* notFound;
		const char* text;
		int32 caret;
	} cases[] = {{0, "", "Sum()", 4}, {3, "", "Now()", 5}, {0, "Sum", "Sum()", 5}};
	for (const Case& c : cases) {
		gRegistry.notFound = c.notFound;
		ASSERT_TRUE(Open());
		ASSERT_TRUE(ui->ClickRow(kDialog, kTree, c.row));
		ASSERT_TRUE(ui->AnswerOpenDialog(testkit::UserAnswer::OK()));
		// The dialog hands its result back on its panel, the text and the caret offset as separate
		// data, read here after OK has ended it.
		InterfacePtr<IStringData> text(dialog->GetDialogPanel(), IID_ISTRINGDATA);
		InterfacePtr<IIntData> caret(dialog->GetDialogPanel(), IID_IINTDATA);
		ASSERT_TRUE(text && caret);
		EXPECT_EQ(text->GetString().GetUTF8String(), c.text) << c.row << c.notFound;
		EXPECT_EQ(caret->Get(), c.caret) << c.row << c.notFound;
	}
}
