/*
 * Implements the fakes that the host tests observe and the resources that put them on bosses.
 * Resources() ties class and interface IDs to implementation IDs, and the registrations at the end
 * tie those IDs to C++ classes. The observer writes into its own list of calls, while the start-up
 * service and the responder share the list behind ServiceCalls(). Tests compare these strings
 * exactly, so a change of wording here breaks them.
 */
#include "HostFakes.h"

#include "CResponder.h"
#include "CServiceProvider.h"
#include "CreateObject.h"
#include "HostIDs.h"
#include "IDocument.h"
#include "ISession.h"
#include "ISignalMgr.h"
#include "IStartupShutdownService.h"
#include "InterfacePtr.h"
#include "PlugInRegistration.h"

namespace hostfakes {

// Writes no prefix and no leading zeros, so 0x9B20 becomes "9B20". Eight digits and the terminator
// fit the buffer easily.
std::string Hex(uint32 v) {
	char buffer[16];
	std::snprintf(buffer, sizeof buffer, "%X", v);
	return buffer;
}

namespace {

class OtherIntData : public CPMUnknown<IIntData> {
public:
	using CPMUnknown::CPMUnknown;
	// Stores ten times the value so that a test can tell this implementation from the ordinary
	// one: Set(3) makes Get return 30.
	void Set(int32 v) override { fValue = v * 10; }
	int32 Get() const override { return fValue; }

private:
	int32 fValue = 0;
};

class RecordingServiceProvider : public CServiceProvider {
public:
	using CServiceProvider::CServiceProvider;
	bool16 HasMultipleIDs() const override { return kTrue; }
	// One boss answers for the start-up service and three document signals, so the IDs are
	// appended as a list.
	void GetServiceIDs(K2Vector<ServiceID>& ids) override {
		ids.insert(ids.end(), {kStartupShutdownService, kAfterNewDocSignalResponderService,
							   kAfterOpenDocSignalResponderService, kBeforeCloseDocSignalResponderService});
	}
};

class RecordingStartup : public CPMUnknown<IStartupShutdownService> {
public:
	using CPMUnknown::CPMUnknown;
	void Startup() override { Record("Startup"); }
	void Shutdown() override { Record("Shutdown"); }

private:
	// A service runs while the session is there to work with.
	static void Record(const std::string& call) {
		// The suffix makes a call that comes without a session differ from the expected "Startup"
		// or "Shutdown", so the comparing test fails.
		ServiceCalls().push_back(GetExecutionContextSession() ? call : call + " without a session");
	}
};

class RecordingResponder : public CResponder {
public:
	using CResponder::CResponder;
	void Respond(ISignalMgr* signalMgr) override {
		InterfacePtr<IDocumentSignalData> data(signalMgr, IID_IDOCUMENTSIGNALDATA);
		// Without signal data an empty UIDRef is queried, and a null document is recorded as "no
		// document" instead of being dereferenced.
		InterfacePtr<IDocument> document(data ? data->GetDocument() : UIDRef(), IID_IDOCUMENT);
		ServiceCalls().push_back(Hex(signalMgr->GetSignalID().Get()) + " " +
								 (document ? document->GetName().GetUTF8String() : std::string("no document")));
	}
};
}  // namespace

std::vector<std::string>& ServiceCalls() {
	// One list for the whole process. It outlives hosts and keeps earlier tests' entries until a
	// test clears it.
	static std::vector<std::string> calls;
	return calls;
}

void RecordingObserver::Update(const ClassID& change, ISubject*, const PMIID& protocol, void* changedBy) {
	// Recorded before the callbacks run, so a callback that looks at calls finds the current
	// notification already counted.
	calls.push_back(name + "Update " + Hex(protocol.Get()) + " " + Hex(change.Get()));
	if (onUpdate) onUpdate();
	if (onChange) onChange(protocol, changedBy);
}

void RecordingObserver::LazyUpdate(ISubject*, const PMIID& protocol, const LazyNotificationData* data) {
	// The count tells how many broadcasts were merged: two give "x2", and missing data gives "x0".
	calls.push_back(name + "LazyUpdate " + Hex(protocol.Get()) + " x" + std::to_string(data ? data->GetBroadcastCount() : 0));
}

std::vector<PlugInResources> Resources() {
	PlugInResources r;
	r.name = "host test fakes";
	// kDerivedBoss lists just the interface it replaces and gets the others from its parent,
	// kPlainBoss.
	r.classes = {
		ClassDef{kRecordingObserverBoss, kInvalidClass,
				 {{IID_IOBSERVER, kRecordingObserverImpl}, {IID_ISUBJECT, kSubjectImpl}}, "kRecordingObserverBoss"},
		ClassDef{kTestCommandBoss, kInvalidClass,
				 {{IID_ICOMMAND, kTestCommandImpl}, {IID_IBOOLDATA, kBoolDataImpl}}, "kTestCommandBoss"},
		ClassDef{kPlainBoss, kInvalidClass,
				 {{IID_IINTDATA, kIntDataImpl}, {IID_IBOOLDATA, kBoolDataImpl}, {IID_ISUBJECT, kSubjectImpl}},
				 "kPlainBoss"},
		ClassDef{kDerivedBoss, kPlainBoss, {{IID_IINTDATA, kOtherIntDataImpl}}, "kDerivedBoss"},
		ClassDef{kRecordingServiceBoss, kInvalidClass,
				 {{IID_IK2SERVICEPROVIDER, kRecordingServiceProviderImpl},
				  {IID_ISTARTUPSHUTDOWN, kRecordingStartupImpl},
				  {IID_IRESPONDER, kRecordingResponderImpl}},
				 "kRecordingServiceBoss"},
	};
	// Puts a second integer interface on kPlainBoss from outside its class definition, which lets
	// a test see whether kDerivedBoss gets it too.
	r.addIns = {AddInDef{kPlainBoss, {{IID_ISECONDINT, kIntDataImpl}}}};
	r.strings = {{"qy14f7kTestGreetingKey", "Hello"}};
	return {r};
}

}  // namespace hostfakes

// An implementation ID used in Resources() needs a registration, since a host refuses to start on
// a class that names an unknown one.
REGISTER_PMINTERFACE(hostfakes::RecordingObserver, hostfakes::kRecordingObserverImpl);
REGISTER_PMINTERFACE(hostfakes::TestCommand, hostfakes::kTestCommandImpl);
REGISTER_PMINTERFACE(hostfakes::OtherIntData, hostfakes::kOtherIntDataImpl);
REGISTER_PMINTERFACE(hostfakes::RecordingServiceProvider, hostfakes::kRecordingServiceProviderImpl);
REGISTER_PMINTERFACE(hostfakes::RecordingStartup, hostfakes::kRecordingStartupImpl);
REGISTER_PMINTERFACE(hostfakes::RecordingResponder, hostfakes::kRecordingResponderImpl);
