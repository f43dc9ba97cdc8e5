#pragma once

#include "IPMUnknown.h"
#include "LayoutIDs.h"

// What a page item is (on every page item).
class IPageItemKind : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_IPAGEITEMKIND;
	enum Kind : int32 {
		kUnknownKind = 0,
		kGraphicFrameKind = 1,
		// A frame that holds text: on its own, or threaded with other frames of its story.
		kTextFrameKind = 4,
		kThreadedTextFrameKind = 5,
	};
	virtual int32 GetKind() const = 0;
};
