/*
 * Builds the plug-in's resource table: classes, interfaces added to host classes, texts and error
 * texts. NumoModelResources fills one PlugInResources on its first call by passing it through the
 * Add functions, each of which appends to it, and returns that same object from then on. The
 * interface IDs listed here are what the commands query at run time, so an entry and the code that
 * asks for it have to change together. Each error code gets two entries tied by one key: the text
 * under the key, and the code pointing to the key.
 */
#include <string>

#include "DrawingIDs.h"
#include "HostIDs.h"
#include "NumoModelIDs.h"
#include "NumoModelResourceParts.h"
#include "NumoModelStrings.h"
#include "PlugInRegistration.h"
#include "PlugInResources.h"
#include "SelectionIDs.h"
#include "TableIDs.h"
#include "TextIDs.h"
#include "numo/lang/ErrorCodes.h"
#include "numo/lang/Functions.h"
#include "numo/lang/TextUtil.h"

namespace {

constexpr ClassID kWorkspaceClass = kWorkspaceBoss;
constexpr ClassID kDocWorkspaceClass = kDocWorkspaceBoss;

// Makes a command class: IID_ICOMMAND with the given implementation first, then the data
// interfaces its caller fills in. With {text} the class has two interfaces; with {} it has
// IID_ICOMMAND alone.
ClassDef Command(const ClassID& id, const ImplementationID& impl, std::vector<InterfaceEntry> data, const char* name) {
	ClassDef def{id, kInvalidClass, {{IID_ICOMMAND, impl}}, name};
	def.interfaces.insert(def.interfaces.end(), data.begin(), data.end());
	return def;
}

void AddClasses(PlugInResources& r) {
	// ReplaceNameInFormulasCmd reads IID_INUMOCONTEXTACCESS to learn which context a formula
	// belongs to. Without that entry it would take the formula for one of the document's root,
	// with no error.
	r.classes.push_back(ClassDef{kNumoFormulaBoss,
								 kInvalidClass,
								 {{IID_INUMOFORMULA, kNumoFormulaImpl},
								  {IID_INUMOFORMULATEXTTHREAD, kNumoFormulaTextThreadImpl},
								  {IID_INUMOCONTEXTACCESS, kNumoContextAccessImpl},
								  {IID_IOWNEDITEM, kOwnedItemImpl}},
								 "kNumoFormulaBoss"});
	// A name carries its own formula, through the same implementation as a formula in the text.
	// Write fails unless both the name and the formula are there. AddNameCmd casts
	// IID_INUMOCONTEXTACCESS to ContextAccessImpl, so that ID must stay bound to that class.
	r.classes.push_back(ClassDef{kNumoNameBoss,
								 kInvalidClass,
								 {{IID_INUMONAME, kNumoNameImpl},
								  {IID_INUMOFORMULA, kNumoFormulaImpl},
								  {IID_INUMOCONTEXTACCESS, kNumoContextAccessImpl}},
								 "kNumoNameBoss"});
	r.classes.push_back(ClassDef{kNumoFunctionBoss, kInvalidClass, {{IID_INUMOFUNCTION, kNumoFunctionImpl}},
								 "kNumoFunctionBoss"});
	r.classes.push_back(ClassDef{kNumoResponderServiceBoss,
								 kInvalidClass,
								 {{IID_IK2SERVICEPROVIDER, kNumoResponderServiceProviderImpl},
								  {IID_IRESPONDER, kNumoResponderImpl}},
								 "kNumoResponderServiceBoss"});
	r.classes.push_back(ClassDef{kNumoPrintParticipantBoss,
								 kInvalidClass,
								 {{IID_IK2SERVICEPROVIDER, kPrintParticipantProviderImpl},
								  {IID_IPRINTPARTICIPANT, kNumoPrintParticipantImpl}},
								 "kNumoPrintParticipantBoss"});

	const InterfaceEntry text{IID_IWIDESTRINGDATA, kWideStringDataImpl};
	const InterfaceEntry flag{IID_IBOOLDATA, kBoolDataImpl};
	// Two strings on one command need two interface IDs, since a query by ID finds one
	// implementation. The renaming commands tell the new text from the old by these IDs alone.
	const InterfaceEntry newText{IID_INUMONEWWSTRINGDATA, kWideStringDataImpl};
	const InterfaceEntry oldText{IID_INUMOOLDWSTRINGDATA, kWideStringDataImpl};
	const InterfaceEntry name{IID_INUMONAME, kNumoNameImpl};
	r.classes.push_back(Command(kNumoNewFormulaCmdBoss, kNumoNewFormulaCmdImpl, {{IID_IINTDATA, kIntDataImpl}, text},
								"kNumoNewFormulaCmdBoss"));
	// Shares its implementation with kNumoNewFormulaCmdBoss, so a change to that implementation
	// reaches both commands.
	r.classes.push_back(Command(kNumoInsertFormulaCmdBoss, kNumoNewFormulaCmdImpl,
								{{IID_IINTDATA, kIntDataImpl}, text}, "kNumoInsertFormulaCmdBoss"));
	r.classes.push_back(Command(kNumoModifyFormulaCmdBoss, kNumoModifyFormulaCmdImpl, {text}, "kNumoModifyFormulaCmdBoss"));
	r.classes.push_back(Command(kNumoDeleteFormulaCmdBoss, kNumoDeleteFormulaCmdImpl, {}, "kNumoDeleteFormulaCmdBoss"));
	r.classes.push_back(
		Command(kNumoEvaluateFormulaCmdBoss, kNumoEvaluateFormulaCmdImpl, {flag}, "kNumoEvaluateFormulaCmdBoss"));
	r.classes.push_back(Command(kNumoConvertFormulasToTextCmdBoss, kNumoConvertFormulasToTextCmdImpl, {},
								"kNumoConvertFormulasToTextCmdBoss"));
	r.classes.push_back(Command(kNumoConvertTextToFormulasCmdBoss, kNumoConvertTextToFormulasCmdImpl,
								{{IID_IRANGEDATA, kRangeDataImpl}}, "kNumoConvertTextToFormulasCmdBoss"));
	// Here INumoName is a carrier for the wanted name and comment, and text holds the formula.
	// ReadData checks all of it on the command before anything is written to a name; if either
	// interface is missing it returns kInvalidParameterError.
	r.classes.push_back(Command(kNumoAddNameCmdBoss, kNumoAddNameCmdImpl, {name, text}, "kNumoAddNameCmdBoss"));
	r.classes.push_back(Command(kNumoModifyNameCmdBoss, kNumoModifyNameCmdImpl, {name, text}, "kNumoModifyNameCmdBoss"));
	// Needs no data: the names to delete come from the item list.
	r.classes.push_back(Command(kNumoDeleteNameCmdBoss, kNumoDeleteNameCmdImpl, {}, "kNumoDeleteNameCmdBoss"));
	// The UID data holds the target context together with its database; the move is refused if
	// that is not the database of the names.
	r.classes.push_back(Command(kNumoMoveNameCmdBoss, kNumoMoveNameCmdImpl,
								{{IID_IUIDDATA, kUIDDataImpl}, {IID_IINTDATA, kIntDataImpl}}, "kNumoMoveNameCmdBoss"));
	r.classes.push_back(Command(kNumoReplaceNameInFormulasCmdBoss, kNumoReplaceNameInFormulasCmdImpl,
								{newText, oldText}, "kNumoReplaceNameInFormulasCmdBoss"));
	r.classes.push_back(Command(kNumoSetContextNameCmdBoss, kNumoSetContextNameCmdImpl,
								{{IID_ISTRINGDATA, kStringDataImpl}}, "kNumoSetContextNameCmdBoss"));
	// Takes the same two texts as kNumoReplaceNameInFormulasCmdBoss, but they are table names, and
	// the formulas of every context are searched.
	r.classes.push_back(Command(kNumoReplaceContextNameInFormulasCmdBoss, kNumoReplaceContextNameInFormulasCmdImpl,
								{newText, oldText}, "kNumoReplaceContextNameInFormulasCmdBoss"));
	r.classes.push_back(Command(kNumoShowFormulasCmdBoss, kNumoShowFormulasCmdImpl, {flag}, "kNumoShowFormulasCmdBoss"));
	r.classes.push_back(
		Command(kNumoEnableLiveUpdatesCmdBoss, kNumoEnableLiveUpdatesCmdImpl, {flag}, "kNumoEnableLiveUpdatesCmdBoss"));
	r.classes.push_back(Command(kNumoChangeAdornmentOptionCmdBoss, kNumoChangeAdornmentOptionCmdImpl,
								{{IID_INUMOLABELOPTION, kIntDataImpl}}, "kNumoChangeAdornmentOptionCmdBoss"));
	r.classes.push_back(Command(kNumoRefreshFormulasCmdBoss, kNumoRefreshFormulasCmdImpl, {}, "kNumoRefreshFormulasCmdBoss"));
	r.classes.push_back(Command(kNumoTransposeTableCmdBoss, kNumoTransposeTableCmdImpl,
								{{IID_IGRIDAREADATA, kGridAreaDataImpl}}, "kNumoTransposeTableCmdBoss"));
	r.classes.push_back(Command(kNumoMoveReferencesCmdBoss, kNumoMoveReferencesCmdImpl, {}, "kNumoMoveReferencesCmdBoss"));
	r.classes.push_back(Command(kNumoSetSortKeysCmdBoss, kNumoSetSortKeysCmdImpl,
								{{IID_INUMOSORTDATA, kNumoSortDataImpl}}, "kNumoSetSortKeysCmdBoss"));
	r.classes.push_back(Command(kNumoSortTableCmdBoss, kNumoSortTableCmdImpl,
								{{IID_IGRIDAREADATA, kGridAreaDataImpl}, {IID_INUMOSORTDATA, kNumoSortDataImpl}},
								"kNumoSortTableCmdBoss"));
}

void AddAddIns(PlugInResources& r) {
	// The document and the tables have different context implementations but the same name table
	// implementation. ClashingName depends on this: it looks up names in the document's root and
	// in a table by the same call.
	r.addIns.push_back(AddInDef{kDocBoss,
								{{IID_INUMOFORMULALIST, kNumoFormulaListImpl},
								 {IID_INUMOCONTEXTMGR, kNumoContextMgrImpl},
								 {IID_INUMOCONTEXT, kNumoDocumentContextImpl},
								 {IID_INUMONAMETABLE, kNumoNameTableImpl},
								 {IID_INUMODOCUMENTOBSERVER, kNumoDocumentObserverImpl},
								 {IID_INUMOFORMULAPRINTDATA, kNumoFormulaPrintDataImpl}}});
	r.addIns.push_back(AddInDef{kTableModelBoss,
								{{IID_INUMOCONTEXT, kNumoTableContextImpl},
								 {IID_INUMONAMETABLE, kNumoNameTableImpl},
								 {IID_INUMOSORTDATA, kNumoSortDataImpl}}});
	r.addIns.push_back(AddInDef{kAbstractSelectionBoss, {{IID_INUMOSELECTIONSUITE, kNumoSelectionSuiteImpl}}});
	r.addIns.push_back(AddInDef{kSessionBoss, {{IID_INUMOFUNCTIONREGISTRY, kNumoFunctionRegistryImpl}}});
	r.addIns.push_back(AddInDef{kUtilsBoss, {{IID_INUMONAMEUTILS, kNumoNameUtilsImpl}}});
	const std::vector<InterfaceEntry> flags{{IID_INUMOSHOWFORMULASBOOLDATA, kBoolDataImpl},
											{IID_INUMOENABLEUPDATEBOOLDATA, kNumoLiveUpdatesFlagImpl},
											{IID_INUMOLABELOPTION, kIntDataImpl}};
	// The session takes a copy of flags, so the entry pushed next stays out of the document
	// workspace: four interfaces here, three there.
	AddInDef session{kWorkspaceClass, flags};
	session.interfaces.push_back({IID_INUMOFUNCTIONUSAGE, kNumoFunctionUsageImpl});
	r.addIns.push_back(session);
	r.addIns.push_back(AddInDef{kDocWorkspaceClass, flags});
}

// Appends without looking for the key, so a key given twice makes two entries.
void AddString(PlugInResources& r, std::string key, std::string text) {
	r.strings.push_back(StringDef{std::move(key), std::move(text)});
}

void AddStrings(PlugInResources& r) {
	// Category and function texts come from the language's own registry, so a function added there
	// gets its string without a change here. Their names are converted to UTF-8 for the string
	// table.
	const numo::lang::FunctionRegistry& functions = numo::lang::FunctionRegistry::Standard();
	for (const numo::lang::FunctionCategory& category : functions.Categories())
		AddString(r, std::string(category.key), numo::lang::ToUtf8(category.name));
	for (const numo::lang::FunctionInfo& function : functions.Functions())
		AddString(r, std::string(function.nameKey), numo::lang::ToUtf8(function.name));
	AddString(r, kNumoGlobalContextNameKey, "Global");
	AddString(r, kNumoShowFormulasCmdKey, "Show Formulas");
	AddString(r, kNumoHideFormulasCmdKey, "Hide Formulas");
	AddString(r, kNumoEnableLiveUpdatesCmdKey, "Enable Live Updates");
	AddString(r, kNumoDisableLiveUpdatesCmdKey, "Disable Live Updates");

	// The parser's codes: the key is made of the code's name, qy14f6kNumoInvalidNameErrorKey for
	// kNumoInvalidNameErrorCode.
	for (ErrorCode code = kNumoFirstParserErrorCode; code <= kNumoLastParserErrorCode; ++code) {
		// Each code from first to last, both included, needs a name here, as the key is cut from
		// it.
		std::string name(numo::lang::ParseErrorName(code));
		// Drops the leading "k" and the closing "Code". kNumoInvalidNameErrorCode has 25
		// characters, so 20 are taken from position 1: NumoInvalidNameError. A name shorter than
		// five characters would break this arithmetic, as the length is unsigned.
		std::string key = "qy14f6k" + name.substr(1, name.size() - 1 - 4) + "Key";
		// The key is copied, not moved, because the error entry below needs it too.
		AddString(r, key, std::string(numo::lang::ParseErrorMessage(code)));
		r.errorStrings.push_back(ErrorStringDef{code, key});
	}
	// Codes whose keys and texts are written out by hand; kNumoNameExistsErrorCode, for one, is
	// what AddNameCmd returns on a clash. A new row is enough to fill both tables.
	const struct {
		ErrorCode code;
		const char* key;
		const char* text;
	} others[] = {
		{kNumoErrorResultErrorCode, "qy14f6kNumoErrorResultErrorKey", "The formula's value is an error."},
		{kNumoNameExistsErrorCode, "qy14f6kNumoNameExistsErrorKey", "There is a name of that text already."},
		{kNumoInvalidValueNameErrorCode, "qy14f6kNumoInvalidValueNameErrorKey", "That text cannot be a name."},
		{kNumoInvalidTableNameErrorCode, "qy14f6kNumoInvalidTableNameErrorKey", "That text cannot name a table."},
		{kNumoTableNameExistsErrorCode, "qy14f6kNumoTableNameExistsErrorKey", "Another table has that name."},
		{kNumoNoFormulaPlaceErrorCode, "qy14f6kNumoNoFormulaPlaceErrorKey", "A formula cannot stand there."},
		{kNumoNotFormulaTextErrorCode, "qy14f6kNumoNotFormulaTextErrorKey", "The text is no formula."},
		{kNumoMergedCellsErrorCode, "qy14f6kNumoMergedCellsErrorKey", "Merged cells stand in the way."},
	};
	for (const auto& other : others) {
		AddString(r, other.key, other.text);
		r.errorStrings.push_back(ErrorStringDef{other.code, other.key});
	}
}

const PlugInResources& NumoModelResources() {
	// A local static is initialised once, even if several threads make the first call together,
	// and the reference returned stays valid until the program or module shuts down.
	static const PlugInResources resources = [] {
		PlugInResources r;
		r.pluginID = kNumoPluginID;
		r.name = "NumoModel";
		// These three append to separate lists, so their order among themselves does not matter.
		AddClasses(r);
		AddAddIns(r);
		AddStrings(r);
		AddFormatAttributeResources(r);
		AddDocumentFileResources(r);
		return r;
	}();
	return resources;
}

}  // namespace

// The unnamed namespace keeps the function private to this source, but its name can still be used
// here after the namespace closes.
DEFINE_PLUGIN_ENTRY(NumoModelResources)
