#pragma once

#include "CEventHandler.h"
#include "HostAPI.h"

// The host's handling of clicks in a tree view. A click on a row selects it alone, with Shift the rows from the
// last clicked one, with Cmd it adds or removes the row; a click below the last row clears the selection; a click
// on a row's expander expands or collapses it. The selection change is broadcast once, by click.
class HOST_API TreeViewEventHandler : public CEventHandler {
public:
	explicit TreeViewEventHandler(IPMUnknown* boss) : CEventHandler(boss) {}
	~TreeViewEventHandler() override;

	bool16 LButtonDn(IEvent* e) override;
	bool16 ButtonDblClk(IEvent* e) override;
};
