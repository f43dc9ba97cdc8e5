/*
 * Checks that a table change redraws the document's views only when a table command caused it:
 * first with a real table placed in a story, then by sending the same message by hand with another
 * cause or none.
 */
#include "CmdUtils.h"
#include "DocumentBuilder.h"
#include "HostTest.h"
#include "ISubject.h"
#include "InterfacePtr.h"

using namespace testkit;

class DocumentObserverTableTest : public HostTest {};

TEST_F(DocumentObserverTableTest, ATableCommandRedrawsTheViewsOnceAndOtherCausesDoNot) {
	const UIDRef document = host->NewDocument();
	DocumentBuilder builder(document);
	const UIDRef story = builder.StoryOf(builder.NewTextFrame("x"));
	// The redraw count keeps growing from earlier work, so tests compare differences.
	int32 before = host->Redraws(document);
	const UIDRef table = builder.PlaceTable(story, 2, 2);
	ASSERT_TRUE(table.GetDataBase());
	EXPECT_EQ(host->Redraws(document) - before, 1) << "regular only: the lazy notification of a table change is none";

	InterfacePtr<ISubject> subject(document, IID_ISUBJECT);
	InterfacePtr<ICommand> textCommand(CmdUtils::CreateCommand(kInsertTextCmdBoss));
	before = host->Redraws(document);
	// Message and protocol are those of a table change; only the command given as its cause
	// differs.
	subject->Change(kTableChangedMessage, IID_ITABLECHANGE, static_cast<IPMUnknown*>(textCommand.get()));
	EXPECT_EQ(host->Redraws(document), before) << "not a table command";
	subject->Change(kTableChangedMessage, IID_ITABLECHANGE, nullptr);
	EXPECT_EQ(host->Redraws(document), before);
	bool logged = false;
	// A missing cause is logged as well as ignored.
	for (const std::string& line : host->LogLines()) logged = logged || line.find("changedBy == nil") != std::string::npos;
	EXPECT_TRUE(logged);
}
