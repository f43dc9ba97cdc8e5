#pragma once

#include <memory>
#include <utility>

#include "IIntegratorTarget.h"
#include "InterfacePtr.h"

// The abstract side of a suite asks its concrete sides through these two, given any interface of the abstract
// selection boss. Both walk the concrete suites from the last to the first.

// The first answer that is not 0 (returned as it is); 0 when every suite answers 0 or there is none.
template <class Suite, class F>
auto AnyCSBSupports(F&& ask, const IPMUnknown* abstractSelection, const PMIID& suiteIID = Suite::kDefaultIID)
	-> decltype(ask(static_cast<Suite*>(nullptr))) {
	using Result = decltype(ask(static_cast<Suite*>(nullptr)));
	InterfacePtr<IIntegratorTarget> target(abstractSelection, IID_IINTEGRATORTARGET);
	if (!target) return Result{};
	std::unique_ptr<TargetSuiteCollection> suites = target->GetTarget(suiteIID);
	if (!suites) return Result{};
	for (auto it = suites->rbegin(); it != suites->rend(); ++it) {
		Result answer = ask(static_cast<Suite*>(it->get()));
		if (answer) return answer;
	}
	return Result{};
}

// Calls every suite.
template <class Suite, class F>
void CallEach(F&& call, const IPMUnknown* abstractSelection, const PMIID& suiteIID = Suite::kDefaultIID) {
	InterfacePtr<IIntegratorTarget> target(abstractSelection, IID_IINTEGRATORTARGET);
	if (!target) return;
	std::unique_ptr<TargetSuiteCollection> suites = target->GetTarget(suiteIID);
	if (!suites) return;
	for (auto it = suites->rbegin(); it != suites->rend(); ++it) call(static_cast<Suite*>(it->get()));
}
