#pragma once

#include "IPMUnknown.h"
#include "LayoutIDs.h"
#include "ParcelKey.h"

// The parcels a story's text is composed into (on the story, with its IParcelList): one per text frame column for
// the text outside tables, and one per table row, whose frame is the column that row is composed in, or none when
// the row did not fit.
class ITextParcelList : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_ITEXTPARCELLIST;
	// The key of the parcel that holds the text index; an invalid key when no parcel holds it (text that did not
	// fit in the frames, or an index outside the story).
	virtual ParcelKey GetParcelContaining(int32 index) const = 0;
	virtual int32 GetParcelCount() const = 0;
};
