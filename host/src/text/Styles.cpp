// Character, paragraph and cell styles: objects of a workspace's database with a name and attributes.
#include <algorithm>

#include "Command.h"
#include "CommandJournal.h"
#include "CreateObject.h"
#include "IIntData.h"
#include "IStringData.h"
#include "IStyleGroupManager.h"
#include "IStyleInfo.h"
#include "ISubject.h"
#include "ITextAttributes.h"
#include "InterfacePtr.h"
#include "PlugInRegistration.h"
#include "core/HostResourceRegistrar.h"
#include "text/RememberValue.h"

namespace host {
namespace {

class StyleInfo final : public CPMUnknown<IStyleInfo> {
public:
	using CPMUnknown::CPMUnknown;
	PMString GetName() const override { return fName; }
	void SetName(const PMString& name) override {
		RememberValue(this, fName);
		fName = name;
	}

private:
	PMString fName;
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
		static constexpr PMIID kGroups[] = {IID_ICHARSTYLEGROUPMANAGER, IID_IPARASTYLEGROUPMANAGER,
											IID_ICELLSTYLEGROUPMANAGER};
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
		info->SetName(name->GetString());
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

}  // namespace
}  // namespace host

REGISTER_PMINTERFACE(host::StyleInfo, kStyleInfoImpl);
REGISTER_PMINTERFACE(host::CharStyleGroupManager, kCharStyleGroupManagerImpl);
REGISTER_PMINTERFACE(host::ParaStyleGroupManager, kParaStyleGroupManagerImpl);
REGISTER_PMINTERFACE(host::CellStyleGroupManager, kCellStyleGroupManagerImpl);
REGISTER_PMINTERFACE(host::NewStyleCmd, kNewStyleCmdImpl);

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
	},
	{AddInDef{kWorkspaceBoss,
			  {{IID_ITEXTATTRIBUTES, kTextAttributesImpl},
			   {IID_ICHARSTYLEGROUPMANAGER, kCharStyleGroupManagerImpl},
			   {IID_IPARASTYLEGROUPMANAGER, kParaStyleGroupManagerImpl},
			   {IID_ICELLSTYLEGROUPMANAGER, kCellStyleGroupManagerImpl}}}});
