#include "NumoFormulaText.h"

#include <algorithm>
#include <map>
#include <memory>
#include <utility>

#include "AttributeBossList.h"
#include "CmdUtils.h"
#include "CreateObject.h"
#include "IAttrReport.h"
#include "ICellContent.h"
#include "IComposeScanner.h"
#include "IItemStrand.h"
#include "INumoFormulaFormatType.h"
#include "IOwnedItem.h"
#include "ITableModel.h"
#include "ITableUtils.h"
#include "ITextAttrBoolean.h"
#include "ITextAttrInt16.h"
#include "ITextAttrInt32.h"
#include "ITextAttrString.h"
#include "ITextAttrUID.h"
#include "ITextChangeData.h"
#include "ITextModel.h"
#include "ITextModelCmds.h"
#include "ITextStoryThread.h"
#include "InterfacePtr.h"
#include "NumoModelImpls.h"
#include "UtilsBoss.h"

namespace numomodel {

namespace {

InterfacePtr<ITextModel> TextModel(const UIDRef& story) {
	if (!story.GetDataBase() || story.GetUID() == kInvalidUID) return InterfacePtr<ITextModel>();
	return InterfacePtr<ITextModel>(story, IID_ITEXTMODEL);
}

ErrorCode Process(ICommand* made) {
	InterfacePtr<ICommand> cmd(made);
	return cmd ? CmdUtils::ProcessCommand(cmd) : kFailure;
}

InterfacePtr<ITextModelCmds> Commands(const UIDRef& story) { return InterfacePtr<ITextModelCmds>(story, IID_ITEXTMODELCMDS); }

// Where the formula's anchor stands, or -1.
int32 AnchorIndex(IDataBase* db, UID formula, UIDRef* story) {
	InterfacePtr<IOwnedItem> item(db, formula, IID_IOWNEDITEM);
	if (!item) return -1;
	if (story) *story = item->GetTextModelRef();
	return item->GetTextIndex();
}

// The text of a cell's thread: its story and its range without the closing character.
bool CellThread(IDataBase* db, UID table, int32 row, int32 column, UIDRef* story, int32* start, int32* end) {
	InterfacePtr<ITableModel> model(db, table, IID_ITABLEMODEL);
	const GridAddress address(row, column);
	// Only a cell's anchor holds text; the rest of a merged cell is empty.
	if (!model || !model->IsValid(address) || !model->IsAnchor(address)) return false;
	InterfacePtr<IPMUnknown> content(model->QueryCellContentBoss(address));
	InterfacePtr<ITextStoryThread> thread(content, IID_ITEXTSTORYTHREAD);
	if (!thread) return false;
	*story = thread->GetTextModelRef();
	*start = thread->GetTextStart();
	*end = thread->GetTextEnd() - 1;
	return *end >= *start;
}

}  // namespace

std::optional<numo::lang::TableSize> TableSizeOf(IDataBase* db, UID table) {
	if (!db || table == kInvalidUID) return std::nullopt;
	InterfacePtr<ITableModel> model(db, table, IID_ITABLEMODEL);
	if (!model) return std::nullopt;
	return numo::lang::TableSize{model->GetTotalRows().count, model->GetTotalCols().count};
}

std::u32string CellTextOf(IDataBase* db, UID table, int32 row, int32 column) {
	UIDRef story;
	int32 start = 0, end = 0;
	if (!CellThread(db, table, row, column, &story, &start, &end)) return std::u32string();
	std::u32string text;
	for (char32_t c : StoryText(story, start, end))
		if (c != kTextChar_ObjectAnchor) text.push_back(c);
	return text;
}

UID FormulaInCell(IDataBase* db, UID table, int32 row, int32 column) {
	UIDRef story;
	int32 start = 0, end = 0;
	if (!CellThread(db, table, row, column, &story, &start, &end)) return kInvalidUID;
	InterfacePtr<IItemStrand> strand(static_cast<IItemStrand*>(
		TextModel(story) ? TextModel(story)->QueryStrand(kOwnedItemStrandBoss, IID_IITEMSTRAND) : nullptr));
	if (!strand) return kInvalidUID;
	UIDList items = strand->GetOwnedItems(start, end, kNumoFormulaBoss);
	return items.First();
}

std::optional<CellPosition> CellOfFormula(IDataBase* db, UID formula) {
	InterfacePtr<IOwnedItem> item(db, formula, IID_IOWNEDITEM);
	InterfacePtr<ICellContent> cell(item ? item->QueryCellContent() : nullptr);
	if (!cell) return std::nullopt;
	const GridAddress address = cell->GetGridAddress();
	return CellPosition{cell->GetTableModelRef().GetUID(), address.row, address.col};
}

std::optional<CellPosition> CellAtTextIndex(IDataBase* db, UID story, int32 index) {
	InterfacePtr<ITextModel> model = TextModel(UIDRef(db, story));
	Utils<ITableUtils> tables;
	if (!model || !tables) return std::nullopt;
	const UIDRef table = tables->GetTableModel(model, index);
	const GridAddress cell = tables->GetCellAt(model, index);
	if (!table.GetDataBase() || cell.row == kBadCoord) return std::nullopt;
	return CellPosition{table.GetUID(), cell.row, cell.col};
}

FormulaRange RangeOfFormula(IDataBase* db, UID formula) {
	FormulaRange range;
	const int32 anchor = AnchorIndex(db, formula, &range.story);
	FormulaImpl* impl = FormulaOf(db, formula);
	if (anchor < 0 || !impl) return range;
	// The text shown before the anchor never reaches back over the start of the anchor's thread, nor over another
	// anchor: after the user deleted some of it, the length kept is more than it holds.
	int32 start = std::max(anchor - impl->GetShownLength(), 0);
	if (InterfacePtr<ITextModel> model = TextModel(range.story)) {
		InterfacePtr<ITextStoryThread> thread(model->QueryStoryThread(anchor));
		if (thread && start < thread->GetTextStart()) start = thread->GetTextStart();
		for (int32 i = anchor - 1; i >= start; --i)
			if (model->GetChar(i) == kTextChar_ObjectAnchor) {
				start = i + 1;
				break;
			}
	}
	range.start = start;
	range.end = anchor + 1;
	return range;
}

ITextModel* QueryTextModelOf(const UIDRef& story) { return TextModel(story).forget(); }

std::u32string StoryText(const UIDRef& story, int32 start, int32 end) {
	InterfacePtr<ITextModel> model = TextModel(story);
	if (!model || start < 0 || end <= start) return std::u32string();
	return model->GetText(start, end - start).GetText();
}

bool FormulasInRange(const UIDRef& story, int32 start, int32 end) {
	InterfacePtr<ITextModel> model = TextModel(story);
	InterfacePtr<IItemStrand> strand(
		static_cast<IItemStrand*>(model ? model->QueryStrand(kOwnedItemStrandBoss, IID_IITEMSTRAND) : nullptr));
	return strand && !strand->GetOwnedItems(start, end, kNumoFormulaBoss).IsEmpty();
}

ErrorCode DeleteStoryText(const UIDRef& story, int32 start, int32 end) {
	InterfacePtr<ITextModelCmds> commands = Commands(story);
	if (!commands) return kInvalidParameterError;
	return end > start ? Process(commands->DeleteCmd(start, end - start)) : kSuccess;
}

ErrorCode AnchorFormula(IDataBase* db, UID formula, UID story, int32 index, const std::u32string& shown) {
	const UIDRef storyRef(db, story);
	InterfacePtr<ITextModel> model = TextModel(storyRef);
	InterfacePtr<ITextModelCmds> commands = Commands(storyRef);
	FormulaImpl* impl = FormulaOf(db, formula);
	// Before the story's final paragraph end at the latest.
	if (!model || !commands || !impl || index < 0 || index >= model->TotalLength()) return kNumoNoFormulaPlaceErrorCode;
	if (ErrorCode result = Process(commands->InsertOwnedItemCmd(index, formula)); result != kSuccess) return result;
	impl->SetShownLength(0);
	return ShowFormulaText(db, formula, shown, false);
}

ErrorCode ShowFormulaText(IDataBase* db, UID formula, const std::u32string& shown, bool force) {
	FormulaImpl* impl = FormulaOf(db, formula);
	const FormulaRange range = RangeOfFormula(db, formula);
	// A name's formula, or one whose anchor went with its text, shows nothing.
	if (!impl || range.start < 0) return kSuccess;
	const int32 anchor = range.end - 1;
	const std::u32string old = StoryText(range.story, range.start, anchor);
	if (old == shown && (!force || shown.empty())) {
		if (impl->GetShownLength() != anchor - range.start) impl->SetShownLength(anchor - range.start);
		return kSuccess;
	}
	InterfacePtr<ITextModelCmds> commands = Commands(range.story);
	if (!commands) return kFailure;
	// The new text goes in before the anchor, behind the old text, so it takes the old text's attributes; then the
	// old text goes.
	if (!shown.empty())
		if (ErrorCode result = Process(commands->InsertCmd(anchor, std::make_shared<WideString>(shown))); result != kSuccess)
			return result;
	if (anchor > range.start)
		if (ErrorCode result = Process(commands->DeleteCmd(range.start, anchor - range.start)); result != kSuccess)
			return result;
	impl->SetShownLength(static_cast<int32>(shown.size()));
	return kSuccess;
}

ErrorCode UnanchorFormula(IDataBase* db, UID formula, bool keepText) {
	const FormulaRange range = RangeOfFormula(db, formula);
	if (range.start < 0) return kSuccess;
	InterfacePtr<ITextModelCmds> commands = Commands(range.story);
	if (!commands) return kFailure;
	const int32 anchor = range.end - 1;
	return keepText ? Process(commands->DeleteCmd(anchor, 1)) : Process(commands->DeleteCmd(range.start, range.end - range.start));
}

namespace {

// What one format attribute at a formula's anchor gives its result format, from the value the scanner answers, and
// the part of a format it decides, taken from another format.
struct FormatAttribute {
	ClassID cls;
	void (*apply)(IAttrReport* value, ResultFormat& format);
	void (*take)(const ResultFormat& from, ResultFormat& to);
};

template <class I>
auto ValueOf(IAttrReport* report, const PMIID& iid, decltype(std::declval<I>().Get())* value) {
	InterfacePtr<I> data(report, iid);
	if (data) *value = data->Get();
	return data != nullptr;
}

// An empty pattern is no pattern: the format keeps its own.
void Pattern(IAttrReport* report, std::u32string& pattern) {
	InterfacePtr<ITextAttrString> data(report, IID_ITEXTATTRSTRING);
	if (data && !data->Get().IsEmpty()) pattern = data->Get().GetText();
}

const FormatAttribute kFormatAttributes[] = {
	{kNumoFormulaFormatTypeAttrBoss,
	 [](IAttrReport* r, ResultFormat& f) {
		 if (InterfacePtr<INumoFormulaFormatType> value(r, IID_INUMOFORMULAFORMATTYPE); value)
			 f.number.formatType = value->GetFormatTypeValue();
	 },
	 [](const ResultFormat& from, ResultFormat& to) { to.number.formatType = from.number.formatType; }},
	{kNumoFormulaDecimalPlacesAttrBoss,
	 [](IAttrReport* r, ResultFormat& f) { ValueOf<ITextAttrInt16>(r, IID_ITEXTATTRINT16, &f.number.decimalPlaces); },
	 [](const ResultFormat& from, ResultFormat& to) { to.number.decimalPlaces = from.number.decimalPlaces; }},
	{kNumoFormulaLeadingZerosAttrBoss,
	 [](IAttrReport* r, ResultFormat& f) { ValueOf<ITextAttrInt16>(r, IID_ITEXTATTRINT16, &f.number.leadingZeros); },
	 [](const ResultFormat& from, ResultFormat& to) { to.number.leadingZeros = from.number.leadingZeros; }},
	{kNumoFormulaDecimalSymbolAttrBoss,
	 [](IAttrReport* r, ResultFormat& f) {
		 if (int32 symbol = 0; ValueOf<ITextAttrInt32>(r, IID_ITEXTATTRINT32, &symbol))
			 f.number.decimalSymbol = static_cast<char32_t>(symbol);
	 },
	 [](const ResultFormat& from, ResultFormat& to) { to.number.decimalSymbol = from.number.decimalSymbol; }},
	{kNumoFormulaThousandsSymbolAttrBoss,
	 [](IAttrReport* r, ResultFormat& f) {
		 if (int32 symbol = 0; ValueOf<ITextAttrInt32>(r, IID_ITEXTATTRINT32, &symbol))
			 f.number.thousandsSymbol = static_cast<char32_t>(symbol);
	 },
	 [](const ResultFormat& from, ResultFormat& to) { to.number.thousandsSymbol = from.number.thousandsSymbol; }},
	{kNumoFormulaUseThousandsSeparatorAttrBoss,
	 [](IAttrReport* r, ResultFormat& f) {
		 if (bool16 on = kFalse; ValueOf<ITextAttrBoolean>(r, IID_ITEXTATTRBOOLEAN, &on))
			 f.number.useThousandsSeparator = on != kFalse;
	 },
	 [](const ResultFormat& from, ResultFormat& to) {
		 to.number.useThousandsSeparator = from.number.useThousandsSeparator;
	 }},
	{kNumoFormulaCurrencyFormatAttrBoss, [](IAttrReport* r, ResultFormat& f) { Pattern(r, f.number.currencyFormat); },
	 [](const ResultFormat& from, ResultFormat& to) { to.number.currencyFormat = from.number.currencyFormat; }},
	{kNumoFormulaPercentageFormatAttrBoss,
	 [](IAttrReport* r, ResultFormat& f) { Pattern(r, f.number.percentageFormat); },
	 [](const ResultFormat& from, ResultFormat& to) { to.number.percentageFormat = from.number.percentageFormat; }},
	{kNumoFormulaCustomFormatAttrBoss, [](IAttrReport* r, ResultFormat& f) { Pattern(r, f.number.customFormat); },
	 [](const ResultFormat& from, ResultFormat& to) { to.number.customFormat = from.number.customFormat; }},
	{kNumoFormulaPositiveFormatAttrBoss, [](IAttrReport* r, ResultFormat& f) { Pattern(r, f.number.positiveFormat); },
	 [](const ResultFormat& from, ResultFormat& to) { to.number.positiveFormat = from.number.positiveFormat; }},
	{kNumoFormulaNegativeFormatAttrBoss, [](IAttrReport* r, ResultFormat& f) { Pattern(r, f.number.negativeFormat); },
	 [](const ResultFormat& from, ResultFormat& to) { to.number.negativeFormat = from.number.negativeFormat; }},
	{kNumoFormulaPositiveCharStyleAttrBoss,
	 [](IAttrReport* r, ResultFormat& f) { ValueOf<ITextAttrUID>(r, IID_ITEXTATTRUID, &f.positiveStyle); },
	 [](const ResultFormat& from, ResultFormat& to) { to.positiveStyle = from.positiveStyle; }},
	{kNumoFormulaNegativeCharStyleAttrBoss,
	 [](IAttrReport* r, ResultFormat& f) { ValueOf<ITextAttrUID>(r, IID_ITEXTATTRUID, &f.negativeStyle); },
	 [](const ResultFormat& from, ResultFormat& to) { to.negativeStyle = from.negativeStyle; }},
};

constexpr std::size_t kFormatAttributeCount = std::size(kFormatAttributes);
constexpr uint32 kEveryFormatAttribute = (1u << kFormatAttributeCount) - 1;
static_assert(kFormatAttributeCount < 32);

// A formula without a kept format, at its anchor, with the attributes it is to read again.
struct Anchored {
	int32 at;
	FormulaImpl* formula;
	uint32 stale;
};

// Reads the stale attributes of the formulas of one story class by class along the story: one query tells how far a
// value holds from an anchor, and every anchor within that stretch takes it, so a story of formulas of one format
// costs one query per attribute. A class none of them is to read again is not asked for.
void ReadFormats(const IComposeScanner* scanner, int32 storyEnd, const std::vector<Anchored>& anchors,
				 std::vector<ResultFormat>& formats) {
	std::vector<std::size_t> reading;
	for (std::size_t a = 0; a < kFormatAttributeCount; ++a) {
		const FormatAttribute& attribute = kFormatAttributes[a];
		reading.clear();
		for (std::size_t i = 0; i < anchors.size(); ++i)
			if (anchors[i].stale & (1u << a)) reading.push_back(i);
		for (std::size_t n = 0; n < reading.size();) {
			const int32 from = anchors[reading[n]].at;
			int32 run = 0;
			InterfacePtr<IAttrReport> value(scanner->QueryAttributeAt(from, storyEnd, attribute.cls, &run));
			const int32 until = from + std::max(run, 1);
			do {
				if (value) attribute.apply(value, formats[reading[n]]);
				++n;
			} while (n < reading.size() && anchors[reading[n]].at < until);
		}
	}
}

// The format kept for the formula, read and kept first when it has none.
const ResultFormat* KeptFormat(IDataBase* db, UID formula) {
	FormulaImpl* impl = FormulaOf(db, formula);
	FormulaListImpl* list = FormulaListOf(db);
	if (!impl || !list) return nullptr;
	if (const ResultFormat* kept = impl->KeptFormat(list->Formats().Generation())) return kept;
	KeepFormatsOf(db, {formula});
	return impl->KeptFormat(list->Formats().Generation());
}

}  // namespace

uint32 FormatAttributesChanged(const ITextChangeData& change) {
	if (change.ChangesAttribute(kCharStyleAttrBoss) || change.ChangesAttribute(kParaStyleAttrBoss)) return ~0u;
	uint32 changed = 0;
	for (std::size_t a = 0; a < kFormatAttributeCount; ++a)
		if (change.ChangesAttribute(kFormatAttributes[a].cls)) changed |= 1u << a;
	return changed;
}

void KeepFormatsOf(IDataBase* db, const std::vector<UID>& formulas) {
	FormulaListImpl* list = FormulaListOf(db);
	if (!list) return;
	const uint64 generation = list->Formats().Generation();
	std::map<uint32, std::vector<Anchored>> byStory;
	for (UID formula : formulas) {
		FormulaImpl* impl = FormulaOf(db, formula);
		if (!impl || impl->KeptFormat(generation)) continue;
		UIDRef story;
		const int32 anchor = AnchorIndex(db, formula, &story);
		// A formula that stands nowhere (a name's, or one whose anchor went) shows its format's defaults.
		if (anchor < 0) {
			impl->KeepFormat(list->Formats().Keep(ResultFormat()), generation);
			continue;
		}
		const bool partly = impl->PartlyKeptFormat(generation) != nullptr;
		byStory[story.GetUID().Get()].push_back(
			{anchor, impl, partly ? impl->StaleAttributes() & kEveryFormatAttribute : kEveryFormatAttribute});
	}
	for (auto& [story, anchors] : byStory) {
		const UIDRef storyRef(db, UID(story));
		InterfacePtr<IComposeScanner> scanner(storyRef, IID_ICOMPOSESCANNER);
		InterfacePtr<ITextModel> model = TextModel(storyRef);
		std::sort(anchors.begin(), anchors.end(), [](const Anchored& a, const Anchored& b) { return a.at < b.at; });
		// What is not read again comes from the format kept; what is starts from the defaults.
		std::vector<ResultFormat> formats(anchors.size());
		for (std::size_t i = 0; i < anchors.size(); ++i)
			if (const ResultFormat* kept = anchors[i].formula->PartlyKeptFormat(generation))
				for (std::size_t a = 0; a < kFormatAttributeCount; ++a)
					if (!(anchors[i].stale & (1u << a))) kFormatAttributes[a].take(*kept, formats[i]);
		if (scanner && model) ReadFormats(scanner, model->TotalLength(), anchors, formats);
		for (std::size_t i = 0; i < anchors.size(); ++i)
			anchors[i].formula->KeepFormat(list->Formats().Keep(formats[i]), generation);
	}
}

numo::lang::NumberFormat FormatOfFormula(IDataBase* db, UID formula) {
	const ResultFormat* kept = KeptFormat(db, formula);
	return kept ? kept->number : numo::lang::NumberFormat();
}

void ApplyResultStyle(IDataBase* db, UID formula, bool negative) {
	const FormulaRange range = RangeOfFormula(db, formula);
	const int32 anchor = range.end - 1;
	InterfacePtr<IComposeScanner> scanner(range.story, IID_ICOMPOSESCANNER);
	const ResultFormat* format = KeptFormat(db, formula);
	if (range.start < 0 || anchor <= range.start || !scanner || !format) return;
	const UID style = negative ? format->negativeStyle : format->positiveStyle;
	const UID other = negative ? format->positiveStyle : format->negativeStyle;
	// No style for either sign: the result keeps the style the user gave it.
	if (style == kInvalidUID && other == kInvalidUID) return;
	// Only a style the result does not carry yet is applied, so an evaluation that changes nothing writes nothing.
	UID current = kInvalidUID;
	int32 run = 0;
	InterfacePtr<IAttrReport> shown(scanner->QueryAttributeAt(range.start, anchor, kCharStyleAttrBoss, &run));
	if (InterfacePtr<ITextAttrUID> value(shown, IID_ITEXTATTRUID); value) current = value->Get();
	if (current == style && run == anchor - range.start) return;
	// No style for this sign: only the other sign's style, which the model applied itself, goes.
	if (style == kInvalidUID && current != other) return;
	InterfacePtr<IAttrReport> attribute(AttributeUtils::CreateDefault(kCharStyleAttrBoss));
	InterfacePtr<ITextAttrUID> value(attribute, IID_ITEXTATTRUID);
	InterfacePtr<ITextModelCmds> commands = Commands(range.story);
	if (!value || !commands) return;
	value->Set(style);
	auto list = std::make_shared<AttributeBossList>();
	list->ApplyAttribute(attribute);
	Process(commands->ApplyCmd(range.start, anchor - range.start, list, kCharAttrStrandBoss));
}

}  // namespace numomodel
