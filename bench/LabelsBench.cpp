// The labels of one table drawn on the recording port: a 100-row, 26-column table in one frame, and a 1,000-row
// table through 20 threaded frames; and the same small table's labels beside a table of many formulas elsewhere.
#include <benchmark/benchmark.h>

#include <sstream>

#include "CmdUtils.h"
#include "CreateObject.h"
#include "DocumentBuilder.h"
#include "GraphicsData.h"
#include "IDocument.h"
#include "IDrwEvtDispatcher.h"
#include "IDrwEvtHandler.h"
#include "IIntData.h"
#include "InterfacePtr.h"
#include "NumoModelIDs.h"
#include "Session.h"
#include "TestHost.h"
#include "drawing/Dispatcher.h"
#include "drawing/GraphicsPort.h"

namespace {

// A document made by a session: the table T of rows x cols through the given frames, each cell of column A a
// formula, the label option on every table; and, when asked, a second story with a table of other formulas.
struct Document {
	testkit::TestHost host;
	Document(int32 rows, int32 cols, int32 frames, int32 otherFormulas) {
		host.Start();
		std::string text = "new\n";
		const int32 height = 20 * (rows / frames + 3);
		for (int32 i = 0; i < frames; ++i)
			text += "frame F" + std::to_string(i) + " at 36 36 540 " + std::to_string(height) + "\n";
		for (int32 i = 1; i < frames; ++i) text += "thread F" + std::to_string(i - 1) + " F" + std::to_string(i) + "\n";
		text += "table T " + std::to_string(rows) + "x" + std::to_string(cols) + " in F0\n";
		for (int32 r = 1; r <= rows; ++r) text += "cell T.A" + std::to_string(r) + " \"=1\"\n";
		if (otherFormulas > 0) {
			text += "frame Other at 36 36 540 100\ntable U " + std::to_string(otherFormulas) + "x1 in Other\n";
			for (int32 r = 1; r <= otherFormulas; ++r) text += "cell U.A" + std::to_string(r) + " \"=2\"\n";
		}
		std::ostringstream out, err;
		testkit::RunSession(host, text, "bench", {}, out, err);
		InterfacePtr<ICommand> option(CmdUtils::CreateCommand(kNumoChangeAdornmentOptionCmdBoss));
		InterfacePtr<IIntData>(option, IID_INUMOLABELOPTION)->Set(2);
		option->SetItemList(UIDList(host.FrontDocument()->GetDocWorkSpace()));
		CmdUtils::ProcessCommand(option);
	}
	~Document() { host.Quit(); }
};

// The labels of one draw event of the table's first frame.
void DrawLabels(benchmark::State& state, Document& doc) {
	InterfacePtr<IDrwEvtDispatcher> dispatcher(host::drawing::QueryDispatcher());
	host::drawing::RegisterHandlers();
	auto recording = std::make_unique<host::drawing::Recording>();
	host::drawing::Recording* kept = recording.get();
	InterfacePtr<IGraphicsPort> port(host::drawing::NewPort(std::move(recording)));
	GraphicsData gd(port);
	IDataBase* db = ::GetDataBase(doc.host.FrontDocument());
	// The first frame made is the first spline of the document's first page.
	UID spline = kInvalidUID;
	for (UID uid = UID(1); uid.Get() < 100000 && spline == kInvalidUID; uid = UID(uid.Get() + 1))
		if (db->GetClass(uid) == kSplineItemBoss) spline = uid;
	InterfacePtr<IPMUnknown> item(db, spline, IID_IUNKNOWN);
	DrawEventData data;
	data.changedByItem = item;
	data.gd = &gd;
	for (auto _ : state) {
		kept->ops.clear();
		dispatcher->DispatchDrawEvent(kPageItemDrawEvent, &data);
		benchmark::DoNotOptimize(kept->ops.size());
	}
	state.counters["ops"] = static_cast<double>(kept->ops.size());
}

void BM_LabelsOneFrame(benchmark::State& state) {
	Document doc(static_cast<int32>(state.range(0)), 26, 1, 0);
	DrawLabels(state, doc);
}
BENCHMARK(BM_LabelsOneFrame)->Arg(25)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);

void BM_LabelsTwentyFrames(benchmark::State& state) {
	Document doc(static_cast<int32>(state.range(0)), 4, 20, 0);
	DrawLabels(state, doc);
}
BENCHMARK(BM_LabelsTwentyFrames)->Arg(250)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_LabelsBesideOtherFormulas(benchmark::State& state) {
	Document doc(10, 4, 1, static_cast<int32>(state.range(0)));
	DrawLabels(state, doc);
}
BENCHMARK(BM_LabelsBesideOtherFormulas)->Arg(100)->Arg(1000)->Arg(3000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
