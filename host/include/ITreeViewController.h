#pragma once

#include "IPMUnknown.h"
#include "NodeID.h"
#include "WidgetIDs.h"

// The selection of a tree view. A change with notification is broadcast on the tree view's subject under
// IID_ITREEVIEWCONTROLLER: kTreeSelectionChangedMessage for a change made here, kTreeSelectionChangedByClickMessage
// for one the user made with the mouse. A call that changes nothing sends nothing.
class ITreeViewController : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_ITREEVIEWCONTROLLER;

	// The selected nodes, in the order of their rows.
	virtual void GetSelectedItems(NodeIDList& selected) const = 0;
	virtual int32 CountSelectedItems() const = 0;
	virtual bool16 IsSelected(const NodeID& node) const = 0;

	// Adds the node to the selection (a tree that allows one selected row replaces it). A node that is not in the
	// tree, or is hidden under a collapsed row, is not selected.
	virtual void Select(const NodeID& node, bool16 notifyOfChange = kTrue, bool16 invalidate = kTrue) = 0;
	virtual void Deselect(const NodeID& node, bool16 notifyOfChange = kTrue, bool16 invalidate = kTrue) = 0;
	virtual void DeselectAll(bool16 notifyOfChange = kTrue, bool16 invalidate = kTrue) = 0;
	virtual void SelectAll(bool16 notifyOfChange = kTrue, bool16 invalidate = kTrue) = 0;
	virtual bool16 AllowsMultipleSelection() const = 0;
};
