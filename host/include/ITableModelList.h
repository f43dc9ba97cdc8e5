#pragma once

#include "IPMUnknown.h"
#include "TableIDs.h"
#include "UID.h"

class ITableModel;

// The tables of a story, in text order (on the story).
class ITableModelList : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_ITABLEMODELLIST;
	virtual int32 GetModelCount() const = 0;
	virtual UID GetNthModelUID(int32 n) const = 0;
	// Counted, or nil.
	virtual ITableModel* QueryNthModel(int32 n) const = 0;
};
