/*
 * Carries a document's character, paragraph and cell styles between its workspace and the JSON
 * member "styles". The constructor indexes the styles the workspace has, by UID and by name, and
 * writing, reading and the lookups all go through these two maps. Writing asks the participants
 * for their members of each style and merges them into one object. Reading takes two passes: the
 * first makes the styles and enters them in the maps, the second sets what they are based on and
 * hands each participant its own members. Faults are thrown through the places, so the scopes
 * opened on the way decide what a message says.
 */
#include "docfile/StyleBlock.h"

#include "CmdUtils.h"
#include "ICommand.h"
#include "IDocument.h"
#include "IIntData.h"
#include "IStringData.h"
#include "IStyleGroupManager.h"
#include "IStyleInfo.h"
#include "ITextAttributes.h"
#include "InterfacePtr.h"
#include "TextIDs.h"

namespace host {
namespace docfile {

namespace {

// Indexed by kind, so the order must stay that of kKinds, fNames and fByName.
const PMIID kGroups[] = {IID_ICHARSTYLEGROUPMANAGER, IID_IPARASTYLEGROUPMANAGER, IID_ICELLSTYLEGROUPMANAGER};

// A document's styles are few: a file with more is refused.
constexpr std::size_t kMaxStylesOfAKind = 10000;

// Nil when the workspace has no database, which callers take as a kind without styles.
InterfacePtr<IStyleGroupManager> Group(const UIDRef& workspace, int32 kind) {
	return InterfacePtr<IStyleGroupManager>(
		static_cast<IStyleGroupManager*>(workspace.GetDataBase() ? workspace.GetDataBase()->Instantiate(workspace.GetUID(), kGroups[kind]) : nullptr));
}

// A fault at the place of a value of the file.
struct Failing {
	const JsonFile& file;
	const Places& at;
	[[noreturn]] void operator()(const Json& value, const std::string& what) const { at.Fail(file.PlaceOf(value), what); }
};

// A style without style information gets an empty name, the same answer NameOf gives for an
// unknown style.
std::string NameText(const UIDRef& style) {
	InterfacePtr<IStyleInfo> info(style, IID_ISTYLEINFO);
	return info ? info->GetName().GetUTF8String() : std::string();
}

}  // namespace

// Without a database or a document the workspace stays unset, Group gives nil for every kind and
// the maps stay empty.
StyleBlock::StyleBlock(IDataBase* db) {
	InterfacePtr<IDocument> document(db, db ? db->GetRootUID() : kInvalidUID, IID_IDOCUMENT);
	if (document) fWorkspace = document->GetDocWorkSpace();
	for (int32 kind = 0; kind < 3; ++kind) {
		InterfacePtr<IStyleGroupManager> group = Group(fWorkspace, kind);
		for (int32 i = 0; group && i < group->GetStyleCount(); ++i) {
			const UID style = group->GetNthStyle(i);
			const std::string name = NameText(UIDRef(db, style));
			fNames[kind][style.Get()] = name;
			fByName[kind][name] = style;
		}
	}
}

// Looks only in the maps, so it knows the styles found at construction and those Read has made.
std::string StyleBlock::NameOf(int32 kind, UID style) const {
	auto it = fNames[kind].find(style.Get());
	return it == fNames[kind].end() ? std::string() : it->second;
}

UID StyleBlock::Find(int32 kind, const std::string& name) const {
	auto it = fByName[kind].find(name);
	return it == fByName[kind].end() ? kInvalidUID : it->second;
}

Json StyleBlock::Write(std::vector<Participant>& participants, Places& at) const {
	Json styles = Json::object();
	IDataBase* db = fWorkspace.GetDataBase();
	std::string text, error;
	for (int32 kind = 0; kind < 3; ++kind) {
		InterfacePtr<IStyleGroupManager> group = Group(fWorkspace, kind);
		Json list = Json::array();
		for (int32 i = 0; group && i < group->GetStyleCount(); ++i) {
			const UIDRef style(db, group->GetNthStyle(i));
			// The scope lasts for one turn of the loop, so each fault below names the kind and the
			// style.
			Places::Scope scope(at, std::string(kKinds[kind]) + " style " + Quoted(NameOf(kind, style.GetUID())));
			Json entry = Json::object();
			entry["name"] = NameOf(kind, style.GetUID());
			InterfacePtr<IStyleInfo> info(style, IID_ISTYLEINFO);
			if (info && info->GetBasedOn() != kInvalidUID) {
				const std::string basedOn = NameOf(kind, info->GetBasedOn());
				// An empty name means the base is not among this kind's styles; written out, it
				// could not be found again by Read.
				if (basedOn.empty()) at.Fail("the style it is based on is no style of its kind");
				entry["basedOn"] = basedOn;
			}
			for (Participant& p : participants) {
				if (!p.part->WriteStyle(style, &text, &error)) at.Fail(error);
				// Parsing without exceptions turns malformed text into a discarded value, which is
				// no object and so fails the next test.
				const Json members = Json::parse(text, nullptr, false);
				if (!members.is_object()) at.Fail("a plug-in wrote no object of members");
				for (const auto& [key, value] : members.items()) {
					if (!HasKey(p.keys.style, key)) at.Fail("a plug-in wrote the unknown member " + Quoted(key));
					// The entry already holds "name" and perhaps "basedOn", so a participant
					// cannot overwrite these either.
					if (entry.contains(key)) at.Fail("two plug-ins wrote the member " + Quoted(key));
					entry[key] = value;
				}
			}
			list.push_back(std::move(entry));
		}
		// A kind without styles is left out rather than written as an empty list; Read skips a
		// missing kind in the same way.
		if (!list.empty()) styles[kKinds[kind]] = std::move(list);
	}
	return styles;
}

void StyleBlock::Read(const JsonFile& file, const Json& styles, std::vector<Participant>& participants, Places& at) {
	IDataBase* db = fWorkspace.GetDataBase();
	const Failing fail{file, at};
	if (!styles.is_object()) fail(styles, "the member \"styles\" must be an object of lists of styles, not " + KindOf(styles));
	for (const auto& [key, value] : styles.items())
		if (key != kKinds[0] && key != kKinds[1] && key != kKinds[2])
			fail(value, "the styles are \"character\", \"paragraph\" or \"cell\", not " + Quoted(key));
	// The members a style may have: the two handled here and those the participants declare.
	// Anything else is refused before the style is made.
	std::vector<std::string> own{"name", "basedOn"};
	for (const Participant& p : participants) own.insert(own.end(), p.keys.style.begin(), p.keys.style.end());
	// Every style first, so that a style can be based on one that comes later and members can name any of them.
	for (int32 kind = 0; kind < 3; ++kind) {
		const auto list = styles.find(kKinds[kind]);
		if (list == styles.end()) continue;
		Places::Scope scope(at, std::string(kKinds[kind]) + " styles");
		if (!list->is_array()) fail(*list, "a kind of styles is a list, not " + KindOf(*list));
		if (list->size() > kMaxStylesOfAKind)
			fail(*list, "the document has more than " + std::to_string(kMaxStylesOfAKind) + " styles of a kind");
		int32 n = 0;
		for (const Json& entry : *list) {
			// Counts from 1 and names the style by position, since its name is not checked yet:
			// the third entry is "style 3".
			Places::Scope styleScope(at, "style " + std::to_string(++n));
			if (!entry.is_object()) fail(entry, "a style must be an object, not " + KindOf(entry));
			for (const auto& [member, v] : entry.items())
				if (!HasKey(own, member)) fail(v, "unknown member " + Quoted(member));
			const auto name = entry.find("name");
			// A missing name is reported at the style itself, a wrong one at its own value.
			if (name == entry.end() || !name->is_string() || name->get<std::string>().empty())
				fail(name == entry.end() ? entry : *name, "a style has a \"name\", a text that is not empty");
			const std::string text = name->get<std::string>();
			// The map also holds the styles the workspace had before reading, so a name taken by
			// one of those is refused too.
			if (fByName[kind].count(text)) fail(*name, "two styles are named " + Quoted(text));
			InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kNewStyleCmdBoss));
			InterfacePtr<IIntData> kindData(cmd, IID_IINTDATA);
			InterfacePtr<IStringData> nameData(cmd, IID_ISTRINGDATA);
			if (!kindData || !nameData) fail(entry, "the style cannot be made");
			// The command takes the kind as the same index that orders kKinds.
			kindData->Set(kind);
			nameData->Set(PMString(text, PMString::kNoTranslateDuringCall));
			cmd->SetItemList(UIDList(fWorkspace));
			if (CmdUtils::ProcessCommand(cmd) != kSuccess) fail(entry, "the style cannot be made");
			// The item list went in holding the workspace; once the command has succeeded its
			// first item is the new style.
			const UID style = cmd->GetItemList()->At(0);
			fNames[kind][style.Get()] = text;
			// Entered at once, so that the next entries are checked against this name and the
			// second pass can find the style.
			fByName[kind][text] = style;
		}
	}
	for (int32 kind = 0; kind < 3; ++kind) {
		const auto list = styles.find(kKinds[kind]);
		if (list == styles.end()) continue;
		for (const Json& entry : *list) {
			// The first pass has proved that each entry is an object with a name in text, so no
			// check is needed here.
			const std::string name = entry["name"].get<std::string>();
			const UIDRef style(db, Find(kind, name));
			Places::Scope scope(at, std::string(kKinds[kind]) + " style " + Quoted(name));
			if (const auto basedOn = entry.find("basedOn"); basedOn != entry.end()) {
				if (!basedOn->is_string()) fail(*basedOn, "\"basedOn\" names a style, not " + KindOf(*basedOn));
				UID base = Find(kind, basedOn->get<std::string>());
				if (base == kInvalidUID) fail(*basedOn, "no " + std::string(kKinds[kind]) + " style is named " + Quoted(basedOn->get<std::string>()));
				// A style that its based-on chain leads back to is refused.
				for (UID s = base; s != kInvalidUID;) {
					// Walks up from the new base before it is set. If A is already based on B and
					// B now names A, the walk goes from A to B, meets the style itself and is
					// refused. A style that names itself fails on the first step.
					if (s == style.GetUID()) fail(*basedOn, "the style is based on itself");
					InterfacePtr<IStyleInfo> next(db, s, IID_ISTYLEINFO);
					s = next ? next->GetBasedOn() : kInvalidUID;
				}
				InterfacePtr<IStyleInfo>(style, IID_ISTYLEINFO)->SetBasedOn(base);
			}
			std::string error;
			for (Participant& p : participants) {
				// Each participant sees only the keys it declared. One with no member in this
				// entry is still called, with an empty object.
				Json members = Json::object();
				for (const auto& [key, value] : entry.items())
					if (HasKey(p.keys.style, key)) members[key] = value;
				if (!p.part->ReadStyle(style, members.dump(), &error)) fail(entry, error);
			}
		}
	}
}

}  // namespace docfile
}  // namespace host
