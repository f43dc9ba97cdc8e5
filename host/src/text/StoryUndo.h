#pragma once

#include "BaseTypes.h"
#include "TypedID.h"

namespace host {

class TextModelImpl;

// How a story's changes are taken back when the command that made them fails. Each change records before it is made
// only what it changes: an insertion its place and length, a deletion within one thread the stretch it takes, an
// attribute change its class's runs over its range; a change that cannot tell so (moving cell texts, taking cells or
// tables out) keeps the whole story. Every change counts in the story's version, recorded or not.
class StoryUndo {
public:
	explicit StoryUndo(TextModelImpl& model) : fModel(model) {}
	StoryUndo(const StoryUndo&) = delete;
	StoryUndo& operator=(const StoryUndo&) = delete;

	void Whole();
	// Characters about to come in that nothing else changes: cutting them out again gives the story as it was.
	void Insertion(int32 position, int32 length);
	// A deletion within one thread, without structure: putting the stretch back gives the story as it was.
	void Deletion(int32 start, int32 end);
	void Runs(const ClassID& attrClass, int32 start, int32 end);
	// A change that changes nothing of the story itself (what its styles give changed): counted, nothing to undo.
	void Nothing();

private:
	// Counts the change and, inside a command, records the undo that make gives.
	template <class Make>
	void Record(Make make);

	TextModelImpl& fModel;
};

}  // namespace host
