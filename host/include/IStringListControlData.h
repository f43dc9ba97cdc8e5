#pragma once

#include "IPMUnknown.h"
#include "PMString.h"
#include "WidgetIDs.h"

// The entries of a drop-down list: texts in order, string keys translated when shown.
class IStringListControlData : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_ISTRINGLISTCONTROLDATA;
	static constexpr int32 kEnd = -1;

	virtual int32 Length() const = 0;
	virtual PMString GetString(int32 index) const = 0;
	// Adds the text at the index, or at the end (kEnd); an entry chosen before it stays chosen.
	virtual void AddString(const PMString& text, int32 at = kEnd, bool16 invalidate = kTrue, bool16 notify = kTrue) = 0;
	// No entries; none is chosen.
	virtual void Clear(bool16 invalidate = kTrue, bool16 notify = kTrue) = 0;
};
