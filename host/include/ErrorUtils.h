#pragma once

#include "HostAPI.h"
#include "PMString.h"

class HOST_API ErrorUtils {
public:
	// The string key that describes the code, from the plug-ins' error string tables; a generic text when the
	// code has none. The key is translated when it is shown.
	static PMString PMGetErrorString(ErrorCode code, const PMString* context = nullptr);
	// The code of the last processed command, with what it said is wrong (none: nothing said).
	static void PMSetGlobalErrorCode(ErrorCode code, const PMString* errorString = nullptr);
	static ErrorCode PMGetGlobalErrorCode();
	static PMString PMGetGlobalErrorString();
};
