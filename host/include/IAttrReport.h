#pragma once

#include "IPMUnknown.h"
#include "TextIDs.h"

class IPMStream;

// What every text attribute boss carries beside its value interface: its value in stored form. Two attributes
// are equal when they are of one class and store the same; a copy is a new boss of the class that reads it back.
// The host's kTextAttrReportImpl stores any of the host's value interfaces; an attribute whose value interface is
// a plug-in's brings a report of its own.
class IAttrReport : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_IATTRREPORT;
	virtual void ReadWrite(IPMStream* stream) = 0;
};
