#pragma once

#include "IPMUnknown.h"
#include "NumoModelIDs.h"
#include "UIDRef.h"

class INumoFormula;

// Every formula of a document, on the document, in the order they were made.
class INumoFormulaList : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_INUMOFORMULALIST;
	virtual UIDList GetUIDList() const = 0;
	virtual int32 GetCount() const = 0;
	virtual UID GetNthUID(int32 index) const = 0;
	// Where the formula stands in the list, at once; -1 for one not listed.
	virtual int32 GetIndex(UID formula) const = 0;
	virtual INumoFormula* QueryNthFormula(int32 index) const = 0;
	// The formulas of one context, in list order.
	virtual int32 GetCountInContext(UID context) const = 0;
	virtual UID GetNthUIDInContext(UID context, int32 index) const = 0;
	virtual int32 GetIndexInContext(UID context, UID formula) const = 0;
};
