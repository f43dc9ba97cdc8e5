#pragma once

#include "IPMUnknown.h"
#include "NumoModelIDs.h"
#include "UIDRef.h"
#include "WideString.h"

class INumoName;

// The names of one context, on the context.
class INumoNameTable : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_INUMONAMETABLE;
	// The name with the text, letter case ignored; kInvalidUID when none.
	virtual UID FindName(const WideString& name) const = 0;
	virtual INumoName* QueryName(const WideString& name) const = 0;
	virtual int32 GetNameCount() const = 0;
	virtual UID GetNthNameUID(int32 index) const = 0;
	virtual INumoName* QueryNthName(int32 index) const = 0;
	// -1 when the UID is no name of this table.
	virtual int32 GetNameIndex(UID name) const = 0;
};
