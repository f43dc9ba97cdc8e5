// The commands that add, change, move and delete named values, and rename them in formulas.
#include <functional>

#include "CreateObject.h"
#include "IIntData.h"
#include "IUIDData.h"
#include "IWideStringData.h"
#include "NumoCommand.h"
#include "NumoEvaluation.h"
#include "NumoFormulaEngine.h"
#include "NumoModelIDs.h"
#include "NumoModelImpls.h"
#include "PlugInRegistration.h"
#include "numo/lang/Names.h"
#include "numo/lang/Rewrite.h"

namespace numomodel {

namespace {

bool IsContext(IDataBase* db, UID uid) {
	ContextMgrImpl* contexts = ContextMgrOf(db);
	return contexts && contexts->GetContextIndex(uid) >= 0;
}

// The rules of the Edit Name dialog: not empty, no number, no cell address, only letters, digits and "_". What the
// dialog refuses, no command makes.
bool IsAcceptableName(const PMString& name) { return numo::lang::CheckName(name.GetText()) == numo::lang::NameCheck::kValid; }

UID ContextOfName(IDataBase* db, UID name) {
	InterfacePtr<INumoContextAccess> access(db, name, IID_INUMOCONTEXTACCESS);
	return access ? access->GetContextUID() : kInvalidUID;
}

// Another name than self that a name of the text in the context would clash with: a global name must differ from
// every name of the document, a table's name from the global names and from the names of its table.
UID ClashingName(IDataBase* db, UID context, const PMString& text, UID self) {
	const WideString name(text);
	auto clash = [&](UID in) {
		const NameTableImpl* names = NameTableOf(db, in);
		const UID found = names ? names->FindName(name) : kInvalidUID;
		return found != self ? found : kInvalidUID;
	};
	if (context == db->GetRootUID()) {
		ContextMgrImpl* contexts = ContextMgrOf(db);
		for (int32 i = 0; contexts && i < contexts->GetContextCount(); ++i)
			if (const UID found = clash(contexts->GetNthContextUID(i)); found != kInvalidUID) return found;
		return kInvalidUID;
	}
	if (const UID found = clash(db->GetRootUID()); found != kInvalidUID) return found;
	return clash(context);
}

bool IsName(IDataBase* db, UID uid) { return db && uid != kInvalidUID && db->GetClass(uid) == kNumoNameBoss; }

// Names of these texts came, went, moved or changed: the formulas that read names so written follow.
ErrorCode FollowNames(IDataBase* db, std::vector<std::u32string> texts) {
	if (texts.empty()) return kSuccess;
	FormulaChanges changes;
	changes.nameTexts = std::move(texts);
	return FollowChangesAtEnd(db, changes);
}

// The commands that give a name its text, comment and formula: INumoName and IWideStringData on the command.
class NameDataCmd : public NumoCommand {
public:
	using NumoCommand::NumoCommand;

protected:
	// Checks the data against the names of the context the name is in (or goes to); `self` is the name itself.
	ErrorCode ReadData(IDataBase* db, UID context, UID self) {
		InterfacePtr<INumoName> data = Data<INumoName>(IID_INUMONAME);
		InterfacePtr<IWideStringData> formulaText = Data<IWideStringData>(IID_IWIDESTRINGDATA);
		if (!data || !formulaText) return kInvalidParameterError;
		if (!IsAcceptableName(data->GetName())) return kNumoInvalidValueNameErrorCode;
		if (ClashingName(db, context, data->GetName(), self) != kInvalidUID) return kNumoNameExistsErrorCode;
		fName = data->GetName();
		fComment = data->GetComment();
		return ParsedForm(formulaText->GetString(), &fFormula, &fParsed);
	}
	// Gives the name boss the data read.
	ErrorCode Write(IDataBase* db, UID uid) const {
		InterfacePtr<INumoName> name(db, uid, IID_INUMONAME);
		FormulaImpl* formula = FormulaOf(db, uid);
		if (!name || !formula) return kFailure;
		name->SetName(fName);
		name->SetComment(fComment);
		formula->SetText(fFormula, fParsed);
		NoteFunctionsUsed(*formula);
		return kSuccess;
	}
	const PMString& NameRead() const { return fName; }

private:
	PMString fName;
	PMString fComment;
	WideString fFormula;
	std::shared_ptr<const numo::lang::ParseResult> fParsed;
};

// Item list: the context; afterwards the new name. The name is announced while the command runs.
class AddNameCmd final : public NameDataCmd {
public:
	using NameDataCmd::NameDataCmd;

protected:
	ErrorCode Change() override {
		IDataBase* db = DB();
		if (!db || ItemList().Length() != 1) return kInvalidParameterError;
		const UID context = ItemList().At(0);
		NameTableImpl* names = NameTableOf(db, context);
		if (!IsContext(db, context) || !names) return kInvalidParameterError;
		if (ErrorCode refused = ReadData(db, context, kInvalidUID); refused != kSuccess) return refused;
		const UID uid = db->NewUID(kNumoNameBoss);
		InterfacePtr<INumoContextAccess> access(db, uid, IID_INUMOCONTEXTACCESS);
		if (!access) return kFailure;
		static_cast<ContextAccessImpl*>(access.get())->SetContextUID(context);
		if (ErrorCode failed = Write(db, uid); failed != kSuccess) return failed;
		names->Insert(uid);
		SetItemList(UIDList(db, {uid}));
		return FollowNames(db, {NameRead().GetText()});
	}
	void DoNotify() override { Notify(kNumoNameAddedMessage, IID_INUMONAMETABLE); }
};

// Item list: the name. Name, comment and formula change in place.
class ModifyNameCmd final : public NameDataCmd {
public:
	using NameDataCmd::NameDataCmd;

protected:
	ErrorCode Change() override {
		IDataBase* db = DB();
		if (!db || ItemList().Length() != 1) return kInvalidParameterError;
		const UID uid = ItemList().At(0);
		const UID context = IsName(db, uid) ? ContextOfName(db, uid) : kInvalidUID;
		InterfacePtr<INumoName> name(db, uid, IID_INUMONAME);
		if (!NameTableOf(db, context) || !name) return kInvalidParameterError;
		if (ErrorCode refused = ReadData(db, context, uid); refused != kSuccess) return refused;
		const std::u32string old = name->GetName().GetText();
		if (ErrorCode failed = Write(db, uid); failed != kSuccess) return failed;
		return FollowNames(db, {old, NameRead().GetText()});
	}
	void DoNotify() override {
		Notify(kNumoNameChangedMessage, IID_INUMONAME);
		Notify(kNumoNameChangedMessage, IID_INUMONAMETABLE);
	}
};

// Item list: any UIDs; the names among them are deleted, anything else is passed over.
class DeleteNameCmd final : public NumoCommand {
public:
	using NumoCommand::NumoCommand;

protected:
	ErrorCode Change() override {
		IDataBase* db = DB();
		std::vector<std::u32string> gone;
		for (UID uid : Items()) {
			if (!IsName(db, uid)) continue;
			if (InterfacePtr<INumoName> name(db, uid, IID_INUMONAME); name) gone.push_back(name->GetName().GetText());
			if (NameTableImpl* names = NameTableOf(db, ContextOfName(db, uid))) names->Remove(uid);
			db->DeleteUID(uid);
			++fDeleted;
		}
		return FollowNames(db, gone);
	}
	void DoNotify() override {
		if (fDeleted > 0) Notify(kNumoNameRemovedMessage, IID_INUMONAMETABLE);
	}

private:
	int32 fDeleted = 0;
};

// Item list: names; IUIDData: the target context; IIntData: 0. The names keep their UIDs and go to the end of the
// target's names; a name that would clash there (as the Edit Name dialog judges it) refuses the whole move.
class MoveNameCmd final : public NumoCommand {
public:
	using NumoCommand::NumoCommand;

protected:
	ErrorCode Change() override {
		IDataBase* db = DB();
		InterfacePtr<IUIDData> target = Data<IUIDData>(IID_IUIDDATA);
		if (!db || !target || target->GetItemDataBase() != db) return kInvalidParameterError;
		const UID to = target->GetItemUID();
		NameTableImpl* targetNames = NameTableOf(db, to);
		if (!IsContext(db, to) || !targetNames) return kInvalidParameterError;
		std::vector<std::u32string> moved;
		for (UID uid : Items()) {
			if (!IsName(db, uid)) return kInvalidParameterError;
			const UID from = ContextOfName(db, uid);
			if (from == to) continue;
			InterfacePtr<INumoName> name(db, uid, IID_INUMONAME);
			InterfacePtr<INumoContextAccess> access(db, uid, IID_INUMOCONTEXTACCESS);
			NameTableImpl* sourceNames = NameTableOf(db, from);
			if (!name || !access || !sourceNames) return kFailure;
			if (ClashingName(db, to, name->GetName(), uid) != kInvalidUID) return kNumoNameExistsErrorCode;
			sourceNames->Remove(uid);
			targetNames->Insert(uid);
			static_cast<ContextAccessImpl*>(access.get())->SetContextUID(to);
			moved.push_back(name->GetName().GetText());
		}
		return FollowNames(db, moved);
	}
	void DoNotify() override { Notify(kNumoNameChangedMessage, IID_INUMONAMETABLE); }
};

// Every formula of the document and every name's formula: rewritten by the change in its text, where only the
// renamed words change; those that changed are shown and evaluated again. The formulas of the document that changed.
std::vector<UID> RewriteFormulas(IDataBase* db, const std::function<bool(const IPMUnknown* owner)>& applies,
								 const std::function<int(std::u32string& text, const numo::lang::SyntaxTree& tree)>& rewrite,
								 bool* namesChanged, ErrorCode* result) {
	std::vector<UID> changed;
	auto visit = [&](UID uid) -> bool {
		FormulaImpl* formula = FormulaOf(db, uid);
		const numo::lang::SyntaxTree* tree = formula ? formula->Tree() : nullptr;
		if (!tree || !applies(formula)) return false;
		std::u32string text = formula->GetText().GetText();
		if (rewrite(text, *tree) == 0) return false;
		formula->SetText(WideString(text));
		return true;
	};
	if (FormulaListImpl* list = FormulaListOf(db))
		for (UID uid : list->Formulas())
			if (visit(uid)) changed.push_back(uid);
	FormulaChanges changes;
	if (ContextMgrImpl* contexts = ContextMgrOf(db))
		for (int32 i = 0; i < contexts->GetContextCount(); ++i)
			if (NameTableImpl* names = NameTableOf(db, contexts->GetNthContextUID(i)))
				for (int32 j = 0; j < names->GetNameCount(); ++j)
					if (visit(names->GetNthNameUID(j))) changes.names.push_back(names->GetNthNameUID(j));
	if (namesChanged) *namesChanged = !changes.names.empty();
	// Evaluated when live updates are on, with what reads them; shown again in any case: the text shown may be the
	// formula.
	changes.formulas = changed;
	*result = FollowChangesAtEnd(db, changes);
	return changed;
}

// Item list: a context or the document; new and old name (IID_INUMONEWWSTRINGDATA, IID_INUMOOLDWSTRINGDATA). The
// formulas that use the old name are rewritten to the new one.
class RenameInFormulasCmd : public NumoCommand {
public:
	using NumoCommand::NumoCommand;

protected:
	ErrorCode Change() override {
		IDataBase* db = DB();
		InterfacePtr<IWideStringData> newName = Data<IWideStringData>(IID_INUMONEWWSTRINGDATA);
		InterfacePtr<IWideStringData> oldName = Data<IWideStringData>(IID_INUMOOLDWSTRINGDATA);
		if (!db || ItemList().Length() != 1 || !newName || !oldName) return kInvalidParameterError;
		fFrom = oldName->GetString();
		fTo = newName->GetString();
		if (ErrorCode refused = Check(db, ItemList().At(0)); refused != kSuccess) return refused;
		ErrorCode result = kSuccess;
		fChanged = RewriteFormulas(
			db, [&](const IPMUnknown* owner) { return Applies(db, owner); },
			[&](std::u32string& text, const numo::lang::SyntaxTree& tree) { return Rewrite(text, tree); }, &fNamesChanged,
			&result);
		return result;
	}
	void DoNotify() override {
		if (!fChanged.empty()) {
			Notify(kNumoFormulaChangedMessage, IID_INUMOFORMULA);
			Notify(kNumoFormulaChangedMessage, IID_INUMOFORMULALIST);
		}
		if (fNamesChanged) Notify(kNumoNameChangedMessage, IID_INUMONAME);
	}

	virtual ErrorCode Check(IDataBase* db, UID item) = 0;
	virtual bool Applies(IDataBase* db, const IPMUnknown* owner) const = 0;
	virtual int Rewrite(std::u32string& text, const numo::lang::SyntaxTree& tree) const = 0;

	WideString fFrom;
	WideString fTo;

private:
	std::vector<UID> fChanged;
	bool fNamesChanged = false;
};

// Item list: the context of the renamed name. A formula uses that name when its own context is that context, or,
// for a global name, when its own context has no name of that text.
class ReplaceNameInFormulasCmd final : public RenameInFormulasCmd {
public:
	using RenameInFormulasCmd::RenameInFormulasCmd;

protected:
	ErrorCode Check(IDataBase* db, UID item) override {
		fContext = item;
		return IsContext(db, item) ? kSuccess : kInvalidParameterError;
	}
	bool Applies(IDataBase* db, const IPMUnknown* owner) const override {
		InterfacePtr<INumoContextAccess> access(owner, IID_INUMOCONTEXTACCESS);
		const UID own = access ? access->GetContextUID() : db->GetRootUID();
		if (own == fContext) return true;
		if (fContext != db->GetRootUID()) return false;
		NameTableImpl* ownNames = NameTableOf(db, own);
		return !ownNames || ownNames->FindName(fFrom) == kInvalidUID;
	}
	int Rewrite(std::u32string& text, const numo::lang::SyntaxTree& tree) const override {
		return numo::lang::RenameNameInText(text, tree, fFrom.GetText(), fTo.GetText(), Functions());
	}

private:
	UID fContext = kInvalidUID;
};

// Item list: the document. Every reference that names the old table names the new one. Refused while a table
// keeps the old name, one other than that of the new name: the rename it follows did not happen, and the formulas
// would be turned away from a table that is there.
class ReplaceContextNameInFormulasCmd final : public RenameInFormulasCmd {
public:
	using RenameInFormulasCmd::RenameInFormulasCmd;

protected:
	ErrorCode Check(IDataBase* db, UID) override {
		if (!numo::lang::IsValidTableName(fTo.GetText())) return kNumoInvalidTableNameErrorCode;
		ContextMgrImpl* contexts = ContextMgrOf(db);
		if (!contexts) return kInvalidParameterError;
		const UIDRef oldHolder = contexts->FindContext(fFrom);
		if (oldHolder.GetDataBase() && oldHolder != contexts->FindContext(fTo)) return kNumoTableNameExistsErrorCode;
		return kSuccess;
	}
	bool Applies(IDataBase*, const IPMUnknown*) const override { return true; }
	int Rewrite(std::u32string& text, const numo::lang::SyntaxTree& tree) const override {
		return numo::lang::RenameTableInText(text, tree, fFrom.GetText(), fTo.GetText());
	}
};

}  // namespace

}  // namespace numomodel

REGISTER_PMINTERFACE(numomodel::AddNameCmd, kNumoAddNameCmdImpl);
REGISTER_PMINTERFACE(numomodel::ModifyNameCmd, kNumoModifyNameCmdImpl);
REGISTER_PMINTERFACE(numomodel::DeleteNameCmd, kNumoDeleteNameCmdImpl);
REGISTER_PMINTERFACE(numomodel::MoveNameCmd, kNumoMoveNameCmdImpl);
REGISTER_PMINTERFACE(numomodel::ReplaceNameInFormulasCmd, kNumoReplaceNameInFormulasCmdImpl);
REGISTER_PMINTERFACE(numomodel::ReplaceContextNameInFormulasCmd, kNumoReplaceContextNameInFormulasCmdImpl);
