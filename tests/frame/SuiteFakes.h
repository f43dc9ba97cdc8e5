#pragma once

#include <memory>
#include <vector>

#include "AttributeBossList.h"
#include "GridArea.h"
#include "PlugInResources.h"
#include "UIDRef.h"

// Fakes of the selection suite tests: the model's selection suite, told which formulas the selection holds, and a
// concrete selection boss of the tests' own whose plug-in suite answers what a test sets.
namespace suitefakes {

constexpr ClassID kScriptedSelectionBoss{0x9B71};
constexpr ImplementationID kFakeModelSuiteImpl{0x9B70};
constexpr ImplementationID kScriptedSuiteImpl{0x9B72};
// A selection of cells whose table target names the scripted table and area, as it is, with the plug-in's own
// table suite on it.
constexpr ClassID kScriptedCellSelectionBoss{0x9B75};
constexpr ImplementationID kScriptedTableTargetImpl{0x9B76};

// What the model's selection suite answers.
struct ModelSuiteScript {
	bool canGetFormulas = true;
	UIDList formulas;
};
ModelSuiteScript& ModelSuite();

// What the scripted concrete suite answers, and what it was asked.
struct ScriptedSuite {
	bool16 canTable = 0, canArea = 0, canFrame = 0, text = 0, allow = 0;
	UID table = kInvalidUID;
	GridArea area;
	int32 frame = -1;
	AttributeBossList attributes;  // what its read leaves in the list
	int32 writes = 0;
	UIDRef targetTable;  // the scripted table target's table; its range is area
};
ScriptedSuite& Scripted();

std::vector<PlugInResources> Resources();

}  // namespace suitefakes
