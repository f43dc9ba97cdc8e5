/*
 * Holds an observer's attach ID and enabled flag and leaves attaching, detaching and reacting to
 * subclasses.
 */
#pragma once

#include "CPMUnknown.h"
#include "IObserver.h"

// Base of observers: every notification is ignored until a subclass overrides it.
class CObserver : public CPMUnknown<IObserver> {
public:
	explicit CObserver(IPMUnknown* boss, const PMIID& attachIID = IID_IOBSERVER)
		: CPMUnknown<IObserver>(boss), fAttachIID(attachIID) {}

	void Update(const ClassID&, ISubject*, const PMIID&, void*) override {}
	void AutoAttach() override {}
	void AutoDetach() override {}
	// Just stores the ID: attachments already made under the old one are not moved.
	void SetAttachIID(const PMIID& attachIID) override { fAttachIID = attachIID; }
	PMIID GetAttachIID() const override { return fAttachIID; }
	// Any nonzero value becomes true, so 2 reads back as 1. Update does not consult the flag here.
	void SetEnabled(bool16 enabled) override { fEnabled = enabled != 0; }
	bool16 IsEnabled() const override { return fEnabled; }
	void LazyUpdate(ISubject*, const PMIID&, const LazyNotificationData*) override {}

private:
	PMIID fAttachIID;
	bool fEnabled = true;
};
