#pragma once

#include "IPMUnknown.h"
#include "SelectionIDs.h"

class IDataBase;

// The selection of one document (or of no document), on the abstract selection boss: query it for the abstract
// side of a suite. Its subject broadcasts IID_ISELECTIONMANAGER when the selection or its attributes change.
class ISelectionManager : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_ISELECTIONMANAGER;

	enum SelectionScope : int32 {
		// Something is selected that has content: cells, page items or a text range of one character or more.
		kContentSelection = 1,
		// Anything, a text caret included.
		kAnySelection = 2,
	};

	// Whether a selection of the concrete selection class (any class for kInvalidClass) exists in the scope.
	virtual bool16 SelectionExists(const ClassID& concreteClass = kInvalidClass,
								   int32 scope = kAnySelection) const = 0;
	// Deselects everything (the selection of that concrete class only, when one is given).
	virtual void DeselectAll(const ClassID& concreteClass = kInvalidClass) = 0;
	// The database of the document whose selection this is; nil for the selection of no document.
	virtual IDataBase* GetDataBase() const = 0;
	// The concrete selection bosses that make up the selection now, in the order the integrator gives them.
	virtual int32 CountConcreteSelections() const = 0;
	virtual ClassID GetNthConcreteSelectionClass(int32 n) const = 0;
};
