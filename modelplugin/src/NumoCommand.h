#pragma once

#include <vector>

#include "Command.h"
#include "IDataBase.h"
#include "InterfacePtr.h"
#include "NumoWorkspace.h"

namespace numomodel {

// How many of the model's commands are making their change now: the text they write is no user's edit.
int32 ModelCommandDepth();

// Base of the model's commands: the data on the command's own boss, the database of its items, and the broadcast
// on that document with the command as changedBy.
class NumoCommand : public Command {
public:
	using Command::Command;

protected:
	ErrorCode Do() final;
	virtual ErrorCode Change() = 0;

	template <class I>
	InterfacePtr<I> Data(const PMIID& iid) const {
		return InterfacePtr<I>(this, iid);
	}
	IDataBase* DB() const { return ItemList().GetDataBase(); }
	std::vector<UID> Items() const { return std::vector<UID>(ItemList().begin(), ItemList().end()); }
	void Notify(const ClassID& change, const PMIID& protocol) const { Broadcast(DB(), change, protocol, this); }
};

}  // namespace numomodel
