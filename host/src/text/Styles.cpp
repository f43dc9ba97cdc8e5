// Character, paragraph and cell styles: objects of a workspace's database with a name and attributes; what a style
// gives its text, and the commands that make and change styles.
#include "text/Styles.h"

#include <algorithm>
#include <chrono>
#include <set>

#include "CmdUtils.h"
#include "Command.h"
#include "CommandJournal.h"
#include "CreateObject.h"
#include "IDocument.h"
#include "IIntData.h"
#include "IStoryList.h"
#include "IStringData.h"
#include "IStyleGroupManager.h"
#include "IStyleInfo.h"
#include "IStyleUnpacker.h"
#include "ISubject.h"
#include "ITextAttrUID.h"
#include "ITextAttributes.h"
#include "IUIDData.h"
#include "InterfacePtr.h"
#include "PlugInRegistration.h"
#include "core/HostContext.h"
#include "core/HostResourceRegistrar.h"
#include "core/ObjectModel.h"
#include "text/RememberValue.h"
#include "text/TextModel.h"

GlobalTime GlobalTime::Now() {
	using namespace std::chrono;
	return GlobalTime(duration_cast<microseconds>(system_clock::now().time_since_epoch()).count());
}

namespace host {
namespace {

// Based-on chains longer than this are taken for broken.
constexpr int32 kMaxBasedOnDepth = 64;

class StyleInfo final : public CPMUnknown<IStyleInfo> {
public:
	using CPMUnknown::CPMUnknown;
	UID GetBasedOn() const override { return fBasedOn; }
	void SetBasedOn(UID style) override { Set(fBasedOn, style); }
	bool16 IsReadOnly() const override { return fReadOnly; }
	void SetReadOnly(bool16 readOnly) override { Set(fReadOnly, readOnly ? kTrue : kFalse); }
	int16 GetKeyboardShortcut(int16* modifiers) const override {
		if (modifiers) *modifiers = fModifiers;
		return fKey;
	}
	void SetKeyboardShortcut(int16 key, int16 modifiers) override {
		Set(fKey, key);
		Set(fModifiers, modifiers);
	}
	GlobalTime GetModifiedTime() const override { return fModified; }
	void SetModifiedTime(const GlobalTime& time) override { Set(fModified, time); }
	PMString GetName() const override { return fName; }
	void SetName(const PMString& name, bool16 translatable) override {
		PMString named(name);
		named.SetTranslatable(translatable);
		Set(fName, named);
	}
	UID GetNextStyle() const override { return fNext; }
	void SetNextStyle(UID style) override { Set(fNext, style); }
	UID GetStyleGroup() const override { return fGroup; }
	void SetStyleGroup(UID group) override { Set(fGroup, group); }
	int32 GetLabelColor() const override { return fColor; }
	void SetLabelColor(int32 color) override { Set(fColor, color); }

private:
	template <class T>
	void Set(T& field, const T& value) {
		RememberValue(this, field);
		field = value;
	}

	UID fBasedOn = kInvalidUID;
	bool16 fReadOnly = kFalse;
	int16 fKey = 0, fModifiers = 0;
	GlobalTime fModified;
	PMString fName;
	UID fNext = kInvalidUID;
	UID fGroup = kInvalidUID;
	int32 fColor = 0;
};

// The styles of one kind of a workspace.
template <class I>
class StyleGroupManager : public CPMUnknown<I> {
public:
	explicit StyleGroupManager(IPMUnknown* boss) : CPMUnknown<I>(boss) {}

	int32 GetStyleCount() const override { return static_cast<int32>(fStyles.size()); }
	UID GetNthStyle(int32 n) const override {
		return n >= 0 && n < GetStyleCount() ? fStyles[static_cast<std::size_t>(n)] : kInvalidUID;
	}
	UID FindByName(const PMString& name) const override {
		IDataBase* db = ::GetDataBase(this);
		for (UID style : fStyles) {
			InterfacePtr<IStyleInfo> info(db, style, IID_ISTYLEINFO);
			if (info && info->GetName() == name) return style;
		}
		return kInvalidUID;
	}
	void Add(UID style) {
		RememberValue(this, fStyles);
		fStyles.push_back(style);
	}

private:
	std::vector<UID> fStyles;
};

class CharStyleGroupManager final : public StyleGroupManager<ICharStyleGroupManager> {
public:
	using StyleGroupManager::StyleGroupManager;
	ClassID GetStyleClass() const override { return kCharStyleBoss; }
};

class ParaStyleGroupManager final : public StyleGroupManager<IParaStyleGroupManager> {
public:
	using StyleGroupManager::StyleGroupManager;
	ClassID GetStyleClass() const override { return kParaStyleBoss; }
};

class CellStyleGroupManager final : public StyleGroupManager<ICellStyleGroupManager> {
public:
	using StyleGroupManager::StyleGroupManager;
	ClassID GetStyleClass() const override { return kCellStyleBoss; }
};

const PMIID kGroups[] = {IID_ICHARSTYLEGROUPMANAGER, IID_IPARASTYLEGROUPMANAGER, IID_ICELLSTYLEGROUPMANAGER};

// The group manager (on the workspace) that lists styles of the class; its IID.
PMIID GroupOf(const ClassID& styleClass) {
	if (styleClass == kCharStyleBoss) return IID_ICHARSTYLEGROUPMANAGER;
	if (styleClass == kParaStyleBoss) return IID_IPARASTYLEGROUPMANAGER;
	return IID_ICELLSTYLEGROUPMANAGER;
}

// The workspace of a document's database.
UIDRef WorkspaceOf(IDataBase* db) {
	InterfacePtr<IDocument> document(db, db ? db->GetRootUID() : kInvalidUID, IID_IDOCUMENT);
	return document ? document->GetDocWorkSpace() : UIDRef();
}

// The text attribute classes of the running host, style attributes left out: those whose bosses report a value.
std::vector<ClassID> AttributeClasses() {
	std::vector<ClassID> classes;
	if (HostContext* runtime = HostContext::Current())
		for (const ResolvedClass* cls : runtime->Registry().AllClasses())
			if (cls->Has(IID_IATTRREPORT) && cls->id != kCharStyleAttrBoss && cls->id != kParaStyleAttrBoss)
				classes.push_back(cls->id);
	return classes;
}

// The styles of the based-on chain, the style itself first; empty for no style. A chain that meets itself or goes
// on past the bound ends where it does.
std::vector<UID> BasedOnChain(IDataBase* db, UID style) {
	std::vector<UID> chain;
	while (style != kInvalidUID && static_cast<int32>(chain.size()) < kMaxBasedOnDepth &&
		   std::find(chain.begin(), chain.end(), style) == chain.end()) {
		InterfacePtr<IStyleInfo> info(db, style, IID_ISTYLEINFO);
		if (!info) break;
		chain.push_back(style);
		style = info->GetBasedOn();
	}
	return chain;
}

// What text takes where no style sets a value: each attribute's own default under the workspace's defaults.
void AddDefaults(IDataBase* db, AttributeBossList& list) {
	for (const ClassID& cls : AttributeClasses()) {
		InterfacePtr<IAttrReport> value(AttributeUtils::CreateDefault(cls));
		if (value) list.ApplyAttribute(value);
	}
	InterfacePtr<ITextAttributes> defaults(WorkspaceOf(db), IID_ITEXTATTRIBUTES);
	if (defaults) list.ApplyAttributes(defaults->GetBossList());
}

// The attributes a style gives its text, over its based-on styles and the defaults.
AttributeBossList Unpacked(IDataBase* db, UID style) {
	AttributeBossList list;
	AddDefaults(db, list);
	const std::vector<UID> chain = BasedOnChain(db, style);
	for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
		InterfacePtr<ITextAttributes> own(db, *it, IID_ITEXTATTRIBUTES);
		if (own) list.ApplyAttributes(own->GetBossList());
	}
	return list;
}

bool IsStyle(IDataBase* db, UID style) {
	const ClassID cls = db ? db->GetClass(style) : kInvalidClass;
	return cls == kCharStyleBoss || cls == kParaStyleBoss || cls == kCellStyleBoss;
}

class StyleUnpacker final : public CPMUnknown<IStyleUnpacker> {
public:
	using CPMUnknown::CPMUnknown;
	AttributeBossList* UnpackStyle(const UIDRef& style) const override {
		if (!IsStyle(style.GetDataBase(), style.GetUID())) return nullptr;
		return new AttributeBossList(Unpacked(style.GetDataBase(), style.GetUID()));
	}
};

// Makes a style in the workspace of its item list: IIntData the kind (0 character, 1 paragraph, 2 cell),
// IStringData its name, ITextAttributes its attributes. Afterwards the list names the style. An empty name or one
// that a style of the kind has already fails.
class NewStyleCmd final : public Command {
public:
	using Command::Command;

protected:
	ErrorCode Do() override {
		InterfacePtr<IIntData> kind(this, IID_IINTDATA);
		InterfacePtr<IStringData> name(this, IID_ISTRINGDATA);
		InterfacePtr<ITextAttributes> attributes(this, IID_ITEXTATTRIBUTES);
		IDataBase* db = ItemList().GetDataBase();
		if (!kind || !name || !attributes || !db || ItemList().IsEmpty()) return kInvalidParameterError;
		if (kind->Get() < 0 || kind->Get() > 2) return kInvalidParameterError;
		fGroup = kGroups[kind->Get()];
		InterfacePtr<IStyleGroupManager> group(
			static_cast<IStyleGroupManager*>(db->Instantiate(ItemList().At(0), fGroup)));
		if (!group || name->GetString().IsEmpty() || group->FindByName(name->GetString()) != kInvalidUID)
			return kInvalidParameterError;
		const UID style = db->NewUID(group->GetStyleClass());
		InterfacePtr<IStyleInfo> info(db, style, IID_ISTYLEINFO);
		InterfacePtr<ITextAttributes> styleAttributes(db, style, IID_ITEXTATTRIBUTES);
		if (!info || !styleAttributes) return kFailure;
		info->SetName(name->GetString(), name->GetString().IsTranslatable());
		info->SetModifiedTime(GlobalTime::Now());
		styleAttributes->ApplyAttributes(attributes->GetBossList());
		if (fGroup == IID_ICHARSTYLEGROUPMANAGER) static_cast<CharStyleGroupManager*>(group.get())->Add(style);
		if (fGroup == IID_IPARASTYLEGROUPMANAGER) static_cast<ParaStyleGroupManager*>(group.get())->Add(style);
		if (fGroup == IID_ICELLSTYLEGROUPMANAGER) static_cast<CellStyleGroupManager*>(group.get())->Add(style);
		fWorkspace = ItemList().At(0);
		SetItemList(UIDList(db, {style}));
		return kSuccess;
	}
	void DoNotify() override {
		InterfacePtr<ISubject> subject(ItemList().GetDataBase(), fWorkspace, IID_ISUBJECT);
		if (subject) subject->Change(kStyleAddedMessage, fGroup, static_cast<IPMUnknown*>(this));
	}

private:
	UID fWorkspace = kInvalidUID;
	PMIID fGroup;
};

// Tells the observers of a document that the text of its story with the ranges looks different now, because the
// styles it has changed: its ITextChangeData lists the ranges and the classes whose values changed. It changes
// nothing itself; the edit-text-style command processes one for each story its change reaches.
class StyleTextChangeCmd final : public Command {
public:
	using Command::Command;
	void Setup(K2Vector<RangeData> ranges, std::vector<ClassID> classes) {
		fRanges = std::move(ranges);
		fClasses = std::move(classes);
	}

protected:
	ErrorCode Do() override {
		InterfacePtr<ITextModel> story(ItemList().IsEmpty() ? UIDRef() : ItemList().GetRef(0), IID_ITEXTMODEL);
		TextModelImpl* model = TextModelImpl::Of(story);
		if (!model) return kInvalidParameterError;
		model->AttributesChanged();
		TellAttributesChanged(this, fRanges, fClasses);
		return kSuccess;
	}
	void DoNotify() override {
		IDataBase* db = ItemList().GetDataBase();
		InterfacePtr<ISubject> subject(db, db ? db->GetRootUID() : kInvalidUID, IID_ISUBJECT);
		if (subject) subject->Change(kTextAttrChangedMessage, IID_ITEXTATTRCHANGE, static_cast<IPMUnknown*>(this));
	}

private:
	K2Vector<RangeData> fRanges;
	std::vector<ClassID> fClasses;
};

// Changes a style: item list the workspace whose group manager lists it, IUIDData the style, IStyleInfo the
// properties it is to have, ITextAttributes the attributes it is to give its text (absent ones stay as they are).
// The style keeps as its own only the values that differ from what its based-on style and the defaults give. Text
// of the style, and of the styles based on it, takes the new values: each story of it tells so with a broadcast of
// its own (StyleTextChangeCmd).
class EditTextStyleCmd final : public Command {
public:
	using Command::Command;

protected:
	ErrorCode Do() override {
		InterfacePtr<IUIDData> target(this, IID_IUIDDATA);
		InterfacePtr<IStyleInfo> wanted(this, IID_ISTYLEINFO);
		InterfacePtr<ITextAttributes> attributes(this, IID_ITEXTATTRIBUTES);
		IDataBase* db = ItemList().GetDataBase();
		if (!target || !wanted || !attributes || !db || ItemList().IsEmpty()) return kInvalidParameterError;
		const UID style = target->GetItemUID();
		if (target->GetItemDataBase() != db || !IsStyle(db, style))
			return Refuse(kInvalidParameterError, "the command names no style of the workspace");
		fGroup = GroupOf(db->GetClass(style));
		InterfacePtr<IStyleGroupManager> group(static_cast<IStyleGroupManager*>(db->Instantiate(ItemList().At(0), fGroup)));
		if (!group || !Lists(*group, style)) return Refuse(kInvalidParameterError, "the workspace does not list the style");
		if (wanted->GetName().IsEmpty()) return Refuse(kInvalidParameterError, "a style needs a name");
		if (const UID named = group->FindByName(wanted->GetName()); named != kInvalidUID && named != style)
			return Refuse(kInvalidParameterError, "another style has the name " + wanted->GetName().GetUTF8String());
		const UID basedOn = wanted->GetBasedOn();
		if (basedOn != kInvalidUID) {
			const std::vector<UID> chain = BasedOnChain(db, basedOn);
			if (!Lists(*group, basedOn) || std::find(chain.begin(), chain.end(), style) != chain.end())
				return Refuse(kInvalidParameterError, "a style is based on a style of its kind that is not based on it");
		}

		const std::vector<UID> reached = Reached(*group, style);
		std::vector<AttributeBossList> before;
		for (UID s : reached) before.push_back(Unpacked(db, s));

		InterfacePtr<IStyleInfo> info(db, style, IID_ISTYLEINFO);
		InterfacePtr<ITextAttributes> own(db, style, IID_ITEXTATTRIBUTES);
		if (!info || !own) return kFailure;
		CopyInfo(*wanted, *info);
		// What the style gives its text: its own values where they differ from what it would take without them.
		const AttributeBossList inherited = basedOn != kInvalidUID ? Unpacked(db, basedOn) : Defaults(db);
		AttributeBossList kept(*own->GetBossList());
		const AttributeBossList* given = attributes->GetBossList();
		for (int32 i = 0; i < given->CountBosses(); ++i) {
			const ClassID cls = given->GetClassN(i);
			if (cls == kCharStyleAttrBoss || cls == kParaStyleAttrBoss) continue;
			InterfacePtr<IPMUnknown> value(given->QueryBossN(i, IID_IATTRREPORT));
			InterfacePtr<IPMUnknown> standard(inherited.QueryByClassID(cls, IID_IATTRREPORT));
			if (standard && AttributeUtils::IsEqual(value, standard))
				kept.ClearOverride(cls);
			else
				kept.ApplyAttribute(value);
		}
		if (!kept.IsEqual(*own->GetBossList())) {
			own->ClearAllOverrides();
			own->ApplyAttributes(&kept);
		}

		std::vector<ClassID> changed;
		for (std::size_t i = 0; i < reached.size(); ++i) Differences(before[i], Unpacked(db, reached[i]), changed);
		if (!changed.empty()) return TellStories(db, reached, changed);
		return kSuccess;
	}
	void DoNotify() override {
		IDataBase* db = ItemList().GetDataBase();
		InterfacePtr<ISubject> subject(db, ItemList().IsEmpty() ? kInvalidUID : ItemList().At(0), IID_ISUBJECT);
		if (subject) subject->Change(kStyleChangedMessage, fGroup, static_cast<IPMUnknown*>(this));
	}

private:
	static bool Lists(const IStyleGroupManager& group, UID style) {
		for (int32 i = 0; i < group.GetStyleCount(); ++i)
			if (group.GetNthStyle(i) == style) return true;
		return false;
	}
	// The style and every style of its group based on it, however far down.
	static std::vector<UID> Reached(const IStyleGroupManager& group, UID style) {
		IDataBase* db = ::GetDataBase(&group);
		std::vector<UID> reached{style};
		for (int32 i = 0; i < group.GetStyleCount(); ++i) {
			const UID other = group.GetNthStyle(i);
			const std::vector<UID> chain = BasedOnChain(db, other);
			if (other != style && std::find(chain.begin(), chain.end(), style) != chain.end()) reached.push_back(other);
		}
		return reached;
	}
	static AttributeBossList Defaults(IDataBase* db) {
		AttributeBossList list;
		AddDefaults(db, list);
		return list;
	}
	static void Differences(const AttributeBossList& a, const AttributeBossList& b, std::vector<ClassID>& classes) {
		auto note = [&classes](const ClassID& cls) {
			if (std::find(classes.begin(), classes.end(), cls) == classes.end()) classes.push_back(cls);
		};
		for (int32 i = 0; i < a.CountBosses(); ++i) {
			InterfacePtr<IPMUnknown> x(a.QueryBossN(i, IID_IATTRREPORT));
			InterfacePtr<IPMUnknown> y(b.QueryByClassID(a.GetClassN(i), IID_IATTRREPORT));
			if (!AttributeUtils::IsEqual(x, y)) note(a.GetClassN(i));
		}
		for (int32 i = 0; i < b.CountBosses(); ++i)
			if (!a.ContainsAttribute(b.GetClassN(i))) note(b.GetClassN(i));
	}
	static void CopyInfo(const IStyleInfo& from, IStyleInfo& to) {
		to.SetBasedOn(from.GetBasedOn());
		to.SetReadOnly(from.IsReadOnly());
		int16 modifiers = 0;
		const int16 key = from.GetKeyboardShortcut(&modifiers);
		to.SetKeyboardShortcut(key, modifiers);
		to.SetModifiedTime(GlobalTime::Now());
		to.SetName(from.GetName(), from.GetName().IsTranslatable());
		to.SetNextStyle(from.GetNextStyle());
		to.SetStyleGroup(from.GetStyleGroup());
		to.SetLabelColor(from.GetLabelColor());
	}
	// Each story with text of the styles reached says which of its text takes the changed values.
	ErrorCode TellStories(IDataBase* db, const std::vector<UID>& styles, const std::vector<ClassID>& changed) {
		const ClassID applied = fGroup == IID_ICHARSTYLEGROUPMANAGER ? kCharStyleAttrBoss
								: fGroup == IID_IPARASTYLEGROUPMANAGER ? kParaStyleAttrBoss
																	   : kInvalidClass;
		if (applied == kInvalidClass) return kSuccess;
		const std::set<uint32> reached = [&] {
			std::set<uint32> uids;
			for (UID s : styles) uids.insert(s.Get());
			return uids;
		}();
		InterfacePtr<IStoryList> stories(db, db->GetRootUID(), IID_ISTORYLIST);
		for (int32 n = 0; stories && n < stories->GetStoryCount(); ++n) {
			const UIDRef story(db, stories->GetNthStoryUID(n));
			const TextModelImpl* model = TextModelImpl::Of(InterfacePtr<ITextModel>(story, IID_ITEXTMODEL));
			const RunList* runs = model ? model->RunsOf(applied) : nullptr;
			if (!runs) continue;
			K2Vector<RangeData> ranges;
			int32 at = 0;
			for (const AttrRun& run : *runs) {
				const int32 end = at + run.length;
				InterfacePtr<ITextAttrUID> value(run.value.get(), IID_ITEXTATTRUID);
				if (value && reached.count(value->Get().Get())) {
					if (!ranges.empty() && ranges.back().End() == at)
						ranges.back() = RangeData(ranges.back().Start(), end);
					else
						ranges.push_back(RangeData(at, end));
				}
				at = end;
			}
			if (ranges.empty()) continue;
			InterfacePtr<ICommand> tell(CmdUtils::CreateCommand(kStyleTextChangeCmdBoss));
			if (!tell) return kFailure;
			tell->SetItemList(UIDList(story));
			static_cast<StyleTextChangeCmd*>(tell.get())->Setup(std::move(ranges), changed);
			if (const ErrorCode e = CmdUtils::ProcessCommand(tell); e != kSuccess) return e;
		}
		return kSuccess;
	}

	PMIID fGroup;
};

}  // namespace

IAttrReport* QueryStyleValue(IDataBase* db, UID style, const ClassID& attrClass) {
	for (UID s : BasedOnChain(db, style)) {
		InterfacePtr<ITextAttributes> own(db, s, IID_ITEXTATTRIBUTES);
		if (own && own->GetBossList()->ContainsAttribute(attrClass))
			return static_cast<IAttrReport*>(own->GetBossList()->QueryByClassID(attrClass, IID_IATTRREPORT));
	}
	return nullptr;
}

}  // namespace host

REGISTER_PMINTERFACE(host::StyleInfo, kStyleInfoImpl);
REGISTER_PMINTERFACE(host::CharStyleGroupManager, kCharStyleGroupManagerImpl);
REGISTER_PMINTERFACE(host::ParaStyleGroupManager, kParaStyleGroupManagerImpl);
REGISTER_PMINTERFACE(host::CellStyleGroupManager, kCellStyleGroupManagerImpl);
REGISTER_PMINTERFACE(host::StyleUnpacker, kStyleUnpackerImpl);
REGISTER_PMINTERFACE(host::NewStyleCmd, kNewStyleCmdImpl);
REGISTER_PMINTERFACE(host::StyleTextChangeCmd, kStyleTextChangeCmdImpl);
REGISTER_PMINTERFACE(host::EditTextStyleCmd, kEditTextStyleCmdImpl);

static const host::HostResourceRegistrar gStyleClasses(
	{
		ClassDef{kCharStyleBoss, kInvalidClass,
				 {{IID_ISTYLEINFO, kStyleInfoImpl}, {IID_ITEXTATTRIBUTES, kTextAttributesImpl}}, "kCharStyleBoss"},
		ClassDef{kParaStyleBoss, kInvalidClass,
				 {{IID_ISTYLEINFO, kStyleInfoImpl}, {IID_ITEXTATTRIBUTES, kTextAttributesImpl}}, "kParaStyleBoss"},
		ClassDef{kCellStyleBoss, kInvalidClass,
				 {{IID_ISTYLEINFO, kStyleInfoImpl}, {IID_ITEXTATTRIBUTES, kTextAttributesImpl}}, "kCellStyleBoss"},
		ClassDef{kNewStyleCmdBoss,
				 kInvalidClass,
				 {{IID_ICOMMAND, kNewStyleCmdImpl},
				  {IID_IINTDATA, kIntDataImpl},
				  {IID_ISTRINGDATA, kStringDataImpl},
				  {IID_ITEXTATTRIBUTES, kTextAttributesImpl}},
				 "kNewStyleCmdBoss"},
		ClassDef{kEditTextStyleCmdBoss,
				 kInvalidClass,
				 {{IID_ICOMMAND, kEditTextStyleCmdImpl},
				  {IID_IUIDDATA, kUIDDataImpl},
				  {IID_ISTYLEINFO, kStyleInfoImpl},
				  {IID_ITEXTATTRIBUTES, kTextAttributesImpl}},
				 "kEditTextStyleCmdBoss"},
		ClassDef{kStyleTextChangeCmdBoss, kInvalidClass,
				 {{IID_ICOMMAND, kStyleTextChangeCmdImpl}, {IID_ITEXTCHANGEDATA, kTextChangeDataImpl}},
				 "kStyleTextChangeCmdBoss"},
	},
	{AddInDef{kWorkspaceBoss,
			  {{IID_ITEXTATTRIBUTES, kTextAttributesImpl},
			   {IID_ICHARSTYLEGROUPMANAGER, kCharStyleGroupManagerImpl},
			   {IID_IPARASTYLEGROUPMANAGER, kParaStyleGroupManagerImpl},
			   {IID_ICELLSTYLEGROUPMANAGER, kCellStyleGroupManagerImpl}}},
	 AddInDef{kDocBoss, {{IID_ISTYLEUNPACKER, kStyleUnpackerImpl}}}});
