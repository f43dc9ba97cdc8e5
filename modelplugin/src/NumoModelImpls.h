#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "CPMUnknown.h"
#include "INumoContext.h"
#include "INumoContextAccess.h"
#include "INumoContextMgr.h"
#include "INumoFormula.h"
#include "INumoFormulaList.h"
#include "INumoName.h"
#include "INumoNameTable.h"
#include "NumoDependencies.h"
#include "NumoFormatCache.h"
#include "numo/lang/Parser.h"
#include "numo/lang/Value.h"

// The model's implementations that its commands and evaluation reach beyond their interfaces. Only this plug-in
// makes these classes, so an interface of one of its bosses can be cast to its implementation.
namespace numomodel {

struct FormulaChanges;

class FormulaListImpl final : public CPMUnknown<INumoFormulaList> {
public:
	explicit FormulaListImpl(IPMUnknown* boss);
	~FormulaListImpl() override;

	UIDList GetUIDList() const override;
	int32 GetCount() const override { return static_cast<int32>(fFormulas.size()); }
	UID GetNthUID(int32 index) const override;
	int32 GetIndex(UID formula) const override;
	INumoFormula* QueryNthFormula(int32 index) const override;
	int32 GetCountInContext(UID context) const override;
	UID GetNthUIDInContext(UID context, int32 index) const override;
	int32 GetIndexInContext(UID context, UID formula) const override;

	void Add(UID formula);
	// Those of the formulas that are listed, in one walk of the list.
	void Remove(const std::vector<UID>& formulas);
	bool Contains(UID formula) const { return fPlace.count(formula.Get()) > 0; }
	const std::vector<UID>& Formulas() const { return fFormulas; }

	// What the document's formulas and names read. Derived from their texts and places, so never stored; a reader
	// that changed is touched, and a failed command touches again what it took back.
	DependencyIndex& Dependencies() { return fDependencies; }
	void TouchReader(UID reader);
	// The result formats the document's formulas keep.
	FormatCache& Formats() { return fFormats; }
	// The changes of the commands being processed whose formulas follow once, when the outermost has done its work.
	FormulaChanges& Pending() { return *fPending; }
	// Whether a change went without the evaluation it asked for (live updates off): stored values may be behind.
	bool ValuesBehind() const { return fValuesBehind; }
	void SetValuesBehind(bool behind);

private:
	std::vector<UID> InContext(UID context) const;
	// Gives the formulas from an index on their places again.
	void Place(size_t from);
	std::vector<UID> fFormulas;
	std::unordered_map<uint32, int32> fPlace;  // UID to index in fFormulas
	DependencyIndex fDependencies;
	FormatCache fFormats;
	std::unique_ptr<FormulaChanges> fPending;
	bool fValuesBehind = false;
};

// Finds a UID of a list by its name, without regard to case, at once. The list stays the truth: the lookup is built
// from it and kept in step as entries are added at its end; any other change of a list, and any rename of a name
// or a table, has every lookup built again at its next use (also when a failed command takes the change back).
class NameLookup {
public:
	using NameOf = std::u32string (*)(IDataBase* db, UID uid);
	UID Find(IDataBase* db, const std::vector<UID>& list, const std::u32string& name, NameOf nameOf) const;
	// The list took the entry at its end.
	void Appended(IDataBase* db, UID uid, NameOf nameOf);
	// Any lookup may be out of step now: a name may have gone.
	static void Outdated(IDataBase* db);
	// Changes with every change that may have freed a name.
	static uint64 Generation();

private:
	mutable std::unordered_map<std::u32string, UID> fByName;
	mutable uint64 fBuilt = 0;  // the generation it was built at; 0: never
};

class ContextMgrImpl final : public CPMUnknown<INumoContextMgr> {
public:
	explicit ContextMgrImpl(IPMUnknown* boss) : CPMUnknown(boss) {}

	int32 GetContextCount() const override { return static_cast<int32>(fTables.size()) + 1; }
	UID GetNthContextUID(int32 index) const override;
	ClassID GetNthContextClass(int32 index) const override;
	INumoContext* QueryNthContext(int32 index) const override;
	int32 GetContextIndex(UID context) const override;
	int32 GetContextIndex(const INumoContext* context) const override;
	UIDRef FindContext(const WideString& name) const override;

	void AddTable(UID table);
	void RemoveTable(UID table);
	// The first free name of the prefix followed by a number from 1 on; empty when none is free.
	PMString FirstFreeNumberedName(const PMString& prefix) const;

private:
	std::vector<UID> fTables;
	NameLookup fLookup;
	// The numbers below this one are taken, as long as no name has gone since the generation noted.
	mutable int32 fNumberedFrom = 1;
	mutable uint64 fNumberedAt = 0;
	mutable PMString fNumberedPrefix;
};

// The document's own context, of the global names.
class DocumentContextImpl final : public CPMUnknown<INumoContext> {
public:
	explicit DocumentContextImpl(IPMUnknown* boss) : CPMUnknown(boss) {}
	PMString GetName() const override;
	// The global context keeps its name.
	void SetName(const PMString&) override {}
};

// A table's context: the table's name; a table without a name is no context.
class TableContextImpl final : public CPMUnknown<INumoContext> {
public:
	explicit TableContextImpl(IPMUnknown* boss) : CPMUnknown(boss) {}
	PMString GetName() const override { return fName; }
	void SetName(const PMString& name) override;

private:
	PMString fName;
};

class NameTableImpl final : public CPMUnknown<INumoNameTable> {
public:
	explicit NameTableImpl(IPMUnknown* boss) : CPMUnknown(boss) {}

	UID FindName(const WideString& name) const override;
	INumoName* QueryName(const WideString& name) const override;
	int32 GetNameCount() const override { return static_cast<int32>(fNames.size()); }
	UID GetNthNameUID(int32 index) const override;
	INumoName* QueryNthName(int32 index) const override;
	int32 GetNameIndex(UID name) const override;

	// At an index from 0 to the count; any other index adds at the end.
	void Insert(UID name, int32 at = -1);
	void Remove(UID name);

private:
	std::vector<UID> fNames;
	std::unordered_set<uint32> fListed;
	NameLookup fLookup;
};

class NameImpl final : public CPMUnknown<INumoName> {
public:
	explicit NameImpl(IPMUnknown* boss) : CPMUnknown(boss) {}
	PMString GetName() const override { return fName; }
	void SetName(const PMString& name) override;
	PMString GetComment() const override { return fComment; }
	void SetComment(const PMString& comment) override;

private:
	PMString fName;
	PMString fComment;
};

// The context of a formula or a name of the model: a context of the same database.
class ContextAccessImpl final : public CPMUnknown<INumoContextAccess> {
public:
	explicit ContextAccessImpl(IPMUnknown* boss) : CPMUnknown(boss) {}
	INumoContext* QueryContext() const override;
	IDataBase* GetContextDataBase() const override;
	UID GetContextUID() const override { return fContext; }
	UIDRef GetContextRef() const override;

	void SetContextUID(UID context);

private:
	UID fContext = kInvalidUID;
};

// The formula of a formula boss, of a name, or a scratch formula on another plug-in's boss. Which one it is follows
// from the boss: a scratch formula asks the boss's INumoFormulaLocation where it lives.
class FormulaImpl final : public CPMUnknown<INumoFormula> {
public:
	explicit FormulaImpl(IPMUnknown* boss) : CPMUnknown(boss) {}

	bool16 HasNoLiveResult() const override;
	ErrorCode Parse(const WideString& text, int32* errorStart, int32* errorLength) override;
	WideString GetText() const override { return fText; }
	NumoTerm* GetResultTerm() const override;
	ErrorCode GetResultText(WideString& value, PMString* errorText, int32, int32) const override;
	bool16 UsesName(const WideString& name) const override;
	bool16 UsesContextName(const WideString& contextName) const override;

	// The parsed text; nil for an empty text or one that does not parse.
	const numo::lang::SyntaxTree* Tree() const;
	// Sets the stored text as it is (a text that no longer parses stays as the user left it), with its parse when
	// the caller has one: the text is parsed once.
	void SetText(const WideString& text, std::shared_ptr<const numo::lang::ParseResult> parsed = nullptr);
	// The value the formula was last evaluated to; a document formula keeps it, others compute it when asked.
	numo::lang::Value CurrentValue() const;
	void SetStoredValue(const numo::lang::Value& value);
	bool HasStoredValue() const { return fHasValue; }
	// The text the formula shows in its story (result or formula), and its length there before the anchor.
	int32 GetShownLength() const { return fShownLength; }
	void SetShownLength(int32 length);
	// The result format kept from the attributes at its anchor, while the document's formats are of that generation;
	// nil when none is kept or some of its attributes are to be read again. Kept inside a command, it is forgotten
	// when the command fails.
	const ResultFormat* KeptFormat(uint64 generation) const {
		return fStaleAttributes == 0 ? PartlyKeptFormat(generation) : nullptr;
	}
	// The same, also while some of its attributes are to be read again.
	const ResultFormat* PartlyKeptFormat(uint64 generation) const {
		return fFormat && fFormatGeneration == generation ? fFormat.get() : nullptr;
	}
	// The attributes to be read again, a bit for each as the format's reader numbers them.
	uint32 StaleAttributes() const { return fStaleAttributes; }
	void KeepFormat(std::shared_ptr<const ResultFormat> format, uint64 generation);
	// The attributes of the bits are to be read again; all of them, the whole format.
	void ForgetFormat(uint32 attributes = ~0u) {
		fStaleAttributes |= attributes;
		if (fStaleAttributes == ~0u) fFormat.reset();
	}

private:
	bool IsDocumentFormula() const;
	const numo::lang::ParseResult& Parsed() const;

	WideString fText;
	numo::lang::Value fValue;
	bool fHasValue = false;
	int32 fShownLength = 0;
	bool fLastParseFailed = false;
	// The parse of fText, set with it or made when first asked for.
	mutable std::shared_ptr<const numo::lang::ParseResult> fParsed;
	std::shared_ptr<const ResultFormat> fFormat;
	uint64 fFormatGeneration = 0;
	uint32 fStaleAttributes = 0;
};

// Reaching the implementations behind a boss's interfaces (nil when the boss has none).
FormulaListImpl* FormulaListOf(IDataBase* db);
ContextMgrImpl* ContextMgrOf(IDataBase* db);
NameTableImpl* NameTableOf(IDataBase* db, UID context);
FormulaImpl* FormulaOf(IDataBase* db, UID uid);
// Tells the document's dependency index that a formula or name of it changed.
void TouchReader(IDataBase* db, UID reader);

}  // namespace numomodel
