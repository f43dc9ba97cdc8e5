/*
 * Stores a story's characters in a gap buffer and its attribute overrides as run marks, and edits
 * both together. Put and Cut change the runs of each class first, measured in the old text, then
 * the characters. Run edits share one pattern: SplitAt makes boundaries, marks are replaced or
 * moved, and JoinAt removes boundaries between equal values. The first run of a class starts at 0,
 * which SplitAt and RunIndexAt rely on, and valued has to match the marks with a value, as a class
 * is dropped when it reaches zero.
 */
#include "text/StoryText.h"

#include <algorithm>
#include <cstring>

#include "AttributeBossList.h"
#include "TextIDs.h"

namespace host {

namespace {

bool SameValue(const IAttrReport* a, const IAttrReport* b) {
	// Two missing values are equal, a missing and a present one are not; otherwise contents are
	// compared, so separate objects can still join.
	if (!a || !b) return a == b;
	return AttributeUtils::IsEqual(a, b) != 0;
}

// A counted reference of its own to a value held elsewhere.
InterfacePtr<IAttrReport> Held(IAttrReport* value) {
	if (value) value->AddRef();
	return InterfacePtr<IAttrReport>(value);
}

}  // namespace

StoryText::StoryText() : fBuffer(1, kTextChar_CR) {}

std::u32string StoryText::Substr(int32 start, int32 count) const {
	std::u32string out;
	out.reserve(static_cast<std::size_t>(count));
	const int32 end = start + count;
	// Clamping covers a gap before, inside or after the range. With a gap of 10 at 4, Substr(2, 5)
	// takes buffer places 2 to 3, then 14 to 16.
	const int32 split = std::clamp(fGapStart, start, end);
	out.append(fBuffer, static_cast<std::size_t>(start), static_cast<std::size_t>(split - start));
	out.append(fBuffer, static_cast<std::size_t>(split + fGapLength), static_cast<std::size_t>(end - split));
	return out;
}

const std::u32string& StoryText::Flat() const {
	if (!fFlatValid) {
		fFlat = Substr(0, Length());
		fFlatValid = true;
	}
	return fFlat;
}

void StoryText::SetChar(int32 index, char32_t c) {
	fBuffer[static_cast<std::size_t>(index < fGapStart ? index : index + fGapLength)] = c;
	fFlatValid = false;
}

// Only the characters between the old and new place are copied, by memmove because the two areas
// may overlap. The text reads the same afterwards, so fFlat stays valid.
void StoryText::MoveGap(int32 position) {
	char32_t* buffer = fBuffer.data();
	if (position < fGapStart) {
		std::memmove(buffer + position + fGapLength, buffer + position, static_cast<std::size_t>(fGapStart - position) * sizeof(char32_t));
	} else if (position > fGapStart) {
		std::memmove(buffer + fGapStart, buffer + fGapStart + fGapLength,
					 static_cast<std::size_t>(position - fGapStart) * sizeof(char32_t));
	}
	fGapStart = position;
}

void StoryText::InsertChars(int32 position, const std::u32string& text) {
	const int32 n = static_cast<int32>(text.size());
	if (fGapLength < n) {
		// A new buffer with the gap at the place, twice as long as the text needs.
		const int32 length = Length();
		const int32 gap = std::max(n, length + n);
		std::u32string grown;
		grown.reserve(static_cast<std::size_t>(length + gap));
		grown.append(Substr(0, position));
		grown.append(static_cast<std::size_t>(gap), U'\0');
		grown.append(Substr(position, length - position));
		fBuffer = std::move(grown);
		// The gap fields change only now, since Substr above read the old buffer through them.
		fGapStart = position;
		fGapLength = gap;
	} else {
		MoveGap(position);
	}
	std::copy(text.begin(), text.end(), fBuffer.begin() + fGapStart);
	fGapStart += n;
	fGapLength -= n;
	fFlatValid = false;
}

std::size_t StoryText::SplitAt(Runs& runs, int32 position, int32 length) {
	// A mark at the text's end would be an empty run, so none is made.
	if (position >= length) return runs.marks.Size();
	const std::size_t at = runs.marks.LowerBound(position);
	if (at < runs.marks.Size() && runs.marks.At(at).position == position) return at;
	// The new mark repeats the value of the run it splits: marks at 0 and 10 split at 4 become 0,
	// 4 and 10. Callers join again afterwards.
	InsertRun(runs, at, position, runs.marks.At(at - 1).payload.value);
	return at;
}

void StoryText::InsertRun(Runs& runs, std::size_t index, int32 position, InterfacePtr<IAttrReport> value) {
	if (value) ++runs.valued;
	runs.marks.Insert(index, position, RunMark{std::move(value)});
}

void StoryText::Set(Runs& runs, std::size_t index, InterfacePtr<IAttrReport> value) {
	InterfacePtr<IAttrReport>& held = runs.marks.PayloadAt(index).value;
	// Counted before the move, while both the old and the new value can still be tested.
	runs.valued += (value ? 1 : 0) - (held ? 1 : 0);
	held = std::move(value);
}

void StoryText::JoinAt(Runs& runs, std::size_t index) {
	if (index == 0 || index >= runs.marks.Size()) return;
	if (!SameValue(runs.marks.At(index - 1).payload.value, runs.marks.At(index).payload.value)) return;
	if (runs.marks.At(index).payload.value) --runs.valued;
	// A run ends where the next mark starts, so erasing the later mark lengthens the earlier run.
	runs.marks.Erase(index, index + 1);
}

void StoryText::Put(int32 position, const std::u32string& text, int32 inheritFrom, const std::map<ClassID, RunList>& given) {
	const int32 n = static_cast<int32>(text.size());
	if (n == 0) return;
	const int32 length = Length();
	for (auto& [cls, runs] : fRuns) {
		auto it = given.find(cls);
		if (it == given.end()) {
			// A longer run makes no new boundary: the runs stay as normalized as they were.
			runs.marks.Shift(RunIndexAt(runs, inheritFrom) + 1, n);
			continue;
		}
		const std::size_t at = SplitAt(runs, position, length);
		runs.marks.Shift(at, n);
		int32 offset = 0;
		std::size_t next = at;
		for (const AttrRun& run : it->second) {
			if (run.length <= 0) continue;
			InsertRun(runs, next++, position + offset, run.value);
			offset += run.length;
		}
		// The later boundary is joined first, because an erase there leaves the index at
		// unchanged.
		JoinAt(runs, next);
		JoinAt(runs, at);
	}
	for (const auto& [cls, list] : given) {
		// Classes that had runs were handled above; a list without values would only create a
		// class with no override.
		if (fRuns.count(cls) || std::none_of(list.begin(), list.end(), [](const AttrRun& r) { return r.value; }))
			continue;
		Runs& runs = fRuns[cls];
		// SplitAt needs a run to copy from, so a valueless one covers the old text first.
		InsertRun(runs, 0, 0, InterfacePtr<IAttrReport>());
		const std::size_t at = SplitAt(runs, position, length);
		runs.marks.Shift(at, n);
		int32 offset = 0;
		std::size_t next = at;
		for (const AttrRun& run : list) {
			if (run.length <= 0) continue;
			InsertRun(runs, next++, position + offset, run.value);
			offset += run.length;
		}
		JoinAt(runs, next);
		JoinAt(runs, at);
	}
	InsertChars(position, text);
}

void StoryText::Cut(int32 start, int32 end) {
	const int32 n = end - start;
	if (n <= 0) return;
	const int32 length = Length();
	for (auto it = fRuns.begin(); it != fRuns.end();) {
		Runs& runs = it->second;
		const std::size_t from = SplitAt(runs, start, length);
		// Splitting at end second keeps from valid, as a new mark can only come after it.
		const std::size_t to = SplitAt(runs, end, length);
		for (std::size_t i = from; i < to; ++i)
			if (runs.marks.At(i).payload.value) --runs.valued;
		runs.marks.Erase(from, to);
		runs.marks.Shift(from, -n);
		JoinAt(runs, from);
		it = runs.valued == 0 ? fRuns.erase(it) : std::next(it);
	}
	MoveGap(start);
	// The cut characters now lie right behind the gap, so widening it takes them out without
	// copying.
	fGapLength += n;
	fFlatValid = false;
}

IAttrReport* StoryText::OverrideAt(const ClassID& attrClass, int32 index, int32* runEnd) const {
	auto it = fRuns.find(attrClass);
	if (it == fRuns.end() || index < 0 || index >= Length()) {
		if (runEnd) *runEnd = Length();
		return nullptr;
	}
	const MarkList<RunMark>& marks = it->second.marks;
	const std::size_t at = RunIndexAt(it->second, index);
	if (runEnd) *runEnd = at + 1 < marks.Size() ? marks.At(at + 1).position : Length();
	// At returns a copy of the mark, but the list still holds the value after that copy is gone.
	return marks.At(at).payload.value.get();
}

void StoryText::SetOverride(const ClassID& attrClass, int32 start, int32 end, IAttrReport* value) {
	const int32 length = Length();
	start = std::clamp(start, 0, length);
	end = std::clamp(end, start, length);
	if (start == end) return;
	auto it = fRuns.find(attrClass);
	if (it == fRuns.end()) {
		if (!value) return;
		it = fRuns.emplace(attrClass, Runs()).first;
		InsertRun(it->second, 0, 0, InterfacePtr<IAttrReport>());
	}
	Runs& runs = it->second;
	const std::size_t from = SplitAt(runs, start, length);
	const std::size_t to = SplitAt(runs, end, length);
	for (std::size_t i = from + 1; i < to; ++i)
		if (runs.marks.At(i).payload.value) --runs.valued;
	// The mark at from is kept and given the new value. With A on 0 to 10 of 20 characters,
	// setting B on 5 to 15 leaves marks at 0 (A), 5 (B) and 15 (none).
	runs.marks.Erase(from + 1, to);
	Set(runs, from, Held(value));
	JoinAt(runs, from + 1);
	JoinAt(runs, from);
	if (runs.valued == 0) fRuns.erase(it);
}

std::vector<ClassID> StoryText::OverrideClasses() const {
	std::vector<ClassID> classes;
	for (const auto& [cls, runs] : fRuns) classes.push_back(cls);
	return classes;
}

RunList StoryText::RunsOf(const ClassID& attrClass, int32 start, int32 end) const {
	RunList part;
	auto it = fRuns.find(attrClass);
	if (it == fRuns.end() || start >= end) {
		// A class without runs still gives one valueless stretch, so the lengths add up to the
		// range.
		if (start < end) part.push_back(AttrRun{end - start, {}});
		return part;
	}
	const MarkList<RunMark>& marks = it->second.marks;
	const std::size_t first = RunIndexAt(it->second, start);
	const std::size_t last = marks.LowerBound(end);
	int32 at = start;
	IAttrReport* value = nullptr;
	marks.ForEach(first, last, [&](const MarkList<RunMark>::Mark& mark) {
		const int32 from = std::max(mark.position, start);
		// Each mark closes the stretch before it, and the last is closed after the walk. With A at
		// 0 and B at 10, the range 4 to 12 gives A for 6 and B for 2.
		if (from > at) part.push_back(AttrRun{from - at, Held(value)});
		at = from;
		value = mark.payload.value.get();
	});
	if (end > at) part.push_back(AttrRun{end - at, Held(value)});
	return part;
}

std::map<ClassID, RunList> StoryText::RunsOf(int32 start, int32 end) const {
	std::map<ClassID, RunList> runs;
	for (const auto& [cls, list] : fRuns) runs.emplace(cls, RunsOf(cls, start, end));
	return runs;
}

void StoryText::PutRuns(const ClassID& attrClass, int32 start, const RunList& runs) {
	int32 at = start;
	for (const AttrRun& run : runs) {
		// A run without a value clears the overrides on its stretch, and one of length zero
		// changes nothing.
		SetOverride(attrClass, at, at + run.length, run.value);
		at += run.length;
	}
}

}  // namespace host
