#pragma once

#include <vector>

#include "CPMUnknown.h"
#include "ICommand.h"
#include "IDocument.h"
#include "IFrameList.h"
#include "layout/Composer.h"

namespace host {

class TextModelImpl;

// Gives a document without spreads its first spread with one page; a document that has spreads keeps them.
void MakeFirstSpread(IDocument* document);
// The most pages a document holds, so that every document saved can be opened again.
constexpr int32 kMaxDocumentPages = 1000;

// The pages of a document in order, through all its spreads.
std::vector<UID> DocumentPages(IDataBase* db);
// A new page after the document's last one, in its last spread; inside a command, undone with it. kInvalidUID for a
// document without spreads.
UID AppendPage(IDocument* document);

// Puts a page item that stands on no page onto the page; inside a command, undone with it. kInvalidParameterError
// for an item that has a parent already or a UID that is no page.
ErrorCode PlaceOnPage(IDataBase* db, UID item, UID page);
// The broadcast of a change to a document's page items, with the command as changedBy.
void BroadcastPageItems(IDataBase* db, ICommand* command);

// The frame list of a story, and what its frames show now.
class FrameListImpl final : public CPMUnknown<IFrameList> {
public:
	using CPMUnknown::CPMUnknown;

	int32 GetFrameCount() const override { return static_cast<int32>(fColumns.size()); }
	UID GetNthFrameUID(int32 n) const override;
	ITextFrameColumn* QueryNthFrame(int32 n) const override;
	ITextModel* QueryTextModel() const override;
	int32 GetFrameIndexContaining(int32 index) const override;
	int32 GetFrameIndex(UID frame) const override;

	static FrameListImpl* Of(const IPMUnknown* story);
	const std::vector<UID>& Columns() const { return fColumns; }
	// Puts columns into the list after the given index (-1: at the front).
	void InsertColumns(int32 after, const std::vector<UID>& columns);
	const Composition& Composed() const;
	// Goes up with every change of the list.
	uint64 Version() const { return fVersion; }

private:
	void Remember();

	std::vector<UID> fColumns;
	uint64 fVersion = 0;
	mutable uint64 fComposedText = ~uint64{0};
	mutable uint64 fComposedFrames = ~uint64{0};
	mutable Composition fComposition;
	mutable std::vector<ColumnBox> fComposedBoxes;
	mutable std::vector<int32> fComposedTables;
};

}  // namespace host
