#pragma once

#include <compare>
#include <cstddef>
#include <functional>

#include "BaseTypes.h"

// One number is often several kinds of ID at once, so each kind is its own type and none converts into another.
template <class Tag>
class TypedID {
public:
	constexpr TypedID() = default;
	constexpr explicit TypedID(uint32 value) : fValue(value) {}

	constexpr uint32 Get() const { return fValue; }
	constexpr bool IsValid() const { return fValue != 0; }

	friend constexpr auto operator<=>(const TypedID&, const TypedID&) = default;
	friend constexpr bool operator==(const TypedID&, const TypedID&) = default;

private:
	uint32 fValue = 0;
};

struct ClassIDTag {};
struct PMIIDTag {};
struct ImplementationIDTag {};
struct WidgetIDTag {};
struct ActionIDTag {};
struct ServiceIDTag {};
struct PluginIDTag {};

using ClassID = TypedID<ClassIDTag>;
using PMIID = TypedID<PMIIDTag>;
using ImplementationID = TypedID<ImplementationIDTag>;
using WidgetID = TypedID<WidgetIDTag>;
using ActionID = TypedID<ActionIDTag>;
using ServiceID = TypedID<ServiceIDTag>;
using PluginID = TypedID<PluginIDTag>;

// Resource numbers (dialogs, row widgets, icons) are plain numbers of their own kind.
using RsrcID = int32;
using RsrcType = uint32;

constexpr ClassID kInvalidClass{0};
constexpr PMIID kInvalidInterfaceID{0};
constexpr ImplementationID kInvalidImpl{0};
constexpr WidgetID kInvalidWidgetID{0};
constexpr ActionID kInvalidActionID{0};
constexpr ServiceID kInvalidService{0};
constexpr PluginID kInvalidPlugin{0};

template <class Tag>
struct std::hash<TypedID<Tag>> {
	std::size_t operator()(const TypedID<Tag>& id) const noexcept { return std::hash<uint32>()(id.Get()); }
};
