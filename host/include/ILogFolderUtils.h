#pragma once

#include "HostIDs.h"
#include "IDFile.h"
#include "IPMUnknown.h"

// The utility that names the folder diagnostic logs go to.
class ILogFolderUtils : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_ILOGFOLDERUTILS;
	// Sets folder and answers true when a log folder is set; false and folder untouched otherwise.
	virtual bool16 GetLogFolder(IDFile& folder) const = 0;
};
