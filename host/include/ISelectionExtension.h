#pragma once

#include <memory>

#include "IPMUnknown.h"
#include "K2Vector.h"
#include "SelectionIDs.h"

class ISelectionManager;
class ISubject;

// What a concrete suite tells about a selection change: an entry keyed by a suite's IID marks that suite as
// affected. Suites may hang data of their own on the entry.
class SelectionSuiteData {
public:
	virtual ~SelectionSuiteData() = default;
};
// Kept sorted by key (InsertKeyValueInSorted).
using SelectionSuiteBroadcastData = K2Vector<KeyValuePair<PMIID, std::shared_ptr<SelectionSuiteData>>>;

// A concrete suite's part in the host's selection work (one per concrete selection boss, under
// IID_ISELECTIONEXTENSION). The host calls Startup when a selection of the boss's kind starts and Shutdown when it
// ends; SelectionChanged when the selection changes; SelectionAttributeChanged for each broadcast on the document
// that may change the selection's attributes (text attributes IID_ITEXTATTRCHANGE, tables IID_ITABLECHANGE, text
// IID_ITEXTMODEL) and for each broadcast of a protocol that CreateObserverProtocolCollection asked for;
// HandleIntegratorSuiteMessage, before that, for the broadcasts of the protocols it asked for.
class ISelectionExtension : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_ISELECTIONEXTENSION;

	virtual void SelectionChanged(SelectionSuiteBroadcastData* broadcastData, const PMIID& protocol, void* message) = 0;
	virtual void SelectionAttributeChanged(SelectionSuiteBroadcastData* broadcastData, const PMIID& protocol,
										   void* message) = 0;
	virtual void HandleIntegratorSuiteMessage(void* message, const ClassID& theChange, ISubject* theSubject,
											  const PMIID& protocol, void* changedBy,
											  ISelectionManager* selectionManager) = 0;
	// The protocols of the document's subject the suite wants to hear of; the host owns the vector.
	virtual std::unique_ptr<K2Vector<PMIID>> CreateObserverProtocolCollection() = 0;
	virtual void Startup() = 0;
	virtual void Shutdown() = 0;
};
