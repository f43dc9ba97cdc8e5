#pragma once

#include "IPMUnknown.h"
#include "SelectionIDs.h"
#include "UIDRef.h"

class ISelectionManager;

// The text selection utility (a utility of the utility boss).
class ITextSelectionUtils : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_ITEXTSELECTIONUTILS;
	// Whether the user works in the text of the document of the manager (nil: the active one): true once their last
	// selection there was of text, a caret or cells, false after page items and before their first selection.
	// Deselecting keeps what it was.
	virtual bool16 IsTextEditing(const ISelectionManager* manager = nullptr) const = 0;
	// Selects the characters from start to end of the story (an insertion point when they are equal) in the active
	// selection; false and no change for a story of another document or a range outside it. The scroll choice and
	// the highlight are the views' business.
	virtual bool16 SelectTextRange(const UIDRef& story, int32 start, int32 end, int32 scrollChoice = 0,
								   int32 highlight = 0) = 0;
};
