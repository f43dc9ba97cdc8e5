// Panel creators: a plug-in's panel in a selectable dialog of the host, and the providers of the dialogs' panel
// services that a creator's boss names.
#include "CPanelCreator.h"
#include "CServiceProvider.h"
#include "CreateObject.h"
#include "IControlView.h"
#include "IK2ServiceProvider.h"
#include "IPanelControlData.h"
#include "InterfacePtr.h"
#include "PlugInRegistration.h"
#include "RsrcSpec.h"
#include "core/HostContext.h"
#include "core/ObjectModel.h"
#include "widgets/WidgetFactory.h"

CPanelCreator::~CPanelCreator() = default;

IControlView* CPanelCreator::CreatePanel(IPMUnknown* holder) {
	// The view resource belongs to the plug-in that registered this creator's class, so the class
	// is looked up for its plug-in ID.
	host::HostContext* runtime = host::HostContext::Current();
	const host::ResolvedClass* cls = runtime ? runtime->Registry().FindClass(::GetClass(this)) : nullptr;
	InterfacePtr<IPanelControlData> widgets(holder, IID_IPANELCONTROLDATA);
	if (!cls || !widgets) return nullptr;
	// The panel is built in the holder's database, not the creator's, since it becomes one of the
	// holder's widgets.
	InterfacePtr<IControlView> panel(host::ui::BuildView(
		::GetDataBase(holder), RsrcSpec(MLocaleSetting::GetLocale(), cls->plugin, kViewRsrcType, GetPanelViewRsrcID())));
	if (!panel) return nullptr;
	widgets->AddWidget(panel, -1, kFalse);
	// The caller owns the returned reference and must release it; the panel has already been added
	// to the holder.
	return panel.forget();
}

// Appends to the list and leaves earlier entries alone. A boss without a service provider adds
// nothing.
void CPanelCreator::GetServiceIDs(K2Vector<ServiceID>& serviceIDs) {
	InterfacePtr<IK2ServiceProvider> provider(this, IID_IK2SERVICEPROVIDER);
	if (!provider) return;
	// A provider answers through one of two methods, so it is asked first which of them applies.
	if (provider->HasMultipleIDs())
		provider->GetServiceIDs(serviceIDs);
	else
		serviceIDs.push_back(provider->GetServiceID());
}

namespace host {
namespace ui {
namespace {

// The service is a template argument because each implementation ID is registered with a class of
// its own, and these differ in nothing else.
template <uint32 kService>
class PanelServiceProvider final : public CServiceProvider {
public:
	using CServiceProvider::CServiceProvider;
	ServiceID GetServiceID() override { return ServiceID(kService); }
};

using ParaStyleOptionsPanelProvider = PanelServiceProvider<kParaStyleOptionsPanelService.Get()>;
using PrintPanelProvider = PanelServiceProvider<kPrintPanelService.Get()>;

}  // namespace
}  // namespace ui
}  // namespace host

REGISTER_PMINTERFACE(host::ui::ParaStyleOptionsPanelProvider, kParaStyleOptionsPanelProviderImpl);
REGISTER_PMINTERFACE(host::ui::PrintPanelProvider, kPrintPanelProviderImpl);
