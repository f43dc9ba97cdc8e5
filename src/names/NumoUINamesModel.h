#pragma once

#include "INumoContextMgr.h"
#include "INumoNameTable.h"
#include "InterfacePtr.h"
#include "UID.h"

class IDataBase;
class IPanelControlData;
class IPMUnknown;

// How the Names panel's classes read the model: whether a UID is a context, and which context's name table holds
// a name; and how the tree's classes reach the panel around it.
class NumoUINamesModel {
public:
	static bool IsContext(const INumoContextMgr* contextMgr, UID uid) {
		return contextMgr && contextMgr->GetContextIndex(uid) != -1;
	}

	// The context a node of the tree stands for: a context itself, or the context that holds a name; kInvalidUID,
	// logged, when the name's context cannot be had.
	static UID ContextOf(IDataBase* db, const INumoContextMgr* contextMgr, UID uid);

	// The first context, in the context manager's order, whose name table holds the name.
	struct Owner {
		int32 contextIndex = -1;  // -1: no context holds the name
		int32 nameIndex = -1;
		InterfacePtr<INumoNameTable> nameTable;
		bool searchFailed = false;  // a context or its name table could not be had: the search stopped there (logged)
	};
	static Owner FindOwner(const INumoContextMgr* contextMgr, UID name);

	// The palette panel that holds the names tree's holder, where the column header is (a new reference); nil,
	// logged, when the tree is held by none.
	static IPanelControlData* QueryPalettePanel(const IPMUnknown* treeView);
};
