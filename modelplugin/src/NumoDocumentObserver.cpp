// Keeps the formulas of a document in step with the text they read: a change the user makes (not one of
// the model's own commands) has the formulas evaluated again, when live updates are on, and shown again.
#include <vector>

#include "CObserver.h"
#include "CResponder.h"
#include "CServiceProvider.h"
#include "CmdUtils.h"
#include "CreateObject.h"
#include "ISignalMgr.h"
#include "ISubject.h"
#include "InterfacePtr.h"
#include "NumoCommand.h"
#include "NumoFormulaEngine.h"
#include "NumoModelIDs.h"
#include "NumoModelImpls.h"
#include "PlugInRegistration.h"
#include "TextIDs.h"

namespace numomodel {

namespace {

int32 gCommandDepth = 0;

// The text and its attributes; a table's cells are text of its story.
const PMIID kWatched[] = {IID_ITEXTMODEL, IID_ITEXTATTRCHANGE};

class DocumentObserver final : public CObserver {
public:
	explicit DocumentObserver(IPMUnknown* boss) : CObserver(boss, IID_INUMODOCUMENTOBSERVER) {}

	void AutoAttach() override {
		InterfacePtr<ISubject> subject(this, IID_ISUBJECT);
		if (!subject) return;
		for (PMIID protocol : kWatched)
			if (!subject->IsAttached(this, protocol, IID_INUMODOCUMENTOBSERVER))
				subject->AttachObserver(ISubject::kBothAttachments, this, protocol, IID_INUMODOCUMENTOBSERVER);
	}
	void AutoDetach() override {
		InterfacePtr<ISubject> subject(this, IID_ISUBJECT);
		if (!subject) return;
		for (PMIID protocol : kWatched)
			if (subject->IsAttached(ISubject::kBothAttachments, this, protocol, IID_INUMODOCUMENTOBSERVER))
				subject->DetachObserver(ISubject::kBothAttachments, this, protocol, IID_INUMODOCUMENTOBSERVER);
	}

	// What the model writes itself is no reason to look again.
	void Update(const ClassID&, ISubject*, const PMIID&, void*) override {
		if (ModelCommandDepth() == 0) fStale = true;
	}

	// Once per batch of changes.
	void LazyUpdate(ISubject*, const PMIID&, const LazyNotificationData*) override {
		if (!fStale) return;
		fStale = false;
		FormulaListImpl* list = FormulaListOf(::GetDataBase(this));
		if (!list || list->GetCount() == 0) return;
		InterfacePtr<ICommand> refresh(CmdUtils::CreateCommand(kNumoRefreshFormulasCmdBoss));
		if (!refresh) return;
		refresh->SetItemList(list->GetUIDList());
		CmdUtils::ProcessCommand(refresh);
	}

private:
	bool fStale = false;
};

// Item list: formulas. Evaluated when live updates are on, and shown again in any case.
class RefreshFormulasCmd final : public NumoCommand {
public:
	using NumoCommand::NumoCommand;

protected:
	ErrorCode Change() override {
		if (!DB()) return kSuccess;
		return EvaluateFormulas(DB(), Items(), false, &fEvaluated);
	}
	void DoNotify() override {
		if (fEvaluated > 0) Notify(kNumoFormulaEvaluatedMessage, IID_INUMOFORMULA);
	}

private:
	int32 fEvaluated = 0;
};

class ResponderServiceProvider final : public CServiceProvider {
public:
	using CServiceProvider::CServiceProvider;
	bool16 HasMultipleIDs() const override { return kTrue; }
	void GetServiceIDs(K2Vector<ServiceID>& ids) override {
		ids.push_back(kAfterNewDocSignalResponderService);
		ids.push_back(kAfterOpenDocSignalResponderService);
		ids.push_back(kBeforeCloseDocSignalResponderService);
	}
};

class Responder final : public CResponder {
public:
	using CResponder::CResponder;
	void Respond(ISignalMgr* signal) override {
		InterfacePtr<IDocumentSignalData> data(signal, IID_IDOCUMENTSIGNALDATA);
		if (!data) return;
		const UIDRef document = data->GetDocument();
		InterfacePtr<IObserver> observer(document, IID_INUMODOCUMENTOBSERVER);
		if (!observer) return;
		if (signal->GetSignalID() == kBeforeCloseDocSignalResponderService)
			observer->AutoDetach();
		else
			observer->AutoAttach();
	}
};

}  // namespace

int32 ModelCommandDepth() { return gCommandDepth; }

ErrorCode NumoCommand::Do() {
	++gCommandDepth;
	ErrorCode result = Change();
	--gCommandDepth;
	return result;
}

}  // namespace numomodel

REGISTER_PMINTERFACE(numomodel::DocumentObserver, kNumoDocumentObserverImpl);
REGISTER_PMINTERFACE(numomodel::RefreshFormulasCmd, kNumoRefreshFormulasCmdImpl);
REGISTER_PMINTERFACE(numomodel::ResponderServiceProvider, kNumoResponderServiceProviderImpl);
REGISTER_PMINTERFACE(numomodel::Responder, kNumoResponderImpl);
