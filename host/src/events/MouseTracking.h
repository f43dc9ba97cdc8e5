#pragma once

namespace host {
namespace ui {

// The mouse button is held down while this lives: what the user does meanwhile is part of one drag. Nests.
class MouseTrackingScope {
public:
	MouseTrackingScope();
	MouseTrackingScope(const MouseTrackingScope&) = delete;
	MouseTrackingScope& operator=(const MouseTrackingScope&) = delete;
	~MouseTrackingScope();
};

bool IsMouseTracking();

}  // namespace ui
}  // namespace host
