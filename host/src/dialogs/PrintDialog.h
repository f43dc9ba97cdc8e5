#pragma once

#include <string>

#include "IDialog.h"
#include "UIDRef.h"

namespace host {
namespace ui {

// Opens the Print dialog on the document and waits for the user's answer; OK prints the pages the dialog names into
// a PDF file at the path. How the dialog ended (kStillOpen when it could not open); after OK, error is empty when
// the pages were printed and says why when they were not.
IDialog::Outcome PrintWithDialog(const UIDRef& document, const std::string& path, std::string* error);

}  // namespace ui
}  // namespace host
