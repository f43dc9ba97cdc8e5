/*
 * Creates, modifies, converts, deletes and evaluates formulas in a story, then compares the shown
 * text, the document's formula list, the object count and the broadcasts with what is expected.
 * Story() gives the text as a plain string such as "Total: 3#", a result followed by its anchor.
 * Formula commands write their results themselves, while ordinary text edits are followed by one
 * refresh command per batch, which the tests find in the host's record of commands.
 * FailNextCommand makes a chosen command fail, often one nested in another, to show what is taken
 * back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

#include "IBoolData.h"
#include "IDocument.h"
#include "IIntData.h"
#include "INumoContextAccess.h"
#include "INumoFormulaList.h"
#include "INumoFormulaTextThread.h"
#include "IRangeData.h"
#include "ITextModel.h"
#include "ITextModelCmds.h"
#include "ModelTestUtils.h"
#include "TextIDs.h"

using modelfakes::Heard;
using modeltest::Process;
using modeltest::Utf8;

namespace {

// Formulas anchored in a story of plain text.
class FormulaTextTest : public modelfakes::ModelTest {
protected:
	void SetUp() override {
		ModelTest::SetUp();
		document = host->NewDocument();
		db = document.GetDataBase();
		story = modeltest::NewStory(document);
		ASSERT_TRUE(story.GetDataBase());
		text.reset(static_cast<ITextModel*>(db->Instantiate(story.GetUID(), IID_ITEXTMODEL)));
		ASSERT_TRUE(text);
		// "Total: " is seven characters long, so position 7 in the tests is the place right behind
		// it.
		Type(0, "Total: ");
		list.reset(static_cast<INumoFormulaList*>(db->Instantiate(UID(1), IID_INUMOFORMULALIST)));
	}
	// The interfaces are released before the base class takes down the host whose database they
	// came from.
	void TearDown() override {
		text.reset();
		list.reset();
		ModelTest::TearDown();
	}

	// The text goes in through a processed command, as a user's edit would, so a refresh of the
	// formulas follows it. Tests use this both to prepare a story and to set off that refresh.
	void Type(int32 at, const char* typed) {
		InterfacePtr<ITextModelCmds> cmds(text, IID_ITEXTMODELCMDS);
		InterfacePtr<ICommand> insert(cmds->InsertCmd(at, std::make_shared<WideString>(typed)));
		ASSERT_EQ(CmdUtils::ProcessCommand(insert), kSuccess);
	}

	// The story's text, the anchor character shown as "#" and the final paragraph end left out.
	std::string Story() {
		// Each anchor is one character and becomes one "#", so for the plain ASCII texts used here
		// an index into the returned string is also a position in the story.
		std::u32string all = text->GetText(0, text->TotalLength() - 1).GetText();
		for (char32_t& c : all)
			if (c == kTextChar_ObjectAnchor) c = U'#';
		return Utf8(WideString(all));
	}

	ErrorCode NewFormula(int32 at, const char* formula, UID* made = nullptr) {
		return modeltest::NewFormula(story, at, formula, made);
	}

	// Returns the command's own error code, so a test can tell a text that does not parse from a
	// command that was made to fail.
	ErrorCode Modify(UID formula, const char* newText) {
		InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kNumoModifyFormulaCmdBoss));
		cmd->SetItemList(UIDList(db, {formula}));
		InterfacePtr<IWideStringData>(cmd, IID_IWIDESTRINGDATA)->Set(WideString(newText));
		return CmdUtils::ProcessCommand(cmd);
	}

	ErrorCode SetWorkspaceFlag(const ClassID& cls, bool16 value) {
		// The flag commands work on the document's workspace, not on the document itself, so the
		// target is looked up from UID 1 first.
		InterfacePtr<IDocument> doc(db, UID(1), IID_IDOCUMENT);
		return Process(cls, UIDList(doc->GetDocWorkSpace()),
					   [&](ICommand* cmd) { InterfacePtr<IBoolData>(cmd, IID_IBOOLDATA)->Set(value); });
	}

	std::string FormulaText(UID formula) {
		InterfacePtr<INumoFormula> f(db, formula, IID_INUMOFORMULA);
		// A deleted formula no longer yields its interface; the marker makes a comparison fail
		// with a readable text instead of a null access.
		return f ? Utf8(f->GetText()) : "(gone)";
	}

	UIDRef document;
	IDataBase* db = nullptr;
	UIDRef story;
	InterfacePtr<ITextModel> text;
	InterfacePtr<INumoFormulaList> list;
};

TEST_F(FormulaTextTest, ANewFormulaShowsItsResultBeforeItsAnchor) {
	// The recorder is made after the preparing steps, so it hears only what the commands under
	// test send.
	modeltest::Broadcasts broadcasts(db);
	UID formula = kInvalidUID;
	ASSERT_EQ(NewFormula(7, "=1+2", &formula), kSuccess);
	EXPECT_EQ(Story(), "Total: 3#");
	EXPECT_EQ(broadcasts.Heard(), (std::vector<Heard>{{IID_INUMOFORMULALIST, kNumoFormulaAddedMessage, kNumoNewFormulaCmdBoss}}));
	EXPECT_EQ(list->GetCount(), 1);
	EXPECT_EQ(list->GetNthUID(0), formula);
	// The formula counts in the context of the document, UID 1. Asked with the formula's own UID
	// as the context, the list finds none.
	EXPECT_EQ(list->GetCountInContext(UID(1)), 1);
	EXPECT_EQ(list->GetIndexInContext(UID(1), formula), 0);
	EXPECT_EQ(list->GetCountInContext(formula), 0);

	InterfacePtr<INumoFormulaTextThread> thread(db, formula, IID_INUMOFORMULATEXTTHREAD);
	EXPECT_EQ(thread->GetTextModelRef(), story);
	EXPECT_EQ(thread->GetStart(), 7);
	// The range holds the result and its anchor: "3" at 7 and the anchor at 8, with the end at 9
	// not included.
	EXPECT_EQ(thread->GetEnd(), 9);
	EXPECT_EQ(thread->GetLength(), 2);
	// EF BF BC is the UTF-8 form of U+FFFC, the anchor character that Story() shows as "#".
	EXPECT_EQ(Utf8(thread->GetString()), "3\xEF\xBF\xBC");
	InterfacePtr<ITextModel> model(thread->QueryTextModel());
	EXPECT_EQ(model.get(), text.get());

	InterfacePtr<INumoFormula> f(db, formula, IID_INUMOFORMULA);
	// The text is written anew from the parsed formula: "=1+2" loses its equals sign and gains
	// spaces.
	EXPECT_EQ(Utf8(f->GetText()), "1 + 2");
	WideString value;
	EXPECT_EQ(f->GetResultText(value), kSuccess);
	EXPECT_EQ(Utf8(value), "3");
	InterfacePtr<INumoContextAccess> access(f, IID_INUMOCONTEXTACCESS);
	EXPECT_EQ(access->GetContextRef(), UIDRef(db, UID(1)));

	// A formula still to be written shows nothing and has no result.
	UID empty = kInvalidUID;
	ASSERT_EQ(NewFormula(0, "", &empty), kSuccess);
	EXPECT_EQ(Story(), "#Total: 3#");
	InterfacePtr<INumoFormula> unwritten(db, empty, IID_INUMOFORMULA);
	EXPECT_NE(unwritten->GetResultText(value), kSuccess);
	EXPECT_EQ(unwritten->GetResultTerm(), nullptr);
}

TEST_F(FormulaTextTest, ModifyingRewritesTheShownResult) {
	UID formula = kInvalidUID;
	ASSERT_EQ(NewFormula(7, "1+2", &formula), kSuccess);
	// Typing three characters in front moves the formula from 7 to 10, so the rewrite has to
	// follow the moved text and not the place where the formula was made.
	Type(0, ">> ");
	modeltest::Broadcasts broadcasts(db);
	ASSERT_EQ(Modify(formula, "2*5"), kSuccess);
	EXPECT_EQ(Story(), ">> Total: 10#");
	EXPECT_EQ(FormulaText(formula), "2 * 5");
	// The formula itself broadcasts first, then the list, both naming the modify command as the
	// cause.
	EXPECT_EQ(broadcasts.Heard(), (std::vector<Heard>{{IID_INUMOFORMULA, kNumoFormulaChangedMessage, kNumoModifyFormulaCmdBoss},
													  {IID_INUMOFORMULALIST, kNumoFormulaChangedMessage, kNumoModifyFormulaCmdBoss}}));
	// A formula that parses but cannot be evaluated is no failure of the command: it succeeds and
	// the error's text is shown in place of a result.
	ASSERT_EQ(Modify(formula, "1/0"), kSuccess);
	EXPECT_EQ(Story(), ">> Total: Division by zero#");
	ASSERT_EQ(Modify(formula, "\"ok\""), kSuccess);
	EXPECT_EQ(Story(), ">> Total: ok#");
}

TEST_F(FormulaTextTest, FailedFormulaCommandsLeaveTheDocumentAsItWas) {
	UID formula = kInvalidUID;
	ASSERT_EQ(NewFormula(7, "1+2", &formula), kSuccess);
	// Taken once before the cases. A failed creation that left its new formula in the database
	// would raise the count even with the story and the list unchanged.
	const int32 objects = db->GetObjectCount();
	modeltest::Broadcasts broadcasts(db);
	// The cases fail at different stages: while parsing, at the command itself, or at a nested
	// command that writes, anchors or deletes text. The nested ones matter most, because part of
	// the work may be done by then and has to be taken back.
	const struct {
		const char* what;
		std::function<ErrorCode()> run;
		ErrorCode expected;
	} cases[] = {
		{"a text that does not parse", [&] { return Modify(formula, "2*"); }, kNumoMissingRightOperandErrorCode},
		{"the command refused", [&] { host->FailNextCommand(kNumoModifyFormulaCmdBoss); return Modify(formula, "5"); },
		 kFailure},
		{"writing the result fails", [&] { host->FailNextCommand(kInsertTextCmdBoss); return Modify(formula, "5"); },
		 kFailure},
		{"anchoring fails", [&] { host->FailNextCommand(kInsertOwnedItemCmdBoss); return NewFormula(0, "4"); }, kFailure},
		{"showing a new formula fails", [&] { host->FailNextCommand(kInsertTextCmdBoss); return NewFormula(0, "4"); },
		 kFailure},
		{"a new formula that does not parse", [&] { return NewFormula(0, "(4"); }, kNumoMissingClosingBracketErrorCode},
		{"a place beyond the story", [&] { return NewFormula(99, "4"); }, kNumoNoFormulaPlaceErrorCode},
		{"deleting what is no formula", [&] { return Process(kNumoDeleteFormulaCmdBoss, UIDList(db, {formula, UID(1)})); },
		 kInvalidParameterError},
		{"deleting text fails", [&] {
			 // The failure hits the text deletion nested in the delete command, so the formula
			 // must survive together with its text.
			 host->FailNextCommand(kDeleteTextCmdBoss);
			 return Process(kNumoDeleteFormulaCmdBoss, UIDList(db, {formula}));
		 },
		 kFailure},
	};
	// The cases share one document and run in order, so each relies on the one before having left
	// it untouched.
	for (const auto& c : cases) {
		EXPECT_EQ(c.run(), c.expected) << c.what;
		EXPECT_EQ(Story(), "Total: 3#") << c.what;
		EXPECT_EQ(FormulaText(formula), "1 + 2") << c.what;
		EXPECT_EQ(list->GetCount(), 1) << c.what;
		EXPECT_EQ(db->GetObjectCount(), objects) << c.what;
	}
	// One recorder spans all the cases, so this also rules out a broadcast sent before a failure
	// was known.
	EXPECT_TRUE(broadcasts.Heard().empty());
	InterfacePtr<INumoFormulaTextThread> thread(db, formula, IID_INUMOFORMULATEXTTHREAD);
	EXPECT_EQ(thread->GetStart(), 7);
	EXPECT_EQ(thread->GetLength(), 2);
}

TEST_F(FormulaTextTest, DeletingAndConvertingTakeTheFormulaOut) {
	UID first = kInvalidUID, second = kInvalidUID;
	ASSERT_EQ(NewFormula(7, "1+2", &first), kSuccess);
	// Appends in front of the story's final paragraph end, which has to stay last.
	Type(text->TotalLength() - 1, " and ");
	ASSERT_EQ(NewFormula(text->TotalLength() - 1, "10*10", &second), kSuccess);
	EXPECT_EQ(Story(), "Total: 3# and 100#");
	modeltest::Broadcasts broadcasts(db);
	// Converting removes the anchor and the formula but leaves the result as plain text, so "100#"
	// becomes "100".
	ASSERT_EQ(Process(kNumoConvertFormulasToTextCmdBoss, UIDList(db, {second})), kSuccess);
	EXPECT_EQ(Story(), "Total: 3# and 100");
	EXPECT_EQ(db->GetClass(second), kInvalidClass);
	// Deleting takes the shown result as well as the anchor. The two spaces that stood around "3#"
	// now meet.
	ASSERT_EQ(Process(kNumoDeleteFormulaCmdBoss, UIDList(db, {first})), kSuccess);
	EXPECT_EQ(Story(), "Total:  and 100");
	EXPECT_EQ(list->GetCount(), 0);
	EXPECT_EQ(broadcasts.Heard(),
			  (std::vector<Heard>{{IID_INUMOFORMULALIST, kNumoFormulaRemovedMessage, kNumoConvertFormulasToTextCmdBoss},
								  {IID_INUMOFORMULALIST, kNumoFormulaRemovedMessage, kNumoDeleteFormulaCmdBoss}}));

	// And back: text that reads as a formula becomes one, in its place.
	UID made = kInvalidUID;
	ErrorCode converted = Process(kNumoConvertTextToFormulasCmdBoss, UIDList(story), [&](ICommand* cmd) {
		// "Total:  and " is 12 characters long, so the range from 12 to 15 covers "100", with the
		// end not included.
		InterfacePtr<IRangeData>(cmd, IID_IRANGEDATA)->Set(12, 15);
	});
	ASSERT_EQ(converted, kSuccess);
	ASSERT_EQ(list->GetCount(), 1);
	// The command hands back no UID, so the new formula is read from the list, where it is the
	// only one.
	made = list->GetNthUID(0);
	EXPECT_EQ(Story(), "Total:  and 100#");
	EXPECT_EQ(FormulaText(made), "100");
	ErrorCode refused = Process(kNumoConvertTextToFormulasCmdBoss, UIDList(story), [&](ICommand* cmd) {
		InterfacePtr<IRangeData>(cmd, IID_IRANGEDATA)->Set(0, 6);
	});
	EXPECT_EQ(refused, kNumoMisusedBinaryOperatorErrorCode);  // "Total:"
	EXPECT_EQ(Story(), "Total:  and 100#");
}

TEST_F(FormulaTextTest, ShowFormulasShowsTheTextAndEvaluationFollowsLiveUpdates) {
	UID formula = kInvalidUID, rated = kInvalidUID;
	ASSERT_EQ(modeltest::AddName(document, "Rate", "2"), kSuccess);
	ASSERT_EQ(NewFormula(7, "1+2", &formula), kSuccess);
	// The name has to exist before the formula that uses it: Rate is 2, so Rate*3 shows 6.
	ASSERT_EQ(NewFormula(0, "Rate*3", &rated), kSuccess);
	EXPECT_EQ(Story(), "6#Total: 3#");
	// In this mode each formula shows its own text behind an equals sign, and turning the mode off
	// brings the results back.
	ASSERT_EQ(SetWorkspaceFlag(kNumoShowFormulasCmdBoss, kTrue), kSuccess);
	EXPECT_EQ(Story(), "=Rate * 3#Total: =1 + 2#");
	ASSERT_EQ(SetWorkspaceFlag(kNumoShowFormulasCmdBoss, kFalse), kSuccess);
	EXPECT_EQ(Story(), "6#Total: 3#");

	// With live updates off an unforced evaluation keeps the value; a forced one takes the new one.
	ASSERT_EQ(SetWorkspaceFlag(kNumoEnableLiveUpdatesCmdBoss, kFalse), kSuccess);
	InterfacePtr<INumoNameTable> names(db, UID(1), IID_INUMONAMETABLE);
	ASSERT_EQ(Process(kNumoModifyNameCmdBoss, UIDList(db, {names->FindName(WideString("Rate"))}),
					  [](ICommand* cmd) {
						  // The command gets the name along with its new text. The name stays the
						  // same, so only the value behind it changes, from 2 to 5.
						  InterfacePtr<INumoName>(cmd, IID_INUMONAME)->SetName(PMString("Rate"));
						  InterfacePtr<IWideStringData>(cmd, IID_IWIDESTRINGDATA)->Set(WideString("5"));
					  }),
			  kSuccess);
	auto evaluate = [&](bool16 force) {
		// Both formulas go to the command, so whatever keeps the old value is the flag and not the
		// choice of formulas.
		return Process(kNumoEvaluateFormulaCmdBoss, list->GetUIDList(),
					   [&](ICommand* cmd) { InterfacePtr<IBoolData>(cmd, IID_IBOOLDATA)->Set(force); });
	};
	modeltest::Broadcasts broadcasts(db);
	// Rate is already 5, but with live updates off the unforced run leaves the 6 and broadcasts
	// nothing.
	ASSERT_EQ(evaluate(kFalse), kSuccess);
	EXPECT_EQ(Story(), "6#Total: 3#");
	EXPECT_TRUE(broadcasts.Heard().empty());
	// Forced, Rate * 3 gives 5 * 3 = 15. One broadcast is heard for the two formulas evaluated,
	// since 1 + 2 still shows 3.
	ASSERT_EQ(evaluate(kTrue), kSuccess);
	EXPECT_EQ(Story(), "15#Total: 3#");
	EXPECT_EQ(broadcasts.Heard(),
			  (std::vector<Heard>{{IID_INUMOFORMULA, kNumoFormulaEvaluatedMessage, kNumoEvaluateFormulaCmdBoss}}));
	// Turning live updates on brings everything up to date.
	ASSERT_EQ(Process(kNumoModifyNameCmdBoss, UIDList(db, {names->FindName(WideString("Rate"))}),
					  [](ICommand* cmd) {
						  InterfacePtr<INumoName>(cmd, IID_INUMONAME)->SetName(PMString("Rate"));
						  InterfacePtr<IWideStringData>(cmd, IID_IWIDESTRINGDATA)->Set(WideString("1"));
					  }),
			  kSuccess);
	// Rate is now 1 while the story still shows 15. No evaluate command is run here: turning the
	// flag on is enough to bring the text to 1 * 3 = 3.
	ASSERT_EQ(SetWorkspaceFlag(kNumoEnableLiveUpdatesCmdBoss, kTrue), kSuccess);
	EXPECT_EQ(Story(), "3#Total: 3#");
}

TEST_F(FormulaTextTest, TheUsersEditsRefreshFormulasOncePerBatch) {
	UID formula = kInvalidUID;
	ASSERT_EQ(NewFormula(7, "1+2", &formula), kSuccess);
	// Creating the formula has left commands in the record, and the counts below must start from
	// nothing.
	host->ClearCommands();
	// The model's own writing is no edit: nothing follows it.
	ASSERT_EQ(Modify(formula, "3+4"), kSuccess);
	EXPECT_EQ(host->CountCommands(kNumoRefreshFormulasCmdBoss), 0);
	// The two insertions form one batch, so a single refresh follows them, not one for each. The
	// second goes in front of the first, which is why the story starts with "ba".
	host->AsOneEntry([&] {
		Type(0, "a");
		Type(0, "b");
	});
	EXPECT_EQ(host->CountCommands(kNumoRefreshFormulasCmdBoss), 1);
	// The refresh must not run the evaluate command as a step of its own.
	EXPECT_EQ(host->CountCommands(kNumoEvaluateFormulaCmdBoss), 0);
	EXPECT_EQ(Story(), "baTotal: 7#");
}

// The user's deletion or replacement of text that holds anchors takes their formulas out of the document, as the
// delete command does, with one broadcast per batch; text beside the anchors takes none.
TEST_F(FormulaTextTest, TheUsersDeletionOfAnchorsTakesTheirFormulasOut) {
	UID first = kInvalidUID, second = kInvalidUID, third = kInvalidUID;
	ASSERT_EQ(NewFormula(7, "1+2", &first), kSuccess);
	Type(text->TotalLength() - 1, " and ");
	ASSERT_EQ(NewFormula(text->TotalLength() - 1, "10*10", &second), kSuccess);
	Type(text->TotalLength() - 1, " or ");
	ASSERT_EQ(NewFormula(text->TotalLength() - 1, "5", &third), kSuccess);
	ASSERT_EQ(Story(), "Total: 3# and 100# or 5#");
	InterfacePtr<ITextModelCmds> cmds(text, IID_ITEXTMODELCMDS);
	// Looks a place up in the story as it stands when called. The cases call it from inside their
	// lambdas, after the earlier cases have moved the text.
	auto at = [&](const char* part) { return static_cast<int32>(Story().find(part)); };
	// The cases build on one another, so their order is fixed. The first shortens "Total" to
	// "tal", after which "3#" is at 5 and " or" at 16: the second deletes 11 characters, "3# and
	// 100#". The third then replaces the last formula's result and anchor with plain text.
	const struct {
		const char* what;
		std::function<ICommand*()> edit;
		const char* story;
		std::vector<UID> gone;
	} cases[] = {
		{"text beside the anchors", [&] { return cmds->DeleteCmd(0, 2); }, "tal: 3# and 100# or 5#", {}},
		{"a deletion over two anchors", [&] { return cmds->DeleteCmd(at("3#"), at(" or") - at("3#")); }, "tal:  or 5#",
		 {first, second}},
		{"a replacement over an anchor", [&] { return cmds->ReplaceCmd(at("5#"), 2, std::make_shared<WideString>("five")); },
		 "tal:  or five", {third}},
	};
	for (const auto& c : cases) {
		// Read anew for each case, because the earlier ones have already taken formulas out.
		const int32 listed = list->GetCount(), objects = db->GetObjectCount();
		modeltest::Broadcasts broadcasts(db);
		host->ClearCommands();
		InterfacePtr<ICommand> edit(c.edit());
		ASSERT_EQ(CmdUtils::ProcessCommand(edit), kSuccess) << c.what;
		EXPECT_EQ(Story(), c.story) << c.what;
		EXPECT_EQ(list->GetCount(), listed - static_cast<int32>(c.gone.size())) << c.what;
		EXPECT_EQ(db->GetObjectCount(), objects - static_cast<int32>(c.gone.size())) << c.what;
		for (UID formula : c.gone) EXPECT_EQ(db->GetClass(formula), kInvalidClass) << c.what;
		EXPECT_EQ(host->CountCommands(kNumoRefreshFormulasCmdBoss), 1) << c.what;
		const Heard removed{IID_INUMOFORMULALIST, kNumoFormulaRemovedMessage, kNumoRefreshFormulasCmdBoss};
		// Two formulas removed in one batch still give one broadcast, and it names the refresh as
		// its cause, not the user's text command.
		EXPECT_EQ(std::count(broadcasts.Heard().begin(), broadcasts.Heard().end(), removed), c.gone.empty() ? 0 : 1)
			<< c.what;
	}
}

// A user's command that fails is taken back whole, the anchor it deleted with it, so the formula stays. A refresh
// that fails is taken back whole too, the formulas it removed back in their places, and the next batch's refresh
// makes good what it left.
TEST_F(FormulaTextTest, AFailedDeletionKeepsTheFormulaAndAFailedRefreshIsMadeGood) {
	UID first = kInvalidUID;
	ASSERT_EQ(NewFormula(7, "1+2", &first), kSuccess);
	for (const char* more : {"10*10", "5", "6"}) {
		Type(text->TotalLength() - 1, " and ");
		ASSERT_EQ(NewFormula(text->TotalLength() - 1, more), kSuccess);
	}
	ASSERT_EQ(Story(), "Total: 3# and 100# and 5# and 6#");
	// Keeps the UIDs in the list's order, to compare with after the failed refresh and to tell
	// which formulas are left at the end.
	const UIDList listed = list->GetUIDList();
	InterfacePtr<ITextModelCmds> cmds(text, IID_ITEXTMODELCMDS);
	auto remove = [&](int32 start, int32 length) {
		InterfacePtr<ICommand> cmd(cmds->DeleteCmd(start, length));
		return CmdUtils::ProcessCommand(cmd);
	};
	modeltest::Broadcasts broadcasts(db);
	InterfacePtr<ICommand> failing(CmdUtils::CreateCommand(modelfakes::kCompositeCmdBoss));
	// The nested deletion of the four characters ": 3#" succeeds, then the body reports failure,
	// so work already done has to be undone. No removal may be broadcast for it either.
	static_cast<modelfakes::CompositeCmd*>(failing.get())->body = [&] {
		EXPECT_EQ(remove(5, 4), kSuccess);
		return kFailure;
	};
	EXPECT_EQ(CmdUtils::ProcessCommand(failing), kFailure);
	EXPECT_EQ(Story(), "Total: 3# and 100# and 5# and 6#");
	EXPECT_EQ(list->GetCount(), 4);
	InterfacePtr<INumoFormulaTextThread> thread(db, first, IID_INUMOFORMULATEXTTHREAD);
	ASSERT_TRUE(thread);
	EXPECT_EQ(thread->GetStart(), 7);
	EXPECT_EQ(thread->GetLength(), 2);
	for (const Heard& heard : broadcasts.Heard()) EXPECT_NE(heard.change, kNumoFormulaRemovedMessage);

	// Two anchors go, and writing the last formula's result again fails.
	host->ClearCommands();
	// The user's edit is a deletion, so the first insertion the host meets is the refresh writing
	// a result, and that is the one to fail.
	host->FailNextCommand(kInsertTextCmdBoss);
	// Positions 15 to 30 are "00# and 5# and 6". What stays is the "1" of 100 and the last
	// formula's anchor, which has lost its result.
	ASSERT_EQ(remove(15, 16), kSuccess);
	EXPECT_EQ(Story(), "Total: 3# and 1#");
	ASSERT_FALSE(host->Commands().empty());
	// The deletion itself succeeded and stays. Only the refresh behind it failed, so for now the
	// list still holds two formulas whose anchors are gone.
	EXPECT_EQ(host->Commands().back().commandClass, kNumoRefreshFormulasCmdBoss);
	EXPECT_EQ(host->Commands().back().result, kFailure);
	EXPECT_EQ(list->GetUIDList(), listed) << "the list as it was, in its order";
	for (UID formula : listed) EXPECT_TRUE(db->IsValidUID(formula));
	// Any edit starts another refresh, and the forced failure is used up. This one removes the two
	// formulas, clears the stray "1" and writes the 6 again.
	Type(0, "The ");
	EXPECT_EQ(Story(), "The Total: 3# and 6#");
	EXPECT_EQ(list->GetUIDList(), UIDList(db, {listed.At(0), listed.At(3)}));
	EXPECT_FALSE(db->IsValidUID(listed.At(1)));
	EXPECT_FALSE(db->IsValidUID(listed.At(2)));
}

// The user deletes the whole result a formula shows right behind another formula's anchor: shown again, it writes
// its text there and takes nothing of the other formula.
TEST_F(FormulaTextTest, AFormulaShownAgainKeepsToItsOwnText) {
	UID first = kInvalidUID, second = kInvalidUID;
	ASSERT_EQ(NewFormula(7, "1+2", &first), kSuccess);
	// Position 9 is right behind the first formula's anchor at 8, so no character separates the
	// two formulas.
	ASSERT_EQ(NewFormula(9, "5", &second), kSuccess);
	ASSERT_EQ(Story(), "Total: 3#5#");
	InterfacePtr<ITextModelCmds> cmds(text, IID_ITEXTMODELCMDS);
	// Deletes only the "5" and leaves its anchor, now directly behind the other one. The refresh
	// writes the result back, so the story reads as before.
	InterfacePtr<ICommand> remove(cmds->DeleteCmd(9, 1));
	ASSERT_EQ(CmdUtils::ProcessCommand(remove), kSuccess);
	EXPECT_EQ(Story(), "Total: 3#5#");
	EXPECT_EQ(list->GetCount(), 2);
	// The ranges, 7 to 9 and 9 to 11, touch without overlapping. Had the second formula taken the
	// first one's anchor for its own text, its start or length would be off.
	for (const auto& [formula, start] : {std::pair{first, 7}, std::pair{second, 9}}) {
		InterfacePtr<INumoFormulaTextThread> thread(db, formula, IID_INUMOFORMULATEXTTHREAD);
		ASSERT_TRUE(thread);
		EXPECT_EQ(thread->GetStart(), start);
		EXPECT_EQ(thread->GetLength(), 2);
	}
}

}  // namespace
