#pragma once

#include "AttributeBossList.h"
#include "IPMUnknown.h"
#include "TextIDs.h"

// A set of text attributes kept on a boss: the default text attributes of a workspace, the attributes of a style,
// what an attribute command applies. On a boss in a database, a change made inside a command is undone with it.
class ITextAttributes : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_ITEXTATTRIBUTES;

	virtual const AttributeBossList* GetBossList() const = 0;
	// Adds the attributes of the list, replacing those of the same classes.
	virtual void ApplyAttributes(const AttributeBossList* attributes) = 0;
	virtual void ClearOverride(const ClassID& attrClass) = 0;
	virtual void ClearAllOverrides() = 0;
};
