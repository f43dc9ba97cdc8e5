/*
 * Registers two parentless classes, each pairing a service provider, through which the host finds
 * it, with the interface that does the work, and extends the document boss with an observer.
 */
#include "HostIDs.h"
#include "NumoUIID.h"
#include "NumoUIResourceParts.h"

// Boss classes declared by the resources take IDs from 0x14F7B0 upwards.
constexpr ClassID kNumoUIStartupShutdownBoss{0x14F7B0};
constexpr ClassID kNumoUIResponderServiceBoss{0x14F7B1};

void AddFrameResources(PlugInResources& r) {
	r.classes.push_back(ClassDef{kNumoUIStartupShutdownBoss,
								 kInvalidClass,
								 {{IID_IK2SERVICEPROVIDER, kNumoUIStartupShutdownServiceProviderImpl},
								  {IID_ISTARTUPSHUTDOWN, kNumoUIStartupShutdownImpl}},
								 "kNumoUIStartupShutdownBoss"});
	r.classes.push_back(ClassDef{kNumoUIResponderServiceBoss,
								 kInvalidClass,
								 {{IID_IK2SERVICEPROVIDER, kNumoUIResponderServiceProviderImpl},
								  {IID_IRESPONDER, kNumoUIResponderImpl}},
								 "kNumoUIResponderServiceBoss"});
	// As an add-in on the document boss, the observer belongs to each document separately, not to
	// the plug-in.
	r.addIns.push_back(AddInDef{kDocBoss, {{IID_INUMOUIDOCUMENTOBSERVER, kNumoUIDocumentObserverImpl}}});
}
