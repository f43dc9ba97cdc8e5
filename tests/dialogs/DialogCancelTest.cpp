/*
 * Drives the format dialogs with scripted user answers and compares snapshots of the cells and the
 * panel taken before and after each one. The first test puts each dialog through the same three
 * rounds: changes then Cancel, the same changes then OK, and Cancel with no change. The second
 * holds one dialog open while another opens and closes over it. The opening helpers queue their
 * answer before the dialog opens and return how it ended.
 */
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "DialogIDs.h"
#include "FormatDialogFixture.h"
#include "ITextAttrInt16.h"
#include "ITextAttrString.h"
#include "IUIDListData.h"
#include "TextIDs.h"

using testkit::UserAnswer;

// The format editors that apply each change as it is made: Cancel takes all of it back, in the document, the
// model's results and the Formulas panel; OK keeps it.
class DialogCancelTest : public FormatDialogFixture {
protected:
	void SetUp() override {
		FormatDialogFixture::SetUp();
		// The style goes on the same cell that is picked below, so an edit of the style and an
		// edit of the selection both show in the cells that Now() reads.
		style = builder->NewParagraphStyle("Totals", AttributeBossList());
		ASSERT_TRUE(builder->ApplyStyle(story, builder->CellRange(table, GridAddress(3, 0)), style));
		// Formula Options changes the first total's format.
		ASSERT_TRUE(PickCell(3, 0));
	}

	struct Seen {
		std::vector<std::string> cells;
		std::string rows;  // the panel's list: each formula and its result as its format shows it
		friend bool operator==(const Seen&, const Seen&) = default;
		friend std::ostream& operator<<(std::ostream& out, const Seen& seen) {
			for (const std::string& cell : seen.cells) out << cell << " ";
			return out << "panel " << seen.rows;
		}
	};
	Seen Now() const {
		Seen seen{{Cell(3, 0), Cell(3, 1), Cell(3, 2)}, ""};
		// The bar after each text keeps neighbours apart: "1" and "23" give "1|23|", while "12"
		// and "3" give "12|3|", so a shift between widgets still counts as a change.
		for (const testkit::RowState& row : ui->RowsInView(kPanel, kNumoUITreeViewWidgetID))
			for (const testkit::WidgetState& widget : row.widgets) seen.rows += widget.text + "|";
		return seen;
	}

public:
	// The opening helpers are public because a test body belongs to a derived class, where C++
	// does not let &DialogCancelTest::FormulaOptions name a protected member.
	IDialog::Outcome FormulaOptions(const UserAnswer& answer) {
		ui->AnswerNext(answer);
		ui->OpenDialog(kNumoUIPluginID, kNumoUIFormulaOptionsDialogRsrcID, {}, true);
		return ui->Dialogs().back().outcome;
	}
	IDialog::Outcome NumberFormatOptions(const UserAnswer& answer) {
		const UIDList chosen(document.GetDataBase(), {NthFormula(0)});
		ui->AnswerNext(answer);
		// The callback hands the dialog its formula as a UID list, so this dialog is given the
		// first formula explicitly and not through the cell picked in SetUp.
		ui->OpenDialog(kNumoUIPluginID, kNumoUINumberFormatOptionsDialogRsrcID,
					   [&](IPMUnknown* boss) { InterfacePtr<IUIDListData>(boss, IID_IUIDLISTDATA)->Set(chosen); }, true);
		return ui->Dialogs().back().outcome;
	}
	IDialog::Outcome StyleOptions(const UserAnswer& onPanel) {
		UserAnswer answer = UserAnswer().SetText(kSelectableDialogPanelListWidgetID, "Formula Format");
		// The panel's own actions come after the choice of "Formula Format", since that panel must
		// be chosen before its widgets are set.
		answer.actions.insert(answer.actions.end(), onPanel.actions.begin(), onPanel.actions.end());
		ui->AnswerNext(answer);
		return ui->EditParagraphStyle(style);
	}

protected:
	UIDRef style;
};

TEST_F(DialogCancelTest, CancelTakesBackWhatTheDialogAppliedAndOKKeepsIt) {
	struct Case {
		const char* dialog;
		IDialog::Outcome (DialogCancelTest::*open)(const UserAnswer&);
		UserAnswer changes;
		ClassID command;  // what each change is applied with
	};
	// What OK keeps stays for the next case, whose own changes show over it.
	const Case cases[] = {
		{"the style's Formula Format", &DialogCancelTest::StyleOptions,
		 UserAnswer().SetText(kNumoUIDecimalPlacesEditWidgetID, "3").SetState(kNumoUIFormatType1RadioWidgetID, 2),
		 kEditTextStyleCmdBoss},
		{"Number Format Options", &DialogCancelTest::NumberFormatOptions,
		 UserAnswer().SetText(kNumoUIPositiveFormatEditWidgetID, "+#").SetText(kNumoUIDecimalSymbolEditWidgetID, ","),
		 kApplyTextAttributesCmdBoss},
		{"Formula Options", &DialogCancelTest::FormulaOptions,
		 UserAnswer().SetText(kNumoUIDecimalPlacesEditWidgetID, "5").SetState(kNumoUIFormatType0RadioWidgetID, 2),
		 kApplyTextAttributesCmdBoss},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.dialog);
		const Seen before = Now();
		// Cleared for each case, so the counts below cover this one cancelled dialog and not the
		// setup or the case before.
		host->ClearCommands();
		UserAnswer cancelled = c.changes;
		ASSERT_EQ((this->*c.open)(cancelled.PressCancel()), IDialog::kCancelled);
		EXPECT_GE(host->CountCommands(c.command), 1) << "applied while the dialog was open";
		// One command takes back the whole dialog, however many changes it had applied.
		EXPECT_EQ(host->CountCommands(kTakeBackDialogChangesCmdBoss), 1);
		EXPECT_EQ(Now(), before) << "the document, the results and the panel as they were";
		EXPECT_TRUE(ui->Alerts().empty());

		// A fresh copy of the changes, so the Cancel pressed on the first copy is no part of this
		// answer.
		UserAnswer kept = c.changes;
		ASSERT_EQ((this->*c.open)(kept.PressOK()), IDialog::kOK);
		const Seen after = Now();
		// Both must differ, so a case's changes have to show over what the cases before it kept:
		// the last one sets 5 decimals where the first had set 3.
		EXPECT_NE(after.cells, before.cells);
		EXPECT_NE(after.rows, before.rows);
		ASSERT_EQ((this->*c.open)(UserAnswer::Cancel()), IDialog::kCancelled);
		EXPECT_EQ(Now(), after) << "a dialog cancelled without a change takes back nothing before it";
	}
}

// A dialog opened from another takes back, when cancelled, only what was done while it was open; the outer one's
// Cancel takes back what the inner one's OK kept too.
TEST_F(DialogCancelTest, ANestedDialogTakesBackOnlyItsOwnChanges) {
	struct Case {
		bool innerOK, outerOK;
		const char* decimals;  // what the outer dialog sets
	};
	// The order matters: only the last case keeps "+#". Were it to come earlier, the format would
	// already be "+#" and a cancelled inner dialog would look the same as an accepted one.
	const Case cases[] = {{false, true, "2"}, {true, false, "4"}, {true, true, "3"}};
	auto decimals = [this] { return ValueOf<ITextAttrInt16>(NthFormula(0), kNumoFormulaDecimalPlacesAttrBoss); };
	auto positive = [this] { return ValueOf<ITextAttrString>(NthFormula(0), kNumoFormulaPositiveFormatAttrBoss); };
	for (const Case& c : cases) {
		SCOPED_TRACE(std::string(c.innerOK ? "inner OK" : "inner Cancel") + (c.outerOK ? ", outer OK" : ", outer Cancel"));
		const Seen before = Now();
		const PMString positiveBefore = positive();
		InterfacePtr<IDialog> outer(ui->OpenDialog(kNumoUIPluginID, kNumoUIFormulaOptionsDialogRsrcID));
		ASSERT_TRUE(outer);
		// This answer presses no button, so the dialog stays open with its changes already
		// applied.
		ASSERT_TRUE(ui->AnswerOpenDialog(UserAnswer()
											 .SetText(kNumoUIDecimalPlacesEditWidgetID, c.decimals)
											 .SetText(kNumoUILeadingZerosEditWidgetID, "")));
		EXPECT_EQ(decimals(), std::stoi(c.decimals)) << "applied while the dialog is open";
		UserAnswer inner = UserAnswer().SetText(kNumoUIPositiveFormatEditWidgetID, "+#").SetText(kNumoUIDecimalSymbolEditWidgetID, ",");
		ASSERT_EQ(NumberFormatOptions(c.innerOK ? inner.PressOK() : inner.PressCancel()),
				  c.innerOK ? IDialog::kOK : IDialog::kCancelled);
		EXPECT_EQ(positive(), c.innerOK ? PMString("+#") : positiveBefore);
		// The outer dialog must outlive the inner one, because the next answer goes to the dialog
		// still open.
		ASSERT_TRUE(outer->IsOpen());
		ASSERT_TRUE(ui->AnswerOpenDialog(c.outerOK ? UserAnswer::OK() : UserAnswer::Cancel()));
		if (!c.outerOK) {
			// In the second case the decimals go from 4 back to the 2 that the first case kept,
			// and the inner dialog's "+#" goes too, though its own OK had accepted it.
			EXPECT_EQ(Now(), before);
			continue;
		}
		EXPECT_EQ(decimals(), std::stoi(c.decimals));
		EXPECT_EQ(positive(), c.innerOK ? PMString("+#") : positiveBefore);
	}
}
