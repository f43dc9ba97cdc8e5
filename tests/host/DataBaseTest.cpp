/*
 * Checks what a document's database owns and how long its objects live. The fixture's tests create
 * documents through the running host, then reach objects by UID and compare what the database says
 * with what a held interface pointer still sees. The two leak tests build a host of their own
 * instead, because they need it to go away or quit with an object still referenced.
 */
#include <gtest/gtest-spi.h>

#include "CreateObject.h"
#include "HostFixture.h"
#include "IDataBase.h"
#include "IDocument.h"
#include "IIntData.h"
#include "InterfacePtr.h"

using namespace hostfakes;

using DataBaseTest = HostFixture;

TEST_F(DataBaseTest, DocumentIsUIDOneOfItsOwnDatabase) {
	UIDRef first = host->NewDocument("First");
	UIDRef second = host->NewDocument("Second");
	EXPECT_EQ(first.GetUID(), UID(1));
	EXPECT_NE(first.GetDataBase(), second.GetDataBase());
	InterfacePtr<IDocument> document(first, IID_IDOCUMENT);
	ASSERT_TRUE(document);
	EXPECT_EQ(document->GetName().GetUTF8String(), "First");
	EXPECT_EQ(first.GetDataBase()->GetClass(UID(1)), kDocBoss);
	EXPECT_EQ(GetUIDRef(document), first);
	// The document's workspace lives in the document's database.
	EXPECT_EQ(document->GetDocWorkSpace().GetDataBase(), first.GetDataBase());
	EXPECT_EQ(first.GetDataBase()->GetClass(document->GetDocWorkSpace().GetUID()), kDocWorkspaceBoss);
}

TEST_F(DataBaseTest, DeletedObjectsAreGoneFromTheDatabaseButLiveWhileReferenced) {
	IDataBase* db = host->NewDocument().GetDataBase();
	UID uid = db->NewUID(kPlainBoss);
	ASSERT_NE(uid, kInvalidUID);
	EXPECT_EQ(db->GetClass(uid), kPlainBoss);
	// Taken before DeleteUID, since a query by UID finds nothing afterwards. The object then lives
	// on through this pointer alone.
	InterfacePtr<IIntData> held(db, uid, IID_IINTDATA);
	held->Set(5);
	db->DeleteUID(uid);
	EXPECT_EQ(db->GetClass(uid), kInvalidClass);
	EXPECT_FALSE(db->IsValidUID(uid));
	EXPECT_EQ(InterfacePtr<IIntData>(db, uid, IID_IINTDATA).get(), nullptr);
	EXPECT_EQ(held->Get(), 5) << "a held reference keeps the object alive";
	EXPECT_EQ(db->NewUID(ClassID(0x4244)), kInvalidUID) << "unknown class";
}

TEST_F(DataBaseTest, ClosingADocumentDestroysItsObjects) {
	UIDRef doc = host->NewDocument();
	// Counted with the document already open, so its own objects are included. Ten more give
	// before + 10, and closing must land below before because the document's objects go too.
	const int32 before = host::LiveObjectCount();
	for (int i = 0; i < 10; ++i) doc.GetDataBase()->NewUID(kPlainBoss);
	EXPECT_EQ(host::LiveObjectCount(), before + 10);
	host->CloseDocument(doc);
	EXPECT_LT(host::LiveObjectCount(), before);
}

// A host that goes away with objects alive fails the test that did not look.
TEST(LeakCheckTest, AHostThatGoesAwayLeavingObjectsUnaskedFailsTheTest) {
	static IIntData* leaked = nullptr;
	// Both variables are static so that the lambda can use them without a capture, which lets it
	// convert to a plain function pointer.
	static testkit::TestHost::LeakReport testReport = nullptr;
	// The report comes while the host's classes still exist: the object is let go there, not after the host.
	testReport = testkit::TestHost::SetLeakReport([](int32 objectsLeft) {
		// The earlier report is what raises the expected failure, so it still has to be called.
		testReport(objectsLeft);
		leaked->Release();
	});
	EXPECT_NONFATAL_FAILURE(
		{
			testkit::TestHostOptions options;
			options.resources = Resources();
			testkit::TestHost host(options);
			ASSERT_TRUE(host.Start());
			leaked = CreateObject2<IIntData>(kPlainBoss);
		},
		"the host went away leaving 1 objects alive");
	// Puts the earlier report back, or later tests would run this lambda and release a pointer
	// that is already spent.
	testkit::TestHost::SetLeakReport(testReport);
}

TEST(LeakCheckTest, AReferenceKeptPastQuitIsCounted) {
	testkit::TestHostOptions options;
	options.resources = Resources();
	testkit::TestHost host(options);
	ASSERT_TRUE(host.Start());
	IIntData* leaked = CreateObject2<IIntData>(kPlainBoss);
	host.Quit();
	EXPECT_EQ(host.ObjectsLeft(), 1);
	// The count was taken at Quit. Letting go here, while the host variable still exists, ends the
	// one reference left.
	leaked->Release();
}
