// The print formulas panel in the host's Print dialog, and what the printed cells show in each mode.
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "CDialogController.h"
#include "CPanelCreator.h"
#include "DialogIDs.h"
#include "FormatDialogFixture.h"
#include "HostIDs.h"
#include "IBoolData.h"
#include "ICommand.h"
#include "IDocument.h"
#include "INumoFormulaPrintData.h"
#include "PdfText.h"
#include "PlugInRegistration.h"

using testkit::UserAnswer;

namespace {

constexpr PluginID kPrintFakesPluginID{0x9BE8};
// Above the plug-in's classes: the host lists panel providers in the order of their ClassIDs, so this panel comes
// after (and validates after) the print formulas panel.
constexpr ClassID kRefusingPanelCreatorBoss{0x1F9BE9};
constexpr ClassID kRefusingPanelBoss{0x9BEA};
constexpr ClassID kMisplacedPanelCreatorBoss{0x9BEB};
constexpr ClassID kMisplacedPanelBoss{0x9BEC};
constexpr ImplementationID kRefusingPanelCreatorImpl{0x9BE8};
constexpr ImplementationID kRefusingPanelControllerImpl{0x9BE9};
constexpr ImplementationID kMisplacedPanelCreatorImpl{0x9BEA};
constexpr WidgetID kRefusingPanelWidgetID{0x9BE8};
constexpr WidgetID kRefusingField{0x9BE9};
constexpr WidgetID kMisplacedPanelWidgetID{0x9BEA};
constexpr RsrcID kRefusingPanelRsrcID = 401;
constexpr RsrcID kMisplacedPanelRsrcID = 402;

// A further panel of the Print dialog that refuses every validation, as one whose field holds a wrong value.
class RefusingPanelCreator : public CPanelCreator {
public:
	using CPanelCreator::CPanelCreator;
	RsrcID GetPanelRsrcID() const override { return kRefusingPanelRsrcID; }
};
class RefusingPanelController : public CDialogController {
public:
	using CDialogController::CDialogController;
	WidgetID ValidateDialogFields(IActiveContext*) override { return kRefusingField; }
};
// The print formulas panel's controller in the paragraph style options dialog, where no print data is.
class MisplacedPanelCreator : public CPanelCreator {
public:
	using CPanelCreator::CPanelCreator;
	RsrcID GetPanelRsrcID() const override { return kMisplacedPanelRsrcID; }
};

}  // namespace

REGISTER_PMINTERFACE(RefusingPanelCreator, kRefusingPanelCreatorImpl);
REGISTER_PMINTERFACE(RefusingPanelController, kRefusingPanelControllerImpl);
REGISTER_PMINTERFACE(MisplacedPanelCreator, kMisplacedPanelCreatorImpl);

namespace {

class PrintFormulasPanelTest : public FormatDialogFixture {
protected:
	std::string Pdf(const std::string& name) {
		const std::string path = ::testing::TempDir() + "/" + name;
		std::remove(path.c_str());
		return path;
	}
	InterfacePtr<INumoFormulaPrintData> Settings() const {
		return InterfacePtr<INumoFormulaPrintData>(document, IID_INUMOFORMULAPRINTDATA);
	}
	static UserAnswer OnPanel() { return UserAnswer().SetText(kSelectableDialogPanelListWidgetID, "Formulas"); }
	static WidgetID Mode(int32 mode) {
		return WidgetID(kNumoUIPrintFormulasMode0RadioWidgetID.Get() + static_cast<uint32>(mode));
	}
	// Prints through the Print dialog with the answer, and gives the PDF's text.
	std::string PrintedText(const UserAnswer& answer) {
		const std::string pdf = Pdf("formulas.pdf");
		ui->AnswerNext(answer);
		std::string error;
		EXPECT_EQ(ui->Print(document, pdf, &error), IDialog::kOK);
		EXPECT_EQ(error, "");
		return testkit::PdfText(pdf);
	}
	void ShowFormulasOnScreen(bool on) {
		InterfacePtr<IDocument> doc(document, IID_IDOCUMENT);
		InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kNumoShowFormulasCmdBoss));
		InterfacePtr<IBoolData> flag(cmd, IID_IBOOLDATA);
		ASSERT_TRUE(doc && flag);
		cmd->SetItemList(UIDList(doc->GetDocWorkSpace()));
		flag->Set(on ? kTrue : kFalse);
		ASSERT_EQ(CmdUtils::ProcessCommand(cmd), kSuccess);
	}
	int32 LogCount(const std::string& text) const {
		int32 found = 0;
		for (const std::string& line : host->LogLines()) found += line.find(text) != std::string::npos;
		return found;
	}
};

// Off, the cells print as the screen shows them; on, mode 0 prints the results (even while the screen shows the
// formulas), 1 the formulas, 2 both; a formula that reads another prints its right result in every mode.
// Afterwards the cells show again what they showed.
TEST_F(PrintFormulasPanelTest, PrintedCellsShowWhatTheModeSays) {
	// C4 reads A4's result.
	ASSERT_TRUE(PickCell(3, 2));
	ASSERT_TRUE(ui->SetText(kPanel, kNumoUIEditFormulaWidgetID, "=A4*2"));
	Press(Key::kReturn);
	selection->SelectNothing();
	struct Case {
		bool screenShowsFormulas;
		bool on;
		int32 mode;
		std::vector<std::string> printed;
		std::vector<std::string> notPrinted;
	};
	const Case cases[] = {
		{false, false, 1, {"12000", "14"}, {"=C2"}},
		{true, false, 0, {"=C2 * C3 * 1000", "=A4 * 2"}, {"12000"}},
		{false, true, 0, {"12000", "14"}, {"=C2", "=A4"}},
		{true, true, 0, {"12000", "14"}, {"=C2", "=A4"}},
		{false, true, 1, {"=B2 + B3", "=C2 * C3 * 1000", "=A4 * 2"}, {"12000"}},
		{false, true, 2, {"7 (=B2 + B3)", "12000 (=C2 * C3 * 1000)", "14 (=A4 * 2)"}, {}},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(testing::Message() << "formulas on screen " << c.screenShowsFormulas << ", on " << c.on
										<< ", mode " << c.mode);
		ShowFormulasOnScreen(c.screenShowsFormulas);
		const std::string text = PrintedText(
			OnPanel().SetState(kNumoUIPrintFormulasCheckBoxWidgetID, c.on ? 2 : 0).SetState(Mode(c.mode), 2).PressOK());
		for (const std::string& shown : c.printed)
			EXPECT_NE(text.find(shown), std::string::npos) << shown << " in\n" << text;
		for (const std::string& hidden : c.notPrinted)
			EXPECT_EQ(text.find(hidden), std::string::npos) << hidden << " in\n" << text;
		EXPECT_EQ(Settings()->GetPrintFormulas(), c.on ? kTrue : kFalse);
		EXPECT_EQ(Settings()->GetMode(), c.mode);
		EXPECT_EQ(Cell(3, 1), c.screenShowsFormulas ? "=C2 * C3 * 1000" : "12000")
			<< "the cell shows again what it showed";
		EXPECT_EQ(Cell(3, 2), c.screenShowsFormulas ? "=A4 * 2" : "14");
	}
}

// The panel opens on the settings and an untouched OK writes them back unchanged; a cancelled dialog writes
// nothing, and neither does a refusal of the dialog's own panel before it.
TEST_F(PrintFormulasPanelTest, SettingsAreShownAndWrittenOnlyByOK) {
	Settings()->SetPrintFormulas(kTrue);
	Settings()->SetMode(2);
	ui->AnswerNext(OnPanel().PressOK());
	ASSERT_EQ(ui->Print(document, Pdf("unchanged.pdf")), IDialog::kOK);
	EXPECT_EQ(Opened(kNumoUIPrintFormulasCheckBoxWidgetID)->state, 2);
	EXPECT_EQ(Opened(Mode(2))->state, 2);
	EXPECT_EQ(Opened(Mode(0))->state, 0);
	EXPECT_TRUE(Settings()->GetPrintFormulas());
	EXPECT_EQ(Settings()->GetMode(), 2);

	const std::string pdf = Pdf("never.pdf");
	ui->AnswerNext(OnPanel().SetState(kNumoUIPrintFormulasCheckBoxWidgetID, 0).SetState(Mode(0), 2).PressCancel());
	EXPECT_EQ(ui->Print(document, pdf), IDialog::kCancelled);
	ui->AnswerNext(OnPanel()
					   .SetState(kNumoUIPrintFormulasCheckBoxWidgetID, 0)
					   .SetState(Mode(0), 2)
					   .SetText(kSelectableDialogPanelListWidgetID, "General")
					   .SetText(kPrintPagesEditWidgetID, "7")
					   .PressOK()
					   .PressCancel());
	EXPECT_EQ(ui->Print(document, pdf), IDialog::kCancelled);
	EXPECT_EQ(ui->Alerts().size(), 1u) << "the pages are refused";
	EXPECT_TRUE(Settings()->GetPrintFormulas());
	EXPECT_EQ(Settings()->GetMode(), 2);
	EXPECT_FALSE(std::ifstream(pdf).good());
}

// With a further panel of the Print dialog: one that refuses after the print formulas panel validated, and the
// print formulas panel's controller where no Print dialog is above it.
class PrintFormulasPanelPlacesTest : public PrintFormulasPanelTest {
protected:
	std::vector<PlugInResources> Fakes() const override {
		PlugInResources r;
		r.pluginID = kPrintFakesPluginID;
		r.name = "print panel fakes";
		r.classes = {
			ClassDef{
				kRefusingPanelCreatorBoss,
				kInvalidClass,
				{{IID_IK2SERVICEPROVIDER, kPrintPanelProviderImpl}, {IID_IPANELCREATOR, kRefusingPanelCreatorImpl}},
				"kRefusingPanelCreatorBoss"},
			ClassDef{kRefusingPanelBoss,
					 kSelectableDialogPanelBoss,
					 {{IID_IDIALOGCONTROLLER, kRefusingPanelControllerImpl}},
					 "kRefusingPanelBoss"},
			ClassDef{kMisplacedPanelCreatorBoss,
					 kInvalidClass,
					 {{IID_IK2SERVICEPROVIDER, kParaStyleOptionsPanelProviderImpl},
					  {IID_IPANELCREATOR, kMisplacedPanelCreatorImpl}},
					 "kMisplacedPanelCreatorBoss"},
			ClassDef{kMisplacedPanelBoss,
					 kSelectableDialogPanelBoss,
					 {{IID_IDIALOGCONTROLLER, kNumoUIPrintFormulasPanelControllerImpl}},
					 "kMisplacedPanelBoss"},
		};
		WidgetDef refusing{.id = kRefusingPanelWidgetID,
						   .kind = WidgetKind::kGroup,
						   .frame = PMRect(0, 0, 200, 100),
						   .text = "Refusing",
						   .boss = kRefusingPanelBoss};
		refusing.children = {
			WidgetDef{.id = kRefusingField, .kind = WidgetKind::kEditBox, .frame = PMRect(10, 10, 150, 30)}};
		WidgetDef misplaced{.id = kMisplacedPanelWidgetID,
							.kind = WidgetKind::kGroup,
							.frame = PMRect(0, 0, 200, 100),
							.text = "Misplaced",
							.boss = kMisplacedPanelBoss};
		WidgetDef modes{.id = kNumoUIPrintFormulasModeClusterWidgetID,
						.kind = WidgetKind::kCluster,
						.frame = PMRect(10, 40, 190, 100)};
		for (int32 mode = 0; mode <= 2; ++mode)
			modes.children.push_back(WidgetDef{.id = Mode(mode),
											   .kind = WidgetKind::kRadioButton,
											   .frame = PMRect(0, 20 * mode, 180, 20 * mode + 18)});
		misplaced.children = {WidgetDef{.id = kNumoUIPrintFormulasCheckBoxWidgetID,
										.kind = WidgetKind::kCheckBox,
										.frame = PMRect(10, 10, 190, 30)},
							  modes};
		r.views = {ViewDef{kRefusingPanelRsrcID, refusing}, ViewDef{kMisplacedPanelRsrcID, misplaced}};
		return {r};
	}
};

// The settings are written only once every panel accepted: a later panel's refusal, and the user's Cancel after
// it, leave them as they were.
TEST_F(PrintFormulasPanelPlacesTest, ARefusalAfterThePanelAndCancelWriteNothing) {
	const std::string pdf = Pdf("refused.pdf");
	ui->AnswerNext(
		OnPanel().SetState(kNumoUIPrintFormulasCheckBoxWidgetID, 2).SetState(Mode(1), 2).PressOK().PressCancel());
	EXPECT_EQ(ui->Print(document, pdf), IDialog::kCancelled);
	ASSERT_EQ(ui->Dialogs().back().refusedFields, std::vector<WidgetID>{kRefusingField}) << "the further panel refused";
	EXPECT_FALSE(Settings()->GetPrintFormulas());
	EXPECT_EQ(Settings()->GetMode(), 0);
	EXPECT_FALSE(std::ifstream(pdf).good());
}

// Without the Print dialog's print data two levels up, the panel logs the missing link, keeps the layout's states
// and writes nothing.
TEST_F(PrintFormulasPanelPlacesTest, APanelWithoutPrintDataShowsTheLayoutAndWritesNothing) {
	Settings()->SetPrintFormulas(kTrue);
	Settings()->SetMode(2);
	const UIDRef style = builder->NewParagraphStyle("Body");
	ASSERT_TRUE(style.GetDataBase());
	ui->AnswerNext(UserAnswer()
					   .SetText(kSelectableDialogPanelListWidgetID, "Misplaced")
					   .SetState(kNumoUIPrintFormulasCheckBoxWidgetID, 0)
					   .SetState(Mode(0), 2)
					   .PressOK());
	EXPECT_EQ(ui->EditParagraphStyle(style), IDialog::kOK);
	EXPECT_EQ(Opened(kNumoUIPrintFormulasCheckBoxWidgetID)->state, 0);
	EXPECT_EQ(Opened(Mode(2))->state, 0);
	EXPECT_EQ(LogCount("printDialogData == nil"), 2) << "on opening and on apply";
	EXPECT_TRUE(Settings()->GetPrintFormulas());
	EXPECT_EQ(Settings()->GetMode(), 2);
}

}  // namespace
