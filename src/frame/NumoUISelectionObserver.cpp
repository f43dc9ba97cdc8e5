/*
 * Redraws the front document's views as the selection moves between table areas. A change of
 * selection is compared with the table and area remembered from the last redraw, so one that names
 * the same pair redraws nothing. The pair is written only after a redraw, and a change of table
 * attributes redraws without touching it.
 */
#include "ActiveSelectionObserver.h"
#include "IActiveContext.h"
#include "IDocument.h"
#include "IDocumentViewsUtils.h"
#include "INumoUISelectionSuite.h"
#include "ISession.h"
#include "InterfacePtr.h"
#include "NumoCheck.h"
#include "NumoUIID.h"
#include "PlugInRegistration.h"
#include "SelectionIDs.h"
#include "UtilsBoss.h"

// Has the front document's views drawn again when the selected table or cell area changes, when the selection stops
// naming one, and when the table attributes of the selection change: the labels on tables follow the selection.
class NumoUISelectionObserver : public ActiveSelectionObserver {
public:
	explicit NumoUISelectionObserver(IPMUnknown* boss) : ActiveSelectionObserver(boss, IID_INUMOUISELECTIONOBSERVER) {}

protected:
	void HandleSelectionChanged(const ISelectionMessage*) override {
		InterfacePtr<INumoUISelectionSuite> suite(fCurrentSelection, IID_INUMOUISELECTIONSUITE);
		if (!suite) {
			if (!IsRemembered()) return;
			IDocument* document = FrontDocument();
			// Without a front document the pair stays remembered, so a later change tries again.
			// This branch returns quietly where the ones below use NUMO_CHECK.
			if (!document) return;
			Redraw(document);
			Forget();
			return;
		}
		const bool16 canTable = suite->CanGetTableUID();
		const bool16 canArea = suite->CanGetSelectedArea();
		// When only one of the two can be had, neither branch runs and the remembered pair stays
		// as it is.
		if (canTable && canArea) {
			const UID table = suite->GetTableUID();
			const GridArea area = suite->GetSelectedArea();
			// Both halves must match: the same area in another table still redraws.
			if (table == fTable && area == fArea) return;
			IDocument* document = FrontDocument();
			if (!NUMO_CHECK(document)) return;
			Redraw(document);
			fTable = table;
			fArea = area;
		} else if (!canTable && !canArea) {
			if (!IsRemembered()) return;
			IDocument* document = FrontDocument();
			if (!NUMO_CHECK(document)) return;
			Redraw(document);
			Forget();
		}
	}

	void HandleSelectionAttributeChanged(const ISelectionMessage* message) override {
		if (!message || !message->WasSuiteAffected(IID_ITABLESELECTIONSUITE)) return;
		IDocument* document = FrontDocument();
		if (!NUMO_CHECK(document)) return;
		Redraw(document);
	}

private:
	bool IsRemembered() const {
		// One coordinate other than kBadCoord is enough for the area, while after Forget the
		// invalid UID alone makes this false.
		return fTable != kInvalidUID &&
			   (fArea.topRow != kBadCoord || fArea.leftCol != kBadCoord || fArea.bottomRow != kBadCoord ||
				fArea.rightCol != kBadCoord);
	}
	void Forget() {
		fTable = kInvalidUID;
		fArea = GridArea();
	}
	static IDocument* FrontDocument() {
		ISession* session = GetExecutionContextSession();
		IActiveContext* context = session ? session->GetActiveContext() : nullptr;
		return context ? context->GetContextDocument() : nullptr;
	}
	static void Redraw(IDocument* document) { Utils<IDocumentViewsUtils>()->InvalidateViews(document); }

	UID fTable = kInvalidUID;
	GridArea fArea;
};

REGISTER_PMINTERFACE(NumoUISelectionObserver, kNumoUISelectionObserverImpl);
