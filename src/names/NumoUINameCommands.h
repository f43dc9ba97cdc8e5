#pragma once

#include "ICommand.h"
#include "PMString.h"
#include "UIDRef.h"

// The model's name commands as the Names panel and the Edit Name dialog give them.
class NumoUINameCommands {
public:
	// An add or modify command with its item (the context, or the name) and its data: the name, the comment and
	// the formula's text; counted, nil (logged) when it cannot be made or lacks its data.
	static ICommand* NameCommand(const ClassID& commandClass, const UIDRef& item, const PMString& name,
								 const PMString& comment, const PMString& formula);
	// Moves the name into the context; moved, when given, is what the command reports of the name afterwards.
	static ErrorCode MoveName(const UIDRef& name, const UIDRef& context, UIDRef* moved = nullptr);
};
