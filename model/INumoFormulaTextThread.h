#pragma once

#include "IPMUnknown.h"
#include "NumoModelIDs.h"
#include "UIDRef.h"
#include "WideString.h"

class ITextModel;

// Where a formula's text lies in its story: from its start for its length, the end exclusive.
class INumoFormulaTextThread : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_INUMOFORMULATEXTTHREAD;
	virtual UIDRef GetTextModelRef() const = 0;
	virtual ITextModel* QueryTextModel() const = 0;
	virtual int32 GetStart() const = 0;
	virtual int32 GetEnd() const = 0;
	virtual int32 GetLength() const = 0;
	virtual WideString GetString() const = 0;
};
