// The commands that make, change, evaluate, convert and delete formulas.
#include "IBoolData.h"
#include "IIntData.h"
#include "IRangeData.h"
#include "IWideStringData.h"
#include "NumoCommand.h"
#include "NumoFormulaEngine.h"
#include "NumoFormulaText.h"
#include "NumoModelIDs.h"
#include "NumoModelImpls.h"
#include "PlugInRegistration.h"

namespace numomodel {

namespace {

// The commands that make a formula: afterwards the item list holds it.
class MakeFormulaCmd : public NumoCommand {
public:
	using NumoCommand::NumoCommand;

protected:
	ErrorCode Change() override {
		IDataBase* db = DB();
		if (!db || ItemList().Length() != 1) return kInvalidParameterError;
		UID made = kInvalidUID;
		ErrorCode result = Make(db, ItemList().At(0), &made);
		if (result != kSuccess) return result;
		SetItemList(UIDList(db, {made}));
		return kSuccess;
	}
	void DoNotify() override {
		if (fNamedTable != kInvalidUID) Notify(kNumoContextAddedMessage, IID_INUMOCONTEXTMGR);
		Notify(kNumoFormulaAddedMessage, IID_INUMOFORMULALIST);
	}
	virtual ErrorCode Make(IDataBase* db, UID story, UID* made) = 0;

	UID fNamedTable = kInvalidUID;
};

// Item list: the story; IIntData: the text index; IWideStringData: the formula's text. Serves the new-formula and
// the insert-formula commands alike.
class NewFormulaCmd final : public MakeFormulaCmd {
public:
	using MakeFormulaCmd::MakeFormulaCmd;

protected:
	ErrorCode Make(IDataBase* db, UID story, UID* made) override {
		InterfacePtr<IIntData> index = Data<IIntData>(IID_IINTDATA);
		InterfacePtr<IWideStringData> text = Data<IWideStringData>(IID_IWIDESTRINGDATA);
		if (!index || !text) return kInvalidParameterError;
		return MakeFormula(db, story, index->Get(), text->GetString(), made, &fNamedTable);
	}
};

// Item list: the story; IRangeData: a range of its text (within one cell), which must read as a formula. The text
// is replaced by a formula of that text.
class ConvertTextToFormulasCmd final : public MakeFormulaCmd {
public:
	using MakeFormulaCmd::MakeFormulaCmd;

protected:
	ErrorCode Make(IDataBase* db, UID story, UID* made) override {
		InterfacePtr<IRangeData> range = Data<IRangeData>(IID_IRANGEDATA);
		if (!range) return kInvalidParameterError;
		return MakeFormulaFromText(db, story, range->GetStart(), range->GetEnd(), made, &fNamedTable);
	}
};

// Item list: one formula; IWideStringData: its new text, which must parse (or be empty).
class ModifyFormulaCmd final : public NumoCommand {
public:
	using NumoCommand::NumoCommand;

protected:
	ErrorCode Change() override {
		InterfacePtr<IWideStringData> text = Data<IWideStringData>(IID_IWIDESTRINGDATA);
		if (!DB() || ItemList().Length() != 1 || !text) return kInvalidParameterError;
		return SetFormulaText(DB(), ItemList().At(0), text->GetString());
	}
	void DoNotify() override {
		Notify(kNumoFormulaChangedMessage, IID_INUMOFORMULA);
		Notify(kNumoFormulaChangedMessage, IID_INUMOFORMULALIST);
	}
};

// Item list: formulas of the document; every one must be. Each goes, with its text or leaving it as plain text.
template <bool keepText>
class RemoveFormulasCmd final : public NumoCommand {
public:
	using NumoCommand::NumoCommand;

protected:
	ErrorCode Change() override {
		for (UID formula : Items())
			if (ErrorCode result = RemoveFormula(DB(), formula, keepText); result != kSuccess) return result;
		return kSuccess;
	}
	void DoNotify() override {
		if (ItemList().Length() > 0) Notify(kNumoFormulaRemovedMessage, IID_INUMOFORMULALIST);
	}
};
using DeleteFormulaCmd = RemoveFormulasCmd<false>;
using ConvertFormulasToTextCmd = RemoveFormulasCmd<true>;

// Item list: formulas; IBoolData: force. UIDs that are no formulas of the document are passed over.
class EvaluateFormulaCmd final : public NumoCommand {
public:
	using NumoCommand::NumoCommand;

protected:
	ErrorCode Change() override {
		InterfacePtr<IBoolData> force = Data<IBoolData>(IID_IBOOLDATA);
		if (!DB()) return ItemList().Length() == 0 ? kSuccess : kInvalidParameterError;
		return EvaluateFormulas(DB(), Items(), force && force->Get(), &fEvaluated);
	}
	void DoNotify() override {
		if (fEvaluated > 0) Notify(kNumoFormulaEvaluatedMessage, IID_INUMOFORMULA);
	}

private:
	int32 fEvaluated = 0;
};

}  // namespace

}  // namespace numomodel

REGISTER_PMINTERFACE(numomodel::NewFormulaCmd, kNumoNewFormulaCmdImpl);
REGISTER_PMINTERFACE(numomodel::ModifyFormulaCmd, kNumoModifyFormulaCmdImpl);
REGISTER_PMINTERFACE(numomodel::DeleteFormulaCmd, kNumoDeleteFormulaCmdImpl);
REGISTER_PMINTERFACE(numomodel::EvaluateFormulaCmd, kNumoEvaluateFormulaCmdImpl);
REGISTER_PMINTERFACE(numomodel::ConvertFormulasToTextCmd, kNumoConvertFormulasToTextCmdImpl);
REGISTER_PMINTERFACE(numomodel::ConvertTextToFormulasCmd, kNumoConvertTextToFormulasCmdImpl);
