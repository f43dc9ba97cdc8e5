// Before the host closes its documents when it quits, the user interface closes its dialogs and hides its panels,
// so that their observers let go of the documents while those are still open.
#include "CServiceProvider.h"
#include "IStartupShutdownService.h"
#include "PlugInRegistration.h"
#include "WidgetIDs.h"
#include "ui/UIRuntime.h"

namespace host {
namespace ui {
namespace {

class UISessionServiceProvider final : public CServiceProvider {
public:
	using CServiceProvider::CServiceProvider;
	void GetName(PMString* name) override {
		if (name) *name = PMString("User interface session");
	}
	ServiceID GetServiceID() override { return kStartupShutdownService; }
};

class UISessionService final : public CPMUnknown<IStartupShutdownService> {
public:
	using CPMUnknown::CPMUnknown;
	void Startup() override {}
	void Shutdown() override {
		if (UIRuntime* ui = UIRuntime::Get()) ui->HideEverything();
	}
};

}  // namespace
}  // namespace ui
}  // namespace host

REGISTER_PMINTERFACE(host::ui::UISessionServiceProvider, kUISessionServiceProviderImpl);
REGISTER_PMINTERFACE(host::ui::UISessionService, kUISessionServiceImpl);
