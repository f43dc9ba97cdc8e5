#include "dialogs/NumoUIChosenFormulas.h"

#include <algorithm>
#include <optional>
#include <unordered_map>

#include "CmdUtils.h"
#include "IActiveContext.h"
#include "INumoFormulaTextThread.h"
#include "ISession.h"
#include "ITextModel.h"
#include "IUIDListData.h"
#include "InterfacePtr.h"
#include "NumoCheck.h"
#include "NumoUIFormatAttributes.h"
#include "RangeData.h"

namespace {

IActiveContext* CurrentContext() {
	ISession* session = GetExecutionContextSession();
	return session ? session->GetActiveContext() : nullptr;
}

const std::vector<NumoUIFormatAttributes::Attribute>& Attributes() {
	static const std::vector<NumoUIFormatAttributes::Attribute> attributes = [] {
		std::vector<NumoUIFormatAttributes::Attribute> eight;
		for (const NumoUIFormatFields::Field* f : NumoUIChosenFormulas::Fields()) eight.push_back({f->attrClass, f->valueIID});
		return eight;
	}();
	return attributes;
}

// The chosen formulas' texts, story by story in the order the list first names them.
struct Story {
	InterfacePtr<ITextModel> textModel;
	std::vector<UID> formulas;
	K2Vector<RangeData> ranges;
};

// False, logged, when a formula's text cannot be found: a formula that cannot be read or changed.
bool StoriesOf(const UIDList& formulas, std::vector<Story>& stories) {
	std::unordered_map<uint32, std::size_t> index;
	for (int32 i = 0; i < formulas.Length(); ++i) {
		InterfacePtr<INumoFormulaTextThread> formulaTextThread(formulas.GetRef(i), IID_INUMOFORMULATEXTTHREAD);
		if (!NUMO_CHECK(formulaTextThread)) return false;
		// The story by its reference, so that each is queried once, not once for every formula.
		const UIDRef story = formulaTextThread->GetTextModelRef();
		auto [at, added] = index.try_emplace(story.GetUID().Get(), stories.size());
		if (added) {
			stories.push_back(Story{InterfacePtr<ITextModel>(story, IID_ITEXTMODEL), {}, {}});
			if (!NUMO_CHECK(stories.back().textModel)) return false;
		}
		const int32 start = formulaTextThread->GetStart();
		if (!NUMO_CHECK_TRUE(start >= 0)) return false;
		stories[at->second].formulas.push_back(formulas[i]);
		stories[at->second].ranges.push_back(RangeData(start, formulaTextThread->GetEnd()));
	}
	return true;
}

// What the story's chosen formulas share: a few scanner queries over stretches of them in text order, else (when a
// stretch cannot be read) each formula read and compared on its own.
void SharedIn(const Story& story, IDataBase* db, AttributeBossList& attributes) {
	std::vector<std::size_t> order(story.ranges.size());
	for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
	std::sort(order.begin(), order.end(),
			  [&](std::size_t a, std::size_t b) { return story.ranges[a].Start() < story.ranges[b].Start(); });
	const bool read = NumoUIFormatAttributes::ReadCells(
		story.textModel, order.size(), [&](std::size_t i) { return std::optional<RangeData>(story.ranges[order[i]]); },
		attributes);
	if (read) {
		for (const NumoUIFormatAttributes::Attribute& a : NumoUIFormatAttributes::kReadOrder)
			if (std::none_of(Attributes().begin(), Attributes().end(), [&](const auto& e) { return e.attrClass == a.attrClass; }))
				attributes.ClearOverride(a.attrClass);
		return;
	}
	attributes.ClearAllOverrides();
	NumoUIChosenFormulas::GetFormatAttributeListOfFormula(UIDRef(db, story.formulas[0]), attributes);
	for (std::size_t i = 1; i < story.formulas.size() && attributes.CountBosses() > 0; ++i) {
		AttributeBossList other;
		NumoUIChosenFormulas::GetFormatAttributeListOfFormula(UIDRef(db, story.formulas[i]), other);
		NumoUIChosenFormulas::GetSameFormatAttributesOfAttributeLists(attributes, other);
	}
}

}  // namespace

void NumoUIChosenFormulas::GetFormatAttributeListOfFormula(const UIDRef& formula, AttributeBossList& list) {
	InterfacePtr<INumoFormulaTextThread> formulaTextThread(formula, IID_INUMOFORMULATEXTTHREAD);
	if (!NUMO_CHECK(formulaTextThread)) return;
	InterfacePtr<ITextModel> textModel(formulaTextThread->QueryTextModel());
	if (!NUMO_CHECK(textModel)) return;
	NumoUIFormatAttributes::ReadAt(textModel, RangeData(formulaTextThread->GetStart(), formulaTextThread->GetEnd()),
								   Attributes().data(), static_cast<int32>(Attributes().size()), list);
}

void NumoUIChosenFormulas::GetSameFormatAttributesOfAttributeLists(AttributeBossList& changing,
																	const AttributeBossList& comparing) {
	for (const NumoUIFormatAttributes::Attribute& a : Attributes()) {
		if (!changing.ContainsAttribute(a.attrClass)) continue;
		// A value that cannot be had on either side was not compared: it is not known to be shared.
		InterfacePtr<IPMUnknown> changingAttr(changing.QueryByClassID(a.attrClass, a.valueIID));
		InterfacePtr<IPMUnknown> comparingAttr(
			comparing.ContainsAttribute(a.attrClass) ? comparing.QueryByClassID(a.attrClass, a.valueIID) : nullptr);
		if (!changingAttr || !comparingAttr || !NumoUIFormatAttributes::SameValue(a.valueIID, changingAttr, comparingAttr))
			changing.ClearOverride(a.attrClass);
	}
}

NumoUIChosenFormulas::NumoUIChosenFormulas(const IPMUnknown* dialogBoss) {
	InterfacePtr<IUIDListData> uidListData(dialogBoss, IID_IUIDLISTDATA);
	if (!NUMO_CHECK(uidListData)) return;
	const UIDList* uidList = uidListData->GetRef();
	if (!NUMO_CHECK(uidList)) return;
	fFormulas = *uidList;
	fRead = true;
}

const std::vector<const NumoUIFormatFields::Field*>& NumoUIChosenFormulas::Fields() {
	static const std::vector<const NumoUIFormatFields::Field*> fields = [] {
		std::vector<const NumoUIFormatFields::Field*> eight;
		for (const NumoUIFormatFields::Field& f : NumoUIFormatFields::kFields)
			if (f.attrClass.Get() >= 0x14F66F && f.attrClass.Get() <= 0x14F676) eight.push_back(&f);
		return eight;
	}();
	return fields;
}

int32 NumoUIChosenFormulas::RefusedBit(const NumoUIFormatFields::Field& field) {
	for (std::size_t i = 0; i < Fields().size(); ++i)
		if (Fields()[i] == &field) return 1 << i;
	return 0;
}

void NumoUIChosenFormulas::CommonAttributes(AttributeBossList& attributes) const {
	attributes.ClearAllOverrides();
	if (!fRead) return;
	if (fFormulas.IsEmpty()) {
		IActiveContext* context = CurrentContext();
		NumoUIFormatAttributes::ReadDefaults(context ? context->GetContextWorkspace() : nullptr, Attributes().data(),
											 static_cast<int32>(Attributes().size()), attributes);
		return;
	}
	// A formula whose text cannot be found has no value to share.
	std::vector<Story> stories;
	if (!StoriesOf(fFormulas, stories)) return;
	SharedIn(stories[0], fFormulas.GetDataBase(), attributes);
	for (std::size_t i = 1; i < stories.size() && attributes.CountBosses() > 0; ++i) {
		AttributeBossList other;
		SharedIn(stories[i], fFormulas.GetDataBase(), other);
		GetSameFormatAttributesOfAttributeLists(attributes, other);
	}
}

bool NumoUIChosenFormulas::Apply(const std::shared_ptr<AttributeBossList>& attributes) const {
	if (!fRead) return false;
	if (fFormulas.IsEmpty()) {
		IActiveContext* context = CurrentContext();
		return NumoUIFormatAttributes::ApplyToWorkspace(context ? context->GetContextWorkspace() : nullptr, attributes);
	}
	// Every formula's text is found before any is changed, and the change is one sequence: a formula that cannot
	// take it leaves all of them as they were, never some changed and some not.
	std::vector<Story> stories;
	if (!StoriesOf(fFormulas, stories)) return false;
	ICommandSequence* sequence = CmdUtils::BeginCommandSequence();
	for (const Story& story : stories)
		if (!NumoUIFormatAttributes::Apply(story.textModel, story.ranges, attributes)) {
			CmdUtils::AbortCommandSequence(sequence);
			return false;
		}
	CmdUtils::EndCommandSequence(sequence);
	if (NumoUIFormatAttributes::HoldsCharacterStyle(*attributes)) NumoUIFormatAttributes::ForceEvaluation(fFormulas);
	return true;
}
