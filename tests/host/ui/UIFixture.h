#pragma once

#include <memory>

#include "HostTest.h"
#include "UIFakes.h"
#include "UserInterface.h"

using testkit::AlertRecord;
using testkit::DialogRecord;
using testkit::Modifiers;

// A host with the user interface's fakes and no plug-ins, and a user in front of it.
class UIFixture : public testkit::HostTest {
protected:
	testkit::TestHostOptions Options() override {
		testkit::TestHostOptions options;
		options.loadModelPlugin = false;
		options.loadUIPlugin = false;
		options.resources = uifakes::Resources();
		return options;
	}

	void SetUp() override {
		uifakes::FakeState::Get().Reset();
		testkit::HostTest::SetUp();
		user = std::make_unique<testkit::UserInterface>(*host);
	}

	void TearDown() override {
		user.reset();
		testkit::HostTest::TearDown();
		uifakes::FakeState::Get().Reset();
	}

	uifakes::FakeState& State() { return uifakes::FakeState::Get(); }

	std::unique_ptr<testkit::UserInterface> user;
};
