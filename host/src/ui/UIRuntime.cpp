#include "ui/UIRuntime.h"

#include "IControlView.h"
#include "IDialog.h"
#include "InterfacePtr.h"
#include "core/HostContext.h"
#include "panels/Palettes.h"
#include "panels/PanelData.h"
#include "widgets/KeyBoard.h"
#include "widgets/Windows.h"

namespace host {
namespace ui {

namespace {
// After the areas that keep documents: the panels' observers still reach documents while the host quits. Before
// the parts it closes (the palettes, the dialogs' answers, the windows), which let go of their state after it.
const RuntimeListenerRegistrar gUIRuntime(80, [](HostContext&) { return std::make_unique<UIRuntime>(); });
}  // namespace

UIRuntime* UIRuntime::Get() { return HostContext::CurrentListener<UIRuntime>(); }

void UIRuntime::BeforeQuit(HostContext&) { CloseEverything(); }

void UIRuntime::HideEverything() {
	if (Windows* windows = Windows::Get()) {
		auto& open = windows->OpenDialogs();
		while (!open.empty()) {
			InterfacePtr<IDialog> dialog(open.back(), IID_IDIALOG);
			if (dialog && dialog->IsOpen())
				dialog->Close(IDialog::kClosed);
			else
				open.pop_back();
		}
	}
	HideAllPalettes();
}

void UIRuntime::CloseEverything() {
	HideEverything();
	if (KeyBoardImpl* keyboard = HostKeyBoard()) keyboard->Reset();
	DeleteAllPalettes();
	if (Windows* windows = Windows::Get()) {
		windows->CollectClosedWindows();
		windows->ForgetShownWindows();
	}
	ForgetAllDirty();
}

}  // namespace ui
}  // namespace host
