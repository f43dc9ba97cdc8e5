/*
 * Checks the parts of the model that need no formula on a page: scratch formulas, the name table
 * of a document, the function registry, the list of recently used functions, the workspace
 * settings and the naming rules. The fixture makes a new document for a test and holds its name
 * table. Changes to names and settings go through commands, and the tests then read the model back
 * through its interfaces, so a refused or failed command can be told from one that left something
 * behind. Where announcements matter, a recorder is set up just before the commands it should
 * hear.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "ErrorUtils.h"
#include "IBoolData.h"
#include "IDocument.h"
#include "IIntData.h"
#include "INumoContextAccess.h"
#include "INumoFunction.h"
#include "INumoFunctionRegistry.h"
#include "INumoFunctionUsage.h"
#include "INumoNameUtils.h"
#include "ISession.h"
#include "IUIDData.h"
#include "IWorkspace.h"
#include "ModelTestUtils.h"
#include "NumoTerm.h"
#include "UtilsBoss.h"
#include "numo/lang/ErrorCodes.h"

using modelfakes::Heard;
using modeltest::AddName;
using modeltest::Scratch;
using modeltest::Process;
using modeltest::Utf8;

namespace {

// The name table is held for the whole test, so its lookups can be checked before, inside and
// after commands without asking for it again.
class ScratchAndNamesTest : public modelfakes::ModelTest {
protected:
	// The base class goes first, as the host that makes the document is its own.
	void SetUp() override {
		ModelTest::SetUp();
		document = host->NewDocument();
		db = document.GetDataBase();
		// UID 1 is the document's own object here: the workspace test asks the same UID for its
		// IDocument. The pointer from Instantiate is handed over to names, which releases it.
		names.reset(static_cast<INumoNameTable*>(db->Instantiate(UID(1), IID_INUMONAMETABLE)));
	}
	// The name table is let go before the base class tears down, the reverse of the order in
	// SetUp.
	void TearDown() override {
		names.reset();
		ModelTest::TearDown();
	}

	// Goes from the name to the formula interface of the same object. A name that is not found
	// ends as "(none)", so a comparison fails with a readable text instead of a null access.
	std::string NameFormula(const char* name) {
		InterfacePtr<INumoName> found(names->QueryName(WideString(name)));
		InterfacePtr<INumoFormula> formula(found, IID_INUMOFORMULA);
		return formula ? Utf8(formula->GetText()) : "(none)";
	}

	UIDRef document;
	IDataBase* db = nullptr;
	InterfacePtr<INumoNameTable> names;
};

TEST_F(ScratchAndNamesTest, ScratchFormulasParseAndEvaluate) {
	// The texts that parse come first, then the refused ones. Parsing writes the text anew:
	// "=SUM(1;2;3)" comes back as "SUM(1, 2, 3)", without the equals sign and with commas for
	// semicolons.
	const struct {
		const char* text;
		ErrorCode code;
		// The part of the text an error points at, counted from 0. In "MAX(1,,2)" the second comma
		// stands at 6 with length 1; in "FOO(1)" the range 0, 3 covers the function's name. A
		// successful parse reports 0, 0.
		int32 start, length;
		const char* parsed;  // the text after a successful parse
		// Null where the text of the result is not pinned down: for A1 only the error type is
		// checked.
		const char* result;
		int32 termType;
	} cases[] = {
		{"1+2*3", kSuccess, 0, 0, "1 + 2 * 3", "7", 1},
		{"=SUM(1;2;3)", kSuccess, 0, 0, "SUM(1, 2, 3)", "6", 1},
		{"\"a\"&\"b\"", kSuccess, 0, 0, "\"a\" & \"b\"", "ab", 3},
		{"1<2", kSuccess, 0, 0, "1 < 2", "TRUE", 4},
		{"1/0", kSuccess, 0, 0, "1 / 0", "Division by zero", kNumoErrorTermType},
		{"A1", kSuccess, 0, 0, "A1", nullptr, kNumoErrorTermType},
		{"NoSuchName", kSuccess, 0, 0, "NoSuchName", "There is no name NoSuchName", kNumoErrorTermType},
		{"(1+2", kNumoMissingClosingBracketErrorCode, 0, 1, nullptr, nullptr, 0},
		{"1+", kNumoMissingRightOperandErrorCode, 1, 1, nullptr, nullptr, 0},
		{"FOO(1)", kNumoUnknownFunctionErrorCode, 0, 3, nullptr, nullptr, 0},
		{"\"abc", kNumoUnterminatedStringErrorCode, 0, 4, nullptr, nullptr, 0},
		{"1 2", kNumoMissingOperatorErrorCode, 2, 1, nullptr, nullptr, 0},
		{"MAX(1,,2)", kNumoMisusedArgumentSeparatorErrorCode, 6, 1, nullptr, nullptr, 0},
		{"()", kNumoEmptyBracketsErrorCode, 0, 2, nullptr, nullptr, 0},
		{"", kNumoMissingRightOperandErrorCode, 0, 0, nullptr, nullptr, 0},
	};
	Scratch scratch;
	for (const auto& c : cases) {
		// Every case starts from a formula known to be good. A refused text must leave this "7"
		// standing, and without the reset the text of the case before would be found instead.
		ASSERT_EQ(scratch->Parse(WideString("7"), nullptr, nullptr), kSuccess);
		// No case expects -1, so an output that Parse leaves unwritten is noticed, on success as
		// well.
		int32 start = -1, length = -1;
		EXPECT_EQ(scratch->Parse(WideString(c.text), &start, &length), c.code) << c.text;
		EXPECT_EQ(start, c.start) << c.text;
		EXPECT_EQ(length, c.length) << c.text;
		// The caller owns the returned term. Holding it before the cases part ways frees it on the
		// early continue too.
		std::unique_ptr<NumoTerm> term(scratch->GetResultTerm());
		if (c.code != kSuccess) {
			// A refused text leaves the formula as it was, and there is no live result.
			EXPECT_EQ(Utf8(scratch->GetText()), "7") << c.text;
			EXPECT_TRUE(scratch->HasNoLiveResult()) << c.text;
			continue;
		}
		EXPECT_EQ(Utf8(scratch->GetText()), c.parsed) << c.text;
		EXPECT_FALSE(scratch->HasNoLiveResult()) << c.text;
		ASSERT_TRUE(term) << c.text;
		EXPECT_EQ(term->GetType(), c.termType) << c.text;
		WideString value;
		PMString error;
		ErrorCode code = scratch->GetResultText(value, &error);
		// A text can parse and still give an error: "1/0" gets kSuccess from Parse, and only its
		// result is refused. The code must agree with the type of the term in both directions.
		EXPECT_EQ(code == kSuccess, c.termType != kNumoErrorTermType) << c.text;
		if (c.result) {
			EXPECT_EQ(Utf8(term->GetAsString(0)), c.result) << c.text;
		}
		// The message of an error result arrives three ways, as the term's string, as the error
		// and as the value, and they must be the same text. This also covers A1, which has no
		// expected text above.
		if (code != kSuccess) {
			EXPECT_EQ(code, kNumoErrorResultErrorCode);
			EXPECT_EQ(Utf8(error), Utf8(term->GetAsString(0))) << c.text;
			EXPECT_EQ(Utf8(value), Utf8(term->GetAsString(0))) << c.text;
		}
	}
}

TEST_F(ScratchAndNamesTest, NamesResolveWithoutLetterCaseAndRefuseCircles) {
	ASSERT_EQ(AddName(document, "Rate", "0.5"), kSuccess);
	// The formula spells the name in lower case although it was added as "Rate"; the results below
	// show that both are the same name.
	ASSERT_EQ(AddName(document, "Total", "rate*10", "ten rates"), kSuccess);
	// Ping is added while Pong does not exist yet, and Pong then closes the circle. Neither add is
	// refused, since a circle is only reported when a result is asked for.
	ASSERT_EQ(AddName(document, "Ping", "Pong+1"), kSuccess);
	ASSERT_EQ(AddName(document, "Pong", "Ping+1"), kSuccess);
	Scratch scratch;
	// Rate is 0.5, so Total is 0.5 * 10 = 5 and the sum is 6. The next line multiplies 0.5 by 5.
	EXPECT_EQ(scratch.Result("Total+1"), "6");
	EXPECT_EQ(scratch.Result("RATE*TOTAL"), "2.5");
	// Ping reads Pong, which reads Ping again; the message carries the name at which the circle
	// closes.
	EXPECT_EQ(scratch.Result("Ping"), "error: Circular reference through the name Ping");
	// Edited as the name it is: a formula that reads its own name is a circle too.
	scratch.SetLocation(new NumoNameTerm(db, UID(1), WideString("Rate")));
	EXPECT_EQ(scratch.Result("Rate*2"), "error: Circular reference through the name Rate");
	// Here the circle is indirect: the formula does not mention Rate, but Total reads it. The next
	// formula reads no name, so the same location does not hinder it.
	EXPECT_EQ(scratch.Result("Total*2"), "error: Circular reference through the name Rate");
	EXPECT_EQ(scratch.Result("0.25*2"), "0.5");

	// A name's formula is computed when asked.
	InterfacePtr<INumoName> total(names->QueryName(WideString("TOTAL")));
	InterfacePtr<INumoFormula> formula(total, IID_INUMOFORMULA);
	ASSERT_TRUE(formula);
	// The stored text gets the spacing of the parser but keeps the letter case that was typed,
	// "rate" and not "Rate".
	EXPECT_EQ(Utf8(formula->GetText()), "rate * 10");
	EXPECT_EQ(Utf8(total->GetComment()), "ten rates");
	WideString value;
	EXPECT_EQ(formula->GetResultText(value), kSuccess);
	EXPECT_EQ(Utf8(value), "5");
	// Asks about the names in the formula's text, again without letter case.
	EXPECT_TRUE(formula->UsesName(WideString("RATE")));
	EXPECT_FALSE(formula->UsesName(WideString("Ping")));
	InterfacePtr<INumoContextAccess> access(total, IID_INUMOCONTEXTACCESS);
	// The context of a name is the document object, not the name's own UID.
	EXPECT_EQ(access->GetContextRef(), UIDRef(db, UID(1)));
}

TEST_F(ScratchAndNamesTest, AddingANameIsAnnouncedWhileItsCommandRuns) {
	// Made before the command, as it can only record what is sent while it listens.
	modeltest::Broadcasts broadcasts(db);
	UID made = kInvalidUID;
	ASSERT_EQ(AddName(document, "Rate", "0.5", "", &made), kSuccess);
	// Comparing the whole list also catches extra announcements. An entry holds the interface that
	// changed, the message and the command that caused it, so exactly one add from the add command
	// is expected.
	EXPECT_EQ(broadcasts.Heard(), (std::vector<Heard>{{IID_INUMONAMETABLE, kNumoNameAddedMessage, kNumoAddNameCmdBoss}}));
	// The name is reachable by text, by index and by UID, and all of them must lead to the object
	// the command returned.
	EXPECT_EQ(names->FindName(WideString("rate")), made);
	EXPECT_EQ(names->GetNameIndex(made), 0);
	EXPECT_EQ(names->GetNthNameUID(0), made);
	EXPECT_EQ(db->GetClass(made), kNumoNameBoss);
}

TEST_F(ScratchAndNamesTest, RefusedNameCommandsChangeNothing) {
	ASSERT_EQ(AddName(document, "Rate", "0.5"), kSuccess);
	// Counted after the one good add, so an object that a refused command made and left in the
	// database shows as a higher count.
	const int32 objects = db->GetObjectCount();
	modeltest::Broadcasts broadcasts(db);
	// The refusals have different causes: a clash that ignores letter case, a blank name, a
	// formula that does not parse, and a target UID that is not the document's.
	EXPECT_EQ(AddName(document, "RATE", "1"), kNumoNameExistsErrorCode);
	EXPECT_EQ(AddName(document, "  ", "1"), kNumoInvalidValueNameErrorCode);
	EXPECT_EQ(AddName(document, "Tax", "1+"), kNumoMissingRightOperandErrorCode);
	EXPECT_EQ(AddName(UIDRef(db, UID(77)), "Tax", "1"), kInvalidParameterError);
	// The arguments of the next add are good, so its failure comes from the host alone. This
	// checks that a command stopped in this way leaves no name either.
	host->FailNextCommand(kNumoAddNameCmdBoss);
	EXPECT_EQ(AddName(document, "Tax", "1"), kFailure);
	EXPECT_EQ(names->GetNameCount(), 1);
	EXPECT_EQ(db->GetObjectCount(), objects);
	EXPECT_TRUE(broadcasts.Heard().empty());

	// A modify that clashes with another name leaves the name as it was.
	UID tax = kInvalidUID;
	// Tax is accepted now although it was tried three times above, so the refused attempts did not
	// keep the name taken.
	ASSERT_EQ(AddName(document, "Tax", "0.2", "", &tax), kSuccess);
	// The command carries the new name and the new formula text in separate interfaces. The name
	// is the part that clashes, and the valid "9" must not be stored on its own.
	ErrorCode result = Process(kNumoModifyNameCmdBoss, UIDList(db, {tax}), [](ICommand* cmd) {
		InterfacePtr<INumoName>(cmd, IID_INUMONAME)->SetName(PMString("rate"));
		InterfacePtr<IWideStringData>(cmd, IID_IWIDESTRINGDATA)->Set(WideString("9"));
	});
	EXPECT_EQ(result, kNumoNameExistsErrorCode);
	EXPECT_EQ(NameFormula("Tax"), "0.2");
}

TEST_F(ScratchAndNamesTest, ModifyMoveReplaceAndDeleteNames) {
	UID rate = kInvalidUID, total = kInvalidUID;
	ASSERT_EQ(AddName(document, "Rate", "0.5", "", &rate), kSuccess);
	// Names Rate twice in different letter case, so the replacement below has to find both.
	ASSERT_EQ(AddName(document, "Total", "Rate*10+RATE", "", &total), kSuccess);
	// Starts after the adds, which therefore do not appear in the lists compared below.
	modeltest::Broadcasts broadcasts(db);

	ASSERT_EQ(Process(kNumoModifyNameCmdBoss, UIDList(db, {rate}), [](ICommand* cmd) {
				  InterfacePtr<INumoName> data(cmd, IID_INUMONAME);
				  data->SetName(PMString("Tax"));
				  data->SetComment(PMString("changed"));
				  InterfacePtr<IWideStringData>(cmd, IID_IWIDESTRINGDATA)->Set(WideString("0.25"));
			  }),
			  kSuccess);
	// A rename keeps the object: the same UID answers to the new text, and the old text finds
	// nothing.
	EXPECT_EQ(names->FindName(WideString("Tax")), rate);
	EXPECT_EQ(names->FindName(WideString("Rate")), kInvalidUID);
	EXPECT_EQ(NameFormula("Tax"), "0.25");
	// The formulas that read the name are rewritten by this separate command, run on the document
	// object. The old text "rate" matches both "Rate" and "RATE" in Total, giving "Tax * 10 +
	// Tax".
	ASSERT_EQ(Process(kNumoReplaceNameInFormulasCmdBoss, UIDList(db, {UID(1)}), [](ICommand* cmd) {
				  InterfacePtr<IWideStringData>(cmd, IID_INUMONEWWSTRINGDATA)->Set(WideString("Tax"));
				  InterfacePtr<IWideStringData>(cmd, IID_INUMOOLDWSTRINGDATA)->Set(WideString("rate"));
			  }),
			  kSuccess);
	EXPECT_EQ(NameFormula("Total"), "Tax * 10 + Tax");
	// The modify command announces the change on the name and then on the table. The replacement
	// is heard only from a name whose formula it changed; Tax, with its plain 0.25, adds no entry.
	EXPECT_EQ(broadcasts.Heard(), (std::vector<Heard>{
									  {IID_INUMONAME, kNumoNameChangedMessage, kNumoModifyNameCmdBoss},
									  {IID_INUMONAMETABLE, kNumoNameChangedMessage, kNumoModifyNameCmdBoss},
									  {IID_INUMONAME, kNumoNameChangedMessage, kNumoReplaceNameInFormulasCmdBoss},
								  }));
	// The recorder goes on collecting, so the list is emptied before the next command is judged.
	broadcasts.Heard().clear();

	// Deleting takes the names among the UIDs and passes over the rest.
	ASSERT_EQ(Process(kNumoDeleteNameCmdBoss, UIDList(db, {UID(1), total, UID(999)})), kSuccess);
	// UID 1 is the document and 999 names no object; neither makes the command fail. Only total
	// goes, which leaves rate.
	EXPECT_EQ(names->GetNameCount(), 1);
	EXPECT_EQ(db->GetClass(total), kInvalidClass);
	EXPECT_EQ(broadcasts.Heard(), (std::vector<Heard>{{IID_INUMONAMETABLE, kNumoNameRemovedMessage, kNumoDeleteNameCmdBoss}}));
	broadcasts.Heard().clear();
	// A list without a single name still succeeds, but as nothing was removed, nothing may be
	// announced.
	ASSERT_EQ(Process(kNumoDeleteNameCmdBoss, UIDList(db, {UID(1)})), kSuccess);
	EXPECT_TRUE(broadcasts.Heard().empty());

	// A move needs a context of the document to go to.
	ErrorCode moved = Process(kNumoMoveNameCmdBoss, UIDList(db, {rate}), [&](ICommand* cmd) {
		InterfacePtr<IUIDData>(cmd, IID_IUIDDATA)->Set(db, UID(999));
	});
	EXPECT_EQ(moved, kInvalidParameterError);
	EXPECT_EQ(names->GetNameIndex(rate), 0);
}

// Names are found at once; what a failed command did to them is taken back, the lookups with it.
TEST_F(ScratchAndNamesTest, NamesAreFoundAsTheyStandAfterFailedCommands) {
	UID rate = kInvalidUID;
	ASSERT_EQ(AddName(document, "Rate", "0.5", "", &rate), kSuccess);
	// The modify command carries a formula text beside the name, so the helper sends Rate's own
	// "0.5" and changes the name alone.
	auto rename = [&](UID name, const char* to) {
		return Process(kNumoModifyNameCmdBoss, UIDList(db, {name}), [to](ICommand* cmd) {
			InterfacePtr<INumoName>(cmd, IID_INUMONAME)->SetName(PMString(to));
			InterfacePtr<IWideStringData>(cmd, IID_IWIDESTRINGDATA)->Set(WideString("0.5"));
		});
	};
	// Runs the change as the body of an outer command that then reports failure. The inner
	// commands succeed by themselves, and it is the outer failure that takes their work back.
	auto failing = [&](const std::function<void()>& change) {
		InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(modelfakes::kCompositeCmdBoss));
		// The body refers to change by reference. That holds because ProcessCommand runs it before
		// this lambda returns.
		static_cast<modelfakes::CompositeCmd*>(cmd.get())->body = [&] {
			change();
			return kFailure;
		};
		return CmdUtils::ProcessCommand(cmd);
	};

	// Added and renamed inside a command that fails: none of it stays.
	EXPECT_EQ(failing([&] {
				  EXPECT_EQ(AddName(document, "Tax", "0.2"), kSuccess);
				  // While the outer command is still running, its changes are already visible to
				  // lookups; a lookup that waited for the end would miss them.
				  EXPECT_NE(names->FindName(WideString("TAX")), kInvalidUID);
				  EXPECT_EQ(rename(rate, "Discount"), kSuccess);
				  EXPECT_EQ(names->FindName(WideString("discount")), rate);
			  }),
			  kFailure);
	// After the failure the added name is gone and the renamed one answers to its old text.
	// Lookups still holding entries from inside the command would fail here.
	EXPECT_EQ(names->GetNameCount(), 1);
	EXPECT_EQ(names->FindName(WideString("Tax")), kInvalidUID);
	EXPECT_EQ(names->FindName(WideString("Discount")), kInvalidUID);
	EXPECT_EQ(names->FindName(WideString("rate")), rate);

	// Deleted inside a command that fails: back in its place.
	UID tax = kInvalidUID;
	ASSERT_EQ(AddName(document, "Tax", "0.2", "", &tax), kSuccess);
	EXPECT_EQ(failing([&] { EXPECT_EQ(Process(kNumoDeleteNameCmdBoss, UIDList(db, {rate})), kSuccess); }), kFailure);
	// Rate is at index 0 again, before Tax. If it were merely added back at the end, the two
	// indices would be swapped.
	EXPECT_EQ(names->GetNameIndex(rate), 0);
	EXPECT_EQ(names->GetNameIndex(tax), 1);
	EXPECT_EQ(names->FindName(WideString("RATE")), rate);

	// A name freed by a rename can be taken by another.
	ASSERT_EQ(rename(rate, "Discount"), kSuccess);
	EXPECT_EQ(AddName(document, "rate", "1"), kSuccess);
	// The new "rate" is another object; the first one keeps its UID and answers to Discount only.
	EXPECT_NE(names->FindName(WideString("Rate")), rate);
	EXPECT_EQ(names->FindName(WideString("Discount")), rate);
	EXPECT_EQ(AddName(document, "DISCOUNT", "1"), kNumoNameExistsErrorCode);
}

TEST_F(ScratchAndNamesTest, ParserCodesHaveTheirTextsForTheHost) {
	// Walks the parser codes as one unbroken range, so each code between the first and the last
	// needs a name, a key and a message.
	for (ErrorCode code = kNumoFirstParserErrorCode; code <= kNumoLastParserErrorCode; ++code) {
		PMString key = ErrorUtils::PMGetErrorString(code);
		std::string name(numo::lang::ParseErrorName(code));
		// Builds the key from the code's name by dropping the first character and the last four: a
		// name like kNumoEmptyBracketsErrorCode gives "qy14f6kNumoEmptyBracketsErrorKey".
		EXPECT_EQ(Utf8(key), "qy14f6k" + name.substr(1, name.size() - 5) + "Key");
		// Translate changes the string in place, so the key had to be compared before this.
		key.Translate();
		EXPECT_EQ(Utf8(key), std::string(numo::lang::ParseErrorMessage(code)));
	}
	PMString exists = ErrorUtils::PMGetErrorString(kNumoNameExistsErrorCode);
	exists.Translate();
	EXPECT_EQ(Utf8(exists), "There is a name of that text already.");
}

TEST_F(ScratchAndNamesTest, TheFunctionRegistryFindsByKeyAndByTranslatedName) {
	InterfacePtr<INumoFunctionRegistry> registry(host->Session(), IID_INUMOFUNCTIONREGISTRY);
	ASSERT_TRUE(registry);
	ASSERT_GE(registry->GetNumCategories(), 4);
	PMString math = registry->GetNthCategory(0);
	EXPECT_EQ(Utf8(math), "qy14f6kNumoMathCategoryKey");
	math.Translate();
	EXPECT_EQ(Utf8(math), "Math");
	// An index below 0 or equal to the count gives an empty string, not an error.
	EXPECT_TRUE(registry->GetNthCategory(-1).IsEmpty());
	EXPECT_TRUE(registry->GetNthCategory(registry->GetNumCategories()).IsEmpty());

	// An empty category stands for all functions.
	const int32 all = registry->GetNumFunctions(PMString());
	int32 sum = 0;
	for (int32 i = 0; i < registry->GetNumCategories(); ++i) {
		PMString category = registry->GetNthCategory(i);
		// Counted by key first, since Translate then overwrites the key; the translated name must
		// select the same functions.
		const int32 byKey = registry->GetNumFunctions(category);
		category.Translate();
		EXPECT_EQ(registry->GetNumFunctions(category), byKey);
		EXPECT_GT(byKey, 0);
		sum += byKey;
	}
	// The categories together must give the full count, so a function listed in two of them, or in
	// none, shows as a difference.
	EXPECT_EQ(sum, all);
	EXPECT_EQ(registry->GetNumFunctions(PMString("statistics")), registry->GetNumFunctions(PMString("Statistics")));
	EXPECT_EQ(registry->GetNumFunctions(PMString("No such category")), 0);
	// Valid indices end at all - 1, so this is the first one past the end.
	EXPECT_EQ(registry->QueryNthFunction(all, PMString()), nullptr);
	EXPECT_EQ(registry->QueryNthFunction(-1, PMString()), nullptr);

	// The translated name, the same in lower case and the key must all find one function, which
	// itself gives its name as the key.
	for (const char* asked : {"SUM", "sum", "qy14f6kNumoSumFunctionNameKey"}) {
		InterfacePtr<INumoFunction> function(registry->QueryFunction(PMString(asked)));
		ASSERT_TRUE(function) << asked;
		PMString name = function->GetName();
		EXPECT_EQ(Utf8(name), "qy14f6kNumoSumFunctionNameKey");
		name.Translate();
		EXPECT_EQ(Utf8(name), "SUM");
		EXPECT_TRUE(function->TakesArguments());
		// A search backwards from position 0 can only match at the very start, so this tests for a
		// prefix.
		EXPECT_EQ(Utf8(function->GetDisplayText()).rfind("SUM(", 0), 0u);
		EXPECT_FALSE(function->GetComment().IsEmpty());
	}
	for (const char* quick : {"qy14f6kNumoAverageFunctionNameKey", "qy14f6kNumoMinFunctionNameKey", "qy14f6kNumoMaxFunctionNameKey"}) {
		PMString name(quick);
		name.Translate();
		InterfacePtr<INumoFunction> function(registry->QueryFunction(name));
		EXPECT_TRUE(function) << quick;
	}
	InterfacePtr<INumoFunction> pi(registry->QueryFunction(PMString("PI")));
	ASSERT_TRUE(pi);
	EXPECT_FALSE(pi->TakesArguments());
	EXPECT_EQ(registry->QueryFunction(PMString("NOPE")), nullptr);
}

TEST_F(ScratchAndNamesTest, StoredFormulasPutTheirFunctionsInFrontOfTheRecentlyUsed) {
	InterfacePtr<IWorkspace> workspace(host->Session()->QueryWorkspace());
	// The list belongs to the session's workspace, not to the document whose formulas fill it.
	InterfacePtr<INumoFunctionUsage> usage(workspace, IID_INUMOFUNCTIONUSAGE);
	ASSERT_TRUE(usage);
	EXPECT_EQ(usage->GetCount(), 0);
	ASSERT_EQ(AddName(document, "A", "SUM(1;2)+MAX(3;4)"), kSuccess);
	// Joins the translated names in the order of the list, the most recent first, so order and
	// length are checked in one comparison.
	auto used = [&] {
		std::string text;
		for (int32 i = 0; i < usage->GetCount(); ++i) {
			InterfacePtr<INumoFunction> function(usage->QueryNthFunction(i));
			PMString name = function->GetName();
			name.Translate();
			text += (i ? " " : "") + Utf8(name);
		}
		return text;
	};
	// Functions of one formula are listed in the order of its text.
	EXPECT_EQ(used(), "SUM MAX");
	ASSERT_EQ(AddName(document, "B", "AVERAGE(1)"), kSuccess);
	// AVERAGE goes to the front and MAX drops out, as the list shows two entries here.
	EXPECT_EQ(used(), "AVERAGE SUM");
	ASSERT_EQ(AddName(document, "C", "sum(2)"), kSuccess);
	// A function already listed moves to the front and is not entered twice. Its lower case
	// spelling makes no difference.
	EXPECT_EQ(used(), "SUM AVERAGE");
	EXPECT_EQ(usage->QueryNthFunction(2), nullptr);
}

TEST_F(ScratchAndNamesTest, WorkspaceFlagsChangeOnlyByTheirCommands) {
	InterfacePtr<IDocument> doc(db, UID(1), IID_IDOCUMENT);
	const UIDRef workspace = doc->GetDocWorkSpace();
	// The three settings sit on the one workspace object and are told apart by their interface
	// IDs.
	InterfacePtr<IBoolData> shown(workspace, IID_INUMOSHOWFORMULASBOOLDATA);
	InterfacePtr<IBoolData> live(workspace, IID_INUMOENABLEUPDATEBOOLDATA);
	InterfacePtr<IIntData> labels(workspace, IID_INUMOLABELOPTION);
	ASSERT_TRUE(shown && live && labels);
	// The values before any command: formulas hidden, live updates on, label option 0.
	EXPECT_FALSE(shown->Get());
	EXPECT_TRUE(live->Get());
	EXPECT_EQ(labels->Get(), 0);

	// Serves both switches, because each of their commands takes its value from the same
	// interface; only the command class differs.
	auto setFlag = [&](const ClassID& cls, bool16 value) {
		return Process(cls, UIDList(workspace), [&](ICommand* cmd) { InterfacePtr<IBoolData>(cmd, IID_IBOOLDATA)->Set(value); });
	};
	auto setLabels = [&](int32 value) {
		return Process(kNumoChangeAdornmentOptionCmdBoss, UIDList(workspace),
					   [&](ICommand* cmd) { InterfacePtr<IIntData>(cmd, IID_INUMOLABELOPTION)->Set(value); });
	};
	EXPECT_EQ(setFlag(kNumoShowFormulasCmdBoss, kTrue), kSuccess);
	EXPECT_EQ(setFlag(kNumoEnableLiveUpdatesCmdBoss, kFalse), kSuccess);
	EXPECT_EQ(setLabels(2), kSuccess);
	EXPECT_TRUE(shown->Get());
	EXPECT_FALSE(live->Get());
	EXPECT_EQ(labels->Get(), 2);

	// Without live updates a scratch formula of the document has no live result.
	Scratch scratch(new NumoAddressTerm(db, UID(1), kFalse, 0, kFalse, 1));
	EXPECT_EQ(scratch->Parse(WideString("1+1"), nullptr, nullptr), kSuccess);
	EXPECT_TRUE(scratch->HasNoLiveResult());

	// 2 was accepted above, while 4 and -1 lie outside the range. The stored option must still be
	// 2 afterwards.
	EXPECT_EQ(setLabels(4), kInvalidParameterError);
	EXPECT_EQ(setLabels(-1), kInvalidParameterError);
	host->FailNextCommand(kNumoShowFormulasCmdBoss);
	EXPECT_EQ(setFlag(kNumoShowFormulasCmdBoss, kFalse), kFailure);
	EXPECT_TRUE(shown->Get());
	EXPECT_EQ(labels->Get(), 2);

	// The session workspace has the same settings, for no document.
	InterfacePtr<IWorkspace> session(host->Session()->QueryWorkspace());
	// Sent to the document's workspace once more, so the session's own switch must still be on.
	EXPECT_EQ(setFlag(kNumoEnableLiveUpdatesCmdBoss, kFalse) , kSuccess);
	InterfacePtr<IBoolData> sessionLive(session, IID_INUMOENABLEUPDATEBOOLDATA);
	ASSERT_TRUE(sessionLive);
	EXPECT_TRUE(sessionLive->Get());
}

TEST_F(ScratchAndNamesTest, NamingRules) {
	InterfacePtr<INumoNameUtils> rules(static_cast<INumoNameUtils*>(UtilsBoss::QueryUtils(IID_INUMONAMEUTILS)));
	ASSERT_TRUE(rules);
	// A value name is held to stricter rules than a table name. A space, an apostrophe, the form
	// of a cell address, a number or a function's name is allowed for a table but not for a value;
	// a blank name is refused for both.
	const struct {
		const char* name;
		bool table;
		bool value;
	} cases[] = {{"Sales", true, true},   {"Q1 Sales", true, false}, {"Bob's", true, false}, {"", false, false},
				 {"   ", false, false},   {"A1", true, false},       {"12", true, false},   {"SUM", true, false},
				 {"_rate2", true, true}};
	for (const auto& c : cases) {
		// The comparison turns the bool16 into a bool, the type of the expected fields.
		EXPECT_EQ(rules->IsValidName(PMString(c.name)) != kFalse, c.table) << c.name;
		EXPECT_EQ(rules->IsValidValueName(PMString(c.name)) != kFalse, c.value) << c.name;
	}
}

}  // namespace
