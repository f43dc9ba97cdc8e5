#pragma once

#include "IPMUnknown.h"
#include "RangeData.h"
#include "SelectionIDs.h"
#include "UIDRef.h"

// The host's text selection suite, on the selection manager.
class ITextSelectionSuite : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_ITEXTSELECTIONSUITE;
	enum ScrollChoice : int32 { kDontScroll = 0, kScrollIntoView = 1 };

	// Selects the range of the story (a story of this selection manager's document), cut to the story; false
	// and no change for anything else. The scroll choice and the highlight range are the views' business.
	virtual bool16 SetTextSelection(const UIDRef& story, const RangeData& range, int32 scrollChoice = kDontScroll,
									const RangeData* highlight = nullptr) = 0;
};
