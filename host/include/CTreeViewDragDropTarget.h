#pragma once

#include "CDragDropTarget.h"
#include "HostAPI.h"

class IControlView;

// Base of the drag targets of tree views: as the drag moves over the tree it asks GetTarget for the row under the
// point.
class HOST_API CTreeViewDragDropTarget : public CDragDropTarget {
public:
	explicit CTreeViewDragDropTarget(IPMUnknown* boss) : CDragDropTarget(boss) {}
	~CTreeViewDragDropTarget() override;

	void DoDragWithin(const PMPoint& where) override;

	// The row widget of the tree under the point (window coordinates), not counted, and its row in row; nil, and
	// -1, below the last row or beside the tree.
	virtual IControlView* GetTarget(IControlView* treeView, int32* row, const PMPoint& where);
};
