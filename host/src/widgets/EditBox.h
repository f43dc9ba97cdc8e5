#pragma once

#include <string>

#include "CPMUnknown.h"
#include "IEditBoxAttributes.h"
#include "ITextControlData.h"

namespace host {
namespace ui {

// The text of an edit box, which remembers whether it was typed into since it was last committed.
class EditBoxText final : public CPMUnknown<ITextControlData> {
public:
	explicit EditBoxText(IPMUnknown* boss) : CPMUnknown<ITextControlData>(boss) {}

	void SetString(const PMString& text, bool16 invalidate = kTrue, bool16 notifyOfChange = kTrue,
				   bool16 notifyDuringTyping = kFalse) override;
	const PMString& GetString() const override { return fText; }

	// The user's typing: replaces the characters from start to end by the typed ones, in place, puts the caret after
	// them and broadcasts the change. A key costs what it changes, not a copy of the whole text.
	void Type(int32 start, int32 end, const std::u32string& typed);
	// Sends kTextCommittedMessage when the text was typed into since it was last committed.
	void Commit();
	bool IsChanged() const { return fChanged; }

private:
	void Broadcast(const ClassID& message);

	PMString fText;
	bool fChanged = false;
};

class EditBoxSelection final : public CPMUnknown<IEditBoxAttributes> {
public:
	explicit EditBoxSelection(IPMUnknown* boss) : CPMUnknown<IEditBoxAttributes>(boss) {}

	int32 GetSelectionStart() const override;
	int32 GetSelectionEnd() const override;
	void SetSelection(int32 start, int32 end) override;
	void SelectAll() override;
	int32 GetMaxNumChars() const override { return fMaxChars; }
	void SetMaxNumChars(int32 count) override { fMaxChars = count < 0 ? 0 : count; }

private:
	int32 TextLength() const;

	int32 fStart = 0;
	int32 fEnd = 0;
	int32 fMaxChars = 0;
};

// The host's parts of an edit box, or nil for a widget that is none.
EditBoxText* EditBoxTextOf(const IPMUnknown* widget);
EditBoxSelection* EditBoxSelectionOf(const IPMUnknown* widget);

}  // namespace ui
}  // namespace host
