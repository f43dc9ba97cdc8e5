/*
 * Keeps a document's lists of formulas, table contexts and names, and finds entries in them by
 * index, UID or name. A list changes either through Assign or by an edit that records its inverse
 * in the CommandJournal, so a failed command gets the old list back. Name lookups are derived from
 * the lists and built again once a shared generation counter has moved on. Adding, removing or
 * moving a formula or name also touches it in the dependency index, which lives in the formula
 * list on the database's root.
 */
#include "NumoModelImpls.h"

#include <algorithm>

#include "CommandJournal.h"
#include "CreateObject.h"
#include "HostIDs.h"
#include "InterfacePtr.h"
#include "NumoFormulaEngine.h"
#include "NumoModelStrings.h"
#include "NumoUndo.h"
#include "PlugInRegistration.h"
#include "numo/lang/TextUtil.h"

namespace numomodel {

namespace {

// The pointer returned is borrowed: the InterfacePtr gives up its reference on return, so callers
// must neither release it nor hold on to it. The cast is unchecked and needs Impl to be the class
// behind that interface on the boss.
template <class Impl, class I>
Impl* ImplOf(IDataBase* db, UID uid, const PMIID& iid) {
	if (!db) return nullptr;
	InterfacePtr<I> found(static_cast<I*>(db->Instantiate(uid, iid)));
	return found ? static_cast<Impl*>(found.get()) : nullptr;
}


// Bumped by every change that may put a name lookup out of step.
uint64 gNameGeneration = 1;

std::u32string NameOfContext(IDataBase* db, UID uid) {
	InterfacePtr<INumoContext> context(static_cast<INumoContext*>(db->Instantiate(uid, IID_INUMOCONTEXT)));
	return context ? context->GetName().GetText() : std::u32string();
}

std::u32string NameOfName(IDataBase* db, UID uid) {
	InterfacePtr<INumoName> name(static_cast<INumoName*>(db->Instantiate(uid, IID_INUMONAME)));
	return name ? name->GetName().GetText() : std::u32string();
}

}  // namespace

UID NameLookup::Find(IDataBase* db, const std::vector<UID>& list, const std::u32string& name, NameOf nameOf) const {
	if (!db) return kInvalidUID;
	// The counter starts at 1 and fBuilt at 0, so the first search always builds.
	if (fBuilt != gNameGeneration) {
		fByName.clear();
		// The first of a name in the list is the one found.
		for (UID uid : list) fByName.emplace(numo::lang::FoldCase(nameOf(db, uid)), uid);
		fBuilt = gNameGeneration;
	}
	auto it = fByName.find(numo::lang::FoldCase(name));
	return it == fByName.end() ? kInvalidUID : it->second;
}

void NameLookup::Appended(IDataBase* db, UID uid, NameOf nameOf) {
	// An addition takes no name from another list, so only this lookup follows it; taking it back outdates all.
	if (db && CommandJournal::IsRecording()) CommandJournal::RecordUndo([] { ++gNameGeneration; }, db);
	// A lookup already behind is left alone, as its next Find reads the whole list with the new
	// entry in it. Like a full build, emplace keeps an earlier entry of the same name.
	if (fBuilt == gNameGeneration) fByName.emplace(numo::lang::FoldCase(nameOf(db, uid)), uid);
}

uint64 NameLookup::Generation() { return gNameGeneration; }

void NameLookup::Outdated(IDataBase* db) {
	// The counter is shared by the lookups of all open databases, so a change in one has the
	// others built again too; that costs time but never gives a wrong answer.
	++gNameGeneration;
	// Taking a change back puts the lookups out of step again.
	if (db && CommandJournal::IsRecording()) CommandJournal::RecordUndo([] { ++gNameGeneration; }, db);
}

FormulaListImpl* FormulaListOf(IDataBase* db) {
	return db ? ImplOf<FormulaListImpl, INumoFormulaList>(db, db->GetRootUID(), IID_INUMOFORMULALIST) : nullptr;
}

ContextMgrImpl* ContextMgrOf(IDataBase* db) {
	return db ? ImplOf<ContextMgrImpl, INumoContextMgr>(db, db->GetRootUID(), IID_INUMOCONTEXTMGR) : nullptr;
}

// A name table sits on the boss of its context: the root for the global names, the table's own
// context otherwise.
NameTableImpl* NameTableOf(IDataBase* db, UID context) {
	return ImplOf<NameTableImpl, INumoNameTable>(db, context, IID_INUMONAMETABLE);
}

FormulaImpl* FormulaOf(IDataBase* db, UID uid) { return ImplOf<FormulaImpl, INumoFormula>(db, uid, IID_INUMOFORMULA); }

// The formula list.

FormulaListImpl::FormulaListImpl(IPMUnknown* boss) : CPMUnknown(boss), fPending(std::make_unique<FormulaChanges>()) {}

FormulaListImpl::~FormulaListImpl() = default;

void FormulaListImpl::SetValuesBehind(bool behind) {
	// Setting the value it already has does not reach Assign.
	if (fValuesBehind != behind) Assign(this, fValuesBehind, behind);
}

UIDList FormulaListImpl::GetUIDList() const {
	UIDList list(::GetDataBase(this));
	for (UID uid : fFormulas) list.Append(uid);
	return list;
}

UID FormulaListImpl::GetNthUID(int32 index) const {
	if (index < 0 || index >= GetCount()) return kInvalidUID;
	return fFormulas[static_cast<size_t>(index)];
}

int32 FormulaListImpl::GetIndex(UID formula) const {
	// Answered from fPlace without a walk, so each edit of fFormulas must bring fPlace along.
	auto it = fPlace.find(formula.Get());
	return it == fPlace.end() ? -1 : it->second;
}

// Entries before the index must already have their right places. Nothing is erased here: the
// caller takes removed formulas out of fPlace itself.
void FormulaListImpl::Place(size_t from) {
	for (size_t i = from; i < fFormulas.size(); ++i) fPlace[fFormulas[i].Get()] = static_cast<int32>(i);
}

INumoFormula* FormulaListImpl::QueryNthFormula(int32 index) const {
	IDataBase* db = ::GetDataBase(this);
	UID uid = GetNthUID(index);
	if (!db || uid == kInvalidUID) return nullptr;
	return static_cast<INumoFormula*>(db->Instantiate(uid, IID_INUMOFORMULA));
}

// Walks the whole list and keeps its order. The three methods below repeat that walk on each call,
// so going through a context by index costs one walk per formula.
std::vector<UID> FormulaListImpl::InContext(UID context) const {
	std::vector<UID> found;
	IDataBase* db = ::GetDataBase(this);
	ContextMgrImpl* contexts = ContextMgrOf(db);
	// A context that is no longer listed has no formulas here, even if some still point to it. A
	// nil database ends here too, as it has no context manager.
	if (!contexts || contexts->GetContextIndex(context) < 0) return found;
	for (UID uid : fFormulas) {
		InterfacePtr<INumoContextAccess> access(static_cast<INumoContextAccess*>(db->Instantiate(uid, IID_INUMOCONTEXTACCESS)));
		if (access && access->GetContextUID() == context) found.push_back(uid);
	}
	return found;
}

int32 FormulaListImpl::GetCountInContext(UID context) const { return static_cast<int32>(InContext(context).size()); }

UID FormulaListImpl::GetNthUIDInContext(UID context, int32 index) const {
	std::vector<UID> found = InContext(context);
	if (index < 0 || index >= static_cast<int32>(found.size())) return kInvalidUID;
	return found[static_cast<size_t>(index)];
}

int32 FormulaListImpl::GetIndexInContext(UID context, UID formula) const {
	std::vector<UID> found = InContext(context);
	auto it = std::find(found.begin(), found.end(), formula);
	return it == found.end() ? -1 : static_cast<int32>(it - found.begin());
}

// Each change records its own inverse: failed commands take their records back in reverse order, so the list is
// exactly as the inverse expects it.
void FormulaListImpl::Add(UID formula) {
	if (Contains(formula)) return;
	fFormulas.push_back(formula);
	fPlace[formula.Get()] = static_cast<int32>(fFormulas.size() - 1);
	if (IDataBase* db = ::GetDataBase(this); db && CommandJournal::IsRecording())
		CommandJournal::RecordUndo(
			[this, formula] {
				fFormulas.pop_back();
				fPlace.erase(formula.Get());
			},
			db);
	TouchReader(formula);
}


void FormulaListImpl::Remove(const std::vector<UID>& formulas) {
	// A formula passed twice counts once and unlisted ones are passed over; if none is left,
	// nothing is changed or recorded.
	std::unordered_set<uint32> going;
	for (UID uid : formulas)
		if (Contains(uid)) going.insert(uid.Get());
	if (going.empty()) return;
	// One walk for them all; each keeps the place it had, for the undo.
	std::vector<std::pair<size_t, UID>> removed;
	// Those that stay are moved down in place. Removing B and D from A B C D E leaves A C E, with
	// removed holding (1, B) and (3, D): places in the old list, in rising order.
	size_t kept = 0;
	for (size_t i = 0; i < fFormulas.size(); ++i) {
		if (going.count(fFormulas[i].Get()))
			removed.emplace_back(i, fFormulas[i]);
		else
			fFormulas[kept++] = fFormulas[i];
	}
	fFormulas.resize(kept);
	for (const auto& [at, uid] : removed) fPlace.erase(uid.Get());
	// Those after the first one removed move up.
	Place(removed.front().first);
	if (IDataBase* db = ::GetDataBase(this); db && CommandJournal::IsRecording())
		CommandJournal::RecordUndo(
			[this, removed] {
				// Rebuilds the old list by filling up to each noted place. From A C E: A goes in,
				// then B at 1; C, then D at 3; the rest, E, follows. This needs the places in
				// rising order and the list as the removal left it.
				std::vector<UID> merged;
				merged.reserve(fFormulas.size() + removed.size());
				size_t next = 0;
				for (const auto& [at, uid] : removed) {
					while (merged.size() < at) merged.push_back(fFormulas[next++]);
					merged.push_back(uid);
				}
				merged.insert(merged.end(), fFormulas.begin() + static_cast<std::ptrdiff_t>(next), fFormulas.end());
				fFormulas = std::move(merged);
				// Nothing before the first removed one had moved; this also puts the removed ones
				// back into fPlace.
				Place(removed.front().first);
			},
			db);
	for (const auto& [at, uid] : removed) TouchReader(uid);
}

void FormulaListImpl::TouchReader(UID reader) {
	fDependencies.Touch(reader);
	if (IDataBase* db = ::GetDataBase(this); db && CommandJournal::IsRecording())
		CommandJournal::RecordUndo([this, reader] { fDependencies.Touch(reader); }, db);
}

void TouchReader(IDataBase* db, UID reader) {
	if (FormulaListImpl* list = FormulaListOf(db)) list->TouchReader(reader);
}

// The contexts.

UID ContextMgrImpl::GetNthContextUID(int32 index) const {
	// The document's own context is on the same boss as this manager and comes first. Tables
	// follow shifted by one: with three tables, indices 1 to 3 stand for fTables[0] to fTables[2].
	if (index == 0) return ::GetUID(this);
	if (index < 0 || index > static_cast<int32>(fTables.size())) return kInvalidUID;
	return fTables[static_cast<size_t>(index - 1)];
}

ClassID ContextMgrImpl::GetNthContextClass(int32 index) const {
	UID uid = GetNthContextUID(index);
	IDataBase* db = ::GetDataBase(this);
	return uid == kInvalidUID || !db ? kInvalidClass : db->GetClass(uid);
}

INumoContext* ContextMgrImpl::QueryNthContext(int32 index) const {
	UID uid = GetNthContextUID(index);
	IDataBase* db = ::GetDataBase(this);
	if (uid == kInvalidUID || !db) return nullptr;
	return static_cast<INumoContext*>(db->Instantiate(uid, IID_INUMOCONTEXT));
}

int32 ContextMgrImpl::GetContextIndex(UID context) const {
	if (context == kInvalidUID) return -1;
	if (context == ::GetUID(this)) return 0;
	auto it = std::find(fTables.begin(), fTables.end(), context);
	return it == fTables.end() ? -1 : static_cast<int32>(it - fTables.begin()) + 1;
}

int32 ContextMgrImpl::GetContextIndex(const INumoContext* context) const {
	// A UID means something only within its database, so a context of another document is turned
	// away before UIDs are compared.
	if (!context || ::GetDataBase(context) != ::GetDataBase(this)) return -1;
	return GetContextIndex(::GetUID(context));
}

// Searches the tables only: the document's own context is not found by name. An empty reference
// means no match.
UIDRef ContextMgrImpl::FindContext(const WideString& name) const {
	IDataBase* db = ::GetDataBase(this);
	const UID table = fLookup.Find(db, fTables, name.GetText(), NameOfContext);
	return table == kInvalidUID ? UIDRef() : UIDRef(db, table);
}

PMString ContextMgrImpl::FirstFreeNumberedName(const PMString& prefix) const {
	// The remembered number holds for one prefix and one generation. Added tables only take more
	// names, but a removal or rename may free a lower number, so the count then starts at 1 again.
	if (fNumberedAt != NameLookup::Generation() || !(fNumberedPrefix == prefix)) {
		fNumberedFrom = 1;
		fNumberedPrefix = prefix;
	}
	// Among the numbers up to the count of contexts one is free, as only the tables have names.
	for (int32 from : {fNumberedFrom, 1}) {
		// With two tables the context count is 3, so if 1 and 2 are taken, 3 is tried and is free.
		// The second pass, from 1, runs only when the first found nothing up to the count.
		for (int32 n = from; n <= GetContextCount(); ++n) {
			PMString name(prefix);
			name.AppendNumber(n);
			if (FindContext(WideString(name)).GetDataBase()) continue;
			// The number itself is kept, not the next one: the name is only proposed, so asking
			// again before a table takes it gives the same name.
			fNumberedFrom = n;
			fNumberedAt = NameLookup::Generation();
			return name;
		}
	}
	return PMString();
}

void ContextMgrImpl::AddTable(UID table) {
	if (GetContextIndex(table) >= 0) return;
	std::vector<UID> next = fTables;
	next.push_back(table);
	Assign(this, fTables, std::move(next));
	// The table must have its name by now: Appended may read it here, and setting a first name
	// later would not outdate the lookup.
	fLookup.Appended(::GetDataBase(this), table, NameOfContext);
}

void ContextMgrImpl::RemoveTable(UID table) {
	// Covers both a table that is not listed (-1) and the document's own context (0), which cannot
	// be removed.
	if (GetContextIndex(table) <= 0) return;
	std::vector<UID> next = fTables;
	std::erase(next, table);
	Assign(this, fTables, std::move(next));
	// The lookup holds only the first entry of a name, so a later one with the same name comes to
	// light only when it is built again.
	NameLookup::Outdated(::GetDataBase(this));
}

PMString DocumentContextImpl::GetName() const { return PMString(kNumoGlobalContextNameKey); }

void TableContextImpl::SetName(const PMString& name) {
	PMString stored(name);
	// A name the user gave is kept as typed and never taken for a string key.
	stored.SetTranslatable(kFalse);
	// Only a named one can be listed: naming a new one puts no lookup out of step.
	const bool renamed = !fName.IsEmpty();
	Assign(this, fName, std::move(stored));
	if (renamed) NameLookup::Outdated(::GetDataBase(this));
}

// Names.

UID NameTableImpl::FindName(const WideString& name) const {
	return fLookup.Find(::GetDataBase(this), fNames, name.GetText(), NameOfName);
}

INumoName* NameTableImpl::QueryName(const WideString& name) const {
	UID uid = FindName(name);
	IDataBase* db = ::GetDataBase(this);
	return uid == kInvalidUID ? nullptr : static_cast<INumoName*>(db->Instantiate(uid, IID_INUMONAME));
}

UID NameTableImpl::GetNthNameUID(int32 index) const {
	if (index < 0 || index >= GetNameCount()) return kInvalidUID;
	return fNames[static_cast<size_t>(index)];
}

INumoName* NameTableImpl::QueryNthName(int32 index) const {
	UID uid = GetNthNameUID(index);
	IDataBase* db = ::GetDataBase(this);
	return uid == kInvalidUID || !db ? nullptr : static_cast<INumoName*>(db->Instantiate(uid, IID_INUMONAME));
}

int32 NameTableImpl::GetNameIndex(UID name) const {
	// The set answers for unlisted names without a walk, so it must hold exactly the UIDs in
	// fNames.
	if (!fListed.count(name.Get())) return -1;
	auto it = std::find(fNames.begin(), fNames.end(), name);
	return it == fNames.end() ? -1 : static_cast<int32>(it - fNames.begin());
}

void NameTableImpl::Insert(UID name, int32 at) {
	if (fListed.count(name.Get())) return;
	IDataBase* db = ::GetDataBase(this);
	// With three names, 1 inserts after the first, while 3, -1 or anything larger adds at the end.
	const bool atEnd = at < 0 || at >= static_cast<int32>(fNames.size());
	const auto place = atEnd ? fNames.size() : static_cast<std::size_t>(at);
	// Taken back by removing it again, without a copy of the list.
	if (db && CommandJournal::IsRecording())
		CommandJournal::RecordUndo([this, name, place] {
			// The lookup needs nothing here, as Appended or Outdated below records its own step
			// for the undo.
			fNames.erase(fNames.begin() + static_cast<std::ptrdiff_t>(place));
			fListed.erase(name.Get());
		}, db);
	fNames.insert(fNames.begin() + static_cast<std::ptrdiff_t>(place), name);
	fListed.insert(name.Get());
	// An entry at the end cannot come before another of the same name, but one further up can and
	// would then be the one to find, so that case has the lookups built again.
	if (atEnd)
		fLookup.Appended(db, name, NameOfName);
	else
		NameLookup::Outdated(db);
	TouchReader(db, name);
}

void NameTableImpl::Remove(UID name) {
	if (!fListed.count(name.Get())) return;
	IDataBase* db = ::GetDataBase(this);
	// Noted before the erase, so the undo can put the name back where it was. The check above
	// makes sure the search finds it.
	const auto place = static_cast<std::size_t>(std::find(fNames.begin(), fNames.end(), name) - fNames.begin());
	if (db && CommandJournal::IsRecording())
		CommandJournal::RecordUndo([this, name, place] {
			fNames.insert(fNames.begin() + static_cast<std::ptrdiff_t>(place), name);
			fListed.insert(name.Get());
		}, db);
	fNames.erase(fNames.begin() + static_cast<std::ptrdiff_t>(place));
	fListed.erase(name.Get());
	NameLookup::Outdated(db);
	TouchReader(db, name);
}

void NameImpl::SetName(const PMString& name) {
	PMString stored(name);
	stored.SetTranslatable(kFalse);
	// Only a named one can be listed: naming a new one puts no lookup out of step.
	const bool renamed = !fName.IsEmpty();
	Assign(this, fName, std::move(stored));
	if (renamed) NameLookup::Outdated(::GetDataBase(this));
}

void NameImpl::SetComment(const PMString& comment) {
	PMString stored(comment);
	stored.SetTranslatable(kFalse);
	// Lookups go by name alone, so a new comment outdates none.
	Assign(this, fComment, std::move(stored));
}

// Context access.

INumoContext* ContextAccessImpl::QueryContext() const {
	IDataBase* db = GetContextDataBase();
	if (!db || fContext == kInvalidUID) return nullptr;
	return static_cast<INumoContext*>(db->Instantiate(fContext, IID_INUMOCONTEXT));
}

// Nil until a context is set, which the methods around it use as their test for having one.
IDataBase* ContextAccessImpl::GetContextDataBase() const { return fContext == kInvalidUID ? nullptr : ::GetDataBase(this); }

UIDRef ContextAccessImpl::GetContextRef() const {
	IDataBase* db = GetContextDataBase();
	return db ? UIDRef(db, fContext) : UIDRef();
}

void ContextAccessImpl::SetContextUID(UID context) {
	Assign(this, fContext, context);
	// The same text may read other names in another context, so the formula or name is touched
	// even though its text stays.
	if (IDataBase* db = ::GetDataBase(this)) TouchReader(db, ::GetUID(this));
}

}  // namespace numomodel

// The casts in ImplOf rest on these pairings: the implementation a boss names for an interface
// must be the class that the helper casts to.
REGISTER_PMINTERFACE(numomodel::FormulaListImpl, kNumoFormulaListImpl);
REGISTER_PMINTERFACE(numomodel::ContextMgrImpl, kNumoContextMgrImpl);
REGISTER_PMINTERFACE(numomodel::DocumentContextImpl, kNumoDocumentContextImpl);
REGISTER_PMINTERFACE(numomodel::TableContextImpl, kNumoTableContextImpl);
REGISTER_PMINTERFACE(numomodel::NameTableImpl, kNumoNameTableImpl);
REGISTER_PMINTERFACE(numomodel::NameImpl, kNumoNameImpl);
REGISTER_PMINTERFACE(numomodel::ContextAccessImpl, kNumoContextAccessImpl);
