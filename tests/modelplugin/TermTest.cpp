/*
 * Checks what address and name terms turn into as text, when two terms are equal, and what
 * survives duplication and streaming. The tests build terms directly instead of through formulas;
 * where a context matters they make one in a new document and hand the term its database and UID,
 * from which the prefix in the text comes. Rows in a term count from 0 and columns from 1, while
 * the shared column cases and the parser count columns from 0. A lookup that meets an object of
 * the wrong kind leaves an entry in a log shared between tests, which the fixture empties
 * beforehand.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>

#include "ColumnLetterCases.h"
#include "CreateObject.h"
#include "IPMStream.h"
#include "InterfacePtr.h"
#include "ModelFakes.h"
#include "NumoTerm.h"
#include "TableNameQuotingCases.h"
#include "numo/lang/Parser.h"

using modelfakes::kFakeContextBoss;

namespace {

std::string Text(const NumoTerm& term) { return term.GetAsString(0).GetUTF8String(); }

class TermTest : public modelfakes::ModelTest {
protected:
	void SetUp() override {
		ModelTest::SetUp();
		document = host->NewDocument();
		db = document.GetDataBase();
		modelfakes::TermLog().clear();
	}

	// A context of the document with the name.
	UID Context(const PMString& name) {
		UID uid = db->NewUID(kFakeContextBoss);
		InterfacePtr<INumoContext> context(db, uid, IID_INUMOCONTEXT);
		context->SetName(name);
		return uid;
	}
	UID Context(const char* name) {
		PMString text(name);
		// Marks the name as literal text, so that it is not looked up as a string key the way the
		// document's own context name is.
		text.SetTranslatable(kFalse);
		return Context(text);
	}

	UIDRef document;
	IDataBase* db = nullptr;
};

// A term counts columns from 1: its column c has the letters of the shared table's column c - 1.
TEST(TermColumns, BijectiveLetters) {
	// A row of -1 leaves the row out of the text, so only the letters remain. The null database
	// and invalid UID leave out the table prefix.
	auto lettersOf = [](int32 column) { return Text(NumoAddressTerm(nullptr, kInvalidUID, kFalse, -1, kFalse, column)); };
	for (const auto& c : numocases::kColumnLetterCases) {
		// Adding 1 to INT_MAX would overflow a signed integer, which is undefined behaviour, so
		// this case is skipped here and the largest column is checked by itself below.
		if (c.column == INT_MAX) continue;  // one past the largest column a term holds
		EXPECT_EQ(lettersOf(c.column + 1), c.letters) << c.column;
	}
	EXPECT_EQ(lettersOf(INT_MAX), "FXSHRXW");
	for (int32 column : numocases::kColumnsWithoutLetters) EXPECT_EQ(lettersOf(column + 1), "") << column;
	// Only capitals, and each column its own letters.
	std::u32string previous;
	// The range passes both places where the letters grow longer: 26 to 27 is Z to AA, and 702 to
	// 703 is ZZ to AAA. Each result is compared only with the one before it.
	for (int32 column = 1; column <= 2000; ++column) {
		std::u32string letters = numoterm::ColumnLetters(column);
		for (char32_t c : letters) ASSERT_TRUE(c >= U'A' && c <= U'Z') << column;
		ASSERT_NE(letters, previous) << column;
		previous = letters;
	}
}

// The row is printed one higher than stored, so row 9 with column 28 is AB10. A negative row drops
// the number together with its dollar sign, even when the row is absolute. Row INT_MAX must print
// as 2147483648, which means the 1 is added in a type wider than 32 bits.
TEST(TermCells, RowsColumnsAndDollars) {
	const struct {
		bool16 rowAbsolute;
		int32 row;
		bool16 columnAbsolute;
		int32 column;
		const char* text;
	} cases[] = {
		{kFalse, 0, kFalse, 1, "A1"},   {kTrue, 0, kTrue, 1, "$A$1"},     {kFalse, 9, kTrue, 28, "$AB10"},
		{kFalse, 99, kFalse, 3, "C100"}, {kTrue, -1, kFalse, 1, "A"},      {kTrue, -7, kTrue, 2, "$B"},
		{kTrue, INT_MAX, kFalse, 1, "A$2147483648"},
	};
	for (const auto& c : cases) {
		NumoAddressTerm term(nullptr, kInvalidUID, c.rowAbsolute, c.row, c.columnAbsolute, c.column);
		EXPECT_EQ(Text(term), c.text);
		EXPECT_EQ(term.GetType(), kNumoAddressTermType);
	}
}

TEST_F(TermTest, ContextNamesAreQuotedSoTheTextReadsBack) {
	for (const auto& c : numocases::kTableNameQuotingCases) {
		NumoAddressTerm term(db, Context(c.name), kFalse, 0, kFalse, 1);
		const std::string text = Text(term);
		EXPECT_EQ(text, std::string(c.inTerm) + ".A1") << c.name;
		// An empty name has its text checked above but is not parsed back.
		if (*c.name == 0) continue;
		// The model's parser reads the same table and cell back.
		numo::lang::ParseResult parsed = numo::lang::Parse(term.GetAsString(0).GetText());
		ASSERT_TRUE(parsed.Ok()) << text;
		ASSERT_EQ(parsed.root.Root().kind, numo::lang::NodeKind::kReference) << text;
		const numo::lang::Reference& reference = parsed.root.ReferenceOf(parsed.root.Root());
		ASSERT_TRUE(reference.table.has_value()) << text;
		EXPECT_EQ(*reference.table, PMString(c.name).GetText()) << text;
		// The parser counts columns from 0, so the term's column 1 comes back as 0.
		EXPECT_EQ(reference.first, (numo::lang::CellRef{0, 0, false, false})) << text;
	}
	EXPECT_TRUE(modelfakes::TermLog().empty());
	// Why a name that starts with a digit is quoted too: bare, it does not read as a table.
	numo::lang::ParseResult bare = numo::lang::Parse(U"2024.A1");
	// Holds if the parse fails, if it gives something other than a reference, or if the reference
	// has no table. The test does not depend on which of these happens.
	EXPECT_FALSE(bare.Ok() && bare.root.Root().kind == numo::lang::NodeKind::kReference &&
				 bare.root.ReferenceOf(bare.root.Root()).table);
}

TEST_F(TermTest, AContextNamedByAKeyIsTranslated) {
	// The document's own context is named by a string key.
	NumoAddressTerm global(db, UID(1), kFalse, 2, kFalse, 2);
	EXPECT_EQ(Text(global), "Global.B3");
	PMString shown("Shown");
	// Text marked as already translated is shown as it stands, unlike the key that names the
	// document's context.
	shown.SetTranslated();
	NumoAddressTerm translated(db, Context(shown), kFalse, 0, kFalse, 1);
	EXPECT_EQ(Text(translated), "Shown.A1");
}

TEST_F(TermTest, AContextTheDatabaseNoLongerHoldsGivesNoPrefix) {
	UID context = Context("Gone");
	db->DeleteUID(context);
	const struct {
		IDataBase* db;
		UID uid;
	} cases[] = {{db, context}, {nullptr, UID(1)}, {db, kInvalidUID}, {db, UID(999)}};
	for (const auto& c : cases) EXPECT_EQ(Text(NumoAddressTerm(c.db, c.uid, kFalse, 4, kFalse, 2)), "B5");
	EXPECT_TRUE(modelfakes::TermLog().empty());

	// A UID the database holds that is no context: logged once, and the text goes on without it.
	UID noContext = db->NewUID(modelfakes::kNoContextBoss);
	EXPECT_EQ(Text(NumoAddressTerm(db, noContext, kFalse, 4, kTrue, 2)), "$B5");
	ASSERT_EQ(modelfakes::TermLog().size(), 1u);
	EXPECT_NE(modelfakes::TermLog()[0].find("NumoTerm.h:"), std::string::npos);
	EXPECT_NE(modelfakes::TermLog()[0].find(" context"), std::string::npos);
}

TEST_F(TermTest, AddressEqualityIgnoresTheDollarFlags) {
	UID sales = Context("Sales");
	UID other = Context("Other");
	IDataBase* otherDB = host->NewDocument().GetDataBase();
	// The other terms are compared with this one, A1 of Sales. Row, column, context and database
	// each have to match. The same UID in another document is a different object, so the database
	// is part of the comparison.
	NumoAddressTerm a1(db, sales, kFalse, 0, kFalse, 1);
	const struct {
		NumoAddressTerm other;
		bool equal;
	} cases[] = {
		{NumoAddressTerm(db, sales, kTrue, 0, kTrue, 1), true},  {NumoAddressTerm(db, sales, kFalse, 1, kFalse, 1), false},
		{NumoAddressTerm(db, sales, kFalse, 0, kFalse, 2), false}, {NumoAddressTerm(db, other, kFalse, 0, kFalse, 1), false},
		{NumoAddressTerm(otherDB, sales, kFalse, 0, kFalse, 1), false},
	};
	for (const auto& c : cases) EXPECT_EQ(a1.IsEqual(&c.other) != kFalse, c.equal) << Text(c.other);
	EXPECT_FALSE(a1.IsEqual(nullptr));
	NumoNameTerm name(db, sales, WideString("A1"));
	EXPECT_FALSE(a1.IsEqual(&name));
	NumoTerm bare;
	EXPECT_FALSE(a1.IsEqual(&bare));
	// The base class calls nothing equal, not even the same object, so a type of term must bring
	// its own comparison.
	EXPECT_FALSE(bare.IsEqual(&bare));
}

TEST_F(TermTest, NameTermsCompareWithoutLetterCase) {
	UID sales = Context("Sales");
	NumoNameTerm total(db, sales, WideString("total"));
	EXPECT_EQ(total.GetType(), kNumoNameTermType);
	EXPECT_EQ(Text(total), "total");
	NumoNameTerm upper(db, sales, WideString("TOTAL"));
	NumoNameTerm elsewhere(db, UID(1), WideString("total"));
	NumoNameTerm sharp(db, sales, WideString("STRASSE"));
	// The literal is split because a hexadecimal escape takes in every hex digit that follows, and
	// the e would otherwise become part of it.
	NumoNameTerm german(db, sales, WideString("stra\xC3\x9F" "e"));
	EXPECT_TRUE(total.IsEqual(&upper));
	EXPECT_FALSE(total.IsEqual(&elsewhere));
	// In capitals the sharp s becomes SS, so the two names match although their lengths differ. A
	// comparison character by character would miss this.
	EXPECT_TRUE(sharp.IsEqual(&german));  // full case mapping
	EXPECT_FALSE(total.IsEqual(nullptr));
	// Comparing changes neither term.
	EXPECT_EQ(Text(total), "total");
	EXPECT_EQ(Text(german), "stra\xC3\x9F" "e");
}

TEST_F(TermTest, DuplicatesAreEqualAndFreedThroughTheBase) {
	UID sales = Context("Sales");
	// Holding the terms as NumoTerm means they are destroyed through the base class, which needs a
	// virtual destructor. The long name makes the term own allocated storage, so its copy has to
	// have storage of its own.
	std::unique_ptr<NumoTerm> terms[] = {std::make_unique<NumoAddressTerm>(db, sales, kTrue, 3, kFalse, 4),
										 std::make_unique<NumoNameTerm>(db, sales, WideString("A rather long name that "
																							  "needs storage of its own"))};
	for (const auto& term : terms) {
		std::unique_ptr<NumoTerm> copy(term->Duplicate());
		ASSERT_TRUE(copy);
		EXPECT_NE(copy.get(), term.get());
		EXPECT_EQ(copy->GetType(), term->GetType());
		EXPECT_TRUE(copy->IsEqual(term.get()));
		EXPECT_EQ(Text(*copy), Text(*term));
	}
	NumoTerm bare;
	// Duplicate gives null for a bare term, so code that copies a term of unknown type has to
	// check the result. Otherwise the caller owns the copy.
	EXPECT_EQ(bare.Duplicate(), nullptr);
	EXPECT_EQ(bare.GetType(), 0);
	EXPECT_TRUE(bare.GetAsString(0).IsEmpty());
	EXPECT_FALSE(bare.CanGetAsNumber());
}

TEST(TermNumbers, TheBaseGivesNoNumber) {
	NumoAddressTerm term(nullptr, kInvalidUID, kFalse, 0, kFalse, 1);
	EXPECT_FALSE(term.CanGetAsNumber());
	// The flag pointer is optional. When it is given, it is set to 1 to tell a missing number from
	// a real 0.
	EXPECT_EQ(term.GetAsNumber(nullptr), 0.0);
	int16 flag = 0;
	EXPECT_EQ(term.GetAsNumber(&flag), 0.0);
	EXPECT_EQ(flag, 1);
}

TEST_F(TermTest, StreamingCarriesCellOrNameButNotTheContext) {
	UID sales = Context("Sales");
	UID other = Context("Other");
	{
		NumoAddressTerm written(db, sales, kTrue, 41, kFalse, 703);
		InterfacePtr<IPMStream> out(StreamUtil::CreateMemoryWriteStream());
		written.ReadWrite(out);
		InterfacePtr<IPMStream> in(StreamUtil::CreateMemoryReadStream(StreamUtil::GetMemoryStreamBytes(out)));
		// The reading term starts with another cell and the opposite dollar flags, so a value that
		// was not transferred would show up. It keeps its own context, because the stream carries
		// none.
		NumoAddressTerm read(db, other, kFalse, 0, kTrue, 1);
		read.ReadWrite(in);
		EXPECT_FALSE(in->HasError());
		EXPECT_EQ(read.GetContextUID(), other);
		// Column 703 is the first with three letters, as 26 + 26 * 26 = 702 columns have one or
		// two. Row 41 prints as 42.
		EXPECT_EQ(Text(read), "Other.AAA$42");
		EXPECT_EQ(read.IsRowAbsolute(), kTrue);
		EXPECT_EQ(read.IsColumnAbsolute(), kFalse);
	}
	{
		// The euro sign takes three bytes in UTF-8, so this also shows that text beyond ASCII
		// survives the trip.
		NumoNameTerm written(db, sales, WideString("Rate \xE2\x82\xAC"));
		InterfacePtr<IPMStream> out(StreamUtil::CreateMemoryWriteStream());
		written.ReadWrite(out);
		InterfacePtr<IPMStream> in(StreamUtil::CreateMemoryReadStream(StreamUtil::GetMemoryStreamBytes(out)));
		NumoNameTerm read(db, other, WideString("old"));
		read.ReadWrite(in);
		EXPECT_EQ(Text(read), "Rate \xE2\x82\xAC");
		EXPECT_EQ(read.GetContextUID(), other);
	}
	// A bare term transfers nothing, and no term crashes on a nil stream.
	InterfacePtr<IPMStream> out(StreamUtil::CreateMemoryWriteStream());
	NumoTerm bare;
	bare.ReadWrite(out);
	EXPECT_TRUE(StreamUtil::GetMemoryStreamBytes(out).empty());
	NumoAddressTerm address;
	address.ReadWrite(nullptr);
	NumoNameTerm name;
	name.ReadWrite(nullptr);
}

}  // namespace
