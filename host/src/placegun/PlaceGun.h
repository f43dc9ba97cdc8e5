#pragma once

#include "IDocument.h"
#include "PMPoint.h"

namespace host {
namespace placegun {

// The user clicks into the layout of the document with the place gun loaded: what it holds goes onto the document's
// first page at the point, by one command, and the gun is empty. False, with nothing done, when it holds nothing.
bool Place(IDocument* document, const PMPoint& where);
// The user presses Escape in the layout: the place gun drops what it holds, by one command. Those items were on no
// page and nothing could reach them again: they go, with the stories only they show, whose text goes first so that
// the owners of what it held (formulas) let go of it. False when it held nothing.
bool Empty(IDocument* document);

}  // namespace placegun
}  // namespace host
