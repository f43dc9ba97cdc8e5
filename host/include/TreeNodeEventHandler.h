#pragma once

#include "CEventHandler.h"
#include "HostAPI.h"

// The host's handling of events on a tree row: none of its own, so that clicks go on to the tree view.
class HOST_API TreeNodeEventHandler : public CEventHandler {
public:
	explicit TreeNodeEventHandler(IPMUnknown* boss) : CEventHandler(boss) {}
	~TreeNodeEventHandler() override;
};
