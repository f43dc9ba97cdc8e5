#pragma once

#include <memory>
#include <string>

#include "DocumentTest.h"
#include "InterfacePtr.h"
#include "NumoUIID.h"
#include "UserInterface.h"

// A host with the plug-ins and a document, a user in front of it, and the dialog the test opens, held as its opener
// holds it so that what it hands back can be read once it has closed.
class DialogFixture : public testkit::DocumentTest {
protected:
	void SetUp() override {
		DocumentTest::SetUp();
		ui = std::make_unique<testkit::UserInterface>(*host);
	}
	void TearDown() override {
		dialog.reset();
		ui.reset();
		DocumentTest::TearDown();
	}

	// Opens the dialog, left open for what the user does next (or, with wait, run with the answers queued).
	bool Open(RsrcID layout, bool wait = false, const PluginID& plugin = kNumoUIPluginID) {
		dialog = ui->OpenDialog(plugin, layout, {}, wait);
		return dialog != nullptr;
	}
	// The text of a widget of the dialog as the user reads it.
	std::string Shown(const WidgetID& window, const WidgetID& widget) const {
		const auto state = ui->ReadWidget(window, widget);
		return state ? state->text : "<missing>";
	}
	bool LogHas(const std::string& text, int32 times = 1) const {
		int32 found = 0;
		for (const std::string& line : host->LogLines()) found += line.find(text) != std::string::npos;
		return found == times;
	}

	std::unique_ptr<testkit::UserInterface> ui;
	InterfacePtr<IDialog> dialog;
};
