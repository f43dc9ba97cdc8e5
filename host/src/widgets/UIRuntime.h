#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "IControlView.h"
#include "IPMUnknown.h"
#include "InterfacePtr.h"
#include "PlugInResources.h"
#include "core/HostRuntime.h"
#include "dialogs/UserAnswer.h"

namespace host {

class DataBase;

namespace ui {

// The state of the user interface for one run of the host: the database its widgets live in, the windows (palette
// panels and dialogs) that are shown, the answers waiting for the next dialogs and alerts, and what the user was
// shown of them.
class UIRuntime final : public RuntimeListener {
public:
	explicit UIRuntime(HostRuntime& runtime);
	~UIRuntime() override;

	static UIRuntime* Get();

	void AfterStart(HostRuntime&) override;
	void BeforeQuit(HostRuntime&) override;

	// The widgets' database; its changes are never taken back by a failing command.
	IDataBase* DataBase() const;

	// Layout resources of the loaded plug-ins.
	const ViewDef* FindView(const PluginID& plugin, RsrcType type, RsrcID id) const;
	const PaletteDef* FindPalette(const WidgetID& panel, PluginID* plugin = nullptr) const;

	// Windows shown to the user: a palette panel that is shown, a dialog that is open.
	void SetWindowShown(const IPMUnknown* root, bool shown);
	bool IsWindowShown(const IPMUnknown* root) const;

	// Palette panels made so far, by WidgetID; the boss is counted.
	struct Palette {
		const PaletteDef* def = nullptr;
		InterfacePtr<IPMUnknown> boss;
		bool shown = false;
	};
	std::map<WidgetID, Palette>& Palettes() { return fPalettes; }

	// Dialogs open now, front last (counted), and those closed whose widgets are still to go.
	std::vector<InterfacePtr<IPMUnknown>>& OpenDialogs() { return fOpenDialogs; }
	void AddClosedWindow(IPMUnknown* root);
	// Removes the widgets of closed windows; called where no widget's code is running.
	void CollectClosedWindows();

	// Answers for the dialogs and alerts to come, first in first taken.
	void QueueAnswer(const UserAnswer& answer) { fAnswers.push_back(answer); }
	bool TakeAnswer(UserAnswer* answer);
	void ClearAnswers() { fAnswers.clear(); }
	std::size_t PendingAnswers() const { return fAnswers.size(); }

	std::vector<AlertRecord>& Alerts() { return fAlerts; }
	std::vector<DialogRecord>& Dialogs() { return fDialogs; }

	// Closes the open dialogs and hides the palette panels, as before the host quits.
	void HideEverything();

private:
	void CloseEverything();

	HostRuntime& fRuntime;
	std::unique_ptr<host::DataBase> fDB;
	std::set<const IPMUnknown*> fShown;
	std::map<WidgetID, Palette> fPalettes;
	std::vector<InterfacePtr<IPMUnknown>> fOpenDialogs;
	std::vector<InterfacePtr<IPMUnknown>> fClosed;
	std::deque<UserAnswer> fAnswers;
	std::vector<AlertRecord> fAlerts;
	std::vector<DialogRecord> fDialogs;
};

// Shortcuts that answer nothing before the host has started.
IDataBase* UIDataBase();

}  // namespace ui
}  // namespace host
