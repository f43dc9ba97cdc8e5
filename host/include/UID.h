#pragma once

#include <compare>
#include <functional>

#include "BaseTypes.h"

// The persistent identity of an object in its database.
class UID {
public:
	constexpr UID() = default;
	constexpr UID(uint32 value) : fValue(value) {}  // NOLINT: UIDs are written as numbers everywhere

	constexpr uint32 Get() const { return fValue; }

	friend constexpr auto operator<=>(const UID&, const UID&) = default;
	friend constexpr bool operator==(const UID&, const UID&) = default;

private:
	uint32 fValue = 0;
};

constexpr UID kInvalidUID{0};

template <>
struct std::hash<UID> {
	std::size_t operator()(const UID& uid) const noexcept { return std::hash<uint32>()(uid.Get()); }
};
