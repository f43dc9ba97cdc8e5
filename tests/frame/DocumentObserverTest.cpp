/*
 * Drives the user interface's document observer without model commands, by sending signals and
 * calling Change on the document's subject. The first two tests count attachments per protocol as
 * the document opens and closes and as the observer attaches and detaches itself; the last counts
 * the redraws that each kind of change brings. SetUp takes the subject and both observers from the
 * document's root object, and TearDown lets go of them before the host is taken down.
 */
#include <gtest/gtest.h>

#include "HostTest.h"
#include "IDocument.h"
#include "IObserver.h"
#include "ISubject.h"
#include "InterfacePtr.h"
#include "NumoModelIDs.h"
#include "NumoUIID.h"
#include "services/Signals.h"

namespace {

// The protocols whose attachments are counted; a protocol added to the observer needs an entry
// here to be covered.
const PMIID kObserved[] = {IID_ITABLECHANGE, IID_INUMOFORMULALIST, IID_INUMOCONTEXTMGR, IID_INUMONAMETABLE,
						   IID_INUMOCONTEXT};

}  // namespace

class DocumentObserverTest : public testkit::HostTest {
protected:
	void SetUp() override {
		HostTest::SetUp();
		document = host->NewDocument();
		subject.reset(static_cast<ISubject*>(document.GetDataBase()->Instantiate(UID(1), IID_ISUBJECT)));
		observer.reset(static_cast<IObserver*>(document.GetDataBase()->Instantiate(UID(1), IID_INUMOUIDOCUMENTOBSERVER)));
		model.reset(static_cast<IObserver*>(document.GetDataBase()->Instantiate(UID(1), IID_INUMODOCUMENTOBSERVER)));
	}
	void TearDown() override {
		// These references point into the document, so they are released before the base class
		// ends the host.
		subject.reset();
		observer.reset();
		model.reset();
		HostTest::TearDown();
	}
	// The attachments of the protocol but the model's own observer's (it hears the table changes too).
	int32 CountAttachments(PMIID protocol) const {
		// Without taking off the model's observer, a protocol that both observers follow would
		// count 2 and hide whether this one attached once or twice.
		return subject->CountAttachments(protocol) - (subject->IsAttached(model, protocol, IID_INUMODOCUMENTOBSERVER) ? 1 : 0);
	}
	UIDRef document;
	InterfacePtr<ISubject> subject;
	InterfacePtr<IObserver> observer;
	InterfacePtr<IObserver> model;
};

TEST_F(DocumentObserverTest, ANewDocumentIsObservedOncePerProtocolWhateverTheSignals) {
	// The observer is already attached by the time the document has been made, so both signals
	// repeat the attaching; the count must stay at 1.
	host::SendSignal(kAfterOpenDocSignalResponderService, document);
	host::SendSignal(kAfterOpenDocSignalResponderService, document);
	for (PMIID protocol : kObserved) EXPECT_EQ(CountAttachments(protocol), 1) << protocol.Get();
	// Names are heard lazily, and the formula list both at once and lazily. The kind matters when
	// detaching too, as the next test detaches by the same kinds.
	EXPECT_TRUE(subject->IsAttached(ISubject::kLazyAttachment, observer, IID_INUMONAMETABLE, IID_INUMOUIDOCUMENTOBSERVER));
	EXPECT_TRUE(subject->IsAttached(ISubject::kBothAttachments, observer, IID_INUMOFORMULALIST, IID_INUMOUIDOCUMENTOBSERVER));

	host::SendSignal(kBeforeCloseDocSignalResponderService, document);
	for (PMIID protocol : kObserved) EXPECT_EQ(CountAttachments(protocol), 0) << protocol.Get();
	host::SendSignal(ServiceID(0xE10), document);  // a signal the responder does not follow
	for (PMIID protocol : kObserved) EXPECT_EQ(CountAttachments(protocol), 0) << protocol.Get();
}

TEST_F(DocumentObserverTest, EachGroupIsTestedByItsFirstProtocolOnly) {
	// Formula list attached, the context manager and the names not: attaching adds nothing to the group.
	subject->DetachObserver(ISubject::kBothAttachments, observer, IID_INUMOCONTEXTMGR, IID_INUMOUIDOCUMENTOBSERVER);
	subject->DetachObserver(ISubject::kLazyAttachment, observer, IID_INUMONAMETABLE, IID_INUMOUIDOCUMENTOBSERVER);
	// The formula list is still attached, so its group is taken as attached and the missing
	// context manager is not put back. The names stay off for the same reason, though their own
	// attachment is gone.
	observer->AutoAttach();
	EXPECT_EQ(CountAttachments(IID_INUMOCONTEXTMGR), 0);
	EXPECT_EQ(CountAttachments(IID_INUMONAMETABLE), 0);
	// Detaching takes the group off by the same kinds; what was never there is not detached twice.
	observer->AutoDetach();
	for (PMIID protocol : kObserved) EXPECT_EQ(CountAttachments(protocol), 0) << protocol.Get();
}

TEST_F(DocumentObserverTest, RedrawsPerBroadcastAndPerLazyNotification) {
	// A count of 2 is one redraw for the broadcast itself and one for the lazy notification after
	// it. An added context brings one where a changed context brings two, and a table change
	// without a command behind it brings none.
	struct Case {
		PMIID protocol;
		ClassID change;
		int32 redraws;
	} cases[] = {
		{IID_INUMOFORMULALIST, ClassID(1), 2},
		{IID_INUMOCONTEXTMGR, ClassID(1), 2},
		{IID_INUMOCONTEXT, kNumoContextChangedMessage, 2},
		{IID_INUMOCONTEXT, kNumoContextAddedMessage, 1},
		{IID_ITABLECHANGE, ClassID(1), 0},
		{PMIID(0x4246), ClassID(1), 0},
	};
	for (const Case& c : cases) {
		const int32 before = host->Redraws(document);
		subject->Change(c.change, c.protocol, nullptr);
		EXPECT_EQ(host->Redraws(document) - before, c.redraws) << std::hex << c.protocol.Get() << " " << c.change.Get();
	}
	// Three broadcasts in one entry: three regular redraws and one lazy one.
	const int32 before = host->Redraws(document);
	host->AsOneEntry([&] {
		// Sent one by one, these would make six redraws; within one entry the lazy notifications
		// are merged, leaving 3 + 1 = 4.
		for (int i = 0; i < 3; ++i) subject->Change(ClassID(1), IID_INUMOFORMULALIST, nullptr);
	});
	EXPECT_EQ(host->Redraws(document) - before, 4);
}
