#pragma once

#include "IPMUnknown.h"
#include "NumoModelIDs.h"
#include "PMString.h"

// A named value: its name and comment; its formula is the INumoFormula of the same boss.
class INumoName : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_INUMONAME;
	virtual PMString GetName() const = 0;
	virtual void SetName(const PMString& name) = 0;
	virtual PMString GetComment() const = 0;
	virtual void SetComment(const PMString& comment) = 0;
};
