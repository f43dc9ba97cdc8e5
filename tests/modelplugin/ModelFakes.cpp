/*
 * Supplies the fake classes of the model tests to the host and records what the tests later
 * inspect. Resources() describes the bosses by implementation ID, and the registrations at the end
 * tie those IDs to the C++ classes.
 */
#include "ModelFakes.h"

#include "CreateObject.h"
#include "HostIDs.h"
#include "NumoModelIDs.h"
#include "PlugInRegistration.h"

void NumoTermLogNil(const char* file, int32 line, const char* variable) {
	// A call with "a.cpp", 12 and "left" adds the line "a.cpp:12 left".
	modelfakes::TermLog().push_back(std::string(file) + ":" + std::to_string(line) + " " + variable);
}

namespace modelfakes {

std::vector<std::string>& TermLog() {
	// One log serves the whole program and lives on between tests, so entries pile up until a
	// caller clears them.
	static std::vector<std::string> log;
	return log;
}

void BroadcastRecorder::Update(const ClassID& change, ISubject*, const PMIID& protocol, void* changedBy) {
	// changedBy is an untyped pointer. It may be read as a boss only while the flag says so, and
	// otherwise the class is recorded as invalid.
	const bool boss = changedBy && changedByIsBoss;
	heard.push_back(Heard{protocol, change, boss ? ::GetClass(static_cast<IPMUnknown*>(changedBy)) : kInvalidClass});
}

std::vector<PlugInResources> Resources() {
	PlugInResources r;
	r.name = "model test fakes";
	r.classes = {
		ClassDef{kFakeContextBoss, kInvalidClass, {{IID_INUMOCONTEXT, kFakeContextImpl}}, "kFakeContextBoss"},
		ClassDef{kNoContextBoss, kInvalidClass, {{IID_IINTDATA, kIntDataImpl}}, "kNoContextBoss"},
		ClassDef{kScratchBoss,
				 kInvalidClass,
				 {{IID_INUMOFORMULA, kNumoFormulaImpl}, {IID_INUMOFORMULALOCATION, kFakeLocationImpl}},
				 "kScratchBoss"},
		ClassDef{kBroadcastRecorderBoss, kInvalidClass, {{IID_IOBSERVER, kBroadcastRecorderImpl}},
				 "kBroadcastRecorderBoss"},
		ClassDef{kCompositeCmdBoss, kInvalidClass, {{IID_ICOMMAND, kCompositeCmdImpl}}, "kCompositeCmdBoss"},
	};
	return {r};
}

}  // namespace modelfakes

REGISTER_PMINTERFACE(modelfakes::FakeContext, modelfakes::kFakeContextImpl);
REGISTER_PMINTERFACE(modelfakes::FakeLocation, modelfakes::kFakeLocationImpl);
REGISTER_PMINTERFACE(modelfakes::BroadcastRecorder, modelfakes::kBroadcastRecorderImpl);
REGISTER_PMINTERFACE(modelfakes::CompositeCmd, modelfakes::kCompositeCmdImpl);
