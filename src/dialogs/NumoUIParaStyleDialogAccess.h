#pragma once

#include <memory>

#include "AttributeBossList.h"
#include "IStyleUnpacker.h"
#include "InterfacePtr.h"
#include "UIDRef.h"

// What the Formula Format panel's controller and observer both need of the paragraph style options dialog that
// holds the panel: the dialog itself, found by walking up from the panel, and the style it edits as its text takes
// it. Each failing look-up is logged.
class NumoUIParaStyleDialogAccess {
public:
	// The paragraph style options dialog among the widget and its 15 nearest holders, or UIDRef::gNull.
	static UIDRef GetTextSelectableParaDialogFromChild(const UIDRef& child);
	// The style unpacker of the current context's workspace (on the root object of its database), or nil.
	static InterfacePtr<IStyleUnpacker> QueryStyleUnpacker();
	// Every attribute the style gives its text, or nil when the reference names no style.
	static std::unique_ptr<AttributeBossList> Unpack(IStyleUnpacker* unpacker, const UIDRef& style);
};
