#pragma once

class IControlView;
class IGraphicsPort;

namespace host::ui {

// Draws the window's shown widgets into the port, each before those it holds, through their views' Draw; the
// port's device coordinates are the window's.
void DrawWindow(IControlView* root, IGraphicsPort* port);

}  // namespace host::ui
