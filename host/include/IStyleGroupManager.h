#pragma once

#include "IPMUnknown.h"
#include "PMString.h"
#include "TableIDs.h"
#include "TextIDs.h"
#include "UID.h"

// The styles of one kind that a workspace holds, in the order they were made; the styles are objects of the
// workspace's database, made by kNewStyleCmdBoss.
class IStyleGroupManager : public IPMUnknown {
public:
	virtual int32 GetStyleCount() const = 0;
	virtual UID GetNthStyle(int32 n) const = 0;
	// kInvalidUID when no style has the name.
	virtual UID FindByName(const PMString& name) const = 0;
	virtual ClassID GetStyleClass() const = 0;
};

class ICharStyleGroupManager : public IStyleGroupManager {
public:
	static constexpr PMIID kDefaultIID = IID_ICHARSTYLEGROUPMANAGER;
};

class IParaStyleGroupManager : public IStyleGroupManager {
public:
	static constexpr PMIID kDefaultIID = IID_IPARASTYLEGROUPMANAGER;
};

class ICellStyleGroupManager : public IStyleGroupManager {
public:
	static constexpr PMIID kDefaultIID = IID_ICELLSTYLEGROUPMANAGER;
};
