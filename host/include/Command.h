#pragma once

#include <string>

#include "CPMUnknown.h"
#include "HostAPI.h"
#include "ICommand.h"
#include "PMString.h"

// Base of command implementations. Do makes the change and returns kSuccess or an error; DoNotify broadcasts it
// and runs only after a successful Do. When Do fails the host undoes what it changed, so a failed command leaves
// every document as it was.
class HOST_API Command : public CPMUnknown<ICommand> {
public:
	explicit Command(IPMUnknown* boss) : CPMUnknown<ICommand>(boss) {}

	void SetItemList(const UIDList& items) override { fItemList = items; }
	const UIDList* GetItemList() const override { return &fItemList; }
	PMString GetName() const override;
	ErrorCode Execute() final;
	// What the last refusal of Do said is wrong, in words for the user; empty when it said nothing.
	const PMString& GetRefusal() const { return fRefusal; }

protected:
	virtual ErrorCode Do() = 0;
	// Do's answer when it refuses: the code, and what is wrong in words. CmdUtils::ProcessCommand hands the words
	// on as the global error string.
	ErrorCode Refuse(ErrorCode code, const std::string& why);
	virtual void DoNotify() {}
	virtual PMString CommandName() const;

	const UIDList& ItemList() const { return fItemList; }

private:
	UIDList fItemList;
	PMString fRefusal;
};
