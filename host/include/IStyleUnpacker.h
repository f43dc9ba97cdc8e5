#pragma once

#include "AttributeBossList.h"
#include "IPMUnknown.h"
#include "TextIDs.h"
#include "UIDRef.h"

// On the root object of a database that holds styles (a document): a style's attributes as its text takes them.
class IStyleUnpacker : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_ISTYLEUNPACKER;

	// A new list, the caller's, of every text attribute as the style gives it: its own, else its based-on styles',
	// else the workspace's default, else the attribute's own default (the style attributes themselves left out).
	// Nil when the reference names no style.
	virtual AttributeBossList* UnpackStyle(const UIDRef& style) const = 0;
};
