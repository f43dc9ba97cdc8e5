#pragma once

#include <vector>

#include "CPMUnknown.h"
#include "HostAPI.h"
#include "ITreeViewWidgetMgr.h"
#include "PMString.h"
#include "RsrcSpec.h"

// Base of a tree view's widget manager. Rows come from the 'VIEW' resources registered as styles (RegisterStyles
// calls RegisterStyleWidget); the row widgets live in the database of the tree view's boss.
class HOST_API CTreeViewWidgetMgr : public CPMUnknown<ITreeViewWidgetMgr> {
public:
	enum Style : int32 { kList = 0, kTree = 1 };

	explicit CTreeViewWidgetMgr(IPMUnknown* boss, int32 style = kList);
	~CTreeViewWidgetMgr() override;

	// A row from the style of the node's widget type (the first style registered when none has the type).
	IControlView* CreateWidgetForNode(const NodeID& node) const override;
	WidgetID GetWidgetTypeForNode(const NodeID&) const override { return kInvalidWidgetID; }
	bool16 ApplyNodeIDToWidget(const NodeID& node, IControlView* widget, int32 message = 0) const override;
	bool16 ApplyDataToWidget(const NodeID&, IPanelControlData*, int32 = 0) const override { return kTrue; }
	// kList: 0; kTree: 16 for each level below the root's children.
	PMReal GetIndentForNode(const NodeID& node) const override;
	PMReal GetNodeWidgetWidth(const NodeID&) const override { return 0; }
	PMReal GetNodeWidgetHeight(const NodeID&) const override { return 0; }
	void RegisterStyles() override {}

	int32 GetStyle() const { return fStyle; }

protected:
	void RegisterStyleWidget(const WidgetID& widgetType, RsrcID rsrcID, const PluginID& plugin);
	// Sets the text of the row's widget without notification.
	void SetNodeName(IPanelControlData* row, const PMString& text, const WidgetID& textWidget) const;
	// A new row widget from a resource, in the database of the tree view's boss (counted), or nil.
	IControlView* CreateRowFromResource(const RsrcSpec& spec) const;

private:
	struct StyleEntry {
		WidgetID type;
		RsrcID rsrcID;
		PluginID plugin;
	};
	void EnsureStyles() const;

	int32 fStyle;
	mutable bool fStylesRegistered = false;
	mutable std::vector<StyleEntry> fStyles;
};
