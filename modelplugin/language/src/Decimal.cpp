/*
 * Rounds and prints doubles by way of their decimal digits instead of binary arithmetic.
 * SignificantDigits turns a positive magnitude into 15 digits and a point position, RoundDigits
 * shortens them, and the public functions lay the result out as fixed, scientific or general text.
 * RoundHalfAway parses that text back into a double. Signs and zero are handled outside the digit
 * helpers, which expect a finite value above 0.
 */
#include "Decimal.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <system_error>

namespace numo::lang::detail {

namespace {

constexpr int kSignificant = 15;

// The 15 significant digits of a finite positive x and the position of the decimal point: x = 0.digits * 10^point.
void SignificantDigits(double x, std::string& digits, int& point) {
	char buffer[64];
	std::snprintf(buffer, sizeof buffer, "%.*e", kSignificant - 1, x);
	digits.clear();
	digits.push_back(buffer[0]);
	// Skips the first digit and the separator without reading it, so a decimal comma from the
	// locale works too.
	const char* p = buffer + 2;
	while (*p >= '0' && *p <= '9') digits.push_back(*p++);
	// p is at the 'e'.
	point = std::atoi(p + 1) + 1;
}

// Keeps the first `keep` digits, rounding half away from zero; may carry into a new leading digit.
void RoundDigits(std::string& digits, int& point, int keep) {
	if (keep >= static_cast<int>(digits.size())) return;
	if (keep < 0) {
		digits.clear();
		return;
	}
	// The first dropped digit decides. With keep 0 it can still round up: 0.7 to no decimals drops
	// the 7, the carry inserts 1, and point moves from 0 to 1.
	const bool up = digits[static_cast<size_t>(keep)] >= '5';
	digits.resize(static_cast<size_t>(keep));
	if (!up) return;
	int i = keep - 1;
	while (i >= 0 && digits[static_cast<size_t>(i)] == '9') {
		digits[static_cast<size_t>(i)] = '0';
		--i;
	}
	if (i >= 0) {
		++digits[static_cast<size_t>(i)];
	} else {
		digits.insert(digits.begin(), '1');
		++point;
	}
}

}  // namespace

FixedDigits RoundToFixed(double magnitude, int decimals) {
	FixedDigits out;
	std::string digits;
	int point = 0;
	if (magnitude > 0) {
		SignificantDigits(magnitude, digits, point);
		RoundDigits(digits, point, point + decimals);
	}
	const auto digitAt = [&](int j) -> char {
		return j >= 0 && j < static_cast<int>(digits.size()) ? digits[static_cast<size_t>(j)] : '0';
	};
	if (digits.empty() || point <= 0) {
		out.integer = "0";
	} else {
		// Places that were rounded away read as 0: 1234 at -2 decimals leaves the digits 12 with
		// point 4, giving 1200.
		for (int j = 0; j < point; ++j) out.integer.push_back(digitAt(j));
		const size_t first = out.integer.find_first_not_of('0');
		out.integer = first == std::string::npos ? "0" : out.integer.substr(first);
	}
	for (int j = 0; j < decimals; ++j) out.fraction.push_back(digits.empty() ? '0' : digitAt(point + j));
	return out;
}

ScientificDigits RoundToScientific(double magnitude, int decimals) {
	ScientificDigits out;
	const int keep = std::max(decimals, 0) + 1;
	if (magnitude > 0) {
		std::string digits;
		int point = 0;
		SignificantDigits(magnitude, digits, point);
		RoundDigits(digits, point, keep);
		// Pads past 15 digits and cuts the extra digit of a carry: 9.96 with one decimal becomes
		// 100, cut to 10, with exponent 1.
		digits.resize(static_cast<size_t>(keep), '0');
		out.digits = digits;
		out.exponent = point - 1;
	} else {
		out.digits.assign(static_cast<size_t>(keep), '0');
	}
	return out;
}

double RoundHalfAway(double x, int decimals) {
	if (!std::isfinite(x)) return x;
	// Bounds the length of the fraction text; 330 places reach beyond the smallest double.
	decimals = std::clamp(decimals, -330, 330);
	const FixedDigits fixed = RoundToFixed(std::fabs(x), decimals);
	std::string text = fixed.integer;
	if (!fixed.fraction.empty()) text += "." + fixed.fraction;
	double value = 0;
	// Rounding the largest doubles up can leave the range of double; x is then kept.
	if (!ParseAsciiNumber(text, value)) return x;
	return x < 0 ? -value : value;
}

std::string GeneralText(double x) {
	if (x == 0) return "0";
	const double magnitude = std::fabs(x);
	std::string digits;
	int point = 0;
	SignificantDigits(magnitude, digits, point);
	const int exponent = point - 1;
	std::string text = x < 0 ? "-" : "";
	if (exponent >= kSignificant || exponent < -9) {
		const size_t last = digits.find_last_not_of('0');
		text.push_back(digits[0]);
		if (last != std::string::npos && last > 0) text += "." + digits.substr(1, last);
		char buffer[16];
		std::snprintf(buffer, sizeof buffer, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
		return text + buffer;
	}
	// Here point is at most 15, so the decimals are not negative, and exactly the 15 digits at
	// hand are kept without a second rounding.
	FixedDigits fixed = RoundToFixed(magnitude, kSignificant - point);
	const size_t last = fixed.fraction.find_last_not_of('0');
	text += fixed.integer;
	if (last != std::string::npos) text += "." + fixed.fraction.substr(0, last + 1);
	return text;
}

bool ParseAsciiNumber(const std::string& text, double& value) {
	if (text.empty()) return false;
	const char* first = text.data();
	const char* last = first + text.size();
	const auto result = std::from_chars(first, last, value, std::chars_format::general);
	return result.ec == std::errc() && result.ptr == last && std::isfinite(value);
}

}  // namespace numo::lang::detail
