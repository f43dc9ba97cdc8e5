/*
 * Collects listener factories from registrars and hands out copies sorted by ascending order;
 * equal orders keep their registration sequence.
 */
#include "core/RuntimeListener.h"

#include <algorithm>

namespace host {

namespace {

struct ListenerEntry {
	int order;
	RuntimeListenerFactory factory;
};

// A function-local static exists from its first use, so registrars in other source files can add
// to it during static initialization.
std::vector<ListenerEntry>& ListenerEntries() {
	static std::vector<ListenerEntry> entries;
	return entries;
}

}  // namespace

RuntimeListenerRegistrar::RuntimeListenerRegistrar(int order, RuntimeListenerFactory factory) {
	ListenerEntries().push_back({order, std::move(factory)});
}

std::vector<RuntimeListenerFactory> RuntimeListenerFactories() {
	std::vector<ListenerEntry> entries = ListenerEntries();
	std::stable_sort(entries.begin(), entries.end(),
					 [](const ListenerEntry& a, const ListenerEntry& b) { return a.order < b.order; });
	std::vector<RuntimeListenerFactory> factories;
	for (ListenerEntry& e : entries) factories.push_back(std::move(e.factory));
	return factories;
}

}  // namespace host
