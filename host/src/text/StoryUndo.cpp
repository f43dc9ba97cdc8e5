/*
 * Builds the undo of each kind of change to a story. Every entry point hands Record a maker, which
 * captures the old state by value and returns the step that puts it back; the model itself is held
 * by reference. The calls have to come before the change, since the maker reads the text as it
 * stands then.
 */
#include "text/StoryUndo.h"

#include <optional>

#include "CommandJournal.h"
#include "text/TextModel.h"

namespace host {

template <class Make>
void StoryUndo::Record(Make make) {
	// The version goes up even when nothing is recorded, and again on undo, so a restored story
	// never shows an earlier version number.
	++fModel.fVersion;
	IDataBase* db = fModel.DataBase();
	if (!db || !CommandJournal::IsRecording()) return;
	CommandJournal::RecordUndo(
		[&model = fModel, undo = make()]() mutable {
			undo();
			++model.fVersion;
		},
		db);
}

void StoryUndo::Whole() {
	Record([&model = fModel] {
		return [&model, text = model.fText, index = model.fIndex] {
			model.fText = text;
			model.fIndex = index;
		};
	});
}

void StoryUndo::Insertion(int32 position, int32 length) {
	// The runs are kept normalized, and what came in (text, an anchor, a table and its cells, cells) stands wholly in
	// the characters.
	Record([&model = fModel, position, length] { return [&model, position, length] { model.CutText(position, position + length); }; });
}

void StoryUndo::Deletion(int32 start, int32 end) {
	Record([&model = fModel, start, end] {
		return [&model, start, stretch = model.Extract(start, end)] { model.PutText(start, stretch, start, true); };
	});
}

void StoryUndo::Nothing() {
	Record([] { return [] {}; });
}

void StoryUndo::Runs(const ClassID& attrClass, int32 start, int32 end) {
	Record([&model = fModel, attrClass, start, end] {
		std::optional<RunList> old;
		if (model.fText.HasRuns(attrClass)) old = model.fText.RunsOf(attrClass, start, end);
		return [&model, attrClass, start, old = std::move(old)] {
			if (old)
				model.fText.PutRuns(attrClass, start, *old);
			else
				model.fText.DropRuns(attrClass);
		};
	});
}

}  // namespace host
