#pragma once

#include "WideString.h"

// What a named value may be called. The rules are tested in this order and the first one a name breaks is the
// answer: not empty; not a number; not a cell address; only letters, digits and "_".
class NumoUINameRules {
public:
	enum class Rule { kObeyed, kEmpty, kNumber, kAddress, kCharacters };

	static Rule FirstBroken(const WideString& name);

	// Digits and points anywhere; one "e" or "E", not first; one sign, only after that "e".
	static bool ReadsAsNumber(const std::u32string& name);
	// An optional "$", column letters, an optional "$", row digits; column 1 to 16383, row 1 to 16384.
	static bool ReadsAsCellAddress(const std::u32string& name);
};
