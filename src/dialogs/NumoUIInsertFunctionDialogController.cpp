/*
 * Prepares the Insert Function dialog and turns the chosen tree node into text to insert. The
 * result travels on the dialog's own boss: IStringData holds the call and IIntData the caret's
 * offset in it. Opening empties the string, validation asks for a selection, and applying fills
 * both values from the selected node. The tree's node supplies the name, while the function
 * registry supplies the categories and tells whether the function takes arguments.
 */
#include "CAlert.h"
#include "CDialogController.h"
#include "IControlView.h"
#include "IDropDownListController.h"
#include "IIntData.h"
#include "INumoFunction.h"
#include "INumoFunctionRegistry.h"
#include "INumoUIFilteredFunctionList.h"
#include "IPanelControlData.h"
#include "ISession.h"
#include "IStringData.h"
#include "IStringListControlData.h"
#include "InterfacePtr.h"
#include "NumoCheck.h"
#include "NumoUIFunctionTree.h"
#include "NumoUIInsertFunctionID.h"
#include "PlugInRegistration.h"
#include "StringNodeID.h"

// The Insert Function dialog's fields: every function and category on opening; OK needs one chosen function, whose
// call the dialog then hands back with the caret's place in it.
class NumoUIInsertFunctionDialogController : public CDialogController {
public:
	explicit NumoUIInsertFunctionDialogController(IPMUnknown* boss) : CDialogController(boss) {}
	~NumoUIInsertFunctionDialogController() override = default;

	void InitializeDialogFields(IActiveContext*) override {
		InterfacePtr<IStringData> stringData(this, IID_ISTRINGDATA);
		if (!NUMO_CHECK(stringData)) return;
		// Emptied before anything else can fail, so that a call chosen earlier is not taken for
		// the result of this opening.
		stringData->Set(PMString());
		InterfacePtr<IPanelControlData> panelControlData(this, IID_IPANELCONTROLDATA);
		if (!NUMO_CHECK(panelControlData)) return;
		InterfacePtr<INumoUIFilteredFunctionList> filteredFunctionList(
			panelControlData->FindWidget(kNumoUIFunctionsTreeViewWidgetID, 9999), IID_INUMOUIFILTEREDFUNCTIONLIST);
		if (!NUMO_CHECK(filteredFunctionList)) return;
		filteredFunctionList->Init();

		IControlView* categories = panelControlData->FindWidget(kNumoUIFunctionCategoryDropDownWidgetID, 9999);
		InterfacePtr<IStringListControlData> stringListControlData(categories, IID_ISTRINGLISTCONTROLDATA);
		if (!NUMO_CHECK(stringListControlData)) return;
		// Cleared first, or the entries would pile up when the fields are initialized again. The
		// two fixed entries take indexes 0 and 1, so the registry's category 0 stands at index 2
		// of the list.
		stringListControlData->Clear(kTrue, kTrue);
		stringListControlData->AddString(PMString(kNumoUIAllCategoryiesKey), kAtEnd, kTrue, kTrue);
		stringListControlData->AddString(PMString("-"), kAtEnd, kTrue, kTrue);
		InterfacePtr<INumoFunctionRegistry> functionRegistry(GetExecutionContextSession(), IID_INUMOFUNCTIONREGISTRY);
		if (!NUMO_CHECK(functionRegistry)) return;
		for (int32 i = 0; i < functionRegistry->GetNumCategories(); ++i)
			stringListControlData->AddString(functionRegistry->GetNthCategory(i), kAtEnd, kTrue, kTrue);
		InterfacePtr<IDropDownListController> dropDownListController(categories, IID_IDROPDOWNLISTCONTROLLER);
		if (!NUMO_CHECK(dropDownListController)) return;
		// The last argument keeps the selection from being announced as a change, as it does for
		// the search text below; the list was already set up by Init.
		dropDownListController->Select(0, kTrue, kFalse);

		SetTextControlData(kNumoUIFunctionSearchEditWidgetID, PMString(), nil, kTrue, kFalse);
	}

	WidgetID ValidateDialogFields(IActiveContext*) override {
		NodeIDList selectedFunctions;
		// kInvalidWidgetID lets OK go on. ApplyDialogFields reads the selection again and makes
		// its own check, so without a readable tree the string stays empty.
		if (!NumoUIFunctionTree::GetSelectedFunctions(this, selectedFunctions)) return kInvalidWidgetID;
		if (!NUMO_CHECK_TRUE(selectedFunctions.size() <= 1)) return kInvalidWidgetID;
		if (selectedFunctions.empty()) {
			CAlert::WarningAlert(PMString(kNumoUINoSelectedItemAlertKey));
			return kNumoUIFunctionsTreeViewWidgetID;
		}
		return kInvalidWidgetID;
	}

	// The text is the function's name and its brackets. The caret goes between them for a function that takes
	// arguments, else after them; a function that cannot be looked up gets the caret after them too, so that the
	// text never goes without an offset.
	void ApplyDialogFields(IActiveContext*, const WidgetID&) override {
		NodeIDList selectedFunctions;
		if (!NumoUIFunctionTree::GetSelectedFunctions(this, selectedFunctions)) return;
		if (!NUMO_CHECK_TRUE(selectedFunctions.size() == 1)) return;
		TreeNodePtr<StringNodeID> stringNodeID(selectedFunctions.front());
		if (!NUMO_CHECK(stringNodeID.get())) return;
		PMString text(stringNodeID->Get());
		text.Append("()");
		text.Translate();
		InterfacePtr<IStringData> stringData(this, IID_ISTRINGDATA);
		if (!NUMO_CHECK(stringData)) return;
		stringData->Set(text);
		InterfacePtr<IIntData> intData(this, IID_IINTDATA);
		if (!NUMO_CHECK(intData)) return;
		// The offset after the brackets is stored before the registry is asked, so the returns
		// below leave a usable one. A name of three characters gives a text of five and the offset
		// 5.
		intData->Set(text.CharCount());

		InterfacePtr<INumoFunctionRegistry> functionRegistry(GetExecutionContextSession(), IID_INUMOFUNCTIONREGISTRY);
		if (!NUMO_CHECK(functionRegistry)) return;
		InterfacePtr<INumoFunction> function(functionRegistry->QueryFunction(stringNodeID->Get()));
		if (!NUMO_CHECK(function)) return;
		// One back from the end is between the brackets: 4 for a text of five characters.
		if (function->TakesArguments()) intData->Set(text.CharCount() - 1);
	}

private:
	static constexpr int32 kAtEnd = -2;
};

REGISTER_PMINTERFACE(NumoUIInsertFunctionDialogController, kNumoUIInsertFunctionDialogControllerImpl);
