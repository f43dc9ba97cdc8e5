#include "NumoUINamesModel.h"

#include "INumoContext.h"
#include "NumoCheck.h"

NumoUINamesModel::Owner NumoUINamesModel::FindOwner(const INumoContextMgr* contextMgr, UID name) {
	Owner owner;
	if (!contextMgr) return owner;
	for (int32 i = 0; i < contextMgr->GetContextCount(); ++i) {
		InterfacePtr<INumoContext> context(contextMgr->QueryNthContext(i));
		InterfacePtr<INumoNameTable> nameTable(context, IID_INUMONAMETABLE);
		if (!NUMO_CHECK(context) || !NUMO_CHECK(nameTable)) {
			owner.searchFailed = true;
			return owner;
		}
		const int32 index = nameTable->GetNameIndex(name);
		if (index == -1) continue;
		owner.contextIndex = i;
		owner.nameIndex = index;
		owner.nameTable = nameTable;
		return owner;
	}
	return owner;
}
