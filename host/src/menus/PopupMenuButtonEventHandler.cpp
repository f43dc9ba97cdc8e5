// A button that pops up a menu when clicked, with itself as the invoking widget.
#include "CEventHandler.h"
#include "IControlView.h"
#include "IEvent.h"
#include "IStringData.h"
#include "InterfacePtr.h"
#include "PlugInRegistration.h"
#include "menus/MenuManager.h"
#include "widgets/WidgetExtension.h"

namespace host {
namespace menus {

namespace {

class PopupMenuButtonEventHandler final : public CEventHandler {
public:
	using CEventHandler::CEventHandler;

	bool16 LButtonDn(IEvent* e) override {
		InterfacePtr<IStringData> menu(this, IID_ISTRINGDATA);
		MenuManagerImpl* menus = MenuManagerImpl::Get();
		if (!menu || !menus || menu->GetString().IsEmpty()) return kFalse;
		InterfacePtr<IControlView> view(this, IID_ICONTROLVIEW);
		return menus->PopUpMenu(menu->GetString(), e->GlobalWhere(), e->GlobalWhere(), 1, view);
	}
};

// A pop-up button keeps the path of its menu.
void Configure(IControlView* view, const WidgetDef& def) {
	if (def.kind != WidgetKind::kPopupMenuButton) return;
	if (InterfacePtr<IStringData> menu(view, IID_ISTRINGDATA); menu)
		menu->Set(PMString(def.popupMenu.c_str(), PMString::kNoTranslateDuringCall));
}

const ui::WidgetExtensionRegistrar gPopupMenuButtons({Configure, nullptr});

}  // namespace

}  // namespace menus
}  // namespace host

REGISTER_PMINTERFACE(host::menus::PopupMenuButtonEventHandler, kPopupMenuButtonEventHandlerImpl);
