// The Print dialog: which pages print, on the host's own panel, and the panels plug-ins add; OK prints.
#include "dialogs/PrintDialog.h"

#include <cctype>
#include <string>

#include "CAlert.h"
#include "CDialogController.h"
#include "CPMUnknown.h"
#include "CreateObject.h"
#include "IControlView.h"
#include "IPrintData.h"
#include "IPrintDialogData.h"
#include "ISession.h"
#include "InterfacePtr.h"
#include "PlugInRegistration.h"
#include "core/HostResourceRegistrar.h"
#include "dialogs/SelectableDialog.h"
#include "drawing/PageDrawing.h"
#include "drawing/Printing.h"

namespace host {
namespace ui {

namespace {

// Carries the print data from PrintWithDialog to the dialog's controller, which finds it through
// the shared boss.
class PrintDialogData final : public CPMUnknown<IPrintDialogData> {
public:
	using CPMUnknown::CPMUnknown;
	IPMUnknown* GetPrintData() const override { return fPrintData.get(); }
	void SetPrintData(IPMUnknown* printData) override {
		// The reference is added before reset lets go of the old one, so setting the same object
		// again does not destroy it. Null clears the data.
		if (printData) printData->AddRef();
		fPrintData.reset(printData);
	}

private:
	InterfacePtr<IPMUnknown> fPrintData;
};

// "" or "all" for every page, "3" for one, "2-5" for several; false when the text is none of them.
bool ReadPages(const std::string& text, int32* first, int32* last) {
	// Spaces are dropped and letters lowered first, so " 2 - 5 " reads as "2-5" and "All" as
	// "all".
	std::string t;
	for (char c : text)
		if (c != ' ') t += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
	if (t.empty() || t == "all") {
		*first = *last = 0;
		return true;
	}
	const std::size_t dash = t.find('-');
	auto number = [](const std::string& digits, int32* n) {
		// At most six digits keeps std::stoi within range, and the digit test means it cannot
		// throw. Zero is refused below, as pages count from 1.
		if (digits.empty() || digits.size() > 6 || digits.find_first_not_of("0123456789") != std::string::npos) return false;
		*n = std::stoi(digits);
		return *n > 0;
	};
	// One number fills both ends: "3" gives 3 and 3.
	if (dash == std::string::npos) return number(t, first) && number(t, last);
	// "2-5" gives 2 and 5. "5-2" fails on the order, "-5" and "2-" on an empty number, and "1-2-3"
	// because its second part still holds a dash.
	return number(t.substr(0, dash), first) && number(t.substr(dash + 1), last) && *first <= *last;
}

class PrintDialogController final : public CDialogController {
public:
	using CDialogController::CDialogController;

	void InitializeDialogFields(IActiveContext*) override {
		InterfacePtr<IPrintData> data(PrintData(), IID_IPRINTDATA);
		if (!data) return;
		std::string pages;
		// The reverse of ReadPages: 2 and 5 show as "2-5", 3 and 3 as "3", and a first page of 0
		// leaves the field empty, which is read back as every page.
		if (data->GetFirstPage() > 0)
			pages = std::to_string(data->GetFirstPage()) +
					(data->GetLastPage() != data->GetFirstPage() ? "-" + std::to_string(data->GetLastPage()) : "");
		PMString shown(pages.c_str());
		// The text is digits, not a key to be looked up for translation.
		shown.SetTranslatable(kFalse);
		SetTextControlData(kPrintPagesEditWidgetID, shown, nil, kTrue, kFalse);
	}

	WidgetID ValidateDialogFields(IActiveContext*) override {
		int32 first = 0, last = 0;
		const int32 count = static_cast<int32>(drawing::Pages(::GetDataBase(PrintData())).size());
		// With 10 pages "8-12" is refused, since 12 is above 10. "all" gives a last page of 0 and
		// passes for any count.
		if (ReadPages(GetTextControlData(kPrintPagesEditWidgetID).GetUTF8String(), &first, &last) && last <= count)
			return kInvalidWidgetID;
		PMString why(("The pages to print are all (leave the field empty), one page, or two with a dash between them, "
					  "from 1 to " + std::to_string(count) + ".").c_str());
		why.SetTranslatable(kFalse);
		// The alert explains the refusal; the returned ID lets EndDialogWithOK put the focus back
		// in the field.
		CAlert::WarningAlert(why);
		return kPrintPagesEditWidgetID;
	}

	// Validation keeps no result, so the text is read again here. It runs after all controllers
	// have accepted their fields.
	void ApplyDialogFields(IActiveContext*, const WidgetID&) override {
		InterfacePtr<IPrintData> data(PrintData(), IID_IPRINTDATA);
		int32 first = 0, last = 0;
		if (data && ReadPages(GetTextControlData(kPrintPagesEditWidgetID).GetUTF8String(), &first, &last))
			data->SetPageRange(first, last);
	}

private:
	// The pointer carries no reference; the IPrintDialogData on the same boss holds the object
	// while the dialog runs.
	IPMUnknown* PrintData() const {
		InterfacePtr<IPrintDialogData> data(this, IID_IPRINTDIALOGDATA);
		return data ? data->GetPrintData() : nullptr;
	}
};

ViewDef Layout() {
	WidgetDef general = LayoutWidget(WidgetKind::kGroup, kPrintGeneralPanelWidgetID, PMRect(0, 0, 340, 160), "General");
	// The label needs no ID because nothing looks it up; the edit box is found by its ID in the
	// controller.
	general.children = {LayoutWidget(WidgetKind::kStaticText, kInvalidWidgetID, PMRect(10, 10, 70, 30), "Pages:"),
						LayoutWidget(WidgetKind::kEditBox, kPrintPagesEditWidgetID, PMRect(70, 10, 200, 30))};
	return SelectableDialogLayout(kPrintDialogRsrcID, kPrintDialogWidgetID, kPrintDialogBoss, "Print", general, "Print");
}

}  // namespace

IDialog::Outcome PrintWithDialog(const UIDRef& document, const std::string& path, std::string* error) {
	InterfacePtr<IPMUnknown> printData(document.GetDataBase() ? document.GetDataBase()->Instantiate(document.GetUID(), IID_IUNKNOWN)
															  : nullptr);
	if (!printData) return IDialog::kStillOpen;
	InterfacePtr<IDialog> dialog(NewModalDialog(kPrintDialogRsrcID));
	InterfacePtr<IPrintDialogData> data(dialog ? static_cast<IPMUnknown*>(dialog->GetDialogPanel()) : nullptr, IID_IPRINTDIALOGDATA);
	if (!data) return IDialog::kStillOpen;
	// Must come before Open, which has the controller fill the pages field from this data.
	data->SetPrintData(printData);
	dialog->Open();
	dialog->WaitForDialog();
	const IDialog::Outcome outcome = dialog->GetOutcome();
	// Lets go of the document's object, as the dialog's boss may live on after this call.
	data->SetPrintData(nullptr);
	// The general message is used only when printing failed without giving a reason of its own.
	// The outcome stays kOK then, so callers have to look at error as well.
	if (outcome == IDialog::kOK && !drawing::PrintDocument(document.GetDataBase(), path, error) && error && error->empty())
		*error = "the document was not printed";
	return outcome;
}

}  // namespace ui
}  // namespace host

REGISTER_PMINTERFACE(host::ui::PrintDialogData, kPrintDialogDataImpl);
REGISTER_PMINTERFACE(host::ui::PrintDialogController, kPrintDialogControllerImpl);

// The boss builds on kDialogBoss and adds the print data, its controller and the selectable parts.
// The layout is registered with it under the resource ID that PrintWithDialog opens.
static const host::HostResourceRegistrar gPrintDialog(
	{ClassDef{kPrintDialogBoss,
			  kDialogBoss,
			  {{IID_IDIALOGCONTROLLER, kPrintDialogControllerImpl},
			   {IID_IPRINTDIALOGDATA, kPrintDialogDataImpl},
			   {IID_ISELECTABLEDIALOG, kSelectableDialogImpl},
			   {IID_ISELECTABLEDIALOGOBSERVER, kSelectableDialogObserverImpl}},
			  "kPrintDialogBoss"}},
	{}, {}, {host::ui::Layout()});
