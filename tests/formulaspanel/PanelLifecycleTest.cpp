#include "FormulasPanelFixture.h"
#include "INumoContext.h"
#include "INumoContextAccess.h"
#include "INumoFormulaLocation.h"
#include "INumoFormulaTextThread.h"
#include "ISubject.h"
#include "IUIDData.h"
#include "NumoTerm.h"

// The panel shown, hidden and closed, the front document changing under it, and what it tells the model.
class PanelLifecycleTest : public FormulasPanelFixture {
protected:
	static int32 Attachments(const UIDRef& doc) {
		InterfacePtr<ISubject> subject(doc, IID_ISUBJECT);
		int32 n = 0;
		for (const PMIID& protocol : {IID_INUMOFORMULA, IID_INUMOFORMULALIST, IID_INUMONAMETABLE, IID_INUMOCONTEXT})
			n += subject ? subject->CountAttachments(protocol) : 0;
		return n;
	}
	int32 BaseAttachments(const UIDRef& doc) {
		const bool shown = ui->IsPanelShown(kPanel);
		if (shown) ui->HidePanel(kPanel);
		const int32 n = Attachments(doc);
		if (shown) ui->ShowPanel(kPanel);
		return n;
	}
};

// The panel hears the front document only while it is shown, and moves with the front document.
TEST_F(PanelLifecycleTest, TheDocumentAttachmentsFollowTheFrontDocumentWhileShown) {
	const int32 base = BaseAttachments(document);
	EXPECT_EQ(Attachments(document), base + 4);
	ui->HidePanel(kPanel);
	ui->ShowPanel(kPanel);
	ui->ShowPanel(kPanel);
	EXPECT_EQ(Attachments(document), base + 4) << "shown again: attached once";

	const UIDRef second = host->NewDocument("second");
	EXPECT_EQ(Attachments(document), base);
	EXPECT_EQ(Attachments(second), BaseAttachments(second) + 4);
	EXPECT_TRUE(Rows().empty());
	host->BringToFront(document);
	EXPECT_EQ(Attachments(second), BaseAttachments(second));
	EXPECT_EQ(Attachments(document), base + 4);
	EXPECT_TRUE(host->CloseDocument(second));
	EXPECT_EQ(Attachments(document), base + 4);

	EnterFormula(3, 1, "=1");
	EXPECT_TRUE(host->CloseDocument(document));
	EXPECT_TRUE(Rows().empty());
	EXPECT_FALSE(Enabled(kNumoUIEditFormulaWidgetID));
	EXPECT_FALSE(Visible(kNumoUIFormulaCountInfoTextWidgetID));
	ui->HidePanel(kPanel);
	ui->ShowPanel(kPanel);
	EXPECT_TRUE(PanelLogLines().empty()) << PanelLogLines().front();
}

// Hiding the panel while a new formula is edited drops the formula; the panel keeps nothing that names it.
TEST_F(PanelLifecycleTest, HidingThePanelDropsANewFormula) {
	ASSERT_TRUE(PickCell(3, 1));
	ASSERT_TRUE(FocusEditBox());
	ASSERT_TRUE(Type("=1+2"));
	ASSERT_TRUE(ui->HidePanel(kPanel));
	EXPECT_EQ(FormulaCount(), 0);
	EXPECT_TRUE(PanelSelection().IsEmpty()) << "the menu actions read the panel's selection";
	EXPECT_EQ(EditState(), kNumoUIFormulaEditIdle);
	InterfacePtr<INumoContextAccess> context(ui->Panel(kPanel), IID_INUMOCONTEXTACCESS);
	EXPECT_EQ(context->GetContextUID(), kInvalidUID);
	ASSERT_TRUE(ui->ShowPanel(kPanel));
	EXPECT_TRUE(Rows().empty());
}

// Hiding it while an existing formula is edited keeps the stored text and clears the mark.
TEST_F(PanelLifecycleTest, HidingThePanelDropsTheTypedText) {
	EnterFormula(3, 1, "=2*3");
	ASSERT_TRUE(PickCell(3, 1));
	ASSERT_TRUE(ui->SetText(kPanel, kNumoUIEditFormulaWidgetID, "=5"));
	ASSERT_TRUE(ui->HidePanel(kPanel));
	EXPECT_EQ(StoredText(NthFormula(0)), "2 * 3");
	ASSERT_TRUE(ui->ShowPanel(kPanel));
	EXPECT_EQ(EditState(), kNumoUIFormulaEditIdle) << "a panel shown never starts in an edit";
	EXPECT_EQ(Shown(kNumoUIEditFormulaWidgetID), "2 * 3");
}

// Another document brought to the front, or the front one closed, ends an edit as hiding the panel does: a formula
// made for the edit and never committed goes, an edited one keeps its stored text and loses its editing mark.
TEST_F(PanelLifecycleTest, AnEditEndsInItsOwnDocumentWhenAnotherComesToTheFront) {
	EnterFormula(3, 1, "=2*3");
	const UID formula = NthFormula(0);
	ASSERT_TRUE(PickCell(3, 1));
	ASSERT_TRUE(FocusEditBox());
	ASSERT_TRUE(Type("+1"));
	ASSERT_EQ(EditingMark(formula), 1);
	const UIDRef second = host->NewDocument("second");
	EXPECT_EQ(EditState(), kNumoUIFormulaEditIdle);
	EXPECT_EQ(EditingMark(formula), 0);
	EXPECT_EQ(StoredText(formula), "2 * 3");

	host->BringToFront(document);
	ASSERT_TRUE(PickCell(3, 2));
	ASSERT_TRUE(FocusEditBox());
	ASSERT_TRUE(Type("=5"));
	ASSERT_EQ(FormulaCount(), 2);
	host->BringToFront(second);
	EXPECT_EQ(FormulaCount(), 1) << "the formula made for the edit was never committed";
	EXPECT_TRUE(PanelSelection().IsEmpty());
	host->BringToFront(document);
	EXPECT_EQ(Rows(), (std::vector<std::string>{"2 * 3 | 6"}));
	EXPECT_EQ(Cell(3, 2), "");

	ASSERT_TRUE(PickCell(3, 2));
	ASSERT_TRUE(FocusEditBox());
	ASSERT_TRUE(Type("=5"));
	EXPECT_TRUE(host->CloseDocument(document)) << "closed in the middle of an edit";
	EXPECT_EQ(EditState(), kNumoUIFormulaEditIdle);
	EXPECT_TRUE(PanelSelection().IsEmpty());
	EXPECT_TRUE(PanelLogLines().empty()) << PanelLogLines().front();
}

// Whatever the end of the edit meets, a hidden panel hears no document.
TEST_F(PanelLifecycleTest, AHiddenPanelLetsGoOfTheDocumentEvenWhenTheEditCannotEnd) {
	const int32 base = BaseAttachments(document);
	ASSERT_TRUE(PickCell(3, 1));
	ASSERT_TRUE(FocusEditBox());
	host->FailNextCommand(kNumoDeleteFormulaCmdBoss);
	ASSERT_TRUE(ui->HidePanel(kPanel));
	EXPECT_EQ(Attachments(document), base);
	EXPECT_TRUE(host->CloseDocument(document));
	ASSERT_TRUE(ui->ShowPanel(kPanel));
	EXPECT_TRUE(Rows().empty());
}

// The model learns from the panel where the edited formula stands: its context, its cell and its text.
TEST_F(PanelLifecycleTest, ThePanelTellsTheModelWhereTheEditedFormulaStands) {
	IPanelControlData* panel = ui->Panel(kPanel);
	InterfacePtr<INumoContextAccess> context(panel, IID_INUMOCONTEXTACCESS);
	InterfacePtr<INumoFormulaLocation> location(panel, IID_INUMOFORMULALOCATION);
	InterfacePtr<INumoFormulaTextThread> proxy(panel, IID_INUMOFORMULATEXTTHREAD);
	ASSERT_TRUE(context && location && proxy);
	EXPECT_EQ(context->GetContextRef(), UIDRef::gNull);
	EXPECT_EQ(InterfacePtr<INumoContext>(context->QueryContext()).get(), nullptr);
	EXPECT_EQ(std::unique_ptr<NumoTerm>(location->GetFormulaLocation()), nullptr);
	EXPECT_EQ(proxy->GetStart(), -1);
	EXPECT_EQ(proxy->GetLength(), -1);
	EXPECT_EQ(proxy->GetTextModelRef(), UIDRef::gNull);

	EnterFormula(2, 2, "=C2+1");
	EnterFormula(3, 2, "=C3+1");
	ASSERT_TRUE(PickCell(2, 2));
	EXPECT_EQ(context->GetContextUID(), table.GetUID()) << "a formula of a table lives in its table's context";
	EXPECT_NE(InterfacePtr<INumoContext>(context->QueryContext()).get(), nullptr);
	std::unique_ptr<NumoTerm> term(location->GetFormulaLocation());
	ASSERT_TRUE(term);
	EXPECT_EQ(term->GetType(), kNumoAddressTermType);
	const auto* cell = static_cast<const NumoAddressTerm*>(term.get());
	EXPECT_EQ(cell->GetRow(), 2);
	EXPECT_EQ(cell->GetColumn(), 3) << "columns of terms count from 1";
	EXPECT_FALSE(cell->IsRowAbsolute() || cell->IsColumnAbsolute());
	EXPECT_EQ(term->GetAsString(0).GetUTF8String(), "'Table 1'.C3");
	InterfacePtr<INumoFormulaTextThread> own(document.GetDataBase(), NthFormula(0), IID_INUMOFORMULATEXTTHREAD);
	EXPECT_EQ(proxy->GetStart(), own->GetStart());
	EXPECT_EQ(proxy->GetLength(), own->GetLength());

	ASSERT_TRUE(PickCells(GridArea(2, 2, 4, 3)));
	EXPECT_EQ(context->GetContextRef(), UIDRef::gNull) << "two formulas: no single context";
	EXPECT_EQ(proxy->GetStart(), -1);
	term.reset(location->GetFormulaLocation());
	EXPECT_TRUE(term) << "the location names the first of several";
}

// Typing a reference to the formula's own cell in the box reads as that cell: a circle, so no live result.
TEST_F(PanelLifecycleTest, TheLiveResultIsComputedAtTheEditedCell) {
	EnterFormula(3, 1, "=B2+1");
	ASSERT_TRUE(PickCell(3, 1));
	ASSERT_TRUE(ui->SetText(kPanel, kNumoUIEditFormulaWidgetID, "=B4+1"));
	EXPECT_EQ(Shown(kNumoUIFormulaResultTextWidgetID), "");
	ASSERT_TRUE(ui->SetText(kPanel, kNumoUIEditFormulaWidgetID, "=B3+1"));
	EXPECT_EQ(Shown(kNumoUIFormulaResultTextWidgetID), "=6");
}
