// The place gun of a document and the commands that load it and place what it holds.
#include "placegun/PlaceGun.h"

#include <algorithm>
#include <vector>

#include "CPMUnknown.h"
#include "CmdUtils.h"
#include "Command.h"
#include "HostIDs.h"
#include "IFrameList.h"
#include "IGeometry.h"
#include "IHierarchy.h"
#include "ILoadPlaceGunCmdData.h"
#include "IMultiColumnTextFrame.h"
#include "IPlaceGun.h"
#include "ISpread.h"
#include "ISpreadList.h"
#include "ITextFrameColumn.h"
#include "ITextModel.h"
#include "ITextModelCmds.h"
#include "InterfacePtr.h"
#include "LayoutIDs.h"
#include "PlugInRegistration.h"
#include "core/HostResourceRegistrar.h"
#include "layout/Geometry.h"
#include "layout/Layout.h"
#include "text/RememberValue.h"
#include "text/TextModel.h"

namespace host {
namespace placegun {

namespace {

// The list of loaded items, kept on the document boss. The commands below read it through Items
// and change it through Set; an empty list is what counts as not loaded.
class PlaceGunImpl final : public CPMUnknown<IPlaceGun> {
public:
	using CPMUnknown::CPMUnknown;

	bool16 IsLoaded() const override { return !fItems.empty(); }
	int32 CountItems() const override { return static_cast<int32>(fItems.size()); }
	UID GetNthItem(int32 n) const override {
		return n >= 0 && n < CountItems() ? fItems[static_cast<std::size_t>(n)] : kInvalidUID;
	}

	// The cast rests on the registration at the end, which puts this class on the document boss
	// under IID_IPLACEGUN. The pointer returned is not counted, so it must not outlive the
	// document.
	static PlaceGunImpl* Of(const IPMUnknown* document) {
		InterfacePtr<IPlaceGun> gun(document, IID_IPLACEGUN);
		return static_cast<PlaceGunImpl*>(gun.get());
	}
	void Set(std::vector<UID> items) {
		// RememberValue has to see the old list, so it runs before the move below replaces it.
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
	// A load replaces what the gun holds unless the maker of the command asks otherwise with
	// Set(kFalse).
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
		// The root object of the database is the document, which carries the gun; the item list
		// thus decides which document is loaded.
		PlaceGunImpl* gun = db ? PlaceGunImpl::Of(InterfacePtr<IPMUnknown>(db, db->GetRootUID(), IID_IUNKNOWN)) : nullptr;
		if (!gun || !data || ItemList().Length() == 0) return kInvalidParameterError;
		// The new list is built apart and handed over only when the whole item list has passed, so
		// one refused item leaves the gun unchanged. With A and B loaded and C in the item list,
		// replacing gives C, and adding gives A, B, C.
		std::vector<UID> items = data->Get() ? std::vector<UID>() : gun->Items();
		for (UID item : ItemList()) {
			InterfacePtr<IHierarchy> hierarchy(db, item, IID_IHIERARCHY);
			// An item with a parent already stands somewhere in the layout, and the gun takes only
			// items without one.
			if (!hierarchy || hierarchy->GetParentUID() != kInvalidUID) return kInvalidParameterError;
			items.push_back(item);
		}
		gun->Set(std::move(items));
		return kSuccess;
	}
};

// Item list: a page. What the place gun of its document holds goes onto it, its top left corner at the point where
// the user clicked (in the page's coordinates), its size as it was.
class PlaceGunPlaceCmd final : public Command {
public:
	using Command::Command;
	void SetPoint(const PMPoint& where) { fWhere = where; }

protected:
	ErrorCode Do() override {
		IDataBase* db = ItemList().GetDataBase();
		PlaceGunImpl* gun = db ? PlaceGunImpl::Of(InterfacePtr<IPMUnknown>(db, db->GetRootUID(), IID_IUNKNOWN)) : nullptr;
		if (!gun || !gun->IsLoaded() || ItemList().Length() != 1) return kInvalidParameterError;
		// The same corner serves for each item, so several loaded items land on top of one
		// another.
		for (UID item : gun->Items()) {
			InterfacePtr<IGeometry> geometry(db, item, IID_IGEOMETRY);
			const PMRect size = geometry ? geometry->GetBounds() : PMRect();
			// Only the width and height of the old bounds are kept: an item 30 wide and 40 high,
			// placed at (10, 20), gets the bounds 10, 20, 40, 60.
			const PMRect bounds(fWhere.x, fWhere.y, fWhere.x + size.Width(), fWhere.y + size.Height());
			// Checked before the item is touched, so one whose new bounds are refused is not put
			// on the page.
			if (!IsValidItemBounds(bounds)) return kInvalidParameterError;
			if (ErrorCode placed = PlaceOnPage(db, item, ItemList().At(0)); placed != kSuccess) return placed;
			if (!SetSplineBounds(db, item, bounds)) return kFailure;
		}
		gun->Set({});
		return kSuccess;
	}
	void DoNotify() override { BroadcastPageItems(ItemList().GetDataBase(), this); }

private:
	PMPoint fWhere;
};

// Item list: the document.
class PlaceGunEmptyCmd final : public Command {
public:
	using Command::Command;

protected:
	ErrorCode Do() override {
		IDataBase* db = ItemList().GetDataBase();
		PlaceGunImpl* gun = db ? PlaceGunImpl::Of(InterfacePtr<IPMUnknown>(db, db->GetRootUID(), IID_IUNKNOWN)) : nullptr;
		if (!gun || !gun->IsLoaded()) return kInvalidParameterError;
		const std::vector<UID> items = gun->Items();
		std::vector<UID> stories;
		// Stories are chosen while the frames still exist, since ShownOnlyBy walks from the story
		// to its frames and their splines. A story that also runs through a frame outside the gun
		// is left alone, text and all.
		for (UID item : items) {
			InterfacePtr<IHierarchy> spline(db, item, IID_IHIERARCHY);
			InterfacePtr<IMultiColumnTextFrame> frame(db, spline ? spline->GetChildUID(0) : kInvalidUID, IID_IMULTICOLUMNTEXTFRAME);
			if (frame && ShownOnlyBy(db, frame->GetTextModelUID(), items)) stories.push_back(frame->GetTextModelUID());
		}
		// Text goes first, by a command, while the story and its frames are still whole. The items
		// follow, and the stories come last.
		for (UID story : stories)
			if (ErrorCode emptied = EmptyStory(db, story); emptied != kSuccess) return emptied;
		for (UID item : items) Forget(db, item);
		for (UID story : stories) ForgetStory(db, story);
		gun->Set({});
		return kSuccess;
	}
	void DoNotify() override { BroadcastPageItems(ItemList().GetDataBase(), this); }

private:
	// Whether every frame of the story stands in one of the splines.
	static bool ShownOnlyBy(IDataBase* db, UID story, const std::vector<UID>& splines) {
		InterfacePtr<IFrameList> frames(db, story, IID_IFRAMELIST);
		if (!frames) return false;
		// The path leads from the column to its text frame and on to the parent, which is the
		// spline that was loaded. One frame outside the list is enough to keep the story, and so
		// is one that cannot be followed to its spline.
		for (int32 i = 0; i < frames->GetFrameCount(); ++i) {
			InterfacePtr<ITextFrameColumn> column(frames->QueryNthFrame(i));
			InterfacePtr<IHierarchy> frame(db, column ? column->GetMultiColumnTextFrameUID() : kInvalidUID, IID_IHIERARCHY);
			if (!frame || std::find(splines.begin(), splines.end(), frame->GetParentUID()) == splines.end()) return false;
		}
		return true;
	}
	static ErrorCode EmptyStory(IDataBase* db, UID story) {
		InterfacePtr<ITextModel> text(db, story, IID_ITEXTMODEL);
		InterfacePtr<ITextModelCmds> cmds(text, IID_ITEXTMODELCMDS);
		if (!text || !cmds) return kFailure;
		// The last character of a story stays: with a length of 12 the command deletes 11 from the
		// start, and with a length of 1 there is nothing to delete.
		if (text->TotalLength() <= 1) return kSuccess;
		InterfacePtr<ICommand> remove(cmds->DeleteCmd(0, text->TotalLength() - 1));
		return CmdUtils::ProcessCommand(remove);
	}
	// A page item and what it holds leave the database.
	static void Forget(IDataBase* db, UID item) {
		InterfacePtr<IHierarchy> hierarchy(db, item, IID_IHIERARCHY);
		// Children go before their parent, as the parent's hierarchy is what names them.
		for (int32 i = 0; hierarchy && i < hierarchy->GetChildCount(); ++i) Forget(db, hierarchy->GetChildUID(i));
		// The reference is let go before the object it points to is deleted.
		hierarchy.reset();
		db->DeleteUID(item);
	}
};

// Gives kInvalidUID when the document has no spread list or its first spread cannot be opened.
UID FirstPage(IDocument* document) {
	InterfacePtr<ISpreadList> spreads(document, IID_ISPREADLIST);
	InterfacePtr<ISpread> spread(::GetDataBase(document), spreads ? spreads->GetNthSpreadUID(0) : kInvalidUID,
								 IID_ISPREAD);
	return spread ? spread->GetNthPageUID(0) : kInvalidUID;
}

}  // namespace

bool Place(IDocument* document, const PMPoint& where) {
	PlaceGunImpl* gun = PlaceGunImpl::Of(document);
	// Asked before a command is made, so that an empty gun returns false without one being
	// processed.
	if (!gun || !gun->IsLoaded()) return false;
	InterfacePtr<ICommand> place(CmdUtils::CreateCommand(kPlaceGunPlaceCmdBoss));
	if (!place) return false;
	place->SetItemList(UIDList(::GetDataBase(document), {FirstPage(document)}));
	// The host makes this class: its command is PlaceGunPlaceCmd.
	static_cast<PlaceGunPlaceCmd*>(place.get())->SetPoint(where);
	return CmdUtils::ProcessCommand(place) == kSuccess;
}

bool Empty(IDocument* document) {
	PlaceGunImpl* gun = PlaceGunImpl::Of(document);
	if (!gun || !gun->IsLoaded()) return false;
	InterfacePtr<ICommand> empty(CmdUtils::CreateCommand(kPlaceGunEmptyCmdBoss));
	if (!empty) return false;
	empty->SetItemList(UIDList(::GetUIDRef(document)));
	return CmdUtils::ProcessCommand(empty) == kSuccess;
}

}  // namespace placegun
}  // namespace host

REGISTER_PMINTERFACE(host::placegun::PlaceGunImpl, kPlaceGunImpl);
REGISTER_PMINTERFACE(host::placegun::LoadPlaceGunCmdData, kLoadPlaceGunCmdDataImpl);
REGISTER_PMINTERFACE(host::placegun::LoadPlaceGunCmd, kLoadPlaceGunCmdImpl);
REGISTER_PMINTERFACE(host::placegun::PlaceGunPlaceCmd, kPlaceGunPlaceCmdImpl);
REGISTER_PMINTERFACE(host::placegun::PlaceGunEmptyCmd, kPlaceGunEmptyCmdImpl);

// The gun is added to the document boss, which is why PlaceGunImpl::Of can ask a document for it.
// The three commands are classes of their own, and only the loading one carries the data
// interface, for its replace flag.
static const host::HostResourceRegistrar gPlaceGunClasses(
	{
		ClassDef{kLoadPlaceGunCmdBoss,
				 kInvalidClass,
				 {{IID_ICOMMAND, kLoadPlaceGunCmdImpl}, {IID_ILOADPLACEGUNCMDDATA, kLoadPlaceGunCmdDataImpl}},
				 "kLoadPlaceGunCmdBoss"},
		ClassDef{kPlaceGunPlaceCmdBoss, kInvalidClass, {{IID_ICOMMAND, kPlaceGunPlaceCmdImpl}}, "kPlaceGunPlaceCmdBoss"},
		ClassDef{kPlaceGunEmptyCmdBoss, kInvalidClass, {{IID_ICOMMAND, kPlaceGunEmptyCmdImpl}}, "kPlaceGunEmptyCmdBoss"},
	},
	{AddInDef{kDocBoss, {{IID_IPLACEGUN, kPlaceGunImpl}}}});
