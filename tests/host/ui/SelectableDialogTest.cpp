// The host's selectable dialogs: panels that creators add, switching between them, each panel's controller asked
// to initialise, validate and apply, nothing applied when the dialog is cancelled; and printing into a PDF file.
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "CDialogController.h"
#include "CPanelCreator.h"
#include "DialogIDs.h"
#include "DocumentTest.h"
#include "IPrintData.h"
#include "IPrintParticipant.h"
#include "IStyleInfo.h"
#include "ITextControlData.h"
#include "InterfacePtr.h"
#include "PdfText.h"
#include "PlugInRegistration.h"
#include "UserInterface.h"

namespace {

// The same number may stand in several of these, as with 0x9BC0: plug-in, implementation and
// widget IDs are different types and do not clash.
constexpr PluginID kPanelFakesPluginID{0x9BC0};
constexpr ClassID kExtraPanelCreatorBoss{0x9BC1};
constexpr ClassID kExtraPanelBoss{0x9BC2};
constexpr ClassID kPrintPanelCreatorBoss{0x9BC3};
constexpr ClassID kFakePrintParticipantBoss{0x9BC4};
constexpr ImplementationID kExtraPanelCreatorImpl{0x9BC0};
constexpr ImplementationID kExtraPanelControllerImpl{0x9BC1};
constexpr ImplementationID kFakePrintParticipantImpl{0x9BC2};
constexpr WidgetID kExtraPanelWidgetID{0x9BC0};
constexpr WidgetID kExtraField{0x9BC1};
constexpr RsrcID kExtraPanelRsrcID = 400;

// The host makes the fakes itself, so the tests hold no pointer to them; this shared list is how
// the fakes report what they were asked and in which order. SetUp() clears it.
std::vector<std::string>& Log() {
	static std::vector<std::string> log;
	return log;
}

// Tells the host which view to load for the panel. Both creator bosses below use it, so the style
// dialog and the print dialog show the same panel.
class ExtraPanelCreator : public CPanelCreator {
public:
	using CPanelCreator::CPanelCreator;
	RsrcID GetPanelRsrcID() const override { return kExtraPanelRsrcID; }
};

// Initialises its field with "x"; refuses "no".
class ExtraPanelController : public CDialogController {
public:
	using CDialogController::CDialogController;
	void InitializeDialogFields(IActiveContext*) override {
		Log().push_back("initialize");
		SetTextControlData(kExtraField, PMString("x"), nil, kTrue, kFalse);
	}
	// kInvalidWidgetID means that the panel accepts its fields; a widget's ID refuses and names
	// the field at fault. "y" gives kInvalidWidgetID and "no" gives kExtraField. The entry is
	// logged before the decision, so a refused attempt shows in the log too.
	WidgetID ValidateDialogFields(IActiveContext*) override {
		Log().push_back("validate " + GetTextControlData(kExtraField).GetUTF8String());
		return GetTextControlData(kExtraField) == PMString("no") ? kExtraField : kInvalidWidgetID;
	}
	void ApplyDialogFields(IActiveContext*, const WidgetID&) override { Log().push_back("apply"); }
};

class FakePrintParticipant : public CPMUnknown<IPrintParticipant> {
public:
	using CPMUnknown::CPMUnknown;
	// Logs the document's UID and whether the object passed along has print data, so one string
	// shows that both arguments arrived.
	void BeginPrint(const UIDRef& document, IPMUnknown* printData) override {
		InterfacePtr<IPrintData> data(printData, IID_IPRINTDATA);
		Log().push_back("begin " + std::to_string(document.GetUID().Get()) + (data ? " with print data" : ""));
	}
	void EndPrint(const UIDRef&, IPMUnknown*) override { Log().push_back("end"); }
};

}  // namespace

// Ties each class to the implementation ID that the boss definitions below name; without this the
// host could not make those interfaces.
REGISTER_PMINTERFACE(ExtraPanelCreator, kExtraPanelCreatorImpl);
REGISTER_PMINTERFACE(ExtraPanelController, kExtraPanelControllerImpl);
REGISTER_PMINTERFACE(FakePrintParticipant, kFakePrintParticipantImpl);

namespace {

using testkit::UserAnswer;

class SelectableDialogTest : public testkit::DocumentTest {
protected:
	bool Plugins() const override { return false; }
	std::vector<PlugInResources> Fakes() const override {
		PlugInResources r;
		r.pluginID = kPanelFakesPluginID;
		r.name = "panel fakes";
		// The two creator bosses differ only in their service provider, which decides the dialog
		// that takes the panel: paragraph style options or print. The panel's boss inherits from
		// the host's panel boss and replaces just the dialog controller.
		r.classes = {
			ClassDef{kExtraPanelCreatorBoss, kInvalidClass,
					 {{IID_IK2SERVICEPROVIDER, kParaStyleOptionsPanelProviderImpl}, {IID_IPANELCREATOR, kExtraPanelCreatorImpl}},
					 "kExtraPanelCreatorBoss"},
			ClassDef{kPrintPanelCreatorBoss, kInvalidClass,
					 {{IID_IK2SERVICEPROVIDER, kPrintPanelProviderImpl}, {IID_IPANELCREATOR, kExtraPanelCreatorImpl}},
					 "kPrintPanelCreatorBoss"},
			ClassDef{kExtraPanelBoss, kSelectableDialogPanelBoss, {{IID_IDIALOGCONTROLLER, kExtraPanelControllerImpl}}, "kExtraPanelBoss"},
			ClassDef{kFakePrintParticipantBoss, kInvalidClass,
					 {{IID_IK2SERVICEPROVIDER, kPrintParticipantProviderImpl}, {IID_IPRINTPARTICIPANT, kFakePrintParticipantImpl}},
					 "kFakePrintParticipantBoss"},
		};
		WidgetDef panel{.id = kExtraPanelWidgetID, .kind = WidgetKind::kGroup, .frame = PMRect(0, 0, 200, 100), .text = "Extra"};
		// The controller sits on the panel's own boss, so the dialog can ask each panel in turn.
		// The panel's text, "Extra", is the name it gets in the dialog's list.
		panel.boss = kExtraPanelBoss;
		panel.children = {WidgetDef{.id = kExtraField, .kind = WidgetKind::kEditBox, .frame = PMRect(10, 10, 150, 30)}};
		// Must carry the ID that the creator returns, or the panel's view would not be found.
		r.views = {ViewDef{kExtraPanelRsrcID, panel}};
		return {r};
	}
	void SetUp() override {
		Log().clear();
		DocumentTest::SetUp();
		// Built on the host, so it comes after the base's SetUp and is dropped before the base's
		// TearDown.
		user = std::make_unique<testkit::UserInterface>(*host);
		style = builder->NewParagraphStyle("Body");
		ASSERT_TRUE(style.GetDataBase());
	}
	void TearDown() override {
		user.reset();
		DocumentTest::TearDown();
	}

	// Needs a dialog to have been shown already; on an empty list back() is undefined.
	const testkit::DialogRecord& Last() { return user->Dialogs().back(); }

	std::unique_ptr<testkit::UserInterface> user;
	UIDRef style;
};

TEST_F(SelectableDialogTest, APanelOfACreatorIsShownWhenChosenAndAskedAfterTheDialogsOwn) {
	// The answer is queued before the dialog opens, because EditParagraphStyle returns only when
	// the dialog is done. Its steps run in the order written: the panel is chosen from the list
	// first, then its field is filled.
	user->AnswerNext(UserAnswer()
						 .SetText(kStyleNameEditWidgetID, "Body text")
						 .SetText(kSelectableDialogPanelListWidgetID, "Extra")
						 .SetText(kExtraField, "y")
						 .PressOK());
	EXPECT_EQ(user->EditParagraphStyle(style), IDialog::kOK);
	// "validate y" shows that the controller sees what the user typed, not the "x" it started
	// with.
	EXPECT_EQ(Log(), (std::vector<std::string>{"initialize", "validate y", "apply"}));
	EXPECT_EQ(InterfacePtr<IStyleInfo>(style, IID_ISTYLEINFO)->GetName(), PMString("Body text")) << "the dialog's own panel";
	const testkit::DialogRecord& record = Last();
	// The record has two snapshots: "shown" as the dialog opened and "closing" as it ended, so the
	// switch of panels shows as a difference between them.
	EXPECT_EQ(record.shown.Find(kSelectableDialogPanelListWidgetID)->entries, (std::vector<std::string>{"General", "Extra"}));
	EXPECT_TRUE(record.shown.Find(kStyleNameEditWidgetID)->visible) << "the first panel shows first";
	EXPECT_FALSE(record.shown.Find(kExtraField)->visible);
	EXPECT_FALSE(record.closing.Find(kStyleNameEditWidgetID)->visible) << "the chosen panel shows alone";
	EXPECT_TRUE(record.closing.Find(kExtraField)->visible);
}

TEST_F(SelectableDialogTest, APanelThatRefusesIsShownWithItsFieldAndNothingIsApplied) {
	// The user goes back to "General" before pressing OK, so the extra panel is not in front when
	// it refuses. Finding it visible at the end therefore proves that the host switched to it. The
	// refusal leaves the dialog open, which is why a cancel must follow.
	user->AnswerNext(UserAnswer()
						 .SetText(kStyleNameEditWidgetID, "Renamed")
						 .SetText(kSelectableDialogPanelListWidgetID, "Extra")
						 .SetText(kExtraField, "no")
						 .SetText(kSelectableDialogPanelListWidgetID, "General")
						 .PressOK()
						 .PressCancel());
	EXPECT_EQ(user->EditParagraphStyle(style), IDialog::kCancelled);
	EXPECT_EQ(Log(), (std::vector<std::string>{"initialize", "validate no"})) << "a cancelled dialog applies nothing";
	// The dialog's own panel had a valid new name, yet it is not applied either: one refusal holds
	// back all the panels.
	EXPECT_EQ(InterfacePtr<IStyleInfo>(style, IID_ISTYLEINFO)->GetName(), PMString("Body"));
	const testkit::DialogRecord& record = Last();
	EXPECT_EQ(record.refusedFields, std::vector<WidgetID>{kExtraField});
	EXPECT_TRUE(record.closing.Find(kExtraField)->visible) << "the refusing panel came to the front";
	EXPECT_TRUE(record.closing.Find(kExtraField)->focused);
}

TEST_F(SelectableDialogTest, TheStylesOwnPanelRefusesANameAnotherStyleHas) {
	ASSERT_TRUE(builder->NewParagraphStyle("Head").GetDataBase());
	// The first OK is refused with an alert and the dialog stays open, so the same answer goes on
	// with "Lead" and a second OK.
	user->AnswerNext(UserAnswer().SetText(kStyleNameEditWidgetID, "Head").PressOK().SetText(kStyleNameEditWidgetID, "Lead").PressOK());
	EXPECT_EQ(user->EditParagraphStyle(style), IDialog::kOK);
	ASSERT_EQ(user->Alerts().size(), 1u);
	EXPECT_EQ(user->Alerts()[0].shown, "Another paragraph style is named Head.");
	EXPECT_EQ(InterfacePtr<IStyleInfo>(style, IID_ISTYLEINFO)->GetName(), PMString("Lead"));
}

// Reuses the fakes above: the print dialog gets the extra panel through its own creator boss, and
// the print participant is called once printing starts.
class PrintTest : public SelectableDialogTest {
protected:
	std::string Path(const std::string& name) { return ::testing::TempDir() + "/" + name; }
	static std::string TextOf(const std::string& pdf) { return testkit::PdfText(pdf); }
};

TEST_F(PrintTest, PrintingWritesThePagesIntoAPdfWithTheParticipantsAroundIt) {
	ASSERT_TRUE(builder->NewTextFrame("Printed words").GetDataBase());
	const std::string pdf = Path("printed.pdf");
	// Removes what an earlier run may have left, so the text found below was written by this one.
	std::remove(pdf.c_str());
	// The panel is chosen but its field is left alone, so it is validated with its initial "x".
	user->AnswerNext(UserAnswer().SetText(kSelectableDialogPanelListWidgetID, "Extra").PressOK());
	std::string error;
	EXPECT_EQ(user->Print(document, pdf, &error), IDialog::kOK);
	EXPECT_EQ(error, "");
	// The order matters: the panels are applied before printing begins, so the print data is
	// settled when the participant first sees it, and "end" comes after "begin".
	EXPECT_EQ(Log(), (std::vector<std::string>{"initialize", "validate x", "apply", "begin 1 with print data", "end"}));
	EXPECT_NE(TextOf(pdf).find("Printed words"), std::string::npos);
}

TEST_F(PrintTest, PagesTheDocumentLacksAreRefusedAndACancelledDialogPrintsNothing) {
	const std::string pdf = Path("never.pdf");
	// A file left by an earlier run would make the last check fail.
	std::remove(pdf.c_str());
	// The document has one page, so "2-3" is out of range; OK brings the alert and leaves the
	// dialog open for the cancel.
	user->AnswerNext(UserAnswer().SetText(kPrintPagesEditWidgetID, "2-3").PressOK().PressCancel());
	EXPECT_EQ(user->Print(document, pdf), IDialog::kCancelled);
	ASSERT_EQ(user->Alerts().size(), 1u);
	EXPECT_NE(user->Alerts()[0].shown.find("from 1 to 1"), std::string::npos) << user->Alerts()[0].shown;
	// The extra panel was initialised although the user never chose it, but it was not asked to
	// validate.
	EXPECT_EQ(Log(), std::vector<std::string>{"initialize"}) << "validation stops at the dialog's own refusal";
	InterfacePtr<IPrintData> data(document, IID_IPRINTDATA);
	EXPECT_EQ(data->GetLastPage(), 0) << "a cancelled dialog changes no print data";
	EXPECT_FALSE(std::ifstream(pdf).good());
}

}  // namespace
