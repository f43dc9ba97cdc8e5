#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "PlugInResources.h"
#include "WidgetIDs.h"

// A fake panel, tree views and a dialog that the tests of the host's user interface declare in their own resources.
namespace uifakes {

constexpr PluginID kFakeUIPluginID{0x9B40};

constexpr ClassID kFakePanelBoss{0x9B41};
constexpr ClassID kRefusingEditBoxBoss{0x9B42};
constexpr ClassID kFakeTreeBoss{0x9B43};
constexpr ClassID kFakeTwoLevelTreeBoss{0x9B44};
constexpr ClassID kFakeTipTextBoss{0x9B45};
constexpr ClassID kFakeDialogBoss{0x9B46};
// The text of a fake row: an in-line edit whose observer counts its attachments and hears its commits.
constexpr ClassID kFakeRowTextBoss{0x9B47};

constexpr WidgetID kFakePanelWidgetID{0x9B80};
constexpr WidgetID kFieldA{0x9B81};  // its handler refuses to give up the key focus when told to
constexpr WidgetID kFieldB{0x9B82};
constexpr WidgetID kButton{0x9B83};
constexpr WidgetID kCheckBox{0x9B84};
constexpr WidgetID kCluster{0x9B85};
constexpr WidgetID kRadio0{0x9B86};
constexpr WidgetID kRadio1{0x9B87};
constexpr WidgetID kRadio2{0x9B88};
constexpr WidgetID kTriState{0x9B89};
constexpr WidgetID kGroup{0x9B8A};
constexpr WidgetID kGroupField{0x9B8B};
constexpr WidgetID kLabel{0x9B8C};
constexpr WidgetID kTree{0x9B8D};
constexpr WidgetID kRowText{0x9B8E};
constexpr WidgetID kRowTip{0x9B8F};
constexpr WidgetID kTwoLevelTree{0x9B90};
constexpr WidgetID kDialogField{0x9B91};
constexpr WidgetID kDialogCheck{0x9B92};
constexpr WidgetID kDialogRoot{0x9B93};
constexpr WidgetID kNestedGroup{0x9B94};
constexpr WidgetID kNestedText{0x9B95};

constexpr RsrcID kFakePanelRsrcID = 100;
constexpr RsrcID kFakeRowRsrcID = 200;
constexpr RsrcID kFakeDialogRsrcID = 300;

// What the fakes do and what they saw; reset by each test's fixture.
struct FakeState {
	std::vector<int32> items;                // the flat list's items
	std::vector<std::vector<int32>> groups;  // the two-level tree: items per group
	bool refuseFocus = false;                // kFieldA keeps the key focus
	std::vector<std::string> log;            // what the observers and handlers were told, in order
	int32 rowsFilled = 0;                    // ApplyDataToWidget calls of the flat list
	int32 attaches = 0;
	int32 detaches = 0;
	std::function<void()> onApply;           // the dialog's OK
	int32 detailDirtied = 0;
	int32 rowAttaches = 0;                   // the rows' text observers
	int32 rowDetaches = 0;
	static FakeState& Get();
	void Reset();
};

std::vector<PlugInResources> Resources();

// A line of the fakes' log: what an observer of the fake panel heard.
inline std::string Heard(const WidgetID& widget, const PMIID& protocol, const ClassID& change) {
	char buffer[64];
	std::snprintf(buffer, sizeof buffer, "Update %X %X %X", widget.Get(), protocol.Get(), change.Get());
	return buffer;
}


}  // namespace uifakes
