#include "CObserver.h"
#include "ISubject.h"
#include "ITreeNodeIDData.h"
#include "IUIDListData.h"
#include "IWidgetParent.h"
#include "InterfacePtr.h"
#include "NumoCheck.h"
#include "NumoUIID.h"
#include "PlugInRegistration.h"
#include "UIDNodeID.h"
#include "WidgetIDs.h"

// The check box of a context row in the Create Report dialog: ticking it adds the row's context to the contexts of
// the report (once, after those ticked before), clearing it takes the context out.
class NumoUICreateReportCheckBoxObserver : public CObserver {
public:
	explicit NumoUICreateReportCheckBoxObserver(IPMUnknown* boss) : CObserver(boss, IID_IOBSERVER) {}
	~NumoUICreateReportCheckBoxObserver() override = default;

	void Update(const ClassID& theChange, ISubject*, const PMIID&, void*) override {
		// The host's check box tells ticking as the true state: the context goes in on it and out on the false one.
		if (theChange != kTrueStateMessage && theChange != kFalseStateMessage) return;
		InterfacePtr<IWidgetParent> widgetParent(this, IID_IWIDGETPARENT);
		if (!NUMO_CHECK(widgetParent)) return;
		InterfacePtr<ITreeNodeIDData> nodeData(
			static_cast<ITreeNodeIDData*>(widgetParent->QueryParentFor(IID_ITREENODEIDDATA)));
		if (!NUMO_CHECK(nodeData)) return;
		const NodeID node = nodeData->Get();
		TreeNodePtr<UIDNodeID> uidNode(node);
		if (!NUMO_CHECK(uidNode.get())) return;
		InterfacePtr<IPMUnknown> treeView(widgetParent->QueryParentFor(IID_ITREEVIEWMGR));
		InterfacePtr<IUIDListData> checked(treeView, IID_IUIDLISTDATA);
		if (!NUMO_CHECK(checked) || !NUMO_CHECK(checked->GetRef())) return;
		const UIDList& current = *checked->GetRef();
		const UID context = uidNode->GetUID();
		UIDList next(current.GetDataBase());
		if (theChange == kTrueStateMessage) {
			next = current;
			// A repeated message must not give the context a second block in the report.
			if (current.Location(context) < 0) next.Append(context);
		} else {
			for (int32 i = 0; i < current.Length(); ++i)
				if (current.At(i) != context) next.Append(current.At(i));
		}
		checked->Set(next);
	}

	void AutoAttach() override {
		InterfacePtr<ISubject> subject(this, IID_ISUBJECT);
		if (!NUMO_CHECK(subject)) return;
		if (!subject->IsAttached(this, IID_ITRISTATECONTROLDATA, IID_IOBSERVER))
			subject->AttachObserver(this, IID_ITRISTATECONTROLDATA, IID_IOBSERVER);
	}

	void AutoDetach() override {
		InterfacePtr<ISubject> subject(this, IID_ISUBJECT);
		if (!NUMO_CHECK(subject)) return;
		if (subject->IsAttached(this, IID_ITRISTATECONTROLDATA, IID_IOBSERVER))
			subject->DetachObserver(this, IID_ITRISTATECONTROLDATA, IID_IOBSERVER);
	}
};

REGISTER_PMINTERFACE(NumoUICreateReportCheckBoxObserver, kNumoUICreateReportCheckBoxObserverImpl);
