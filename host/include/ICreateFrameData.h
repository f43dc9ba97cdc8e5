#pragma once

#include "IPMUnknown.h"
#include "LayoutIDs.h"
#include "UID.h"

// How kCreateTextFrameCmdBoss makes its text frame: the story it shows (kInvalidUID, the default: a new, empty
// story), how many columns, and how many characters each column holds.
class ICreateFrameData : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_ICREATEFRAMEDATA;
	static constexpr int32 kDefaultCapacity = 10000;

	virtual void SetStory(UID story) = 0;
	virtual UID GetStory() const = 0;
	virtual void SetColumnCount(int32 columns) = 0;
	virtual int32 GetColumnCount() const = 0;
	virtual void SetColumnCapacity(int32 characters) = 0;
	virtual int32 GetColumnCapacity() const = 0;
};
