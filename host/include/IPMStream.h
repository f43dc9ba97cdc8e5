#pragma once

#include <vector>

#include "HostAPI.h"
#include "HostIDs.h"
#include "IPMUnknown.h"

// A stream that either writes values or reads them back, in the same order.
class IPMStream : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_IPMSTREAM;

	virtual bool16 IsReading() const = 0;
	virtual bool16 IsWriting() const = 0;
	// True once a read has run past the end; values read after that are 0.
	virtual bool16 HasError() const = 0;

	virtual void XferBool(bool16& value) = 0;
	virtual void XferByte(uint8& value) = 0;
	virtual void XferInt16(int16& value) = 0;
	virtual void XferInt32(int32& value) = 0;
	virtual void XferInt64(int64& value) = 0;
	virtual void XferReal(PMReal& value) = 0;
};

class HOST_API StreamUtil {
public:
	static IPMStream* CreateMemoryWriteStream();
	static IPMStream* CreateMemoryReadStream(const std::vector<uint8>& bytes);
	// The bytes a memory stream holds.
	static std::vector<uint8> GetMemoryStreamBytes(const IPMStream* stream);
};
