#pragma once

#include "IDialog.h"
#include "UIDRef.h"

namespace host {
namespace ui {

// Opens the paragraph style options dialog on the style and waits for the user's answer; how it ended, kStillOpen
// when it could not open (no paragraph style).
IDialog::Outcome OpenParaStyleOptions(const UIDRef& style);

}  // namespace ui
}  // namespace host
