#pragma once

#include "CObserver.h"
#include "HostAPI.h"

// Base of the observer of an in-line edit. The host ends an edit by itself: on Return, Enter or when the edit box
// loses the key focus the text is committed (the in-line edit takes the edit box's text and its subject broadcasts
// kTextCommittedMessage on IID_ITEXTCONTROLDATA, also when the text is unchanged); Escape cancels the edit and the
// text stays as it was. Subclasses hear the commit; this base does nothing with it.
class HOST_API InLineEditObserver : public CObserver {
public:
	explicit InLineEditObserver(IPMUnknown* boss, const PMIID& attachIID = IID_IOBSERVER) : CObserver(boss, attachIID) {}
	~InLineEditObserver() override;

	void Update(const ClassID& theChange, ISubject* theSubject, const PMIID& protocol, void* changedBy) override;
};
