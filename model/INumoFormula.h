#pragma once

#include "IPMUnknown.h"
#include "NumoModelIDs.h"
#include "PMString.h"
#include "WideString.h"

class NumoTerm;

// A formula: in a document, anchored in a table cell's text; or a scratch formula on a panel or dialog boss.
class INumoFormula : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_INUMOFORMULA;

	// True when the formula cannot show a result as it is typed (live updates are off).
	virtual bool16 HasNoLiveResult() const = 0;
	// Parses the text and makes it the formula's text; kSuccess or a parser error code with the error's start and
	// length in the text. Either pointer may be nil.
	virtual ErrorCode Parse(const WideString& text, int32* errorStart = nullptr, int32* errorLength = nullptr) = 0;
	virtual WideString GetText() const = 0;
	// The value of the formula as a new term the caller owns; nil when there is none.
	virtual NumoTerm* GetResultTerm() const = 0;
	// The value as text; when the value is an error, a code other than kSuccess and, when asked, its text.
	virtual ErrorCode GetResultText(WideString& value, PMString* errorText = nullptr, int32 reserved1 = 0,
									int32 reserved2 = 0) const = 0;
	virtual bool16 UsesName(const WideString& name) const = 0;
	virtual bool16 UsesContextName(const WideString& contextName) const = 0;
};
