#pragma once

#include "DragDropConstants.h"
#include "DragDropID.h"
#include "IPMUnknown.h"
#include "PMPoint.h"

class DataObjectIterator;
class IDragDropController;
class IDragDropSource;

// A widget that takes drops: asked whether it takes what the drag offers, told when the drag comes in, moves over it
// and leaves, and asked to carry out the drop.
class IDragDropTarget : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_IDRAGDROPTARGET;

	virtual DragDrop::TargetResponse CouldAcceptTypes(DataObjectIterator* dataIter, const IDragDropSource* source,
													  const IDragDropController* controller) const = 0;
	virtual void DoDragEnter() = 0;
	// The point in the coordinates of the window.
	virtual void DoDragWithin(const PMPoint& where) = 0;
	virtual void DoDragLeave() = 0;
	// What failed is told by the error; kSuccess when the drop was carried out.
	virtual ErrorCode ProcessDragDropCommand(IDragDropController* controller, DragDrop::eCommandType type) = 0;
};
