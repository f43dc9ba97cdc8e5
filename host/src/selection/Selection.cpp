// Selection managers, the concrete selection bosses and their targets, and the host's selection suites.
#include <algorithm>
#include <map>

#include "CObserver.h"
#include "CreateObject.h"
#include "ICommand.h"
#include "IDocument.h"
#include "IFrameUtils.h"
#include "IIntegratorTarget.h"
#include "ILayoutTarget.h"
#include "IMultiColumnTextFrame.h"
#include "ISelectionExtension.h"
#include "ISelectionMessage.h"
#include "ISelectionUtils.h"
#include "ISubject.h"
#include "ITableModel.h"
#include "ITableSelectionSuite.h"
#include "ITableTarget.h"
#include "ITableUtils.h"
#include "ITextModel.h"
#include "ITextSelectionSuite.h"
#include "ITextSelectionUtils.h"
#include "ITextTarget.h"
#include "InterfacePtr.h"
#include "LayoutIDs.h"
#include "PlugInRegistration.h"
#include "UtilsBoss.h"
#include "core/HostContext.h"
#include "core/HostEntry.h"
#include "core/HostResourceRegistrar.h"
#include "selection/SelectionManager.h"
#include "session/SessionImpl.h"
#include "text/ImplementationCheck.h"
#include "text/TextModel.h"

namespace host {

namespace {

// Carries the state of one concrete selection on its boss. The manager writes it, and the targets
// on the same boss read it through StateOfBoss.
class ConcreteSelectionState final : public CPMUnknown<IPMUnknown> {
public:
	using CPMUnknown::CPMUnknown;
	SelectionState state;
};

const SelectionState* StateOfBoss(const IPMUnknown* boss) {
	// The cast below holds only for the host's own class, so a boss with another implementation
	// under this interface, or with none, gives null. The targets then answer as if nothing were
	// selected.
	if (!boss || !HasImplementation(boss, IID_ICONCRETESELECTIONSTATE, kConcreteSelectionStateImpl)) return nullptr;
	InterfacePtr<IPMUnknown> state(boss, IID_ICONCRETESELECTIONSTATE);
	// The pointer is not counted: it leads into the boss's own state object and is good only while
	// the boss is held.
	return &static_cast<ConcreteSelectionState*>(state.get())->state;
}

template <class I>
I* Instantiate(const UIDRef& ref, const PMIID& iid) {
	return ref.GetDataBase() && ref.GetUID() != kInvalidUID
			   ? static_cast<I*>(ref.GetDataBase()->Instantiate(ref.GetUID(), iid))
			   : nullptr;
}

// Reads the state of the boss it sits on afresh in each call, so it follows the selection without
// keeping a copy.
class TextTarget final : public CPMUnknown<ITextTarget> {
public:
	using CPMUnknown::CPMUnknown;
	ITextModel* QueryTextModel() const override {
		const SelectionState* s = StateOfBoss(this);
		return s ? Instantiate<ITextModel>(s->story, IID_ITEXTMODEL) : nullptr;
	}
	UIDRef GetTextModelRef() const override {
		const SelectionState* s = StateOfBoss(this);
		return s ? s->story : UIDRef();
	}
	RangeData GetRange() const override {
		const SelectionState* s = StateOfBoss(this);
		InterfacePtr<ITextModel> model(QueryTextModel());
		if (!s || !model) return RangeData();
		// Undone edits may leave the range past the story's end.
		const int32 total = model->TotalLength();
		// The start stops at the last character and the end just past it. In a story cut down to
		// 10 characters, a kept range of 4 to 15 reads as 4 to 10.
		return RangeData(std::min(s->range.Start(), total - 1), std::min(s->range.End(), total));
	}
};

// The cells of a table selection, or the cell that a text selection starts in.
class TableTarget final : public CPMUnknown<ITableTarget> {
public:
	using CPMUnknown::CPMUnknown;
	ITableModel* QueryModel() const override { return Instantiate<ITableModel>(GetModelRef(), IID_ITABLEMODEL); }
	UIDRef GetModelRef() const override {
		const SelectionState* s = StateOfBoss(this);
		if (!s) return UIDRef();
		// A set table means a table selection. Without one the state belongs to a text selection,
		// and the table is looked up in the story at the start of its range.
		if (s->table.GetDataBase()) return s->table;
		InterfacePtr<ITextModel> model(Instantiate<ITextModel>(s->story, IID_ITEXTMODEL));
		return model ? Utils<ITableUtils>()->GetTableModel(model, Start(*s, model)) : UIDRef();
	}
	GridArea GetRange() const override {
		const SelectionState* s = StateOfBoss(this);
		if (!s) return GridArea();
		if (s->table.GetDataBase()) return s->area;
		InterfacePtr<ITextModel> model(Instantiate<ITextModel>(s->story, IID_ITEXTMODEL));
		InterfacePtr<ITableModel> table(QueryModel());
		if (!model || !table) return GridArea();
		// A text selection has no cell area of its own, so the table is asked for the area of the
		// cell at the start of the range; the end of the range plays no part.
		return table->GetCellArea(Utils<ITableUtils>()->GetCellAt(model, Start(*s, model)));
	}

private:
	static int32 Start(const SelectionState& s, const ITextModel* model) {
		// An edit may have shortened the story since the range was set, so the start is held at
		// the last character: start 12 in a story of 10 gives 9.
		return std::min(s.range.Start(), model->TotalLength() - 1);
	}
};

class LayoutTarget final : public CPMUnknown<ILayoutTarget> {
public:
	using CPMUnknown::CPMUnknown;
	UIDList GetUIDList(StandoffSelector, LockedItemSelector) const override {
		const SelectionState* s = StateOfBoss(this);
		if (!s) return UIDList();
		// Items deleted since they were selected are no longer part of it.
		UIDList items(s->items.GetDataBase());
		for (UID uid : s->items)
			if (items.GetDataBase() && items.GetDataBase()->IsValidUID(uid)) items.Append(uid);
		return items;
	}
};

class IntegratorTarget final : public CPMUnknown<IIntegratorTarget> {
public:
	using CPMUnknown::CPMUnknown;
	// Collects the suite from the active concrete bosses of the manager on this target's boss, in
	// the manager's order. A boss without the suite adds nothing, so the collection may be empty,
	// but the pointer returned is not null.
	std::unique_ptr<TargetSuiteCollection> GetTarget(const PMIID& suiteIID) const override {
		auto suites = std::make_unique<TargetSuiteCollection>();
		SelectionManagerImpl* manager = SelectionManagerImpl::Of(this);
		if (!manager) return suites;
		for (const InterfacePtr<IPMUnknown>& boss : manager->ActiveBosses())
			if (IPMUnknown* suite = boss->QueryInterface(suiteIID)) suites->emplace_back(suite);
		return suites;
	}
};

class TextSelectionSuite final : public CPMUnknown<ITextSelectionSuite> {
public:
	using CPMUnknown::CPMUnknown;
	// The last two parameters are not used. Success means that the manager took the selection,
	// with the range cut to the length of the story where it ran past the end.
	bool16 SetTextSelection(const UIDRef& story, const RangeData& range, int32, const RangeData*) override {
		SelectionManagerImpl* manager = SelectionManagerImpl::Of(this);
		return manager && manager->SelectText(story, range) ? kTrue : kFalse;
	}
};

class TableSelectionSuite final : public CPMUnknown<ITableSelectionSuite> {
public:
	using CPMUnknown::CPMUnknown;
	bool16 SelectCells(const ITableModel* table, const GridArea& area) override {
		SelectionManagerImpl* manager = SelectionManagerImpl::Of(this);
		return manager && table && manager->SelectCells(::GetUIDRef(table), area) ? kTrue : kFalse;
	}
	bool16 SelectTable(const ITableModel* table) override {
		return table ? SelectCells(table, table->GetTotalArea()) : kFalse;
	}
};

class SelectionUtils final : public CPMUnknown<ISelectionUtils> {
public:
	using CPMUnknown::CPMUnknown;
	ISelectionManager* GetActiveSelection() const override {
		ISession* session = GetExecutionContextSession();
		IActiveContext* context = session ? session->GetActiveContext() : nullptr;
		return context ? context->GetContextSelection() : nullptr;
	}
	// Gives the same manager as GetActiveSelection, with a reference added that the caller must
	// release.
	ISelectionManager* QueryActiveSelection() const override {
		ISelectionManager* manager = GetActiveSelection();
		if (manager) manager->AddRef();
		return manager;
	}
};

class TextSelectionUtils final : public CPMUnknown<ITextSelectionUtils> {
public:
	using CPMUnknown::CPMUnknown;
	bool16 IsTextEditing(const ISelectionManager* manager) const override {
		// Declared outside the block below so that its reference lasts until the manager has been
		// asked.
		InterfacePtr<ISelectionManager> active;
		if (!manager) {
			InterfacePtr<ISelectionUtils> utils(static_cast<ISelectionUtils*>(UtilsBoss::QueryUtils(IID_ISELECTIONUTILS)));
			active.reset(utils ? utils->QueryActiveSelection() : nullptr);
			manager = active.get();
		}
		const SelectionManagerImpl* impl = SelectionManagerImpl::Of(manager);
		return impl && impl->TextEditing() ? kTrue : kFalse;
	}
	bool16 SelectTextRange(const UIDRef& story, int32 start, int32 end, int32, int32) override {
		InterfacePtr<ISelectionUtils> utils(static_cast<ISelectionUtils*>(UtilsBoss::QueryUtils(IID_ISELECTIONUTILS)));
		InterfacePtr<ISelectionManager> manager(utils ? utils->QueryActiveSelection() : nullptr);
		SelectionManagerImpl* impl = SelectionManagerImpl::Of(manager);
		// Equal ends pass and make a caret; a reversed range is refused before the manager sees
		// it.
		return impl && start <= end && impl->SelectText(story, RangeData(start, end)) ? kTrue : kFalse;
	}
};

// Hears the document's broadcasts for its selection manager.
class SelectionDocumentObserver final : public CObserver {
public:
	explicit SelectionDocumentObserver(IPMUnknown* boss) : CObserver(boss, IID_ISELECTIONDOCUMENTOBSERVER) {}
	void Update(const ClassID& theChange, ISubject* theSubject, const PMIID& protocol, void* changedBy) override {
		if (SelectionManagerImpl* manager = SelectionManagerImpl::Of(this))
			manager->DocumentChanged(theChange, theSubject, protocol, changedBy);
	}
};

// The host's protocols that may change a selection's attributes.
constexpr PMIID kWatched[] = {IID_ITEXTATTRCHANGE, IID_ITABLECHANGE, IID_ITEXTMODEL};

// FollowDocument attaches these protocols once for the whole manager, so Start and Stop use this
// test to leave them alone.
bool IsWatched(const PMIID& protocol) { return std::find(std::begin(kWatched), std::end(kWatched), protocol) != std::end(kWatched); }

InterfacePtr<ISubject> DocumentSubject(IDataBase* db) {
	return InterfacePtr<ISubject>(db, db ? db->GetRootUID() : kInvalidUID, IID_ISUBJECT);
}

// Gives an empty reference for an item in which no text frame is found.
UIDRef StoryOfFrame(IDataBase* db, UID item) {
	InterfacePtr<IPMUnknown> boss(db, item, IID_IUNKNOWN);
	InterfacePtr<IMultiColumnTextFrame> frame(db, Utils<IFrameUtils>()->GetTextFrameUID(boss), IID_IMULTICOLUMNTEXTFRAME);
	return frame ? UIDRef(db, frame->GetTextModelUID()) : UIDRef();
}

}  // namespace

SelectionManagerImpl::SelectionManagerImpl(IPMUnknown* boss) : CPMUnknown<ISelectionManager>(boss) {}

SelectionManagerImpl::~SelectionManagerImpl() { Close(); }

SelectionManagerImpl* SelectionManagerImpl::Of(const IPMUnknown* manager) {
	// Any interface of the boss will do as the argument. The implementation is checked before the
	// cast, so a boss with another selection manager class gives null, as a null argument does.
	if (!manager || !HasImplementation(manager, IID_ISELECTIONMANAGER, kSelectionManagerImpl)) return nullptr;
	InterfacePtr<ISelectionManager> m(manager, IID_ISELECTIONMANAGER);
	return static_cast<SelectionManagerImpl*>(m.get());
}

void SelectionManagerImpl::Open(IDataBase* db) {
	fDB = db;
	fOpen = true;
	// The three host classes are made here, inactive, and stay until Close. Their order is the
	// order in which ActiveBosses and GetNthConcreteSelectionClass report them. A manager without
	// a database opens as well, but it refuses to select text, cells or page items.
	for (ClassID cls : {kTableSelectionBoss, kTextSelectionBoss, kLayoutSelectionBoss})
		fConcrete.push_back(Concrete{cls, InterfacePtr<IPMUnknown>(CreateObject(cls, IID_IUNKNOWN)), false, {}});
}

void SelectionManagerImpl::FollowDocument() {
	// The document is heard only while something is selected.
	const bool wanted = fOpen && CountConcreteSelections() > 0;
	// Acts only when the answer changes, so the attachments are made once and undone once, however
	// often Broadcast calls this.
	if (wanted == fFollowing) return;
	fFollowing = wanted;
	InterfacePtr<ISubject> subject = DocumentSubject(fDB);
	InterfacePtr<IObserver> observer(this, IID_ISELECTIONDOCUMENTOBSERVER);
	if (!subject || !observer) return;
	for (const PMIID& protocol : kWatched) {
		if (wanted)
			subject->AttachObserver(observer, protocol, IID_ISELECTIONDOCUMENTOBSERVER);
		else
			subject->DetachObserver(observer, protocol, IID_ISELECTIONDOCUMENTOBSERVER);
	}
}

void SelectionManagerImpl::Close() {
	if (!fOpen) return;
	for (Concrete& c : fConcrete)
		if (c.active) Stop(c);
	fOpen = false;
	// With fOpen now false this detaches the observer from the document. It finds the document
	// through fDB, so that pointer is cleared only afterwards.
	FollowDocument();
	fConcrete.clear();
	fDB = nullptr;
}

SelectionManagerImpl::Concrete* SelectionManagerImpl::Find(const ClassID& cls) {
	for (Concrete& c : fConcrete)
		if (c.cls == cls) return &c;
	return nullptr;
}

// Null for a class that carries no host state, which can come in through AddConcreteSelection, so
// callers check the result.
SelectionState* SelectionManagerImpl::StateOf(const Concrete& c) const {
	return const_cast<SelectionState*>(StateOfBoss(c.boss));
}

std::vector<InterfacePtr<IPMUnknown>> SelectionManagerImpl::ActiveBosses() const {
	std::vector<InterfacePtr<IPMUnknown>> bosses;
	for (const Concrete& c : fConcrete)
		if (c.active) bosses.push_back(c.boss);
	return bosses;
}

bool16 SelectionManagerImpl::SelectionExists(const ClassID& concreteClass, int32 scope) const {
	for (const Concrete& c : fConcrete) {
		if (!c.active || (concreteClass != kInvalidClass && c.cls != concreteClass)) continue;
		const SelectionState* s = StateOf(c);
		// A text selection of length zero is a caret: it exists, but holds no content. With a
		// range of 5 to 5 and the scope kContentSelection it is passed over and the search goes on
		// with the other classes.
		if (scope == kContentSelection && c.cls == kTextSelectionBoss && s && s->range.Length() == 0) continue;
		return kTrue;
	}
	return kFalse;
}

int32 SelectionManagerImpl::CountConcreteSelections() const {
	return static_cast<int32>(std::count_if(fConcrete.begin(), fConcrete.end(), [](const Concrete& c) { return c.active; }));
}

ClassID SelectionManagerImpl::GetNthConcreteSelectionClass(int32 n) const {
	// Inactive classes are not counted. With table and layout active and text not, 0 gives the
	// table class, 1 the layout class and 2 kInvalidClass; a negative n finds nothing either.
	for (const Concrete& c : fConcrete)
		if (c.active && n-- == 0) return c.cls;
	return kInvalidClass;
}

void SelectionManagerImpl::Start(Concrete& c) {
	c.active = true;
	InterfacePtr<ISelectionExtension> extension(c.boss, IID_ISELECTIONEXTENSION);
	if (!extension) return;
	extension->Startup();
	c.protocols.clear();
	// The extension names further protocols that it wants to hear. The list is kept for Stop,
	// which detaches them, and for DocumentChanged, which uses it to tell which extensions asked.
	if (std::unique_ptr<K2Vector<PMIID>> wanted = extension->CreateObserverProtocolCollection())
		c.protocols.assign(wanted->begin(), wanted->end());
	InterfacePtr<ISubject> subject = DocumentSubject(fDB);
	InterfacePtr<IObserver> observer(this, IID_ISELECTIONDOCUMENTOBSERVER);
	// All concrete selections share this one observer, and two of them may want the same protocol,
	// so it is attached only where it is not attached yet.
	if (subject && observer)
		for (const PMIID& protocol : c.protocols)
			if (!IsWatched(protocol) && !subject->IsAttached(observer, protocol, IID_ISELECTIONDOCUMENTOBSERVER))
				subject->AttachObserver(observer, protocol, IID_ISELECTIONDOCUMENTOBSERVER);
}

void SelectionManagerImpl::Stop(Concrete& c) {
	// Cleared first, so that the search for other users of a protocol below does not count this
	// selection itself.
	c.active = false;
	InterfacePtr<ISubject> subject = DocumentSubject(fDB);
	InterfacePtr<IObserver> observer(this, IID_ISELECTIONDOCUMENTOBSERVER);
	for (const PMIID& protocol : c.protocols) {
		// The shared observer leaves a protocol only when no other active selection asked for it.
		// If two selections want the same one, stopping the first leaves it attached and stopping
		// the second detaches it.
		const bool stillWanted = IsWatched(protocol) || std::any_of(fConcrete.begin(), fConcrete.end(), [&](const Concrete& o) {
			return o.active && std::find(o.protocols.begin(), o.protocols.end(), protocol) != o.protocols.end();
		});
		if (subject && observer && !stillWanted) subject->DetachObserver(observer, protocol, IID_ISELECTIONDOCUMENTOBSERVER);
	}
	c.protocols.clear();
	// The state is reset before Shutdown runs, so the extension already finds it empty.
	if (SelectionState* s = StateOf(c)) *s = SelectionState{};
	InterfacePtr<ISelectionExtension> extension(c.boss, IID_ISELECTIONEXTENSION);
	if (extension) extension->Shutdown();
}

// The common path of SelectText, SelectCells and SelectPageItems: what is active stops, classes
// added from outside go, one host class starts with the new state, and a single message tells of
// it all. Choosing the same selection again goes through the same stop and start.
void SelectionManagerImpl::Replace(const ClassID& cls, const SelectionState& state) {
	EntryScope entry;
	for (Concrete& c : fConcrete)
		if (c.active) Stop(c);
	std::erase_if(fConcrete, [](const Concrete& c) {
		return c.cls != kTableSelectionBoss && c.cls != kTextSelectionBoss && c.cls != kLayoutSelectionBoss;
	});
	// Looked up after the erasing, which may move the entries.
	Concrete* c = Find(cls);
	// A selection of cells counts as text editing too; only a layout selection turns it off.
	fTextEditing = cls != kLayoutSelectionBoss;
	if (SelectionState* s = c ? StateOf(*c) : nullptr) {
		// The state comes first: the suites that start and the broadcast read it.
		*s = state;
		Start(*c);
	}
	Broadcast(kSelectionChangedMessage, {});
}

void SelectionManagerImpl::Broadcast(const ClassID& message, std::vector<PMIID> affected) {
	// The attachments to the document are brought into line first, so that they already match the
	// selection when extensions and listeners are called.
	FollowDocument();
	SelectionSuiteBroadcastData data;
	// The values are empty pointers: only the keys are read below, where they become the message's
	// list of suites. The extensions are handed the same collection and can add suites to it.
	for (const PMIID& suite : affected) InsertKeyValueInSorted(data, suite, std::shared_ptr<SelectionSuiteData>());
	if (message == kSelectionChangedMessage) {
		for (const InterfacePtr<IPMUnknown>& boss : ActiveBosses()) {
			InterfacePtr<ISelectionExtension> extension(boss, IID_ISELECTIONEXTENSION);
			if (extension) extension->SelectionChanged(&data, IID_ISELECTIONMANAGER, nullptr);
		}
	}
	std::vector<PMIID> suites;
	for (const auto& entry : data) suites.push_back(entry.Key());
	// An attribute change that affects no suite is not announced, while a selection change goes
	// out even with an empty list.
	if (message == kSelectionAttributeChangedMessage && suites.empty()) return;
	ISelectionMessage selectionMessage(message, this, std::move(suites));
	InterfacePtr<ISubject> subject(this, IID_ISUBJECT);
	// The message lives on the stack, so a listener may use the pointer only during this call.
	if (subject) subject->Change(message, IID_ISELECTIONMANAGER, &selectionMessage);
}

bool SelectionManagerImpl::SelectText(const UIDRef& story, const RangeData& range) {
	// Only a story of this manager's own document is taken. A refusal leaves the present selection
	// as it is, since Replace has not run yet.
	if (!fOpen || !fDB || story.GetDataBase() != fDB || fDB->GetClass(story.GetUID()) != kTextStoryBoss) return false;
	InterfacePtr<ITextModel> model(story, IID_ITEXTMODEL);
	if (!model) return false;
	const int32 total = model->TotalLength();
	SelectionState state;
	state.story = story;
	state.range = RangeData(std::min(range.Start(), total - 1), std::min(range.End(), total));
	Replace(kTextSelectionBoss, state);
	return true;
}

bool SelectionManagerImpl::SelectCells(const UIDRef& table, const GridArea& area) {
	if (!fOpen || !fDB || table.GetDataBase() != fDB) return false;
	InterfacePtr<ITableModel> model(table, IID_ITABLEMODEL);
	// bottomRow and rightCol lie one past the area, so the last cell is found by taking one from
	// each: with the top left at (0, 0), bottomRow 2 and rightCol 3, it is (1, 2). Emptiness is
	// tested first, as an empty area has no last cell.
	if (!model || area.IsEmpty() || !model->IsValid(area.TopLeft()) ||
		!model->IsValid(GridAddress(area.bottomRow - 1, area.rightCol - 1)))
		return false;
	SelectionState state;
	state.table = table;
	state.area = area;
	Replace(kTableSelectionBoss, state);
	return true;
}

bool SelectionManagerImpl::SelectPageItems(const UIDList& items) {
	if (!fOpen || !fDB) return false;
	// Selecting nothing means deselecting. It is handled before the database is compared, as an
	// empty list need not belong to this document.
	if (items.IsEmpty()) {
		DeselectAll(kInvalidClass);
		return true;
	}
	if (items.GetDataBase() != fDB) return false;
	// One item that is no longer valid refuses the whole list, and the present selection stays.
	for (UID uid : items)
		if (!fDB->IsValidUID(uid)) return false;
	SelectionState state;
	state.items = items;
	Replace(kLayoutSelectionBoss, state);
	return true;
}

// Adds a selection beside those already active, unlike Replace, so several classes can be active
// at once. A class not in the list yet gets a boss of its own. One that is already active is not
// started again, but the message goes out either way.
bool SelectionManagerImpl::AddConcreteSelection(const ClassID& concreteClass) {
	if (!fOpen) return false;
	Concrete* c = Find(concreteClass);
	if (!c) {
		InterfacePtr<IPMUnknown> boss(CreateObject(concreteClass, IID_IUNKNOWN));
		if (!boss) return false;
		fConcrete.push_back(Concrete{concreteClass, std::move(boss), false, {}});
		c = &fConcrete.back();
	}
	if (!c->active) Start(*c);
	EntryScope entry;
	Broadcast(kSelectionChangedMessage, {});
	return true;
}

void SelectionManagerImpl::DeselectAll(const ClassID& concreteClass) {
	if (!fOpen) return;
	bool changed = false;
	for (Concrete& c : fConcrete)
		if (c.active && (concreteClass == kInvalidClass || c.cls == concreteClass)) {
			Stop(c);
			changed = true;
		}
	// Test classes leave the selection with the rest.
	if (concreteClass == kInvalidClass)
		std::erase_if(fConcrete, [](const Concrete& c) {
			return c.cls != kTableSelectionBoss && c.cls != kTextSelectionBoss && c.cls != kLayoutSelectionBoss;
		});
	// Nothing was active, so no message is due, even when inactive added classes were just
	// dropped.
	if (!changed) return;
	EntryScope entry;
	Broadcast(kSelectionChangedMessage, {});
}

void SelectionManagerImpl::TextEdited(const UIDRef& story, int32 at, int32 removed, int32 inserted) {
	Concrete* c = Find(kTextSelectionBoss);
	SelectionState* s = c && c->active ? StateOf(*c) : nullptr;
	if (!s || !(s->story == story)) return;
	// Carries a position across the edit. With at 5, 3 characters removed and 2 inserted, 4 and 5
	// stay, 6 and 7 fall back to 5, and 8 becomes 7. A position exactly at the edit stays in front
	// of the inserted text.
	auto move = [&](int32 p) {
		if (p <= at) return p;
		if (p < at + removed) return at;
		return p - removed + inserted;
	};
	s->range = RangeData(move(s->range.Start()), move(s->range.End()));
}

// Tells whether a change to the story reaches the selection: as the selected text, through the
// selected table or the story that table stands in, or through a selected page item whose frame
// shows the story. The table is compared only when one is given.
bool SelectionManagerImpl::TouchesSelection(const UIDRef& story, UID table) const {
	for (const Concrete& c : fConcrete) {
		const SelectionState* s = c.active ? StateOf(c) : nullptr;
		if (!s) continue;
		if (s->story.GetDataBase() && s->story == story) return true;
		if (table != kInvalidUID && s->table.GetUID() == table) return true;
		if (s->table.GetDataBase()) {
			InterfacePtr<ITableModel> model(s->table, IID_ITABLEMODEL);
			if (model && model->GetStoryRef() == story) return true;
		}
		for (UID item : s->items)
			if (StoryOfFrame(fDB, item) == story) return true;
	}
	return false;
}

void SelectionManagerImpl::DocumentChanged(const ClassID& theChange, ISubject* theSubject, const PMIID& protocol,
										   void* changedBy) {
	if (!fOpen) return;
	EntryScope entry;
	auto* command = static_cast<IPMUnknown*>(changedBy);
	InterfacePtr<ICommand> cmd(command, IID_ICOMMAND);
	// The command's item list tells what was changed, and the tests below look at its first item.
	// A broadcast without a command gives an empty list and marks no suite here, but the active
	// extensions are still called.
	const UIDList items = cmd && cmd->GetItemList() ? *cmd->GetItemList() : UIDList();
	std::vector<PMIID> affected;
	if (protocol == IID_ITEXTATTRCHANGE && !items.IsEmpty() && TouchesSelection(items.GetRef(0), kInvalidUID))
		affected.push_back(IID_ITEXTSELECTIONSUITE);
	if (protocol == IID_ITABLECHANGE && !items.IsEmpty()) {
		// The host's own three classes stay in the list for as long as the manager is open, as the
		// erasing spares them, so Find gives an entry here.
		InterfacePtr<ITableTarget> textTable(Find(kTextSelectionBoss)->boss, IID_ITABLETARGET);
		// A caret may stand in the changed table without any cells being selected; the text boss's
		// own table target finds that out.
		const bool textInTable = Find(kTextSelectionBoss)->active && textTable && textTable->GetModelRef().GetUID() == items.At(0);
		Concrete* tableSelection = Find(kTableSelectionBoss);
		SelectionState* s = tableSelection->active ? StateOf(*tableSelection) : nullptr;
		if (textInTable || (s && s->table.GetUID() == items.At(0))) affected.push_back(IID_ITABLESELECTIONSUITE);
		// Cells that a table change took away are no longer selected.
		if (s && s->table.GetUID() == items.At(0)) {
			InterfacePtr<ITableModel> model(s->table, IID_ITABLEMODEL);
			// The area's last cell stands for the whole of it: with bottomRow 3 selected in a
			// table that now has 2 rows, row 2 is no longer valid and the selection goes.
			if (!model || !model->IsValid(GridAddress(s->area.bottomRow - 1, s->area.rightCol - 1))) {
				// DeselectAll sends its own selection change, so no attribute message follows.
				DeselectAll(kInvalidClass);
				return;
			}
		}
	}
	SelectionSuiteBroadcastData data;
	for (const PMIID& suite : affected) InsertKeyValueInSorted(data, suite, std::shared_ptr<SelectionSuiteData>());
	for (const Concrete& c : fConcrete) {
		if (!c.active) continue;
		const bool asked = std::find(c.protocols.begin(), c.protocols.end(), protocol) != c.protocols.end();
		// A watched protocol concerns all active selections, while another protocol reaches only
		// an extension that asked for it.
		if (!asked && !IsWatched(protocol)) continue;
		InterfacePtr<ISelectionExtension> extension(c.boss, IID_ISELECTIONEXTENSION);
		if (!extension) continue;
		if (asked) extension->HandleIntegratorSuiteMessage(nullptr, theChange, theSubject, protocol, changedBy, this);
		extension->SelectionAttributeChanged(&data, protocol, changedBy);
	}
	// Read after the extensions have run, since they may have added suites to the collection.
	std::vector<PMIID> suites;
	for (const auto& e : data) suites.push_back(e.Key());
	if (suites.empty()) return;
	ISelectionMessage selectionMessage(kSelectionAttributeChangedMessage, this, std::move(suites));
	InterfacePtr<ISubject> subject(this, IID_ISUBJECT);
	if (subject) subject->Change(kSelectionAttributeChangedMessage, IID_ISELECTIONMANAGER, &selectionMessage);
}

namespace {

// One selection manager per document and one for no document, handed to the active context.
class SelectionListener final : public RuntimeListener {
public:
	void AfterStart(HostContext&) override {
		fNoDocument = MakeManager(nullptr);
		// The story's database picks the manager whose text range has to move with the edit; an
		// edit in a database without one is ignored. This function and the provider below hold a
		// pointer to the listener, so BeforeQuit must take both back before the listener goes.
		TextModelImpl::SetEditHook([this](const UIDRef& story, int32 at, int32 removed, int32 inserted) {
			auto it = fManagers.find(story.GetDataBase());
			if (it != fManagers.end())
				if (SelectionManagerImpl* m = SelectionManagerImpl::Of(it->second)) m->TextEdited(story, at, removed, inserted);
		});
		if (ActiveContextImpl* context = GetActiveContextImpl())
			context->SetSelectionManagerProvider([this](IDocument* document) -> IPMUnknown* {
				return QueryManager(document ? ::GetDataBase(document) : nullptr);
			});
	}
	void DocumentAdded(IDocument* document) override { fManagers[::GetDataBase(document)] = MakeManager(::GetDataBase(document)); }
	void DocumentRemoving(IDocument* document) override {
		auto it = fManagers.find(::GetDataBase(document));
		if (it == fManagers.end()) return;
		// Closed here and not left to the destructor, as others may still hold the manager.
		// Closing detaches it from the document and clears its database pointer, so it keeps no
		// tie to a document that is going away.
		if (SelectionManagerImpl* m = SelectionManagerImpl::Of(it->second)) m->Close();
		fManagers.erase(it);
	}
	void BeforeQuit(HostContext&) override {
		TextModelImpl::SetEditHook(nullptr);
		if (ActiveContextImpl* context = GetActiveContextImpl()) context->SetSelectionManagerProvider(nullptr);
		for (auto& [db, manager] : fManagers)
			if (SelectionManagerImpl* m = SelectionManagerImpl::Of(manager)) m->Close();
		fManagers.clear();
		if (SelectionManagerImpl* m = SelectionManagerImpl::Of(fNoDocument)) m->Close();
		fNoDocument.reset();
	}

	ISelectionManager* QueryManager(const IDataBase* db) const {
		// The manager for no document answers only when db is null. A database that has no manager
		// gives null and does not fall back to it.
		IPMUnknown* manager = fNoDocument.get();
		if (db) {
			auto it = fManagers.find(db);
			manager = it == fManagers.end() ? nullptr : it->second.get();
		}
		return manager ? static_cast<ISelectionManager*>(manager->QueryInterface(IID_ISELECTIONMANAGER)) : nullptr;
	}

private:
	static InterfacePtr<IPMUnknown> MakeManager(IDataBase* db) {
		InterfacePtr<IPMUnknown> manager(CreateObject(kAbstractSelectionBoss, IID_IUNKNOWN));
		if (SelectionManagerImpl* m = SelectionManagerImpl::Of(manager)) m->Open(db);
		return manager;
	}
	InterfacePtr<IPMUnknown> fNoDocument;
	std::map<const IDataBase*, InterfacePtr<IPMUnknown>> fManagers;
};

const RuntimeListenerRegistrar gSelectionListener(30, [](HostContext&) { return std::make_unique<SelectionListener>(); });

}  // namespace

ISelectionManager* QuerySelectionManagerOf(const IDataBase* db) {
	const SelectionListener* listener = HostContext::CurrentListener<SelectionListener>();
	return listener ? listener->QueryManager(db) : nullptr;
}

}  // namespace host

REGISTER_PMINTERFACE(host::SelectionManagerImpl, kSelectionManagerImpl);
REGISTER_PMINTERFACE(host::IntegratorTarget, kIntegratorTargetImpl);
REGISTER_PMINTERFACE(host::TextSelectionSuite, kTextSelectionSuiteImpl);
REGISTER_PMINTERFACE(host::TableSelectionSuite, kTableSelectionSuiteImpl);
REGISTER_PMINTERFACE(host::SelectionUtils, kSelectionUtilsImpl);
REGISTER_PMINTERFACE(host::TextSelectionUtils, kTextSelectionUtilsImpl);
REGISTER_PMINTERFACE(host::ConcreteSelectionState, kConcreteSelectionStateImpl);
REGISTER_PMINTERFACE(host::TextTarget, kTextTargetImpl);
REGISTER_PMINTERFACE(host::TableTarget, kTableTargetImpl);
REGISTER_PMINTERFACE(host::LayoutTarget, kLayoutTargetImpl);
REGISTER_PMINTERFACE(host::SelectionDocumentObserver, kSelectionDocumentObserverImpl);

// The table target sits on both the table and the text boss, which is why TableTarget handles both
// kinds of state. The manager's boss also carries the subject that its messages go out through and
// the observer that hears the document.
static const host::HostResourceRegistrar gSelectionClasses(
	{
		ClassDef{kAbstractSelectionBoss,
				 kInvalidClass,
				 {{IID_ISELECTIONMANAGER, kSelectionManagerImpl},
				  {IID_IINTEGRATORTARGET, kIntegratorTargetImpl},
				  {IID_ISUBJECT, kSubjectImpl},
				  {IID_ITEXTSELECTIONSUITE, kTextSelectionSuiteImpl},
				  {IID_ITABLESELECTIONSUITE, kTableSelectionSuiteImpl},
				  {IID_ISELECTIONDOCUMENTOBSERVER, kSelectionDocumentObserverImpl}},
				 "kAbstractSelectionBoss"},
		ClassDef{kTableSelectionBoss,
				 kInvalidClass,
				 {{IID_ICONCRETESELECTIONSTATE, kConcreteSelectionStateImpl}, {IID_ITABLETARGET, kTableTargetImpl}},
				 "kTableSelectionBoss"},
		ClassDef{kTextSelectionBoss,
				 kInvalidClass,
				 {{IID_ICONCRETESELECTIONSTATE, kConcreteSelectionStateImpl},
				  {IID_ITEXTTARGET, kTextTargetImpl},
				  {IID_ITABLETARGET, kTableTargetImpl}},
				 "kTextSelectionBoss"},
		ClassDef{kLayoutSelectionBoss,
				 kInvalidClass,
				 {{IID_ICONCRETESELECTIONSTATE, kConcreteSelectionStateImpl}, {IID_ILAYOUTTARGET, kLayoutTargetImpl}},
				 "kLayoutSelectionBoss"},
	},
	{AddInDef{kUtilsBoss, {{IID_ISELECTIONUTILS, kSelectionUtilsImpl}, {IID_ITEXTSELECTIONUTILS, kTextSelectionUtilsImpl}}}});
