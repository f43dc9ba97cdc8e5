#pragma once

#include "IPMUnknown.h"
#include "NumoModelIDs.h"
#include "PMString.h"

class INumoFunction;

// The functions of the formula language by category, on the session. A category or function is named by its string
// key or by the key's text, letter case ignored; the empty category means every function.
class INumoFunctionRegistry : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_INUMOFUNCTIONREGISTRY;
	virtual int32 GetNumCategories() const = 0;
	// A string key; empty outside 0 to count - 1.
	virtual PMString GetNthCategory(int32 index) const = 0;
	// 0 for a category the registry does not have.
	virtual int32 GetNumFunctions(const PMString& category) const = 0;
	// A new reference, or nil outside 0 to count - 1.
	virtual INumoFunction* QueryNthFunction(int32 index, const PMString& category) const = 0;
	// A new reference to the function of that name, or nil.
	virtual INumoFunction* QueryFunction(const PMString& name) const = 0;
};
