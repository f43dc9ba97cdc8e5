/*
 * Finds the service providers among the registered boss classes and delivers signals to those that
 * can respond. The first lookup creates a provider for each class that has the provider interface
 * and keeps it with the service IDs it reports; later lookups filter that list. Sending a signal
 * uses its ID as the service ID, so the responders are the providers that list the signal among
 * their services. They are called one after another with the same signal manager boss, which also
 * carries the document.
 */
#include <algorithm>
#include <vector>

#include "CPMUnknown.h"
#include "CreateObject.h"
#include "IK2ServiceProvider.h"
#include "IK2ServiceRegistry.h"
#include "IResponder.h"
#include "ISession.h"
#include "ISignalMgr.h"
#include "InterfacePtr.h"
#include "PlugInRegistration.h"
#include "core/HostContext.h"
#include "core/HostEntry.h"
#include "core/HostResourceRegistrar.h"
#include "services/Signals.h"

namespace host {

namespace {

// One provider boss per class that declares a service provider, made when the registry is first asked.
class ServiceRegistryImpl final : public CPMUnknown<IK2ServiceRegistry> {
public:
	using CPMUnknown::CPMUnknown;
	// The list holds plain pointers, so the references taken in Scan are given back here and
	// nowhere else.
	~ServiceRegistryImpl() override {
		for (Provider& p : fProviders) p.provider->Release();
	}

	int32 GetServiceProviderCount(const ServiceID& service) const override {
		Scan();
		return static_cast<int32>(std::count_if(fProviders.begin(), fProviders.end(),
												[&](const Provider& p) { return Serves(p, service); }));
	}

	// The caller gets a reference of its own and must release it; the registry keeps the one it
	// holds.
	IPMUnknown* QueryNthServiceProvider(const ServiceID& service, int32 n) const override {
		const Provider* p = Nth(service, n);
		if (!p) return nullptr;
		p->provider->AddRef();
		return p->provider;
	}

	ClassID GetNthServiceProviderClass(const ServiceID& service, int32 n) const override {
		const Provider* p = Nth(service, n);
		return p ? p->cls : kInvalidClass;
	}

	IPMUnknown* QueryServiceProviderByClassID(const ServiceID& service, const ClassID& provider) const override {
		Scan();
		for (const Provider& p : fProviders)
			if (p.cls == provider && Serves(p, service)) {
				p.provider->AddRef();
				return p.provider;
			}
		return nullptr;
	}

private:
	struct Provider {
		ClassID cls;
		IK2ServiceProvider* provider;  // counted
		std::vector<ServiceID> services;
	};

	static bool Serves(const Provider& p, const ServiceID& service) {
		return std::find(p.services.begin(), p.services.end(), service) != p.services.end();
	}

	// Counts down only on providers of the service, because n is not touched when Serves is false.
	// With providers serving A, B, A and a request for A with n = 1, the first lowers n to 0, the
	// second is passed over and the third is returned. An n past the last match gives nil.
	const Provider* Nth(const ServiceID& service, int32 n) const {
		Scan();
		for (const Provider& p : fProviders)
			if (Serves(p, service) && n-- == 0) return &p;
		return nullptr;
	}

	void Scan() const {
		if (fScanned) return;
		// Set before any provider is created, so a lookup made from inside a provider's creation
		// sees the list built so far instead of starting a second scan.
		fScanned = true;
		HostContext* runtime = HostContext::Current();
		if (!runtime) return;
		for (const ResolvedClass* cls : runtime->Registry().AllClasses()) {
			if (!cls->Has(IID_IK2SERVICEPROVIDER)) continue;
			auto* provider = static_cast<IK2ServiceProvider*>(CreateObject(cls->id, IID_IK2SERVICEPROVIDER));
			if (!provider) continue;
			Provider p{cls->id, provider, {}};
			if (provider->HasMultipleIDs()) {
				K2Vector<ServiceID> ids;
				provider->GetServiceIDs(ids);
				p.services.assign(ids.begin(), ids.end());
			} else {
				p.services.push_back(provider->GetServiceID());
			}
			fProviders.push_back(std::move(p));
		}
	}

	mutable bool fScanned = false;
	// Mutable because the const lookups fill it on first use. Its order is that of AllClasses,
	// which fixes the meaning of n and the order in which responders are called.
	mutable std::vector<Provider> fProviders;
};

class SignalMgrImpl final : public CPMUnknown<ISignalMgr> {
public:
	using CPMUnknown::CPMUnknown;
	ServiceID GetSignalID() const override { return fSignal; }
	ErrorCode GetErrorCode() const override { return fError; }
	void SetErrorCode(ErrorCode code) override { fError = code; }
	// Not part of ISignalMgr: a responder can read the signal but not change it through the
	// interface.
	void SetSignalID(const ServiceID& signal) { fSignal = signal; }

private:
	ServiceID fSignal;
	ErrorCode fError = kSuccess;
};

class DocumentSignalDataImpl final : public CPMUnknown<IDocumentSignalData> {
public:
	using CPMUnknown::CPMUnknown;
	UIDRef GetDocument() const override { return fDocument; }
	void Set(const UIDRef& document) override { fDocument = document; }

private:
	UIDRef fDocument;
};

}  // namespace

void SendSignal(const ServiceID& signal, const UIDRef& document) {
	ISession* session = GetExecutionContextSession();
	if (!session) return;
	EntryScope entry;
	InterfacePtr<IK2ServiceRegistry> registry(session, IID_IK2SERVICEREGISTRY);
	if (!registry) return;
	InterfacePtr<ISignalMgr> signalMgr(static_cast<ISignalMgr*>(CreateObject(kSignalMgrBoss, IID_ISIGNALMGR)));
	// The cast relies on kSignalMgrBoss being registered below with SignalMgrImpl for this
	// interface; another implementation there would make it invalid.
	static_cast<SignalMgrImpl*>(signalMgr.get())->SetSignalID(signal);
	// Queried from the same boss, so a responder can reach the document from the signal manager it
	// is given.
	InterfacePtr<IDocumentSignalData> data(signalMgr, IID_IDOCUMENTSIGNALDATA);
	data->Set(document);
	const int32 count = registry->GetServiceProviderCount(signal);
	for (int32 i = 0; i < count; ++i) {
		InterfacePtr<IPMUnknown> provider(registry->QueryNthServiceProvider(signal, i));
		InterfacePtr<IResponder> responder(provider, IID_IRESPONDER);
		// A provider without a responder interface is passed over. An error code set by one
		// responder stays on the shared manager for the next and does not end the loop.
		if (responder) responder->Respond(signalMgr);
	}
}

}  // namespace host

REGISTER_PMINTERFACE(host::ServiceRegistryImpl, kServiceRegistryImpl);
REGISTER_PMINTERFACE(host::SignalMgrImpl, kSignalMgrImpl);
REGISTER_PMINTERFACE(host::DocumentSignalDataImpl, kDocumentSignalDataImpl);

static const host::HostResourceRegistrar gServiceClasses({
	ClassDef{kSignalMgrBoss, kInvalidClass,
			 {{IID_ISIGNALMGR, kSignalMgrImpl}, {IID_IDOCUMENTSIGNALDATA, kDocumentSignalDataImpl}}, "kSignalMgrBoss"},
});
