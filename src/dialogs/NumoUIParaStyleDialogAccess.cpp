/*
 * Finds the paragraph style options dialog by climbing from a child widget through its parents,
 * and gets at the attributes of a style through the unpacker on the root object of the workspace's
 * database.
 */
#include "NumoUIParaStyleDialogAccess.h"

#include "CreateObject.h"
#include "DialogIDs.h"
#include "IActiveContext.h"
#include "ISession.h"
#include "IWidgetParent.h"
#include "IWorkspace.h"
#include "NumoCheck.h"
#include "TextIDs.h"

namespace {

// The panel and as many of its holders as a dialog's layout can nest.
constexpr int32 kMostObjectsTested = 16;

}  // namespace

UIDRef NumoUIParaStyleDialogAccess::GetTextSelectableParaDialogFromChild(const UIDRef& child) {
	UIDRef current = child;
	for (int32 tested = 0; tested < kMostObjectsTested; ++tested) {
		IDataBase* db = current.GetDataBase();
		InterfacePtr<IWidgetParent> widget(db ? static_cast<IWidgetParent*>(db->Instantiate(current.GetUID(), IID_IWIDGETPARENT))
											  : nullptr);
		if (!NUMO_CHECK(widget)) return UIDRef::gNull;
		// The class is tested before climbing, so a child that is itself the dialog is returned at
		// once.
		if (db->GetClass(current.GetUID()) == kParaStyleOptionsDialogBoss) return current;
		IPMUnknown* parent = widget->GetParent();
		// A widget without a parent leaves an empty reference: its database is nil, so the next
		// pass fails the widget check and ends the climb.
		current = parent ? ::GetUIDRef(parent) : UIDRef();
	}
	return UIDRef::gNull;
}

InterfacePtr<IStyleUnpacker> NumoUIParaStyleDialogAccess::QueryStyleUnpacker() {
	ISession* session = GetExecutionContextSession();
	// Each link is tested before the next is used, so a missing session, context or workspace ends
	// as one logged nil.
	IActiveContext* context = session ? session->GetActiveContext() : nullptr;
	IWorkspace* workspace = context ? context->GetContextWorkspace() : nullptr;
	IDataBase* db = workspace ? ::GetDataBase(workspace) : nullptr;
	InterfacePtr<IStyleUnpacker> styleUnpacker(
		db ? static_cast<IStyleUnpacker*>(db->Instantiate(db->GetRootUID(), IID_ISTYLEUNPACKER)) : nullptr);
	NUMO_CHECK(styleUnpacker);
	return styleUnpacker;
}

std::unique_ptr<AttributeBossList> NumoUIParaStyleDialogAccess::Unpack(IStyleUnpacker* unpacker, const UIDRef& style) {
	// The caller owns the unpacked list; a nil unpacker gives a nil list.
	return std::unique_ptr<AttributeBossList>(unpacker ? unpacker->UnpackStyle(style) : nullptr);
}
