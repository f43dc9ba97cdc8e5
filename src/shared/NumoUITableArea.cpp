/*
 * Reads a table selection's cell range and tests its bounds.
 */
#include "NumoUITableArea.h"

#include "ITableTarget.h"
#include "InterfacePtr.h"
#include "NumoCheck.h"

GridArea NumoUITableArea::AreaOf(const IPMUnknown* concreteSelection) {
	InterfacePtr<ITableTarget> tableTarget(concreteSelection, IID_ITABLETARGET);
	if (!NUMO_CHECK(tableTarget)) return GridArea();
	return tableTarget->GetRange();
}

bool16 NumoUITableArea::IsNamedArea(const GridArea& area) {
	// Rows 2 to 2 pass, as bottom may equal top; rows 3 to 2 fail.
	return area.topRow >= 0 && area.leftCol >= 0 && area.bottomRow >= area.topRow && area.rightCol >= area.leftCol;
}
