#pragma once

#include "IPMUnknown.h"
#include "TextIDs.h"
#include "UIDRef.h"

// The owned items of a story: objects anchored at text indexes, each on a kTextChar_ObjectAnchor character.
class IItemStrand : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_IITEMSTRAND;

	// The owned item of the class (any class for kInvalidClass) anchored at the index; kInvalidUID when none.
	// The two numbers are passed as the callers have them; the host does not read them.
	virtual UID GetOwnedUID(int32 position, const ClassID& ownedClass, int32 reserved1 = 0,
							int32 reserved2 = 0) const = 0;
	// The items of the class anchored from start to end (exclusive), in text order.
	virtual UIDList GetOwnedItems(int32 start, int32 end, const ClassID& ownedClass = kInvalidClass) const = 0;
	// The index of the item's anchor; -1 when the item stands in no place of this story.
	virtual int32 GetOwnedItemPosition(UID item) const = 0;
	virtual int32 GetOwnedItemCount() const = 0;
};
