#pragma once

#include <functional>
#include <string>
#include <vector>

#include "IDataBase.h"
#include "IGraphicsPort.h"
#include "PMMatrix.h"

namespace host::drawing {

// The pages of a document, counted over all spreads, in order.
std::vector<UID> Pages(IDataBase* document);

// The transform of a page's coordinates to the pasteboard.
PMMatrix PageToPasteboard(IDataBase* document, UID page);

// Draws a page: its paper, then each page item on it with its draw event. The port's device coordinates are the
// page's coordinates mapped by pageToDevice.
void DrawPage(IDataBase* document, UID page, IGraphicsPort* port, const PMMatrix& pageToDevice, int32 flags);

// Writes a picture of the page as a PNG file at the scale (pixels per point). False, with why, when the picture
// would be too large or the file cannot be written.
bool RenderPagePng(IDataBase* document, UID page, const std::string& path, PMReal scale, std::string* error);

// Writes a picture width by height points large at the scale as a PNG file, with what draw draws into the
// port (device coordinates in points from the picture's left top). False, with why, as for a page.
bool RenderPng(PMReal width, PMReal height, const std::string& path, PMReal scale,
			   const std::function<void(IGraphicsPort*)>& draw, std::string* error);

// Writes the pages, in order, as the pages of a PDF file, drawn for output (adornments of the screen left out).
// False, with why, when the file cannot be written.
bool RenderPagesPdf(IDataBase* document, const std::vector<UID>& pages, const std::string& path, std::string* error);

// The largest picture RenderPagePng makes, in pixels.
constexpr int64 kMaxPicturePixels = 64LL * 1024 * 1024;

}  // namespace host::drawing
