#pragma once

#include "CPMUnknown.h"
#include "IDialog.h"
#include "RsrcSpec.h"

namespace host {
namespace ui {

// A dialog on its boss: opened, run with the user's answer, closed; what the user saw goes into the host's record.
class DialogImpl final : public CPMUnknown<IDialog> {
public:
	explicit DialogImpl(IPMUnknown* boss) : CPMUnknown<IDialog>(boss) {}
	~DialogImpl() override;

	void Open(IPMUnknown* selectableDialog = nil) override;
	void WaitForDialog(bool16 pumpEvents = kFalse) override;
	void Close(Outcome outcome = kClosed) override;
	bool16 IsOpen() const override { return fOpen; }
	Outcome GetOutcome() const override { return fOutcome; }
	IControlView* GetDialogPanel() const override;

	void SetSource(const RsrcSpec& spec, DialogType type);
	void RecordRefusal(const WidgetID& field);

private:
	int32 fRecord = -1;
	PluginID fPlugin;
	RsrcID fRsrcID = 0;
	DialogType fType = kMovableModal;
	bool fOpen = false;
	bool fEverOpened = false;
	bool fHolds = false;  // a level of the command journal is open for the dialog
	Outcome fOutcome = kStillOpen;
};

// OK of the dialog: validation, then the controller applies and the dialog closes; a refused field gets the key
// focus and the dialog stays open.
void EndDialogWithOK(IPMUnknown* dialogBoss);

}  // namespace ui
}  // namespace host
