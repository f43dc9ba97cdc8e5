#pragma once

#include "IControlView.h"
#include "TypedID.h"

namespace host {
namespace ui {

// Palette panels, as the palette panel utility and the test kit drive them.

// The panel's boss (not counted), made from its layout when it is not made yet; nil for a panel no plug-in
// declares. A panel is made hidden, with its saved data read back and the detail level it remembers shown.
IControlView* MakePalette(const WidgetID& panel);
// The panel's boss when it has been made (not counted), else nil.
IControlView* FindPalette(const WidgetID& panel);
// Showing fills its tree views and attaches the observers of its widgets and its boss (AutoAttach); hiding detaches
// them (AutoDetach) after the key focus has left it, and keeps its saved data.
bool ShowPalette(const WidgetID& panel);
bool HidePalette(const WidgetID& panel);
bool IsPaletteShown(const WidgetID& panel);
// The panel goes away, hidden first; made again, it reads its saved data back.
bool DestroyPalette(const WidgetID& panel);
// Every panel is hidden, as the user interface closes.
void HideAllPalettes();
// Every panel made writes its data to the session's store.
void WriteAllPaletteData();
// The widgets of every panel go, with nothing written to the panels' saved data: the host is quitting.
void DeleteAllPalettes();
// The user resizes the panel: its view constrains the size asked for and takes the answer.
bool ResizePalette(const WidgetID& panel, const PMPoint& desired);

}  // namespace ui
}  // namespace host
