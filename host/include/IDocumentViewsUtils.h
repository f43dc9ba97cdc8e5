#pragma once

#include "HostIDs.h"
#include "IPMUnknown.h"

class IDocument;

// The utility that has a document's views drawn again.
class IDocumentViewsUtils : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_IDOCUMENTVIEWSUTILS;
	virtual void InvalidateViews(IDocument* document) = 0;
};
