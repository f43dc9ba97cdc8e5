#pragma once

#include "DrawingIDs.h"
#include "IPMUnknown.h"
#include "UIDRef.h"

// A plug-in's part in printing, on a provider of kPrintParticipantService (its boss may name the host's
// kPrintParticipantProviderImpl as its IK2ServiceProvider). The host draws the document's pages
// for output between BeginPrint, in which a participant may make the document show what the print data asks of it,
// and EndPrint, in which it puts the document back as it was.
class IPrintParticipant : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_IPRINTPARTICIPANT;

	virtual void BeginPrint(const UIDRef& document, IPMUnknown* printData) = 0;
	virtual void EndPrint(const UIDRef& document, IPMUnknown* printData) = 0;
};
