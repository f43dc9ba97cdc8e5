/*
 * Changes a document's names through commands and checks how many evaluate commands follow, and
 * what the formulas in the text then show. SetUp gives each test a fresh document; MakeFormulas
 * has to run before Shown, since it creates the story that Shown reads. Both name commands go
 * through SetName, which fills in the data that Process then runs. The host keeps counts of
 * commands and log lines, so a test clears them when setup work would blur what it measures.
 */
#include <gtest/gtest.h>

#include <memory>

#include "CmdUtils.h"
#include "HostTest.h"
#include "IBoolData.h"
#include "IDocument.h"
#include "IIntData.h"
#include "INumoFormula.h"
#include "INumoFormulaList.h"
#include "INumoName.h"
#include "INumoNameTable.h"
#include "ITextModel.h"
#include "ITextModelCmds.h"
#include "IWideStringData.h"
#include "InterfacePtr.h"
#include "NumoModelIDs.h"
#include "TextIDs.h"

// The document observer with the real model plug-in: what a change of names makes it do.
namespace {

class DocumentObserverModelTest : public testkit::HostTest {
protected:
	void SetUp() override {
		HostTest::SetUp();
		document = host->NewDocument();
		db = document.GetDataBase();
	}

	// The fill callback runs after the item list is set and before the command is processed, so it
	// can set data on the command's other interfaces. An empty callback is skipped.
	ErrorCode Process(const ClassID& cls, const UIDList& items, const std::function<void(ICommand*)>& fill = {}) {
		InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(cls));
		cmd->SetItemList(items);
		if (fill) fill(cmd);
		return CmdUtils::ProcessCommand(cmd);
	}

	ErrorCode SetName(const ClassID& cls, const UIDList& items, const char* name, const char* formula) {
		// Capturing by reference is fine because Process calls the lambda before it returns.
		return Process(cls, items, [&](ICommand* cmd) {
			InterfacePtr<INumoName>(cmd, IID_INUMONAME)->SetName(PMString(name));
			InterfacePtr<IWideStringData>(cmd, IID_IWIDESTRINGDATA)->Set(WideString(formula));
		});
	}

	// A story holding formulas of the texts, one after the other.
	void MakeFormulas(std::initializer_list<const char*> texts) {
		InterfacePtr<ICommand> newStory(CmdUtils::CreateCommand(kNewStoryCmdBoss));
		newStory->SetItemList(UIDList(document));
		ASSERT_EQ(CmdUtils::ProcessCommand(newStory), kSuccess);
		// The command puts the story it made in its own item list, so this can only be read after
		// processing.
		story = newStory->GetItemList()->GetRef(0);
		for (const char* text : texts) {
			InterfacePtr<ITextModel> model(story, IID_ITEXTMODEL);
			// The place before the story's last character, worked out again for each text because
			// the formula before it has lengthened the story. This keeps the results in the order
			// of the texts.
			const int32 end = model->TotalLength() - 1;
			ASSERT_EQ(Process(kNumoNewFormulaCmdBoss, UIDList(story),
							  [&](ICommand* cmd) {
								  InterfacePtr<IIntData>(cmd, IID_IINTDATA)->Set(end);
								  InterfacePtr<IWideStringData>(cmd, IID_IWIDESTRINGDATA)->Set(WideString(text));
							  }),
					  kSuccess);
		}
	}

	std::string Shown() {
		InterfacePtr<ITextModel> model(story, IID_ITEXTMODEL);
		std::u32string text = model->GetText(0, model->TotalLength() - 1).GetText();
		// Object anchors are characters of the text too; with them gone, only the formulas'
		// results are left to compare.
		std::erase(text, kTextChar_ObjectAnchor);
		return WideString(text).GetUTF8String();
	}

	UIDRef document;
	IDataBase* db = nullptr;
	UIDRef story;
};

TEST_F(DocumentObserverModelTest, ANamesChangeInADocumentWithoutFormulasMakesNoCommand) {
	host->ClearCommands();
	host->AsOneEntry([&] {
		EXPECT_EQ(SetName(kNumoAddNameCmdBoss, UIDList(document), "Rate", "2"), kSuccess);
		EXPECT_EQ(SetName(kNumoAddNameCmdBoss, UIDList(document), "Tax", "3"), kSuccess);
	});
	EXPECT_EQ(host->CountCommands(kNumoEvaluateFormulaCmdBoss), 0);
	// Just the two add commands: no other command of any kind was made for the names.
	EXPECT_EQ(host->Commands().size(), 2u);
}

TEST_F(DocumentObserverModelTest, ANamesChangeEvaluatesEveryFormulaOncePerLazyNotification) {
	ASSERT_EQ(SetName(kNumoAddNameCmdBoss, UIDList(document), "Rate", "2"), kSuccess);
	MakeFormulas({"Rate*10", "Rate+1", "7"});
	// The results run together: 2*10, 2+1 and 7 give "20", "3" and "7".
	EXPECT_EQ(Shown(), "2037");
	InterfacePtr<INumoNameTable> names(db, UID(1), IID_INUMONAMETABLE);
	// Modifying a name takes the name's own UID as the item, while adding one takes the document.
	const UID rate = names->FindName(WideString("Rate"));

	// Two changes of names in one entry: one lazy notification, one evaluation of all three formulas.
	host->ClearCommands();
	host->AsOneEntry([&] {
		EXPECT_EQ(SetName(kNumoModifyNameCmdBoss, UIDList(db, {rate}), "Rate", "4"), kSuccess);
		EXPECT_EQ(SetName(kNumoAddNameCmdBoss, UIDList(document), "Tax", "3"), kSuccess);
	});
	EXPECT_EQ(host->CountCommands(kNumoEvaluateFormulaCmdBoss), 1);
	EXPECT_EQ(Shown(), "4057");

	// Unforced: with live updates off the formulas keep their values.
	InterfacePtr<IDocument> doc(db, UID(1), IID_IDOCUMENT);
	ASSERT_EQ(Process(kNumoEnableLiveUpdatesCmdBoss, UIDList(doc->GetDocWorkSpace()),
					  [](ICommand* cmd) { InterfacePtr<IBoolData>(cmd, IID_IBOOLDATA)->Set(kFalse); }),
			  kSuccess);
	host->ClearCommands();
	EXPECT_EQ(SetName(kNumoModifyNameCmdBoss, UIDList(db, {rate}), "Rate", "5"), kSuccess);
	// The command is still made; it is the evaluation that leaves the values alone. With Rate at 5
	// a forced one would show "5067".
	EXPECT_EQ(host->CountCommands(kNumoEvaluateFormulaCmdBoss), 1);
	EXPECT_EQ(Shown(), "4057");
}

TEST_F(DocumentObserverModelTest, AFailedEvaluationIsLoggedAndTheNamesChangeStays) {
	MakeFormulas({"1+1"});
	host->ClearLog();
	host->FailNextCommand(kNumoEvaluateFormulaCmdBoss);
	EXPECT_EQ(SetName(kNumoAddNameCmdBoss, UIDList(document), "Rate", "2"), kSuccess);
	// The failed command counts as well. Commands are not cleared in this test, so the 1 also says
	// that MakeFormulas made no evaluate command.
	EXPECT_EQ(host->CountCommands(kNumoEvaluateFormulaCmdBoss), 1);
	InterfacePtr<INumoNameTable> names(db, UID(1), IID_INUMONAMETABLE);
	EXPECT_NE(names->FindName(WideString("Rate")), kInvalidUID);
	const std::vector<std::string> lines = host->LogLines();
	ASSERT_EQ(lines.size(), 1u);
	EXPECT_NE(lines[0].find(" NumoUIDocumentObserver.cpp("), std::string::npos) << lines[0];
	EXPECT_TRUE(lines[0].ends_with("): evaluateFormulaCmd failed\r")) << lines[0];
}

}  // namespace
