/*
 * Paints the report header from fixed column positions. Draw lays down the gradient first, then
 * the outline and separators, and the captions last, since later drawing covers earlier. The
 * caption boxes and separators are separate tables, so a change of column width has to be made in
 * both.
 */
#include "AGMGraphicsContext.h"
#include "CControlView.h"
#include "IGraphicsContextArbitrator.h"
#include "IGraphicsPort.h"
#include "IInterfaceFonts.h"
#include "ISession.h"
#include "InterfacePtr.h"
#include "NumoUIID.h"
#include "PlugInRegistration.h"
#include "StringUtils.h"

namespace {

struct Caption {
	const char* key;
	PMRect box;
};
constexpr Caption kCaptions[] = {
	{"qy14f7kNumoUIFormulaKey", PMRect(4, 2, 242, 22)},
	{"qy14f7kNumoUIValueKey", PMRect(244, 2, 342, 22)},
	{"qy14f7kNumoUIAddressKey", PMRect(344, 2, 442, 22)},
};
// The width of the two narrower boxes, 342 - 244 and 442 - 344. The first caption is held to it
// too, though its box is 238 wide.
constexpr PMReal kCaptionWidth = 98;
constexpr PMReal kSeparators[] = {240, 340, 440};

}  // namespace

// The column header over the Create Report dialog's tree: a gray gradient in a frame, the lines between the formula,
// value and address columns, and their captions, each shortened with an ellipsis to fit.
class NumoUICreateReportHeaderWidgetControlView : public CControlView {
public:
	explicit NumoUICreateReportHeaderWidgetControlView(IPMUnknown* boss) : CControlView(boss) {}

	void Draw(IViewPort* viewPort, SysRgn updateRgn) override {
		AGMGraphicsContextWith<MAGMAcquireCoordSys, MAGMAcquireClip> gc(viewPort, this, updateRgn);
		InterfacePtr<IGraphicsPort> gPort(gc.GetViewPort(), IID_IGRAPHICSPORT);
		if (!gPort) return;
		gPort->gsave();
		const PMRect frame = GetFrame();
		// Built from the frame's size alone, so its position in the parent plays no part. A frame
		// 23 high gives a bottom of 22.
		const PMRect r(1, 0, frame.Width() - 1, frame.Height() - 1);
		const PMReal h = r.bottom - r.top;
		// One line per unit, from gray 254/255 at the top towards 225/255; with h = 22 the middle
		// line, y = 11, gets 239.5/255. The small margin stops an extra line at h when y falls
		// just short of it by rounding. With no height the loop never runs, so nothing is divided
		// by zero.
		for (PMReal y = 0; y < h - 1e-8; y += 1) {
			const PMReal gray = (254 - 29 * y / h) / 255;
			gPort->setrgbcolor(gray, gray, gray);
			gPort->newpath();
			gPort->moveto(r.left, r.top + y);
			gPort->lineto(r.right, r.top + y);
			gPort->stroke();
		}
		gPort->setrgbcolor(0.8, 0.8, 0.8);
		gPort->newpath();
		gPort->rectpath(r.left, r.top, r.right - r.left, h);
		gPort->stroke();
		gPort->setrgbcolor(0.8, 0.8, 0.8);
		for (PMReal x : kSeparators) {
			gPort->newpath();
			gPort->moveto(r.left + x, r.top);
			gPort->lineto(r.left + x, r.bottom);
			gPort->stroke();
		}
		DrawCaptions();
		gPort->grestore();
	}

private:
	static void DrawCaptions() {
		ISession* session = GetExecutionContextSession();
		InterfacePtr<IGraphicsContextArbitrator> arbitrator(session, IID_IGRAPHICSCONTEXTARBITRATOR);
		IGraphicsContext* context = arbitrator ? arbitrator->GetCurrentContext() : nullptr;
		InterfacePtr<IInterfaceFonts> fonts(session, IID_IINTERFACEFONTS);
		const InterfaceFontInfo* font = fonts ? fonts->GetInterfaceFontInfo(kHeaderTextFontID) : nullptr;
		// Without a context or font the header still shows its gradient and lines, only without
		// captions.
		if (!context || !font) return;
		for (const Caption& caption : kCaptions) {
			PMString text(caption.key);
			// Translation must precede the shortening, because a key cut short would no longer be
			// found.
			text.Translate();
			StringUtils::PMEllipsizeString(text, kCaptionWidth, *font, nil, 1);
			StringUtils::PMDrawString(context, StringUtils::kLeftMiddle, text, caption.box, *font, 0, kFalse, kTrue, 0);
		}
	}
};

REGISTER_PMINTERFACE(NumoUICreateReportHeaderWidgetControlView, kNumoUICreateReportHeaderWidgetControlViewImpl);
