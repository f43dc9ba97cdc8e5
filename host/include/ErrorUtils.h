#pragma once

#include "HostAPI.h"
#include "PMString.h"

class HOST_API ErrorUtils {
public:
	// The string key that describes the code, from the plug-ins' error string tables; a generic text when the
	// code has none. The key is translated when it is shown.
	static PMString PMGetErrorString(ErrorCode code, const PMString* context = nullptr);
	static void PMSetGlobalErrorCode(ErrorCode code);
	static ErrorCode PMGetGlobalErrorCode();
};
