/*
 * Declares the subject implementation whose attachment list may change while it broadcasts, and
 * whose address and serial together let a queued notification find out whether it still exists.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "CPMUnknown.h"
#include "ISubject.h"

namespace host {

class SubjectImpl final : public CPMUnknown<ISubject> {
public:
	explicit SubjectImpl(IPMUnknown* boss);
	~SubjectImpl() override;

	void AttachObserver(IObserver* observer, const PMIID& protocol, const PMIID& observerIID) override;
	void AttachObserver(AttachmentType type, IObserver* observer, const PMIID& protocol, const PMIID& observerIID) override;
	void DetachObserver(IObserver* observer, const PMIID& protocol, const PMIID& observerIID) override;
	void DetachObserver(AttachmentType type, IObserver* observer, const PMIID& protocol, const PMIID& observerIID) override;
	bool16 IsAttached(IObserver* observer, const PMIID& protocol, const PMIID& observerIID) const override;
	bool16 IsAttached(AttachmentType type, IObserver* observer, const PMIID& protocol,
					  const PMIID& observerIID) const override;
	void Change(const ClassID& theChange, const PMIID& protocol, void* changedBy) override;
	int32 CountAttachments(const PMIID& protocol) const override;

	std::uint64_t Serial() const { return fSerial; }
	// Whether a lazy notification for the protocol may still go to the observer.
	bool WantsLazy(const IObserver* observer, const PMIID& protocol) const;
	void DropObserver(const void* observer);

	// The pointer may be stale: it serves as a lookup key and is not dereferenced.
	static SubjectImpl* FindLive(const SubjectImpl* subject, std::uint64_t serial);

private:
	// The record of one AttachObserver call. observerIID takes part in matching when detaching or
	// testing, but Change does not look at it; alive is false from detaching until the next
	// compaction.
	struct Attachment {
		IObserver* observer;
		PMIID protocol;
		PMIID observerIID;
		AttachmentType type;
		bool alive;
	};

	void Detach(bool anyType, AttachmentType type, IObserver* observer, const PMIID& protocol, const PMIID& observerIID);
	bool HasAttachmentOf(const void* observer) const;
	void Compact();

	std::vector<Attachment> fAttachments;
	// Depth of nested Change calls; dead entries are erased at depth 0.
	int fBroadcasting = 0;
	std::uint64_t fSerial;
};

}  // namespace host
