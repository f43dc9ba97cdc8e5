/*
 * Offers the language's function catalogue through plug-in interfaces and keeps a list of the
 * functions used last. Categories and functions are looked up in the registry that Functions()
 * returns, and a match is wrapped in a new function boss holding just a pointer to the registry's
 * entry. The usage list stores the same kind of pointer, so the entries must outlive both the
 * wrappers and the list. Changes to the usage list go through Assign.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "CPMUnknown.h"
#include "CreateObject.h"
#include "INumoFunction.h"
#include "INumoFunctionRegistry.h"
#include "INumoFunctionUsage.h"
#include "InterfacePtr.h"
#include "NumoEvaluation.h"
#include "NumoUndo.h"
#include "PlugInRegistration.h"
#include "numo/lang/Functions.h"
#include "numo/lang/TextUtil.h"

namespace numomodel {

namespace {

using numo::lang::FunctionInfo;

PMString Key(std::string_view key) { return PMString(key); }

PMString Shown(std::u32string_view text) {
	PMString shown{std::u32string(text)};
	// Finished text must not be taken for a string key; Translated() also leaves it as it is.
	shown.SetTranslatable(kFalse);
	return shown;
}

// A category or a function is asked for by its key or by the key's text.
std::u32string Translated(const PMString& text) {
	// A copy is translated, so the caller's string stays as it was.
	PMString translated(text);
	if (translated.IsTranslatable() && !translated.HasTranslated()) translated.Translate();
	return translated.GetText();
}

class FunctionImpl final : public CPMUnknown<INumoFunction> {
public:
	explicit FunctionImpl(IPMUnknown* boss) : CPMUnknown(boss) {}
	// To be called right after creation: without an entry the getters answer with empty strings
	// and kFalse.
	void Bind(const FunctionInfo* info) { fInfo = info; }

	PMString GetName() const override { return fInfo ? Key(fInfo->nameKey) : PMString(); }
	PMString GetDisplayText() const override { return fInfo ? Shown(fInfo->displayText) : PMString(); }
	PMString GetComment() const override { return fInfo ? Shown(fInfo->comment) : PMString(); }
	bool16 TakesArguments() const override { return fInfo && fInfo->takesArguments ? kTrue : kFalse; }

	const FunctionInfo* Info() const { return fInfo; }

private:
	const FunctionInfo* fInfo = nullptr;
};

// Each call makes a new object, whose reference passes to the caller to release; nil when there is
// no entry or the object cannot be made.
INumoFunction* QueryFunctionOf(const FunctionInfo* info) {
	if (!info) return nullptr;
	INumoFunction* function = CreateObject2<INumoFunction>(kNumoFunctionBoss, IID_INUMOFUNCTION);
	if (function) static_cast<FunctionImpl*>(function)->Bind(info);
	return function;
}

// The key is tried first, so it wins when one function's key equals another's displayed text.
const FunctionInfo* FindFunction(const PMString& name) {
	const numo::lang::FunctionRegistry& registry = Functions();
	if (const FunctionInfo* byKey = registry.FindByKey(name.GetUTF8String())) return byKey;
	return registry.Find(Translated(name));
}

std::vector<const FunctionInfo*> FunctionsIn(const PMString& category) {
	if (category.IsEmpty()) return Functions().FunctionsIn(U"");
	return Functions().FunctionsIn(Translated(category));
}

class FunctionRegistryImpl final : public CPMUnknown<INumoFunctionRegistry> {
public:
	explicit FunctionRegistryImpl(IPMUnknown* boss) : CPMUnknown(boss) {}

	int32 GetNumCategories() const override { return static_cast<int32>(Functions().Categories().size()); }
	PMString GetNthCategory(int32 index) const override {
		if (index < 0 || index >= GetNumCategories()) return PMString();
		return Key(Functions().Categories()[static_cast<size_t>(index)].key);
	}
	int32 GetNumFunctions(const PMString& category) const override {
		return static_cast<int32>(FunctionsIn(category).size());
	}
	INumoFunction* QueryNthFunction(int32 index, const PMString& category) const override {
		// The index counts within this category's list, which is built again for each call.
		std::vector<const FunctionInfo*> functions = FunctionsIn(category);
		if (index < 0 || index >= static_cast<int32>(functions.size())) return nullptr;
		return QueryFunctionOf(functions[static_cast<size_t>(index)]);
	}
	INumoFunction* QueryFunction(const PMString& name) const override { return QueryFunctionOf(FindFunction(name)); }
};

class FunctionUsageImpl final : public CPMUnknown<INumoFunctionUsage> {
public:
	explicit FunctionUsageImpl(IPMUnknown* boss) : CPMUnknown(boss) {}

	int32 GetCount() const override { return static_cast<int32>(fUsed.size()); }
	INumoFunction* QueryNthFunction(int32 index) const override {
		if (index < 0 || index >= GetCount()) return nullptr;
		return QueryFunctionOf(fUsed[static_cast<size_t>(index)]);
	}
	void AddFunction(const PMString& name) override {
		const FunctionInfo* info = FindFunction(name);
		if (!info) return;
		// The next list is built aside and put in place by one Assign. With A, B, C in the list,
		// adding C gives C, A, B: erasing it first keeps a function from being listed twice.
		std::vector<const FunctionInfo*> next = fUsed;
		std::erase(next, info);
		next.insert(next.begin(), info);
		// Cut after the insertion, so a full list loses its oldest entry to a new function, while
		// using a listed one again drops nothing.
		if (next.size() > static_cast<size_t>(kMaxCount)) next.resize(static_cast<size_t>(kMaxCount));
		Assign(this, fUsed, std::move(next));
	}
	void Clear() override { Assign(this, fUsed, std::vector<const FunctionInfo*>()); }

private:
	// Latest first, without duplicates, at most kMaxCount entries.
	std::vector<const FunctionInfo*> fUsed;
};

}  // namespace

}  // namespace numomodel

// The cast in QueryFunctionOf rests on this pairing: kNumoFunctionBoss must name this
// implementation for IID_INUMOFUNCTION.
REGISTER_PMINTERFACE(numomodel::FunctionImpl, kNumoFunctionImpl);
REGISTER_PMINTERFACE(numomodel::FunctionRegistryImpl, kNumoFunctionRegistryImpl);
REGISTER_PMINTERFACE(numomodel::FunctionUsageImpl, kNumoFunctionUsageImpl);
