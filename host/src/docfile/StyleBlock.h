#pragma once

#include <map>
#include <string>
#include <vector>

#include "UIDRef.h"
#include "docfile/JsonText.h"
#include "docfile/Participant.h"
#include "docfile/Places.h"

namespace host {

class DataBase;

namespace docfile {

// The styles of a document's workspace in its file: "styles" holds a list of each kind, each style an object with
// its "name", the name of the style it is "basedOn" and the participants' members; text names styles by name.
class StyleBlock {
public:
	// The kinds as the file names them, in the order the host keeps them: character, paragraph, cell.
	static constexpr const char* kKinds[] = {"character", "paragraph", "cell"};

	explicit StyleBlock(IDataBase* db);

	// The member "styles" of the document: nothing when the workspace has no styles.
	Json Write(std::vector<Participant>& participants, Places& at) const;
	// Makes the styles the member names, then has the participants read theirs; a fault names its place in the file.
	void Read(const JsonFile& file, const Json& styles, std::vector<Participant>& participants, Places& at);

	// A style's name in the file, by its UID; empty for none (kInvalidUID, or no style of the kind).
	std::string NameOf(int32 kind, UID style) const;
	// A style by its kind and name; kInvalidUID when the workspace has none so named.
	UID Find(int32 kind, const std::string& name) const;

private:
	UIDRef fWorkspace;
	std::map<uint32, std::string> fNames[3];
	std::map<std::string, UID> fByName[3];
};

}  // namespace docfile
}  // namespace host
