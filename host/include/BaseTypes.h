/*
 * Plain aliases for fixed-width numbers, booleans and error codes, so overloads cannot tell bool16
 * from int16 or ErrorCode from int32.
 */
#pragma once

#include <cstdint>

using int8 = std::int8_t;
using int16 = std::int16_t;
using int32 = std::int32_t;
using int64 = std::int64_t;
using uint8 = std::uint8_t;
using uint16 = std::uint16_t;
using uint32 = std::uint32_t;
using uint64 = std::uint64_t;
using uchar = unsigned char;
using textchar = char32_t;

// The SDK's 16-bit boolean: any non-zero value is true.
using bool16 = int16;
// Compare with kFalse, not kTrue: a bool16 of 2 is true yet differs from kTrue.
constexpr bool16 kTrue = 1;
constexpr bool16 kFalse = 0;

using PMReal = double;

using ErrorCode = int32;
// Success is zero, so an ErrorCode tested as a condition is true on failure, the reverse of a
// bool16.
constexpr ErrorCode kSuccess = 0;
constexpr ErrorCode kFailure = 1;
constexpr ErrorCode kCancel = 2;
constexpr ErrorCode kOutOfMemoryError = 3;
constexpr ErrorCode kInvalidParameterError = 4;
constexpr ErrorCode kNotFoundError = 5;

#ifndef nil
#define nil nullptr
#endif
