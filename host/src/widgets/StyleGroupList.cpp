// A style drop-down: fixed items, then the styles of one kind of the front document's workspace.
#include <vector>

#include "CPMUnknown.h"
#include "CreateObject.h"
#include "IActiveContext.h"
#include "IDropDownListController.h"
#include "ISession.h"
#include "IStringListControlData.h"
#include "IStyleGroupListControlData.h"
#include "IStyleGroupManager.h"
#include "IStyleInfo.h"
#include "IWorkspace.h"
#include "InterfacePtr.h"
#include "PlugInRegistration.h"

namespace host {
namespace ui {
namespace {

// The drop-down's entries are fFixed followed by fStyles, so entry fFixed.size() + i belongs to
// fStyles[i]. The texts and the selection live in other interfaces of the same boss; this class
// translates between their indexes and style UIDs.
class StyleGroupListControlData final : public CPMUnknown<IStyleGroupListControlData> {
public:
	using CPMUnknown::CPMUnknown;

	void Clear() override {
		fFixed.clear();
		fStyles.clear();
		if (InterfacePtr<IStringListControlData> entries(this, IID_ISTRINGLISTCONTROLDATA); entries)
			entries->Clear(kTrue, kFalse);
	}
	// Just recorded, like the style group manager below; the entry appears with the next Rebuild.
	void AddFixedItem(const PMString& name) override { fFixed.push_back(name); }
	void SetStyleGroupManager(const PMIID& groupManager) override { fGroup = groupManager; }

	void Rebuild(bool16 keepSelection) override {
		// Read before the lists are cleared, because the selected index means nothing without the
		// old fStyles.
		const UID chosen = keepSelection ? GetSelectedUID() : kInvalidUID;
		InterfacePtr<IStringListControlData> entries(this, IID_ISTRINGLISTCONTROLDATA);
		if (!entries) return;
		entries->Clear(kTrue, kFalse);
		fStyles.clear();
		for (const PMString& item : fFixed) entries->AddString(item, IStringListControlData::kEnd, kFalse, kFalse);
		ISession* session = GetExecutionContextSession();
		IActiveContext* context = session ? session->GetActiveContext() : nullptr;
		IWorkspace* workspace = context ? context->GetContextWorkspace() : nullptr;
		InterfacePtr<IStyleGroupManager> group(
			workspace && fGroup.IsValid() ? static_cast<IStyleGroupManager*>(workspace->QueryInterface(fGroup)) : nullptr);
		IDataBase* db = ::GetDataBase(workspace);
		for (int32 i = 0; group && i < group->GetStyleCount(); ++i) {
			const UID style = group->GetNthStyle(i);
			InterfacePtr<IStyleInfo> info(db, style, IID_ISTYLEINFO);
			if (!info) continue;
			PMString name = info->GetName();
			// A style's name is document data, not a key to look up in the translations.
			name.SetTranslatable(kFalse);
			// The UID and its entry are added together, after the check for a missing info; a UID
			// without an entry would shift the styles after it.
			fStyles.push_back(style);
			entries->AddString(name, IStringListControlData::kEnd, kFalse, kFalse);
		}
		// Selects by UID, since the style may now have another index. If it is gone, SelectUID
		// falls back to the first fixed item, and no one is notified.
		if (chosen != kInvalidUID) SelectUID(chosen, kTrue, kFalse);
	}

	// With two fixed items and styles A, B, C, choosing B selects index 2 + 1 = 3. An unknown or
	// invalid UID selects index 0, or -1 when there are no fixed items.
	void SelectUID(UID style, bool16 invalidate, bool16 notify) override {
		int32 index = fFixed.empty() ? -1 : 0;
		for (std::size_t i = 0; i < fStyles.size(); ++i)
			if (style != kInvalidUID && fStyles[i] == style) index = static_cast<int32>(fFixed.size() + i);
		Choose(index, invalidate, notify);
	}
	bool16 SelectFixedItem(const PMString& name, bool16 invalidate, bool16 notify) override {
		PMString wanted(name);
		wanted.Translate();
		for (std::size_t i = 0; i < fFixed.size(); ++i) {
			PMString item(fFixed[i]);
			item.Translate();
			// Matches either the name as it was added or its translation, so callers may pass a
			// key or the displayed text.
			if (fFixed[i] == name || item == wanted) {
				Choose(static_cast<int32>(i), invalidate, notify);
				return kTrue;
			}
		}
		return kFalse;
	}
	// The reverse of SelectUID: with two fixed items, index 3 gives fStyles[1], while index 1
	// gives -1 and so kInvalidUID.
	UID GetSelectedUID() const override {
		const int32 index = Chosen() - static_cast<int32>(fFixed.size());
		return index >= 0 && index < static_cast<int32>(fStyles.size()) ? fStyles[static_cast<std::size_t>(index)]
																			: kInvalidUID;
	}
	PMString GetSelectedFixedItemName() const override {
		const int32 index = Chosen();
		return index >= 0 && index < static_cast<int32>(fFixed.size()) ? fFixed[static_cast<std::size_t>(index)] : PMString();
	}

private:
	int32 Chosen() const {
		InterfacePtr<IDropDownListController> controller(this, IID_IDROPDOWNLISTCONTROLLER);
		return controller ? controller->GetSelected() : -1;
	}
	void Choose(int32 index, bool16 invalidate, bool16 notify) {
		if (InterfacePtr<IDropDownListController> controller(this, IID_IDROPDOWNLISTCONTROLLER); controller)
			controller->Select(index, invalidate, notify);
	}

	std::vector<PMString> fFixed;
	std::vector<UID> fStyles;  // the entries after the fixed items
	PMIID fGroup;
};

}  // namespace
}  // namespace ui
}  // namespace host

REGISTER_PMINTERFACE(host::ui::StyleGroupListControlData, kStyleGroupListControlDataImpl);
