// The command that adds pages to a document, and the utility that tells which page a page item stands on.
#include "CPMUnknown.h"
#include "Command.h"
#include "HostIDs.h"
#include "IDocument.h"
#include "IHierarchy.h"
#include "IIntData.h"
#include "IPageLookupUtils.h"
#include "ISpreadList.h"
#include "InterfacePtr.h"
#include "LayoutIDs.h"
#include "PlugInRegistration.h"
#include "core/HostResourceRegistrar.h"
#include "layout/Layout.h"

namespace host {
namespace {

constexpr int32 kMostPagesAtOnce = 1000;

// Item list: the document. IIntData: how many pages it gets after its last one. Afterwards the item list holds the
// new pages.
class NewPageCmd final : public Command {
public:
	using Command::Command;

protected:
	ErrorCode Do() override {
		InterfacePtr<IIntData> count(this, IID_IINTDATA);
		IDataBase* db = ItemList().GetDataBase();
		if (!count || !db || ItemList().Length() != 1) return Refuse(kInvalidParameterError, "the command names no document");
		if (count->Get() < 1 || count->Get() > kMostPagesAtOnce)
			return Refuse(kInvalidParameterError, "a document gets 1 to 1000 pages at once");
		InterfacePtr<IDocument> document(db, ItemList().At(0), IID_IDOCUMENT);
		if (!document) return Refuse(kInvalidParameterError, "the command names no document");
		if (static_cast<int64>(DocumentPages(db).size()) + count->Get() > kMaxDocumentPages)
			return Refuse(kInvalidParameterError, "a document holds at most 1000 pages");
		UIDList pages(db);
		for (int32 i = 0; i < count->Get(); ++i) {
			const UID page = AppendPage(document);
			if (page == kInvalidUID) return Refuse(kInvalidParameterError, "the document has no spread");
			pages.Append(page);
		}
		SetItemList(pages);
		return kSuccess;
	}
};

class PageLookupUtils final : public CPMUnknown<IPageLookupUtils> {
public:
	using CPMUnknown::CPMUnknown;
	int32 GetPageNumber(const UIDRef& item) const override {
		IDataBase* db = item.GetDataBase();
		if (!db) return 0;
		// A column's frame's spline stands on the page; a hierarchy is never deeper than that.
		UID at = item.GetUID();
		for (int32 up = 0; up < 8 && at != kInvalidUID; ++up) {
			if (db->GetClass(at) == kPageBoss) {
				InterfacePtr<ISpreadList> spreads(db, db->GetRootUID(), IID_ISPREADLIST);
				const int32 index = spreads ? spreads->GetPageIndex(at) : -1;
				return index < 0 ? 0 : index + 1;
			}
			InterfacePtr<IHierarchy> hierarchy(db, at, IID_IHIERARCHY);
			at = hierarchy ? hierarchy->GetParentUID() : kInvalidUID;
		}
		return 0;
	}
};

}  // namespace
}  // namespace host

REGISTER_PMINTERFACE(host::NewPageCmd, kNewPageCmdImpl);
REGISTER_PMINTERFACE(host::PageLookupUtils, kPageLookupUtilsImpl);

static const host::HostResourceRegistrar gPageClasses(
	{ClassDef{kNewPageCmdBoss, kInvalidClass, {{IID_ICOMMAND, kNewPageCmdImpl}, {IID_IINTDATA, kIntDataImpl}}, "kNewPageCmdBoss"}},
	{AddInDef{kUtilsBoss, {{IID_IPAGELOOKUPUTILS, kPageLookupUtilsImpl}}}});
