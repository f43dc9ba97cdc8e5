#pragma once

#include <string>
#include <type_traits>

#include "FormulasPanelFixture.h"
#include "IAttrReport.h"
#include "IComposeScanner.h"
#include "INumoFormulaFormatType.h"
#include "INumoFormulaTextThread.h"
#include "ITextModel.h"
#include "NumoUIFormulaDialogsID.h"
#include "NumoUIID.h"

// The priced table with three formulas, and the number format dialogs opened on it as their openers would.
class FormatDialogFixture : public FormulasPanelFixture {
protected:
	void SetUp() override {
		FormulasPanelFixture::SetUp();
		EnterTotals();
	}

	// The value of one format attribute on the formula's text, as its value interface holds it.
	template <class I>
	auto ValueOf(UID formula, const ClassID& attrClass, const PMIID& iid = I::kDefaultIID) const {
		InterfacePtr<I> value(Attribute(formula, attrClass), iid);
		return value ? std::decay_t<decltype(value->Get())>(value->Get()) : std::decay_t<decltype(value->Get())>();
	}
	int32 TypeOf(UID formula) const {
		InterfacePtr<INumoFormulaFormatType> type(Attribute(formula, kNumoFormulaFormatTypeAttrBoss), IID_INUMOFORMULAFORMATTYPE);
		return type ? type->GetFormatTypeValue() : -1;
	}
	InterfacePtr<IAttrReport> Attribute(UID formula, const ClassID& attrClass) const {
		InterfacePtr<INumoFormulaTextThread> thread(document.GetDataBase(), formula, IID_INUMOFORMULATEXTTHREAD);
		InterfacePtr<ITextModel> model(thread ? thread->QueryTextModel() : nullptr);
		InterfacePtr<IComposeScanner> scanner(model, IID_ICOMPOSESCANNER);
		return InterfacePtr<IAttrReport>(
			scanner ? scanner->QueryAttributeAt(thread->GetStart(), thread->GetEnd(), attrClass) : nullptr);
	}

	// What the last dialog showed in a widget when it came up, and just before it closed.
	const testkit::WidgetState* Opened(const WidgetID& widget) const { return ui->Dialogs().back().shown.Find(widget); }
	const testkit::WidgetState* Closing(const WidgetID& widget) const { return ui->Dialogs().back().closing.Find(widget); }
	std::vector<std::string> AlertKeys() const {
		std::vector<std::string> keys;
		for (const auto& alert : ui->Alerts()) keys.push_back(alert.message);
		return keys;
	}
};
