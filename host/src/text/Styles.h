#pragma once

#include "IAttrReport.h"
#include "IDataBase.h"

namespace host {

// The value of the class that a style sets, itself or through the styles it is based on; counted, nil when none of
// them sets one.
IAttrReport* QueryStyleValue(IDataBase* db, UID style, const ClassID& attrClass);

}  // namespace host
