#pragma once

#include "IPMUnknown.h"
#include "TextIDs.h"
#include "UIDRef.h"

class ICellContent;

// Where an owned item stands: its story and the index of its anchor. Valid while the item is anchored.
class DiskPage {
public:
	DiskPage() = default;
	DiskPage(const UIDRef& story, int32 position) : fStory(story), fPosition(position) {}
	bool16 IsValid() const { return fStory.GetDataBase() != nullptr && fStory.GetUID() != kInvalidUID && fPosition >= 0; }
	const UIDRef& GetStory() const { return fStory; }
	int32 GetPosition() const { return fPosition; }

private:
	UIDRef fStory;
	int32 fPosition = -1;
};

// On an object that can stand in a story as an owned item (the host's kOwnedItemImpl; plug-ins put it on their
// classes). It is told its place by the story's item strand.
class IOwnedItem : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_IOWNEDITEM;

	virtual DiskPage GetDiskPage() const = 0;
	virtual UIDRef GetTextModelRef() const = 0;
	// -1 when the item stands nowhere.
	virtual int32 GetTextIndex() const = 0;
	// The content of the table cell the anchor stands in, counted; nil outside tables.
	virtual ICellContent* QueryCellContent() const = 0;
};
