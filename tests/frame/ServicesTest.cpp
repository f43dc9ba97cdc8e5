/*
 * Checks the start-up service and the document responder from the host's side: how their providers
 * describe themselves in the registry, and what they attach and detach. Attachment is tested twice
 * over, by asking the subject directly and by counting the redraws a change causes. The host has
 * already started the plug-in when a test begins, so the session's observer is attached from the
 * outset.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DocumentTest.h"
#include "IActiveContext.h"
#include "IK2ServiceProvider.h"
#include "IK2ServiceRegistry.h"
#include "IObserver.h"
#include "ISession.h"
#include "IStartupShutdownService.h"
#include "ISubject.h"
#include "InterfacePtr.h"
#include "NumoModelIDs.h"
#include "NumoUIID.h"
#include "UserSelection.h"
#include "documents/DocumentManager.h"

// The plug-in's two services as the host finds them in its service registry, and what they do.
class ServicesTest : public testkit::DocumentTest {
protected:
	// The plug-in's provider of a service: the one on the boss of the class the resources name.
	InterfacePtr<IK2ServiceProvider> Provider(const ServiceID& service, const std::string& bossName) const {
		InterfacePtr<IK2ServiceRegistry> registry(host->Session(), IID_IK2SERVICEREGISTRY);
		// A service may have several providers, so the boss name picks the right one. A missing
		// registry or an unmatched name ends in an empty pointer, which the tests assert against
		// before use.
		for (int32 i = 0; registry && i < registry->GetServiceProviderCount(service); ++i) {
			const host::ResolvedClass* cls =
				host->Runtime().Registry().FindClass(registry->GetNthServiceProviderClass(service, i));
			if (cls && cls->name == bossName)
				return InterfacePtr<IK2ServiceProvider>(
					static_cast<IK2ServiceProvider*>(registry->QueryNthServiceProvider(service, i)));
		}
		return {};
	}

	bool SelectionObserverAttached() const {
		InterfacePtr<ISubject> subject(host->Session()->GetActiveContext(), IID_ISUBJECT);
		InterfacePtr<IObserver> observer(host->Session(), IID_INUMOUISELECTIONOBSERVER);
		return subject->IsAttached(observer, IID_IACTIVECONTEXT, IID_INUMOUISELECTIONOBSERVER);
	}
	// Counts the attachments for the protocol whoever made them. A second attachment of the same
	// observer would show here, whereas IsAttached answers only yes or no.
	int32 ActiveContextAttachments() const {
		InterfacePtr<ISubject> subject(host->Session()->GetActiveContext(), IID_ISUBJECT);
		return subject->CountAttachments(IID_IACTIVECONTEXT);
	}
};

TEST_F(ServicesTest, TheProvidersAnswerTheHostAsRegistered) {
	const K2Vector<ServiceID> signals = {kAfterNewDocSignalResponderService, kAfterOpenDocSignalResponderService,
										 kBeforeCloseDocSignalResponderService};
	// The two providers differ in kind. The start-up one names its single service through
	// GetServiceID and leaves the ID list empty; the responder returns kInvalidService there, says
	// it has multiple IDs and lists the same three signals whichever of them it was found under.
	struct Case {
		ServiceID foundUnder;
		const char* boss;
		const char* name;  // what GetName leaves in a string that held "untouched"
		ServiceID serviceID;
		bool16 multiple;
		K2Vector<ServiceID> serviceIDs;
	} cases[] = {
		{kStartupShutdownService, "kNumoUIStartupShutdownBoss", "untouched", kStartupShutdownService, kFalse, {}},
		{signals[0], "kNumoUIResponderServiceBoss", "NumoUI Responder Service", kInvalidService, kTrue, signals},
		{signals[1], "kNumoUIResponderServiceBoss", "NumoUI Responder Service", kInvalidService, kTrue, signals},
		{signals[2], "kNumoUIResponderServiceBoss", "NumoUI Responder Service", kInvalidService, kTrue, signals},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(testing::Message() << c.boss << " under " << std::hex << c.foundUnder.Get());
		InterfacePtr<IK2ServiceProvider> provider = Provider(c.foundUnder, c.boss);
		ASSERT_TRUE(provider);
		PMString name("untouched");
		provider->GetName(&name);
		EXPECT_EQ(name.GetUTF8String(), c.name);
		EXPECT_EQ(provider->GetServiceID(), c.serviceID);
		EXPECT_FALSE(provider->IsDefaultServiceProvider());
		EXPECT_EQ(provider->GetInstantiationPolicy(), 0);
		EXPECT_EQ(provider->HasMultipleIDs(), c.multiple);
		K2Vector<ServiceID> ids;
		provider->GetServiceIDs(ids);
		EXPECT_EQ(ids, c.serviceIDs);
	}
}

TEST_F(ServicesTest, StartupAndShutdownAreIdempotent) {
	InterfacePtr<IStartupShutdownService> service(Provider(kStartupShutdownService, "kNumoUIStartupShutdownBoss"),
												  IID_ISTARTUPSHUTDOWN);
	ASSERT_TRUE(service);
	const UIDRef table = builder->PlaceTable(builder->StoryOf(builder->NewTextFrame("x")), 2, 2);
	testkit::UserSelection user(document);
	int32 redraws = host->Redraws(document);
	// Tells whether the selection caused a redraw and then moves the baseline, so that each call
	// judges only its own step. Each call needs an area other than the last one, because selecting
	// the same cells again redraws nothing even with the observer attached.
	auto redrawnBySelecting = [&](const GridArea& area) {
		user.SelectCells(table, area);
		const bool redrawn = host->Redraws(document) != redraws;
		redraws = host->Redraws(document);
		return redrawn;
	};

	// The host started the service: the observer follows the selection.
	ASSERT_TRUE(SelectionObserverAttached());
	// Later counts are compared with this number, so the test need not know how many other
	// observers listen to the active context.
	const int32 attached = ActiveContextAttachments();
	EXPECT_TRUE(redrawnBySelecting(GridArea(0, 0, 1, 1)));

	service->Startup();
	EXPECT_EQ(ActiveContextAttachments(), attached) << "a second start-up attaches nothing more";

	service->Shutdown();
	EXPECT_FALSE(SelectionObserverAttached());
	EXPECT_EQ(ActiveContextAttachments(), attached - 1);
	EXPECT_FALSE(redrawnBySelecting(GridArea(1, 1, 2, 2))) << "a detached observer no longer follows the selection";
	// Shutting down twice must not take away an attachment that belongs to something else, so the
	// count stays at attached - 1 and does not fall to attached - 2.
	service->Shutdown();
	EXPECT_EQ(ActiveContextAttachments(), attached - 1);

	// Starting again after a shutdown has to attach afresh; a service that only remembered having
	// started once would fail here.
	service->Startup();
	EXPECT_TRUE(SelectionObserverAttached());
	EXPECT_EQ(ActiveContextAttachments(), attached);
	EXPECT_TRUE(redrawnBySelecting(GridArea(0, 0, 2, 2)));
	EXPECT_TRUE(host->LogLines().empty());
}

TEST_F(ServicesTest, DocumentsTheHostMakesOpensAndClosesAreObservedWhileOpen) {
	const std::string path = host->LogFolder() + "/observed.numo";
	std::string error;
	// Saving the fixture's document provides a file to open, so the loop below covers a document
	// from the fixture, a new one and an opened one.
	ASSERT_TRUE(host->Runtime().Documents().Save(document, IDFile(path), &error)) << error;
	const UIDRef made = host->NewDocument("Made");
	const UIDRef opened = host->Runtime().Documents().Open(IDFile(path), true, &error);
	ASSERT_TRUE(opened.GetDataBase()) << error;

	for (const UIDRef& doc : {document, made, opened}) {
		InterfacePtr<ISubject> subject(doc, IID_ISUBJECT);
		InterfacePtr<IObserver> observer(doc, IID_INUMOUIDOCUMENTOBSERVER);
		for (PMIID protocol : {IID_ITABLECHANGE, IID_INUMOFORMULALIST, IID_INUMOCONTEXTMGR, IID_INUMONAMETABLE,
							   IID_INUMOCONTEXT})
			EXPECT_TRUE(subject->IsAttached(observer, protocol, IID_INUMOUIDOCUMENTOBSERVER)) << std::hex << protocol.Get();
		// The documents may have been redrawn before, so only the difference caused by this one
		// change counts.
		const int32 before = host->Redraws(doc);
		subject->Change(ClassID(1), IID_INUMOFORMULALIST, nullptr);
		EXPECT_EQ(host->Redraws(doc) - before, 2);
	}

	// Before the host closes a document the observer leaves its subject, so nothing of the plug-in is left on it.
	InterfacePtr<ISubject> subject(opened, IID_ISUBJECT);
	// Subject and observer are fetched before the close, and the pointers hold references to them,
	// so both can still be asked once the document is closed.
	InterfacePtr<IObserver> observer(opened, IID_INUMOUIDOCUMENTOBSERVER);
	ASSERT_TRUE(host->CloseDocument(opened));
	for (PMIID protocol : {IID_ITABLECHANGE, IID_INUMOFORMULALIST, IID_INUMOCONTEXTMGR, IID_INUMONAMETABLE,
						   IID_INUMOCONTEXT})
		EXPECT_FALSE(subject->IsAttached(observer, protocol, IID_INUMOUIDOCUMENTOBSERVER)) << std::hex << protocol.Get();
	EXPECT_TRUE(host->LogLines().empty());
}
