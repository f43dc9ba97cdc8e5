#pragma once

#include <vector>

#include "CPMUnknown.h"
#include "GridArea.h"
#include "ISelectionManager.h"
#include "InterfacePtr.h"
#include "RangeData.h"
#include "UIDRef.h"

class IObserver;
class ISubject;

namespace host {

// What a concrete selection boss has selected (on every concrete selection boss, for its targets).
struct SelectionState {
	UIDRef story;
	RangeData range;
	UIDRef table;
	GridArea area;
	UIDList items;
};

// The selection manager of one document or of none: which concrete selection bosses make up the selection, what each
// holds, and the broadcasts of its changes. The test kit and the host's suites change the selection through here.
class SelectionManagerImpl final : public CPMUnknown<ISelectionManager> {
public:
	explicit SelectionManagerImpl(IPMUnknown* boss);
	~SelectionManagerImpl() override;

	bool16 SelectionExists(const ClassID& concreteClass, int32 scope) const override;
	void DeselectAll(const ClassID& concreteClass) override;
	IDataBase* GetDataBase() const override { return fDB; }
	int32 CountConcreteSelections() const override;
	ClassID GetNthConcreteSelectionClass(int32 n) const override;

	static SelectionManagerImpl* Of(const IPMUnknown* manager);

	// Starts following a document (nil for the selection of no document); Close ends it.
	void Open(IDataBase* db);
	void Close();

	// Each replaces the selection and broadcasts; false and nothing changed for what this document cannot select.
	bool SelectText(const UIDRef& story, const RangeData& range);
	bool SelectCells(const UIDRef& table, const GridArea& area);
	bool SelectPageItems(const UIDList& items);
	// Adds a concrete selection boss of the class to the selection as it is, after the others (for tests of suites
	// that meet more than one concrete suite); the next selection drops it.
	bool AddConcreteSelection(const ClassID& concreteClass);

	// Whether the user's last selection was of text, a caret or cells (false before any and after page items).
	bool TextEditing() const { return fTextEditing; }

	// The concrete selection bosses of the selection, in order; counted.
	std::vector<InterfacePtr<IPMUnknown>> ActiveBosses() const;
	// A text edit of a story: keeps a text selection on the same characters.
	void TextEdited(const UIDRef& story, int32 at, int32 removed, int32 inserted);
	// A broadcast on the document's subject that may change what is selected or its attributes.
	void DocumentChanged(const ClassID& theChange, ISubject* theSubject, const PMIID& protocol, void* changedBy);

private:
	struct Concrete {
		ClassID cls;
		InterfacePtr<IPMUnknown> boss;
		bool active = false;
		std::vector<PMIID> protocols;  // what its extension asked to hear of
	};
	Concrete* Find(const ClassID& cls);
	SelectionState* StateOf(const Concrete& c) const;
	// Makes the selection the one concrete selection of the class with the state, and broadcasts the change.
	void Replace(const ClassID& cls, const SelectionState& state);
	void Start(Concrete& c);
	void Stop(Concrete& c);
	void Broadcast(const ClassID& message, std::vector<PMIID> affected);
	bool TouchesSelection(const UIDRef& story, UID table) const;
	void FollowDocument();

	IDataBase* fDB = nullptr;
	std::vector<Concrete> fConcrete;
	bool fOpen = false;
	bool fFollowing = false;
	bool fTextEditing = false;
};

// The selection manager of a document's database (nil: of no document), counted; nil when there is none.
ISelectionManager* QuerySelectionManagerOf(const IDataBase* db);

}  // namespace host
