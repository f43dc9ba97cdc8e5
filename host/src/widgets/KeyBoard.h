#pragma once

#include <vector>

#include "CPMUnknown.h"
#include "IKeyBoard.h"
#include "InterfacePtr.h"

namespace host {
namespace ui {

// The application's keyboard. The widget that has the key focus is held by its boss.
class KeyBoardImpl final : public CPMUnknown<IKeyBoard> {
public:
	explicit KeyBoardImpl(IPMUnknown* boss) : CPMUnknown<IKeyBoard>(boss) {}
	~KeyBoardImpl() override;

	IKeyFocus* QueryKeyFocus() const override;
	bool16 SetKeyFocus(IPMUnknown* widget) override;

	// The boss of the widget with the focus, not counted; nil for none.
	IPMUnknown* Focus() const { return fFocus.get(); }

	// A modal dialog or alert takes the focus away without a word while it is up; when it closes, the focus comes
	// back the same way to the widget that had it, if that can still take it.
	void EnterModal();
	void LeaveModal();
	// The focus leaves, without a word, a widget that goes away, is hidden or disabled, or whose window closes.
	void DropFocusWithin(const IPMUnknown* widget);
	void Reset();

private:
	InterfacePtr<IPMUnknown> fFocus;
	std::vector<InterfacePtr<IPMUnknown>> fSaved;
};

// The application's keyboard, not counted; nil before the host has started.
KeyBoardImpl* HostKeyBoard();

// Whether the widget is the ancestor itself or held, at any depth, by it.
bool IsWithin(const IPMUnknown* widget, const IPMUnknown* ancestor);
// Whether the widget could have the key focus now: it is in a window that is shown, visible, enabled, and its
// event handler wants the focus.
bool CanTakeFocus(const IPMUnknown* widget);

}  // namespace ui
}  // namespace host
