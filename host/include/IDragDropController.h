#pragma once

#include "CursorSpec.h"
#include "DragDropID.h"
#include "IPMUnknown.h"

class IDataExchangeHandler;
class IPMDataObject;

// The drag in progress, on the session: its items, the handler its source filled, whether the drop copies and the
// cursor shown. The host starts a drag when the user presses on a widget whose drag source is willing, and ends it
// with the drop.
class IDragDropController : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_IDRAGDROPCONTROLLER;

	// The handler of the flavor, counted; nil when no data-exchange handler provider handles it.
	virtual IDataExchangeHandler* QueryHandler(PMFlavor flavor) const = 0;
	// The handler the drag's source filled.
	virtual void SetSourceHandler(IDataExchangeHandler* handler) = 0;
	// A new item of the drag; its data object lives as long as the drag (not counted).
	virtual IPMDataObject* AddDragItem(int32 itemID) = 0;
	// Brings the drag's data of the flavor to the flavor's handler: kSuccess when the drag's items offer it and its
	// handler holds it; the external flavor (0: none) is the host's own and is never asked for here.
	virtual ErrorCode InternalizeDrag(PMFlavor externalFlavor, PMFlavor flavor) = 0;
	// Whether the drop copies rather than moves: Option (Alt) was held as the mouse went up.
	virtual bool16 IsDragCopy() const = 0;
	virtual void SetTrackingCursor(const CursorSpec& cursor) = 0;
	virtual CursorSpec GetTrackingCursor() const = 0;
};

// Whether the user holds the Option (Alt) key now.
HOST_API bool16 IsOptionAltKeyPressed();
