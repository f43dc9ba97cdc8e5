#pragma once

#include "IPMUnknown.h"
#include "core/ObjectModel.h"

namespace host {

// Whether the boss of an object answers the interface with the given implementation: the host's areas cast to their
// own implementation classes only after this.
inline bool HasImplementation(const IPMUnknown* object, const PMIID& iid, const ImplementationID& impl) {
	IBossInfo* info = BossInfoOf(object);
	if (!info) return false;
	const ResolvedClass* cls = static_cast<const Boss*>(info)->GetResolvedClass();
	const int32 index = cls->Find(iid);
	return index >= 0 && cls->interfaces[static_cast<std::size_t>(index)].factory->id == impl;
}

}  // namespace host
