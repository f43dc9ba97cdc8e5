#include "CPMUnknown.h"
#include "IUIFontSpec.h"
#include "PlugInRegistration.h"

namespace host {
namespace ui {
namespace {

// The headless host draws no fonts; it keeps what it was told.
class UIFontSpec final : public CPMUnknown<IUIFontSpec> {
public:
	using CPMUnknown::CPMUnknown;
	void SetFontID(int32 font) override { fFont = font; }
	int32 GetFontID() const override { return fFont; }
	void SetHiliteFontID(int32 font) override { fHiliteFont = font; }
	int32 GetHiliteFontID() const override { return fHiliteFont; }

private:
	int32 fFont = 0;
	int32 fHiliteFont = 0;
};

}  // namespace
}  // namespace ui
}  // namespace host

REGISTER_PMINTERFACE(host::ui::UIFontSpec, kUIFontSpecImpl);
