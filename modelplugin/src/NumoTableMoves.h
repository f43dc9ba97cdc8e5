#pragma once

#include "ICommand.h"
#include "NumoFormulaEngine.h"
#include "numo/lang/Rewrite.h"

namespace numomodel {

// The model's command that has the references into a table follow its cells (kNumoMoveReferencesCmdBoss), as the
// model's document observer makes it when the user inserts or deletes rows or columns.
class TableMoveCommand {
public:
	// The command behind the ICommand of a boss of kNumoMoveReferencesCmdBoss; nil for any other.
	static TableMoveCommand* Of(ICommand* command);

	virtual void SetMove(numo::lang::CellMove move) = 0;
	// After it was processed: the formulas and names it rewrote.
	virtual const MovedReferences& Moved() const = 0;

protected:
	~TableMoveCommand() = default;
};

}  // namespace numomodel
