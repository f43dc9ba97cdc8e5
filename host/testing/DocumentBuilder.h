#pragma once

#include <memory>
#include <string>
#include <vector>

#include "AttributeBossList.h"
#include "GridArea.h"
#include "IAttrReport.h"
#include "ICommand.h"
#include "ICreateFrameData.h"
#include "ITableCommandData.h"
#include "PMRect.h"
#include "RangeData.h"
#include "UIDRef.h"

namespace testkit {

// Builds the content of a document the way a user's actions would: every change is a processed host command, so a
// test sees the same broadcasts and undo as with a real user. Each call answers what it made (UIDRef() when the host
// refused it) or whether it succeeded; LastError() tells the host's answer.
class DocumentBuilder {
public:
	explicit DocumentBuilder(const UIDRef& document);

	IDataBase* DataBase() const { return fDB; }
	ErrorCode LastError() const { return fLastError; }

	// A text frame on a page of the document (the first, from 0) with a new story holding the text; the spline. Its
	// bounds are in the page's coordinates; empty bounds: the page's margin box.
	UIDRef NewTextFrame(const std::string& text = "", int32 columns = 1,
						int32 capacity = ICreateFrameData::kDefaultCapacity, const PMRect& bounds = PMRect(),
						int32 page = 0);
	// Pages after the document's last one, until it has the count; whether it has them.
	bool EnsurePages(int32 count);
	int32 PageCount() const;
	// Moves and sizes a frame on its page.
	bool SetFrameBounds(const UIDRef& spline, const PMRect& bounds);
	// The story and the multi-column text frame of a text frame's spline.
	UIDRef StoryOf(const UIDRef& spline) const;
	UIDRef TextFrameOf(const UIDRef& spline) const;
	// Threads the second frame after the first; the second must show an empty story of its own.
	bool ThreadFrames(const UIDRef& from, const UIDRef& to);

	bool InsertText(const UIDRef& story, int32 position, const std::string& text);
	// Before the story's final paragraph end.
	bool AppendText(const UIDRef& story, const std::string& text);
	bool ReplaceText(const UIDRef& story, int32 start, int32 end, const std::string& text);

	// A table of rows x columns at a text index of the story (-1: at the end of its text), its cells filled row by
	// row from texts; the table.
	UIDRef PlaceTable(const UIDRef& story, int32 rows, int32 cols, const std::vector<std::vector<std::string>>& texts = {},
					  int32 position = -1);
	bool SetCellText(const UIDRef& table, const GridAddress& cell, const std::string& text);
	bool MergeCells(const UIDRef& table, const GridArea& area);
	bool InsertRows(const UIDRef& table, int32 at, int32 count);
	bool DeleteRows(const UIDRef& table, int32 at, int32 count);
	bool SetHeaderFooter(const UIDRef& table, int32 header, int32 footer);

	// The model's names: a table named, which makes it a context; a name of a context (the document's own, UID 1,
	// or a named table) with its formula and comment: its UID, kInvalidUID when the model refused it.
	bool NameTable(const UIDRef& table, const std::string& name);
	UID AddName(const UIDRef& context, const std::string& name, const std::string& formula,
				const std::string& comment = "");
	// A formula made by the model at a text index of the story, from its text without the "=".
	bool NewFormula(const UIDRef& story, int32 index, const std::string& text);

	// Applies attributes to characters of a story.
	bool ApplyAttributes(const UIDRef& story, const RangeData& range, const std::shared_ptr<AttributeBossList>& attributes);
	// A character style of the document's workspace with the attributes; the style.
	UIDRef NewCharStyle(const std::string& name, const AttributeBossList& attributes = AttributeBossList());
	UIDRef NewParagraphStyle(const std::string& name, const AttributeBossList& attributes = AttributeBossList());
	UIDRef NewCellStyle(const std::string& name, const AttributeBossList& attributes = AttributeBossList());
	// Gives the characters of the range a character style, or the paragraphs it touches a paragraph style
	// (kInvalidUID: none).
	bool ApplyStyle(const UIDRef& story, const RangeData& range, const UIDRef& style);
	// Changes the attributes a style gives its text (the others stay), with the host's edit-text-style command.
	bool EditStyle(const UIDRef& style, const AttributeBossList& attributes);

	// What a user reads.
	std::string Text(const UIDRef& story) const;
	std::string CellText(const UIDRef& table, const GridAddress& cell) const;
	// A cell's text in its story, its closing character left out.
	RangeData CellRange(const UIDRef& table, const GridAddress& cell) const;
	UIDRef StoryOfTable(const UIDRef& table) const;

private:
	bool Process(ICommand* command);  // does not take the reference
	UIDRef NewStyle(int32 kind, const std::string& name, const AttributeBossList& attributes);
	bool ChangeRows(const UIDRef& table, ITableCommandData::Operation change, int32 at, int32 count);

	UIDRef fDocument;
	IDataBase* fDB;
	ErrorCode fLastError = kSuccess;
};

// A list of copies of the attributes; it takes over the references it is given.
std::shared_ptr<AttributeBossList> AttributesOf(std::initializer_list<const IPMUnknown*> attributes);
// A new text attribute of the class holding the value, counted; nil for a class without that value interface.
IAttrReport* NewInt16Attribute(const ClassID& cls, int16 value);
IAttrReport* NewInt32Attribute(const ClassID& cls, int32 value);
IAttrReport* NewBooleanAttribute(const ClassID& cls, bool16 value);
IAttrReport* NewStringAttribute(const ClassID& cls, const std::string& value);
IAttrReport* NewUIDAttribute(const ClassID& cls, UID value);

}  // namespace testkit
