// The Formulas panel's interactive paths in documents of 100 to 10,000 formulas: a keystroke in the edit box (its
// live result), a commit, a rebuild of the list after a broadcast of the model, showing the number format that
// 1,000 selected formulas share, and Number Format Options on 1,000 to 10,000 formulas chosen in the panel.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "CmdUtils.h"
#include "DocumentBuilder.h"
#include "IIntData.h"
#include "INumoFormulaList.h"
#include "ISubject.h"
#include "ITextModel.h"
#include "IUIDListData.h"
#include "IWideStringData.h"
#include "InterfacePtr.h"
#include "NumoModelIDs.h"
#include "NumoUIDialogID.h"
#include "NumoUIFormulaDialogsID.h"
#include "NumoUIFormulasPanelID.h"
#include "SharedDocument.h"
#include "TestHost.h"
#include "UserInterface.h"
#include "UserSelection.h"

namespace {

constexpr int32 kColumns = 10;

// A host with a document whose one table holds the formulas, ten to a row after a column of quantities that they
// read, and the Formulas panel shown.
class PanelDocument {
public:
	explicit PanelDocument(int32 formulas) : fFormulas(formulas), fRows(formulas / kColumns) {
		fHost = std::make_unique<testkit::TestHost>();
		if (!fHost->Start()) return;
		fDocument = fHost->NewDocument();
		testkit::DocumentBuilder builder(fDocument);
		fStory = builder.StoryOf(builder.NewTextFrame("Sheet"));
		fTable = builder.PlaceTable(fStory, fRows, kColumns + 1);
		fHost->AsOneEntry([&] {
			for (int32 r = 0; r < fRows; ++r) {
				builder.SetCellText(fTable, GridAddress(r, 0), std::to_string(r + 1));
				for (int32 c = 1; c <= kColumns; ++c)
					NewFormula(builder.CellRange(fTable, GridAddress(r, c)).End(),
							   "A" + std::to_string(r + 1) + "*" + std::to_string(c));
			}
		});
		fUI = std::make_unique<testkit::UserInterface>(*fHost);
		fSelection = std::make_unique<testkit::UserSelection>(fDocument);
		fUI->ShowPanel(kNumoUIFormulasPanelWidgetID);
	}
	~PanelDocument() {
		fSelection.reset();
		fUI.reset();
		if (fHost) fHost->Quit();
	}

	bool Ready() const { return fUI && fTable.GetDataBase(); }
	testkit::TestHost& Host() { return *fHost; }
	testkit::UserInterface& UI() { return *fUI; }
	testkit::UserSelection& Selection() { return *fSelection; }
	const UIDRef& Table() const { return fTable; }
	const UIDRef& Document() const { return fDocument; }
	int32 Rows() const { return fRows; }
	int32 Formulas() const { return fFormulas; }

	// The one document of its size that the benchmarks share, made once.
	using Shared = numobench::SharedDocument<PanelDocument, int32>;
	static PanelDocument& Of(int32 formulas) { return Shared::Of(formulas); }
	static void Drop() { Shared::Drop(); }

	UID MiddleFormula() const {
		InterfacePtr<INumoFormulaList> list(fDocument, IID_INUMOFORMULALIST);
		return list ? list->GetNthUID(fFormulas / 2 + kColumns / 2) : kInvalidUID;
	}

	// The user picks a cell in the middle of the table and starts editing its formula.
	void EditMiddleFormula() {
		fUI->FocusDocument();
		fSelection->SelectCell(fTable, GridAddress(fRows / 2, kColumns / 2 + 1));
		fUI->Focus(kNumoUIFormulasPanelWidgetID, kNumoUIEditFormulaWidgetID);
	}

	// Every formula of the document, in the list's order.
	UIDList AllFormulas() const {
		InterfacePtr<INumoFormulaList> list(fDocument, IID_INUMOFORMULALIST);
		return list ? list->GetUIDList() : UIDList(fDocument.GetDataBase());
	}

	// Number Format Options on every formula, left open.
	bool OpenNumberFormatOptions() {
		const UIDList formulas = AllFormulas();
		return fUI->OpenDialog(kNumoUIPluginID, kNumoUINumberFormatOptionsDialogRsrcID, [&](IPMUnknown* dialog) {
			InterfacePtr<IUIDListData>(dialog, IID_IUIDLISTDATA)->Set(formulas);
		}) != nullptr;
	}

private:
	void NewFormula(int32 index, const std::string& text) {
		InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kNumoNewFormulaCmdBoss));
		InterfacePtr<IIntData> at(cmd, IID_IINTDATA);
		InterfacePtr<IWideStringData> data(cmd, IID_IWIDESTRINGDATA);
		cmd->SetItemList(UIDList(fStory));
		at->Set(index);
		data->Set(WideString(text.c_str()));
		CmdUtils::ProcessCommand(cmd);
	}

	std::unique_ptr<testkit::TestHost> fHost;
	std::unique_ptr<testkit::UserInterface> fUI;
	std::unique_ptr<testkit::UserSelection> fSelection;
	UIDRef fDocument, fStory, fTable;
	int32 fFormulas;
	int32 fRows;
};

// One key typed into the edit box and one taken back: each shows the live result of the text.
void BM_KeystrokeLiveResult(benchmark::State& state) {
	PanelDocument& doc = PanelDocument::Of(static_cast<int32>(state.range(0)));
	if (!doc.Ready()) return state.SkipWithError("no document");
	doc.EditMiddleFormula();
	for (auto _ : state) {
		doc.UI().PressChar('1');
		doc.UI().PressKey(testkit::UserInterface::Key::kBackspace);
	}
	state.SetItemsProcessed(state.iterations() * 2);
	state.counters["formulas"] = static_cast<double>(state.range(0));
}

// A changed formula committed with Return: the model stores and evaluates it and the panel ends the edit.
void BM_Commit(benchmark::State& state) {
	PanelDocument& doc = PanelDocument::Of(static_cast<int32>(state.range(0)));
	if (!doc.Ready()) return state.SkipWithError("no document");
	int32 n = 0;
	for (auto _ : state) {
		state.PauseTiming();
		doc.EditMiddleFormula();
		doc.UI().SetText(kNumoUIFormulasPanelWidgetID, kNumoUIEditFormulaWidgetID, n++ % 2 ? "A1*2" : "A1*3");
		state.ResumeTiming();
		doc.UI().PressKey(testkit::UserInterface::Key::kReturn);
	}
	state.counters["formulas"] = static_cast<double>(state.range(0));
	state.counters["commits"] = static_cast<double>(doc.Host().CountCommands(kNumoModifyFormulaCmdBoss));
	doc.Host().ClearCommands();
}

// The model's own share of a commit: its modify command alone, processed as the panel processes it.
void BM_ModifyCommandAlone(benchmark::State& state) {
	PanelDocument& doc = PanelDocument::Of(static_cast<int32>(state.range(0)));
	if (!doc.Ready()) return state.SkipWithError("no document");
	const UID formula = doc.MiddleFormula();
	int32 n = 0;
	for (auto _ : state) {
		InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kNumoModifyFormulaCmdBoss));
		InterfacePtr<IWideStringData> text(cmd, IID_IWIDESTRINGDATA);
		cmd->SetItemList(UIDList(doc.Document().GetDataBase(), {formula}));
		text->Set(WideString(n++ % 2 ? "A1*2" : "A1*3"));
		doc.Host().AsOneEntry([&] { CmdUtils::ProcessCommand(cmd); });
	}
	state.counters["formulas"] = static_cast<double>(state.range(0));
}

// The model tells the document's formulas changed: the panel rebuilds its list, as the regular and the lazy
// notification each ask.
void BM_ListRebuild(benchmark::State& state) {
	PanelDocument& doc = PanelDocument::Of(static_cast<int32>(state.range(0)));
	if (!doc.Ready()) return state.SkipWithError("no document");
	doc.UI().FocusDocument();
	doc.Selection().SelectCell(doc.Table(), GridAddress(0, 0));
	InterfacePtr<ISubject> subject(doc.Document(), IID_ISUBJECT);
	for (auto _ : state)
		doc.Host().AsOneEntry([&] { subject->Change(kNumoFormulaEvaluatedMessage, IID_INUMOFORMULA, nullptr); });
	state.counters["formulas"] = static_cast<double>(state.range(0));
}

// Every formula of a document of 1,000 picked in it: the panel selects their rows and shows the format they share,
// one scanner query per attribute and formula.
void BM_ShowSharedFormat(benchmark::State& state) {
	PanelDocument& doc = PanelDocument::Of(static_cast<int32>(state.range(0)));
	if (!doc.Ready()) return state.SkipWithError("no document");
	const GridArea thousand(0, 1, static_cast<int32>(state.range(0)) / kColumns, kColumns + 1);
	const GridArea one(0, 0, 1, 1);
	for (auto _ : state) {
		state.PauseTiming();
		doc.Selection().SelectCells(doc.Table(), one);
		state.ResumeTiming();
		doc.Selection().SelectCells(doc.Table(), thousand);
	}
	state.counters["selected"] = static_cast<double>(state.range(0));
}

// A formula of n characters typed into the edit box in one go: each key costs what it changes, and the live result
// follows once the typing is done, so the time per character stays flat as the formula grows.
void BM_TypeALongFormula(benchmark::State& state) {
	PanelDocument& doc = PanelDocument::Of(100);
	if (!doc.Ready()) return state.SkipWithError("no document");
	std::string text;
	while (text.size() < static_cast<std::size_t>(state.range(0))) text += "1+";
	text.back() = '1';
	doc.EditMiddleFormula();
	for (auto _ : state) {
		state.PauseTiming();
		doc.UI().SetText(kNumoUIFormulasPanelWidgetID, kNumoUIEditFormulaWidgetID, std::string());
		state.ResumeTiming();
		doc.UI().Type(text);
	}
	state.SetComplexityN(state.range(0));
	state.SetItemsProcessed(state.iterations() * state.range(0));
	doc.UI().PressKey(testkit::UserInterface::Key::kEscape);
}

// Number Format Options opened on every formula of the document: it reads the eight attributes of each and shows
// what they share.
void BM_NumberFormatOptionsOpen(benchmark::State& state) {
	PanelDocument& doc = PanelDocument::Of(static_cast<int32>(state.range(0)));
	if (!doc.Ready()) return state.SkipWithError("no document");
	for (auto _ : state) {
		if (!doc.OpenNumberFormatOptions()) return state.SkipWithError("no dialog");
		state.PauseTiming();
		doc.UI().AnswerOpenDialog(testkit::UserAnswer::Cancel());
		state.ResumeTiming();
	}
	state.SetComplexityN(state.range(0));
	state.counters["formulas"] = static_cast<double>(state.range(0));
}

// One change in the open dialog reaching every formula of the document: a pattern of positive results typed and
// its entry ended, applied as one sequence of apply commands, the panel following the model's broadcasts.
void BM_NumberFormatOptionsApply(benchmark::State& state) {
	PanelDocument& doc = PanelDocument::Of(static_cast<int32>(state.range(0)));
	if (!doc.Ready()) return state.SkipWithError("no document");
	if (!doc.OpenNumberFormatOptions()) return state.SkipWithError("no dialog");
	int32 n = 0;
	doc.Host().ClearCommands();
	for (auto _ : state)
		doc.UI().AnswerOpenDialog(testkit::UserAnswer()
									  .SetText(kNumoUIPositiveFormatEditWidgetID, n++ % 2 ? "#" : "+#")
									  .Click(kNumoUINegativeFormatEditWidgetID));
	state.SetComplexityN(state.range(0));
	state.counters["formulas"] = static_cast<double>(state.range(0));
	state.counters["applies"] = static_cast<double>(doc.Host().CountCommands(kApplyTextAttributesCmdBoss));
	doc.UI().AnswerOpenDialog(testkit::UserAnswer::Cancel());
	doc.Host().ClearCommands();
}

}  // namespace

// By size, so that each document is made once.
#define NUMO_PANEL_BENCHMARKS(size)                                                      \
	BENCHMARK(BM_KeystrokeLiveResult)->Arg(size)->Unit(benchmark::kMicrosecond);        \
	BENCHMARK(BM_Commit)->Arg(size)->Unit(benchmark::kMillisecond);                     \
	BENCHMARK(BM_ModifyCommandAlone)->Arg(size)->Unit(benchmark::kMillisecond);         \
	BENCHMARK(BM_ListRebuild)->Arg(size)->Unit(benchmark::kMillisecond)
NUMO_PANEL_BENCHMARKS(100);
BENCHMARK(BM_TypeALongFormula)->Arg(1000)->Arg(4000)->Arg(16000)->Arg(64000)->Complexity()->Unit(benchmark::kMillisecond);
NUMO_PANEL_BENCHMARKS(1000);
BENCHMARK(BM_ShowSharedFormat)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NumberFormatOptionsOpen)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NumberFormatOptionsApply)->Arg(1000)->Unit(benchmark::kMillisecond);
NUMO_PANEL_BENCHMARKS(10000);
BENCHMARK(BM_NumberFormatOptionsOpen)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NumberFormatOptionsApply)->Arg(10000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
	benchmark::Initialize(&argc, argv);
	if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
	benchmark::RunSpecifiedBenchmarks();
	PanelDocument::Drop();
	benchmark::Shutdown();
	return 0;
}
