#pragma once

#include "IPMUnknown.h"
#include "IViewPort.h"
#include "PMPoint.h"
#include "PMRect.h"
#include "ViewResources.h"
#include "WidgetIDs.h"

// The view of a widget: its WidgetID, where it sits, whether it shows and takes input.
// A widget is enabled when it and every widget that holds it is enabled, and visible likewise; so disabling a group
// disables what it holds without changing the state they keep of their own.
class IControlView : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_ICONTROLVIEW;

	virtual WidgetID GetWidgetID() const = 0;
	virtual void SetWidgetID(const WidgetID& id) = 0;
	virtual WidgetKind GetWidgetKind() const = 0;

	// The frame relative to the widget that holds it; the bounding box in the coordinates of its window.
	virtual PMRect GetFrame() const = 0;
	virtual void SetFrame(const PMRect& frame, bool16 invalidate = kTrue) = 0;
	virtual PMRect GetBBox() const = 0;
	virtual void MoveTo(const PMPoint& leftTop, bool16 invalidate = kTrue) = 0;
	// Gives the widget the size (width, height) as it stands.
	virtual void Resize(const PMPoint& dimensions, bool16 invalidate = kTrue) = 0;
	// The size the widget may take when the user asks for the size given; the host resizes it to the answer.
	virtual PMPoint ConstrainDimensions(const PMPoint& desired) const = 0;

	virtual void Enable(bool16 enable = kTrue, bool16 invalidate = kTrue) = 0;
	virtual void Disable(bool16 invalidate = kTrue) = 0;
	virtual bool16 IsEnabled() const = 0;
	virtual void Show(bool16 show = kTrue) = 0;
	virtual void Hide() = 0;
	virtual bool16 IsVisible() const = 0;
	virtual void Hilite(bool16 hilite = kTrue) = 0;
	virtual bool16 IsHilited() const = 0;

	// The icon of an icon widget or icon button; 0 for none.
	virtual RsrcID GetRsrcID() const = 0;
	virtual void SetRsrcID(RsrcID id) = 0;

	// Asks for the widget to be drawn again; the host counts the requests.
	virtual void Invalidate() = 0;
	virtual int32 GetInvalidateCount() const = 0;

	// Draws the widget into the view port (the update region: the part to draw again, nil for all). The host's
	// own widgets draw nothing here; a custom view draws itself.
	virtual void Draw(IViewPort* viewPort, SysRgn updateRgn = nil) = 0;
};
