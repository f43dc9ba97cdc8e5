#pragma once

#include "IPMUnknown.h"
#include "NumoModelIDs.h"
#include "UIDRef.h"
#include "WideString.h"

// The model's view of the current selection, on the selection manager.
class INumoSelectionSuite : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_INUMOSELECTIONSUITE;

	virtual bool16 CanGetSelectedFormulas() const = 0;
	// The formulas of the selection; an empty list of no database when there are none.
	virtual UIDList GetSelectedFormulas() const = 0;
	virtual bool16 CanCreateFormula() const = 0;
	// Makes a formula with the text at the selection (a cell of a table, or the text caret) by the new-formula
	// command; the new formula's reference when asked.
	virtual ErrorCode CreateFormula(const WideString& text, UIDRef* formula = nullptr) = 0;
	virtual bool16 CanConvertFormulaToText() const = 0;
	virtual ErrorCode ConvertFormulaToText() = 0;
	virtual bool16 CanConvertTextToFormula() const = 0;
	virtual ErrorCode ConvertTextToFormula() = 0;
};
