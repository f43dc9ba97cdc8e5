/*
 * Checks the text FormatNumber and FormatValue make of a value under a NumberFormat, and whether
 * ShowsAsNegative agrees with that text. Type builds a format with defaults apart from its type,
 * the tests change single fields of it, and Show returns the result as a std::string to compare.
 * The fields set in a test stay set for the checks after them, so the order of the lines counts
 * until the format is assigned anew.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "FakeDocument.h"

namespace numo::lang::testing {
namespace {

// Leaves the other fields at their defaults, on which the expected texts rest: two decimals, "."
// as the decimal symbol, no grouping. The type is stored as a plain integer, which lets a later
// test set a value such as 9.
NumberFormat Type(FormatType type) {
	NumberFormat format;
	format.formatType = static_cast<int32_t>(type);
	return format;
}

std::string Show(double number, const NumberFormat& format) {
	return S(FormatNumber(number, format));
}

TEST(NumberFormat, GeneralShowsUpTo15SignificantDigits) {
	NumberFormat format = Type(FormatType::kGeneral);
	EXPECT_EQ(Show(1234.5, format), "1234.5");
	EXPECT_EQ(Show(1.0 / 3, format), "0.333333333333333");
	// The sum is 0.30000000000000004 as a double; rounded to 15 significant digits it is 0.3
	// followed by zeros, which are dropped.
	EXPECT_EQ(Show(0.1 + 0.2, format), "0.3");
	EXPECT_EQ(Show(-2.5, format), "-2.5");
	EXPECT_EQ(Show(0, format), "0");
	EXPECT_EQ(Show(1e20, format), "1E+20");
	EXPECT_EQ(Show(1.5e-12, format), "1.5E-12");
	format.decimalSymbol = U',';
	format.negativeFormat = U"(#)";
	// The negative pattern replaces the minus sign, with the digits where "#" stands, and the
	// general type obeys it and the decimal symbol too.
	EXPECT_EQ(Show(-1234.5, format), "(1234,5)");
}

TEST(NumberFormat, NumberUsesDecimalsLeadingZerosAndGrouping) {
	NumberFormat format = Type(FormatType::kNumber);
	EXPECT_EQ(Show(1234567.891, format), "1234567.89");
	// The double nearest 2.675 lies slightly below it, so rounding its exact binary value would
	// give 2.67. The expected 2.68 needs rounding that starts from the decimal digits.
	EXPECT_EQ(Show(2.675, format), "2.68");
	// The sign is settled after rounding: nothing but zeros is left, so no minus appears.
	EXPECT_EQ(Show(-0.001, format), "0.00");
	format.useThousandsSeparator = true;
	EXPECT_EQ(Show(1234.567, format), "1,234.57");
	// Rounding comes before grouping, as the carry turns three integer digits into four and so
	// calls for a separator.
	EXPECT_EQ(Show(999.999, format), "1,000.00");
	format.decimalSymbol = U',';
	format.thousandsSymbol = U'.';
	EXPECT_EQ(Show(-1234567.5, format), "-1.234.567,50");
	format = Type(FormatType::kNumber);
	format.decimalPlaces = 0;
	format.leadingZeros = 3;
	// leadingZeros is the least number of integer digits: 7 is padded to three, while 1234 on the
	// next line is not cut.
	EXPECT_EQ(Show(7, format), "007");
	EXPECT_EQ(Show(1234, format), "1234");
	format.decimalPlaces = 2;
	format.leadingZeros = 0;
	EXPECT_EQ(Show(0.5, format), ".50");
	// Without decimals, zero still shows a digit, as a result never shows as nothing.
	format.decimalPlaces = 0;
	EXPECT_EQ(Show(0.4, format), "0");
	EXPECT_EQ(Show(-0.4, format), "0");
	// A half rounds away from zero; rounding to the even neighbour would give 0.
	EXPECT_EQ(Show(0.5, format), "1");
	EXPECT_EQ(Show(0.004, Type(FormatType::kPercentage)), "0.40%");
	NumberFormat bare = Type(FormatType::kCurrency);
	bare.decimalPlaces = 0;
	bare.leadingZeros = 0;
	EXPECT_EQ(Show(0.4, bare), "$0");
	bare.formatType = static_cast<int32_t>(FormatType::kPercentage);
	// The fields set for the currency case still hold, so 0.4 percent rounds to 0 and keeps its
	// one digit.
	EXPECT_EQ(Show(0.004, bare), "0%");
	format.decimalPlaces = 2;
	format.negativeFormat = U"(#)";
	format.positiveFormat = U"+#";
	EXPECT_EQ(Show(-1.5, format), "(1.50)");
	EXPECT_EQ(Show(1.5, format), "+1.50");
}

TEST(NumberFormat, CurrencyAndPercentagePlaceTheNumberIntoTheirPattern) {
	NumberFormat format = Type(FormatType::kCurrency);
	format.useThousandsSeparator = true;
	format.currencyFormat = U("# €");
	EXPECT_EQ(Show(1234.5, format), "1,234.50 €");
	format.currencyFormat = U"$#";
	// The currency pattern is filled first and the negative pattern goes around it, hence the
	// minus before the "$".
	EXPECT_EQ(Show(-3, format), "-$3.00");
	format.currencyFormat = U"USD";  // no "#": the number alone
	EXPECT_EQ(Show(3, format), "3.00");

	format = Type(FormatType::kPercentage);
	format.decimalPlaces = 1;
	format.percentageFormat = U"# %";
	format.useThousandsSeparator = true;  // percentages are not grouped
	EXPECT_EQ(Show(0.256, format), "25.6 %");
	// This value shows the lack of grouping, as 1250.0 has the four integer digits that a
	// separator would need.
	EXPECT_EQ(Show(12.5, format), "1250.0 %");
	EXPECT_EQ(Show(-0.5, format), "-50.0 %");
}

TEST(NumberFormat, ScientificShowsMantissaAndExponent) {
	NumberFormat format = Type(FormatType::kScientific);
	EXPECT_EQ(Show(12345, format), "1.23E+04");
	EXPECT_EQ(Show(0, format), "0.00E+00");
	// The mantissa rounds up to 10.00, so it has to be brought back to 1.00 and the exponent
	// raised by one.
	EXPECT_EQ(Show(9.999, format), "1.00E+01");
	format.decimalPlaces = 1;
	EXPECT_EQ(Show(0.000123, format), "1.2E-04");
	// The exponent has at least two digits and takes a third when it needs one.
	EXPECT_EQ(Show(1e300, format), "1.0E+300");
	format.decimalPlaces = 0;
	EXPECT_EQ(Show(-12345, format), "-1E+04");
}

TEST(NumberFormat, CustomPatterns) {
	const struct {
		// Semicolons part the sections for positive, negative and zero. With two sections zero
		// takes the first; with one, a negative number gets a minus. Digits fill the placeholders
		// from the right across literal characters, as in the telephone pattern, and integer
		// digits beyond the placeholders still show: ".00" gives 12.50.
		const char* pattern;
		double number;
		const char* shown;
	} cases[] = {
		{"#,##0.00", 1234.5, "1,234.50"},
		{"#,##0.00", -1234567.5, "-1,234,567.50"},
		{"0.0#", 1.5, "1.5"},
		{"0.0#", 1.25, "1.25"},
		{"0.0#", 1.255, "1.26"},
		{"000", 7, "007"},
		{"#", 0, ""},
		{".00", 12.5, "12.50"},
		{"(000) 000-0000", 5551234567, "(555) 123-4567"},
		{"0.00;(0.00);zero", -1.5, "(1.50)"},
		{"0.00;(0.00);zero", 0, "zero"},
		{"0.00;(0.00)", 0, "0.00"},
		{"0%", 0.25, "25%"},
		{"\"Total: \"0", 5, "Total: 5"},
		{"\\#0", 5, "#5"},
		{"0", -5, "-5"},
		{"0", -0.4, "0"},
		{"N/A", 3, "N/A"},
		// Malformed: shown as the general type shows the number.
		{"\"abc", 1234.5, "1234.5"},
		{"0.0.0", 1234.5, "1234.5"},
		{"0;0;0;0", 1234.5, "1234.5"},
		{"0\\", 1234.5, "1234.5"},
	};
	for (const auto& c : cases) {
		NumberFormat format = Type(FormatType::kCustom);
		format.customFormat = U(c.pattern);
		EXPECT_EQ(Show(c.number, format), c.shown) << c.pattern << " " << c.number;
	}
	NumberFormat other;
	other.formatType = 9;  // any other type is a custom one
	other.customFormat = U"0.000";
	EXPECT_EQ(Show(2, other), "2.000");
	other.customFormat.clear();
	// An empty pattern falls back to the general type; the three decimals of the pattern before
	// are gone.
	EXPECT_EQ(Show(2.5, other), "2.5");
}

TEST(NumberFormat, OutOfRangeSettingsAreClampedOrReplaced) {
	NumberFormat format = Type(FormatType::kNumber);
	format.decimalPlaces = 40;
	// Decimals are capped at 15.
	EXPECT_EQ(Show(1, format), "1.000000000000000");
	format.decimalPlaces = -3;
	// A negative count of decimals acts as 0, so 1.5 rounds to 2.
	EXPECT_EQ(Show(1.5, format), "2");
	format.leadingZeros = 1000;
	// Integer digits are capped at 64, here 63 zeros and the 1; the decimals are still at -3 and
	// so none show.
	EXPECT_EQ(Show(1, format), std::string(63, '0') + "1");
	format = Type(FormatType::kNumber);
	format.decimalSymbol = 0;
	// The last Unicode code point is 0x10FFFF, so this value is no character. Like the 0 above it
	// gives way to the default symbol.
	format.thousandsSymbol = 0x110000;
	format.useThousandsSeparator = true;
	EXPECT_EQ(Show(1234.5, format), "1,234.50");
	EXPECT_EQ(Show(std::numeric_limits<double>::infinity(), format), "Infinity");
	EXPECT_EQ(Show(std::numeric_limits<double>::quiet_NaN(), format), "NaN");
	// Multiplying by 100 overflows the double, and the infinity shows without a percent sign.
	EXPECT_EQ(Show(std::numeric_limits<double>::max(), Type(FormatType::kPercentage)), "Infinity");
}

TEST(NumberFormat, ValuesOtherThanNumbers) {
	const NumberFormat format = Type(FormatType::kCurrency);
	EXPECT_EQ(S(FormatValue(Value::Text(U"abc"), format)), "abc");
	EXPECT_EQ(S(FormatValue(Value::Boolean(true), format)), "TRUE");
	// An error shows its message, and like text and booleans it ignores the currency format.
	EXPECT_EQ(S(FormatValue(Value::Error(ErrorKind::kDivisionByZero, U"Division by zero"), format)), "Division by zero");
	EXPECT_EQ(S(FormatValue(Value::Empty(), format)), "");
	EXPECT_EQ(S(FormatValue(Value::Number(2), format)), "$2.00");
}

TEST(NumberFormat, NegativeIsWhatShowsTheNegativePattern) {
	NumberFormat custom = Type(FormatType::kCustom);
	custom.customFormat = U"0.00;(0.00)";
	const struct {
		double number;
		NumberFormat format;
		// Judged on the rounded text: with two decimals -0.001 shows as 0.00 and is not negative,
		// while -0.005 rounds to 0.01 and is. A percentage is multiplied first, so -0.0001 becomes
		// -0.01% and counts.
		bool negative;
	} cases[] = {
		{-1, Type(FormatType::kGeneral), true},     {-1e-300, Type(FormatType::kGeneral), true},
		{-0.001, Type(FormatType::kNumber), false}, {-0.005, Type(FormatType::kNumber), true},
		{-0.00001, Type(FormatType::kPercentage), false}, {-0.0001, Type(FormatType::kPercentage), true},
		{-0.001, Type(FormatType::kCurrency), false}, {-1e-9, Type(FormatType::kScientific), true},
		{0, Type(FormatType::kNumber), false},      {2, Type(FormatType::kNumber), false},
		{-1, custom, true},                          {1, custom, false},
	};
	for (const auto& c : cases) {
		EXPECT_EQ(ShowsAsNegative(c.number, c.format), c.negative) << c.number << " type " << c.format.formatType;
		// The answer is the pattern the text took.
		NumberFormat marked = c.format;
		marked.negativeFormat = U"N#";
		// A custom format has its negative form in the second section of its own pattern, so the
		// "N" marker says nothing about it.
		if (marked.formatType != static_cast<int32_t>(FormatType::kCustom)) {
			EXPECT_EQ(FormatNumber(c.number, marked).front() == U'N', c.negative) << c.number;
		}
	}
}

}  // namespace
}  // namespace numo::lang::testing
