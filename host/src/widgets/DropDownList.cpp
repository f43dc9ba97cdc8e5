/*
 * Holds the entries of a drop-down list and the index of the chosen one, as two interfaces of one
 * boss that find each other by query. The entries move or clear the choice when they change, and
 * the controller checks an index against the number of entries before it takes it. Such
 * adjustments pass kFalse for notify, so observers hear of a choice only from a Select or Refresh
 * that asks for it.
 */
#include <vector>

#include "CPMUnknown.h"
#include "IControlView.h"
#include "IDropDownListController.h"
#include "IStringListControlData.h"
#include "ISubject.h"
#include "InterfacePtr.h"
#include "PlugInRegistration.h"

namespace host {
namespace ui {
namespace {

class StringListControlData final : public CPMUnknown<IStringListControlData> {
public:
	using CPMUnknown::CPMUnknown;

	int32 Length() const override { return static_cast<int32>(fStrings.size()); }
	PMString GetString(int32 index) const override {
		return index >= 0 && index < Length() ? fStrings[static_cast<std::size_t>(index)] : PMString();
	}
	void AddString(const PMString& text, int32 at, bool16 invalidate, bool16) override {
		// A position outside the list means the end.
		if (at < 0 || at > Length()) at = Length();
		// Inserted before the choice moves, since Select checks against the new length: with entry
		// 2 of 3 chosen, an insert at 0 selects 3, which is valid only once there are 4. With
		// nothing chosen, -1 is below any position and stays.
		fStrings.insert(fStrings.begin() + at, text);
		// The chosen entry moves with its text.
		if (InterfacePtr<IDropDownListController> chosen(this, IID_IDROPDOWNLISTCONTROLLER); chosen)
			if (const int32 selected = chosen->GetSelected(); selected >= at) chosen->Select(selected + 1, invalidate, kFalse);
		Invalidate(invalidate);
	}
	void Clear(bool16 invalidate, bool16) override {
		fStrings.clear();
		if (InterfacePtr<IDropDownListController> chosen(this, IID_IDROPDOWNLISTCONTROLLER); chosen)
			chosen->Select(-1, invalidate, kFalse);
		Invalidate(invalidate);
	}

private:
	void Invalidate(bool16 invalidate) {
		if (!invalidate) return;
		if (InterfacePtr<IControlView> view(this, IID_ICONTROLVIEW); view) view->Invalidate();
	}
	std::vector<PMString> fStrings;
};

class DropDownListController : public CPMUnknown<IDropDownListController> {
public:
	using CPMUnknown::CPMUnknown;

	void Select(int32 index, bool16 invalidate, bool16 notify) override {
		InterfacePtr<IStringListControlData> entries(this, IID_ISTRINGLISTCONTROLDATA);
		// Anything outside the entries becomes -1, no choice.
		if (!entries || index < 0 || index >= entries->Length()) index = -1;
		// Compared after that check, so selecting 7 in a list of 3 with nothing chosen is no
		// change and is not told. The view is still invalidated if asked.
		const bool changed = index != fSelected;
		fSelected = index;
		if (invalidate)
			if (InterfacePtr<IControlView> view(this, IID_ICONTROLVIEW); view) view->Invalidate();
		if (!changed || !notify) return;
		if (InterfacePtr<ISubject> subject(this, IID_ISUBJECT); subject) Tell(subject);
	}
	int32 GetSelected() const override { return fSelected; }
	// Keeping the selection still checks it again: a chosen 4 becomes -1 if only 3 entries are
	// left, and that counts as a change.
	void Refresh(bool16 invalidate, bool16 keepSelection, bool16 notify) override {
		Select(keepSelection ? fSelected : -1, invalidate, notify);
	}

protected:
	virtual void Tell(ISubject* subject) { subject->Change(kPopupChangeStateMessage, IID_ISTRINGLISTCONTROLDATA, this); }

private:
	int32 fSelected = -1;
};

// A style list tells its choice also as a change of its panel data, the protocol its observers attach under.
class StyleGroupListController final : public DropDownListController {
public:
	using DropDownListController::DropDownListController;

protected:
	// The plain message goes first. An observer attached under both protocols hears of one choice
	// twice.
	void Tell(ISubject* subject) override {
		DropDownListController::Tell(subject);
		subject->Change(kPopupChangeStateMessage, IID_IPANELCONTROLDATA, this);
	}
};

}  // namespace
}  // namespace ui
}  // namespace host

REGISTER_PMINTERFACE(host::ui::StringListControlData, kStringListControlDataImpl);
REGISTER_PMINTERFACE(host::ui::DropDownListController, kDropDownListControllerImpl);
REGISTER_PMINTERFACE(host::ui::StyleGroupListController, kStyleGroupListControllerImpl);
