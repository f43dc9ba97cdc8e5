#pragma once

#include "CPMUnknown.h"
#include "HostAPI.h"
#include "ICommand.h"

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

protected:
	virtual ErrorCode Do() = 0;
	virtual void DoNotify() {}
	virtual PMString CommandName() const;

	const UIDList& ItemList() const { return fItemList; }

private:
	UIDList fItemList;
};
