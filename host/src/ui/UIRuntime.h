#pragma once

#include "core/RuntimeListener.h"

namespace host {
namespace ui {

// The user interface of one run of the host, over its parts: the windows and their widgets, the palette panels,
// the dialogs and the answers waiting for them. It closes them all, in order, when the host quits.
class UIRuntime final : public RuntimeListener {
public:
	// Nil before the host has started.
	static UIRuntime* Get();

	void BeforeQuit(HostContext&) override;

	// Closes the open dialogs and hides the palette panels, as before the host quits.
	void HideEverything();

private:
	void CloseEverything();
};

}  // namespace ui
}  // namespace host
