#pragma once

#include <cstddef>
#include <vector>

#include "HostAPI.h"
#include "IPMUnknown.h"

struct PlugInResources;

// Creates, destroys and sizes one object of one implementation class.
struct ImplementationFactory {
	ImplementationID id;
	const char* className;
	IPMUnknown* (*create)(IPMUnknown* boss);
	void (*destroy)(IPMUnknown* object);
	std::size_t size;
};

namespace hostsdk {

// Each module (the SDK runtime, each plug-in, a test program) keeps its own list.
[[gnu::visibility("hidden")]] inline std::vector<ImplementationFactory>& ModuleFactories() {
	static std::vector<ImplementationFactory> factories;
	return factories;
}

// Hidden like the list, and so is the registrar: a copy left out of line (an unoptimised build) must not be bound to
// the copy of another module, or this module's implementations would land in that module's list.
template <class T>
[[gnu::visibility("hidden")]] ImplementationFactory MakeFactory(ImplementationID id, const char* className) {
	return ImplementationFactory{
		id, className, [](IPMUnknown* boss) -> IPMUnknown* { return static_cast<IPMUnknown*>(new T(boss)); },
		[](IPMUnknown* object) { delete static_cast<T*>(object); }, sizeof(T)};
}

struct [[gnu::visibility("hidden")]] ImplementationRegistrar {
	explicit ImplementationRegistrar(const ImplementationFactory& factory) { ModuleFactories().push_back(factory); }
};

}  // namespace hostsdk

#define HOSTSDK_CONCAT_INNER(a, b) a##b
#define HOSTSDK_CONCAT(a, b) HOSTSDK_CONCAT_INNER(a, b)

// Registers the factory of an implementation class under its ImplementationID when the module is loaded.
#define REGISTER_PMINTERFACE(ClassName, ImplID)                                                  \
	static const ::hostsdk::ImplementationRegistrar HOSTSDK_CONCAT(gImplRegistrar_, __COUNTER__)( \
		::hostsdk::MakeFactory<ClassName>(ImplID, #ClassName))

// What a plug-in's entry point hands the host.
struct PlugInDescriptor {
	uint32 abiVersion;
	const std::vector<ImplementationFactory>* factories;
	const PlugInResources* resources;
};

constexpr uint32 kPlugInABIVersion = 1;
#define HOST_PLUGIN_ENTRY_NAME "HostPlugInEntry"

// The plug-in's one entry point: the plain plug-in object of the SDK, made from the module's factories and the
// resources its resource definitions give.
#define DEFINE_PLUGIN_ENTRY(resourcesFunction)                                               \
	extern "C" HOST_API const PlugInDescriptor* HostPlugInEntry() {                          \
		static const PlugInDescriptor descriptor{kPlugInABIVersion, &::hostsdk::ModuleFactories(), \
												 &resourcesFunction()};                       \
		return &descriptor;                                                                  \
	}
