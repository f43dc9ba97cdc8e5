#pragma once

#include <string>

#include "IDataBase.h"

namespace host::drawing {

// Prints the pages of the document that its print data (IPrintData on the document) names into a PDF file: the
// print participants of the plug-ins prepare the document first and put it back afterwards, and the pages are
// drawn for output. False, with why, when nothing was printed.
bool PrintDocument(IDataBase* document, const std::string& path, std::string* error);

// The pages a print of the document takes, counted from 1; empty when its print data names pages it does not have.
std::vector<UID> PagesToPrint(IDataBase* document);

}  // namespace host::drawing
