// The model's small data holders: naming rules, sort settings, print settings and the live-updates flag.
#include <algorithm>
#include <vector>

#include "CPMUnknown.h"
#include "IBoolData.h"
#include "INumoFormulaPrintData.h"
#include "INumoNameUtils.h"
#include "INumoSortData.h"
#include "NumoEvaluation.h"
#include "NumoUndo.h"
#include "PlugInRegistration.h"
#include "numo/lang/Names.h"
#include "numo/lang/Parser.h"

namespace numomodel {

namespace {

// Table names are judged by their form alone; value names are also checked against the functions
// that Functions() gives. SetContextNameCmd makes the same table-name check itself.
class NameUtilsImpl final : public CPMUnknown<INumoNameUtils> {
public:
	explicit NameUtilsImpl(IPMUnknown* boss) : CPMUnknown(boss) {}
	bool16 IsValidName(const PMString& name) const override {
		return numo::lang::IsValidTableName(name.GetText()) ? kTrue : kFalse;
	}
	bool16 IsValidValueName(const PMString& name) const override {
		return numo::lang::IsUsableName(name.GetText(), Functions()) ? kTrue : kFalse;
	}
};

// The sort levels and options of a table or of a command. List edits build a new vector and pass
// it whole to Assign; writing through GetKey bypasses that.
class SortDataImpl final : public CPMUnknown<INumoSortData> {
public:
	explicit SortDataImpl(IPMUnknown* boss) : CPMUnknown(boss) {}

	void AddKey(const NumoSortKey& key) override { InsertKey(key, GetKeyCount()); }
	void InsertKey(const NumoSortKey& key, int32 at) override {
		std::vector<NumoSortKey> next = fKeys;
		// A position out of range appends: with three keys, -1 and 7 both become 3, the end.
		if (at < 0 || at > GetKeyCount()) at = GetKeyCount();
		next.insert(next.begin() + at, key);
		Assign(this, fKeys, std::move(next));
	}
	void RemoveKey(int32 index) override {
		if (index < 0 || index >= GetKeyCount()) return;
		std::vector<NumoSortKey> next = fKeys;
		next.erase(next.begin() + index);
		Assign(this, fKeys, std::move(next));
	}
	void MoveKey(int32 from, int32 to) override {
		// The target is the key's final index, counted after its removal: moving 0 to 2 in A B C D
		// gives B C A D. The last index is then the shortened list's end, still a valid place to
		// insert.
		if (from < 0 || from >= GetKeyCount() || to < 0 || to >= GetKeyCount() || from == to) return;
		std::vector<NumoSortKey> next = fKeys;
		NumoSortKey moved = next[static_cast<size_t>(from)];
		next.erase(next.begin() + from);
		next.insert(next.begin() + to, moved);
		Assign(this, fKeys, std::move(next));
	}
	int32 GetKeyCount() const override { return static_cast<int32>(fKeys.size()); }
	// Callers change the key in place, so a key of a document's table is changed only by the set-keys command,
	// which copies into it.
	NumoSortKey& GetKey(int32 index) override {
		// One spare key serves every bad index. It is reset on each such call, so what one caller
		// wrote into it does not reach the next.
		static NumoSortKey none;
		if (index < 0 || index >= GetKeyCount()) {
			none = NumoSortKey();
			return none;
		}
		return fKeys[static_cast<size_t>(index)];
	}
	// Only the keys go; the three options keep their values.
	void Clear() override { Assign(this, fKeys, std::vector<NumoSortKey>()); }
	void CopyFrom(const INumoSortData* source) override {
		if (!source || source == this) return;
		// The cast requires every source to be a SortDataImpl, since its fields are read directly.
		const auto* from = static_cast<const SortDataImpl*>(source);
		Assign(this, fKeys, from->fKeys);
		Assign(this, fSortRows, from->fSortRows);
		Assign(this, fCaseSensitive, from->fCaseSensitive);
		Assign(this, fMoveContent, from->fMoveContent);
	}

	void SetSortRows(bool16 sortRows) override { Assign(this, fSortRows, sortRows ? kTrue : kFalse); }
	bool16 GetSortRows() const override { return fSortRows; }
	// Any nonzero value is stored as 1.
	void SetCaseSensitive(int32 caseSensitive) override { Assign(this, fCaseSensitive, caseSensitive ? 1 : 0); }
	int32 GetCaseSensitive() const override { return fCaseSensitive; }
	void SetMoveContent(bool16 moveContent) override { Assign(this, fMoveContent, moveContent ? kTrue : kFalse); }
	bool16 GetMoveContent() const override { return fMoveContent; }

private:
	// In order of priority: SortTableCmd asks a later key only when the earlier ones compare
	// equal.
	std::vector<NumoSortKey> fKeys;
	bool16 fSortRows = kTrue;
	int32 fCaseSensitive = 0;
	bool16 fMoveContent = kTrue;
};

// The mode is kept apart from the flag, so it survives turning formula printing off and on.
class FormulaPrintDataImpl final : public CPMUnknown<INumoFormulaPrintData> {
public:
	explicit FormulaPrintDataImpl(IPMUnknown* boss) : CPMUnknown(boss) {}
	void SetPrintFormulas(bool16 printFormulas) override { Assign(this, fPrint, printFormulas ? kTrue : kFalse); }
	bool16 GetPrintFormulas() const override { return fPrint; }
	void SetMode(int32 mode) override {
		// Other modes are ignored: after 2, setting 5 leaves 2.
		if (mode >= 0 && mode <= 2) Assign(this, fMode, mode);
	}
	int32 GetMode() const override { return fMode; }

private:
	bool16 fPrint = kFalse;
	int32 fMode = 0;
};

// Live updates are on until the user turns them off.
class LiveUpdatesFlagImpl final : public CPMUnknown<IBoolData> {
public:
	explicit LiveUpdatesFlagImpl(IPMUnknown* boss) : CPMUnknown(boss) {}
	// This only stores the flag; EnableLiveUpdatesCmd evaluates the formulas when it is turned on.
	void Set(bool16 value) override { Assign(this, fValue, value ? kTrue : kFalse); }
	bool16 Get() const override { return fValue; }

private:
	bool16 fValue = kTrue;
};

}  // namespace

}  // namespace numomodel

// The classes have internal linkage, so they must be registered in this same source file.
REGISTER_PMINTERFACE(numomodel::NameUtilsImpl, kNumoNameUtilsImpl);
REGISTER_PMINTERFACE(numomodel::SortDataImpl, kNumoSortDataImpl);
REGISTER_PMINTERFACE(numomodel::FormulaPrintDataImpl, kNumoFormulaPrintDataImpl);
REGISTER_PMINTERFACE(numomodel::LiveUpdatesFlagImpl, kNumoLiveUpdatesFlagImpl);
