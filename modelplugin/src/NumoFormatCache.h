#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

#include "UID.h"
#include "numo/lang/NumberFormat.h"

namespace numomodel {

// How a formula's result shows, as the format attributes at its anchor give it: the number format and the
// character styles for positive and negative results.
struct ResultFormat {
	numo::lang::NumberFormat number;
	UID positiveStyle = kInvalidUID;
	UID negativeStyle = kInvalidUID;
	friend bool operator==(const ResultFormat&, const ResultFormat&) = default;
};

// The result formats a document's formulas keep, each distinct one once. A formula keeps its format until an
// attribute of its text changes (the model's document observer tells it) or the generation goes up, which the
// observer makes happen when the document's default attributes change.
class FormatCache {
public:
	uint64 Generation() const { return fGeneration; }
	// Every kept format is out of date.
	void Outdate();
	// The one format equal to this one.
	std::shared_ptr<const ResultFormat> Keep(const ResultFormat& format);

private:
	struct Hash {
		std::size_t operator()(const ResultFormat& format) const;
	};
	uint64 fGeneration = 1;
	std::unordered_map<ResultFormat, std::shared_ptr<const ResultFormat>, Hash> fKept;
};

}  // namespace numomodel
