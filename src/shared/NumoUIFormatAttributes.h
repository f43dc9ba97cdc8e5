#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "AttributeBossList.h"
#include "K2Vector.h"
#include "RangeData.h"
#include "TypedID.h"

class ITextModel;
class IWorkspace;

// The fifteen formula format attributes of a stretch of text, read and written the one way the selection suites and
// the Formulas panel share. Failures are logged and end the operation; the attributes read before stay.
class NumoUIFormatAttributes {
public:
	struct Attribute {
		ClassID attrClass;
		PMIID valueIID;
	};
	// In the order they are read: an attribute that cannot be read ends the read, so the order decides what a
	// failed read leaves.
	static const Attribute kReadOrder[15];

	// Reads the attributes over the range into the list: with first, each that holds one value over the whole range
	// (one scanner query per attribute); after the first range, the list keeps only what also holds one value here,
	// and the same one. False when the read stopped at a failure.
	static bool ReadRange(ITextModel* textModel, const RangeData& range, AttributeBossList& attributes, bool first);
	// Reads the attributes of cells standing one after the other in the text, as ReadRange would read their ranges one
	// after the other (each attribute in the list when it holds one value, the same in every cell), in time linear in
	// the cells: an attribute of one value over the stretch from the first cell to the last has it in every cell, and
	// a stretch that has not is halved, so the ranges of only a few cells are asked for. Nothing is logged: false when
	// a range or an attribute cannot be read, and the cells are then to be read one by one, which tells why.
	static bool ReadCells(ITextModel* textModel, std::size_t count,
						  const std::function<std::optional<RangeData>(std::size_t)>& rangeOf, AttributeBossList& attributes);

	// Reads the count attributes of which as the text at the range's start carries them, one scanner query each,
	// into the list, which is not emptied first. False when one could not be read: those before it are in the list.
	static bool ReadAt(ITextModel* textModel, const RangeData& range, const Attribute* which, int32 count,
					   AttributeBossList& attributes);
	// Whether two values of an attribute are equal, as its value interface holds them.
	static bool SameValue(const PMIID& valueIID, const IPMUnknown* a, const IPMUnknown* b);

	// The workspace's text defaults of the attributes: an attribute the workspace does not hold is its own default,
	// as a new formula shows it. False, logged, when the workspace or its text attributes are missing.
	static bool ReadDefaults(IWorkspace* workspace, const Attribute* which, int32 count, AttributeBossList& attributes);
	// Applies the list to the workspace's text defaults with one apply-text-attribute command; false when it was
	// not applied.
	static bool ApplyToWorkspace(IWorkspace* workspace, const std::shared_ptr<AttributeBossList>& attributes);
	// Forces the evaluation of the formulas with one evaluate command; false when it failed.
	static bool ForceEvaluation(const UIDList& formulas);

	// Applies the list to the ranges with one apply command; false when it was not applied.
	static bool Apply(ITextModel* textModel, const K2Vector<RangeData>& ranges,
					  const std::shared_ptr<AttributeBossList>& attributes);
	// Whether the list holds a character style of the results, whose writing has the formulas evaluated again.
	static bool HoldsCharacterStyle(const AttributeBossList& attributes);
	// Forces the evaluation of the formulas of the current selection, as the model's selection suite gives them.
	static void EvaluateSelectedFormulas();
	// Forces the evaluation of the formulas anchored in the range; false when it failed.
	static bool EvaluateFormulasIn(ITextModel* textModel, const RangeData& range);
};
