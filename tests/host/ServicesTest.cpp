/*
 * Checks when the host calls start-up services and signals responders, using the strings that the
 * fakes leave in ServiceCalls(). That list is shared by the whole process, so tests clear it
 * before a step whose calls they compare.
 */
#include <filesystem>
#include <string>
#include <vector>

#include "HostFixture.h"
#include "IDocument.h"
#include "InterfacePtr.h"
#include "documents/DocumentManager.h"

using namespace hostfakes;

using Calls = std::vector<std::string>;

TEST(HostServicesTest, StartupServicesStartWithTheHostAndStopWhenItQuits) {
	ServiceCalls().clear();
	testkit::TestHostOptions options;
	options.resources = Resources();
	testkit::TestHost host(options);
	ASSERT_TRUE(host.Start());
	EXPECT_EQ(ServiceCalls(), (Calls{"Startup"}));
	// A second Start reports success but must not add another "Startup"; likewise the second Quit
	// below adds no "Shutdown".
	ASSERT_TRUE(host.Start()) << "a running host starts nothing again";
	EXPECT_EQ(ServiceCalls(), (Calls{"Startup"}));
	host.Quit();
	host.Quit();
	EXPECT_EQ(ServiceCalls(), (Calls{"Startup", "Shutdown"}));
	EXPECT_EQ(host.ObjectsLeft(), 0);
}

using HostSignalsTest = HostFixture;

TEST_F(HostSignalsTest, NewOpenAndCloseSignalTheirDocumentToTheResponders) {
	ServiceCalls().clear();
	const UIDRef first = host->NewDocument("First");
	EXPECT_EQ(ServiceCalls(), (Calls{"E0C First"}));

	const std::string path = host->LogFolder() + "/signals.numo";
	std::string error;
	ASSERT_TRUE(host->Runtime().Documents().Save(first, IDFile(path), &error)) << error;
	// Drops whatever was recorded so far, so the comparison below sees the calls made by Open
	// alone.
	ServiceCalls().clear();
	const UIDRef opened = host->Runtime().Documents().Open(IDFile(path), true, &error);
	ASSERT_TRUE(opened.GetDataBase()) << error;
	InterfacePtr<IDocument> openedDocument(opened, IID_IDOCUMENT);
	EXPECT_EQ(ServiceCalls(), (Calls{"E0F " + openedDocument->GetName().GetUTF8String()}));
	// The list is not cleared first: its size staying at 1 shows that the failed open added
	// nothing.
	EXPECT_FALSE(host->Runtime().Documents().Open(IDFile(path + ".missing"), true, &error).GetDataBase());
	EXPECT_EQ(ServiceCalls().size(), 1u) << "a file that cannot be read signals nothing";

	ServiceCalls().clear();
	ASSERT_TRUE(host->CloseDocument(first));
	// Closing again returns false and leaves the single "E19 First" entry as it was.
	EXPECT_FALSE(host->CloseDocument(first));
	EXPECT_EQ(ServiceCalls(), (Calls{"E19 First"})) << "signalled once, while the document is still there";
}
