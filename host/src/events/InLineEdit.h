#pragma once

#include "IControlView.h"

namespace host {
namespace ui {

// Starts the edit of an in-line edit's text: an edit box stands in for the text in its holder, holding the text
// selected and taking the key focus when the attributes say so. False, with nothing done, when the text is no
// editable in-line edit or is hidden.
bool StartInLineEdit(IControlView* text);
// The first in-line edit a row holds (not counted), or nil.
IControlView* InLineEditIn(IControlView* row);

}  // namespace ui
}  // namespace host
