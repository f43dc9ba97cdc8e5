#pragma once

#include "IPMFont.h"
#include "fonts/Faces.h"

namespace host::fonts {

// The face behind a font the font manager gave; nil for anything else.
const Face* FaceOf(const IPMFont* font);

}  // namespace host::fonts
