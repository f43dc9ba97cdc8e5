#pragma once

#include "HostAPI.h"
#include "IPMUnknown.h"
#include "PMMatrix.h"

// Between the pasteboard and the inner coordinates of a page item (a boss with IGeometry); an item without
// geometry leaves the point or rectangle as it is. A rectangle becomes the bounding box of its mapped corners.
HOST_API void TransformPasteboardPointToInner(const IPMUnknown* item, PMPoint* point);
HOST_API void TransformPasteboardRectToInner(const IPMUnknown* item, PMRect* rect);
HOST_API void TransformInnerPointToPasteboard(const IPMUnknown* item, PMPoint* point);
HOST_API void TransformInnerRectToPasteboard(const IPMUnknown* item, PMRect* rect);
HOST_API PMMatrix InnerToPasteboardMatrix(const IPMUnknown* item);
