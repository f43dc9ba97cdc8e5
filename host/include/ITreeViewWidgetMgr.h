#pragma once

#include "IPMUnknown.h"
#include "NodeID.h"
#include "WidgetIDs.h"

class IControlView;
class IPanelControlData;

// Makes and fills the row widgets of a tree view.
class ITreeViewWidgetMgr : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_ITREEVIEWWIDGETMGR;

	// A new row widget for the node (counted for the caller), or nil.
	virtual IControlView* CreateWidgetForNode(const NodeID& node) const = 0;
	// Rows of one type are reused for one another; the style registered for the type makes them.
	virtual WidgetID GetWidgetTypeForNode(const NodeID& node) const = 0;
	// Puts the node into the row (its ITreeNodeIDData) and fills it.
	virtual bool16 ApplyNodeIDToWidget(const NodeID& node, IControlView* widget, int32 message = 0) const = 0;
	// Fills the widgets of the row with the node's data.
	virtual bool16 ApplyDataToWidget(const NodeID& node, IPanelControlData* widgetList, int32 message = 0) const = 0;
	// How far the row is set in from the tree's left edge.
	virtual PMReal GetIndentForNode(const NodeID& node) const = 0;
	// The size the manager gives the node's row; 0: as the row widget's own frame says.
	virtual PMReal GetNodeWidgetWidth(const NodeID& node) const = 0;
	virtual PMReal GetNodeWidgetHeight(const NodeID& node) const = 0;
	virtual void RegisterStyles() = 0;
};
