/*
 * Checks what the session offers to its users: the active context, view redraws per document, the
 * log folder and the document commands. Most tests use the fixture's host and reach services
 * through the session or Utils. The log folder tests that need other settings start a host or
 * runtime of their own, and one of them points the environment at a temporary folder first.
 */
#include <filesystem>

#include "CreateObject.h"
#include "HostFixture.h"
#include "IActiveContext.h"
#include "IDocument.h"
#include "IDocumentCommands.h"
#include "IDocumentViewsUtils.h"
#include "IK2ServiceRegistry.h"
#include "ILogFolderUtils.h"
#include "ISubject.h"
#include "IWorkspace.h"
#include "InterfacePtr.h"
#include "UtilsBoss.h"

using namespace hostfakes;

using SessionTest = HostFixture;

TEST_F(SessionTest, TheActiveContextFollowsTheFrontDocument) {
	IActiveContext* context = host->Session()->GetActiveContext();
	ASSERT_NE(context, nullptr);
	EXPECT_EQ(context->GetContextDocument(), nullptr);
	ASSERT_NE(context->GetContextWorkspace(), nullptr);
	EXPECT_TRUE(context->GetContextWorkspace()->IsSessionWorkspace()) << "no document: the session's workspace";

	InterfacePtr<IObserver> observer(CreateObject2<IObserver>(kRecordingObserverBoss));
	auto* recorder = static_cast<RecordingObserver*>(observer.get());
	InterfacePtr<ISubject> subject(context, IID_ISUBJECT);
	// Attached before the first document exists, so that none of the changes below goes
	// unrecorded.
	subject->AttachObserver(observer, IID_IACTIVECONTEXT);

	// The steps below change the front document five times: none to First, to Second, back to
	// First, to Second when First closes, and to none. With three notifications for each change
	// that makes the 15 expected at the end.
	UIDRef first = host->NewDocument("First");
	EXPECT_EQ(GetUIDRef(context->GetContextDocument()), first);
	EXPECT_FALSE(context->GetContextWorkspace()->IsSessionWorkspace());
	EXPECT_EQ(GetDataBase(context->GetContextWorkspace()), first.GetDataBase());
	UIDRef second = host->NewDocument("Second");
	host->BringToFront(first);
	host->CloseDocument(first);
	EXPECT_EQ(GetUIDRef(context->GetContextDocument()), second) << "the other document comes to the front";
	host->CloseDocument(second);
	EXPECT_EQ(context->GetContextDocument(), nullptr);
	// Each change of document comes with the change of workspace and then of selection manager after it.
	EXPECT_EQ(recorder->calls.size(), 15u);
	// The context belongs to the session and outlives this test's observer, so the attachment is
	// undone while the observer is still alive.
	subject->DetachObserver(observer, IID_IACTIVECONTEXT);
}

TEST_F(SessionTest, DocumentViewRedrawsAreCountedPerDocument) {
	// The second document is there to show that redraws of the first are not counted for it.
	UIDRef a = host->NewDocument(), b = host->NewDocument();
	InterfacePtr<IDocument> docA(a, IID_IDOCUMENT);
	Utils<IDocumentViewsUtils>()->InvalidateViews(docA);
	Utils<IDocumentViewsUtils>()->InvalidateViews(docA);
	EXPECT_EQ(host->Redraws(a), 2);
	EXPECT_EQ(host->Redraws(b), 0);
}

TEST_F(SessionTest, TheLogFolderComesFromTheHostSetting) {
	IDFile folder;
	ASSERT_TRUE(Utils<ILogFolderUtils>()->GetLogFolder(folder));
	EXPECT_EQ(folder.GetPath(), host->LogFolder());
}

TEST(SessionNoLogFolderTest, WithoutTheSettingNoFolderIsNamed) {
	testkit::TestHostOptions options;
	options.logFolder = "";
	testkit::TestHost host(options);
	ASSERT_TRUE(host.Start());
	// A recognisable starting value shows that a failed GetLogFolder leaves its argument alone.
	IDFile folder("untouched");
	EXPECT_FALSE(Utils<ILogFolderUtils>()->GetLogFolder(folder));
	EXPECT_EQ(folder.GetPath(), "untouched");
}

TEST(SessionDefaultLogFolderTest, UnsetTheLogFolderIsTheUsersStateFolder) {
	std::string made = (std::filesystem::temp_directory_path() / "numo-state-XXXXXX").string();
	// mkdtemp replaces the XXXXXX in place, hence the writable data(). The state folder under it
	// is not created here, so the runtime has to make both levels of state/numora.
	ASSERT_TRUE(mkdtemp(made.data()));
	const std::filesystem::path state = std::filesystem::path(made) / "state";
	// The environment and the folder go back as they were, whatever the test's outcome.
	struct Restore {
		std::filesystem::path folder;
		~Restore() {
			unsetenv("XDG_STATE_HOME");
			// The error_code form does not throw, which matters in a destructor. As restore is
			// declared before runtime, it is destroyed after it, and the folder is removed once
			// the runtime is gone.
			std::error_code ec;
			std::filesystem::remove_all(folder, ec);
		}
	} restore{made};
	setenv("XDG_STATE_HOME", state.c_str(), 1);

	// Default options leave the log folder unset, which is the case under test. The variable must
	// be in place before this.
	host::HostRuntime runtime{host::HostOptions{}};
	std::string error;
	ASSERT_TRUE(runtime.Start(&error)) << error;
	IDFile folder;
	EXPECT_TRUE(Utils<ILogFolderUtils>()->GetLogFolder(folder));
	EXPECT_EQ(folder.GetPath(), (state / "numora").string());
	EXPECT_TRUE(std::filesystem::is_directory(state / "numora")) << "made when missing";
}

TEST_F(SessionTest, DocumentCommandsReportWhyAnOpenFails) {
	UIDRef opened;
	// Held in one pointer for the whole test, so that the message is asked of the same object
	// whose Open failed.
	InterfacePtr<IDocumentCommands> commands(static_cast<IDocumentCommands*>(UtilsBoss::QueryUtils(IID_IDOCUMENTCOMMANDS)));
	ASSERT_TRUE(commands);
	EXPECT_NE(commands->Open(&opened, IDFile("/nonexistent/file.numo")), kSuccess);
	// A failed open leaves the caller's UIDRef empty, and the message names the path that was
	// tried.
	EXPECT_EQ(opened.GetDataBase(), nullptr);
	EXPECT_NE(commands->GetLastErrorMessage().GetUTF8String().find("/nonexistent/file.numo"), std::string::npos);
}
