#include "HostFakes.h"

#include "CreateObject.h"
#include "HostIDs.h"
#include "PlugInRegistration.h"

namespace hostfakes {

namespace {
std::string Hex(uint32 v) {
	char buffer[16];
	std::snprintf(buffer, sizeof buffer, "%X", v);
	return buffer;
}

class OtherIntData : public CPMUnknown<IIntData> {
public:
	using CPMUnknown::CPMUnknown;
	void Set(int32 v) override { fValue = v * 10; }
	int32 Get() const override { return fValue; }

private:
	int32 fValue = 0;
};
}  // namespace

void RecordingObserver::Update(const ClassID& change, ISubject*, const PMIID& protocol, void*) {
	calls.push_back(name + "Update " + Hex(protocol.Get()) + " " + Hex(change.Get()));
	if (onUpdate) onUpdate();
}

void RecordingObserver::LazyUpdate(ISubject*, const PMIID& protocol, const LazyNotificationData* data) {
	calls.push_back(name + "LazyUpdate " + Hex(protocol.Get()) + " x" + std::to_string(data ? data->GetBroadcastCount() : 0));
}

std::vector<PlugInResources> Resources() {
	PlugInResources r;
	r.name = "host test fakes";
	r.classes = {
		ClassDef{kRecordingObserverBoss, kInvalidClass,
				 {{IID_IOBSERVER, kRecordingObserverImpl}, {IID_ISUBJECT, kSubjectImpl}}, "kRecordingObserverBoss"},
		ClassDef{kTestCommandBoss, kInvalidClass,
				 {{IID_ICOMMAND, kTestCommandImpl}, {IID_IBOOLDATA, kBoolDataImpl}}, "kTestCommandBoss"},
		ClassDef{kPlainBoss, kInvalidClass,
				 {{IID_IINTDATA, kIntDataImpl}, {IID_IBOOLDATA, kBoolDataImpl}, {IID_ISUBJECT, kSubjectImpl}},
				 "kPlainBoss"},
		ClassDef{kDerivedBoss, kPlainBoss, {{IID_IINTDATA, kOtherIntDataImpl}}, "kDerivedBoss"},
	};
	r.addIns = {AddInDef{kPlainBoss, {{IID_ISECONDINT, kIntDataImpl}}}};
	r.strings = {{"qy14f7kTestGreetingKey", "Hello"}};
	return {r};
}

}  // namespace hostfakes

REGISTER_PMINTERFACE(hostfakes::RecordingObserver, hostfakes::kRecordingObserverImpl);
REGISTER_PMINTERFACE(hostfakes::TestCommand, hostfakes::kTestCommandImpl);
REGISTER_PMINTERFACE(hostfakes::OtherIntData, hostfakes::kOtherIntDataImpl);
