#pragma once

#include "IPMUnknown.h"
#include "TextIDs.h"
#include "UIDRef.h"
#include "WideString.h"

class IFrameList;
class ITextParcelList;
class ITextStoryThread;

// The text of a story, on the story's boss in its document's database. Every story ends with a paragraph end
// (kTextChar_CR) that cannot be deleted; a table stands in the text as kTextChar_TableAnchor followed by the text of
// its cells, row by row, each closed by kTextChar_CellEnd; an owned item stands as kTextChar_ObjectAnchor.
// The story's boss also carries its compose scanner, its text model commands, its item strand, its frame list,
// its parcels and its tables (ITableModelList). Text changes only through ITextModelCmds.
class ITextModel : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_ITEXTMODEL;

	// Characters, the final paragraph end included.
	virtual int32 TotalLength() const = 0;
	// The text from start for count characters, cut to the story.
	virtual WideString GetText(int32 start, int32 count) const = 0;
	// The character at a text index; 0 outside the story.
	virtual textchar GetChar(int32 index) const = 0;
	virtual UIDRef GetUIDRef() const = 0;

	// New references, or nil: the thread that holds a text index (a table cell's, else the primary thread); the text
	// parcel list that a text index is composed in; the frames the story flows through, in order.
	virtual ITextStoryThread* QueryStoryThread(int32 index) const = 0;
	virtual ITextParcelList* QueryTextParcelList(int32 index) const = 0;
	virtual IFrameList* QueryFrameList() const = 0;
	// A strand of the story by its class, as the interface asked for; the item strand is kOwnedItemStrandBoss with
	// IID_IITEMSTRAND. Nil for other strands.
	virtual IPMUnknown* QueryStrand(const ClassID& strand, const PMIID& interfaceID) const = 0;
};
