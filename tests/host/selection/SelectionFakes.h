#pragma once

#include <string>
#include <vector>

#include "ActiveSelectionObserver.h"
#include "CPMUnknown.h"
#include "ISelectionExtension.h"
#include "PlugInResources.h"

// Fakes of the selection tests: an observer of the active selection, a concrete selection boss of the test's own with
// an extension, and a suite that the host's text selection boss and the fake boss both carry.
namespace selectionfakes {

constexpr ClassID kSelectionRecorderBoss{0x9B60};
constexpr ClassID kFakeSelectionBoss{0x9B61};
constexpr PMIID IID_IFAKESUITE{0x9B62};
constexpr PMIID IID_IFAKEPROTOCOL{0x9B63};
constexpr PMIID IID_IRECORDEROBSERVER{0x9B64};
constexpr ImplementationID kSelectionRecorderImpl{0x9B68};
constexpr ImplementationID kFakeExtensionImpl{0x9B69};
constexpr ImplementationID kFakeSuiteImpl{0x9B6A};

// Everything the fakes were told, one line each, in order.
std::vector<std::string>& Calls();

class SelectionRecorder : public ActiveSelectionObserver {
public:
	explicit SelectionRecorder(IPMUnknown* boss) : ActiveSelectionObserver(boss, IID_IRECORDEROBSERVER) {}

protected:
	void HandleSelectionChanged(const ISelectionMessage* message) override;
	void HandleSelectionAttributeChanged(const ISelectionMessage* message) override;
};

class IFakeSuite : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_IFAKESUITE;
	// 7 on the fake boss, 0 on the host's text selection boss.
	virtual int32 Answer() const = 0;
	virtual void Touch(std::vector<std::string>& calls) const = 0;
};

std::vector<PlugInResources> Resources();

}  // namespace selectionfakes
