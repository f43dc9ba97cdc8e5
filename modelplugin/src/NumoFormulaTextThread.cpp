/*
 * Answers where a formula's text sits in its story and what it says. Nothing is kept between
 * calls: each getter asks RangeOfFormula afresh through Range(), so the answers follow the story
 * as it is edited. Length and string take both ends from one reading, so the ends belong together.
 */
#include "CPMUnknown.h"
#include "CreateObject.h"
#include "INumoFormulaTextThread.h"
#include "NumoFormulaText.h"
#include "PlugInRegistration.h"

namespace numomodel {

namespace {

// Where the formula's text lies in its story: the text it shows, then its anchor character.
class FormulaTextThreadImpl final : public CPMUnknown<INumoFormulaTextThread> {
public:
	explicit FormulaTextThreadImpl(IPMUnknown* boss) : CPMUnknown(boss) {}

	UIDRef GetTextModelRef() const override { return Range().story; }
	ITextModel* QueryTextModel() const override { return QueryTextModelOf(Range().story); }
	int32 GetStart() const override { return Range().start; }
	int32 GetEnd() const override { return Range().end; }
	// A range from 10 to 14 gives 4, the anchor character included.
	int32 GetLength() const override {
		FormulaRange range = Range();
		return range.start < 0 ? -1 : range.end - range.start;
	}
	WideString GetString() const override {
		FormulaRange range = Range();
		return WideString(StoryText(range.story, range.start, range.end));
	}

private:
	FormulaRange Range() const { return RangeOfFormula(::GetDataBase(this), ::GetUID(this)); }
};

}  // namespace

}  // namespace numomodel

REGISTER_PMINTERFACE(numomodel::FormulaTextThreadImpl, kNumoFormulaTextThreadImpl);
