// The commands that change stories, their factory on the story, and the workspace's default text attributes.
#include <algorithm>

#include "CmdUtils.h"
#include "Command.h"
#include "CreateObject.h"
#include "IDocument.h"
#include "IOwnedItem.h"
#include "ISubject.h"
#include "ITextAttributes.h"
#include "ITextChangeData.h"
#include "ITextModelCmds.h"
#include "InterfacePtr.h"
#include "LayoutIDs.h"
#include "PlugInRegistration.h"
#include "TableIDs.h"
#include "core/HostResourceRegistrar.h"
#include "text/ImplementationCheck.h"
#include "text/TextModel.h"

namespace host {
namespace {

// Broadcasts a command's change on the subject of the document of db.
void BroadcastOnDocument(IDataBase* db, const ClassID& change, const PMIID& protocol, ICommand* command) {
	// A null database, or a root without a subject, means that nobody is told; the change itself
	// has already been made. Observers receive the command as the sender, so they can ask its boss
	// for the change data.
	if (!db) return;
	InterfacePtr<ISubject> subject(db, db->GetRootUID(), IID_ISUBJECT);
	if (subject) subject->Change(change, protocol, static_cast<IPMUnknown*>(command));
}

// What a text command changed, on the command's boss; the command fills it in when its change succeeded.
class TextChangeData final : public CPMUnknown<ITextChangeData> {
public:
	using CPMUnknown::CPMUnknown;

	bool16 ChangesText() const override { return fText ? kTrue : kFalse; }
	const K2Vector<RangeData>& GetRanges() const override { return fRanges; }
	int32 CountAttributeClasses() const override { return static_cast<int32>(fClasses.size()); }
	ClassID GetNthAttributeClass(int32 n) const override {
		return n >= 0 && n < CountAttributeClasses() ? fClasses[static_cast<std::size_t>(n)] : kInvalidClass;
	}
	bool16 ChangesAttribute(const ClassID& attrClass) const override {
		return std::find(fClasses.begin(), fClasses.end(), attrClass) != fClasses.end() ? kTrue : kFalse;
	}
	int32 CountRemovedOwnedItems() const override { return static_cast<int32>(fRemoved.size()); }
	// An index out of range gives kInvalidUID here and kInvalidClass below, since Removed answers
	// null for it.
	UID GetNthRemovedOwnedItem(int32 n) const override { return Removed(n) ? Removed(n)->item : kInvalidUID; }
	ClassID GetNthRemovedOwnedItemClass(int32 n) const override { return Removed(n) ? Removed(n)->cls : kInvalidClass; }

	// Each call replaces the whole record and merges nothing. The classes are cleared, so a record
	// describes either text or attributes, not both.
	void SetText(K2Vector<RangeData> ranges, std::vector<OwnedAnchor> removed = {}) {
		fText = true;
		fRanges = std::move(ranges);
		fClasses.clear();
		fRemoved = std::move(removed);
	}
	void SetAttributes(K2Vector<RangeData> ranges, std::vector<ClassID> classes) {
		fText = false;
		fRanges = std::move(ranges);
		fClasses.clear();
		fRemoved.clear();
		// Keeps the first of equal classes and their order: A, B, A is stored as A, B. An observer
		// then handles each class once.
		for (const ClassID& c : classes)
			if (std::find(fClasses.begin(), fClasses.end(), c) == fClasses.end()) fClasses.push_back(c);
	}

private:
	// The pointer leads into fRemoved, so it holds only until the next SetText or SetAttributes.
	const OwnedAnchor* Removed(int32 n) const {
		return n >= 0 && n < CountRemovedOwnedItems() ? &fRemoved[static_cast<std::size_t>(n)] : nullptr;
	}

	bool fText = false;
	K2Vector<RangeData> fRanges;
	std::vector<ClassID> fClasses;
	std::vector<OwnedAnchor> fRemoved;
};

// A command on one story: the story is the first item of the command's list.
class StoryCommand : public Command {
public:
	using Command::Command;

protected:
	// The pointer carries no reference and lives as long as the command's boss. The cast relies on
	// the class definitions at the end, which give the story commands' bosses kTextChangeDataImpl;
	// TellTextChanged checks this before it casts.
	TextChangeData* ChangeData() const {
		InterfacePtr<ITextChangeData> data(this, IID_ITEXTCHANGEDATA);
		return data ? static_cast<TextChangeData*>(data.get()) : nullptr;
	}
	// The range is in positions after the change. Three characters put in at 4 give 4 to 7; a
	// deletion at 4 gives the empty range 4 to 4.
	void ChangedText(int32 start, int32 length, std::vector<OwnedAnchor> removed = {}) const {
		TellTextChanged(this, {RangeData(start, start + length)}, std::move(removed));
	}
	// Null when the list is empty or its first item is not a story with the host's own text model.
	// Each Do tests this first; further items in the list are ignored.
	TextModelImpl* Model() const {
		if (ItemList().Length() < 1) return nullptr;
		InterfacePtr<ITextModel> model(ItemList().GetRef(0), IID_ITEXTMODEL);
		return TextModelImpl::Of(model);
	}
	void Notify(const ClassID& change, const PMIID& protocol) {
		BroadcastOnDocument(ItemList().GetDataBase(), change, protocol, this);
	}
};

// Serves both the apply boss and the clear boss, told apart by fClear. Applying needs an attribute
// list. Clearing takes null as well, which means every overridden class except the two style
// classes.
class ApplyAttributesCmd final : public StoryCommand {
public:
	using StoryCommand::StoryCommand;
	// A range of negative length makes the command fail.
	void Setup(K2Vector<RangeData> ranges, std::shared_ptr<AttributeBossList> attributes, const ClassID& strand,
			   bool clear, bool valid) {
		// The factory judges the length before it goes into a RangeData, and Do refuses on this
		// flag without looking at the range again.
		fValid = valid;
		fRanges = std::move(ranges);
		fAttributes = std::move(attributes);
		fStrand = strand;
		fClear = clear;
	}

protected:
	ErrorCode Do() override {
		TextModelImpl* model = Model();
		if (!model || !fValid || (!fAttributes && !fClear)) return kInvalidParameterError;
		if (fStrand != kCharAttrStrandBoss && fStrand != kParaAttrStrandBoss) return kInvalidParameterError;
		K2Vector<RangeData> ranges;
		// All ranges are checked and collected before the first override is set, so one that ends
		// past the story refuses the command with nothing changed. An end equal to the story's
		// length is accepted.
		for (const RangeData& r : fRanges) {
			if (r.End() > model->TotalLength()) return kInvalidParameterError;
			// Paragraph attributes hold for whole paragraphs, so the range is widened and even an
			// empty one counts: in "ab", CR, "cd", CR, the range 3 to 3 becomes 3 to 6. For
			// character attributes an empty range is dropped, and the command succeeds without
			// touching the text.
			if (fStrand == kParaAttrStrandBoss)
				ranges.push_back(model->ParagraphRange(r.Start(), r.End()));
			else if (r.Length() > 0)
				ranges.push_back(r);
		}
		if (fClear) {
			std::vector<ClassID> classes;
			// With a list only its classes matter here; the values in it are not read.
			if (fAttributes) {
				for (int32 i = 0; i < fAttributes->CountBosses(); ++i) classes.push_back(fAttributes->GetClassN(i));
			} else {
				// The style attributes stay, so clearing everything takes off local formatting but
				// leaves the text in its character and paragraph styles.
				for (const ClassID& c : model->OverrideClasses())
					if (c != kCharStyleAttrBoss && c != kParaStyleAttrBoss) classes.push_back(c);
			}
			// A null value is how SetOverride takes an override away.
			for (const ClassID& c : classes)
				for (const RangeData& r : ranges) model->SetOverride(c, r.Start(), r.End(), nullptr);
			if (TextChangeData* data = ChangeData()) data->SetAttributes(ranges, std::move(classes));
			return kSuccess;
		}
		std::vector<ClassID> classes;
		for (int32 i = 0; i < fAttributes->CountBosses(); ++i) {
			InterfacePtr<IAttrReport> attr(static_cast<IAttrReport*>(fAttributes->QueryBossN(i, IID_IATTRREPORT)));
			// The story keeps a copy of its own: the caller's list stays the caller's.
			InterfacePtr<IAttrReport> copy(AttributeUtils::Copy(attr));
			if (!copy) return kInvalidParameterError;
			// One copy per attribute is enough: the same object is handed over for each of the
			// ranges.
			for (const RangeData& r : ranges) model->SetOverride(fAttributes->GetClassN(i), r.Start(), r.End(), copy);
			classes.push_back(fAttributes->GetClassN(i));
		}
		if (TextChangeData* data = ChangeData()) data->SetAttributes(ranges, std::move(classes));
		return kSuccess;
	}
	void DoNotify() override { Notify(kTextAttrChangedMessage, IID_ITEXTATTRCHANGE); }

private:
	K2Vector<RangeData> fRanges;
	std::shared_ptr<AttributeBossList> fAttributes;
	ClassID fStrand;
	bool fClear = false;
	bool fValid = false;
};

// What the text commands accept, for their refusals.
const char* const kInsertRule =
	"text goes in before the story's last paragraph end, without the characters that only the host places";
const char* const kDeleteRule =
	"the text taken out lies in one cell or outside tables, before the story's last paragraph end, and holds no "
	"table's anchor or cell end";

// Null text fails, while empty text succeeds: the position is still checked, but Insert does
// nothing and the reported range is empty.
class InsertTextCmd final : public StoryCommand {
public:
	using StoryCommand::StoryCommand;
	void Setup(int32 position, std::shared_ptr<WideString> text) {
		fPosition = position;
		fText = std::move(text);
	}

protected:
	ErrorCode Do() override {
		TextModelImpl* model = Model();
		if (!model || !fText) return kInvalidParameterError;
		// The check has to come first because Insert tests neither the position nor the
		// characters. In a story of 6 characters the positions 0 to 5 are accepted, 5 being just
		// before the last paragraph end.
		if (ErrorCode e = model->CheckInsert(fPosition, fText->GetText()); e != kSuccess) return Refuse(e, kInsertRule);
		model->Insert(fPosition, fText->GetText());
		ChangedText(fPosition, static_cast<int32>(fText->GetText().size()));
		return kSuccess;
	}
	void DoNotify() override { Notify(kTextChangedMessage, IID_ITEXTMODEL); }

private:
	int32 fPosition = 0;
	std::shared_ptr<WideString> fText;
};

// Serves both deleting and replacing. A null replacement means delete; an empty string is still a
// replacement, which takes the range out and puts nothing in.
class DeleteTextCmd final : public StoryCommand {
public:
	using StoryCommand::StoryCommand;
	void Setup(int32 start, int32 length, std::shared_ptr<WideString> replacement) {
		fStart = start;
		fLength = length;
		fReplacement = std::move(replacement);
	}

protected:
	ErrorCode Do() override {
		TextModelImpl* model = Model();
		if (!model || fLength < 0) return kInvalidParameterError;
		const int32 end = fStart + fLength;
		if (ErrorCode e = model->CheckDelete(fStart, end); e != kSuccess) return Refuse(e, kDeleteRule);
		if (!fReplacement) {
			// The anchors are read before the deletion, which drops them from the story's index.
			std::vector<OwnedAnchor> removed = OwnedItemsIn(*model, end);
			model->Delete(fStart, end);
			ChangedText(fStart, 0, std::move(removed));
			return kSuccess;
		}
		const std::u32string& text = fReplacement->GetText();
		// Both checks are done before anything changes, so text that is refused does not leave the
		// old range half removed.
		if (ErrorCode e = model->CheckInsert(fStart, text); e != kSuccess) return Refuse(e, kInsertRule);
		const int32 n = static_cast<int32>(text.size());
		// Every anchor of the replaced range goes, the first character's too.
		ChangedText(fStart, n, OwnedItemsIn(*model, end));
		// With nothing replaced there is no first character to take attributes from, so this is a
		// plain insertion.
		if (fLength == 0) {
			model->Insert(fStart, text);
			return kSuccess;
		}
		// The new text goes in after the first replaced character, so it takes that character's attributes.
		model->Insert(fStart + 1, text);
		// The rest of the old range now lies n further on. Replacing 3 to 6 with two characters
		// puts them at 4 and 5, so the old remainder is at 6 to 8. That goes first, then the
		// character at 3, which leaves the new text at 3 to 5. For a range of one character this
		// call gets an empty range and does nothing.
		model->Delete(fStart + 1 + n, end + n);
		model->Delete(fStart, fStart + 1);
		return kSuccess;
	}
	void DoNotify() override { Notify(kTextChangedMessage, IID_ITEXTMODEL); }

private:
	// The owned items anchored from fStart to end, from the story's index: no walk over the text.
	std::vector<OwnedAnchor> OwnedItemsIn(const TextModelImpl& model, int32 end) const {
		// OwnedIn gives a half-open pair of indexes into OwnedAnchors, not text positions; equal
		// indexes mean that no item is anchored there.
		const auto [first, last] = model.OwnedIn(fStart, end);
		const auto& owned = model.OwnedAnchors();
		return std::vector<OwnedAnchor>(owned.begin() + static_cast<std::ptrdiff_t>(first),
										owned.begin() + static_cast<std::ptrdiff_t>(last));
	}

	int32 fStart = 0;
	int32 fLength = 0;
	std::shared_ptr<WideString> fReplacement;
};

class InsertOwnedItemCmd final : public StoryCommand {
public:
	using StoryCommand::StoryCommand;
	void Setup(int32 position, UID item) {
		fPosition = position;
		fItem = item;
	}

protected:
	ErrorCode Do() override {
		TextModelImpl* model = Model();
		if (!model) return kInvalidParameterError;
		IDataBase* db = model->DataBase();
		InterfacePtr<IOwnedItem> owned(db, fItem, IID_IOWNEDITEM);
		// An index of 0 or more means the item is already anchored in a story. It is refused, so
		// that one item does not get two anchors.
		if (!owned || owned->GetTextIndex() >= 0) return kInvalidParameterError;
		// The empty string leaves only the position to be checked. The anchor character itself
		// would be refused as text, since only InsertOwnedAnchor may place it.
		if (ErrorCode e = model->CheckInsert(fPosition, std::u32string()); e != kSuccess) return Refuse(e, kInsertRule);
		// The item's class goes into the index with it, so that look-ups by class need not ask the
		// database.
		model->InsertOwnedAnchor(fPosition, fItem, db->GetClass(fItem));
		ChangedText(fPosition, 1);
		return kSuccess;
	}
	void DoNotify() override { Notify(kTextChangedMessage, IID_ITEXTMODEL); }

private:
	int32 fPosition = 0;
	UID fItem = kInvalidUID;
};

// Sits on the story's boss and makes commands already aimed at that story. It only sets them up:
// the story changes when the caller has the command carried out. Bad arguments surface then, while
// a null result means that the command could not be created.
class TextModelCmds final : public CPMUnknown<ITextModelCmds> {
public:
	using CPMUnknown::CPMUnknown;

	ICommand* ApplyCmd(int32 start, int32 length, const std::shared_ptr<AttributeBossList>& attributes,
					   const ClassID& strand) override {
		auto* cmd = Make<ApplyAttributesCmd>(kApplyTextAttributesCmdBoss);
		// The sign of the length is passed on separately; a negative one still yields a command,
		// which then fails.
		if (cmd) cmd->Setup({RangeData(start, start + length)}, attributes, strand, false, length >= 0);
		return cmd;
	}
	ICommand* ApplyCmd(const K2Vector<RangeData>& ranges, const std::shared_ptr<AttributeBossList>& attributes,
					   const ClassID& strand) override {
		auto* cmd = Make<ApplyAttributesCmd>(kApplyTextAttributesCmdBoss);
		if (cmd) cmd->Setup(ranges, attributes, strand, false, true);
		return cmd;
	}
	ICommand* ClearOverridesCmd(int32 start, int32 length, const std::shared_ptr<AttributeBossList>& attributes,
								const ClassID& strand) override {
		auto* cmd = Make<ApplyAttributesCmd>(kClearTextOverridesCmdBoss);
		// The attribute list may be null here, for clearing all classes but the styles.
		if (cmd) cmd->Setup({RangeData(start, start + length)}, attributes, strand, true, length >= 0);
		return cmd;
	}
	ICommand* InsertCmd(int32 position, const std::shared_ptr<WideString>& text, int32) override {
		auto* cmd = Make<InsertTextCmd>(kInsertTextCmdBoss);
		if (cmd) cmd->Setup(position, text);
		return cmd;
	}
	ICommand* DeleteCmd(int32 start, int32 length) override {
		auto* cmd = Make<DeleteTextCmd>(kDeleteTextCmdBoss);
		if (cmd) cmd->Setup(start, length, nullptr);
		return cmd;
	}
	ICommand* ReplaceCmd(int32 start, int32 length, const std::shared_ptr<WideString>& text) override {
		auto* cmd = Make<DeleteTextCmd>(kReplaceTextCmdBoss);
		// Null text becomes an empty string, because DeleteTextCmd reads null as a plain deletion
		// and would run under the replace boss without its replacement path.
		if (cmd) cmd->Setup(start, length, text ? text : std::make_shared<WideString>());
		return cmd;
	}
	ICommand* InsertOwnedItemCmd(int32 position, UID item) override {
		// The qualifier is needed: inside this class the plain name means the method, which hides
		// the command class.
		auto* cmd = Make<host::InsertOwnedItemCmd>(kInsertOwnedItemCmdBoss);
		if (cmd) cmd->Setup(position, item);
		return cmd;
	}

private:
	// C must be the class registered as the ICommand of cls, since the cast below is not checked.
	// The registrations and class definitions at the end of the file keep the two in step.
	template <class C>
	C* Make(const ClassID& cls) const {
		ICommand* cmd = CmdUtils::CreateCommand(cls);
		if (!cmd) return nullptr;
		// This makes the story the first item of the list, where StoryCommand::Model looks for it.
		cmd->SetItemList(UIDList(::GetUIDRef(this)));
		return static_cast<C*>(cmd);
	}
};

// Sets the default text attributes of the workspaces of its item list.
class ApplyTextAttrCmd final : public Command {
public:
	using Command::Command;

protected:
	ErrorCode Do() override {
		InterfacePtr<ITextAttributes> data(this, IID_ITEXTATTRIBUTES);
		IDataBase* db = ItemList().GetDataBase();
		if (!data || !db || ItemList().IsEmpty()) return kInvalidParameterError;
		// A first pass makes sure that each item has text attributes, so one unsuitable item
		// leaves all the workspaces as they were. Only then does the second pass apply the
		// command's own list to them.
		for (UID uid : ItemList())
			if (!InterfacePtr<ITextAttributes>(db, uid, IID_ITEXTATTRIBUTES)) return kInvalidParameterError;
		for (UID uid : ItemList())
			InterfacePtr<ITextAttributes>(db, uid, IID_ITEXTATTRIBUTES)->ApplyAttributes(data->GetBossList());
		return kSuccess;
	}
	void DoNotify() override {
		IDataBase* db = ItemList().GetDataBase();
		// The change is told on each workspace's own subject and not on the document's, as the
		// defaults belong to the workspace.
		for (UID uid : ItemList()) {
			InterfacePtr<ISubject> subject(db, uid, IID_ISUBJECT);
			if (subject) subject->Change(kTextDefaultsChangedMessage, IID_ITEXTATTRIBUTES, static_cast<IPMUnknown*>(this));
		}
	}
};

// Makes an empty story in the document of its item list; afterwards the list names the story.
class NewStoryCmd final : public Command {
public:
	using Command::Command;

protected:
	ErrorCode Do() override {
		IDataBase* db = ItemList().GetDataBase();
		// The root must be a document: its boss carries the story list that NewStory adds to.
		if (!db || !InterfacePtr<IDocument>(db, db->GetRootUID(), IID_IDOCUMENT)) return kInvalidParameterError;
		const UID story = NewStory(db);
		if (story == kInvalidUID) return kFailure;
		// The new list keeps the same database, so DoNotify still reaches the document, and
		// observers and the caller find the new story in it.
		SetItemList(UIDList(db, {story}));
		return kSuccess;
	}
	void DoNotify() override { BroadcastOnDocument(ItemList().GetDataBase(), kStoryAddedMessage, IID_ISTORYLIST, this); }
};

}  // namespace

// The way for code outside this file to fill in the change data, whose class is local to it. The
// implementation is checked before the cast; a command without this data is passed over silently.
void TellTextChanged(const IPMUnknown* command, K2Vector<RangeData> ranges, std::vector<OwnedAnchor> removed) {
	InterfacePtr<ITextChangeData> data(command, IID_ITEXTCHANGEDATA);
	if (data && HasImplementation(data, IID_ITEXTCHANGEDATA, kTextChangeDataImpl))
		static_cast<TextChangeData*>(data.get())->SetText(std::move(ranges), std::move(removed));
}

// As with TellTextChanged, but for attributes: classes given twice are stored once, and ranges or
// removed items from an earlier report are replaced.
void TellAttributesChanged(const IPMUnknown* command, K2Vector<RangeData> ranges, std::vector<ClassID> classes) {
	InterfacePtr<ITextChangeData> data(command, IID_ITEXTCHANGEDATA);
	if (data && HasImplementation(data, IID_ITEXTCHANGEDATA, kTextChangeDataImpl))
		static_cast<TextChangeData*>(data.get())->SetAttributes(std::move(ranges), std::move(classes));
}

}  // namespace host

REGISTER_PMINTERFACE(host::ApplyAttributesCmd, kApplyTextAttributesCmdImpl);
REGISTER_PMINTERFACE(host::InsertTextCmd, kInsertTextCmdImpl);
REGISTER_PMINTERFACE(host::DeleteTextCmd, kDeleteTextCmdImpl);
REGISTER_PMINTERFACE(host::InsertOwnedItemCmd, kInsertOwnedItemCmdImpl);
REGISTER_PMINTERFACE(host::TextModelCmds, kTextModelCmdsImpl);
REGISTER_PMINTERFACE(host::TextChangeData, kTextChangeDataImpl);
REGISTER_PMINTERFACE(host::ApplyTextAttrCmd, kApplyTextAttrCmdImpl);
REGISTER_PMINTERFACE(host::NewStoryCmd, kNewStoryCmdImpl);

// A static object, so the classes are defined while the module loads. The clear boss shares its
// implementation with the apply boss, and the replace boss with the delete boss; what they do
// differently comes from Setup, not from the class. The last entry adds the story list to the
// document's boss, where NewStory and ForgetStory look for it.
static const host::HostResourceRegistrar gTextClasses(
	{
		ClassDef{kTextStoryBoss,
				 kInvalidClass,
				 {{IID_ITEXTMODEL, kTextModelImpl},
				  {IID_ICOMPOSESCANNER, kComposeScannerImpl},
				  {IID_ITEXTMODELCMDS, kTextModelCmdsImpl},
				  {IID_IITEMSTRAND, kItemStrandImpl},
				  {IID_ITEXTSTORYTHREAD, kPrimaryStoryThreadImpl},
				  {IID_ITABLEMODELLIST, kTableModelListImpl},
				  {IID_IFRAMELIST, kFrameListImpl},
				  {IID_ITEXTPARCELLIST, kTextParcelListImpl},
				  {IID_IPARCELLIST, kParcelListImpl}},
				 "kTextStoryBoss"},
		ClassDef{kApplyTextAttributesCmdBoss,
				 kInvalidClass,
				 {{IID_ICOMMAND, kApplyTextAttributesCmdImpl}, {IID_ITEXTCHANGEDATA, kTextChangeDataImpl}},
				 "kApplyTextAttributesCmdBoss"},
		ClassDef{kClearTextOverridesCmdBoss,
				 kInvalidClass,
				 {{IID_ICOMMAND, kApplyTextAttributesCmdImpl}, {IID_ITEXTCHANGEDATA, kTextChangeDataImpl}},
				 "kClearTextOverridesCmdBoss"},
		ClassDef{kInsertTextCmdBoss, kInvalidClass,
				 {{IID_ICOMMAND, kInsertTextCmdImpl}, {IID_ITEXTCHANGEDATA, kTextChangeDataImpl}}, "kInsertTextCmdBoss"},
		ClassDef{kDeleteTextCmdBoss, kInvalidClass,
				 {{IID_ICOMMAND, kDeleteTextCmdImpl}, {IID_ITEXTCHANGEDATA, kTextChangeDataImpl}}, "kDeleteTextCmdBoss"},
		ClassDef{kReplaceTextCmdBoss, kInvalidClass,
				 {{IID_ICOMMAND, kDeleteTextCmdImpl}, {IID_ITEXTCHANGEDATA, kTextChangeDataImpl}}, "kReplaceTextCmdBoss"},
		ClassDef{kInsertOwnedItemCmdBoss, kInvalidClass,
				 {{IID_ICOMMAND, kInsertOwnedItemCmdImpl}, {IID_ITEXTCHANGEDATA, kTextChangeDataImpl}},
				 "kInsertOwnedItemCmdBoss"},
		ClassDef{kApplyTextAttrCmdBoss,
				 kInvalidClass,
				 {{IID_ICOMMAND, kApplyTextAttrCmdImpl}, {IID_ITEXTATTRIBUTES, kTextAttributesImpl}},
				 "kApplyTextAttrCmdBoss"},
		ClassDef{kNewStoryCmdBoss, kInvalidClass, {{IID_ICOMMAND, kNewStoryCmdImpl}}, "kNewStoryCmdBoss"},
	},
	{AddInDef{kDocBoss, {{IID_ISTORYLIST, kStoryListImpl}}}});
