/*
 * Drives selections as a user would make them and checks what targets, suites and observers
 * report. The fixture sets up one story with a table, and UserSelection changes the selection
 * through the document's manager. Tests read the result through the integrator's targets or from
 * the shared list of calls. That list also collects calls from set-up steps, so several tests
 * clear it just before the step they examine. Areas are written as top, left, bottom, right, with
 * the last two exclusive.
 */
#include <memory>

#include "CmdUtils.h"
#include "CreateObject.h"
#include "DocumentTest.h"
#include "HostFakes.h"
#include "IActiveContext.h"
#include "IIntegratorTarget.h"
#include "ILayoutTarget.h"
#include "ISelectionManager.h"
#include "ISelectionUtils.h"
#include "ISubject.h"
#include "ITableCommandData.h"
#include "ITableModel.h"
#include "ITableSelectionSuite.h"
#include "ITableTarget.h"
#include "ITextModel.h"
#include "ITextSelectionSuite.h"
#include "ITextSelectionUtils.h"
#include "ITextTarget.h"
#include "InterfacePtr.h"
#include "SelectionFakes.h"
#include "SelectionTemplates.h"
#include "UserSelection.h"
#include "UtilsBoss.h"

using namespace testkit;
using selectionfakes::Calls;

// Each test starts with a frame whose story is "Intro" and a two by two table, and with nothing
// selected. The recorder stays null until a test calls Record.
class SelectionTest : public DocumentTest {
protected:
	bool Plugins() const override { return false; }
	std::vector<PlugInResources> Fakes() const override { return selectionfakes::Resources(); }
	void SetUp() override {
		// Cleared before the base sets up, so lines left by an earlier test are gone while those
		// of this set-up stay.
		Calls().clear();
		DocumentTest::SetUp();
		frame = builder->NewTextFrame("Intro");
		story = builder->StoryOf(frame);
		table = builder->PlaceTable(story, 2, 2, {{"a", "b"}, {"c", "d"}});
		user = std::make_unique<UserSelection>(document);
	}
	void TearDown() override {
		// The order matters: the recorder detaches while the selection it follows still exists,
		// then the user's selection is released, and only then does the base take down the
		// document.
		if (recorder) recorder->AutoDetach();
		recorder.reset();
		user.reset();
		DocumentTest::TearDown();
		Calls().clear();
	}
	void Record() {
		recorder.reset(static_cast<IObserver*>(CreateObject(selectionfakes::kSelectionRecorderBoss, selectionfakes::IID_IRECORDEROBSERVER)));
		// Attaching already writes a line, "changed nil", so tests that care only about later
		// calls clear the list after Record.
		recorder->AutoAttach();
	}
	template <class I>
	InterfacePtr<I> Target(const PMIID& iid) {
		InterfacePtr<IIntegratorTarget> integrator(user->Manager(), IID_IINTEGRATORTARGET);
		std::unique_ptr<TargetSuiteCollection> suites = integrator->GetTarget(iid);
		// Gives null unless exactly one target answers, so a test must check the pointer where the
		// selection may not offer this target.
		if (suites->size() != 1) return InterfacePtr<I>();
		IPMUnknown* t = suites->front().get();
		// The collection drops its references when this function returns. The added one keeps the
		// target alive and passes to the returned pointer.
		t->AddRef();
		return InterfacePtr<I>(static_cast<I*>(t));
	}

	UIDRef frame, story, table;
	std::unique_ptr<UserSelection> user;
	InterfacePtr<IObserver> recorder;
};

TEST_F(SelectionTest, EachDocumentHasItsOwnSelectionAndTheActiveContextHandsTheFrontOne) {
	ISelectionManager* first = Utils<ISelectionUtils>()->GetActiveSelection();
	ASSERT_EQ(first, user->Manager());
	EXPECT_EQ(first->GetDataBase(), document.GetDataBase());
	ASSERT_TRUE(user->PlaceCaret(story, 2));

	// A new document comes to the front, so the active selection is now a different manager.
	const UIDRef other = host->NewDocument();
	ISelectionManager* second = Utils<ISelectionUtils>()->GetActiveSelection();
	EXPECT_NE(second, first);
	EXPECT_FALSE(second->SelectionExists()) << "the other document has a selection of its own";
	DocumentBuilder otherBuilder(other);
	// The user's selection belongs to the first document, so a story from the second must be
	// refused, even while that document is in front.
	EXPECT_FALSE(user->PlaceCaret(otherBuilder.StoryOf(otherBuilder.NewTextFrame("x")), 0))
		<< "a story of another document";
	host->BringToFront(document);
	EXPECT_EQ(Utils<ISelectionUtils>()->GetActiveSelection(), first);
	EXPECT_TRUE(first->SelectionExists());

	host->CloseDocument(other);
	host->CloseDocument(document);
	// With no document open there is still a manager, so callers must test its database and not
	// the pointer.
	ISelectionManager* none = Utils<ISelectionUtils>()->GetActiveSelection();
	ASSERT_TRUE(none);
	EXPECT_EQ(none->GetDataBase(), nullptr) << "the selection of no document";
	// Its document is closed already, so it is released here; the reset in TearDown then finds
	// nothing to do.
	user.reset();
}

TEST_F(SelectionTest, TheTargetsTellWhatIsSelected) {
	// A caret in cell b: text, and the cell's table and area.
	const RangeData b = builder->CellRange(table, GridAddress(0, 1));
	ASSERT_TRUE(user->PlaceCaret(story, b.Start()));
	InterfacePtr<ITextTarget> text = Target<ITextTarget>(IID_ITEXTTARGET);
	ASSERT_TRUE(text);
	EXPECT_EQ(text->GetTextModelRef(), story);
	// A caret is a range whose start and end are equal.
	EXPECT_EQ(text->GetRange(), RangeData(b.Start(), b.Start()));
	InterfacePtr<ITableTarget> cells = Target<ITableTarget>(IID_ITABLETARGET);
	EXPECT_EQ(cells->GetModelRef(), table);
	// Row 0 up to but not including 1, and column 1 up to 2: the single cell b.
	EXPECT_EQ(cells->GetRange(), GridArea(0, 1, 1, 2));
	EXPECT_TRUE(user->Manager()->SelectionExists(kTextSelectionBoss, ISelectionManager::kAnySelection));
	// A caret counts as a selection but not as selected content, so the two queries differ for the
	// same state.
	EXPECT_FALSE(user->Manager()->SelectionExists(kTextSelectionBoss, ISelectionManager::kContentSelection));

	// Text outside tables: no table.
	ASSERT_TRUE(user->SelectText(story, 0, 3));
	// The table target exists while text is selected, but is empty. A cell selection instead has
	// no text target at all, so the two cases need different checks.
	EXPECT_EQ(Target<ITableTarget>(IID_ITABLETARGET)->GetModelRef(), UIDRef());
	EXPECT_EQ(Target<ITableTarget>(IID_ITABLETARGET)->GetRange(), GridArea());

	// Cells, as the user dragged them.
	ASSERT_TRUE(user->SelectCells(table, GridArea(0, 0, 2, 1)));
	EXPECT_EQ(Target<ITextTarget>(IID_ITEXTTARGET).get(), nullptr);
	EXPECT_EQ(Target<ITableTarget>(IID_ITABLETARGET)->GetRange(), GridArea(0, 0, 2, 1));
	EXPECT_EQ(user->Manager()->GetNthConcreteSelectionClass(0), kTableSelectionBoss);
	// The first area reaches into a third row the table does not have; the second starts and ends
	// at row 1 and so holds no cell.
	EXPECT_FALSE(user->SelectCells(table, GridArea(0, 0, 3, 1))) << "not inside the table";
	EXPECT_FALSE(user->SelectCells(table, GridArea(1, 1, 1, 2))) << "no cells";

	// Page items.
	ASSERT_TRUE(user->SelectFrames({frame}));
	EXPECT_EQ(Target<ILayoutTarget>(IID_ILAYOUTTARGET)->GetUIDList(), UIDList(document.GetDataBase(), {frame.GetUID()}));

	user->SelectNothing();
	EXPECT_FALSE(user->Manager()->SelectionExists());
	EXPECT_EQ(user->Manager()->CountConcreteSelections(), 0);
}

TEST_F(SelectionTest, TheHostsSuitesSelectOnTheManager) {
	InterfacePtr<ITextSelectionSuite> textSuite(user->Manager(), IID_ITEXTSELECTIONSUITE);
	// The end of 99 lies past the story; the call succeeds and shortens the range instead of
	// refusing it.
	EXPECT_TRUE(textSuite->SetTextSelection(story, RangeData(1, 99), ITextSelectionSuite::kScrollIntoView));
	EXPECT_EQ(Target<ITextTarget>(IID_ITEXTTARGET)->GetRange().End(), InterfacePtr<ITextModel>(story, IID_ITEXTMODEL)->TotalLength())
		<< "cut to the story";
	InterfacePtr<ITableSelectionSuite> tableSuite(user->Manager(), IID_ITABLESELECTIONSUITE);
	InterfacePtr<ITableModel> model(table, IID_ITABLEMODEL);
	EXPECT_TRUE(tableSuite->SelectTable(model));
	EXPECT_EQ(Target<ITableTarget>(IID_ITABLETARGET)->GetRange(), GridArea(0, 0, 2, 2));
}

// The text selection utility tells whether the user works in text (text, a caret or cells last selected) and places
// ranges in the active selection.
TEST_F(SelectionTest, TheTextSelectionUtilityFollowsWhatTheUserSelectedLast) {
	// With a null manager the calls below are answered for the active selection, which here is the
	// user's own.
	Utils<ITextSelectionUtils> utils;
	EXPECT_FALSE(utils->IsTextEditing(nullptr)) << "before any selection";
	ASSERT_TRUE(user->SelectCell(table, GridAddress(0, 0)));
	EXPECT_TRUE(utils->IsTextEditing(nullptr));
	// The state follows the last thing selected, not what is selected now: it stays true with
	// nothing selected and turns false only once a frame is.
	user->SelectNothing();
	EXPECT_TRUE(utils->IsTextEditing(user->Manager())) << "deselecting keeps it";
	ASSERT_TRUE(user->SelectFrames({frame}));
	EXPECT_FALSE(utils->IsTextEditing(nullptr));

	EXPECT_TRUE(utils->SelectTextRange(story, 2, 2));
	EXPECT_EQ(Target<ITextTarget>(IID_ITEXTTARGET)->GetRange(), RangeData(2, 2));
	EXPECT_TRUE(utils->IsTextEditing(nullptr));
	EXPECT_FALSE(utils->SelectTextRange(story, 3, 2)) << "a range that ends before it starts";
	// UID 1 is the document, which has no text to place a range in.
	EXPECT_FALSE(utils->SelectTextRange(UIDRef(document.GetDataBase(), UID(1)), 0, 0)) << "no story";
}

TEST_F(SelectionTest, ObserversHearEachChangeAndANilMessageWhenTheyStartToFollowASelection) {
	Record();
	ASSERT_TRUE(user->SelectCells(table, GridArea(0, 0, 1, 1)));
	ASSERT_TRUE(user->PlaceCaret(story, 1));
	user->SelectNothing();
	// Nothing is selected any more, so this second call must add no line.
	user->SelectNothing();
	const UIDRef other = host->NewDocument();
	host->CloseDocument(other);
	// The first nil comes from Record, then one line each for the cells, the caret and the first
	// deselection. Opening the other document and closing it again make the recorder follow a new
	// selection twice, which gives the last two nil lines.
	EXPECT_EQ(Calls(), (std::vector<std::string>{"changed nil", "changed", "changed", "changed", "changed nil", "changed nil"}));
}

TEST_F(SelectionTest, ChangesOfTheSelectedTextAndTableAreAttributeChangesOfTheSelection) {
	ASSERT_TRUE(user->SelectText(story, 0, 2));
	Record();
	// Drops the line that attaching wrote, so only the two attribute changes below are seen.
	Calls().clear();
	ASSERT_TRUE(builder->ApplyAttributes(story, RangeData(0, 1), std::make_shared<AttributeBossList>()));
	ASSERT_TRUE(builder->ApplyAttributes(builder->StoryOf(builder->NewTextFrame("elsewhere")), RangeData(0, 1),
										 std::make_shared<AttributeBossList>()));
	EXPECT_EQ(Calls(), (std::vector<std::string>{"attributes 1D30F"})) << "another story's change is none of it";

	ASSERT_TRUE(user->SelectCells(table, GridArea(1, 0, 2, 2)));
	Calls().clear();
	ASSERT_TRUE(builder->InsertRows(table, 0, 1));
	// The selection survives the new row, so observers hear an attribute change and not a changed
	// selection.
	EXPECT_EQ(Calls(), (std::vector<std::string>{"attributes B619"}));
	// Rows that go take their selected cells with them.
	InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kTableCommandBoss));
	InterfacePtr<ITableCommandData>(cmd, IID_ITABLECOMMANDDATA)->Set(ITableCommandData::kDeleteRows, 1, 2);
	cmd->SetItemList(UIDList(table));
	Calls().clear();
	ASSERT_EQ(CmdUtils::ProcessCommand(cmd), kSuccess);
	// Losing the selected cells ends the selection, so this is reported as a change of the
	// selection and not as an attribute change of the table.
	EXPECT_EQ(Calls(), (std::vector<std::string>{"changed"}));
	EXPECT_FALSE(user->Manager()->SelectionExists());
}

TEST_F(SelectionTest, ATextSelectionStaysOnItsCharactersWhileTheTextChanges) {
	ASSERT_TRUE(user->SelectText(story, 2, 4));
	ASSERT_TRUE(builder->InsertText(story, 0, "xyz"));
	// Three characters inserted before the selection move both ends: 2 + 3 = 5 and 4 + 3 = 7.
	EXPECT_EQ(Target<ITextTarget>(IID_ITEXTTARGET)->GetRange(), RangeData(5, 7));
	ASSERT_TRUE(builder->ReplaceText(story, 6, 8, ""));
	// Characters 6 and 7 are removed. Only 6 was selected, so the end moves back from 7 to 6 and
	// the start stays at 5.
	EXPECT_EQ(Target<ITextTarget>(IID_ITEXTTARGET)->GetRange(), RangeData(5, 6));
}

TEST_F(SelectionTest, ConcreteSuitesHearTheSelectionThroughTheirExtensions) {
	Record();
	ASSERT_TRUE(user->PlaceCaret(story, 1));
	Calls().clear();
	// Adds a second concrete selection beside the caret. Its extension is started and told of the
	// change before the observers are, which gives the first three lines.
	ASSERT_TRUE(user->AlsoSelect(selectionfakes::kFakeSelectionBoss));
	InterfacePtr<ISubject> subject(document, IID_ISUBJECT);
	subject->Change(ClassID(1), selectionfakes::IID_IFAKEPROTOCOL, nullptr);
	// The extension did not ask for this protocol, so no line may appear between "attributes 9B62"
	// and "Shutdown".
	subject->Change(ClassID(1), hostfakes::IID_IOTHERPROTOCOL, nullptr);
	user->SelectNothing();
	// The extension was shut down by the deselection, so even its own protocol must now go
	// unheard.
	subject->Change(ClassID(1), selectionfakes::IID_IFAKEPROTOCOL, nullptr);
	EXPECT_EQ(Calls(), (std::vector<std::string>{"Startup", "SelectionChanged", "changed",
												 "HandleIntegratorSuiteMessage 9B63", "SelectionAttributeChanged 9B63",
												 "attributes 9B62", "Shutdown", "changed"}))
		<< "only the protocols asked for, and only while selected";
}

TEST_F(SelectionTest, TheAbstractSideAsksTheConcreteSuitesFromTheLastToTheFirst) {
	ASSERT_TRUE(user->PlaceCaret(story, 1));
	ASSERT_TRUE(user->AlsoSelect(selectionfakes::kFakeSelectionBoss));
	std::vector<std::string> order;
	CallEach<selectionfakes::IFakeSuite>([&](selectionfakes::IFakeSuite* s) { s->Touch(order); }, user->Manager());
	// The fake boss was selected last and comes first; the text selection boss that holds the
	// caret follows.
	EXPECT_EQ(order, (std::vector<std::string>{"9B61", "9412"}));
	// Both suites could answer here, 7 on the fake boss and 0 on the text selection boss, and the
	// 7 must come through unchanged.
	EXPECT_EQ(AnyCSBSupports<selectionfakes::IFakeSuite>([](selectionfakes::IFakeSuite* s) { return s->Answer(); },
														 user->Manager()),
			  7)
		<< "the answer as the suite gave it";
	user->SelectNothing();
	// With nothing selected there is no concrete suite to ask, and the result is 0.
	EXPECT_EQ(AnyCSBSupports<selectionfakes::IFakeSuite>([](selectionfakes::IFakeSuite* s) { return s->Answer(); },
														 user->Manager()),
			  0);
}
