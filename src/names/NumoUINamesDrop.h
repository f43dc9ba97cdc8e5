#pragma once

#include <functional>

#include "DataObjectIterator.h"
#include "DragDropConstants.h"
#include "IDragDropController.h"
#include "UIDRef.h"

class IDataExchangeHandler;
class IUIDListData;

// What the Names panel's drop targets share: the dragged names, their copies, and the commands of one drop as one
// change.
class NumoUINamesDrop {
public:
	// A drag that offers the names flavour is taken, with the target's third setting; any other is not.
	static DragDrop::TargetResponse AcceptNames(DataObjectIterator* dataIter, int32 third);
	// The UIDs the drag carries, in the front document's database; false, logged, when the names flavour's handler,
	// its UID list data or the list is missing.
	static bool DraggedNames(IDragDropController* controller, UIDList& names);
	// Whether the UID is a name of the front document (a context dragged along is not).
	static bool IsName(const UIDRef& uid);
	// Adds a copy of the name to the context under the first free copy name, with its comment and formula.
	static ErrorCode CopyName(const UIDRef& name, const UIDRef& context);
	// The drop's commands as one sequence: when one fails, none stays, and one alert tells why; the error, or
	// kSuccess.
	static ErrorCode AsOneChange(const std::function<ErrorCode()>& commands);
};
