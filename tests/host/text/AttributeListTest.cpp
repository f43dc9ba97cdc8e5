/*
 * Checks lists of text attributes, the default attributes kept in the document's workspace, and
 * the names of character styles. The list test works on lists alone, while the other two go
 * through the fixture's document: one processes a command on the workspace and watches its
 * subject, the other makes styles with the builder and looks them up in the workspace's style
 * manager.
 */
#include "CmdUtils.h"
#include "CreateObject.h"
#include "IDocument.h"
#include "IStyleGroupManager.h"
#include "ISubject.h"
#include "ITextAttributes.h"
#include "TextFixture.h"

using namespace testkit;
using textfakes::kNoteAttrBoss;
using textfakes::kSizeAttrBoss;

using AttributeListTest = TextFixture;

TEST_F(AttributeListTest, AListHoldsOneCopyPerClass) {
	AttributeBossList list;
	InterfacePtr<IAttrReport> five(NewInt16Attribute(kSizeAttrBoss, 5));
	list.ApplyAttribute(five);
	// Changing the original after it was applied must not reach the list, which still answers 5.
	InterfacePtr<ITextAttrInt16>(five, IID_ITEXTATTRINT16)->Set(6);
	InterfacePtr<ITextAttrInt16> held(static_cast<ITextAttrInt16*>(list.QueryByClassID(kSizeAttrBoss, IID_ITEXTATTRINT16)));
	EXPECT_EQ(held->Get(), 5) << "a copy went in";

	// A second attribute of the same class replaces the 5 with 7, while one of another class is
	// added beside it.
	list.ApplyAttribute(InterfacePtr<IAttrReport>(NewInt16Attribute(kSizeAttrBoss, 7)));
	list.ApplyAttribute(InterfacePtr<IAttrReport>(NewStringAttribute(kNoteAttrBoss, "n")));
	InterfacePtr<IPMUnknown> notAttribute(CreateObject(hostfakes::kPlainBoss, IID_IINTDATA));
	// An object that is no attribute is passed over, so the count stays at two.
	list.ApplyAttribute(notAttribute);
	EXPECT_EQ(list.CountBosses(), 2);
	EXPECT_EQ(InterfacePtr<ITextAttrInt16>(static_cast<ITextAttrInt16*>(list.QueryByClassID(kSizeAttrBoss, IID_ITEXTATTRINT16)))->Get(), 7);

	AttributeBossList copy(list);
	EXPECT_TRUE(copy.IsEqual(list));
	InterfacePtr<ITextAttrInt16>(static_cast<ITextAttrInt16*>(copy.QueryByClassID(kSizeAttrBoss, IID_ITEXTATTRINT16)))->Set(1);
	EXPECT_FALSE(copy.IsEqual(list)) << "copies are deep";
	// Takes out one class and leaves the other in place.
	copy.ClearOverride(kSizeAttrBoss);
	EXPECT_FALSE(copy.ContainsAttribute(kSizeAttrBoss));
	EXPECT_TRUE(copy.ContainsAttribute(kNoteAttrBoss));
	copy.ClearAllOverrides();
	EXPECT_EQ(copy.CountBosses(), 0);
}

TEST_F(AttributeListTest, TheWorkspaceDefaultsChangeThroughTheirCommand) {
	InterfacePtr<IDocument> doc(document, IID_IDOCUMENT);
	InterfacePtr<ISubject> workspaceSubject(doc->GetDocWorkSpace(), IID_ISUBJECT);
	InterfacePtr<IObserver> observer(CreateObject2<IObserver>(hostfakes::kRecordingObserverBoss));
	workspaceSubject->AttachObserver(observer, IID_ITEXTATTRIBUTES);

	InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kApplyTextAttrCmdBoss));
	// The attributes to apply are put on the command's own ITextAttributes interface; the item
	// list names the workspace that receives them.
	InterfacePtr<ITextAttributes>(cmd, IID_ITEXTATTRIBUTES)->ApplyAttributes(Size(3).get());
	cmd->SetItemList(UIDList(doc->GetDocWorkSpace()));
	ASSERT_EQ(CmdUtils::ProcessCommand(cmd), kSuccess);
	InterfacePtr<ITextAttributes> defaults(doc->GetDocWorkSpace(), IID_ITEXTATTRIBUTES);
	EXPECT_TRUE(defaults->GetBossList()->ContainsAttribute(kSizeAttrBoss));
	// One processed command gives exactly one update on the workspace's subject.
	EXPECT_EQ(static_cast<hostfakes::RecordingObserver*>(observer.get())->calls,
			  (std::vector<std::string>{"Update 21B 9164"}));

	InterfacePtr<ICommand> wrong(CmdUtils::CreateCommand(kApplyTextAttrCmdBoss));
	wrong->SetItemList(UIDList(document));
	EXPECT_EQ(CmdUtils::ProcessCommand(wrong), kInvalidParameterError) << "the document has no defaults";
	workspaceSubject->DetachObserver(observer, IID_ITEXTATTRIBUTES);
}

TEST_F(AttributeListTest, StylesHaveUniqueNamesPerKind) {
	const UIDRef bold = builder->NewCharStyle("Bold");
	ASSERT_TRUE(bold.GetDataBase());
	EXPECT_FALSE(builder->NewCharStyle("Bold").GetDataBase());
	EXPECT_EQ(builder->LastError(), kInvalidParameterError);
	// An empty name is refused like a repeated one, and the count of one below shows that neither
	// attempt left a style behind.
	EXPECT_FALSE(builder->NewCharStyle("").GetDataBase());
	InterfacePtr<IDocument> doc(document, IID_IDOCUMENT);
	InterfacePtr<ICharStyleGroupManager> styles(doc->GetDocWorkSpace(), IID_ICHARSTYLEGROUPMANAGER);
	ASSERT_TRUE(styles);
	EXPECT_EQ(styles->GetStyleCount(), 1);
	EXPECT_EQ(styles->FindByName(PMString("Bold")), bold.GetUID());
	EXPECT_EQ(styles->FindByName(PMString("Italic")), kInvalidUID);
	EXPECT_EQ(styles->GetStyleClass(), kCharStyleBoss);
}
