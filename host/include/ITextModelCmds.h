#pragma once

#include <memory>

#include "AttributeBossList.h"
#include "ICommand.h"
#include "IPMUnknown.h"
#include "K2Vector.h"
#include "RangeData.h"
#include "TextIDs.h"
#include "UID.h"
#include "WideString.h"

// Makes the commands that change a story's text; each is a new command the caller processes. A command that cannot
// be carried out (a range outside the story, a deletion that would take a cell's closing character, a table's anchor
// or the story's final paragraph end) fails with kInvalidParameterError and changes nothing. Processed commands
// broadcast on the document's subject: IID_ITEXTMODEL with kTextChangedMessage for text, IID_ITEXTATTRCHANGE with
// kTextAttrChangedMessage for attributes; changedBy is the command, whose item list names the story.
class ITextModelCmds : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_ITEXTMODELCMDS;

	// Sets the attributes of the list on the characters of the range. On kParaAttrStrandBoss the range grows to
	// whole paragraphs (a range of length 0 takes the paragraph it stands in); on kCharAttrStrandBoss a range of
	// length 0 changes nothing. The list is read when the command is processed and never changed.
	virtual ICommand* ApplyCmd(int32 start, int32 length, const std::shared_ptr<AttributeBossList>& attributes,
							   const ClassID& strand) = 0;
	// One command over several ranges: all of them change, or none.
	virtual ICommand* ApplyCmd(const K2Vector<RangeData>& ranges, const std::shared_ptr<AttributeBossList>& attributes,
							   const ClassID& strand) = 0;
	// Takes the overrides of the classes in the list off the range, so the text shows its styles and defaults again;
	// a nil list takes every override off (the applied styles stay).
	virtual ICommand* ClearOverridesCmd(int32 start, int32 length, const std::shared_ptr<AttributeBossList>& attributes,
										const ClassID& strand) = 0;

	// Inserted text takes the attributes of the character before it in the same thread, else of the one after it.
	virtual ICommand* InsertCmd(int32 position, const std::shared_ptr<WideString>& text, int32 reserved = 0) = 0;
	virtual ICommand* DeleteCmd(int32 start, int32 length) = 0;
	// Deletes the range and inserts the text in its place, as one command.
	virtual ICommand* ReplaceCmd(int32 start, int32 length, const std::shared_ptr<WideString>& text) = 0;
	// Inserts a kTextChar_ObjectAnchor at the position and anchors the owned item (an object of the story's
	// database that carries IOwnedItem) on it. Deleting the anchor character takes the item off the strand; the
	// object itself stays for its owner to delete.
	virtual ICommand* InsertOwnedItemCmd(int32 position, UID item) = 0;
};
