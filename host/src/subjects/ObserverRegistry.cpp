/*
 * Maps each observer's address to the subjects it is attached to, kept in step by SubjectImpl as
 * it attaches and detaches, so that the end of an implementation can be passed on to the subjects
 * that still hold it.
 */
#include "subjects/ObserverRegistry.h"

#include <unordered_map>
#include <vector>

#include "core/ObjectModel.h"
#include "subjects/SubjectImpl.h"

namespace host {

namespace {
std::unordered_map<const void*, std::vector<SubjectImpl*>> gSubjectsOf;

// An implementation that goes away is detached from every subject it observes.
const ImplementationEndRegistrar gForgetObservers([](const IPMUnknown* impl) { ObserverRegistry::ForgetObserver(impl); });
}

void ObserverRegistry::Attached(const void* observer, SubjectImpl* subject) {
	auto& subjects = gSubjectsOf[observer];
	for (SubjectImpl* s : subjects)
		if (s == subject) return;
	subjects.push_back(subject);
}

void ObserverRegistry::Detached(const void* observer, SubjectImpl* subject) {
	auto it = gSubjectsOf.find(observer);
	if (it == gSubjectsOf.end()) return;
	std::erase(it->second, subject);
	if (it->second.empty()) gSubjectsOf.erase(it);
}

void ObserverRegistry::ForgetObserver(const void* observer) {
	auto it = gSubjectsOf.find(observer);
	if (it == gSubjectsOf.end()) return;
	// The list is moved out and its entry erased before the subjects are told, so nothing they do
	// can disturb the walk.
	std::vector<SubjectImpl*> subjects = std::move(it->second);
	gSubjectsOf.erase(it);
	for (SubjectImpl* s : subjects) s->DropObserver(observer);
}

}  // namespace host
