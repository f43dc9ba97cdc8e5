#pragma once

#include "ActionIDs.h"
#include "IPMUnknown.h"
#include "PMString.h"

// The actions of a menu about to be shown, as the host hands them to a component: each entry comes with the state
// and the name the host gives it, and keeps them unless the component sets others.
class IActionStateList : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_IACTIONSTATELIST;

	// Action states: a value of these flags.
	enum : int16 { kDisabled_Unselected = 0, kEnabledAction = 1, kSelectedAction = 2 };

	virtual int32 Length() const = 0;
	// kInvalidActionID outside 0 to Length() - 1; the setters then do nothing.
	virtual ActionID GetNthAction(int32 n) const = 0;
	virtual int16 GetNthActionState(int32 n) const = 0;
	virtual void SetNthActionState(int32 n, int16 state) = 0;
	// The item's text: a string key, translated when shown, or a text marked not translatable, shown as it stands.
	virtual PMString GetNthActionName(int32 n) const = 0;
	virtual void SetNthActionName(int32 n, const PMString& name) = 0;
	virtual bool16 HasNthActionName(int32 n) const = 0;

	virtual void AddAction(const ActionID& action, int16 state, const PMString& name) = 0;
};
