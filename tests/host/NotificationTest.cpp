/*
 * Checks how a subject delivers its changes to attached observers, at once or merged at the end of
 * a host entry. The fixture supplies one subject, and MakeObserver supplies recording observers
 * whose name prefixes show who was told. Tests attach by protocol, call Change and compare the
 * recorded strings. AsOneEntry groups several changes so that lazy delivery can be seen apart from
 * regular delivery.
 */
#include "CreateObject.h"
#include "HostFixture.h"
#include "IObserver.h"
#include "ISubject.h"
#include "InterfacePtr.h"

using namespace hostfakes;

namespace {

// The observer pointer owns the reference. impl is a plain view of the same object and dangles
// once observer is reset.
struct Observed {
	InterfacePtr<IObserver> observer;
	RecordingObserver* impl;
};

Observed MakeObserver(const std::string& name) {
	InterfacePtr<IObserver> observer(CreateObject2<IObserver>(kRecordingObserverBoss));
	// The cast holds because kRecordingObserverBoss maps IID_IOBSERVER to RecordingObserver.
	// Another implementation there would make it undefined behaviour.
	auto* impl = static_cast<RecordingObserver*>(observer.get());
	impl->name = name;
	return {std::move(observer), impl};
}

}  // namespace

class NotificationTest : public HostFixture {
protected:
	void SetUp() override {
		// The host must be running before an object can be created on it.
		HostFixture::SetUp();
		subject.reset(CreateObject2<ISubject>(kPlainBoss));
	}
	void TearDown() override {
		// Released before the fixture's own TearDown, because a host that goes away with an object
		// alive fails the test.
		subject.reset();
		HostFixture::TearDown();
	}
	InterfacePtr<ISubject> subject;
};

TEST_F(NotificationTest, RegularAndLazyDeliveryByAttachmentType) {
	Observed regular = MakeObserver("r:"), lazy = MakeObserver("l:"), both = MakeObserver("b:");
	subject->AttachObserver(regular.observer, IID_ITESTPROTOCOL);
	subject->AttachObserver(ISubject::kLazyAttachment, lazy.observer, IID_ITESTPROTOCOL);
	subject->AttachObserver(ISubject::kBothAttachments, both.observer, IID_ITESTPROTOCOL);

	// Two changes match the observers' protocol and the third does not. Inside the entry the
	// observer attached both ways therefore has two calls, and its merged lazy call makes three
	// afterwards.
	host->AsOneEntry([&] {
		subject->Change(kTestMessage, IID_ITESTPROTOCOL);
		subject->Change(kTestMessage, IID_ITESTPROTOCOL);
		subject->Change(kTestMessage, IID_IOTHERPROTOCOL);
		// Regular ones are delivered at once; lazy ones wait for the end of the entry.
		EXPECT_EQ(both.impl->calls.size(), 2u);
		EXPECT_TRUE(lazy.impl->calls.empty());
	});
	EXPECT_EQ(regular.impl->calls, (std::vector<std::string>{"r:Update 9B20 9B30", "r:Update 9B20 9B30"}));
	EXPECT_EQ(lazy.impl->calls, (std::vector<std::string>{"l:LazyUpdate 9B20 x2"})) << "merged into one";
	EXPECT_EQ(both.impl->calls,
			  (std::vector<std::string>{"b:Update 9B20 9B30", "b:Update 9B20 9B30", "b:LazyUpdate 9B20 x2"}));
}

TEST_F(NotificationTest, AttachingTwiceAttachesTwiceAndIsAttachedTellsTheType) {
	Observed o = MakeObserver("");
	// The same observer, protocol and type are attached twice on purpose: the count becomes 2, and
	// one matching detach brings it to 1, not 0.
	subject->AttachObserver(ISubject::kBothAttachments, o.observer, IID_ITESTPROTOCOL, IID_IOBSERVER);
	subject->AttachObserver(ISubject::kBothAttachments, o.observer, IID_ITESTPROTOCOL, IID_IOBSERVER);
	EXPECT_EQ(subject->CountAttachments(IID_ITESTPROTOCOL), 2);
	EXPECT_TRUE(subject->IsAttached(o.observer, IID_ITESTPROTOCOL, IID_IOBSERVER));
	EXPECT_TRUE(subject->IsAttached(ISubject::kBothAttachments, o.observer, IID_ITESTPROTOCOL, IID_IOBSERVER));
	// The type must match exactly. An attachment made as kBothAttachments does not count as a lazy
	// one, although it delivers lazily too.
	EXPECT_FALSE(subject->IsAttached(ISubject::kLazyAttachment, o.observer, IID_ITESTPROTOCOL, IID_IOBSERVER));
	EXPECT_FALSE(subject->IsAttached(o.observer, IID_ITESTPROTOCOL, PMIID(0x4245))) << "another observer IID";
	subject->DetachObserver(ISubject::kBothAttachments, o.observer, IID_ITESTPROTOCOL, IID_IOBSERVER);
	EXPECT_EQ(subject->CountAttachments(IID_ITESTPROTOCOL), 1);
	subject->DetachObserver(ISubject::kLazyAttachment, o.observer, IID_ITESTPROTOCOL, IID_IOBSERVER);
	EXPECT_EQ(subject->CountAttachments(IID_ITESTPROTOCOL), 1) << "detaching needs the same type";
}

TEST_F(NotificationTest, ObserversMayDetachAndBroadcastDuringABroadcast) {
	Observed first = MakeObserver("1:"), second = MakeObserver("2:");
	subject->AttachObserver(first.observer, IID_ITESTPROTOCOL);
	subject->AttachObserver(second.observer, IID_ITESTPROTOCOL);
	subject->AttachObserver(first.observer, IID_IOTHERPROTOCOL);
	// The nested Change calls this function again. On the first call calls.size() is 1, so it
	// detaches and broadcasts; on the nested one it is 2, and the early return stops endless
	// recursion.
	first.impl->onUpdate = [&] {
		if (first.impl->calls.size() > 1) return;
		subject->DetachObserver(second.observer, IID_ITESTPROTOCOL);
		subject->Change(kTestMessage, IID_IOTHERPROTOCOL);  // re-entrant, delivered at once
	};
	subject->Change(kTestMessage, IID_ITESTPROTOCOL);
	EXPECT_EQ(first.impl->calls, (std::vector<std::string>{"1:Update 9B20 9B30", "1:Update 9B21 9B30"}));
	EXPECT_TRUE(second.impl->calls.empty()) << "detached before its turn came";
}

TEST_F(NotificationTest, AnObserverThatGoesAwayIsDetachedEverywhere) {
	Observed o = MakeObserver("");
	subject->AttachObserver(ISubject::kBothAttachments, o.observer, IID_ITESTPROTOCOL);
	// The change is made while the observer lives and the observer goes before the entry ends, so
	// a lazy notification is still pending when its target disappears. From here on o.impl must
	// not be used.
	host->AsOneEntry([&] {
		subject->Change(kTestMessage, IID_ITESTPROTOCOL);
		o.observer.reset();  // its lazy notification must not reach a dead object
	});
	EXPECT_EQ(subject->CountAttachments(IID_ITESTPROTOCOL), 0);
}

TEST_F(NotificationTest, DisabledObserversHearNothing) {
	Observed o = MakeObserver("");
	subject->AttachObserver(ISubject::kBothAttachments, o.observer, IID_ITESTPROTOCOL);
	// Disabled after attaching, so an existing attachment has to respect the switch.
	o.observer->SetEnabled(kFalse);
	subject->Change(kTestMessage, IID_ITESTPROTOCOL);
	EXPECT_TRUE(o.impl->calls.empty());
}
