#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CObserver.h"
#include "CPMUnknown.h"
#include "Command.h"
#include "HostTest.h"
#include "INumoContext.h"
#include "INumoFormulaLocation.h"
#include "NumoTerm.h"
#include "PlugInResources.h"

// Fakes the model tests put on bosses of their own.
namespace modelfakes {

constexpr ClassID kFakeContextBoss{0x9B80};
constexpr ClassID kNoContextBoss{0x9B81};
constexpr ClassID kScratchBoss{0x9B82};
constexpr ClassID kBroadcastRecorderBoss{0x9B83};
constexpr ClassID kCompositeCmdBoss{0x9B84};
constexpr ImplementationID kFakeContextImpl{0x9B90};
constexpr ImplementationID kFakeLocationImpl{0x9B91};
constexpr ImplementationID kBroadcastRecorderImpl{0x9B92};
constexpr ImplementationID kCompositeCmdImpl{0x9B93};

// A context whose name a test sets.
class FakeContext : public CPMUnknown<INumoContext> {
public:
	using CPMUnknown::CPMUnknown;
	PMString GetName() const override { return fName; }
	void SetName(const PMString& name) override { fName = name; }

private:
	PMString fName;
};

// The place a test gives a scratch formula.
class FakeLocation : public CPMUnknown<INumoFormulaLocation> {
public:
	using CPMUnknown::CPMUnknown;
	NumoTerm* GetFormulaLocation() override { return term ? term->Duplicate() : nullptr; }
	std::unique_ptr<NumoTerm> term;
	int asked = 0;
};

// Every broadcast on the subjects it is attached to: protocol, change and the class of changedBy.
struct Heard {
	PMIID protocol;
	ClassID change;
	ClassID changedBy;
	friend bool operator==(const Heard&, const Heard&) = default;
};

class BroadcastRecorder : public CObserver {
public:
	using CObserver::CObserver;
	void Update(const ClassID& change, ISubject*, const PMIID& protocol, void* changedBy) override;
	std::vector<Heard> heard;
	// Selection broadcasts carry a message, no boss.
	bool changedByIsBoss = true;
};

// A command of the user's that does what its body does, nested commands and all, and ends as the body says.
class CompositeCmd : public Command {
public:
	using Command::Command;
	std::function<ErrorCode()> body;

protected:
	ErrorCode Do() override { return body ? body() : kSuccess; }
};

std::vector<PlugInResources> Resources();

// The lines the terms asked the log for, in this test program.
std::vector<std::string>& TermLog();

// A host with both plug-ins and the fakes.
class ModelTest : public testkit::HostTest {
protected:
	testkit::TestHostOptions Options() override {
		testkit::TestHostOptions options;
		options.resources = Resources();
		return options;
	}
};

}  // namespace modelfakes
