#pragma once

#include <string>

namespace testkit {

// The text of a PDF file's pages as a reader of the file finds it (poppler's pdftotext, laid out); a text that says
// so when the file cannot be read.
std::string PdfText(const std::string& pdf);

}  // namespace testkit
