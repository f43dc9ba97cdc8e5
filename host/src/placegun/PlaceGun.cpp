// The place gun of a document and the commands that load it and place what it holds.
#include "placegun/PlaceGun.h"

#include <vector>

#include "CPMUnknown.h"
#include "CmdUtils.h"
#include "Command.h"
#include "HostIDs.h"
#include "IHierarchy.h"
#include "ILoadPlaceGunCmdData.h"
#include "IPlaceGun.h"
#include "ISpread.h"
#include "ISpreadList.h"
#include "InterfacePtr.h"
#include "LayoutIDs.h"
#include "PlugInRegistration.h"
#include "core/HostResourceRegistrar.h"
#include "layout/Layout.h"
#include "text/RememberValue.h"

namespace host {
namespace placegun {

namespace {

class PlaceGunImpl final : public CPMUnknown<IPlaceGun> {
public:
	using CPMUnknown::CPMUnknown;

	bool16 IsLoaded() const override { return !fItems.empty(); }
	int32 CountItems() const override { return static_cast<int32>(fItems.size()); }
	UID GetNthItem(int32 n) const override {
		return n >= 0 && n < CountItems() ? fItems[static_cast<std::size_t>(n)] : kInvalidUID;
	}

	static PlaceGunImpl* Of(const IPMUnknown* document) {
		InterfacePtr<IPlaceGun> gun(document, IID_IPLACEGUN);
		return static_cast<PlaceGunImpl*>(gun.get());
	}
	void Set(std::vector<UID> items) {
		RememberValue(this, fItems);
		fItems = std::move(items);
	}
	const std::vector<UID>& Items() const { return fItems; }

private:
	std::vector<UID> fItems;
};

class LoadPlaceGunCmdData final : public CPMUnknown<ILoadPlaceGunCmdData> {
public:
	using CPMUnknown::CPMUnknown;
	void Set(bool16 replaceLoaded) override { fReplace = replaceLoaded != 0; }
	bool16 Get() const override { return fReplace; }

private:
	bool fReplace = true;
};

// Item list: page items on no page. They go into the place gun of their document.
class LoadPlaceGunCmd final : public Command {
public:
	using Command::Command;

protected:
	ErrorCode Do() override {
		IDataBase* db = ItemList().GetDataBase();
		InterfacePtr<ILoadPlaceGunCmdData> data(this, IID_ILOADPLACEGUNCMDDATA);
		PlaceGunImpl* gun = db ? PlaceGunImpl::Of(InterfacePtr<IPMUnknown>(db, db->GetRootUID(), IID_IUNKNOWN)) : nullptr;
		if (!gun || !data || ItemList().Length() == 0) return kInvalidParameterError;
		std::vector<UID> items = data->Get() ? std::vector<UID>() : gun->Items();
		for (UID item : ItemList()) {
			InterfacePtr<IHierarchy> hierarchy(db, item, IID_IHIERARCHY);
			if (!hierarchy || hierarchy->GetParentUID() != kInvalidUID) return kInvalidParameterError;
			items.push_back(item);
		}
		gun->Set(std::move(items));
		return kSuccess;
	}
};

// Item list: a page. What the place gun of its document holds goes onto it.
class PlaceGunPlaceCmd final : public Command {
public:
	using Command::Command;

protected:
	ErrorCode Do() override {
		IDataBase* db = ItemList().GetDataBase();
		PlaceGunImpl* gun = db ? PlaceGunImpl::Of(InterfacePtr<IPMUnknown>(db, db->GetRootUID(), IID_IUNKNOWN)) : nullptr;
		if (!gun || !gun->IsLoaded() || ItemList().Length() != 1) return kInvalidParameterError;
		for (UID item : gun->Items())
			if (ErrorCode placed = PlaceOnPage(db, item, ItemList().At(0)); placed != kSuccess) return placed;
		gun->Set({});
		return kSuccess;
	}
	void DoNotify() override { BroadcastPageItems(ItemList().GetDataBase(), this); }
};

UID FirstPage(IDocument* document) {
	InterfacePtr<ISpreadList> spreads(document, IID_ISPREADLIST);
	InterfacePtr<ISpread> spread(::GetDataBase(document), spreads ? spreads->GetNthSpreadUID(0) : kInvalidUID,
								 IID_ISPREAD);
	return spread ? spread->GetNthPageUID(0) : kInvalidUID;
}

}  // namespace

bool Place(IDocument* document, const PMPoint&) {
	PlaceGunImpl* gun = PlaceGunImpl::Of(document);
	if (!gun || !gun->IsLoaded()) return false;
	InterfacePtr<ICommand> place(CmdUtils::CreateCommand(kPlaceGunPlaceCmdBoss));
	if (!place) return false;
	place->SetItemList(UIDList(::GetDataBase(document), {FirstPage(document)}));
	return CmdUtils::ProcessCommand(place) == kSuccess;
}

bool Empty(IDocument* document) {
	PlaceGunImpl* gun = PlaceGunImpl::Of(document);
	if (!gun || !gun->IsLoaded()) return false;
	gun->Set({});
	return true;
}

}  // namespace placegun
}  // namespace host

REGISTER_PMINTERFACE(host::placegun::PlaceGunImpl, kPlaceGunImpl);
REGISTER_PMINTERFACE(host::placegun::LoadPlaceGunCmdData, kLoadPlaceGunCmdDataImpl);
REGISTER_PMINTERFACE(host::placegun::LoadPlaceGunCmd, kLoadPlaceGunCmdImpl);
REGISTER_PMINTERFACE(host::placegun::PlaceGunPlaceCmd, kPlaceGunPlaceCmdImpl);

static const host::HostResourceRegistrar gPlaceGunClasses(
	{
		ClassDef{kLoadPlaceGunCmdBoss,
				 kInvalidClass,
				 {{IID_ICOMMAND, kLoadPlaceGunCmdImpl}, {IID_ILOADPLACEGUNCMDDATA, kLoadPlaceGunCmdDataImpl}},
				 "kLoadPlaceGunCmdBoss"},
		ClassDef{kPlaceGunPlaceCmdBoss, kInvalidClass, {{IID_ICOMMAND, kPlaceGunPlaceCmdImpl}}, "kPlaceGunPlaceCmdBoss"},
	},
	{AddInDef{kDocBoss, {{IID_IPLACEGUN, kPlaceGunImpl}}}});
