/*
 * Moves formula format attributes between text, workspace defaults and a caller's
 * AttributeBossList, and has formulas evaluated again through a command. ReadRange merges one
 * range per call into the list, ReadCells settles a whole run of cells attribute by attribute, and
 * ReadAt and ReadDefaults read a table the caller picks. Apply and ApplyToWorkspace write such a
 * list back through a processed command. Neither calls the evaluation methods, so a caller that
 * needs new results follows with EvaluateFormulasIn or EvaluateSelectedFormulas, which both end in
 * ForceEvaluation.
 */
#include "NumoUIFormatAttributes.h"

#include <algorithm>
#include <vector>

#include "CmdUtils.h"
#include "CreateObject.h"
#include "IActiveContext.h"
#include "IAttrReport.h"
#include "IBoolData.h"
#include "IComposeScanner.h"
#include "IItemStrand.h"
#include "INumoFormulaFormatType.h"
#include "INumoSelectionSuite.h"
#include "ISelectionManager.h"
#include "ISession.h"
#include "ITextAttrBoolean.h"
#include "ITextAttrInt16.h"
#include "ITextAttrInt32.h"
#include "ITextAttrString.h"
#include "ITextAttrUID.h"
#include "ITextAttributes.h"
#include "ITextModel.h"
#include "ITextModelCmds.h"
#include "IWorkspace.h"
#include "InterfacePtr.h"
#include "NumoCheck.h"
#include "NumoModelIDs.h"

// Each value IID must be one that SameValue has a branch for. Any other compares as different, and
// the merging reads would then drop the attribute even where its values agree.
const NumoUIFormatAttributes::Attribute NumoUIFormatAttributes::kReadOrder[15] = {
	{kNumoFormulaFormatTypeAttrBoss, IID_INUMOFORMULAFORMATTYPE},
	{kNumoFormulaDecimalPlacesAttrBoss, IID_ITEXTATTRINT16},
	{kNumoFormulaLeadingZerosAttrBoss, IID_ITEXTATTRINT16},
	{kNumoFormulaDecimalSymbolAttrBoss, IID_ITEXTATTRINT32},
	{kNumoFormulaThousandsSymbolAttrBoss, IID_ITEXTATTRINT32},
	{kNumoFormulaUseThousandsSeparatorAttrBoss, IID_ITEXTATTRBOOLEAN},
	{kNumoFormulaCurrencyFormatAttrBoss, IID_ITEXTATTRSTRING},
	{kNumoFormulaPercentageFormatAttrBoss, IID_ITEXTATTRSTRING},
	{kNumoFormulaCustomFormatAttrBoss, IID_ITEXTATTRSTRING},
	{kNumoFormulaPositiveFormatAttrBoss, IID_ITEXTATTRSTRING},
	{kNumoFormulaPositiveCharStyleAttrBoss, IID_ITEXTATTRUID},
	{kNumoFormulaPositiveCellStyleAttrBoss, IID_ITEXTATTRUID},
	{kNumoFormulaNegativeFormatAttrBoss, IID_ITEXTATTRSTRING},
	{kNumoFormulaNegativeCharStyleAttrBoss, IID_ITEXTATTRUID},
	{kNumoFormulaNegativeCellStyleAttrBoss, IID_ITEXTATTRUID},
};

namespace {

// The pointers are cast, not queried, so both must have been obtained under the IID that belongs
// to I.
template <class I>
bool EqualValues(const IPMUnknown* a, const IPMUnknown* b) {
	return static_cast<const I*>(a)->Get() == static_cast<const I*>(b)->Get();
}

}  // namespace

bool NumoUIFormatAttributes::ForceEvaluation(const UIDList& formulas) {
	InterfacePtr<ICommand> evaluateFormulaCmd(CmdUtils::CreateCommand(kNumoEvaluateFormulaCmdBoss));
	if (!NUMO_CHECK(evaluateFormulaCmd)) return false;
	evaluateFormulaCmd->SetItemList(formulas);
	InterfacePtr<IBoolData> forceEvaluationData(evaluateFormulaCmd, IID_IBOOLDATA);
	if (!NUMO_CHECK(forceEvaluationData)) return false;
	// The flag has to be on the command before ProcessCommand runs it.
	forceEvaluationData->Set(kTrue);
	return NUMO_CHECK_COMMAND(CmdUtils::ProcessCommand(evaluateFormulaCmd), evaluateFormulaCmd);
}

bool NumoUIFormatAttributes::ReadDefaults(IWorkspace* workspace, const Attribute* which, int32 count,
										  AttributeBossList& attributes) {
	if (!NUMO_CHECK(workspace)) return false;
	InterfacePtr<ITextAttributes> textAttributes(workspace, IID_ITEXTATTRIBUTES);
	if (!NUMO_CHECK(textAttributes)) return false;
	const AttributeBossList* defaults = textAttributes->GetBossList();
	for (int32 i = 0; i < count; ++i) {
		const Attribute& a = which[i];
		// Both branches hand over a reference that is already counted, which is why the default is
		// let go with forget(); attr then releases whichever one it received.
		InterfacePtr<IPMUnknown> attr(defaults && defaults->ContainsAttribute(a.attrClass)
										  ? defaults->QueryByClassID(a.attrClass, a.valueIID)
										  : InterfacePtr<IAttrReport>(AttributeUtils::CreateDefault(a.attrClass)).forget());
		// An attribute that yields nothing is skipped and the loop goes on, where ReadAt would
		// stop. True therefore does not promise count entries in the list.
		if (attr) attributes.ApplyAttribute(attr, kInvalidClass);
	}
	return true;
}

bool NumoUIFormatAttributes::ApplyToWorkspace(IWorkspace* workspace, const std::shared_ptr<AttributeBossList>& attributes) {
	if (!NUMO_CHECK(workspace)) return false;
	InterfacePtr<ICommand> applyTextAttrCmd(CmdUtils::CreateCommand(kApplyTextAttrCmdBoss));
	if (!NUMO_CHECK(applyTextAttrCmd)) return false;
	applyTextAttrCmd->SetItemList(UIDList(::GetUIDRef(workspace)));
	InterfacePtr<ITextAttributes> applyTextAttrData(applyTextAttrCmd, IID_ITEXTATTRIBUTES);
	if (!NUMO_CHECK(applyTextAttrData)) return false;
	applyTextAttrData->ApplyAttributes(attributes.get());
	return NUMO_CHECK_COMMAND(CmdUtils::ProcessCommand(applyTextAttrCmd), applyTextAttrCmd);
}

// The value interface alone selects the comparison; the attribute classes of a and b are not
// checked, so the caller must pass two values of the same attribute.
bool NumoUIFormatAttributes::SameValue(const PMIID& valueIID, const IPMUnknown* a, const IPMUnknown* b) {
	if (valueIID == IID_INUMOFORMULAFORMATTYPE)
		return static_cast<const INumoFormulaFormatType*>(a)->GetFormatType() ==
			   static_cast<const INumoFormulaFormatType*>(b)->GetFormatType();
	if (valueIID == IID_ITEXTATTRINT16) return EqualValues<ITextAttrInt16>(a, b);
	if (valueIID == IID_ITEXTATTRINT32) return EqualValues<ITextAttrInt32>(a, b);
	if (valueIID == IID_ITEXTATTRBOOLEAN) return EqualValues<ITextAttrBoolean>(a, b);
	if (valueIID == IID_ITEXTATTRSTRING)
		return !(static_cast<const ITextAttrString*>(a)->Get() != static_cast<const ITextAttrString*>(b)->Get());
	if (valueIID == IID_ITEXTATTRUID) return EqualValues<ITextAttrUID>(a, b);
	return false;
}

bool NumoUIFormatAttributes::ReadAt(ITextModel* textModel, const RangeData& range, const Attribute* which, int32 count,
									 AttributeBossList& attributes) {
	InterfacePtr<IComposeScanner> composeScanner(textModel, IID_ICOMPOSESCANNER);
	if (!NUMO_CHECK(composeScanner)) return false;
	for (int32 i = 0; i < count; ++i) {
		InterfacePtr<IAttrReport> attrReport(composeScanner->QueryAttributeAt(range.Start(), range.End(), which[i].attrClass));
		if (!NUMO_CHECK(attrReport)) return false;
		InterfacePtr<IPMUnknown> attr(attrReport, which[i].valueIID);
		if (!NUMO_CHECK(attr)) return false;
		attributes.ApplyAttribute(attr, kInvalidClass);
	}
	return true;
}

// Narrows the list call by call. Say the first range has 10 characters and decimal places 2 with a
// run length of 10: the value goes in. If the next range has 6 characters, a run length of 4 takes
// it out again, and so does a full run of 6 with the value 3.
bool NumoUIFormatAttributes::ReadRange(ITextModel* textModel, const RangeData& range, AttributeBossList& attributes,
									   bool first) {
	InterfacePtr<IComposeScanner> composeScanner(textModel, IID_ICOMPOSESCANNER);
	if (!NUMO_CHECK(composeScanner)) return false;
	for (const Attribute& a : kReadOrder) {
		int32 runLength = 0;
		InterfacePtr<IAttrReport> attrReport(composeScanner->QueryAttributeAt(range, a.attrClass, &runLength));
		if (!NUMO_CHECK(attrReport)) return false;
		InterfacePtr<IPMUnknown> attr(attrReport, a.valueIID);
		if (!NUMO_CHECK(attr)) return false;
		// The scanner tells over how much of the range the value holds: no walk over the characters.
		const bool uniform = runLength == range.Length();
		// A mixed attribute is merely not added here. An entry already in the list would stay, so
		// the first call expects a list without these attributes.
		if (first) {
			if (uniform) attributes.ApplyAttribute(attr, kInvalidClass);
			continue;
		}
		// An attribute that has dropped out cannot come back, even if this range holds one value.
		if (!attributes.ContainsAttribute(a.attrClass)) continue;
		if (!uniform) {
			attributes.ClearOverride(a.attrClass);
			continue;
		}
		InterfacePtr<IPMUnknown> oldAttr(attributes.QueryByClassID(a.attrClass, a.valueIID));
		if (!NUMO_CHECK(oldAttr)) return false;
		if (!SameValue(a.valueIID, oldAttr, attr)) attributes.ClearOverride(a.attrClass);
	}
	return true;
}

bool NumoUIFormatAttributes::ReadCells(ITextModel* textModel, std::size_t count,
									   const std::function<std::optional<RangeData>(std::size_t)>& rangeOf,
									   AttributeBossList& attributes) {
	InterfacePtr<IComposeScanner> composeScanner(textModel, IID_ICOMPOSESCANNER);
	// No cells counts as a failed read, which also keeps last - 1 below from wrapping around.
	if (!composeScanner || count == 0) return false;
	std::vector<std::optional<RangeData>> ranges(count);
	// Kept apart from the optional because an empty optional is itself an answer of rangeOf. The
	// cache outlives the attribute loop, so a cell's range is asked for at most once for all the
	// attributes.
	std::vector<bool> known(count, false);
	auto range = [&](std::size_t i) -> const std::optional<RangeData>& {
		if (!known[i]) {
			ranges[i] = rangeOf(i);
			known[i] = true;
		}
		// The vector is sized once and does not grow, so references to two cells' ranges stay
		// valid side by side.
		return ranges[i];
	};
	for (const Attribute& a : kReadOrder) {
		// Both start afresh for each attribute: held is the value that later stretches are
		// compared with, and failed tells an unreadable attribute from a merely mixed one.
		InterfacePtr<IPMUnknown> held;
		bool failed = false;
		// Whether the cells [first, last) have one value, the one held; a stretch that has none is halved.
		std::function<bool(std::size_t, std::size_t)> uniform = [&](std::size_t first, std::size_t last) {
			const std::optional<RangeData>& from = range(first);
			const std::optional<RangeData>& to = range(last - 1);
			// Sets failed and returns false in one expression; the false also stops the && of the
			// callers above.
			if (!from || !to) return !(failed = true);
			// An empty last cell's closing character counts: its value is that cell's.
			const RangeData stretch(from->Start(), to->Length() == 0 ? to->End() + 1 : to->End());
			// If the first cell starts at 10 and the last is empty at 30, the stretch runs from 10
			// to 31, and a run length of 21 settles all its cells with one query.
			int32 runLength = 0;
			InterfacePtr<IAttrReport> attrReport(composeScanner->QueryAttributeAt(stretch, a.attrClass, &runLength));
			InterfacePtr<IPMUnknown> attr(attrReport, a.valueIID);
			if (!attr) return !(failed = true);
			if (runLength == stretch.Length()) {
				// The first stretch found uniform supplies the value. For cells 2, 2, 3, 3 the
				// left half sets held to 2, and the right half, uniform in itself, then fails the
				// comparison.
				if (!held) held = attr;
				return SameValue(a.valueIID, held, attr);
			}
			// One cell that is mixed within itself settles the answer and ends the recursion.
			if (first + 1 == last) return false;
			// The short run may be due only to characters between the cells, so the halves are
			// tried before giving up. Five cells split into [0, 2) and [2, 5); neither half is
			// empty, since at least two cells remain here.
			const std::size_t middle = first + (last - first) / 2;
			return uniform(first, middle) && uniform(middle, last);
		};
		const bool one = uniform(0, count);
		// Attributes settled in earlier turns stay in the list after this failure.
		if (failed) return false;
		// A true result means some stretch passed the assignment above, so held is set.
		if (one) attributes.ApplyAttribute(held, kInvalidClass);
	}
	return true;
}

bool NumoUIFormatAttributes::Apply(ITextModel* textModel, const K2Vector<RangeData>& ranges,
								   const std::shared_ptr<AttributeBossList>& attributes) {
	InterfacePtr<ITextModelCmds> textModelCmds(textModel, IID_ITEXTMODELCMDS);
	if (!NUMO_CHECK(textModelCmds)) return false;
	// Exactly one range goes as position and length; any other number, zero included, goes as a
	// list.
	InterfacePtr<ICommand> applyCmd(ranges.size() == 1
										? textModelCmds->ApplyCmd(ranges[0].Start(), ranges[0].Length(), attributes,
																  kCharAttrStrandBoss)
										: textModelCmds->ApplyCmd(ranges, attributes, kCharAttrStrandBoss));
	if (!NUMO_CHECK(applyCmd)) return false;
	return NUMO_CHECK_COMMAND(CmdUtils::ProcessCommand(applyCmd), applyCmd);
}

// The results' cell styles do not count: a list with only those gives false.
bool NumoUIFormatAttributes::HoldsCharacterStyle(const AttributeBossList& attributes) {
	return attributes.ContainsAttribute(kNumoFormulaPositiveCharStyleAttrBoss) ||
		   attributes.ContainsAttribute(kNumoFormulaNegativeCharStyleAttrBoss);
}

void NumoUIFormatAttributes::EvaluateSelectedFormulas() {
	ISession* session = GetExecutionContextSession();
	IActiveContext* context = session ? session->GetActiveContext() : nullptr;
	ISelectionManager* selectionManager = context ? context->GetContextSelection() : nullptr;
	// A nil at any earlier step is passed along to here, so this one check covers the whole chain.
	InterfacePtr<INumoSelectionSuite> suite(selectionManager, IID_INUMOSELECTIONSUITE);
	if (!NUMO_CHECK(suite)) return;
	// A selection without formulas to give is an ordinary case and is not logged, while an empty
	// list after this point is.
	if (!suite->CanGetSelectedFormulas()) return;
	const UIDList uidList = suite->GetSelectedFormulas();
	if (!::numo::CheckNotNil(!(uidList == UIDList()), __FILE__, __LINE__, "uidList")) return;
	ForceEvaluation(uidList);
}

bool NumoUIFormatAttributes::EvaluateFormulasIn(ITextModel* textModel, const RangeData& range) {
	UIDList formulas(::GetDataBase(textModel));
	InterfacePtr<IItemStrand> itemStrand(
		static_cast<IItemStrand*>(textModel ? textModel->QueryStrand(kOwnedItemStrandBoss, IID_IITEMSTRAND) : nullptr));
	if (!NUMO_CHECK(itemStrand)) return false;
	// The end is exclusive: a range from 5 to 8 looks at positions 5, 6 and 7, each with its own
	// strand query.
	for (int32 index = range.Start(); index < range.End(); ++index) {
		const UID formula = itemStrand->GetOwnedUID(index, kNumoFormulaBoss, 0, 0);
		if (formula != kInvalidUID) formulas.Append(formula);
	}
	// Without formulas there is nothing to evaluate, which counts as success and processes no
	// command.
	if (formulas.IsEmpty()) return true;
	return ForceEvaluation(formulas);
}
