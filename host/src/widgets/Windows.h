#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "IPMUnknown.h"
#include "InterfacePtr.h"
#include "PlugInResources.h"
#include "core/RuntimeListener.h"

namespace host {

class DataBase;

namespace ui {

// The windows of the user interface for one run of the host: the database their widgets live in, the layouts the
// plug-ins declare, which windows are shown, the dialogs open now and the closed windows whose widgets are still
// to go.
class Windows final : public RuntimeListener {
public:
	explicit Windows(HostContext& host);
	~Windows() override;

	// Nil before the host has started.
	static Windows* Get();

	void AfterStart(HostContext&) override;
	void BeforeQuit(HostContext&) override;

	// The widgets' database; its changes are never taken back by a failing command.
	IDataBase* DataBase() const;

	// Layout resources of the loaded plug-ins.
	const ViewDef* FindView(const PluginID& plugin, RsrcType type, RsrcID id) const;
	// The readable name of an icon's picture, the first plug-in's that declares it; empty when none does.
	std::string IconName(RsrcID icon) const;

	// Windows shown to the user: a palette panel that is shown, a dialog that is open.
	void SetWindowShown(const IPMUnknown* root, bool shown);
	bool IsWindowShown(const IPMUnknown* root) const;
	void ForgetShownWindows() { fShown.clear(); }

	// Dialogs open now, front last (counted); events go to the front one only.
	std::vector<InterfacePtr<IPMUnknown>>& OpenDialogs() { return fOpenDialogs; }

	// Closed windows whose widgets are still to go.
	void AddClosedWindow(IPMUnknown* root);
	// Removes the widgets of closed windows; called where no widget's code is running.
	void CollectClosedWindows();

private:
	HostContext& fHost;
	std::unique_ptr<host::DataBase> fDB;
	std::set<const IPMUnknown*> fShown;
	std::vector<InterfacePtr<IPMUnknown>> fOpenDialogs;
	std::vector<InterfacePtr<IPMUnknown>> fClosed;
};

}  // namespace ui
}  // namespace host
