// A paragraph style's number format changed on the Formula Format panel of its options dialog while 1,000 to 10,000
// formulas stand in text of that style: one change reaches the style, and every formula of it shows its result
// again in the new format.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "CreateObject.h"
#include "DialogIDs.h"
#include "IDocument.h"
#include "IStyleGroupManager.h"
#include "IUIDData.h"
#include "InterfacePtr.h"
#include "NumoUIFormulaDialogsID.h"
#include "Session.h"
#include "TestHost.h"
#include "UserInterface.h"
#include "core/HostResourceRegistrar.h"

namespace {

// One table of a number and its formula on each row, the formula's paragraph of the style Totals; the style's
// options open on the Formula Format panel.
struct Document {
	testkit::TestHost host;
	std::unique_ptr<testkit::UserInterface> ui;
	InterfacePtr<IDialog> dialog;
	UIDRef table;
	std::string path;

	explicit Document(int32 formulas) {
		host.Start();
		path = "/tmp/numo-style-bench-" + std::to_string(formulas) + ".numo";
		std::ofstream file(path);
		file << "{\"format\": \"numora-document\", \"version\": 1, \"styles\": {\"paragraph\": [{\"name\": \"Totals\", "
				"\"format\": {\"type\": \"number\", \"decimals\": 2}}]}, \"stories\": [{\"text\": [{\"table\": {\"name\": "
				"\"T\", \"rows\": "
			 << formulas << ", \"columns\": 2, \"cells\": [";
		for (int32 r = 1; r <= formulas; ++r)
			file << (r > 1 ? "," : "") << "[\"" << r << "\", {\"style\": {\"paragraph\": \"Totals\", \"text\": {\"formula\": \"A"
				 << r << "*2\"}}}]";
		file << "]}}]}]}";
		file.close();
		std::ostringstream out, err;
		testkit::RunSession(host, "open " + path + "\n", "bench", {}, out, err);
		ui = std::make_unique<testkit::UserInterface>(host);
		InterfacePtr<IParaStyleGroupManager> styles(host.FrontDocument()->GetDocWorkSpace(), IID_IPARASTYLEGROUPMANAGER);
		const UIDRef style(::GetDataBase(host.FrontDocument()), styles->FindByName(PMString("Totals")));
		dialog = ui->OpenDialog(host::kHostPluginID, kParaStyleOptionsDialogRsrcID, [&](IPMUnknown* opened) {
			InterfacePtr<IUIDData>(opened, IID_IUIDDATA)->Set(style);
		});
		ui->Choose(kParaStyleOptionsDialogWidgetID, kSelectableDialogPanelListWidgetID, "Formula Format");
	}
	~Document() {
		ui->AnswerOpenDialog(testkit::UserAnswer::OK());
		dialog.reset();
		ui.reset();
		host.Quit();
		std::remove(path.c_str());
	}
	// The decimal places typed into the panel, the entry ended with Tab: one user action.
	void SetDecimals(const char* decimals) {
		ui->SetText(kParaStyleOptionsDialogWidgetID, kNumoUIDecimalPlacesEditWidgetID, decimals);
		ui->PressKey(testkit::UserInterface::Key::kTab);
	}
};

void BM_StyleFormatReachesItsFormulas(benchmark::State& state) {
	Document doc(static_cast<int32>(state.range(0)));
	doc.SetDecimals("3");
	std::ostringstream out, err;
	// The formulas show the style's three decimals: the change reached them.
	if (testkit::RunSession(doc.host, "expect cell T.B1 \"2.000\"\n", "bench", {}, out, err).ExitCode() != 0) {
		state.SkipWithError(("the style's change did not reach its formulas: " + err.str()).c_str());
		return;
	}
	bool one = true;
	for (auto _ : state) {
		doc.SetDecimals(one ? "1" : "2");
		one = !one;
	}
	state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_StyleFormatReachesItsFormulas)->Arg(1000)->Arg(3000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace

BENCHMARK_MAIN();
