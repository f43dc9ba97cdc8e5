/*
 * Supplies the fakes that let selection tests see who was told what, and in which order. The
 * extension and the recorder write lines to one shared list, which a test clears and compares as a
 * whole. Resources describes the bosses that carry them, and the registrations at the end connect
 * the implementation IDs used there with the classes. The suite sits on two bosses and answers by
 * the one it finds itself on.
 */
#include "SelectionFakes.h"

#include "CreateObject.h"
#include "HostFakes.h"
#include "PlugInRegistration.h"
#include "SelectionIDs.h"

namespace selectionfakes {

namespace {

using hostfakes::Hex;

class FakeExtension : public CPMUnknown<ISelectionExtension> {
public:
	using CPMUnknown::CPMUnknown;
	void SelectionChanged(SelectionSuiteBroadcastData*, const PMIID&, void*) override { Calls().push_back("SelectionChanged"); }
	void SelectionAttributeChanged(SelectionSuiteBroadcastData* data, const PMIID& protocol, void*) override {
		Calls().push_back("SelectionAttributeChanged " + Hex(protocol.Get()));
		// Naming the suite here is what puts it among the affected suites of the message, so the
		// recorder later writes "attributes 9B62". The data itself stays null because only the key
		// matters.
		if (protocol == IID_IFAKEPROTOCOL) InsertKeyValueInSorted(*data, IID_IFAKESUITE, std::shared_ptr<SelectionSuiteData>());
	}
	void HandleIntegratorSuiteMessage(void*, const ClassID&, ISubject*, const PMIID& protocol, void*,
									  ISelectionManager*) override {
		Calls().push_back("HandleIntegratorSuiteMessage " + Hex(protocol.Get()));
	}
	std::unique_ptr<K2Vector<PMIID>> CreateObserverProtocolCollection() override {
		// Asks for this one protocol, so changes under other protocols are not expected to reach
		// the extension.
		return std::make_unique<K2Vector<PMIID>>(K2Vector<PMIID>{IID_IFAKEPROTOCOL});
	}
	void Startup() override { Calls().push_back("Startup"); }
	void Shutdown() override { Calls().push_back("Shutdown"); }
};

class FakeSuite : public CPMUnknown<IFakeSuite> {
public:
	using CPMUnknown::CPMUnknown;
	// One implementation serves both bosses, so the class must be asked at run time.
	int32 Answer() const override { return ::GetClass(this) == kFakeSelectionBoss ? 7 : 0; }
	void Touch(std::vector<std::string>& calls) const override { calls.push_back(Hex(::GetClass(this).Get())); }
};

}  // namespace

std::vector<std::string>& Calls() {
	// Made on the first call and kept until the program ends, so lines pass from one test to the
	// next unless cleared.
	static std::vector<std::string> calls;
	return calls;
}

void SelectionRecorder::HandleSelectionChanged(const ISelectionMessage* message) {
	// A missing message is a normal case and gets its own line, so tests can tell the two apart.
	Calls().push_back(message ? "changed" : "changed nil");
}

void SelectionRecorder::HandleSelectionAttributeChanged(const ISelectionMessage* message) {
	std::string line = "attributes";
	for (const PMIID& suite : message->GetAffectedSuites()) line += " " + Hex(suite.Get());
	Calls().push_back(line);
}

std::vector<PlugInResources> Resources() {
	// The host fakes are kept and the selection fakes added behind them, so tests can use both.
	std::vector<PlugInResources> all = hostfakes::Resources();
	PlugInResources r;
	r.name = "selection test fakes";
	r.classes = {
		ClassDef{kSelectionRecorderBoss, kInvalidClass, {{IID_IRECORDEROBSERVER, kSelectionRecorderImpl}},
				 "kSelectionRecorderBoss"},
		ClassDef{kFakeSelectionBoss, kInvalidClass,
				 {{IID_ISELECTIONEXTENSION, kFakeExtensionImpl}, {IID_IFAKESUITE, kFakeSuiteImpl}},
				 "kFakeSelectionBoss"},
	};
	// Adds the suite to a boss the host defines itself, without repeating that boss's own
	// interfaces.
	r.addIns = {AddInDef{kTextSelectionBoss, {{IID_IFAKESUITE, kFakeSuiteImpl}}}};
	all.push_back(r);
	return all;
}

}  // namespace selectionfakes

// Each ID must match the one in the class definitions above, or the boss names an implementation
// that has no factory.
REGISTER_PMINTERFACE(selectionfakes::SelectionRecorder, selectionfakes::kSelectionRecorderImpl);
REGISTER_PMINTERFACE(selectionfakes::FakeExtension, selectionfakes::kFakeExtensionImpl);
REGISTER_PMINTERFACE(selectionfakes::FakeSuite, selectionfakes::kFakeSuiteImpl);
