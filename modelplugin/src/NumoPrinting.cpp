// Printing formulas: while the host draws a document's pages for output, its cells show what its print settings
// ask for; afterwards they show again what the screen shows.
#include "NumoPrinting.h"

#include <map>

#include "CPMUnknown.h"
#include "INumoFormulaPrintData.h"
#include "IPrintParticipant.h"
#include "InterfacePtr.h"
#include "NumoFormulaEngine.h"
#include "NumoModelImpls.h"
#include "PlugInRegistration.h"

namespace numomodel {

namespace {

// The documents being printed with formulas, and the mode each prints in.
std::map<const IDataBase*, int32>& Printing() {
	static std::map<const IDataBase*, int32> printing;
	return printing;
}

void ShowEveryFormula(IDataBase* db) {
	FormulaListImpl* list = FormulaListOf(db);
	if (!list) return;
	// A copy: showing a formula changes the text, and whatever follows the text may change the list.
	const std::vector<UID> formulas = list->Formulas();
	for (UID formula : formulas) ShowFormula(db, formula, false);
}

class PrintParticipant final : public CPMUnknown<IPrintParticipant> {
public:
	using CPMUnknown::CPMUnknown;

	void BeginPrint(const UIDRef& document, IPMUnknown* printData) override {
		InterfacePtr<INumoFormulaPrintData> settings(printData, IID_INUMOFORMULAPRINTDATA);
		IDataBase* db = document.GetDataBase();
		if (!settings || !db || !settings->GetPrintFormulas()) return;
		Printing()[db] = settings->GetMode();
		ShowEveryFormula(db);
	}
	void EndPrint(const UIDRef& document, IPMUnknown*) override {
		IDataBase* db = document.GetDataBase();
		if (Printing().erase(db) == 0) return;
		ShowEveryFormula(db);
	}
};

}  // namespace

int32 PrintMode(IDataBase* document) {
	auto it = Printing().find(document);
	return it == Printing().end() ? -1 : it->second;
}

}  // namespace numomodel

REGISTER_PMINTERFACE(numomodel::PrintParticipant, kNumoPrintParticipantImpl);
