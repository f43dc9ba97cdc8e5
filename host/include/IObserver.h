#pragma once

#include "HostIDs.h"
#include "IPMUnknown.h"

class ISubject;

// What a lazy notification carries for an observer that wants to know more; observers may ignore it.
class LazyNotificationData {
public:
	int32 GetBroadcastCount() const { return fBroadcastCount; }
	int32 fBroadcastCount = 0;
};

class IObserver : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_IOBSERVER;

	virtual void Update(const ClassID& theChange, ISubject* theSubject, const PMIID& protocol, void* changedBy) = 0;
	virtual void AutoAttach() = 0;
	virtual void AutoDetach() = 0;
	virtual void SetAttachIID(const PMIID& attachIID) = 0;
	virtual PMIID GetAttachIID() const = 0;
	virtual void SetEnabled(bool16 enabled) = 0;
	virtual bool16 IsEnabled() const = 0;
	virtual void LazyUpdate(ISubject* theSubject, const PMIID& protocol, const LazyNotificationData* data) = 0;
};
