#pragma once

#include <vector>

#include "GridArea.h"
#include "ISelectionManager.h"
#include "InterfacePtr.h"
#include "PMPoint.h"
#include "UIDRef.h"

namespace testkit {

// Selects in a document as a user would: each call is one user action on the document's selection manager (the
// manager of no document when the reference names none), with the broadcasts and lazy notifications that follow.
class UserSelection {
public:
	explicit UserSelection(const UIDRef& document);

	ISelectionManager* Manager() const { return fManager.get(); }

	bool SelectCells(const UIDRef& table, const GridArea& area);
	bool SelectCell(const UIDRef& table, const GridAddress& cell);
	// Drags over the cells: each area in turn is selected with the mouse button held, the last as it is released.
	bool DragCells(const UIDRef& table, const std::vector<GridArea>& areas);
	bool SelectText(const UIDRef& story, int32 start, int32 end);
	bool PlaceCaret(const UIDRef& story, int32 index);
	// Page items, the splines of text frames among them.
	bool SelectFrames(const std::vector<UIDRef>& items);
	void SelectNothing();
	// Adds a concrete selection boss of a test's class to what is selected now, after the host's own.
	bool AlsoSelect(const ClassID& concreteClass);

	// A click into the layout with the place gun loaded puts what it holds on the first page at the point; false
	// when it holds nothing. (Escape, pressed with the key focus in the document, empties it.)
	bool ClickInLayout(const PMPoint& where);

private:
	UIDRef fDocument;
	InterfacePtr<ISelectionManager> fManager;
};

}  // namespace testkit
