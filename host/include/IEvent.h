#pragma once

#include "BaseTypes.h"
#include "PMPoint.h"

// One key press or mouse action, as an event handler gets it.
class IEvent {
public:
	enum EventType : int32 { kKeyDown, kKeyUp, kLButtonDn, kLButtonUp, kRButtonDn, kRButtonUp, kMouseMove, kMouseDrag };

	// Characters of the keys that are no letters.
	static constexpr textchar kEnterKey = 3;
	static constexpr textchar kBackspaceKey = 8;
	static constexpr textchar kTabKey = 9;
	static constexpr textchar kReturnKey = 13;
	static constexpr textchar kEscapeKey = 27;
	static constexpr textchar kDeleteKey = 127;

	// Keys that give no character.
	enum VirtualKey : int32 { kNoVirtualKey, kLeftArrowKey, kRightArrowKey, kUpArrowKey, kDownArrowKey, kHomeKey, kEndKey };

	virtual EventType GetType() const = 0;
	// The character of a key event; 0 for a key that gives none and for mouse events.
	virtual textchar GetChar() const = 0;
	virtual VirtualKey GetVirtualKey() const = 0;
	// Where the mouse was, in the coordinates of the window.
	virtual PMPoint GlobalWhere() const = 0;
	// 1 for a single click, 2 for a double click.
	virtual int32 GetClickCount() const = 0;
	virtual bool16 IsDoubleClick() const { return GetClickCount() >= 2; }
	virtual bool16 ShiftKeyDown() const = 0;
	virtual bool16 CmdKeyDown() const = 0;
	virtual bool16 OptionAltKeyDown() const = 0;
	virtual bool16 ControlKeyDown() const = 0;

protected:
	virtual ~IEvent() = default;
};
