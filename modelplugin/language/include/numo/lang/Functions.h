#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "numo/lang/Value.h"

// The function library and its registry: the catalogue the model plug-in shows behind its function registry.
namespace numo::lang {

class FunctionArgs;

using FunctionImpl = Value (*)(FunctionArgs& args);

struct FunctionCategory {
	std::string_view key;      // string key of the category's name: qy14f6kNumoMathCategoryKey ...
	std::u32string_view name;  // the English name: Math, Statistics, Text, Logical
};

struct FunctionInfo {
	std::string_view nameKey;         // qy14f6kNumoSumFunctionNameKey ...
	std::u32string_view name;         // SUM, as formulas write it
	std::u32string_view displayText;  // SUM(number1, number2, ...)
	std::u32string_view comment;      // what it does, for the catalogue
	size_t category = 0;              // index into the registry's categories
	bool takesArguments = true;
	int minArguments = 0;
	int maxArguments = 0;  // -1: any number
	FunctionImpl impl = nullptr;
};

class FunctionRegistry {
public:
	// The built-in library.
	static const FunctionRegistry& Standard();

	FunctionRegistry(std::span<const FunctionCategory> categories, std::span<const FunctionInfo> functions);

	std::span<const FunctionCategory> Categories() const { return categories_; }
	// Every function, in registry order (by category, then as listed).
	std::span<const FunctionInfo> Functions() const { return functions_; }
	// The functions of a category, named in English or by its key, case-insensitive; an empty text gives all of
	// them, an unknown category none.
	std::vector<const FunctionInfo*> FunctionsIn(std::u32string_view category) const;
	// Looks a function up by name, case-insensitive, by a hash of the case-folded name; nil when there is none.
	const FunctionInfo* Find(std::u32string_view name) const;
	const FunctionInfo* FindByKey(std::string_view nameKey) const;

private:
	std::span<const FunctionCategory> categories_;
	std::span<const FunctionInfo> functions_;
	// The hash of each function's case-folded name, in the order of the hashes.
	std::vector<std::pair<uint64_t, const FunctionInfo*>> byName_;
	size_t longestName_ = 0;
};

}  // namespace numo::lang
