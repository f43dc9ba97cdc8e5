/*
 * Names the application and leads to its open documents.
 */
#pragma once

#include "HostIDs.h"
#include "IPMUnknown.h"
#include "PMString.h"

class IDocumentList;

class IApplication : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_IAPPLICATION;
	virtual PMString GetApplicationName() const = 0;
	/* Callers need IDocumentList.h to use the result. */
	virtual IDocumentList* QueryDocumentList() const = 0;
};
