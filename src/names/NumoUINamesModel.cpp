/*
 * Tells where a name lives, and finds the panel around the tree. ContextOf asks the name itself
 * for its context; FindOwner searches the contexts' tables instead, which also yields the name's
 * index and its table.
 */
#include "NumoUINamesModel.h"

#include "INumoContext.h"
#include "INumoContextAccess.h"
#include "IPanelControlData.h"
#include "IWidgetParent.h"
#include "NumoCheck.h"

UID NumoUINamesModel::ContextOf(IDataBase* db, const INumoContextMgr* contextMgr, UID uid) {
	// Without a manager IsContext is false, so the UID is then treated as a name.
	if (IsContext(contextMgr, uid)) return uid;
	InterfacePtr<INumoContextAccess> contextAccess(db, uid, IID_INUMOCONTEXTACCESS);
	if (!NUMO_CHECK(contextAccess)) return kInvalidUID;
	return contextAccess->GetContextUID();
}

NumoUINamesModel::Owner NumoUINamesModel::FindOwner(const INumoContextMgr* contextMgr, UID name) {
	Owner owner;
	if (!contextMgr) return owner;
	for (int32 i = 0; i < contextMgr->GetContextCount(); ++i) {
		InterfacePtr<INumoContext> context(contextMgr->QueryNthContext(i));
		InterfacePtr<INumoNameTable> nameTable(context, IID_INUMONAMETABLE);
		if (!NUMO_CHECK(context) || !NUMO_CHECK(nameTable)) {
			// Sets this apart from a full search that found nothing, as both leave the indices at
			// -1. A null manager counts as nothing found.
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

IPanelControlData* NumoUINamesModel::QueryPalettePanel(const IPMUnknown* treeView) {
	InterfacePtr<IWidgetParent> treeViewWidget(treeView, IID_IWIDGETPARENT);
	if (!NUMO_CHECK(treeViewWidget)) return nullptr;
	InterfacePtr<IWidgetParent> treeViewWidgetParent(treeViewWidget->GetParent(), IID_IWIDGETPARENT);
	if (!NUMO_CHECK(treeViewWidgetParent)) return nullptr;
	// The panel is the tree's grandparent, two parent links up.
	InterfacePtr<IPanelControlData> palettePanelControlData(treeViewWidgetParent->GetParent(), IID_IPANELCONTROLDATA);
	if (!NUMO_CHECK(palettePanelControlData)) return nullptr;
	return palettePanelControlData.forget();
}
