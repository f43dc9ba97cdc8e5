#pragma once

#include "IDataBase.h"
#include "IPMUnknown.h"
#include "K2Vector.h"
#include "LayoutIDs.h"
#include "PMPoint.h"
#include "UID.h"

// What a command that makes a page item makes: in which database, of which class, on which page (kInvalidUID for
// none), at which points.
class INewPageItemCmdData : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_INEWPAGEITEMCMDDATA;
	virtual void Set(IDataBase* db, const ClassID& itemClass, UID parent, const K2Vector<PMPoint>& points) = 0;
	virtual IDataBase* GetDataBase() const = 0;
	virtual ClassID GetNewItemClass() const = 0;
	virtual UID GetParent() const = 0;
	virtual const K2Vector<PMPoint>& GetPoints() const = 0;
};
