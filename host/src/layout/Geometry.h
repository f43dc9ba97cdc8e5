#pragma once

#include "IDataBase.h"
#include "PMRect.h"

namespace host {

// Pages are US Letter, one below the other on the pasteboard with a gap between them; a frame made without points
// fills the page's margin box.
constexpr PMReal kPageWidth = 612;
constexpr PMReal kPageHeight = 792;
constexpr PMReal kPageGap = 36;
constexpr PMReal kPageMargin = 36;
constexpr PMReal kColumnGutter = 12;
constexpr PMRect kMarginBox{kPageMargin, kPageMargin, kPageWidth - kPageMargin, kPageHeight - kPageMargin};
// The largest a page item may be, each way.
constexpr PMReal kMaxItemExtent = 100000;

// Gives a spline its bounds on its page, recording the undo inside a command; false for no spline of the host.
bool SetSplineBounds(IDataBase* db, UID spline, const PMRect& bounds);
// A spline's bounds on its page (the page's coordinates); an empty rectangle for no spline of the host.
PMRect SplineBoundsOnPage(IDataBase* db, UID spline);
// The bounds a command may give a page item: finite, not empty, within the limits.
bool IsValidItemBounds(const PMRect& bounds);

}  // namespace host
