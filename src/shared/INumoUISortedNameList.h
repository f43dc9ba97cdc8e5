#pragma once

#include "IPMUnknown.h"
#include "NumoUIID.h"
#include "UID.h"

// The contexts of the front document and their names as one list in the model's order, each context followed by its
// names: a snapshot, taken by Init, from which the names tree takes the children of a context.
class INumoUISortedNameList : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_INUMOUISORTEDNAMELIST;

	// Takes the snapshot again from the front document; empty when there is none.
	virtual void Init() = 0;
	// Does nothing: the list keeps the model's order.
	virtual void Sort(int32 column, int16 direction) = 0;
	// The nth child (from 0) of the parent: the root's from the model, a context's from the snapshot; kInvalidUID
	// when the snapshot holds no such child.
	virtual UID GetNthListItemChild(UID parent, int32 n) = 0;
	// The child's position among the parent's children; -1 when the snapshot holds either not.
	virtual int32 GetListItemChildIndex(UID parent, UID child) = 0;
	// How many children the snapshot holds for the parent: the root's from the model, a context's names as the
	// snapshot has them, 0 for anything else. Counted from the snapshot, a context never has more children than it
	// can give.
	virtual int32 GetListItemChildCount(UID parent) = 0;
};
