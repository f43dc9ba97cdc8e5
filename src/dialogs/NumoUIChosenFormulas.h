#pragma once

#include <memory>
#include <vector>

#include "AttributeBossList.h"
#include "UIDRef.h"
#include "dialogs/NumoUIFormatFields.h"

// The formulas chosen for the Number Format Options dialog (the UID list data on its boss; none: the workspace's
// text defaults), the eight attributes it edits of them, what they share and where a change goes. The formulas are
// found in the database the list names, when reading and when applying.
class NumoUIChosenFormulas {
public:
	// Reads the list of the dialog's boss; a missing list is logged and leaves nothing to read or change.
	explicit NumoUIChosenFormulas(const IPMUnknown* dialogBoss);

	// The eight fields, in the order they are filled and checked.
	static const std::vector<const NumoUIFormatFields::Field*>& Fields();

	// The field's bit in the dialog's IIntData, which notes the fields whose text the observer refused as their entry
	// ended: the user has been told about these, and OK does not tell again.
	static int32 RefusedBit(const NumoUIFormatFields::Field& field);

	// Empties the list and fills it with the eight attributes that every chosen formula holds with one value. An
	// attribute that could not be read or compared for every formula is left out, as mixed: nothing shows as shared
	// that was not found the same in each.
	void CommonAttributes(AttributeBossList& attributes) const;
	// Applies the list to the text of every chosen formula (or to the workspace's defaults) as one change: all of
	// them take it or, when one cannot, none does. Has them evaluated again when a character style of the results
	// changed. False when nothing was applied.
	bool Apply(const std::shared_ptr<AttributeBossList>& attributes) const;

	// Adds the eight attributes as the formula's text carries them, in order; a read that fails leaves out the
	// attribute it failed on and those after it.
	static void GetFormatAttributeListOfFormula(const UIDRef& formula, AttributeBossList& list);
	// Removes from changing each of the eight that comparing lacks, holds otherwise, or that cannot be compared.
	static void GetSameFormatAttributesOfAttributeLists(AttributeBossList& changing, const AttributeBossList& comparing);

private:
	bool fRead = false;
	UIDList fFormulas;
};
