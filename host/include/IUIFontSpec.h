#pragma once

#include "IPMUnknown.h"
#include "WidgetIDs.h"

// The fonts a text widget draws with, by the host's font IDs: plain and hilited.
class IUIFontSpec : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_IUIFONTSPEC;

	virtual void SetFontID(int32 font) = 0;
	virtual int32 GetFontID() const = 0;
	virtual void SetHiliteFontID(int32 font) = 0;
	virtual int32 GetHiliteFontID() const = 0;
};
