#pragma once

#include "IPMUnknown.h"
#include "TextIDs.h"
#include "UID.h"

// The stories of a document, in the order they were made (on the document).
class IStoryList : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_ISTORYLIST;
	virtual int32 GetStoryCount() const = 0;
	virtual UID GetNthStoryUID(int32 n) const = 0;
};
