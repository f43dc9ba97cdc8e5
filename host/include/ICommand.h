#pragma once

#include "HostIDs.h"
#include "IPMUnknown.h"
#include "PMString.h"
#include "UIDRef.h"

// A change to documents or settings, made only by processing a command.
class ICommand : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_ICOMMAND;

	virtual void SetItemList(const UIDList& items) = 0;
	virtual const UIDList* GetItemList() const = 0;
	virtual PMString GetName() const = 0;

	// Carried out by the host when the command is processed; call CmdUtils::ProcessCommand instead.
	virtual ErrorCode Execute() = 0;
};
