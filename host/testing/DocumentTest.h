#pragma once

#include <memory>
#include <vector>

#include "DocumentBuilder.h"
#include "HostTest.h"

namespace testkit {

// A test with a started host, a new document in front and a builder of its content. Plugins() tells whether the
// plug-ins are loaded; Fakes() gives the test's own classes.
class DocumentTest : public HostTest {
protected:
	virtual bool Plugins() const { return true; }
	virtual std::vector<PlugInResources> Fakes() const { return {}; }

	TestHostOptions Options() override {
		TestHostOptions options;
		options.loadModelPlugin = options.loadUIPlugin = Plugins();
		options.resources = Fakes();
		return options;
	}
	void SetUp() override {
		HostTest::SetUp();
		document = host->NewDocument();
		builder = std::make_unique<DocumentBuilder>(document);
	}
	void TearDown() override {
		builder.reset();
		HostTest::TearDown();
	}

	UIDRef document;
	std::unique_ptr<DocumentBuilder> builder;
};

}  // namespace testkit
