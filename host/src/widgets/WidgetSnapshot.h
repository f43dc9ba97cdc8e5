#pragma once

#include <string>
#include <vector>

#include "IControlView.h"
#include "PMString.h"

namespace host {
namespace ui {

struct WidgetState;

// A row of a tree view in view, and the widgets it shows.
struct RowState {
	int32 row = 0;
	std::string node;
	bool selected = false;
	bool expanded = false;
	std::vector<WidgetState> widgets;
};

// What the user sees of one widget.
struct WidgetState {
	WidgetID id;
	WidgetKind kind = WidgetKind::kGroup;
	std::string text;  // as shown: string keys translated; an icon's picture by its name, an expander as + or -
	bool enabled = true;
	bool visible = true;
	bool focused = false;
	bool hilited = false;  // drawn hilited, as a dialog marks one of its buttons
	int32 state = -1;  // buttons, radio buttons and check boxes: 0 unselected, 1 mixed, 2 selected
	int32 selectionStart = -1;  // edit boxes
	int32 selectionEnd = -1;
	// Drop-down lists: their entries as shown; the text is the one chosen.
	std::vector<std::string> entries;
	// Column headers: the widths of the columns.
	std::vector<int32> widths;
	// Where its frame's left edge lies in what holds it (a column header moved with the rows under it).
	PMReal left = 0;
	// Tree views: how far the rows are scrolled to the left.
	PMReal scrolledSideways = 0;
	// Tree views: every row, the first in view and the rows in view.
	int32 rowCount = 0;
	int32 firstVisibleRow = 0;
	std::vector<RowState> rows;
};

// What the user sees of a panel or dialog, widget by widget in the order of its layout.
struct ViewSnapshot {
	WidgetID root;
	std::string title;
	std::vector<WidgetState> widgets;

	// The first widget with the WidgetID outside the rows, or nil.
	const WidgetState* Find(const WidgetID& id) const;
};

ViewSnapshot Snapshot(IControlView* root);
// The widgets the holder holds, in the order of its layout, each followed by those it holds.
void SnapshotWidgets(IControlView* holder, std::vector<WidgetState>& out);
std::string Describe(const ViewSnapshot& snapshot);
std::string Describe(const WidgetState& widget);
// A text as the user sees it: a translatable string key is looked up, other texts shown as they stand.
std::string ShownText(const PMString& text);

}  // namespace ui
}  // namespace host
