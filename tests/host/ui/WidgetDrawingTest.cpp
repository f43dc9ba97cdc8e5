// Drawing widgets: interface fonts, texts cut with an ellipsis, and the graphics context a custom view draws in.
#include <memory>

#include "AGMGraphicsContext.h"
#include "CreateObject.h"
#include "IControlView.h"
#include "IGraphicsContextArbitrator.h"
#include "IInterfaceFonts.h"
#include "ISession.h"
#include "InterfacePtr.h"
#include "StringUtils.h"
#include "UIFixture.h"
#include "drawing/GraphicsPort.h"

namespace {

class WidgetDrawingTest : public UIFixture {
protected:
	// A lookup that fails yields a default InterfaceFontInfo and no error, which is why the first
	// test asserts a size above 0 before it measures with the font.
	InterfaceFontInfo HeaderFont() const {
		InterfacePtr<IInterfaceFonts> fonts(GetExecutionContextSession(), IID_IINTERFACEFONTS);
		const InterfaceFontInfo* font = fonts ? fonts->GetInterfaceFontInfo(kHeaderTextFontID) : nullptr;
		return font ? *font : InterfaceFontInfo{};
	}
};

}  // namespace

TEST_F(WidgetDrawingTest, AnEllipsisEndsATextOnlyWhenItIsTooWide) {
	const InterfaceFontInfo font = HeaderFont();
	ASSERT_GT(font.size, 0);
	InterfacePtr<IInterfaceFonts> fonts(GetExecutionContextSession(), IID_IINTERFACEFONTS);
	EXPECT_EQ(fonts->GetInterfaceFontInfo(0x7777), nullptr);
	const struct {
		const char* text;
		PMReal width;
		bool cut;
	} cases[] = {{"Value", 98, false}, {"", 98, false}, {"A caption far too long to stand in its column", 98, true},
				 {"Wide", 1, true}};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.text);
		PMString text(c.text);
		// No text is -1 wide, so a call that leaves this out parameter alone fails the last check
		// of the loop.
		PMReal width = -1;
		StringUtils::PMEllipsizeString(text, c.width, font, &width, 1);
		const std::string shown = text.GetUTF8String();
		// E2 80 A6 is the UTF-8 form of U+2026, the single ellipsis character and not three full
		// stops.
		EXPECT_EQ(shown.ends_with("\xE2\x80\xA6"), c.cut) << shown;
		if (!c.cut) {
			EXPECT_EQ(shown, c.text);
		}
		// At width 1 not even the ellipsis need fit, so the upper bound is asked only of the
		// caption cut at 98.
		if (c.cut && c.width > 10) {
			EXPECT_LE(width, c.width);
		}
		EXPECT_NEAR(width, StringUtils::PMStringWidth(text, font), 1e-9);
	}
}

// While a context lives the arbitrator answers it and the port draws in the widget's coordinates; afterwards the
// port is as it was.
TEST_F(WidgetDrawingTest, AGraphicsContextLendsThePortTheWidgetsCoordinatesWhileItLives) {
	auto recording = std::make_unique<host::drawing::Recording>();
	// Taken before the move, because recording is empty after it. The pointer is read at the end
	// of the test, while port is still held.
	host::drawing::Recording* ops = recording.get();
	InterfacePtr<IGraphicsPort> port(host::drawing::NewPort(std::move(recording)));
	InterfacePtr<IViewPort> viewPort(port, IID_IVIEWPORT);
	ASSERT_TRUE(viewPort);
	InterfacePtr<IControlView> view(static_cast<IControlView*>(CreateObject(kGroupPanelWidgetBoss, IID_ICONTROLVIEW)));
	ASSERT_TRUE(view);
	view->SetFrame(PMRect(30, 40, 130, 60));
	InterfacePtr<IGraphicsContextArbitrator> arbitrator(GetExecutionContextSession(), IID_IGRAPHICSCONTEXTARBITRATOR);
	ASSERT_TRUE(arbitrator);
	EXPECT_EQ(arbitrator->GetCurrentContext(), nullptr);
	{
		// The inner block ends the context's life before the checks that follow: they need its
		// destructor to have run.
		AGMGraphicsContextWith<MAGMAcquireCoordSys, MAGMAcquireClip> gc(viewPort, view, nullptr);
		EXPECT_EQ(arbitrator->GetCurrentContext(), &gc);
		StringUtils::PMDrawString(&gc, StringUtils::kLeftMiddle, PMString("Hi"), PMRect(4, 2, 50, 18), HeaderFont());
	}
	EXPECT_EQ(arbitrator->GetCurrentContext(), nullptr);
	EXPECT_EQ(host::drawing::SaveDepth(port), 0);
	const host::drawing::DrawOp* shown = nullptr;
	// There is no break, so the last text drawn is the one looked at.
	for (const auto& op : ops->ops)
		if (op.kind == host::drawing::DrawOp::Kind::kShow) shown = &op;
	ASSERT_NE(shown, nullptr);
	EXPECT_EQ(shown->text, "Hi");
	EXPECT_EQ(shown->at.x, 34) << "4 into the widget, which stands at 30";
	// The rectangle runs from 2 to 18 in the widget, whose top is at 40, so text centred in it has
	// its origin strictly between 42 and 58.
	EXPECT_GT(shown->at.y, 42);
	EXPECT_LT(shown->at.y, 58);
}
