/*
 * Shares one immutable object among equal result formats, found by hash and then by full
 * comparison, and counts generations so that a holder can tell when its format is out of date.
 */
#include "NumoFormatCache.h"

#include <functional>
#include <string_view>

namespace numomodel {

void FormatCache::Outdate() {
	++fGeneration;
	// Formats still held elsewhere live on through their shared pointers.
	fKept.clear();
}

std::shared_ptr<const ResultFormat> FormatCache::Keep(const ResultFormat& format) {
	auto it = fKept.find(format);
	if (it == fKept.end()) it = fKept.emplace(format, std::make_shared<const ResultFormat>(format)).first;
	return it->second;
}

std::size_t FormatCache::Hash::operator()(const ResultFormat& f) const {
	const numo::lang::NumberFormat& n = f.number;
	// Fields left out here would only cause more collisions, since equality decides; a field that
	// equality ignores must not be added.
	std::size_t h = std::hash<int64_t>()((int64_t{n.formatType} << 32) ^ (int64_t{n.decimalPlaces} << 16) ^ n.leadingZeros);
	auto mix = [&h](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
	mix(std::hash<uint32_t>()(static_cast<uint32_t>(n.decimalSymbol) ^ (static_cast<uint32_t>(n.thousandsSymbol) << 1)));
	mix(n.useThousandsSeparator ? 1 : 0);
	for (const std::u32string* text : {&n.currencyFormat, &n.percentageFormat, &n.customFormat, &n.positiveFormat, &n.negativeFormat})
		mix(std::hash<std::u32string_view>()(*text));
	mix(std::hash<uint32_t>()(f.positiveStyle.Get() ^ (f.negativeStyle.Get() << 1)));
	return h;
}

}  // namespace numomodel
