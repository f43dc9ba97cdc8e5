#pragma once

#include "CObserver.h"
#include "HostAPI.h"
#include "ITriStateControlData.h"
#include "PMString.h"
#include "WidgetIDs.h"

class IPanelControlData;

// Base of observers of a panel's or dialog's widgets. A nil panel means the observer's own: the IPanelControlData
// of the observer's boss, or else of the nearest widget holding it. The setters change a widget as the program
// does, without notification unless asked, so that showing a value does not reach the observer itself.
class HOST_API CWidgetObserver : public CObserver {
public:
	explicit CWidgetObserver(IPMUnknown* boss, const PMIID& attachIID = IID_IOBSERVER);
	~CWidgetObserver() override;

	// Attaches this observer, as the interface observerIID of its boss, to the subject of the widget for the
	// protocol; false when the widget or its subject is missing. Attaching twice attaches twice.
	bool16 AttachToWidget(const WidgetID& widget, const PMIID& protocol, const PMIID& observerIID = IID_IOBSERVER,
						  IPanelControlData* panel = nil);
	bool16 DetachFromWidget(const WidgetID& widget, const PMIID& protocol, const PMIID& observerIID = IID_IOBSERVER,
							IPanelControlData* panel = nil);

	void SetTextControlData(const WidgetID& widget, const PMString& text, IPMUnknown* panel = nil,
							bool16 invalidate = kTrue, bool16 notifyOfChange = kFalse);
	PMString GetTextControlData(const WidgetID& widget, IPMUnknown* panel = nil) const;
	void SetTriStateControlData(const WidgetID& widget, ITriStateControlData::TriState state, IPMUnknown* panel = nil,
								bool16 invalidate = kTrue, bool16 notifyOfChange = kFalse);
	ITriStateControlData::TriState GetTriStateControlData(const WidgetID& widget, IPMUnknown* panel = nil) const;

protected:
	// A new reference to the panel the setters and the attachments work in.
	IPanelControlData* QueryPanel(IPMUnknown* panel) const;
};
