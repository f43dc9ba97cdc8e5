#pragma once

#include <functional>
#include <string>
#include <vector>

#include "CObserver.h"
#include "Command.h"
#include "IBoolData.h"
#include "IIntData.h"
#include "ISubject.h"
#include "PlugInResources.h"

// Fakes the host tests put on bosses of their own.
namespace hostfakes {

// An ID in upper-case hexadecimal digits, as the fakes record it.
std::string Hex(uint32 v);

constexpr ClassID kRecordingObserverBoss{0x9B00};
constexpr ClassID kTestCommandBoss{0x9B01};
constexpr ClassID kPlainBoss{0x9B02};
constexpr ClassID kDerivedBoss{0x9B03};
constexpr ClassID kRecordingServiceBoss{0x9B04};
constexpr ImplementationID kRecordingObserverImpl{0x9B10};
constexpr ImplementationID kTestCommandImpl{0x9B11};
constexpr ImplementationID kOtherIntDataImpl{0x9B12};
constexpr ImplementationID kRecordingServiceProviderImpl{0x9B13};
constexpr ImplementationID kRecordingStartupImpl{0x9B14};
constexpr ImplementationID kRecordingResponderImpl{0x9B15};
constexpr PMIID IID_ITESTPROTOCOL{0x9B20};
constexpr PMIID IID_IOTHERPROTOCOL{0x9B21};
constexpr PMIID IID_ISECONDINT{0x9B22};
constexpr ClassID kTestMessage{0x9B30};

// What an observer was told, one line per notification.
class RecordingObserver : public CObserver {
public:
	explicit RecordingObserver(IPMUnknown* boss) : CObserver(boss) {}
	void Update(const ClassID& change, ISubject*, const PMIID& protocol, void* changedBy) override;
	void LazyUpdate(ISubject*, const PMIID& protocol, const LazyNotificationData* data) override;

	std::vector<std::string> calls;
	std::function<void()> onUpdate;
	// Told of each Update with what changed it.
	std::function<void(const PMIID& protocol, void* changedBy)> onChange;
	std::string name;
};

// A command that runs a test's function as its change and fails when told to.
class TestCommand : public Command {
public:
	explicit TestCommand(IPMUnknown* boss) : Command(boss) {}
	ErrorCode Do() override { return body ? body() : kSuccess; }
	void DoNotify() override { ++notified; }

	std::function<ErrorCode()> body;
	int notified = 0;
};

// What the host asked of the fake start-up service and responder, one line per call ("Startup", "Shutdown",
// "E0C First": the signal and the signalled document's name).
std::vector<std::string>& ServiceCalls();

std::vector<PlugInResources> Resources();

}  // namespace hostfakes
