#pragma once

#include <memory>

#include "AttributeBossList.h"
#include "GridArea.h"
#include "IPMUnknown.h"
#include "NumoUIID.h"
#include "UID.h"

// The plug-in's selection suite: which table, cell area and frame the selection names, and the formula format
// attributes of its text. Callers take it from the active context's selection manager (the abstract side, which
// asks the concrete suites of the table, text and layout selections).
class INumoUISelectionSuite : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_INUMOUISELECTIONSUITE;

	virtual bool16 CanGetTableUID() const = 0;
	// kInvalidUID when no table can be named.
	virtual UID GetTableUID() const = 0;
	virtual bool16 CanGetSelectedArea() const = 0;
	// Four kBadCoord when no area can be named.
	virtual GridArea GetSelectedArea() const = 0;
	virtual bool16 CanGetSelectedFrame() const = 0;
	// The index, in its story's frame list, of the frame that shows the start of the selection; -1 when none.
	virtual int32 GetSelectedFrame() const = 0;
	virtual bool16 IsTextSelection() = 0;
	// Empties the list and fills it with the formula format attributes that have one value over the selection; an
	// absent attribute is mixed.
	virtual void GetFormulaAttributes(std::shared_ptr<AttributeBossList>& attributes) = 0;
	// Applies the attributes of the list to the selection; absent ones stay as they are.
	virtual void SetFormulaAttributes(std::shared_ptr<AttributeBossList>& attributes) = 0;
	virtual bool16 AllowTextAttrChange() = 0;
};
