#pragma once

namespace host {

class SubjectImpl;

// Which subjects each observer is attached to, so an observer that goes away is detached everywhere and no
// subject keeps a pointer to it.
class ObserverRegistry {
public:
	static void Attached(const void* observer, SubjectImpl* subject);
	static void Detached(const void* observer, SubjectImpl* subject);
	static void ForgetObserver(const void* observer);
};

}  // namespace host
