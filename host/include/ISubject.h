#pragma once

#include "HostIDs.h"
#include "IPMUnknown.h"

class IObserver;

// Broadcasts changes to the observers attached for a protocol.
// Regular attachments get Update at each broadcast, with the change and the object that caused it; lazy ones get
// LazyUpdate once, when the outermost host entry has finished, merged per protocol and observer.
class ISubject : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_ISUBJECT;

	enum AttachmentType : int32 {
		kRegularAttachment = 0,  // Update only; the form without a type
		kLazyAttachment = 1,     // LazyUpdate only
		kBothAttachments = 2,    // Update and LazyUpdate
	};

	virtual void AttachObserver(IObserver* observer, const PMIID& protocol, const PMIID& observerIID = IID_IOBSERVER) = 0;
	virtual void AttachObserver(AttachmentType type, IObserver* observer, const PMIID& protocol,
								const PMIID& observerIID = IID_IOBSERVER) = 0;
	virtual void DetachObserver(IObserver* observer, const PMIID& protocol, const PMIID& observerIID = IID_IOBSERVER) = 0;
	virtual void DetachObserver(AttachmentType type, IObserver* observer, const PMIID& protocol,
								const PMIID& observerIID = IID_IOBSERVER) = 0;

	// Whether the observer is attached for the protocol under the observer IID: in any way, or in the given one.
	virtual bool16 IsAttached(IObserver* observer, const PMIID& protocol, const PMIID& observerIID = IID_IOBSERVER) const = 0;
	virtual bool16 IsAttached(AttachmentType type, IObserver* observer, const PMIID& protocol,
							  const PMIID& observerIID = IID_IOBSERVER) const = 0;

	virtual void Change(const ClassID& theChange, const PMIID& protocol, void* changedBy = nullptr) = 0;

	// The number of attachments for the protocol, of every type.
	virtual int32 CountAttachments(const PMIID& protocol) const = 0;
};
