#pragma once

#include "IDataBase.h"
#include "IPMUnknown.h"

namespace numomodel {

// The workspace whose flags apply to a document: the document's own, or, for no document, the active context's.
// A new reference, or nil.
IPMUnknown* QueryWorkspaceOf(IDataBase* document);

bool LiveUpdatesOn(IDataBase* document);
bool ShowFormulasOn(IDataBase* document);

// The document of the host's active context, or nil.
IDataBase* FrontDocumentDataBase();

// Broadcasts on the document's subject.
void Broadcast(IDataBase* document, const ClassID& change, const PMIID& protocol, const IPMUnknown* changedBy);

}  // namespace numomodel
