#pragma once

class IControlView;
class IViewPort;

// One drawing of a widget under way: the view port it draws in and the widget drawn, with the port's coordinates
// made the widget's own and what it paints clipped to it.
class IGraphicsContext {
public:
	virtual ~IGraphicsContext() = default;
	virtual IViewPort* GetViewPort() const = 0;
	virtual IControlView* GetView() const = 0;
};
