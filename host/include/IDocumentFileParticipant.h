#pragma once

#include <string>
#include <vector>

#include "IPMUnknown.h"
#include "TypedID.h"
#include "UIDRef.h"

// Document files: IDs of the area (0x9Axx).
constexpr PMIID IID_IDOCUMENTFILEPARTICIPANT{0x9A00};
constexpr ServiceID kDocumentFileParticipantService{0x9A01};

// A plug-in's share of the host's document files, on the boss of a service provider of
// kDocumentFileParticipantService. The host writes the stories, their frames and tables; a participant writes what
// it keeps itself: members it adds to the document and to tables, and the objects it anchors in text, which stand
// in the file where their anchors stand. Values travel as JSON texts. A message says what is wrong; the host adds
// the file and the place.
class IDocumentFileParticipant : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_IDOCUMENTFILEPARTICIPANT;

	// The members the participant adds to the document and to each table, and the kinds of the items it anchors in
	// text. An item stands in the file as an object with one member, named after its kind.
	struct Keys {
		std::vector<std::string> document;
		std::vector<std::string> table;
		std::vector<std::string> items;
		std::vector<std::string> style;  // members it adds to each style
	};
	virtual Keys GetKeys() const = 0;

	// Writing. *members becomes a JSON object holding only the participant's members (none is fine).
	virtual bool16 WriteDocument(const UIDRef& document, std::string* members, std::string* error) = 0;
	virtual bool16 WriteTable(const UIDRef& table, std::string* members, std::string* error) = 0;
	// A character, paragraph or cell style of the document's workspace.
	virtual bool16 WriteStyle(const UIDRef& style, std::string* members, std::string* error) = 0;
	enum ItemAnswer : int32 { kNotMine = 0, kWritten = 1, kRefused = 2 };
	// The owned item anchored in a story: its kind, its value (a JSON text) and how many characters right before
	// its anchor belong to it (the text it shows, which the host then leaves out of the written text).
	virtual ItemAnswer WriteItem(const UIDRef& item, std::string* kind, std::string* value, int32* textBefore,
								 std::string* error) = 0;

	// Reading, into a document that nobody sees yet: BeginReading first; then, once the host has made every style
	// (with its name and the style it is based on), each style's members (a JSON object of the participant's
	// members, maybe empty); once the host has made every story, frame and table, each table's members, the
	// document's, the items from the end of each story to its start (each at the text index its anchor goes to),
	// and FinishReading. A refusal ends the reading and the document is thrown away.
	virtual void BeginReading(const UIDRef& document) = 0;
	virtual bool16 ReadStyle(const UIDRef& style, const std::string& members, std::string* error) = 0;
	virtual bool16 ReadTable(const UIDRef& table, const std::string& members, std::string* error) = 0;
	virtual bool16 ReadDocument(const UIDRef& document, const std::string& members, std::string* error) = 0;
	virtual bool16 ReadItem(const UIDRef& story, int32 index, const std::string& kind, const std::string& value,
							std::string* error) = 0;
	virtual bool16 FinishReading(const UIDRef& document, std::string* error) = 0;
};
