#pragma once

#include <optional>

#include "PMString.h"
#include "UIDRef.h"
#include "WideString.h"

class IDocument;
class INumoContextMgr;

// The rename of a table that the Rename Table dialog and the Tables panel's rows share: the checks of a new name,
// their warnings, and the chain of commands that renames the table and follows the rename in the formulas.
class NumoUITableRename {
public:
	enum class Verdict { kAccepted, kInvalid, kTaken };
	enum class Commands { kProcessed, kScheduled };

	// The model's rule of names first, then the names of the other contexts; nothing when either cannot be asked
	// (logged). The renamed context's own name, in another letter case, is no other context's.
	static std::optional<Verdict> Judge(const PMString& text, const UIDRef& renamed, const INumoContextMgr* contextMgr);
	// The warning of a refused name.
	static void Warn(Verdict verdict);
	// Renames the context, then asks whether the formulas that use the old name are to name the new one; without
	// that rewrite every formula of the document is evaluated when live updates are on. Each command is processed at
	// once, or scheduled for when the host's entry has finished; a failure ends the chain (logged).
	static void Rename(IDocument* document, const UIDRef& context, const PMString& newName, const WideString& oldName,
					   Commands how);
};
