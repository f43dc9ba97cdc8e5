// The data of the host's widgets: texts, edit box selections, tri-states and the parent chain.
#include <algorithm>

#include "CPMUnknown.h"
#include "CreateObject.h"
#include "IControlView.h"
#include "IPanelControlData.h"
#include "ISubject.h"
#include "ITextControlData.h"
#include "ITriStateControlData.h"
#include "IWidgetIDData.h"
#include "IWidgetParent.h"
#include "InterfacePtr.h"
#include "PlugInRegistration.h"
#include "widgets/EditBox.h"
#include "widgets/WidgetFactory.h"

namespace host {
namespace ui {

namespace {

// The protocol tells observers which interface changed. A widget without a subject stays silent.
void BroadcastOn(const IPMUnknown* widget, const ClassID& message, const PMIID& protocol) {
	InterfacePtr<ISubject> subject(widget, IID_ISUBJECT);
	if (subject) subject->Change(message, protocol, nullptr);
}

void InvalidateView(const IPMUnknown* widget) {
	InterfacePtr<IControlView> view(widget, IID_ICONTROLVIEW);
	if (view) view->Invalidate();
}

// The text of a static text, a button's label, or a group's title.
class TextControlData final : public CPMUnknown<ITextControlData> {
public:
	using CPMUnknown::CPMUnknown;
	// Broadcasts even when the text is the same as before. The last argument makes no difference
	// here, as this text is not typed into.
	void SetString(const PMString& text, bool16 invalidate, bool16 notifyOfChange, bool16) override {
		fText = text;
		if (invalidate) InvalidateView(this);
		if (notifyOfChange) BroadcastOn(this, kTextChangeStateMessage, IID_ITEXTCONTROLDATA);
	}
	const PMString& GetString() const override { return fText; }

private:
	PMString fText;
};

class WidgetIDData final : public CPMUnknown<IWidgetIDData> {
public:
	using CPMUnknown::CPMUnknown;
	void Set(const WidgetID& widget) override { fWidget = widget; }
	WidgetID Get() const override { return fWidget; }

private:
	WidgetID fWidget;
};

// The state of a button, check box or radio button. Every change goes through SetState, which
// keeps the radio buttons of a group exclusive.
class TriStateControlData final : public CPMUnknown<ITriStateControlData> {
public:
	using CPMUnknown::CPMUnknown;

	TriState GetState() const override { return fState; }
	void SetState(TriState state, bool16 invalidate, bool16 notifyOfChange) override {
		// A value outside the three states counts as unselected.
		if (state != kUnselected && state != kIndeterminate && state != kSelected) state = kUnselected;
		if (state == fState) return;
		// The others are cleared before this one is set, so their observers hear of it first and
		// do not find two radio buttons selected.
		if (state == kSelected) UnselectOtherRadios(invalidate, notifyOfChange);
		fState = state;
		if (invalidate) InvalidateView(this);
		if (notifyOfChange)
			BroadcastOn(this, state == kSelected ? kTrueStateMessage : state == kUnselected ? kFalseStateMessage
																							: kMixedStateMessage,
						IID_ITRISTATECONTROLDATA);
	}
	void Select(bool16 invalidate, bool16 notify) override { SetState(kSelected, invalidate, notify); }
	void Deselect(bool16 invalidate, bool16 notify) override { SetState(kUnselected, invalidate, notify); }
	void SetIndeterminate(bool16 invalidate, bool16 notify) override { SetState(kIndeterminate, invalidate, notify); }
	bool16 IsSelected() const override { return fState == kSelected; }
	bool16 IsDeselected() const override { return fState == kUnselected; }
	bool16 IsIndeterminate() const override { return fState == kIndeterminate; }

private:
	// The radio buttons of a cluster exclude each other: the nearest cluster holding this one, else its holder.
	void UnselectOtherRadios(bool16 invalidate, bool16 notify) {
		InterfacePtr<IControlView> self(this, IID_ICONTROLVIEW);
		if (!self || self->GetWidgetKind() != WidgetKind::kRadioButton) return;
		InterfacePtr<IWidgetParent> parent(this, IID_IWIDGETPARENT);
		// Starts as the direct holder and is replaced if a cluster is found further up. For a
		// radio button in a group panel inside a cluster, the whole cluster is searched; without a
		// cluster, just what is below the group panel.
		IPMUnknown* holder = parent ? parent->GetParent() : nullptr;
		for (IPMUnknown* up = holder; up;) {
			InterfacePtr<IControlView> view(up, IID_ICONTROLVIEW);
			if (view && view->GetWidgetKind() == WidgetKind::kCluster) {
				holder = up;
				break;
			}
			InterfacePtr<IWidgetParent> next(up, IID_IWIDGETPARENT);
			up = next ? next->GetParent() : nullptr;
		}
		InterfacePtr<IControlView> group(holder, IID_ICONTROLVIEW);
		if (!group) return;
		for (auto& widget : WidgetsBelow(group)) {
			if (widget->GetWidgetKind() != WidgetKind::kRadioButton || IsSameObject(widget, this)) continue;
			InterfacePtr<ITriStateControlData> radio(widget, IID_ITRISTATECONTROLDATA);
			// Setting kUnselected does not come back into this method, so the buttons cannot clear
			// each other in a loop. An indeterminate button is cleared as well.
			if (radio && radio->GetState() != kUnselected) radio->SetState(kUnselected, invalidate, notify);
		}
	}

	TriState fState = kUnselected;
};

class WidgetParent final : public CPMUnknown<IWidgetParent> {
public:
	using CPMUnknown::CPMUnknown;
	IPMUnknown* GetParent() const override { return fParent; }
	void SetParent(IPMUnknown* parent) override { fParent = BossOf(parent); }
	// Starts at the parent, so the widget's own interface is not found. The result is counted and
	// the caller has to release it; nil means that no holder has the interface.
	IPMUnknown* QueryParentFor(const PMIID& interfaceID) const override {
		for (IPMUnknown* up = fParent; up;) {
			if (IPMUnknown* found = up->QueryInterface(interfaceID)) return found;
			InterfacePtr<IWidgetParent> next(up, IID_IWIDGETPARENT);
			up = next ? next->GetParent() : nullptr;
		}
		return nullptr;
	}

private:
	IPMUnknown* fParent = nullptr;  // the holder keeps this widget, not the other way round
};

}  // namespace

void EditBoxText::SetString(const PMString& text, bool16 invalidate, bool16 notifyOfChange, bool16 notifyDuringTyping) {
	fText = text;
	// Puts the caret at the end. The text has to be set first, because SetSelection clamps to the
	// current length.
	if (EditBoxSelection* selection = EditBoxSelectionOf(this)) selection->SetSelection(fText.Length(), fText.Length());
	if (invalidate) InvalidateView(this);
	if (notifyOfChange) {
		// A change announced as typing counts as the user's, so the next Commit reports it. Any
		// other call leaves fChanged as it was.
		if (notifyDuringTyping) fChanged = true;
		Broadcast(kTextChangeStateMessage);
	}
}

// Expects 0 <= start <= end <= length, as the range is not clamped here. Typing "xyz" over 1 to 3
// of "abcd" removes "bc", inserts at 1, 2 and 3 to give "axyzd", and puts the caret at 4. The
// maximum number of characters is not applied here either.
void EditBoxText::Type(int32 start, int32 end, const std::u32string& typed) {
	fText.Remove(start, end - start);
	for (std::size_t i = 0; i < typed.size(); ++i) fText.InsertW(typed[i], start + static_cast<int32>(i));
	fText.SetTranslatable(kFalse);
	fChanged = true;
	const int32 caret = start + static_cast<int32>(typed.size());
	if (EditBoxSelection* selection = EditBoxSelectionOf(this)) selection->SetSelection(caret, caret);
	InvalidateView(this);
	Broadcast(kTextChangeStateMessage);
}

void EditBoxText::Commit() {
	if (!fChanged) return;
	// Cleared before the broadcast, so an observer that commits again sends nothing twice, and one
	// that types marks the text as changed anew.
	fChanged = false;
	Broadcast(kTextCommittedMessage);
}

void EditBoxText::Broadcast(const ClassID& message) { BroadcastOn(this, message, IID_ITEXTCONTROLDATA); }

int32 EditBoxSelection::TextLength() const {
	InterfacePtr<ITextControlData> text(this, IID_ITEXTCONTROLDATA);
	return text ? text->GetString().Length() : 0;
}

// Clamped again on reading, as the text may have become shorter since the selection was set.
int32 EditBoxSelection::GetSelectionStart() const { return std::min(fStart, TextLength()); }

int32 EditBoxSelection::GetSelectionEnd() const { return std::min(fEnd, TextLength()); }

// Accepts the ends in either order and beyond the text: with five characters, 9 and 2 become 2 and
// 5. Equal ends are a caret.
void EditBoxSelection::SetSelection(int32 start, int32 end) {
	const int32 length = TextLength();
	start = std::clamp(start, 0, length);
	end = std::clamp(end, 0, length);
	if (end < start) std::swap(start, end);
	fStart = start;
	fEnd = end;
}

void EditBoxSelection::SelectAll() { SetSelection(0, TextLength()); }

// The cast gives nil for a text of another class, such as a button's label. The pointer is not
// counted, so it holds just as long as the widget's boss.
EditBoxText* EditBoxTextOf(const IPMUnknown* widget) {
	InterfacePtr<ITextControlData> text(widget, IID_ITEXTCONTROLDATA);
	return dynamic_cast<EditBoxText*>(text.get());
}

EditBoxSelection* EditBoxSelectionOf(const IPMUnknown* widget) {
	InterfacePtr<IEditBoxAttributes> selection(widget, IID_IEDITBOXATTRIBUTES);
	return dynamic_cast<EditBoxSelection*>(selection.get());
}

}  // namespace ui
}  // namespace host

REGISTER_PMINTERFACE(host::ui::TextControlData, kTextControlDataImpl);
// The boss table names this ID for edit boxes. With another class behind it, EditBoxTextOf would
// return nil for them.
REGISTER_PMINTERFACE(host::ui::EditBoxText, kEditBoxTextControlDataImpl);
REGISTER_PMINTERFACE(host::ui::EditBoxSelection, kEditBoxAttributesImpl);
REGISTER_PMINTERFACE(host::ui::TriStateControlData, kTriStateControlDataImpl);
REGISTER_PMINTERFACE(host::ui::WidgetParent, kWidgetParentImpl);
REGISTER_PMINTERFACE(host::ui::WidgetIDData, kWidgetIDDataImpl);
