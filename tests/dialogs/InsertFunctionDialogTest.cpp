// The Insert Function dialog with the model plug-in's catalogue: narrowing the functions, reading one's description,
// and what the dialog hands back to its opener.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DialogFixture.h"
#include "IIntData.h"
#include "INumoFunctionRegistry.h"
#include "IStringData.h"
#include "NumoUIDialogID.h"
#include "NumoUIInsertFunctionID.h"

namespace {

// Wraps the shared helpers for this dialog and its function tree. Tests narrow and click while the
// dialog is open, then read the text and caret from its panel, which the fixture's hold on the
// dialog keeps available after closing.
class InsertFunctionDialogTest : public DialogFixture {
protected:
	static constexpr WidgetID kDialog = kNumoUIInsertFunctionDialogWidgetID;
	static constexpr WidgetID kTree = kNumoUIFunctionsTreeViewWidgetID;

	bool Open() { return DialogFixture::Open(kNumoUIInsertFunctionDialogRsrcID); }
	std::string Shown(const WidgetID& widget) const { return DialogFixture::Shown(kDialog, widget); }
	bool Choose(const std::string& category) { return ui->Choose(kDialog, kNumoUIFunctionCategoryDropDownWidgetID, category); }
	bool Search(const std::string& text) { return ui->SetText(kDialog, kNumoUIFunctionSearchEditWidgetID, text); }

	// The functions the tree lists, by the text of their rows, from the first row to the last.
	std::vector<std::string> Rows() {
		// The tree reports just the rows in view, so the list is gathered by scrolling one viewful
		// at a time.
		std::vector<std::string> rows;
		const int32 count = ui->RowCount(kDialog, kTree);
		for (int32 first = 0; first < count; first += static_cast<int32>(ui->RowsInView(kDialog, kTree).size())) {
			if (!ui->ScrollTree(kDialog, kTree, first)) break;
			// The last viewful may overlap the one before, so rows already gathered are skipped by
			// number. With 10 rows and 4 in view, scrolling to row 8 may show rows 6 to 9; 8 rows
			// are held by then, so 6 and 7 are passed over.
			for (const testkit::RowState& row : ui->RowsInView(kDialog, kTree))
				if (row.row >= static_cast<int32>(rows.size())) rows.push_back(row.widgets.empty() ? "" : row.widgets.front().text);
			// An empty view would make the loop's step zero and repeat it without end.
			if (ui->RowsInView(kDialog, kTree).empty()) break;
		}
		return rows;
	}
	// The row that shows the function's call, or -1.
	int32 RowOf(const std::string& call) {
		// The bracket is part of the prefix compared, so "COUNT" finds COUNT(...) and not
		// COUNTA(...).
		const std::vector<std::string> rows = Rows();
		for (std::size_t i = 0; i < rows.size(); ++i)
			if (rows[i].rfind(call + "(", 0) == 0) return static_cast<int32>(i);
		return -1;
	}

	// How many functions the model's registry has in the category (its key; empty: all).
	int32 Registered(const char* category = "") const {
		// A missing registry gives -1, which no number of rows can equal, so the comparison fails
		// instead of passing on an empty tree.
		InterfacePtr<INumoFunctionRegistry> registry(host->Session(), IID_INUMOFUNCTIONREGISTRY);
		return registry ? registry->GetNumFunctions(PMString(category)) : -1;
	}

	// What the closed dialog hands back.
	std::string Text() const {
		// The "<missing>" text keeps a panel without string data apart from one that hands back an
		// empty string, which is a valid result after Cancel.
		InterfacePtr<IStringData> text(dialog->GetDialogPanel(), IID_ISTRINGDATA);
		return text ? text->GetString().GetUTF8String() : "<missing>";
	}
	int32 Caret() const {
		InterfacePtr<IIntData> caret(dialog->GetDialogPanel(), IID_IINTDATA);
		return caret ? caret->Get() : -100;
	}
};

}  // namespace

TEST_F(InsertFunctionDialogTest, OpensWithEveryFunctionAndEveryCategory) {
	ASSERT_TRUE(Open());
	const auto categories = ui->ReadWidget(kDialog, kNumoUIFunctionCategoryDropDownWidgetID);
	ASSERT_TRUE(categories);
	EXPECT_EQ(categories->entries, (std::vector<std::string>{"All categories", "-", "Math", "Statistics", "Text", "Logical"}));
	EXPECT_EQ(categories->text, "All categories");
	EXPECT_EQ(Shown(kNumoUIFunctionSearchEditWidgetID), "");
	EXPECT_EQ(Shown(kNumoUIFunctionCommentTextWidgetID), "");
	const std::vector<std::string> rows = Rows();
	// The registry supplies the expected number, so adding a function to the model needs no change
	// here.
	ASSERT_EQ(static_cast<int32>(rows.size()), Registered());
	EXPECT_EQ(rows.front(), "SUM(number1, number2, ...)") << "the registry's order, each row the function's call";
}

TEST_F(InsertFunctionDialogTest, TheCategoryAndTheSearchTextNarrowTheFunctions) {
	struct Case {
		const char* category;
		const char* search;
		std::vector<std::string> rows;
	} cases[] = {
		{"Text", "", {"CONCATENATE(text1, text2, ...)", "LEN(text)", "LEFT(text, count)", "RIGHT(text, count)",
					  "MID(text, start, count)", "UPPER(text)", "LOWER(text)", "TRIM(text)"}},
		// Typed in small letters or capitals, the text finds the same functions.
		{"Text", "le", {"LEN(text)", "LEFT(text, count)"}},
		{"Text", "LE", {"LEN(text)", "LEFT(text, count)"}},
		{"Statistics", "co", {"COUNT(value1, value2, ...)", "COUNTA(value1, value2, ...)"}},
		{"Logical", "x", {}},
		// The all-categories entry searches every function.
		{"All categories", "po", {"POWER(number, power)"}},
	};
	ASSERT_TRUE(Open());
	// The dialog stays open across the cases and keeps both filters, so each case sets the
	// category and the search text, even when the text is empty.
	for (const Case& c : cases) {
		ASSERT_TRUE(Choose(c.category)) << c.category;
		ASSERT_TRUE(Search(c.search)) << c.search;
		EXPECT_EQ(Rows(), c.rows) << c.category << " / " << c.search;
	}
	// Emptied, the search field shows the whole category again.
	ASSERT_TRUE(Choose("Logical"));
	ASSERT_TRUE(Search(""));
	// Registered takes the category's key, while Choose takes the name the user sees.
	EXPECT_EQ(static_cast<int32>(Rows().size()), Registered("qy14f6kNumoLogicalCategoryKey"));
}

TEST_F(InsertFunctionDialogTest, TheChosenFunctionsDescriptionFollowsTheTree) {
	ASSERT_TRUE(Open());
	ASSERT_TRUE(Search("sq"));
	// The choice belongs to the function and not to its row. Searching for "s" also lists SUM,
	// which comes first in the registry, yet the description stays that of the square root.
	ASSERT_TRUE(ui->ClickRow(kDialog, kTree, 0));
	EXPECT_EQ(Shown(kNumoUIFunctionCommentTextWidgetID), "The square root of a number.");
	// The chosen function stays chosen while the search still lists it; once it is gone, so is its description.
	ASSERT_TRUE(Search("s"));
	EXPECT_EQ(Shown(kNumoUIFunctionCommentTextWidgetID), "The square root of a number.");
	ASSERT_TRUE(Search("sx"));
	EXPECT_EQ(Shown(kNumoUIFunctionCommentTextWidgetID), "");
}

// The caret is an offset in characters from the start of the text. In "SUM()" 4 lies just after
// the opening bracket, whereas in "PI()" 4 is the end of the text, as 6 is in "TRUE()".
TEST_F(InsertFunctionDialogTest, OKHandsBackTheCallWithTheCaretBetweenItsBracketsOrAfterThem) {
	struct Case {
		const char* function;
		const char* text;
		int32 caret;
	} cases[] = {
		{"SUM", "SUM()", 4},
		{"MID", "MID()", 4},
		// No arguments: the caret goes after the brackets.
		{"PI", "PI()", 4},
		{"TRUE", "TRUE()", 6},
	};
	for (const Case& c : cases) {
		// OK closes the dialog, so each case opens a new one; storing it in the fixture lets go of
		// the previous one.
		ASSERT_TRUE(Open()) << c.function;
		const int32 row = RowOf(c.function);
		ASSERT_GE(row, 0) << c.function;
		ASSERT_TRUE(ui->ClickRow(kDialog, kTree, row));
		ASSERT_TRUE(ui->AnswerOpenDialog(testkit::UserAnswer::OK()));
		EXPECT_EQ(dialog->GetOutcome(), IDialog::kOK);
		EXPECT_EQ(Text(), c.text);
		EXPECT_EQ(Caret(), c.caret) << c.function;
	}
}

TEST_F(InsertFunctionDialogTest, ADoubleClickInsertsTheRowsFunctionAsOKWould) {
	ASSERT_TRUE(Open());
	ASSERT_TRUE(Choose("Math"));
	// The row is looked up after the category is chosen, because narrowing the tree renumbers its
	// rows. The caret at 6 is just after "ROUND(".
	const int32 row = RowOf("ROUND");
	ASSERT_GE(row, 0);
	ASSERT_TRUE(ui->DoubleClickRow(kDialog, kTree, row));
	EXPECT_FALSE(ui->IsDialogOpen());
	EXPECT_EQ(dialog->GetOutcome(), IDialog::kOK);
	EXPECT_EQ(Text(), "ROUND()");
	EXPECT_EQ(Caret(), 6);
}

TEST_F(InsertFunctionDialogTest, OKWithNoFunctionChosenSaysSoAndKeepsTheDialogOpen) {
	ASSERT_TRUE(Open());
	// The answer is delivered although the dialog refuses to close, so the refusal shows in the
	// alert, the refused field and the dialog still being open.
	ASSERT_TRUE(ui->AnswerOpenDialog(testkit::UserAnswer::OK()));
	ASSERT_EQ(ui->Alerts().size(), 1u);
	EXPECT_EQ(ui->Alerts().front().shown, "Choose a function first.");
	EXPECT_TRUE(ui->IsDialogOpen());
	EXPECT_EQ(ui->Dialogs().back().refusedFields, std::vector<WidgetID>{kTree}) << "the tree is to take the focus";
	EXPECT_EQ(Text(), "");

	// Choosing a row lets the same dialog close with OK. The first row is SUM, and the alert count
	// staying at 1 shows that the second OK raised none.
	ASSERT_TRUE(ui->ClickRow(kDialog, kTree, 0));
	ASSERT_TRUE(ui->AnswerOpenDialog(testkit::UserAnswer::OK()));
	EXPECT_FALSE(ui->IsDialogOpen());
	EXPECT_EQ(Text(), "SUM()");
	EXPECT_EQ(ui->Alerts().size(), 1u);
}

TEST_F(InsertFunctionDialogTest, CancelHandsBackNothingToInsert) {
	ASSERT_TRUE(Open());
	// A function is chosen first, so the empty text shows that Cancel leaves out a choice already
	// made, and not merely that there was none.
	ASSERT_TRUE(ui->ClickRow(kDialog, kTree, 2));
	ASSERT_TRUE(ui->AnswerOpenDialog(testkit::UserAnswer::Cancel()));
	EXPECT_EQ(dialog->GetOutcome(), IDialog::kCancelled);
	EXPECT_EQ(Text(), "");
	EXPECT_TRUE(ui->Alerts().empty());
}
