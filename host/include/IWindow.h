#pragma once

#include "DialogIDs.h"
#include "IPMUnknown.h"
#include "PMString.h"

// The window of a dialog: its title, a string key translated when shown.
class IWindow : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_IWINDOW;
	virtual void SetTitle(const PMString& title) = 0;
	virtual PMString GetTitle() const = 0;
};
