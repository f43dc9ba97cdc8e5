#include "CObserver.h"
#include "NumoUIID.h"
#include "PlugInRegistration.h"

// The names tree's own observer: it hears nothing; the panel's observers refresh the tree.
class NumoUINamesTreeViewObserver : public CObserver {
public:
	explicit NumoUINamesTreeViewObserver(IPMUnknown* boss) : CObserver(boss, IID_IOBSERVER) {}
	~NumoUINamesTreeViewObserver() override = default;

	void Update(const ClassID&, ISubject*, const PMIID&, void*) override {}
	void AutoAttach() override { CObserver::AutoAttach(); }
	void AutoDetach() override { CObserver::AutoDetach(); }
};

REGISTER_PMINTERFACE(NumoUINamesTreeViewObserver, kNumoUINamesTreeViewObserverImpl);
