/*
 * Links document signals to the observer that sits on the signalled document: the signal's data
 * gives the document, and the signal's ID decides between AutoAttach and AutoDetach. Any other
 * signal changes nothing.
 */
#include "CResponder.h"
#include "IObserver.h"
#include "ISignalMgr.h"
#include "InterfacePtr.h"
#include "NumoCheck.h"
#include "NumoUIID.h"
#include "PlugInRegistration.h"

// Attaches the document observer of a new or opened document and detaches it before the document closes.
class NumoUIResponder : public CResponder {
public:
	explicit NumoUIResponder(IPMUnknown* boss) : CResponder(boss) {}

	void Respond(ISignalMgr* signalMgr) override {
		if (!NUMO_CHECK(signalMgr)) return;
		const ServiceID signal = signalMgr->GetSignalID();
		InterfacePtr<IDocumentSignalData> documentSignalData(signalMgr, IID_IDOCUMENTSIGNALDATA);
		if (!NUMO_CHECK(documentSignalData)) return;
		const UIDRef document = documentSignalData->GetDocument();
		InterfacePtr<IObserver> documentObserver(document, IID_INUMOUIDOCUMENTOBSERVER);
		if (!NUMO_CHECK(documentObserver)) return;
		// Attaching waits until the document exists, while detaching comes before the close, when
		// its subject can still be reached.
		if (signal == kAfterNewDocSignalResponderService || signal == kAfterOpenDocSignalResponderService)
			documentObserver->AutoAttach();
		else if (signal == kBeforeCloseDocSignalResponderService)
			documentObserver->AutoDetach();
	}
};

REGISTER_PMINTERFACE(NumoUIResponder, kNumoUIResponderImpl);
