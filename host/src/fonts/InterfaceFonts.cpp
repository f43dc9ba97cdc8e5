// The fonts the host's own widgets are drawn in: the face text is set in, at the sizes of the host's interface.
#include "CPMUnknown.h"
#include "HostIDs.h"
#include "IInterfaceFonts.h"
#include "PlugInRegistration.h"
#include "core/HostResourceRegistrar.h"
#include "fonts/Faces.h"

namespace host {
namespace {

class InterfaceFonts final : public CPMUnknown<IInterfaceFonts> {
public:
	explicit InterfaceFonts(IPMUnknown* boss) : CPMUnknown(boss) {
		const PMString family(fonts::TextFace().Family().c_str());
		fDialog = InterfaceFontInfo{family, 11};
		fHeader = InterfaceFontInfo{family, 10};
	}
	const InterfaceFontInfo* GetInterfaceFontInfo(InterfaceFontID id) const override {
		if (id == kDialogWindowFontID) return &fDialog;
		if (id == kHeaderTextFontID) return &fHeader;
		return nullptr;
	}

private:
	InterfaceFontInfo fDialog, fHeader;
};

}  // namespace
}  // namespace host

REGISTER_PMINTERFACE(host::InterfaceFonts, kInterfaceFontsImpl);

static const host::HostResourceRegistrar gInterfaceFontClasses({}, {AddInDef{kSessionBoss, {{IID_IINTERFACEFONTS, kInterfaceFontsImpl}}}});
