/*
 * Keeps a subject's attachments and delivers changes to them at once, lazily through a queue, or
 * both ways. Detaching and dropping mark an entry dead, and Compact removes the dead ones when no
 * broadcast is running, so observers may attach and detach from inside Update. A queued
 * notification holds an address and a serial, which are checked against the table of living
 * subjects before use. ObserverRegistry hears of attachments and detachments, so that either side
 * can end first.
 */
#include "subjects/SubjectImpl.h"

#include <algorithm>
#include <unordered_map>

#include "CreateObject.h"
#include "PlugInRegistration.h"
#include "core/HostEntry.h"
#include "core/Journal.h"
#include "subjects/ObserverRegistry.h"

namespace host {

namespace {
std::uint64_t gNextSerial = 1;
// An address is not enough to know a subject again, since a new one may be created where an old
// one was freed; the serial tells them apart.
std::unordered_map<const SubjectImpl*, std::uint64_t> gLiveSubjects;

ISubject* LiveLazySubject(const void* subject, std::uint64_t serial, const PMIID& protocol, const IObserver* observer) {
	SubjectImpl* live = SubjectImpl::FindLive(static_cast<const SubjectImpl*>(subject), serial);
	// Finding the subject alive does not suffice: the observer may have detached after the
	// notification was queued.
	return live && live->WantsLazy(observer, protocol) ? live : nullptr;
}
const notifications::LazySubjectFinderRegistrar gLazySubjects(LiveLazySubject);
}  // namespace

SubjectImpl::SubjectImpl(IPMUnknown* boss) : CPMUnknown<ISubject>(boss), fSerial(gNextSerial++) {
	gLiveSubjects[this] = fSerial;
}

SubjectImpl::~SubjectImpl() {
	gLiveSubjects.erase(this);
	for (const Attachment& a : fAttachments) ObserverRegistry::Detached(a.observer, this);
}

SubjectImpl* SubjectImpl::FindLive(const SubjectImpl* subject, std::uint64_t serial) {
	auto it = gLiveSubjects.find(subject);
	if (it == gLiveSubjects.end() || it->second != serial) return nullptr;
	return const_cast<SubjectImpl*>(subject);
}

void SubjectImpl::AttachObserver(IObserver* observer, const PMIID& protocol, const PMIID& observerIID) {
	AttachObserver(kRegularAttachment, observer, protocol, observerIID);
}

void SubjectImpl::AttachObserver(AttachmentType type, IObserver* observer, const PMIID& protocol,
								 const PMIID& observerIID) {
	if (!observer) return;
	// Attaching twice attaches twice, as observers that care test IsAttached first.
	fAttachments.push_back(Attachment{observer, protocol, observerIID, type, true});
	ObserverRegistry::Attached(observer, this);
}

void SubjectImpl::DetachObserver(IObserver* observer, const PMIID& protocol, const PMIID& observerIID) {
	Detach(false, kRegularAttachment, observer, protocol, observerIID);
}

void SubjectImpl::DetachObserver(AttachmentType type, IObserver* observer, const PMIID& protocol,
								 const PMIID& observerIID) {
	Detach(false, type, observer, protocol, observerIID);
}

void SubjectImpl::Detach(bool anyType, AttachmentType type, IObserver* observer, const PMIID& protocol,
						 const PMIID& observerIID) {
	// One matching entry goes per call, so an observer attached twice for a protocol needs two
	// detaches.
	for (Attachment& a : fAttachments) {
		if (a.alive && a.observer == observer && a.protocol == protocol && a.observerIID == observerIID &&
			(anyType || a.type == type)) {
			a.alive = false;
			break;
		}
	}
	// Other protocols or attachments may still tie this observer to the subject; the registry
	// entry goes with the last of them.
	if (!HasAttachmentOf(observer)) ObserverRegistry::Detached(observer, this);
	Compact();
}

bool16 SubjectImpl::IsAttached(IObserver* observer, const PMIID& protocol, const PMIID& observerIID) const {
	return std::any_of(fAttachments.begin(), fAttachments.end(), [&](const Attachment& a) {
		return a.alive && a.observer == observer && a.protocol == protocol && a.observerIID == observerIID;
	});
}

bool16 SubjectImpl::IsAttached(AttachmentType type, IObserver* observer, const PMIID& protocol,
							   const PMIID& observerIID) const {
	return std::any_of(fAttachments.begin(), fAttachments.end(), [&](const Attachment& a) {
		return a.alive && a.type == type && a.observer == observer && a.protocol == protocol &&
			   a.observerIID == observerIID;
	});
}

int32 SubjectImpl::CountAttachments(const PMIID& protocol) const {
	return static_cast<int32>(std::count_if(fAttachments.begin(), fAttachments.end(), [&](const Attachment& a) {
		return a.alive && a.protocol == protocol;
	}));
}

void SubjectImpl::Change(const ClassID& theChange, const PMIID& protocol, void* changedBy) {
	EntryScope entry;
	// A modal dialog that is cancelled takes back what its commands did, and tells again what they told.
	if (Journal::Holding() && Journal::IsProcessing(changedBy))
		if (IDataBase* db = ::GetDataBase(this))
			Journal::RecordTold(Journal::Told{this, fSerial, theChange, protocol, db});
	// Keep the subject's boss alive while observers run: one of them may release the last other reference.
	AddRef();
	// Counts instead of flagging, because an Update may call Change again on this subject; the
	// inner call must not compact the list the outer one is walking.
	++fBroadcasting;
	// Observers attached during the broadcast wait for the next one.
	const std::size_t count = fAttachments.size();
	for (std::size_t i = 0; i < count && i < fAttachments.size(); ++i) {
		// A copy, as Update may attach an observer and make the vector reallocate. With A, B and C
		// attached, if A detaches B and attaches D, then B is skipped, C is told and D waits;
		// afterwards the list is A, C, D.
		Attachment a = fAttachments[i];
		if (!a.alive || a.protocol != protocol) continue;
		if (a.type == kLazyAttachment || a.type == kBothAttachments)
			notifications::QueueLazy(this, fSerial, protocol, a.observer);
		// A disabled observer misses the immediate call, but its lazy notification has been queued
		// all the same.
		if ((a.type == kRegularAttachment || a.type == kBothAttachments) && a.observer->IsEnabled())
			a.observer->Update(theChange, this, protocol, changedBy);
	}
	--fBroadcasting;
	Compact();
	// Release comes last: it may destroy this object, so no member can be touched after it.
	Release();
}

bool SubjectImpl::WantsLazy(const IObserver* observer, const PMIID& protocol) const {
	return std::any_of(fAttachments.begin(), fAttachments.end(), [&](const Attachment& a) {
		return a.alive && a.observer == observer && a.protocol == protocol &&
			   (a.type == kLazyAttachment || a.type == kBothAttachments);
	});
}

// ForgetObserver erases the registry entry before it calls here, so the registry is not told
// again.
void SubjectImpl::DropObserver(const void* observer) {
	for (Attachment& a : fAttachments)
		if (static_cast<const void*>(a.observer) == observer) a.alive = false;
	Compact();
}

bool SubjectImpl::HasAttachmentOf(const void* observer) const {
	return std::any_of(fAttachments.begin(), fAttachments.end(), [&](const Attachment& a) {
		return a.alive && static_cast<const void*>(a.observer) == observer;
	});
}

void SubjectImpl::Compact() {
	if (fBroadcasting > 0) return;
	std::erase_if(fAttachments, [](const Attachment& a) { return !a.alive; });
}

}  // namespace host

REGISTER_PMINTERFACE(host::SubjectImpl, kSubjectImpl);
