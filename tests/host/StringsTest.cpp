/*
 * Puts string classes, character classes and memory streams through their public calls and
 * compares the results with literal values. Translation and stream tests run on the host fixture,
 * since keys are looked up in string tables the host has loaded; the others build their strings
 * directly. Within the stream test order matters, as a stream holds only values one after another
 * and must be read as it was written.
 */
#include "HostFixture.h"
#include "IPMStream.h"
#include "InterfacePtr.h"
#include "PMString.h"
#include "WideString.h"

using StringsTest = HostFixture;

TEST_F(StringsTest, KeysAreTranslatedFromThePlugInsStringTables) {
	PMString key("qy14f7kTestGreetingKey");
	key.Translate();
	EXPECT_EQ(key.GetUTF8String(), "Hello");
	EXPECT_TRUE(key.HasTranslated());

	// Both this flag and the translated mark below must be set before Translate, which then leaves
	// the key as the text.
	PMString kept("qy14f7kTestGreetingKey");
	kept.SetTranslatable(kFalse);
	kept.Translate();
	EXPECT_EQ(kept.GetUTF8String(), "qy14f7kTestGreetingKey");

	PMString shown("qy14f7kTestGreetingKey");
	shown.SetTranslated();
	shown.Translate();
	EXPECT_EQ(shown.GetUTF8String(), "qy14f7kTestGreetingKey") << "a string marked translated is shown as it stands";

	PMString unknown("no such key");
	unknown.Translate();
	EXPECT_EQ(unknown.GetUTF8String(), "no such key");
}

TEST(WideStringTest, RoundTripsAnyUnicodeTextLosslessly) {
	const std::string texts[] = {"", "plain", "Größe", "\xF0\x9F\x98\x80 emoji", "日本語", "\xE2\x80\xAF"};
	for (const std::string& text : texts) {
		WideString wide(text.c_str());
		PMString pm(wide);
		// The trip is checked twice: back to WideString, and as UTF-8 bytes, so a loss in either
		// class shows.
		EXPECT_EQ(WideString(pm), wide) << text;
		EXPECT_EQ(pm.GetUTF8String(), text);
	}
	EXPECT_EQ(WideString("\xF0\x9F\x98\x80").CharCount(), 1) << "one code point per character";
	EXPECT_EQ(TextUtf8::Decode("\xC3"), U"\uFFFD") << "ill-formed input is replaced, not trusted";
}

TEST(WideStringTest, UpperCaseAndCharacterClassesFollowUnicode) {
	WideString s("straße total");
	// The text grows here: ß becomes SS, so 12 characters turn into 13.
	s.ToUpper();
	EXPECT_EQ(s.GetUTF8String(), "STRASSE TOTAL");
	EXPECT_TRUE(UnicodeClass::IsLetter(U'é'));
	EXPECT_TRUE(UnicodeClass::IsLetter(U'Ж'));
	EXPECT_FALSE(UnicodeClass::IsLetter(U'_'));
	EXPECT_TRUE(UnicodeClass::IsRomanDigit(U'7'));
	EXPECT_FALSE(UnicodeClass::IsRomanDigit(U'٣')) << "other scripts' digits are no roman digits";
}

TEST(PMStringTest, NumberConversionReadsWhatItCan) {
	// Trailing letters keep the number read so far but set the error, while a number too large is
	// cut to INT32_MAX without one.
	struct Case {
		const char* text;
		int32 value;
		int32 error;
	} cases[] = {{"42", 42, 0}, {" -7", -7, 0}, {"12abc", 12, 1}, {"abc", 0, 1}, {"", 0, 1}, {"99999999999", INT32_MAX, 0}};
	for (const Case& c : cases) {
		// Starts at -1, which no case expects, so a call that leaves the error unset fails.
		int32 error = -1;
		EXPECT_EQ(PMString(c.text).GetAsNumber(&error), c.value) << c.text;
		EXPECT_EQ(error, c.error) << c.text;
	}
	PMString s("Count: ");
	s.AppendNumber(3);
	EXPECT_EQ(s.GetUTF8String(), "Count: 3");
	// The count of 99 is cut to the two characters left after index 1.
	EXPECT_EQ(PMString("abc").Substring(1, 99).GetUTF8String(), "bc");
	PMString r("abc");
	r.Remove(5, 2);
	EXPECT_EQ(r.GetUTF8String(), "abc") << "out of range edits are no-ops";
}

TEST_F(StringsTest, StreamsReadBackWhatWasWrittenAndStopAtTheEnd) {
	InterfacePtr<IPMStream> out(StreamUtil::CreateMemoryWriteStream());
	bool16 flag = kTrue;
	int16 small = -3;
	int32 number = 123456;
	WideString text("Zoë");
	out->XferBool(flag);
	out->XferInt16(small);
	out->XferInt32(number);
	// ReadWrite serves both directions; the stream it is given decides whether the text is written
	// or filled.
	text.ReadWrite(out);

	InterfacePtr<IPMStream> in(StreamUtil::CreateMemoryReadStream(StreamUtil::GetMemoryStreamBytes(out)));
	bool16 flag2 = kFalse;
	int16 small2 = 0;
	int32 number2 = 0;
	WideString text2;
	in->XferBool(flag2);
	in->XferInt16(small2);
	in->XferInt32(number2);
	text2.ReadWrite(in);
	EXPECT_EQ(flag2, kTrue);
	EXPECT_EQ(small2, -3);
	EXPECT_EQ(number2, 123456);
	EXPECT_EQ(text2, text);
	EXPECT_FALSE(in->HasError());
	// Starts at 9 so that the 0 expected below proves the failed read cleared it.
	int32 past = 9;
	in->XferInt32(past);
	EXPECT_TRUE(in->HasError());
	EXPECT_EQ(past, 0);

	// A length that promises more than the stream holds reads what is there.
	InterfacePtr<IPMStream> lying(StreamUtil::CreateMemoryWriteStream());
	// The stream holds only this length, 1073741824, and no characters after it.
	int32 huge = 1 << 30;
	lying->XferInt32(huge);
	InterfacePtr<IPMStream> back(StreamUtil::CreateMemoryReadStream(StreamUtil::GetMemoryStreamBytes(lying)));
	WideString empty;
	empty.ReadWrite(back);
	EXPECT_TRUE(empty.IsEmpty());
}
