// The model's share of document files: table names and sort levels, names, the workspace settings and the
// formulas, which stand in the file where they stand in the text.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "AttributeBossList.h"
#include "CServiceProvider.h"
#include "CmdUtils.h"
#include "CreateObject.h"
#include "IAttrReport.h"
#include "IBoolData.h"
#include "IComposeScanner.h"
#include "IDocument.h"
#include "IDocumentFileParticipant.h"
#include "IIntData.h"
#include "INumoFormulaFormatType.h"
#include "INumoSortData.h"
#include "IOwnedItem.h"
#include "IStyleGroupManager.h"
#include "IStyleInfo.h"
#include "ITextAttrBoolean.h"
#include "ITextAttrInt16.h"
#include "ITextAttrInt32.h"
#include "ITextAttrString.h"
#include "ITextAttrUID.h"
#include "ITextAttributes.h"
#include "ITextModelCmds.h"
#include "NumoFormulaEngine.h"
#include "NumoFormulaText.h"
#include "NumoModelIDs.h"
#include "NumoModelImpls.h"
#include "NumoModelResourceParts.h"
#include "PlugInRegistration.h"
#include "numo/lang/Names.h"
#include "numo/lang/TextUtil.h"

namespace numomodel {

namespace {

using Json = nlohmann::ordered_json;

// Thrown by the reading helpers when the file's data cannot be taken, with a text meant for the
// user. It carries no std::exception base, so only a handler that names it catches it:
// ReadWorkspace does so to add a prefix, and Guard turns what remains into an error text and
// kFalse.
struct Refusal {
	std::string what;
};

// For messages only: quote marks inside the text are not escaped, so the result is not meant to be
// parsed again.
std::string Quoted(const std::u32string& text) { return "\"" + numo::lang::ToUtf8(text) + "\""; }

// ---------------------------------------------------------------------------------------------------------------
// Format attributes, by the names the file gives them.

enum class Kind { kType, kInt16, kSymbol, kBool, kText, kCharStyle, kCellStyle };

// One row ties a JSON key to an attribute class. The kind picks the interface that holds the value
// and the JSON form it takes, so ValueOf and AttributeOf must both handle a kind in the same way
// for a file to read back as it was written.
struct FormatMember {
	const char* key;
	ClassID cls;
	Kind kind;
};

// The character and cell styles of the positive and negative formats name styles of the document.
const FormatMember kFormatMembers[] = {
	{"type", kNumoFormulaFormatTypeAttrBoss, Kind::kType},
	{"decimals", kNumoFormulaDecimalPlacesAttrBoss, Kind::kInt16},
	{"leadingZeros", kNumoFormulaLeadingZerosAttrBoss, Kind::kInt16},
	{"decimalSymbol", kNumoFormulaDecimalSymbolAttrBoss, Kind::kSymbol},
	{"thousandsSymbol", kNumoFormulaThousandsSymbolAttrBoss, Kind::kSymbol},
	{"thousands", kNumoFormulaUseThousandsSeparatorAttrBoss, Kind::kBool},
	{"currency", kNumoFormulaCurrencyFormatAttrBoss, Kind::kText},
	{"percentage", kNumoFormulaPercentageFormatAttrBoss, Kind::kText},
	{"custom", kNumoFormulaCustomFormatAttrBoss, Kind::kText},
	{"positive", kNumoFormulaPositiveFormatAttrBoss, Kind::kText},
	{"negative", kNumoFormulaNegativeFormatAttrBoss, Kind::kText},
	{"positiveCharacterStyle", kNumoFormulaPositiveCharStyleAttrBoss, Kind::kCharStyle},
	{"positiveCellStyle", kNumoFormulaPositiveCellStyleAttrBoss, Kind::kCellStyle},
	{"negativeCharacterStyle", kNumoFormulaNegativeCharStyleAttrBoss, Kind::kCharStyle},
	{"negativeCellStyle", kNumoFormulaNegativeCellStyleAttrBoss, Kind::kCellStyle},
};

// The style group of the document's workspace that lists the styles a member names.
InterfacePtr<IStyleGroupManager> StylesFor(IDataBase* db, Kind kind) {
	// A null database or one without a document leaves the workspace reference empty, and the
	// result is then a null pointer. AttributeOf treats that like a style name that is not found.
	InterfacePtr<IDocument> document(db, db ? db->GetRootUID() : kInvalidUID, IID_IDOCUMENT);
	const UIDRef workspace = document ? document->GetDocWorkSpace() : UIDRef();
	return InterfacePtr<IStyleGroupManager>(static_cast<IStyleGroupManager*>(
		workspace.GetDataBase() ? workspace.GetDataBase()->Instantiate(
									  workspace.GetUID(), kind == Kind::kCharStyle ? IID_ICHARSTYLEGROUPMANAGER : IID_ICELLSTYLEGROUPMANAGER)
								: nullptr));
}

// The position in this list is the stored format type, so the order must not change: "currency"
// stands for 2. ValueOf and AttributeOf both count on six entries.
const char* const kTypeNames[] = {"general", "number", "currency", "percentage", "scientific", "custom"};

// Tells which symbols can be written as a character. Control codes up to 0x1F and 0x7F are left
// out, and so are the surrogates 0xD800 to 0xDFFF, which have no UTF-8 form.
bool IsCodePoint(int32 c) { return c > 0x1F && c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF) && c != 0x7F; }

// Gives the JSON form that AttributeOf reads back. A missing interface yields a neutral value (0,
// false, empty text or null) instead of an error, so one odd attribute does not stop the writing.
Json ValueOf(IDataBase* db, const IPMUnknown* attribute, const FormatMember& member) {
	switch (member.kind) {
		case Kind::kType: {
			InterfacePtr<INumoFormulaFormatType> type(attribute, IID_INUMOFORMULAFORMATTYPE);
			const int32 value = type ? type->GetFormatTypeValue() : 0;
			// A type outside the six names is written as its number, so it is kept rather than
			// lost; AttributeOf takes numbers here too.
			if (value >= 0 && value < 6) return kTypeNames[value];
			return value;
		}
		case Kind::kInt16: {
			InterfacePtr<ITextAttrInt16> value(attribute, IID_ITEXTATTRINT16);
			return value ? value->Get() : 0;
		}
		case Kind::kSymbol: {
			InterfacePtr<ITextAttrInt32> value(attribute, IID_ITEXTATTRINT32);
			const int32 c = value ? value->Get() : 0;
			// A printable symbol becomes a one-character text and anything else its number: 44 is
			// written as ",", while 0 is written as 0. The two forms stay apart on reading, as the
			// text "5" means code 53 and the number 5 means code 5.
			if (IsCodePoint(c)) return numo::lang::ToUtf8(std::u32string(1, static_cast<char32_t>(c)));
			return c;
		}
		case Kind::kBool: {
			InterfacePtr<ITextAttrBoolean> value(attribute, IID_ITEXTATTRBOOLEAN);
			return value && value->Get() != kFalse;
		}
		case Kind::kText: {
			InterfacePtr<ITextAttrString> value(attribute, IID_ITEXTATTRSTRING);
			return value ? value->Get().GetUTF8String() : std::string();
		}
		case Kind::kCharStyle:
		case Kind::kCellStyle: {
			// No style is null.
			InterfacePtr<ITextAttrUID> value(attribute, IID_ITEXTATTRUID);
			// The attribute holds a UID, which has meaning only inside this database, so the file
			// gets the style's name instead. An invalid UID gives no style info and ends as null.
			InterfacePtr<IStyleInfo> style(db, value ? value->Get() : kInvalidUID, IID_ISTYLEINFO);
			if (!style) return nullptr;
			return style->GetName().GetUTF8String();
		}
	}
	return nullptr;
}

// A new attribute of the member's class holding the value; a refusal says what is wrong with the value.
InterfacePtr<IAttrReport> AttributeOf(IDataBase* db, const FormatMember& member, const Json& value) {
	// Starts from a default attribute of the class, then sets its one value below. The caller owns
	// the result and nothing in the document changes here.
	InterfacePtr<IAttrReport> attribute(AttributeUtils::CreateDefault(member.cls));
	if (!attribute) throw Refusal{"the format attributes cannot be made"};
	const std::string what = std::string("the format's \"") + member.key + "\" ";
	switch (member.kind) {
		case Kind::kType: {
			// Stays -1 while no name matches, which is how the refusal after the loop tells an
			// unknown name from "general", whose value is 0.
			int32 type = -1;
			if (value.is_string()) {
				for (int32 i = 0; i < 6; ++i)
					if (value.get<std::string>() == kTypeNames[i]) type = i;
				if (type < 0)
					throw Refusal{what + "must be general, number, currency, percentage, scientific or custom"};
			} else if (value.is_number_integer() && value.get<int64>() >= INT32_MIN && value.get<int64>() <= INT32_MAX) {
				type = static_cast<int32>(value.get<int64>());
			} else {
				throw Refusal{what + "must be the name of a format type"};
			}
			InterfacePtr<INumoFormulaFormatType> data(attribute, IID_INUMOFORMULAFORMATTYPE);
			if (data) data->SetFormatType(static_cast<INumoFormulaFormatType::FormatType>(type));
			break;
		}
		case Kind::kInt16: {
			// The range is checked on the 64-bit value before the cast, since 40000 cast to int16
			// would quietly become a negative number.
			if (!value.is_number_integer() || value.get<int64>() < INT16_MIN || value.get<int64>() > INT16_MAX)
				throw Refusal{what + "must be a whole number from -32768 to 32767"};
			InterfacePtr<ITextAttrInt16> data(attribute, IID_ITEXTATTRINT16);
			if (data) data->Set(static_cast<int16>(value.get<int64>()));
			break;
		}
		case Kind::kSymbol: {
			int32 c = 0;
			if (value.is_string()) {
				// The text is counted in UTF-32 units, not bytes, so a symbol such as a no-break
				// space counts as one although its UTF-8 form has two bytes. An empty text is
				// refused as well.
				const std::u32string text = numo::lang::FromUtf8(value.get<std::string>());
				if (text.size() != 1) throw Refusal{what + "must be one character"};
				c = static_cast<int32>(text[0]);
			} else if (value.is_number_integer() && value.get<int64>() >= INT32_MIN && value.get<int64>() <= INT32_MAX) {
				c = static_cast<int32>(value.get<int64>());
			} else {
				throw Refusal{what + "must be one character"};
			}
			InterfacePtr<ITextAttrInt32> data(attribute, IID_ITEXTATTRINT32);
			if (data) data->Set(c);
			break;
		}
		case Kind::kBool: {
			if (!value.is_boolean()) throw Refusal{what + "must be true or false"};
			InterfacePtr<ITextAttrBoolean> data(attribute, IID_ITEXTATTRBOOLEAN);
			if (data) data->Set(value.get<bool>() ? kTrue : kFalse);
			break;
		}
		case Kind::kText: {
			if (!value.is_string()) throw Refusal{what + "must be a text"};
			InterfacePtr<ITextAttrString> data(attribute, IID_ITEXTATTRSTRING);
			if (data) data->Set(PMString(value.get<std::string>(), PMString::kNoTranslateDuringCall));
			break;
		}
		case Kind::kCharStyle:
		case Kind::kCellStyle: {
			const char* kind = member.kind == Kind::kCharStyle ? "character" : "cell";
			// Stays invalid when the value is null, and that is what gets stored for "no style". A
			// name that is not found is refused instead of falling back to none, so a missing
			// style does not go unnoticed.
			UID style = kInvalidUID;
			if (value.is_string()) {
				// Styles are looked up by name at this moment, so the styles that a format names
				// must be in the document before the format is read.
				InterfacePtr<IStyleGroupManager> styles = StylesFor(db, member.kind);
				style = styles ? styles->FindByName(PMString(value.get<std::string>(), PMString::kNoTranslateDuringCall))
							   : kInvalidUID;
				if (style == kInvalidUID)
					throw Refusal{what + "names no " + kind + " style of the document: " + Quoted(numo::lang::FromUtf8(value.get<std::string>()))};
			} else if (!value.is_null()) {
				throw Refusal{what + "must name a " + kind + " style, or be null for none"};
			}
			InterfacePtr<ITextAttrUID> data(attribute, IID_ITEXTATTRUID);
			if (data) data->Set(style);
			break;
		}
	}
	return attribute;
}

// Builds the list in memory only. The first bad member throws, so a caller that applies the
// finished list never applies half a format. An empty object gives an empty list.
std::shared_ptr<AttributeBossList> FormatList(IDataBase* db, const Json& format) {
	auto list = std::make_shared<AttributeBossList>();
	if (!format.is_object()) throw Refusal{"a format must be an object"};
	for (const auto& [key, value] : format.items()) {
		const FormatMember* member = nullptr;
		for (const FormatMember& m : kFormatMembers)
			if (key == m.key) member = &m;
		// An unknown key is refused, not skipped, so a misspelt member is reported to the user
		// instead of having no effect.
		if (!member) throw Refusal{"the format has an unknown member \"" + key + "\""};
		list->ApplyAttribute(AttributeOf(db, *member, value));
	}
	return list;
}

// Null when the document or its workspace cannot be reached; both callers test for that.
InterfacePtr<ITextAttributes> WorkspaceAttributes(IDataBase* db) {
	InterfacePtr<IDocument> document(db, db->GetRootUID(), IID_IDOCUMENT);
	return InterfacePtr<ITextAttributes>(document ? document->GetDocWorkSpace() : UIDRef(), IID_ITEXTATTRIBUTES);
}

// The format attributes at the formula's anchor that differ from what its styles and the document's defaults give
// it: a value that comes from a style is the style's, and stays with the style.
Json FormatAt(IDataBase* db, const UIDRef& story, int32 anchor) {
	Json format = Json::object();
	InterfacePtr<IComposeScanner> scanner(story, IID_ICOMPOSESCANNER);
	if (!scanner) return format;
	for (const FormatMember& member : kFormatMembers) {
		// Asks for the one character at the anchor, so formatting that exists only on the other
		// characters of a shown result is not seen here.
		InterfacePtr<IAttrReport> value(scanner->QueryAttributeAt(anchor, anchor + 1, member.cls, nullptr));
		if (!value) continue;
		InterfacePtr<IAttrReport> standard(scanner->QueryStyleAttributeAt(anchor, member.cls));
		// With decimals 2 in the style and 2 at the anchor, nothing is written; with 3 at the
		// anchor, "decimals" is written as 3. Where the styles give no value to compare with, the
		// anchor's value is written.
		if (!standard || !AttributeUtils::IsEqual(value, standard)) format[member.key] = ValueOf(db, value, member);
	}
	return format;
}

// The format attributes a style sets itself.
Json FormatOfStyle(const UIDRef& style) {
	Json format = Json::object();
	InterfacePtr<ITextAttributes> own(style, IID_ITEXTATTRIBUTES);
	const AttributeBossList* list = own ? own->GetBossList() : nullptr;
	for (const FormatMember& member : kFormatMembers) {
		// Looks only in the style's own list, so a value inherited from a parent style is not
		// found and its member stays out of the result.
		InterfacePtr<IAttrReport> value(list ? static_cast<IAttrReport*>(list->QueryByClassID(member.cls, IID_IATTRREPORT)) : nullptr);
		if (value) format[member.key] = ValueOf(style.GetDataBase(), value, member);
	}
	return format;
}

// ---------------------------------------------------------------------------------------------------------------
// The workspace flags.

template <class I>
InterfacePtr<I> Flag(IDataBase* db, const PMIID& iid) {
	// Gives a null pointer when there is no document or the workspace lacks the interface. Writing
	// then omits the member, and reading passes over the setting.
	InterfacePtr<IDocument> document(db, db->GetRootUID(), IID_IDOCUMENT);
	return InterfacePtr<I>(document ? document->GetDocWorkSpace() : UIDRef(), iid);
}

Json WriteWorkspace(IDataBase* db) {
	Json workspace = Json::object();
	if (auto show = Flag<IBoolData>(db, IID_INUMOSHOWFORMULASBOOLDATA)) workspace["showFormulas"] = show->Get() != kFalse;
	if (auto live = Flag<IBoolData>(db, IID_INUMOENABLEUPDATEBOOLDATA)) workspace["liveUpdates"] = live->Get() != kFalse;
	if (auto labels = Flag<IIntData>(db, IID_INUMOLABELOPTION)) workspace["labels"] = labels->Get();
	InterfacePtr<ITextAttributes> defaults = WorkspaceAttributes(db);
	const AttributeBossList* list = defaults ? defaults->GetBossList() : nullptr;
	Json format = Json::object();
	for (const FormatMember& member : kFormatMembers) {
		InterfacePtr<IAttrReport> value(list ? static_cast<IAttrReport*>(list->QueryByClassID(member.cls, IID_IATTRREPORT))
											 : nullptr);
		if (value) format[member.key] = ValueOf(db, value, member);
	}
	// An empty format is left out altogether, which ReadWorkspace treats as nothing to apply.
	if (!format.empty()) workspace["format"] = std::move(format);
	return workspace;
}

// Takes members in file order and applies each as soon as it is checked. A member that is absent
// leaves its setting as it was.
void ReadWorkspace(IDataBase* db, const Json& workspace) {
	if (!workspace.is_object()) throw Refusal{"the member \"workspace\" must be an object"};
	for (const auto& [key, value] : workspace.items()) {
		if (key == "showFormulas" || key == "liveUpdates") {
			if (!value.is_boolean()) throw Refusal{"workspace: \"" + key + "\" must be true or false"};
			auto flag = Flag<IBoolData>(db, key == "showFormulas" ? IID_INUMOSHOWFORMULASBOOLDATA
																 : IID_INUMOENABLEUPDATEBOOLDATA);
			if (flag) flag->Set(value.get<bool>() ? kTrue : kFalse);
		} else if (key == "labels") {
			// The bounds are tested on the 64-bit value, so the cast to int32 below cannot change
			// it.
			if (!value.is_number_integer() || value.get<int64>() < 0 || value.get<int64>() > 3)
				throw Refusal{"workspace: \"labels\" must be a whole number from 0 to 3"};
			if (auto labels = Flag<IIntData>(db, IID_INUMOLABELOPTION)) labels->Set(static_cast<int32>(value.get<int64>()));
		} else if (key == "format") {
			std::shared_ptr<AttributeBossList> list;
			try {
				list = FormatList(db, value);
			} catch (const Refusal& refusal) {
				// FormatList also serves styles and formulas and does not know whose format it
				// reads, so the place is added here: the user sees "workspace: the format's
				// "decimals" must be ...".
				throw Refusal{"workspace: " + refusal.what};
			}
			// The whole format has been checked by now and goes in as one list; members it does
			// not name keep their present defaults.
			if (InterfacePtr<ITextAttributes> defaults = WorkspaceAttributes(db)) defaults->ApplyAttributes(list.get());
		} else {
			throw Refusal{"workspace: unknown member \"" + key + "\""};
		}
	}
}

// ---------------------------------------------------------------------------------------------------------------
// Names and table names.

std::u32string ContextName(IDataBase* db, UID context) {
	// Empty when the UID has no context interface, so callers need no null test.
	InterfacePtr<INumoContext> named(db, context, IID_INUMOCONTEXT);
	return named ? named->GetName().GetText() : std::u32string();
}

Json WriteNames(IDataBase* db) {
	Json names = Json::array();
	ContextMgrImpl* contexts = ContextMgrOf(db);
	// Context 0 is the document itself and the later ones are tables. The loop conditions also
	// test the pointers, so a document without a context manager, or a context without a name
	// table, adds no entries.
	for (int32 i = 0; contexts && i < contexts->GetContextCount(); ++i) {
		const UID context = contexts->GetNthContextUID(i);
		const NameTableImpl* table = NameTableOf(db, context);
		for (int32 n = 0; table && n < table->GetNameCount(); ++n) {
			const UID uid = table->GetNthNameUID(n);
			InterfacePtr<INumoName> name(db, uid, IID_INUMONAME);
			FormulaImpl* formula = FormulaOf(db, uid);
			if (!name || !formula) continue;
			Json entry = Json::object();
			entry["name"] = name->GetName().GetUTF8String();
			entry["formula"] = formula->GetText().GetUTF8String();
			if (!name->GetComment().IsEmpty()) entry["comment"] = name->GetComment().GetUTF8String();
			// Only a table's name says where it belongs. ReadName takes an entry without "table"
			// as a name of the document, so the two must keep to the same rule.
			if (i > 0) entry["table"] = numo::lang::ToUtf8(ContextName(db, context));
			names.push_back(std::move(entry));
		}
	}
	return names;
}

// A missing optional member reads as an empty text, but one that is present with another type is
// refused even when it is optional. The prefix must end ready for the message to follow: "a
// formula " gives "a formula has no member "text"".
std::string TextMember(const Json& object, const char* key, bool required, const std::string& what) {
	const auto it = object.find(key);
	if (it == object.end()) {
		if (required) throw Refusal{what + "has no member \"" + key + "\""};
		return std::string();
	}
	if (!it->is_string()) throw Refusal{what + "\"" + key + "\" must be a text"};
	return it->get<std::string>();
}

// A name as the add-name command makes it, without its broadcast.
void ReadName(IDataBase* db, const Json& entry, int32 n) {
	// The number counts entries from 1. It is all that can identify the entry until its name has
	// been read; after that the prefix is made anew with both.
	std::string what = "name " + std::to_string(n) + ": ";
	if (!entry.is_object()) throw Refusal{what + "a name must be an object"};
	for (const auto& [key, value] : entry.items())
		if (key != "name" && key != "formula" && key != "comment" && key != "table")
			throw Refusal{what + "unknown member \"" + key + "\""};
	const std::u32string text = numo::lang::FromUtf8(TextMember(entry, "name", true, what));
	what = "name " + std::to_string(n) + " (" + Quoted(text) + "): ";
	const std::u32string formulaText = numo::lang::FromUtf8(TextMember(entry, "formula", false, what));
	const std::string comment = TextMember(entry, "comment", false, what);
	// The root UID stands for the document as the context, and is replaced only when the entry
	// names a table.
	UID context = db->GetRootUID();
	if (entry.contains("table")) {
		const std::u32string table = numo::lang::FromUtf8(TextMember(entry, "table", true, what));
		ContextMgrImpl* contexts = ContextMgrOf(db);
		const UIDRef found = contexts ? contexts->FindContext(WideString(table)) : UIDRef();
		// FindContext can also answer with the document's own context, which is refused here
		// because "table" must lead to a real table. Tables must have been read and named by
		// ReadTable before this, or their names are not found.
		if (!found.GetDataBase() || found.GetUID() == db->GetRootUID())
			throw Refusal{what + "no table is named " + Quoted(table)};
		context = found.GetUID();
	}
	if (!numo::lang::IsValidTableName(text)) throw Refusal{what + "that text cannot be a name"};
	NameTableImpl* names = NameTableOf(db, context);
	if (!names) throw Refusal{what + "the name cannot be made"};
	// Uniqueness holds within one context, so the document and a table may each have a name with
	// the same text.
	if (names->FindName(WideString(text)) != kInvalidUID)
		throw Refusal{what + "the name is given twice in " +
					  (context == db->GetRootUID() ? std::string("the document") : "table " + Quoted(ContextName(db, context)))};
	WideString written;
	std::shared_ptr<const numo::lang::ParseResult> parsed;
	// A formula text that no longer reads stays as it was written, as the model keeps it.
	if (ParsedForm(WideString(formulaText), &written, &parsed) != kSuccess) written = WideString(formulaText);
	// The entry's own checks all stand above this line, so a refused name, table or duplicate
	// leaves no new object in the database.
	const UID uid = db->NewUID(kNumoNameBoss);
	InterfacePtr<INumoContextAccess> access(db, uid, IID_INUMOCONTEXTACCESS);
	InterfacePtr<INumoName> name(db, uid, IID_INUMONAME);
	FormulaImpl* formula = FormulaOf(db, uid);
	if (!access || !name || !formula) throw Refusal{what + "the name cannot be made"};
	// SetContextUID is called on the implementation class, so the cast holds only as long as the
	// name boss uses ContextAccessImpl for this interface.
	static_cast<ContextAccessImpl*>(access.get())->SetContextUID(context);
	name->SetName(PMString(text));
	name->SetComment(PMString(comment, PMString::kNoTranslateDuringCall));
	formula->SetText(written, std::move(parsed));
	// Inserted last, so the name table takes in a name that already has its context, text and
	// formula.
	names->Insert(uid);
}

// ---------------------------------------------------------------------------------------------------------------

// ---------------------------------------------------------------------------------------------------------------
// The sort levels and options a table keeps for the Sort dialog.

constexpr int64 kMostTableLines = 10000;  // the rows or columns a table of a file has at most
// The position is the stored sortOn value, so the order is fixed: "second word" is 2.
const char* const kSortOn[] = {"number", "first word", "second word", "third word"};

Json WriteSort(const UIDRef& table) {
	InterfacePtr<INumoSortData> data(table, IID_INUMOSORTDATA);
	Json sort = Json::object();
	// A table without levels gives an empty object, and WriteTable then leaves "sort" out, options
	// included.
	if (!data || data->GetKeyCount() == 0) return sort;
	Json levels = Json::array();
	for (int32 i = 0; i < data->GetKeyCount(); ++i) {
		const NumoSortKey& key = data->GetKey(i);
		Json level = Json::object();
		// The stored index counts from 0 and the file from 1, so index 2 is written as 3. Members
		// below are written only when they differ from the usual case, and a level by the third
		// column, ascending and by number, is just {"by": 3}.
		level["by"] = key.index + 1;
		if (key.order == 0) level["order"] = "descending";
		if (key.sortOn > 0 && key.sortOn < 4) level["on"] = kSortOn[key.sortOn];
		levels.push_back(std::move(level));
	}
	sort["levels"] = std::move(levels);
	// The three options are written only when they differ from what ReadSort assumes for an absent
	// member: rows true, caseSensitive false, moveContent true. A default changed on one side must
	// be changed on the other.
	if (!data->GetSortRows()) sort["rows"] = false;
	if (data->GetCaseSensitive()) sort["caseSensitive"] = true;
	if (!data->GetMoveContent()) sort["moveContent"] = false;
	return sort;
}

// An absent flag takes the given default, while a flag of another type, such as 1 or "true", is
// refused.
bool SortFlag(const Json& sort, const char* key, bool otherwise) {
	const auto value = sort.find(key);
	if (value == sort.end()) return otherwise;
	if (!value->is_boolean()) throw Refusal{std::string("sort: \"") + key + "\" must be true or false"};
	return value->get<bool>();
}

// Levels name columns (rows, when columns are sorted) from 1, as far as a table reaches: a table that lost columns
// since keeps its levels, which the sort refuses until they are changed.
void ReadSort(const UIDRef& table, const Json& sort) {
	if (!sort.is_object()) throw Refusal{"a table's \"sort\" must be an object"};
	for (const auto& [key, value] : sort.items())
		if (key != "levels" && key != "rows" && key != "caseSensitive" && key != "moveContent")
			throw Refusal{"sort: unknown member \"" + key + "\"; here a member is \"levels\", \"rows\", "
						  "\"caseSensitive\" or \"moveContent\""};
	InterfacePtr<INumoSortData> data(table, IID_INUMOSORTDATA);
	if (!data) throw Refusal{"the table keeps no sort levels"};
	// Read ahead of the levels, so a wrong "rows" is refused before the table's stored levels are
	// cleared.
	const bool rows = SortFlag(sort, "rows", true);
	// Levels are gathered here first and stored only after the last one has passed, so a bad level
	// leaves the table's earlier levels in place.
	std::vector<NumoSortKey> keys;
	if (const auto levels = sort.find("levels"); levels != sort.end()) {
		if (!levels->is_array()) throw Refusal{"sort: \"levels\" must be a list"};
		if (levels->size() > static_cast<std::size_t>(kNumoMostSortLevels))
			throw Refusal{"sort: \"levels\" holds more than " + std::to_string(kNumoMostSortLevels) + " levels"};
		for (const Json& level : *levels) {
			// The level being read is not in the list yet, hence the + 1: with two levels
			// gathered, the message speaks of level 3.
			const std::string at = "sort: level " + std::to_string(keys.size() + 1) + ": ";
			if (!level.is_object()) throw Refusal{at + "a level must be an object"};
			// A level that omits "order" or "on" keeps what a fresh NumoSortKey holds. The writer
			// omits them for ascending and for "number", so those initial values must agree with
			// that.
			NumoSortKey key;
			for (const auto& [name, value] : level.items()) {
				if (name == "by") {
					if (!value.is_number_integer() || value.get<int64>() < 1 || value.get<int64>() > kMostTableLines)
						throw Refusal{at + "\"by\" must be a whole number from 1 to " + std::to_string(kMostTableLines) +
									  ", a column or row, not " + value.dump()};
					// Back to counting from 0: "by" 1 is index 0 and the upper bound 10000 is
					// index 9999.
					key.index = static_cast<int32>(value.get<int64>() - 1);
				} else if (name == "order") {
					// Comparing the JSON value with a text is false for a value of another type,
					// so numbers and null are refused here without a separate type test.
					if (value != "ascending" && value != "descending")
						throw Refusal{at + "\"order\" must be \"ascending\" or \"descending\", not " + value.dump()};
					key.order = value == "descending" ? 0 : 1;
				} else if (name == "on") {
					// A value that is not a text is searched for as an empty text, which matches
					// no entry and so ends in the same refusal as an unknown word.
					const auto on = std::find(std::begin(kSortOn), std::end(kSortOn), value.is_string() ? value.get<std::string>() : "");
					if (on == std::end(kSortOn))
						throw Refusal{at + "\"on\" must be \"number\", \"first word\", \"second word\" or \"third word\", not " +
									  value.dump()};
					key.sortOn = static_cast<int32>(on - std::begin(kSortOn));
				} else {
					throw Refusal{at + "unknown member \"" + name + "\"; here a member is \"by\", \"order\" or \"on\""};
				}
			}
			// "by" has no default, and without this test a level would sort by whatever index a
			// fresh key holds.
			if (level.find("by") == level.end()) throw Refusal{at + "a level names its column or row in \"by\""};
			keys.push_back(key);
		}
	}
	// The levels are replaced, not added to; a "sort" without "levels" leaves the table with none.
	data->Clear();
	for (const NumoSortKey& key : keys) data->AddKey(key);
	data->SetSortRows(rows ? kTrue : kFalse);
	data->SetCaseSensitive(SortFlag(sort, "caseSensitive", false) ? 1 : 0);
	data->SetMoveContent(SortFlag(sort, "moveContent", true) ? kTrue : kFalse);
}

class DocumentFileParticipant final : public CPMUnknown<IDocumentFileParticipant> {
public:
	explicit DocumentFileParticipant(IPMUnknown* boss) : CPMUnknown(boss) {}

	// The groups list what the writing methods here put out for the document, a table, an item and
	// a style. A new member in one of those methods has to be matched here and in the reading
	// method.
	Keys GetKeys() const override { return Keys{{"workspace", "names"}, {"name", "sort"}, {"formula"}, {"format"}}; }

	bool16 WriteDocument(const UIDRef& document, std::string* members, std::string* error) override {
		IDataBase* db = document.GetDataBase();
		if (!db) return Fail(error, "the document cannot be read");
		// The result is dumped on one line, with invalid UTF-8 replaced rather than thrown on.
		// That matters because the writing methods do not run inside Guard, so an exception from
		// the dump would leave them.
		Json out = Json::object();
		out["workspace"] = WriteWorkspace(db);
		Json names = WriteNames(db);
		if (!names.empty()) out["names"] = std::move(names);
		*members = out.dump(-1, ' ', false, Json::error_handler_t::replace);
		return kTrue;
	}

	bool16 WriteTable(const UIDRef& table, std::string* members, std::string*) override {
		Json out = Json::object();
		ContextMgrImpl* contexts = ContextMgrOf(table.GetDataBase());
		// Index 0 is the document and a negative one would mean no context, so only a table known
		// to the context manager gets a "name".
		if (contexts && contexts->GetContextIndex(table.GetUID()) > 0)
			out["name"] = numo::lang::ToUtf8(ContextName(table.GetDataBase(), table.GetUID()));
		if (Json sort = WriteSort(table); !sort.empty()) out["sort"] = std::move(sort);
		*members = out.dump(-1, ' ', false, Json::error_handler_t::replace);
		return kTrue;
	}

	bool16 WriteStyle(const UIDRef& style, std::string* members, std::string*) override {
		Json out = Json::object();
		if (Json format = FormatOfStyle(style); !format.empty()) out["format"] = std::move(format);
		*members = out.dump(-1, ' ', false, Json::error_handler_t::replace);
		return kTrue;
	}

	ItemAnswer WriteItem(const UIDRef& item, std::string* kind, std::string* value, int32* textBefore,
						 std::string* error) override {
		IDataBase* db = item.GetDataBase();
		// Other kinds of owned items are declined with kNotMine, which is not an error; kRefused
		// below is kept for a formula that should have been readable.
		if (!db || db->GetClass(item.GetUID()) != kNumoFormulaBoss) return kNotMine;
		FormulaImpl* formula = FormulaOf(db, item.GetUID());
		const FormulaRange range = RangeOfFormula(db, item.GetUID());
		if (!formula || range.start < 0) {
			*error = "a formula cannot be read";
			return kRefused;
		}
		// The anchor is the last character of the formula's range and the shown result stands
		// before it. For a range from 10 to 15 the anchor is at 14 and textBefore is 4, the
		// characters of the result.
		const int32 anchor = range.end - 1;
		*kind = "formula";
		*textBefore = anchor - range.start;
		Json format = FormatAt(db, range.story, anchor);
		// Without a format of its own the formula is a plain JSON text; otherwise that text moves
		// into an object beside the format. ReadItem accepts both forms.
		Json out = formula->GetText().GetUTF8String();
		if (!format.empty()) {
			Json object = Json::object();
			object["text"] = std::move(out);
			object["format"] = std::move(format);
			out = std::move(object);
		}
		*value = out.dump(-1, ' ', false, Json::error_handler_t::replace);
		return kWritten;
	}

	// The formats are emptied in FinishReading only when it succeeds, so a reading that broke off
	// could leave some behind, with UIDs that mean nothing to the next document.
	void BeginReading(const UIDRef&) override { fFormats.clear(); }

	bool16 ReadStyle(const UIDRef& style, const std::string& members, std::string* error) override {
		return Guard(error, [&] {
			const Json in = Parse(members);
			const auto format = in.find("format");
			// A style without a "format" is left untouched and counts as success.
			if (format == in.end()) return;
			InterfacePtr<ITextAttributes> own(style, IID_ITEXTATTRIBUTES);
			if (!own) throw Refusal{"the style's format cannot be set"};
			own->ApplyAttributes(FormatList(style.GetDataBase(), *format).get());
		});
	}

	bool16 ReadTable(const UIDRef& table, const std::string& members, std::string* error) override {
		return Guard(error, [&] {
			const Json in = Parse(members);
			// Sort comes first because a table without a name returns early below, and its levels
			// would otherwise be skipped.
			if (const auto sort = in.find("sort"); sort != in.end()) ReadSort(table, *sort);
			const auto name = in.find("name");
			if (name == in.end()) return;
			if (!name->is_string()) throw Refusal{"a table's \"name\" must be a text"};
			const std::u32string text = numo::lang::FromUtf8(name->get<std::string>());
			IDataBase* db = table.GetDataBase();
			ContextMgrImpl* contexts = ContextMgrOf(db);
			InterfacePtr<INumoContext> context(table, IID_INUMOCONTEXT);
			if (!contexts || !context) throw Refusal{"the table cannot be named"};
			if (!numo::lang::IsValidTableName(text)) throw Refusal{Quoted(text) + " cannot name a table"};
			// A filled database in the answer means some context has this name already. The test
			// must come before SetName and AddTable, as names and formulas find tables by their
			// text.
			if (contexts->FindContext(WideString(text)).GetDataBase())
				throw Refusal{"another table is named " + Quoted(text) + " already"};
			context->SetName(PMString(text));
			contexts->AddTable(table.GetUID());
		});
	}

	bool16 ReadDocument(const UIDRef& document, const std::string& members, std::string* error) override {
		return Guard(error, [&] {
			const Json in = Parse(members);
			IDataBase* db = document.GetDataBase();
			if (const auto workspace = in.find("workspace"); workspace != in.end()) ReadWorkspace(db, *workspace);
			if (const auto names = in.find("names"); names != in.end()) {
				if (!names->is_array()) throw Refusal{"the member \"names\" must be a list"};
				int32 n = 0;
				// The entry number is raised before the call, so messages count from 1.
				for (const Json& entry : *names) ReadName(db, entry, ++n);
			}
		});
	}

	// Puts one formula into the story at the index. It is not evaluated here: that waits for
	// FinishReading, when the other formulas, tables and names it may refer to are in place.
	bool16 ReadItem(const UIDRef& story, int32 index, const std::string& kind, const std::string& value,
					std::string* error) override {
		return Guard(error, [&] {
			if (kind != "formula") throw Refusal{"the model reads no " + kind};
			const Json in = Parse(value);
			std::string text;
			std::shared_ptr<AttributeBossList> format;
			if (in.is_string()) {
				text = in.get<std::string>();
			} else if (in.is_object()) {
				for (const auto& [key, member] : in.items())
					if (key != "text" && key != "format") throw Refusal{"a formula has an unknown member \"" + key + "\""};
				text = TextMember(in, "text", true, "a formula ");
				// The format is built before the formula is placed, so a bad format is refused
				// while the text is still unchanged.
				if (const auto f = in.find("format"); f != in.end()) format = FormatList(story.GetDataBase(), *f);
			} else {
				throw Refusal{"a formula is its text, or an object with its \"text\" and \"format\""};
			}
			IDataBase* db = story.GetDataBase();
			WideString written;
			std::shared_ptr<const numo::lang::ParseResult> parsed;
			// A formula text that no longer reads stays as it was written: it shows its error.
			if (ParsedForm(WideString(text.c_str()), &written, &parsed) != kSuccess) written = WideString(text.c_str());
			UID made = kInvalidUID;
			if (PlaceFormula(db, story.GetUID(), index, written, &made, nullptr, std::move(parsed)) != kSuccess)
				throw Refusal{"a formula cannot stand there"};
			// An empty format object gives an empty list, for which no command is run and nothing
			// is remembered.
			if (format && format->CountBosses() > 0) {
				// At the anchor now, so the first evaluation shows the result in its format.
				if (!Apply(story, index, 1, format)) throw Refusal{"the formula's format cannot be applied"};
				// Kept by the formula's UID and not by its position, because evaluation changes
				// the text and moves what follows.
				fFormats.emplace_back(made, format);
			}
		});
	}

	bool16 FinishReading(const UIDRef& document, std::string* error) override {
		return Guard(error, [&] {
			IDataBase* db = document.GetDataBase();
			FormulaListImpl* list = FormulaListOf(db);
			// All formulas are evaluated before any format is applied below, since only then does
			// each range cover the result it shows.
			if (list && EvaluateFormulas(db, list->Formulas(), true) != kSuccess)
				throw Refusal{"the formulas cannot be evaluated"};
			// The text each formula shows now carries its format too.
			for (const auto& [formula, format] : fFormats) {
				// Looked up afresh after the evaluation. A formula placed at 10 that now shows
				// four characters has the range 10 to 15, so five characters get the format,
				// anchor included. A formula without a range is passed over.
				const FormulaRange range = RangeOfFormula(db, formula);
				if (range.start >= 0 && !Apply(range.story, range.start, range.end - range.start, format))
					throw Refusal{"a formula's format cannot be applied"};
			}
			fFormats.clear();
		});
	}

private:
	static Json Parse(const std::string& text) {
		// The last argument turns exceptions off, so bad JSON comes back as a discarded value and
		// gets a message of our own instead of the parser's.
		Json in = Json::parse(text, nullptr, false);
		if (in.is_discarded()) throw Refusal{"the model was given no JSON"};
		return in;
	}

	static bool16 Fail(std::string* error, const std::string& what) {
		*error = what;
		return kFalse;
	}

	// Each reading method runs its work in here, so the helpers can throw from any depth while the
	// caller sees only a bool16 and an error text. The second handler takes exceptions of the JSON
	// and standard libraries; the error text is set only on failure.
	template <class F>
	static bool16 Guard(std::string* error, F&& f) {
		try {
			f();
			return kTrue;
		} catch (const Refusal& refusal) {
			return Fail(error, refusal.what);
		} catch (const std::exception& e) {
			return Fail(error, e.what());
		}
	}

	// Applies the list as character attributes through a command. False when the story offers no
	// text commands, when no command is made, or when it fails; the callers turn that into a
	// refusal.
	static bool Apply(const UIDRef& story, int32 start, int32 length, const std::shared_ptr<AttributeBossList>& format) {
		InterfacePtr<ITextModelCmds> commands(story, IID_ITEXTMODELCMDS);
		InterfacePtr<ICommand> apply(commands ? commands->ApplyCmd(start, length, format, kCharAttrStrandBoss) : nullptr);
		return apply && CmdUtils::ProcessCommand(apply) == kSuccess;
	}

	// Formulas read with a format, from ReadItem until FinishReading. The list is shared with the
	// command that first applied it, so it must not be changed afterwards.
	std::vector<std::pair<UID, std::shared_ptr<AttributeBossList>>> fFormats;
};

// Announces the service under which the participant is found; the reading and writing are done by
// the other interface on the same boss.
class DocumentFileServiceProvider final : public CServiceProvider {
public:
	using CServiceProvider::CServiceProvider;
	ServiceID GetServiceID() override { return kDocumentFileParticipantService; }
};

}  // namespace

}  // namespace numomodel

REGISTER_PMINTERFACE(numomodel::DocumentFileParticipant, kNumoDocumentFileParticipantImpl);
REGISTER_PMINTERFACE(numomodel::DocumentFileServiceProvider, kNumoDocumentFileServiceProviderImpl);

// Both interfaces sit on one boss, so whoever finds the service provider can ask the same object
// for the participant. The implementation IDs must be the ones registered above, or the boss has
// no code behind its interfaces.
void AddDocumentFileResources(PlugInResources& r) {
	r.classes.push_back(ClassDef{kNumoDocumentFileServiceBoss,
								 kInvalidClass,
								 {{IID_IK2SERVICEPROVIDER, kNumoDocumentFileServiceProviderImpl},
								  {IID_IDOCUMENTFILEPARTICIPANT, kNumoDocumentFileParticipantImpl}},
								 "kNumoDocumentFileServiceBoss"});
}
