#pragma once

#include "CPMUnknown.h"
#include "HostAPI.h"
#include "IControlView.h"

// The host's view of a widget; custom views derive from it and override what they draw or constrain.
class HOST_API CControlView : public CPMUnknown<IControlView> {
public:
	explicit CControlView(IPMUnknown* boss);
	~CControlView() override;

	WidgetID GetWidgetID() const override { return fWidgetID; }
	void SetWidgetID(const WidgetID& id) override { fWidgetID = id; }
	WidgetKind GetWidgetKind() const override { return fKind; }

	PMRect GetFrame() const override { return fFrame; }
	void SetFrame(const PMRect& frame, bool16 invalidate = kTrue) override;
	PMRect GetBBox() const override;
	void MoveTo(const PMPoint& leftTop, bool16 invalidate = kTrue) override;
	void Resize(const PMPoint& dimensions, bool16 invalidate = kTrue) override;
	PMPoint ConstrainDimensions(const PMPoint& desired) const override { return desired; }

	void Enable(bool16 enable = kTrue, bool16 invalidate = kTrue) override;
	void Disable(bool16 invalidate = kTrue) override;
	bool16 IsEnabled() const override;
	void Show(bool16 show = kTrue) override;
	void Hide() override { Show(kFalse); }
	bool16 IsVisible() const override;
	void Hilite(bool16 hilite = kTrue) override { fHilited = hilite != 0; }
	bool16 IsHilited() const override { return fHilited; }

	RsrcID GetRsrcID() const override { return fRsrcID; }
	void SetRsrcID(RsrcID id) override { fRsrcID = id; }

	void Invalidate() override { ++fInvalidates; }
	int32 GetInvalidateCount() const override { return fInvalidates; }
	void Draw(IViewPort*, SysRgn) override {}

	// The host sets these when it makes the widget from its layout.
	void SetWidgetKind(WidgetKind kind) { fKind = kind; }
	// Whether the widget's own state is enabled or shown, whatever holds it.
	bool16 IsEnabledItself() const { return fEnabled; }
	bool16 IsShownItself() const { return fShown; }

private:
	void FrameChanged(const PMRect& before);

	WidgetID fWidgetID;
	WidgetKind fKind = WidgetKind::kGroup;
	PMRect fFrame;
	RsrcID fRsrcID = 0;
	bool fEnabled = true;
	bool fShown = true;
	bool fHilited = false;
	int32 fInvalidates = 0;
};
