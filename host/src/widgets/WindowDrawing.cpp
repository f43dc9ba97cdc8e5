/*
 * Draws a window by walking its visible widgets from the root down, once the port's bounds are set
 * to the root's box. A hidden widget keeps everything it holds from being drawn too.
 */
#include "widgets/WindowDrawing.h"

#include "IControlView.h"
#include "IGraphicsPort.h"
#include "IPanelControlData.h"
#include "IViewPort.h"
#include "InterfacePtr.h"
#include "drawing/GraphicsPort.h"

namespace host::ui {
namespace {

void DrawShown(IControlView* widget, IViewPort* viewPort, int32 depth) {
	// The root has depth 0, so widgets down to depth 64 are drawn and deeper ones left out, which
	// also ends the recursion if panels hold each other.
	if (!widget || !widget->IsVisible() || depth > 64) return;
	widget->Draw(viewPort, nullptr);
	InterfacePtr<IPanelControlData> held(widget, IID_IPANELCONTROLDATA);
	if (!held) return;
	for (int32 i = 0; i < held->Length(); ++i) DrawShown(held->GetWidget(i), viewPort, depth + 1);
}

}  // namespace

void DrawWindow(IControlView* root, IGraphicsPort* port) {
	InterfacePtr<IViewPort> viewPort(port, IID_IVIEWPORT);
	if (!root || !viewPort) return;
	drawing::SetViewPortBounds(port, root->GetBBox());
	DrawShown(root, viewPort, 0);
}

}  // namespace host::ui
