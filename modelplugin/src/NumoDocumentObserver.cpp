// Keeps the formulas of a document in step with the text they read: a change the user makes (not one of
// the model's own commands) has the formulas it reaches evaluated again, when live updates are on, and shown again.
#include <unordered_set>
#include <vector>

#include "CObserver.h"
#include "CResponder.h"
#include "CServiceProvider.h"
#include "CmdUtils.h"
#include "CreateObject.h"
#include "ICellContent.h"
#include "IDocument.h"
#include "IItemStrand.h"
#include "ISignalMgr.h"
#include "ISubject.h"
#include "ITableCommandData.h"
#include "ITableModel.h"
#include "ITextAttributes.h"
#include "ITextChangeData.h"
#include "ITextModel.h"
#include "ITextStoryThread.h"
#include "InterfacePtr.h"
#include "NumoCommand.h"
#include "NumoFormulaEngine.h"
#include "NumoFormulaText.h"
#include "NumoModelIDs.h"
#include "NumoModelImpls.h"
#include "NumoTableMoves.h"
#include "NumoWorkspace.h"
#include "PlugInRegistration.h"
#include "TextIDs.h"

namespace numomodel {

namespace {

int32 gCommandDepth = 0;

// The text and its attributes, and the tables; a table's cells are text of its story.
const PMIID kWatched[] = {IID_ITEXTMODEL, IID_ITEXTATTRCHANGE, IID_ITABLECHANGE};

// The attributes that decide how a result shows: the format attributes, and the styles, which may carry them.
bool FormatsResults(const ITextChangeData& change) {
	static const ClassID kFormatting[] = {
		kNumoFormulaFormatTypeAttrBoss, kNumoFormulaDecimalPlacesAttrBoss, kNumoFormulaLeadingZerosAttrBoss,
		kNumoFormulaUseThousandsSeparatorAttrBoss, kNumoFormulaCurrencyFormatAttrBoss,
		kNumoFormulaPercentageFormatAttrBoss, kNumoFormulaDecimalSymbolAttrBoss, kNumoFormulaThousandsSymbolAttrBoss,
		kNumoFormulaPositiveFormatAttrBoss, kNumoFormulaPositiveCharStyleAttrBoss,
		kNumoFormulaPositiveCellStyleAttrBoss, kNumoFormulaNegativeFormatAttrBoss,
		kNumoFormulaNegativeCharStyleAttrBoss, kNumoFormulaNegativeCellStyleAttrBoss,
		kNumoFormulaCustomFormatAttrBoss, kCharStyleAttrBoss, kParaStyleAttrBoss};
	for (const ClassID& cls : kFormatting)
		if (change.ChangesAttribute(cls)) return true;
	return false;
}

bool EndsParagraph(textchar c) { return c == kTextChar_CR || c == kTextChar_TableAnchor || c == kTextChar_CellEnd; }

// What the user's changes reach, gathered over a batch.
struct Reached {
	bool all = false;  // a change that tells nothing of itself
	std::unordered_set<uint32> formulas, cells;
	std::unordered_set<uint32> formatted;  // formulas of which only the format or the shown text changed
	std::unordered_set<uint32> names;  // their formulas were rewritten
	std::unordered_set<uint32> removed;  // formulas whose anchors went with the text
	std::vector<TableArea> areas;  // addresses whose cells moved or merged
	std::unordered_set<uint32> tables;  // tables deleted

	bool Empty() const {
		return !all && formulas.empty() && formatted.empty() && cells.empty() && names.empty() && removed.empty() && areas.empty() &&
			   tables.empty();
	}
	void Clear() { *this = Reached(); }
	void Merge(Reached&& other) {
		all = all || other.all;
		formulas.merge(other.formulas);
		formatted.merge(other.formatted);
		cells.merge(other.cells);
		names.merge(other.names);
		removed.merge(other.removed);
		areas.insert(areas.end(), other.areas.begin(), other.areas.end());
		tables.merge(other.tables);
	}
};

// Item list: formulas, names and cells (their content bosses) the user's changes reached. A formula whose anchor went with
// the user's text (it stands nowhere now) leaves the document, as the delete command takes it out; the others are
// shown again, evaluated when live updates are on (those of which only the format or the shown text changed take
// their stored values while these are current); with live updates on every formula that reads the cells follows,
// transitively. A cell that lost its formula reads as its text: the deletion changed that cell's text, so it is
// listed too. The observer adds the areas of tables whose rows or columns moved (what reads them follows) and the
// tables deleted (their contexts go).
class RefreshFormulasCmd final : public NumoCommand {
public:
	using NumoCommand::NumoCommand;

	void SetTableChanges(std::vector<TableArea> areas, std::vector<UID> deletedTables) {
		fAreas = std::move(areas);
		fDeletedTables = std::move(deletedTables);
	}
	// The listed formulas of which only the format or the shown text changed.
	void SetFormatted(std::unordered_set<uint32> formatted) { fFormatted = std::move(formatted); }

protected:
	ErrorCode Change() override {
		IDataBase* db = DB();
		if (!db) return kSuccess;
		FormulaListImpl* list = FormulaListOf(db);
		FormulaChanges changes;
		std::vector<UID> gone;
		for (UID uid : Items()) {
			const ClassID cls = db->GetClass(uid);
			if (cls == kNumoFormulaBoss) {
				// A failed command may have put an anchor back since: only what stands nowhere now goes.
				if (list && list->Contains(uid) && RangeOfFormula(db, uid).start < 0)
					gone.push_back(uid);
				else
					(fFormatted.count(uid.Get()) ? changes.formatted : changes.shown).push_back(uid);
			} else if (cls == kNumoNameBoss) {
				changes.names.push_back(uid);
			} else if (InterfacePtr<ICellContent> cell(db, uid, IID_ICELLCONTENT); cell) {
				const GridAddress at = cell->GetGridAddress();
				const UID table = cell->GetTableModelRef().GetUID();
				if (table != kInvalidUID && at.row != kBadCoord) changes.cells.push_back(CellPosition{table, at.row, at.col});
			}
		}
		for (const TableArea& area : fAreas)
			if (db->GetClass(area.table) == kTableModelBoss) changes.areas.push_back(area);
		DropFormulas(db, gone);
		fRemoved = !gone.empty();
		// A deleted table is no context any more (a failed command may have brought it back since).
		ContextMgrImpl* contexts = ContextMgrOf(db);
		for (UID table : fDeletedTables) {
			if (!contexts || contexts->GetContextIndex(table) <= 0 || db->IsValidUID(table)) continue;
			contexts->RemoveTable(table);
			fContextRemoved = true;
		}
		if (fContextRemoved && list) list->Dependencies().Invalidate();
		// Results shown in a new format are news to whoever shows them too, evaluated or not.
		fReshown = !changes.formatted.empty() && LiveUpdatesOn(db);
		return FollowChanges(db, changes, false, &fEvaluated);
	}
	void DoNotify() override {
		if (fRemoved) Notify(kNumoFormulaRemovedMessage, IID_INUMOFORMULALIST);
		if (fContextRemoved) Notify(kNumoContextRemovedMessage, IID_INUMOCONTEXTMGR);
		if (fEvaluated > 0 || fReshown) Notify(kNumoFormulaEvaluatedMessage, IID_INUMOFORMULA);
	}

private:
	std::vector<TableArea> fAreas;
	std::vector<UID> fDeletedTables;
	std::unordered_set<uint32> fFormatted;
	bool fRemoved = false;
	bool fContextRemoved = false;
	int32 fEvaluated = 0;
	bool fReshown = false;
};

class DocumentObserver final : public CObserver {
public:
	explicit DocumentObserver(IPMUnknown* boss) : CObserver(boss, IID_INUMODOCUMENTOBSERVER) {}

	void AutoAttach() override {
		InterfacePtr<ISubject> subject(this, IID_ISUBJECT);
		if (!subject) return;
		for (PMIID protocol : kWatched)
			if (!subject->IsAttached(this, protocol, IID_INUMODOCUMENTOBSERVER))
				subject->AttachObserver(ISubject::kBothAttachments, this, protocol, IID_INUMODOCUMENTOBSERVER);
		// The workspace's defaults are the attributes of every text that has no override of its own.
		InterfacePtr<ISubject> defaults = WorkspaceSubject();
		if (defaults && !defaults->IsAttached(this, IID_ITEXTATTRIBUTES, IID_INUMODOCUMENTOBSERVER))
			defaults->AttachObserver(ISubject::kRegularAttachment, this, IID_ITEXTATTRIBUTES, IID_INUMODOCUMENTOBSERVER);
	}
	void AutoDetach() override {
		InterfacePtr<ISubject> subject(this, IID_ISUBJECT);
		if (!subject) return;
		for (PMIID protocol : kWatched)
			if (subject->IsAttached(ISubject::kBothAttachments, this, protocol, IID_INUMODOCUMENTOBSERVER))
				subject->DetachObserver(ISubject::kBothAttachments, this, protocol, IID_INUMODOCUMENTOBSERVER);
		InterfacePtr<ISubject> defaults = WorkspaceSubject();
		if (defaults && defaults->IsAttached(ISubject::kRegularAttachment, this, IID_ITEXTATTRIBUTES, IID_INUMODOCUMENTOBSERVER))
			defaults->DetachObserver(ISubject::kRegularAttachment, this, IID_ITEXTATTRIBUTES, IID_INUMODOCUMENTOBSERVER);
	}

	// What the model writes itself is no reason to look again, but the formats its formulas keep follow every
	// attribute change. Each change is placed when it is heard, while its ranges still hold.
	void Update(const ClassID&, ISubject*, const PMIID& protocol, void* changedBy) override {
		IPMUnknown* by = static_cast<IPMUnknown*>(changedBy);
		if (protocol == IID_ITEXTATTRIBUTES) {
			if (FormulaListImpl* list = FormulaListOf(::GetDataBase(this))) list->Formats().Outdate();
			return;
		}
		if (protocol == IID_ITEXTATTRCHANGE) ForgetFormats(by);
		if (ModelCommandDepth() != 0) return;
		InterfacePtr<ICommand> command(by, IID_ICOMMAND);
		const UIDList* items = command ? command->GetItemList() : nullptr;
		if (!items || items->Length() < 1) {
			fReached.all = true;
			return;
		}
		InterfacePtr<ITextChangeData> change(by, IID_ITEXTCHANGEDATA);
		if (protocol == IID_ITABLECHANGE) {
			NoteTableChange(by, change, *items);
			return;
		}
		InterfacePtr<ITextModel> story(items->GetRef(0), IID_ITEXTMODEL);
		if (!change || !story) {
			fReached.all = true;
			return;
		}
		// The editing mark and the attributes of the text around results change nothing a formula shows.
		if (!change->ChangesText() && !FormatsResults(*change)) return;
		NoteRemoved(*change);
		for (const RangeData& range : change->GetRanges()) {
			if (change->ChangesText()) {
				NoteCell(story, range.Start());
				NoteShownText(story, range.Start());
				continue;
			}
			// The formulas anchored in the range have new attributes at their anchors; the one whose shown text
			// the range may end in has them on its text.
			InterfacePtr<IItemStrand> strand(static_cast<IItemStrand*>(story->QueryStrand(kOwnedItemStrandBoss, IID_IITEMSTRAND)));
			if (strand)
				for (UID formula : strand->GetOwnedItems(range.Start(), range.End(), kNumoFormulaBoss))
					fReached.formatted.insert(formula.Get());
			NoteShownText(story, range.End());
		}
	}

	// Once per batch of changes.
	void LazyUpdate(ISubject*, const PMIID&, const LazyNotificationData*) override {
		if (fReached.Empty()) return;
		Reached reached = std::move(fReached);
		fReached.Clear();
		IDataBase* db = ::GetDataBase(this);
		FormulaListImpl* list = FormulaListOf(db);
		if (!list || (list->GetCount() == 0 && reached.tables.empty())) return;
		InterfacePtr<ICommand> refresh(CmdUtils::CreateCommand(kNumoRefreshFormulasCmdBoss));
		if (!refresh) return;
		// The model makes this class: its command is RefreshFormulasCmd.
		static_cast<RefreshFormulasCmd*>(refresh.get())
			->SetTableChanges(reached.areas, std::vector<UID>(reached.tables.begin(), reached.tables.end()));
		if (reached.all) {
			refresh->SetItemList(list->GetUIDList());
		} else {
			// A formula rewritten as well is evaluated again.
			std::unordered_set<uint32> formatted = reached.formatted;
			for (uint32 uid : reached.formulas) formatted.erase(uid);
			UIDList items(db);
			for (const auto* set : {&reached.removed, &reached.formulas, &formatted, &reached.names, &reached.cells})
				for (uint32 uid : *set) items.Append(UID(uid));
			refresh->SetItemList(items);
			static_cast<RefreshFormulasCmd*>(refresh.get())->SetFormatted(std::move(formatted));
		}
		// A failed refresh is taken back whole, yet what it reached has changed all the same (formulas without
		// anchors are still listed): the next batch's refresh takes it up again.
		if (CmdUtils::ProcessCommand(refresh) != kSuccess) fReached.Merge(std::move(reached));
	}

private:
	InterfacePtr<ISubject> WorkspaceSubject() const {
		InterfacePtr<IDocument> document(this, IID_IDOCUMENT);
		return InterfacePtr<ISubject>(document ? document->GetDocWorkSpace() : UIDRef(), IID_ISUBJECT);
	}
	// The formulas anchored where a change of their format attributes (or of the styles, which may carry them)
	// landed read again the attributes it changed (all of them for a style applied); a change that tells nothing of
	// itself outdates every kept format.
	void ForgetFormats(IPMUnknown* by) {
		IDataBase* db = ::GetDataBase(this);
		FormulaListImpl* list = FormulaListOf(db);
		if (!list) return;
		InterfacePtr<ICommand> command(by, IID_ICOMMAND);
		const UIDList* items = command ? command->GetItemList() : nullptr;
		InterfacePtr<ITextChangeData> change(by, IID_ITEXTCHANGEDATA);
		InterfacePtr<ITextModel> story(items && items->Length() > 0 ? items->GetRef(0) : UIDRef(), IID_ITEXTMODEL);
		if (!change || !story) {
			list->Formats().Outdate();
			return;
		}
		if (!FormatsResults(*change)) return;
		InterfacePtr<IItemStrand> strand(static_cast<IItemStrand*>(story->QueryStrand(kOwnedItemStrandBoss, IID_IITEMSTRAND)));
		if (!strand) return;
		const uint32 changed = FormatAttributesChanged(*change);
		for (const RangeData& range : change->GetRanges())
			for (UID formula : strand->GetOwnedItems(range.Start(), range.End(), kNumoFormulaBoss))
				if (FormulaImpl* impl = FormulaOf(db, formula)) impl->ForgetFormat(changed);
	}
	void NoteRemoved(const ITextChangeData& change) {
		for (int32 i = 0; i < change.CountRemovedOwnedItems(); ++i)
			if (change.GetNthRemovedOwnedItemClass(i) == kNumoFormulaBoss)
				fReached.removed.insert(change.GetNthRemovedOwnedItem(i).Get());
	}
	// A table command: the formulas anchored in the cells it removed go; the references into rows or columns that
	// moved follow their cells at once, inside the user's command, so that a failure of it takes both back; what reads
	// the addresses whose cells moved (the rows or columns from the first one inserted or deleted on, as the table
	// stood before and after) or merged follows. A deleted table's context goes; what read it is unknown by then, so
	// every formula follows.
	void NoteTableChange(IPMUnknown* by, const ITextChangeData* change, const UIDList& items) {
		InterfacePtr<ITableCommandData> data(by, IID_ITABLECOMMANDDATA);
		if (!data || !change) {
			fReached.all = true;
			return;
		}
		NoteRemoved(*change);
		const UID table = items.At(0);
		const int32 at = data->GetPosition(), n = data->GetCount();
		InterfacePtr<ITableModel> model(items.GetRef(0), IID_ITABLEMODEL);
		const int32 rows = model ? model->GetTotalRows().count : 0, cols = model ? model->GetTotalCols().count : 0;
		switch (data->GetOperation()) {
		case ITableCommandData::kDeleteTable:
			fReached.tables.insert(table.Get());
			fReached.all = true;
			return;
		case ITableCommandData::kInsertRows:
			FollowCells(table, numo::lang::CellMove::RowsInserted(at, n));
			fReached.areas.push_back({table, {at, 0, rows, cols}});
			return;
		case ITableCommandData::kDeleteRows:
			FollowCells(table, numo::lang::CellMove::RowsDeleted(at, n));
			fReached.areas.push_back({table, {at, 0, rows + n, cols}});
			return;
		case ITableCommandData::kInsertColumns:
			FollowCells(table, numo::lang::CellMove::ColumnsInserted(at, n));
			fReached.areas.push_back({table, {0, at, rows, cols}});
			return;
		case ITableCommandData::kDeleteColumns:
			FollowCells(table, numo::lang::CellMove::ColumnsDeleted(at, n));
			fReached.areas.push_back({table, {0, at, rows, cols + n}});
			return;
		case ITableCommandData::kMergeCells: {
			const GridArea area = data->GetArea();
			fReached.areas.push_back({table, {area.topRow, area.leftCol, area.bottomRow, area.rightCol}});
			return;
		}
		// A new table, header rows, cells unmerged (the addresses they cover read empty before and after): what
		// formulas read stays.
		default: return;
		}
	}
	// The references into the table follow its cells; the formulas and names rewritten are shown and evaluated
	// again with the batch.
	void FollowCells(UID table, numo::lang::CellMove move) {
		InterfacePtr<ICommand> follow(CmdUtils::CreateCommand(kNumoMoveReferencesCmdBoss));
		TableMoveCommand* command = TableMoveCommand::Of(follow);
		if (!command) return;
		command->SetMove(std::move(move));
		follow->SetItemList(UIDList(::GetDataBase(this), {table}));
		if (CmdUtils::ProcessCommand(follow) != kSuccess) return;
		for (UID formula : command->Moved().formulas) fReached.formulas.insert(formula.Get());
		for (UID name : command->Moved().names) fReached.names.insert(name.Get());
	}
	// The cell whose text changed: what reads it follows.
	void NoteCell(ITextModel* story, int32 index) {
		InterfacePtr<ITextStoryThread> thread(story->QueryStoryThread(index));
		InterfacePtr<ICellContent> cell(thread, IID_ICELLCONTENT);
		if (cell) fReached.cells.insert(::GetUID(cell).Get());
	}
	// The formula whose shown text may hold the index: the first anchor from there in the paragraph, since shown
	// texts hold no anchor and no paragraph end.
	void NoteShownText(ITextModel* story, int32 index) {
		const int32 total = story->TotalLength();
		for (int32 i = index; i < total; ++i) {
			const textchar c = story->GetChar(i);
			if (c == kTextChar_ObjectAnchor) {
				InterfacePtr<IItemStrand> strand(static_cast<IItemStrand*>(story->QueryStrand(kOwnedItemStrandBoss, IID_IITEMSTRAND)));
				const UID formula = strand ? strand->GetOwnedUID(i, kNumoFormulaBoss) : kInvalidUID;
				if (formula != kInvalidUID) fReached.formatted.insert(formula.Get());
				return;
			}
			if (EndsParagraph(c)) return;
		}
	}

	Reached fReached;
};

class ResponderServiceProvider final : public CServiceProvider {
public:
	using CServiceProvider::CServiceProvider;
	bool16 HasMultipleIDs() const override { return kTrue; }
	void GetServiceIDs(K2Vector<ServiceID>& ids) override {
		ids.push_back(kAfterNewDocSignalResponderService);
		ids.push_back(kAfterOpenDocSignalResponderService);
		ids.push_back(kBeforeCloseDocSignalResponderService);
	}
};

class Responder final : public CResponder {
public:
	using CResponder::CResponder;
	void Respond(ISignalMgr* signal) override {
		InterfacePtr<IDocumentSignalData> data(signal, IID_IDOCUMENTSIGNALDATA);
		if (!data) return;
		const UIDRef document = data->GetDocument();
		InterfacePtr<IObserver> observer(document, IID_INUMODOCUMENTOBSERVER);
		if (!observer) return;
		if (signal->GetSignalID() == kBeforeCloseDocSignalResponderService)
			observer->AutoDetach();
		else
			observer->AutoAttach();
	}
};

}  // namespace

int32 ModelCommandDepth() { return gCommandDepth; }

ErrorCode NumoCommand::Do() {
	++gCommandDepth;
	ErrorCode result = Change();
	--gCommandDepth;
	return result;
}

}  // namespace numomodel

REGISTER_PMINTERFACE(numomodel::DocumentObserver, kNumoDocumentObserverImpl);
REGISTER_PMINTERFACE(numomodel::RefreshFormulasCmd, kNumoRefreshFormulasCmdImpl);
REGISTER_PMINTERFACE(numomodel::ResponderServiceProvider, kNumoResponderServiceProviderImpl);
REGISTER_PMINTERFACE(numomodel::Responder, kNumoResponderImpl);
