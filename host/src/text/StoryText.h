#pragma once

#include <map>
#include <string>
#include <vector>

#include "IAttrReport.h"
#include "InterfacePtr.h"
#include "text/MarkList.h"

namespace host {

// One stretch of equal override of one attribute class; no value means no override there.
struct AttrRun {
	int32 length = 0;
	InterfacePtr<IAttrReport> value;
};
using RunList = std::vector<AttrRun>;

// The characters of a story and the runs of their attribute overrides, one list of runs per attribute class.
//
// The characters are kept in a gap buffer: an edit moves the gap from the place of the last edit to its own, so edits
// near each other (a document read from its end to its front, results written one after the other) move little.
// The runs of a class are marks at the runs' starts (MarkList), kept normalized (two runs next to each other differ),
// so putting text in or taking it out moves them in logarithmic time wherever it is. A class with no override left
// has no runs.
class StoryText {
public:
	StoryText();

	int32 Length() const { return static_cast<int32>(fBuffer.size()) - fGapLength; }
	char32_t At(int32 index) const {
		return fBuffer[static_cast<std::size_t>(index < fGapStart ? index : index + fGapLength)];
	}
	std::u32string Substr(int32 start, int32 count) const;
	// The whole text in one piece, made again after a change when asked for.
	const std::u32string& Flat() const;
	void SetChar(int32 index, char32_t c);

	// Puts text in at position. The characters take the overrides of the character at inheritFrom, except for the
	// classes that runs gives (measured from position, over the whole text put in).
	void Put(int32 position, const std::u32string& text, int32 inheritFrom, const std::map<ClassID, RunList>& runs = {});
	// Takes the characters from start to end (exclusive) out, with their runs.
	void Cut(int32 start, int32 end);

	// The override of the class at the index (not counted, nil for none) and where its run ends.
	IAttrReport* OverrideAt(const ClassID& attrClass, int32 index, int32* runEnd = nullptr) const;
	void SetOverride(const ClassID& attrClass, int32 start, int32 end, IAttrReport* value);
	std::vector<ClassID> OverrideClasses() const;
	bool HasRuns(const ClassID& attrClass) const { return fRuns.count(attrClass) > 0; }
	// The runs of one class, or of every class that has runs, over start to end.
	RunList RunsOf(const ClassID& attrClass, int32 start, int32 end) const;
	std::map<ClassID, RunList> RunsOf(int32 start, int32 end) const;
	// Gives the class the runs over start to end; with none given, the class has no runs anywhere.
	void PutRuns(const ClassID& attrClass, int32 start, const RunList& runs);
	void DropRuns(const ClassID& attrClass) { fRuns.erase(attrClass); }

private:
	struct RunMark {
		static constexpr bool kKeyed = false;
		InterfacePtr<IAttrReport> value;
	};
	struct Runs {
		MarkList<RunMark> marks;
		int32 valued = 0;  // marks with a value
	};

	void MoveGap(int32 position);
	void InsertChars(int32 position, const std::u32string& text);
	// The index of the run that starts at the position, made when none does; Size() at the text's end.
	static std::size_t SplitAt(Runs& runs, int32 position, int32 length);
	static std::size_t RunIndexAt(const Runs& runs, int32 index) { return runs.marks.UpperBound(index) - 1; }
	// Joins the run at the index with the one before it when they have one value.
	static void JoinAt(Runs& runs, std::size_t index);
	static void Set(Runs& runs, std::size_t index, InterfacePtr<IAttrReport> value);
	static void InsertRun(Runs& runs, std::size_t index, int32 position, InterfacePtr<IAttrReport> value);

	std::u32string fBuffer;  // the characters, with the gap in the middle
	int32 fGapStart = 0;
	int32 fGapLength = 0;
	mutable std::u32string fFlat;
	mutable bool fFlatValid = false;
	std::map<ClassID, Runs> fRuns;
};

}  // namespace host
