/*
 * Turns calls into selections through one selection manager, found from the document's database at
 * construction and shared by the later calls. The selecting calls open a host entry and return
 * false when no manager implementation is found. Single cells and drags go through SelectCells, a
 * caret through SelectText. ClickInLayout bypasses the manager for the place gun.
 */
#include "UserSelection.h"

#include <algorithm>
#include <optional>

#include "IDocument.h"
#include "core/HostEntry.h"
#include "events/MouseTracking.h"
#include "menus/Menus.h"
#include "placegun/PlaceGun.h"
#include "selection/SelectionManager.h"

namespace testkit {

UserSelection::UserSelection(const UIDRef& document)
	: fDocument(document), fManager(host::QuerySelectionManagerOf(document.GetDataBase())) {
	// A click into the document closes a pop-up in front.
	host::menus::DismissPopUp();
}

bool UserSelection::ClickInLayout(const PMPoint& where) {
	InterfacePtr<IDocument> document(fDocument, IID_IDOCUMENT);
	return host::placegun::Place(document, where);
}

bool UserSelection::SelectCells(const UIDRef& table, const GridArea& area) {
	host::EntryScope entry;
	host::SelectionManagerImpl* m = host::SelectionManagerImpl::Of(fManager);
	return m && m->SelectCells(table, area);
}

bool UserSelection::SelectCell(const UIDRef& table, const GridAddress& cell) {
	// The end row and column are exclusive: cell (2, 3) becomes the area 2, 3, 3, 4.
	return SelectCells(table, GridArea(cell.row, cell.col, cell.row + 1, cell.col + 1));
}

bool UserSelection::DragCells(const UIDRef& table, const std::vector<GridArea>& areas) {
	bool selected = !areas.empty();
	for (std::size_t i = 0; i < areas.size(); ++i) {
		// Ends with its pass of the loop: of three areas, the first two are selected inside a
		// tracking scope, the last without one.
		std::optional<host::ui::MouseTrackingScope> held;
		if (i + 1 < areas.size()) held.emplace();
		// The call stands before && so that one failed area does not keep the later ones from
		// being selected.
		selected = SelectCells(table, areas[i]) && selected;
	}
	return selected;
}

bool UserSelection::SelectText(const UIDRef& story, int32 start, int32 end) {
	host::EntryScope entry;
	host::SelectionManagerImpl* m = host::SelectionManagerImpl::Of(fManager);
	return m && m->SelectText(story, RangeData(start, end));
}

bool UserSelection::PlaceCaret(const UIDRef& story, int32 index) { return SelectText(story, index, index); }

bool UserSelection::SelectFrames(const std::vector<UIDRef>& items) {
	host::EntryScope entry;
	host::SelectionManagerImpl* m = host::SelectionManagerImpl::Of(fManager);
	if (!m) return false;
	// The list takes the first item's database and then bare UIDs, so all items must share one
	// document.
	UIDList list(items.empty() ? m->GetDataBase() : items.front().GetDataBase());
	for (const UIDRef& item : items) list.Append(item.GetUID());
	return m->SelectPageItems(list);
}

void UserSelection::SelectNothing() {
	host::EntryScope entry;
	if (fManager) fManager->DeselectAll();
}

bool UserSelection::AlsoSelect(const ClassID& concreteClass) {
	host::EntryScope entry;
	host::SelectionManagerImpl* m = host::SelectionManagerImpl::Of(fManager);
	return m && m->AddConcreteSelection(concreteClass);
}

}  // namespace testkit
