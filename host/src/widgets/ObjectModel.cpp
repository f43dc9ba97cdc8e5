/*
 * Makes objects for callers through one shared instance: widget trees from a layout resource, or a
 * boss from its class.
 */
#include "CreateObject.h"
#include "IObjectModel.h"
#include "widgets/WidgetFactory.h"

IObjectModel::~IObjectModel() = default;

namespace {

class HostObjectModel final : public IObjectModel {
public:
	IPMUnknown* CreateObject(IDataBase* db, const RsrcSpec& spec, const PMIID& interfaceID) override {
		InterfacePtr<IControlView> view(host::ui::BuildView(db, spec));
		if (!view) return nullptr;
		IPMUnknown* result = view->QueryInterface(interfaceID);
		// The tree is already built when the interface proves missing, so it is taken down again.
		if (!result) host::ui::DeleteWidget(view);
		return result;
	}
	IPMUnknown* CreateObject(const ClassID& cls, const PMIID& interfaceID) override {
		return ::CreateObject(cls, interfaceID);
	}
};

}  // namespace

IObjectModel* GetObjectModelInstance() {
	static HostObjectModel model;
	return &model;
}
