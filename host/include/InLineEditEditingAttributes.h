#pragma once

#include "CPMUnknown.h"
#include "HostAPI.h"
#include "IInLineEditEditingAttributes.h"

// Base of an in-line edit's attributes: the settings kept as they were set (editable and taking the key focus by
// default; the edit box as wide as the text widget), and the row selected when the tree view holding the text has
// the row's node selected.
class HOST_API InLineEditEditingAttributes : public CPMUnknown<IInLineEditEditingAttributes> {
public:
	explicit InLineEditEditingAttributes(IPMUnknown* boss) : CPMUnknown<IInLineEditEditingAttributes>(boss) {}
	~InLineEditEditingAttributes() override;

	ClassID GetEditWidgetType() const override { return kInLineEditBoxWidgetBoss; }
	void SetIsEditable(bool16 editable) override { fEditable = editable; }
	bool16 IsEditable() const override { return fEditable; }
	void SetTakeKeyboardFocus(bool16 takeFocus) override { fTakeFocus = takeFocus; }
	bool16 GetTakeKeyboardFocus() const override { return fTakeFocus; }
	bool16 IsSelected() const override;
	void SetFitEditBoxtoText(bool16 fit) override { fFit = fit; }
	bool16 GetFitEditBoxtoText() const override { return fFit; }
	void ReadWrite(IPMStream* stream, ImplementationID implementation) override;

private:
	bool16 fEditable = kTrue;
	bool16 fTakeFocus = kTrue;
	bool16 fFit = kFalse;
};
