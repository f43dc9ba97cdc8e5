#pragma once

#include <cstdio>
#include <string>

#include "BaseTypes.h"

namespace host {

// An ID as the host's messages write it: "0x" and upper-case hexadecimal digits.
inline std::string Hex(uint32 value) {
	char buffer[16];
	std::snprintf(buffer, sizeof buffer, "0x%X", value);
	return buffer;
}

}  // namespace host
