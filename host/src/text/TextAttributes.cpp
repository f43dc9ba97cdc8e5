// Text attribute values, their stored form, and lists of attributes.
#include <algorithm>

#include "AttributeBossList.h"
#include "CPMUnknown.h"
#include "CommandJournal.h"
#include "CreateObject.h"
#include "IAttrReport.h"
#include "IPMStream.h"
#include "ITextAttrBoolean.h"
#include "ITextAttrInt16.h"
#include "ITextAttrInt32.h"
#include "ITextAttrString.h"
#include "ITextAttrTabSettings.h"
#include "ITextAttrUID.h"
#include "ITextAttributes.h"
#include "InterfacePtr.h"
#include "PlugInRegistration.h"
#include "WideString.h"
#include "core/HostResourceRegistrar.h"
#include "text/ImplementationCheck.h"
#include "text/RememberValue.h"

namespace host {
namespace {

// A value interface of the host: its value and how it is stored.
template <class I, class T>
class TextAttrValue : public CPMUnknown<I> {
public:
	explicit TextAttrValue(IPMUnknown* boss) : CPMUnknown<I>(boss) {}

protected:
	// Value-initialized, so a new attribute starts defined: numbers at 0, the tab table empty.
	// CreateDefault hands out attributes in this state.
	T fValue{};
};

class TextAttrInt16 final : public TextAttrValue<ITextAttrInt16, int16> {
public:
	using TextAttrValue::TextAttrValue;
	int16 Get() const override { return fValue; }
	void Set(int16 value) override { fValue = value; }
};

class TextAttrInt32 final : public TextAttrValue<ITextAttrInt32, int32> {
public:
	using TextAttrValue::TextAttrValue;
	int32 Get() const override { return fValue; }
	void Set(int32 value) override { fValue = value; }
};

class TextAttrBoolean final : public TextAttrValue<ITextAttrBoolean, bool16> {
public:
	using TextAttrValue::TextAttrValue;
	bool16 Get() const override { return fValue; }
	// Any nonzero input becomes kTrue, so two attributes set with 1 and 5 compare equal and store
	// the same.
	void Set(bool16 value) override { fValue = value ? kTrue : kFalse; }
};

class TextAttrString final : public TextAttrValue<ITextAttrString, PMString> {
public:
	using TextAttrValue::TextAttrValue;
	const PMString& Get() const override { return fValue; }
	void Set(const PMString& value) override { fValue = value; }
};

class TextAttrUID final : public TextAttrValue<ITextAttrUID, UID> {
public:
	using TextAttrValue::TextAttrValue;
	UID Get() const override { return fValue; }
	void Set(UID value) override { fValue = value; }
};

class TextAttrTabSettings final : public TextAttrValue<ITextAttrTabSettings, TabStopTable> {
public:
	using TextAttrValue::TextAttrValue;
	const TabStopTable& GetTabStopTable() const override { return fValue; }
	void SetTabStopTable(const TabStopTable& tabs) override { fValue = tabs; }
};

// Tab stops are stored as their count, then each stop's position, alignment, alignment character and leader.
void ReadWriteTabs(IPMStream* stream, ITextAttrTabSettings* tabs) {
	// Works on a copy of the table, which serves both directions: when writing it supplies the
	// values, when reading it is refilled and set at the end.
	TabStopTable table = tabs->GetTabStopTable();
	int32 count = static_cast<int32>(table.size());
	stream->XferInt32(count);
	// The count read decides how much is allocated, so it is held to 0 to 1000: -1 gives an empty
	// table, 5000 gives 1000 stops. When writing, the table already has its size.
	if (stream->IsReading()) table.assign(static_cast<std::size_t>(std::clamp(count, 0, 1000)), TabStop());
	for (TabStop& stop : table) {
		// The stream transfers int32 by reference, so the enum and the characters pass through
		// locals. Copying them back below matters only when reading; when writing it puts back
		// what was there.
		int32 alignment = stop.alignment, alignChar = static_cast<int32>(stop.alignChar),
			  leader = static_cast<int32>(stop.leader);
		stream->XferReal(stop.position);
		stream->XferInt32(alignment);
		stream->XferInt32(alignChar);
		stream->XferInt32(leader);
		stop.alignment = static_cast<TabStop::TabAlignment>(alignment);
		stop.alignChar = static_cast<textchar>(alignChar);
		stop.leader = static_cast<textchar>(leader);
	}
	if (stream->IsReading()) tabs->SetTabStopTable(table);
}

// Stores whichever of the host's value interfaces its boss carries.
class TextAttrReport final : public CPMUnknown<IAttrReport> {
public:
	using CPMUnknown::CPMUnknown;

	// One routine reads and writes: each branch loads the current value into a local, lets the
	// stream transfer it, and sets it back only when reading. The first value interface found on
	// the boss decides the format, so the order of the branches is part of the stored form for a
	// boss that carries more than one. A boss with none of them transfers nothing.
	void ReadWrite(IPMStream* stream) override {
		if (!stream) return;
		if (InterfacePtr<ITextAttrInt16> v(this, IID_ITEXTATTRINT16); v) {
			int16 value = v->Get();
			stream->XferInt16(value);
			if (stream->IsReading()) v->Set(value);
		} else if (InterfacePtr<ITextAttrInt32> v32(this, IID_ITEXTATTRINT32); v32) {
			int32 value = v32->Get();
			stream->XferInt32(value);
			if (stream->IsReading()) v32->Set(value);
		} else if (InterfacePtr<ITextAttrBoolean> b(this, IID_ITEXTATTRBOOLEAN); b) {
			bool16 value = b->Get();
			stream->XferBool(value);
			if (stream->IsReading()) b->Set(value);
		} else if (InterfacePtr<ITextAttrString> s(this, IID_ITEXTATTRSTRING); s) {
			WideString text(s->Get());
			text.ReadWrite(stream);
			if (stream->IsReading()) {
				// Only the text is stored, so the translatable flag is set to a fixed value here.
				// CopyString has to do the same, or a copied attribute would differ from one read
				// back.
				PMString value(text);
				value.SetTranslatable(kFalse);
				s->Set(value);
			}
		} else if (InterfacePtr<ITextAttrTabSettings> tabs(this, IID_ITEXTATTRTABSETTINGS); tabs) {
			ReadWriteTabs(stream, tabs);
		} else if (InterfacePtr<ITextAttrUID> u(this, IID_ITEXTATTRUID); u) {
			// The UID travels as the bit pattern of an int32 and is cast back on reading:
			// 0xFFFFFFFF is stored as -1 and comes back as 0xFFFFFFFF.
			int32 value = static_cast<int32>(u->Get().Get());
			stream->XferInt32(value);
			if (stream->IsReading()) u->Set(UID(static_cast<uint32>(value)));
		}
	}
};

// A list of attributes kept on a boss; on a boss of a database a change inside a command is undone with it.
class TextAttributesImpl final : public CPMUnknown<ITextAttributes> {
public:
	using CPMUnknown::CPMUnknown;

	const AttributeBossList* GetBossList() const override { return &fList; }
	void ApplyAttributes(const AttributeBossList* attributes) override {
		// Checked before Remember, so that a call without a list leaves no undo record.
		if (!attributes) return;
		Remember();
		fList.ApplyAttributes(attributes);
	}
	void ClearOverride(const ClassID& attrClass) override {
		Remember();
		fList.ClearOverride(attrClass);
	}
	void ClearAllOverrides() override {
		Remember();
		fList.ClearAllOverrides();
	}

private:
	// Has to run before fList is touched, because it is the old list that is to be remembered.
	void Remember() { RememberValue(this, fList); }
	AttributeBossList fList;
};

// The bytes the report writes stand for the attribute's value: IsEqual compares them and Copy
// reads them into a new attribute when the direct way does not apply.
std::vector<uint8> Stored(IAttrReport* report) {
	InterfacePtr<IPMStream> out(StreamUtil::CreateMemoryWriteStream());
	report->ReadWrite(out);
	return StreamUtil::GetMemoryStreamBytes(out);
}

// Attributes whose report is the host's store one of its value interfaces: they are compared and copied through it,
// in the order the report looks for them, with no stream. A plug-in's report is known only by what it stores.
bool HostReport(const IPMUnknown* attribute) { return HasImplementation(attribute, IID_IATTRREPORT, kTextAttrReportImpl); }

// The result says whether a carries the interface, which settles the question; the answer itself
// goes to *equal. A caller can therefore chain these with || and stop at the first interface
// found, even when the values differ. If b lacks the interface, the two count as unequal.
template <class I>
bool EqualAs(const IPMUnknown* a, const IPMUnknown* b, const PMIID& iid, bool* equal) {
	InterfacePtr<I> va(a, iid);
	if (!va) return false;
	InterfacePtr<I> vb(b, iid);
	*equal = vb && va->Get() == vb->Get();
	return true;
}

// Apart from EqualAs because only the text counts: the translatable flag is not stored, so it must
// not make two attributes differ.
bool EqualStrings(const IPMUnknown* a, const IPMUnknown* b, bool* equal) {
	InterfacePtr<ITextAttrString> va(a, IID_ITEXTATTRSTRING);
	if (!va) return false;
	InterfacePtr<ITextAttrString> vb(b, IID_ITEXTATTRSTRING);
	*equal = vb && va->Get().GetText() == vb->Get().GetText();
	return true;
}

// Whether two attributes of one class with the host's report store the same; false when that cannot be told so.
bool HostValuesEqual(const IPMUnknown* a, const IPMUnknown* b, bool* equal) {
	if (!HostReport(a) || !HostReport(b)) return false;
	// Tab settings are not in the chain, so for them this returns false and IsEqual goes on to
	// compare the stored bytes. An interface added to the report needs a place here only if it is
	// to be compared without a stream.
	return EqualAs<ITextAttrInt16>(a, b, IID_ITEXTATTRINT16, equal) || EqualAs<ITextAttrInt32>(a, b, IID_ITEXTATTRINT32, equal) ||
		   EqualAs<ITextAttrBoolean>(a, b, IID_ITEXTATTRBOOLEAN, equal) || EqualStrings(a, b, equal) ||
		   EqualAs<ITextAttrUID>(a, b, IID_ITEXTATTRUID, equal);
}

// Like EqualAs, true means that the source carries the interface and the search is over.
// CopyHostValue has made sure that both are of one class, so the target is expected to carry it
// too.
template <class I>
bool CopyAs(const IPMUnknown* from, IPMUnknown* to, const PMIID& iid) {
	InterfacePtr<I> source(from, iid);
	if (!source) return false;
	if (InterfacePtr<I> target(to, iid); target) target->Set(source->Get());
	return true;
}

bool CopyString(const IPMUnknown* from, IPMUnknown* to) {
	InterfacePtr<ITextAttrString> source(from, IID_ITEXTATTRSTRING);
	if (!source) return false;
	// As read back from its stored form: the text, not translatable.
	PMString value(WideString(source->Get()));
	value.SetTranslatable(kFalse);
	if (InterfacePtr<ITextAttrString> target(to, IID_ITEXTATTRSTRING); target) target->Set(value);
	return true;
}

// Gives a new attribute of the class the value of one with the host's report; false when that cannot be done so.
bool CopyHostValue(const IPMUnknown* from, IPMUnknown* to) {
	// Attributes of different classes may hold their values in different interfaces, so they are
	// left to the stream in Copy, as are tab settings and reports that are not the host's.
	if (::GetClass(from) != ::GetClass(to) || !HostReport(from) || !HostReport(to)) return false;
	return CopyAs<ITextAttrInt16>(from, to, IID_ITEXTATTRINT16) || CopyAs<ITextAttrInt32>(from, to, IID_ITEXTATTRINT32) ||
		   CopyAs<ITextAttrBoolean>(from, to, IID_ITEXTATTRBOOLEAN) || CopyString(from, to) ||
		   CopyAs<ITextAttrUID>(from, to, IID_ITEXTATTRUID);
}

}  // namespace
}  // namespace host

namespace AttributeUtils {

// The caller owns the reference returned and has to release it, usually by putting it into an
// InterfacePtr.
IAttrReport* CreateDefault(const ClassID& attrClass) {
	return static_cast<IAttrReport*>(CreateObject(attrClass, IID_IATTRREPORT));
}

// Makes an independent attribute with the source's value, of the source's own class unless asClass
// names another. Returns a counted reference, or nil when the source has no report or the class
// cannot be created.
IAttrReport* Copy(const IPMUnknown* attribute, const ClassID& asClass) {
	InterfacePtr<IAttrReport> source(attribute, IID_IATTRREPORT);
	if (!source) return nullptr;
	const ClassID cls = asClass == kInvalidClass ? ::GetClass(attribute) : asClass;
	InterfacePtr<IAttrReport> copy(CreateDefault(cls));
	if (!copy) return nullptr;
	// Writing the source to memory and reading it into the copy works for any report, at the price
	// of two streams; the direct copy saves them for the host's simple values.
	if (!host::CopyHostValue(source, copy)) {
		InterfacePtr<IPMStream> in(StreamUtil::CreateMemoryReadStream(host::Stored(source)));
		copy->ReadWrite(in);
	}
	return copy.forget();
}

bool16 IsEqual(const IPMUnknown* a, const IPMUnknown* b) {
	// Two nils are equal by this test; one nil and an attribute are not, by the next. Attributes
	// of different classes differ even when they hold the same value.
	if (a == b) return kTrue;
	if (!a || !b || ::GetClass(a) != ::GetClass(b)) return kFalse;
	InterfacePtr<IAttrReport> ra(a, IID_IATTRREPORT), rb(b, IID_IATTRREPORT);
	if (!ra || !rb) return kFalse;
	// The function's result only says that the comparison could be made; equal holds its outcome.
	// Taking the result for the outcome would make unequal values look equal.
	if (bool equal = false; host::HostValuesEqual(ra, rb, &equal)) return equal ? kTrue : kFalse;
	return host::Stored(ra) == host::Stored(rb);
}

}  // namespace AttributeUtils

// Each attribute is copied on the way in, so the two lists share no attribute objects and changing
// one leaves the other alone.
AttributeBossList::AttributeBossList(const AttributeBossList& other) { ApplyAttributes(&other); }

AttributeBossList& AttributeBossList::operator=(const AttributeBossList& other) {
	if (this != &other) {
		// The copy is complete before the old entries are given up, so the list never stands half
		// filled.
		AttributeBossList copy(other);
		fAttributes = std::move(copy.fAttributes);
	}
	return *this;
}

AttributeBossList::~AttributeBossList() = default;

ClassID AttributeBossList::GetClassN(int32 n) const {
	if (n < 0 || n >= CountBosses()) return kInvalidClass;
	return fAttributes[static_cast<std::size_t>(n)].cls;
}

// Positions follow the order of the classes, not the order of applying, and shift when an entry is
// added or removed. The interface comes back counted; nil for a position out of range.
IPMUnknown* AttributeBossList::QueryBossN(int32 n, const PMIID& interfaceID) const {
	if (n < 0 || n >= CountBosses()) return nullptr;
	return fAttributes[static_cast<std::size_t>(n)].attr->QueryInterface(interfaceID);
}

// Keeps the entries sorted by class with at most one per class, which Find and IsEqual rely on.
// With classes 10 and 30 in the list, applying 20 finds the place of 30 and inserts before it;
// applying 30 replaces that entry. The list keeps a copy, never the attribute passed in, and stays
// as it is when no copy can be made.
void AttributeBossList::ApplyAttribute(const IPMUnknown* attribute, const ClassID& asClass) {
	InterfacePtr<IAttrReport> copy(AttributeUtils::Copy(attribute, asClass));
	if (!copy) return;
	// Taken from the copy, because asClass may be kInvalidClass, meaning the attribute's own
	// class.
	const ClassID cls = ::GetClass(copy);
	auto it = std::lower_bound(fAttributes.begin(), fAttributes.end(), cls,
							   [](const Entry& e, const ClassID& c) { return e.cls < c; });
	if (it != fAttributes.end() && it->cls == cls)
		it->attr = std::move(copy);
	else
		fAttributes.insert(it, Entry{cls, std::move(copy)});
}

// Merges rather than replaces: {A=1, B=2} with {B=3, C=4} applied becomes {A=1, B=3, C=4}.
// Applying a list to itself would change no value, so it is skipped.
void AttributeBossList::ApplyAttributes(const AttributeBossList* other) {
	if (!other || other == this) return;
	for (const Entry& e : other->fAttributes) ApplyAttribute(e.attr);
}

bool16 AttributeBossList::ContainsAttribute(const ClassID& attrClass) const { return Find(attrClass) != nullptr; }

IPMUnknown* AttributeBossList::QueryByClassID(const ClassID& attrClass, const PMIID& interfaceID) const {
	const Entry* e = Find(attrClass);
	return e ? e->attr->QueryInterface(interfaceID) : nullptr;
}

// The entry returned points into the vector and holds only until the list is next changed.
const AttributeBossList::Entry* AttributeBossList::Find(const ClassID& attrClass) const {
	// In the order of their classes.
	auto it = std::lower_bound(fAttributes.begin(), fAttributes.end(), attrClass,
							   [](const Entry& e, const ClassID& c) { return e.cls < c; });
	return it != fAttributes.end() && it->cls == attrClass ? &*it : nullptr;
}

void AttributeBossList::ClearOverride(const ClassID& attrClass) {
	// Erasing keeps the rest in order, so the binary searches still work. A class that is not in
	// the list changes nothing.
	std::erase_if(fAttributes, [&](const Entry& e) { return e.cls == attrClass; });
}

void AttributeBossList::ClearAllOverrides() { fAttributes.clear(); }

bool16 AttributeBossList::IsEqual(const AttributeBossList& other) const {
	if (fAttributes.size() != other.fAttributes.size()) return kFalse;
	// Both lists are sorted by class with one entry each, so comparing position by position is
	// enough, whatever order the attributes were applied in. A differing class at a position is
	// caught by AttributeUtils::IsEqual.
	for (std::size_t i = 0; i < fAttributes.size(); ++i)
		if (!AttributeUtils::IsEqual(fAttributes[i].attr, other.fAttributes[i].attr)) return kFalse;
	return kTrue;
}

REGISTER_PMINTERFACE(host::TextAttrInt16, kTextAttrInt16Impl);
REGISTER_PMINTERFACE(host::TextAttrInt32, kTextAttrInt32Impl);
REGISTER_PMINTERFACE(host::TextAttrBoolean, kTextAttrBooleanImpl);
REGISTER_PMINTERFACE(host::TextAttrString, kTextAttrStringImpl);
REGISTER_PMINTERFACE(host::TextAttrUID, kTextAttrUIDImpl);
REGISTER_PMINTERFACE(host::TextAttrTabSettings, kTextAttrTabSettingsImpl);
REGISTER_PMINTERFACE(host::TextAttrReport, kTextAttrReportImpl);
REGISTER_PMINTERFACE(host::TextAttributesImpl, kTextAttributesImpl);

// Each class pairs the report with one value interface on the same boss, which is how ReadWrite
// finds the value. A class with the host's report but no value interface that ReadWrite knows
// would store nothing.
static const host::HostResourceRegistrar gTextAttributeClasses({
	ClassDef{kCharStyleAttrBoss,
			 kInvalidClass,
			 {{IID_IATTRREPORT, kTextAttrReportImpl}, {IID_ITEXTATTRUID, kTextAttrUIDImpl}},
			 "kCharStyleAttrBoss"},
	ClassDef{kParaStyleAttrBoss,
			 kInvalidClass,
			 {{IID_IATTRREPORT, kTextAttrReportImpl}, {IID_ITEXTATTRUID, kTextAttrUIDImpl}},
			 "kParaStyleAttrBoss"},
	ClassDef{kTextAttrTabsBoss,
			 kInvalidClass,
			 {{IID_IATTRREPORT, kTextAttrReportImpl}, {IID_ITEXTATTRTABSETTINGS, kTextAttrTabSettingsImpl}},
			 "kTextAttrTabsBoss"},
});
