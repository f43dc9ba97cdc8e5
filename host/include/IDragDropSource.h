#pragma once

#include "CursorSpec.h"
#include "DragDropConstants.h"
#include "DragDropID.h"
#include "IPMUnknown.h"

class IDragDropController;
class IDataBase;
class IEvent;

// What a widget gives a drag that starts on it.
class IDragDropSource : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_IDRAGDROPSOURCE;

	// Asked when the user presses on the widget and moves: true starts a drag.
	virtual bool16 WillDrag(IEvent* e) const = 0;
	// The cursor while the drag is over a target that answered so.
	virtual CursorSpec GetDragCursor(DragDrop::eTargetResponse response, int16 dragOperation) const = 0;
	// Puts the drag's items and data into the controller; false ends the drag at once.
	virtual bool16 DoAddDragContent(IDragDropController* controller) = 0;
	virtual IDataBase* GetSourceDataBase() const = 0;
};
