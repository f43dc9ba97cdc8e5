#pragma once

#include <map>
#include <vector>

#include "IPMUnknown.h"
#include "TypedID.h"
#include "WidgetIDs.h"

namespace host {
namespace ui {

// The saved data of palette panels, on the session workspace: for each panel, the bytes each persistent
// implementation wrote, by ImplementationID.
using PanelBytes = std::map<ImplementationID, std::vector<uint8>>;

class IPanelDataStore : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_IPANELDATASTORE;
	virtual const PanelBytes* Find(const WidgetID& panel) const = 0;
	virtual void Store(const WidgetID& panel, PanelBytes bytes) = 0;
	virtual std::map<WidgetID, PanelBytes> GetAll() const = 0;
	virtual void SetAll(std::map<WidgetID, PanelBytes> all) = 0;
};

// The session workspace's store (counted), or nil.
IPanelDataStore* QuerySessionPanelDataStore();

// Writes the panel boss's persistent implementations into the store; only when they were marked with PreDirty,
// unless forced.
void WritePanelData(IPMUnknown* panelBoss, const WidgetID& panel, bool force = false);
// Reads back what the store keeps for the panel into its persistent implementations.
void ReadPanelData(IPMUnknown* panelBoss, const WidgetID& panel);
bool IsMarkedDirty(const IPMUnknown* boss);
void ForgetDirty(const IPMUnknown* boss);
void ForgetAllDirty();

}  // namespace ui
}  // namespace host
