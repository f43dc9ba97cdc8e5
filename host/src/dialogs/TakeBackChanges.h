#pragma once

namespace host {
namespace ui {

// A modal dialog closed other than by OK: what was done while it was open is taken back, and what its commands told
// is told again, so that observers follow back.
void TakeBackDialogChanges();

}  // namespace ui
}  // namespace host
