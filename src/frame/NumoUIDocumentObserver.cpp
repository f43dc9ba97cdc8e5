/*
 * Listens to its document's subject and turns model notifications into redraws or a fresh
 * evaluation. AutoAttach and AutoDetach walk the same kGroups table, so what one attaches the
 * other detaches. Notices then arrive by two routes: Update gets the regular ones with their
 * change message, LazyUpdate the deferred ones by protocol alone. Table changes are acted on only
 * in Update, changed names only in LazyUpdate.
 */
#include "CObserver.h"
#include "CmdUtils.h"
#include "CreateObject.h"
#include "IDocument.h"
#include "IDocumentViewsUtils.h"
#include "INumoFormulaList.h"
#include "ISubject.h"
#include "InterfacePtr.h"
#include "NumoCheck.h"
#include "NumoModelIDs.h"
#include "NumoUIID.h"
#include "PlugInRegistration.h"
#include "UtilsBoss.h"

// Keeps a document's views in step with the model: formulas and contexts changed mean a redraw, changed names mean
// every formula of the document is evaluated again.
class NumoUIDocumentObserver : public CObserver {
public:
	explicit NumoUIDocumentObserver(IPMUnknown* boss) : CObserver(boss, IID_INUMOUIDOCUMENTOBSERVER) {}

	void AutoAttach() override {
		CObserver::AutoAttach();
		InterfacePtr<ISubject> subject(this, IID_ISUBJECT);
		if (!NUMO_CHECK(subject)) return;
		for (const Group& group : kGroups) {
			// A repeated AutoAttach adds no second attachment. The first protocol speaks for its
			// whole group, so the members of a group must always be attached and detached
			// together.
			if (subject->IsAttached(this, group.attachments[0].protocol, IID_INUMOUIDOCUMENTOBSERVER)) continue;
			for (const Attachment& a : group.attachments)
				if (a.protocol.IsValid()) subject->AttachObserver(a.type, this, a.protocol, IID_INUMOUIDOCUMENTOBSERVER);
		}
	}

	void AutoDetach() override {
		CObserver::AutoDetach();
		InterfacePtr<ISubject> subject(this, IID_ISUBJECT);
		if (!NUMO_CHECK(subject)) return;
		for (const Group& group : kGroups) {
			if (!subject->IsAttached(this, group.attachments[0].protocol, IID_INUMOUIDOCUMENTOBSERVER)) continue;
			for (const Attachment& a : group.attachments)
				if (a.protocol.IsValid()) subject->DetachObserver(a.type, this, a.protocol, IID_INUMOUIDOCUMENTOBSERVER);
		}
	}

	void Update(const ClassID& theChange, ISubject* theSubject, const PMIID& protocol, void* changedBy) override {
		InterfacePtr<IDocument> document(::GetDataBase(theSubject), UID(1), IID_IDOCUMENT);
		if (protocol == IID_INUMOCONTEXTMGR || protocol == IID_INUMOFORMULALIST) {
			RedrawViews(document);
		} else if (protocol == IID_INUMOCONTEXT) {
			// Other messages of this protocol cause no redraw here; LazyUpdate redraws for the
			// protocol whatever the change was.
			if (theChange == kNumoContextChangedMessage) RedrawViews(document);
		} else if (protocol == IID_ITABLECHANGE && theChange == kTableChangedMessage) {
			if (!NUMO_CHECK(changedBy)) return;
			// changedBy is the host's table command that made the change.
			if (::GetClass(static_cast<IPMUnknown*>(changedBy)) == kTableCommandBoss && document)
				Utils<IDocumentViewsUtils>()->InvalidateViews(document);
		}
	}

	void LazyUpdate(ISubject* theSubject, const PMIID& protocol, const LazyNotificationData*) override {
		InterfacePtr<IDocument> document(::GetDataBase(theSubject), UID(1), IID_IDOCUMENT);
		if (protocol == IID_INUMOCONTEXTMGR || protocol == IID_INUMOFORMULALIST || protocol == IID_INUMOCONTEXT) {
			RedrawViews(document);
		} else if (protocol == IID_INUMONAMETABLE) {
			// The name table is attached lazily only, so evaluation waits for the deferred notice
			// instead of running within each single name change.
			EvaluateAllFormulas(document);
		}
	}

private:
	struct Attachment {
		PMIID protocol;
		ISubject::AttachmentType type;
	};
	struct Group {
		// Room for three protocols; a group with fewer leaves the rest default-made, and the
		// IsValid tests in the attach and detach loops skip them.
		Attachment attachments[3];
	};
	// Each group is attached only when its first protocol is not attached yet, and detached only when it is.
	static constexpr Group kGroups[] = {
		{{{IID_ITABLECHANGE, ISubject::kBothAttachments}, {}, {}}},
		{{{IID_INUMOFORMULALIST, ISubject::kBothAttachments},
		  {IID_INUMOCONTEXTMGR, ISubject::kBothAttachments},
		  {IID_INUMONAMETABLE, ISubject::kLazyAttachment}}},
		{{{IID_INUMOCONTEXT, ISubject::kBothAttachments}, {}, {}}},
	};

	static void RedrawViews(IDocument* document) {
		if (!NUMO_CHECK(document)) return;
		Utils<IDocumentViewsUtils>()->InvalidateViews(document);
	}

	static void EvaluateAllFormulas(IDocument* document) {
		InterfacePtr<INumoFormulaList> formulaList(document, IID_INUMOFORMULALIST);
		if (!NUMO_CHECK(formulaList)) return;
		// A document without formulas is an ordinary case and needs no command.
		if (formulaList->GetCount() <= 0) return;
		InterfacePtr<ICommand> evaluateFormulaCmd(CmdUtils::CreateCommand(kNumoEvaluateFormulaCmdBoss));
		if (!NUMO_CHECK(evaluateFormulaCmd)) return;
		// The whole list goes into one command, so all formulas are evaluated in a single step.
		evaluateFormulaCmd->SetItemList(formulaList->GetUIDList());
		NUMO_CHECK_COMMAND(CmdUtils::ProcessCommand(evaluateFormulaCmd), evaluateFormulaCmd);
	}
};

REGISTER_PMINTERFACE(NumoUIDocumentObserver, kNumoUIDocumentObserverImpl);
