// The commands that name a table and change the workspace settings and a table's sort keys.
#include "IBoolData.h"
#include "IIntData.h"
#include "INumoSortData.h"
#include "IStringData.h"
#include "NumoCommand.h"
#include "NumoFormulaEngine.h"
#include "NumoModelIDs.h"
#include "NumoModelImpls.h"
#include "PlugInRegistration.h"
#include "TableIDs.h"
#include "numo/lang/Names.h"

namespace numomodel {

namespace {

// Item list: a table; IStringData: its new name. A table without a name becomes a context; a name that another
// context has, or one formulas could not quote, is refused.
class SetContextNameCmd final : public NumoCommand {
public:
	using NumoCommand::NumoCommand;

protected:
	ErrorCode Change() override {
		IDataBase* db = DB();
		InterfacePtr<IStringData> text = Data<IStringData>(IID_ISTRINGDATA);
		ContextMgrImpl* contexts = ContextMgrOf(db);
		if (!db || ItemList().Length() != 1 || !text || !contexts) return kInvalidParameterError;
		const UID table = ItemList().At(0);
		InterfacePtr<INumoContext> context(db, table, IID_INUMOCONTEXT);
		if (db->GetClass(table) != kTableModelBoss || !context) return kInvalidParameterError;
		const PMString name = text->GetString();
		if (!numo::lang::IsValidTableName(name.GetText())) return kNumoInvalidTableNameErrorCode;
		const UIDRef clash = contexts->FindContext(WideString(name));
		if (clash.GetDataBase() && clash.GetUID() != table) return kNumoTableNameExistsErrorCode;
		fAdded = contexts->GetContextIndex(table) < 0;
		FormulaChanges changes;
		if (!fAdded) changes.tableNames.push_back(context->GetName().GetText());
		context->SetName(name);
		contexts->AddTable(table);
		// The formulas that name the table by its old name find it no more; those that name it by the new one do.
		changes.tableNames.push_back(name.GetText());
		return FollowChanges(db, changes, false);
	}
	void DoNotify() override {
		if (fAdded)
			Notify(kNumoContextAddedMessage, IID_INUMOCONTEXTMGR);
		else
			Notify(kNumoContextChangedMessage, IID_INUMOCONTEXT);
	}

private:
	bool fAdded = false;
};

// The document whose workspace the item is, or nil for the session workspace.
IDataBase* DocumentOfWorkspace(IDataBase* db) { return db && FormulaListOf(db) ? db : nullptr; }

// Item list: the workspace; a flag of the command to store on it.
class WorkspaceFlagCmd : public NumoCommand {
public:
	WorkspaceFlagCmd(IPMUnknown* boss, const PMIID& flag) : NumoCommand(boss), fFlag(flag) {}

protected:
	ErrorCode Change() override {
		InterfacePtr<IBoolData> value = Data<IBoolData>(IID_IBOOLDATA);
		if (!DB() || ItemList().Length() != 1 || !value) return kInvalidParameterError;
		InterfacePtr<IBoolData> flag(DB(), ItemList().At(0), fFlag);
		if (!flag) return kInvalidParameterError;
		fChanged = (flag->Get() != kFalse) != (value->Get() != kFalse);
		flag->Set(value->Get());
		return fChanged ? Changed(DocumentOfWorkspace(DB()), value->Get() != kFalse) : kSuccess;
	}
	virtual ErrorCode Changed(IDataBase* document, bool on) = 0;

	bool fChanged = false;

private:
	PMIID fFlag;
};

// Formulas show their texts instead of their results, or their results again.
class ShowFormulasCmd final : public WorkspaceFlagCmd {
public:
	explicit ShowFormulasCmd(IPMUnknown* boss) : WorkspaceFlagCmd(boss, IID_INUMOSHOWFORMULASBOOLDATA) {}

protected:
	ErrorCode Changed(IDataBase* document, bool) override {
		if (!document) return kSuccess;
		fDocument = document;
		for (UID formula : FormulaListOf(document)->Formulas())
			if (ErrorCode shown = ShowFormula(document, formula, false); shown != kSuccess) return shown;
		return kSuccess;
	}
	void DoNotify() override {
		if (fDocument) Broadcast(fDocument, kNumoWorkspaceFlagChangedMessage, IID_INUMOFORMULA, this);
	}

private:
	IDataBase* fDocument = nullptr;
};

// Turning live updates on brings every formula of the document up to date.
class EnableLiveUpdatesCmd final : public WorkspaceFlagCmd {
public:
	explicit EnableLiveUpdatesCmd(IPMUnknown* boss) : WorkspaceFlagCmd(boss, IID_INUMOENABLEUPDATEBOOLDATA) {}

protected:
	ErrorCode Changed(IDataBase* document, bool on) override {
		if (!document) return kSuccess;
		fDocument = document;
		return on ? EvaluateFormulas(document, FormulaListOf(document)->Formulas(), false, &fEvaluated) : kSuccess;
	}
	void DoNotify() override {
		if (!fDocument) return;
		Broadcast(fDocument, kNumoWorkspaceFlagChangedMessage, IID_INUMOFORMULA, this);
		if (fEvaluated > 0) Broadcast(fDocument, kNumoFormulaEvaluatedMessage, IID_INUMOFORMULA, this);
	}

private:
	IDataBase* fDocument = nullptr;
	int32 fEvaluated = 0;
};

// Item list: the workspace; IID_INUMOLABELOPTION on the command: 0 to 3.
class ChangeAdornmentOptionCmd final : public NumoCommand {
public:
	using NumoCommand::NumoCommand;

protected:
	ErrorCode Change() override {
		InterfacePtr<IIntData> value = Data<IIntData>(IID_INUMOLABELOPTION);
		if (!DB() || ItemList().Length() != 1 || !value) return kInvalidParameterError;
		if (value->Get() < 0 || value->Get() > 3) return kInvalidParameterError;
		InterfacePtr<IIntData> option(DB(), ItemList().At(0), IID_INUMOLABELOPTION);
		if (!option) return kInvalidParameterError;
		option->Set(value->Get());
		return kSuccess;
	}
};

// Item list: a table; the command's INumoSortData is copied into the table's.
class SetSortKeysCmd final : public NumoCommand {
public:
	using NumoCommand::NumoCommand;

protected:
	ErrorCode Change() override {
		InterfacePtr<INumoSortData> keys = Data<INumoSortData>(IID_INUMOSORTDATA);
		if (!DB() || ItemList().Length() != 1 || !keys || keys->GetKeyCount() > kNumoMostSortLevels)
			return kInvalidParameterError;
		InterfacePtr<INumoSortData> table(DB(), ItemList().At(0), IID_INUMOSORTDATA);
		if (!table) return kInvalidParameterError;
		table->CopyFrom(keys);
		return kSuccess;
	}
};

}  // namespace

}  // namespace numomodel

REGISTER_PMINTERFACE(numomodel::SetContextNameCmd, kNumoSetContextNameCmdImpl);
REGISTER_PMINTERFACE(numomodel::ShowFormulasCmd, kNumoShowFormulasCmdImpl);
REGISTER_PMINTERFACE(numomodel::EnableLiveUpdatesCmd, kNumoEnableLiveUpdatesCmdImpl);
REGISTER_PMINTERFACE(numomodel::ChangeAdornmentOptionCmd, kNumoChangeAdornmentOptionCmdImpl);
REGISTER_PMINTERFACE(numomodel::SetSortKeysCmd, kNumoSetSortKeysCmdImpl);
