#pragma once

// The Insert Function dialog opened for the Formulas panel's formula edit box: the box's selection is saved on the
// panel first; the call text the dialog returns replaces that selection, the caret where the dialog puts it, and a
// cancelled dialog gives the selection back. The Insert Function action and the panel's fx button both do this.
class NumoUIInsertFunctionCall {
public:
	static void Run();
};
