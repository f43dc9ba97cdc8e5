#pragma once

#include "IDataBase.h"

namespace numomodel {

// What the formula cells of a document show while the host prints it with formulas (its INumoFormulaPrintData
// on): mode 0 the results (even while the screen shows the formulas), 1 "=" and the formula's text, 2 the result
// followed by the text in brackets, "12000 (=C2 * C3)". -1 while it does not print with formulas: the cells show
// what the screen shows.
int32 PrintMode(IDataBase* document);

}  // namespace numomodel
