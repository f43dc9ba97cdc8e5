#pragma once

class IActiveContext;

// Has the model transpose the selected table, or the square area of more than one cell selected in it, with one
// command.
class NumoUITransposeAction {
public:
	static void Transpose(IActiveContext* activeContext);
};
