#pragma once

#include "CPMUnknown.h"
#include "HostAPI.h"
#include "IDialogController.h"
#include "ITriStateControlData.h"
#include "PMString.h"

class IPanelControlData;

// Base of dialog controllers: every field valid, nothing to initialise or apply. The helpers work on the dialog's
// widgets (a nil panel: the dialog's own).
class HOST_API CDialogController : public CPMUnknown<IDialogController> {
public:
	explicit CDialogController(IPMUnknown* boss) : CPMUnknown<IDialogController>(boss) {}
	~CDialogController() override;

	void InitializeDialogFields(IActiveContext*) override {}
	WidgetID ValidateDialogFields(IActiveContext*) override { return kInvalidWidgetID; }
	void ApplyDialogFields(IActiveContext*, const WidgetID&) override {}
	void ApplyDialog(const WidgetID& widgetID) override;

protected:
	void SetTextControlData(const WidgetID& widget, const PMString& text, IPanelControlData* panel = nil,
							bool16 invalidate = kTrue, bool16 notifyOfChange = kTrue);
	PMString GetTextControlData(const WidgetID& widget, IPanelControlData* panel = nil) const;
	void SetTriStateControlData(const WidgetID& widget, ITriStateControlData::TriState state,
								IPanelControlData* panel = nil, bool16 invalidate = kTrue,
								bool16 notifyOfChange = kTrue);
	ITriStateControlData::TriState GetTriStateControlData(const WidgetID& widget, IPanelControlData* panel = nil) const;
	// The selected radio button of a cluster, kInvalidWidgetID when none is; selecting one unselects the others.
	WidgetID GetSelectedClusterWidget(const WidgetID& cluster, IPanelControlData* panel = nil) const;
	void SetSelectedClusterWidget(const WidgetID& radio, IPanelControlData* panel = nil, bool16 notifyOfChange = kTrue);
	// A new reference to the dialog's widgets (or the panel given, referenced again).
	IPanelControlData* QueryPanel(IPanelControlData* panel) const;
};
