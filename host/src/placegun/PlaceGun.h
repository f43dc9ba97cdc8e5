#pragma once

#include "IDocument.h"
#include "PMPoint.h"

namespace host {
namespace placegun {

// The user clicks into the layout of the document with the place gun loaded: what it holds goes onto the document's
// first page at the point, by one command, and the gun is empty. False, with nothing done, when it holds nothing.
bool Place(IDocument* document, const PMPoint& where);
// The user presses Escape in the layout: the place gun lets go of what it holds, which stays on no page. False
// when it held nothing.
bool Empty(IDocument* document);

}  // namespace placegun
}  // namespace host
