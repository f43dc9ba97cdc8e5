/*
 * Turns a double-click on a tree row into a kNumoUIClickedMessage on the subject of the dialog
 * that holds the row. The row knows nothing of inserting: it climbs to the nearest holder with a
 * dialog controller and leaves the rest to the observer attached there.
 */
#include "IDialogController.h"
#include "ISubject.h"
#include "IWidgetParent.h"
#include "InterfacePtr.h"
#include "NumoCheck.h"
#include "NumoUIInsertFunctionID.h"
#include "PlugInRegistration.h"
#include "TreeNodeEventHandler.h"

// A row of the Insert Function dialog's tree: a double-click tells the dialog, which inserts the row's function as
// OK would.
class NumoUIInsertFunctionTreeNodeEventHandler : public TreeNodeEventHandler {
public:
	explicit NumoUIInsertFunctionTreeNodeEventHandler(IPMUnknown* boss) : TreeNodeEventHandler(boss) {}
	~NumoUIInsertFunctionTreeNodeEventHandler() override = default;

	bool16 ButtonDblClk(IEvent*) override {
		InterfacePtr<IWidgetParent> nodeWidgetParent(this, IID_IWIDGETPARENT);
		if (!NUMO_CHECK(nodeWidgetParent)) return kFalse;
		InterfacePtr<IDialogController> dialogController(
			static_cast<IDialogController*>(nodeWidgetParent->QueryParentFor(IID_IDIALOGCONTROLLER)));
		if (!NUMO_CHECK(dialogController)) return kFalse;
		// The subject must be the one on the dialog controller's boss, because the dialog's
		// observer listens there under this protocol; a message on the row's own subject would not
		// reach it.
		InterfacePtr<ISubject> subject(dialogController, IID_ISUBJECT);
		if (!NUMO_CHECK(subject)) return kFalse;
		subject->Change(kNumoUIClickedMessage, kNumoUIOwnMessageProtocol, this);
		return kTrue;
	}
};

REGISTER_PMINTERFACE(NumoUIInsertFunctionTreeNodeEventHandler, kNumoUIInsertFunctionTreeNodeEventHandlerImpl);
