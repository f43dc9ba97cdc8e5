// Runs a session: every line is understood first, then carried out one after the other.
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <unordered_map>
#include <unordered_set>

#include "CreateObject.h"
#include "DocumentBuilder.h"
#include "IFrameList.h"
#include "IHierarchy.h"
#include "IMultiColumnTextFrame.h"
#include "INumoContextMgr.h"
#include "IStoryList.h"
#include "ITableModel.h"
#include "ITextFrameColumn.h"
#include "ITextModel.h"
#include "SessionInternal.h"
#include "documents/DocumentManager.h"

namespace testkit {

namespace session {

namespace {

// Works on single bytes. The cast to unsigned char is needed because std::tolower is undefined for
// negative values, which bytes of UTF-8 text can be where char is signed.
std::string Lower(std::string text) {
	for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
	return text;
}

// The splines of a document's text frames: by story, and within a story in the order its text flows.
std::vector<UIDRef> FramesOf(const UIDRef& document) {
	// The order of this list is what "#1", "#2" and so on mean in Frame and FrameLabels, so both
	// must take it from here. Adding or removing a frame can shift the numbers of those after it.
	std::vector<UIDRef> splines;
	std::unordered_set<UID> seen;  // the columns of one frame share its spline
	IDataBase* db = document.GetDataBase();
	InterfacePtr<IStoryList> stories(document, IID_ISTORYLIST);
	for (int32 s = 0; stories && s < stories->GetStoryCount(); ++s) {
		InterfacePtr<IFrameList> frames(db, stories->GetNthStoryUID(s), IID_IFRAMELIST);
		for (int32 i = 0; frames && i < frames->GetFrameCount(); ++i) {
			// The way to a spline goes from the column to its multi-column frame and on to that
			// frame's parent. A missing link turns into kInvalidUID, and the column is then passed
			// over.
			InterfacePtr<ITextFrameColumn> column(frames->QueryNthFrame(i));
			InterfacePtr<IHierarchy> frame(db, column ? column->GetMultiColumnTextFrameUID() : kInvalidUID,
										   IID_IHIERARCHY);
			const UIDRef spline(db, frame ? frame->GetParentUID() : kInvalidUID);
			// insert reports true just for a UID not seen before, so a frame with three columns is
			// listed once, at the place of its first column.
			if (spline.GetUID() != kInvalidUID && seen.insert(spline.GetUID()).second) splines.push_back(spline);
		}
	}
	return splines;
}

}  // namespace

// A temporary folder given in the options belongs to the caller. Only without one does the context
// own the folder that Path makes later, and the destructor deletes it.
Context::Context(TestHost& h, std::ostream& o, const SessionOptions& options)
	: host(h), ui(h), out(o), fFolder(options.folder.empty() ? "." : options.folder), fTemp(options.tempFolder),
	  fOut(options.outFolder), fOwnsTemp(options.tempFolder.empty()) {
	// A session on a host that ran others reports only what comes up in it.
	fAlertsSeen = ui.Alerts().size();
	fDialogsSeen = ui.Dialogs().size();
}

Context::~Context() {
	if (fTemp.empty() || !fOwnsTemp) return;
	// With an error code remove_all reports a failed deletion without throwing a filesystem error,
	// which must not leave a destructor.
	std::error_code ec;
	std::filesystem::remove_all(fTemp, ec);
}

// Turns a name from the session into a path. "@out/a.pdf" goes to the output folder if one was
// given, otherwise it is read as "@temp/a.pdf"; a plain name is taken from the session's folder.
std::string Context::Path(const std::string& name) {
	if (name.rfind("@out/", 0) == 0 && !fOut.empty()) return fOut + "/" + name.substr(5);
	if (name.rfind("@out/", 0) == 0) return Path("@temp/" + name.substr(5));
	if (name.rfind("@temp/", 0) == 0) {
		// The folder is made at the first use of @temp and kept in fTemp, so later steps find the
		// files of earlier ones. mkdtemp writes the final name over the X's, which is why it gets
		// the string's own buffer.
		if (fTemp.empty()) {
			std::string pattern = (std::filesystem::temp_directory_path() / "numohost-XXXXXX").string();
			if (!mkdtemp(pattern.data())) throw StepError{"no folder for @temp can be made"};
			fTemp = pattern;
		}
		return fTemp + "/" + name.substr(6);
	}
	// Absolute names stay as they are, and so do names when the folder is ".", which keeps "./"
	// out of the paths.
	if ((!name.empty() && name[0] == '/') || fFolder == ".") return name;
	return fFolder + "/" + name;
}

std::function<std::string(const UIDRef&)> Context::FrameLabels(const UIDRef& document) const {
	// Each frame's label is found once, so that a page of many frames is shown in time in proportion to them.
	std::unordered_map<UID, std::string> labels;
	// Given names go in first and emplace does not overwrite, so a named frame keeps its name and
	// the "#" number added below serves just the others.
	if (auto named = fFrames.find(document.GetDataBase()); named != fFrames.end())
		for (const auto& [label, ref] : named->second) labels.emplace(ref.GetUID(), label);
	const std::vector<UIDRef> splines = FramesOf(document);
	for (std::size_t i = 0; i < splines.size(); ++i) labels.emplace(splines[i].GetUID(), "#" + std::to_string(i + 1));
	// The function owns the map, so it can outlive this call. It is a snapshot: a frame made or
	// named afterwards needs a new call to FrameLabels.
	return [labels = std::move(labels)](const UIDRef& spline) {
		auto it = labels.find(spline.GetUID());
		return it == labels.end() ? std::string("(unnamed)") : it->second;
	};
}

UIDRef Context::Front() const {
	IDocument* front = host.FrontDocument();
	if (!front) throw StepError{"no document is open"};
	return ::GetUIDRef(front);
}

// Case is ignored, and if several open documents share a name the first in the manager's order is
// taken.
UIDRef Context::Document(const std::string& name) const {
	host::DocumentManager& documents = host.Runtime().Documents();
	for (int32 i = 0; i < documents.Count(); ++i)
		if (Lower(documents.Nth(i)->GetName().GetUTF8String()) == Lower(name)) return ::GetUIDRef(documents.Nth(i));
	throw StepError{"no open document is named " + Quote(name)};
}

UIDRef Context::Table(const std::string& name) const {
	const UIDRef document = Front();
	InterfacePtr<INumoContextMgr> contexts(document, IID_INUMOCONTEXTMGR);
	const UIDRef table = contexts ? contexts->FindContext(WideString(name.c_str())) : UIDRef();
	if (!table.GetDataBase()) throw StepError{"the document has no table named " + Quote(name)};
	return table;
}

UIDRef Context::TableArea(const CellsRef& cells) const {
	const UIDRef table = Table(cells.table);
	InterfacePtr<ITableModel> model(table, IID_ITABLEMODEL);
	const int32 rows = model ? model->GetTotalRows().count : 0, cols = model ? model->GetTotalCols().count : 0;
	// The area's bottom row and right column may equal the totals, so they lie one past the last
	// cell: with 3 rows a bottomRow of 3 fits and 4 is refused. Without a model both totals are 0.
	if (cells.area.bottomRow > rows || cells.area.rightCol > cols)
		throw StepError{"table " + Quote(cells.table) + " has " + std::to_string(rows) + " rows and " +
						std::to_string(cols) + " columns: " + cells.written + " lies outside it"};
	return table;
}

UIDRef Context::Frame(const std::string& label) const {
	const UIDRef document = Front();
	// A "#" with something after it is a number counted from 1; a lone "#" is looked up as a name.
	// Text without leading digits, as in "#abc", reads as 0 and is refused.
	if (label.size() > 1 && label[0] == '#') {
		const std::vector<UIDRef> frames = FramesOf(document);
		const long n = std::strtol(label.c_str() + 1, nullptr, 10);
		if (n < 1 || n > static_cast<long>(frames.size()))
			throw StepError{"the document has " + std::to_string(frames.size()) + " frames: there is no frame " + label};
		return frames[static_cast<std::size_t>(n - 1)];
	}
	// Names are kept for each database, so two documents can use the same label for different
	// frames, and the front document decides which is meant.
	const auto document_frames = fFrames.find(document.GetDataBase());
	if (document_frames != fFrames.end())
		if (auto it = document_frames->second.find(label); it != document_frames->second.end()) return it->second;
	throw StepError{"the document has no frame named " + Quote(label)};
}

// Giving a label again in the same document moves it to the new frame.
void Context::NameFrame(const std::string& label, const UIDRef& spline) { fFrames[spline.GetDataBase()][label] = spline; }

// Knows given names only, not "#" numbers, and throws through Front when no document is open.
bool Context::HasFrame(const std::string& label) const {
	const auto it = fFrames.find(Front().GetDataBase());
	return it != fFrames.end() && it->second.count(label) > 0;
}

Context::Place Context::TextOf(const std::string& placeName) const {
	Place place;
	// A cell: its text without its closing character.
	if (placeName.find('.') != std::string::npos && placeName[0] != '#') {
		// Args reads from the second token on, since the first is a step's keyword; the empty
		// token fills that place. A name that is no cell raises a SyntaxError while the session
		// runs, which RunSession catches there too.
		Args args({Token{}, Token{placeName, false}});
		const CellsRef cells = args.Cells("the place of the text");
		if (!cells.IsOneCell()) throw StepError{"text is selected in one cell, not in " + cells.written};
		const UIDRef table = TableArea(cells);
		const DocumentBuilder builder(Front());
		const RangeData range = builder.CellRange(table, cells.area.TopLeft());
		place.story = builder.StoryOfTable(table);
		place.start = range.Start();
		place.end = range.End();
		return place;
	}
	const DocumentBuilder builder(Front());
	place.story = builder.StoryOf(Frame(placeName));
	InterfacePtr<ITextModel> model(place.story, IID_ITEXTMODEL);
	if (!model) throw StepError{"the frame " + Quote(placeName) + " shows no story"};
	// Leaves out the story's last character: a TotalLength of 4 gives an end of 3.
	place.end = model->TotalLength() - 1;
	return place;
}

void Context::CheckWindow(const WidgetRef& ref) const {
	if (ref.dialog) {
		// The window's name is the part before the first dot, so "Sample.OK" is reported as
		// "Sample". Without a dot the whole name is used.
		if (!ui.Window(ref.window)) throw StepError{"no " + ref.name.substr(0, ref.name.find('.')) + " dialog is open"};
	} else if (!ui.IsPanelShown(ref.window)) {
		throw StepError{"the " + ref.name.substr(0, ref.name.find('.')) + " panel is not shown"};
	}
}

IControlView* Context::Widget(const WidgetRef& ref) const {
	// Comes first so that a closed window is reported as such and not as a missing widget.
	CheckWindow(ref);
	IControlView* view = ref.IsWindow() ? ui.Window(ref.window) : ui.Widget(ref.window, ref.widget);
	if (!view) throw StepError{"the window has no widget " + ref.name};
	return view;
}

// Writes the alerts and dialogs recorded since the last call. The two counters live in the context
// and move past each record, so none is written twice.
void Context::ReportNewRecords() {
	std::string unfit;
	const auto& alerts = ui.Alerts();
	for (; fAlertsSeen < alerts.size(); ++fAlertsSeen) {
		const AlertRecord& alert = alerts[fAlertsSeen];
		std::string buttons;
		for (const std::string& b : alert.buttons) buttons += (buttons.empty() ? "" : ", ") + b;
		// Buttons count from 1, so a choice of 2 is buttons[1]. A choice outside the list is
		// written as its number.
		const std::string chosen = alert.chosen >= 1 && alert.chosen <= static_cast<int16>(alert.buttons.size())
									   ? alert.buttons[static_cast<std::size_t>(alert.chosen - 1)]
									   : std::to_string(alert.chosen);
		out << "  alert: " << Quote(alert.shown) << " [" << buttons << "] -> " << chosen
			<< (alert.answered && alert.unfitAnswer.empty() ? "" : " (the default)") << "\n";
		alertTexts.push_back(alert.shown);
		if (!alert.unfitAnswer.empty())
			unfit = "the alert " + Quote(alert.shown) + " cannot take the answer given: " + alert.unfitAnswer +
					"; it took its default button";
	}
	const auto& dialogs = ui.Dialogs();
	for (; fDialogsSeen < dialogs.size(); ++fDialogsSeen) {
		const DialogRecord& dialog = dialogs[fDialogsSeen];
		std::string shown;
		for (const WidgetState& w : dialog.shown.widgets)
			if (w.visible && !w.text.empty() && (w.kind == WidgetKind::kStaticText || w.kind == WidgetKind::kEditBox))
				shown += (shown.empty() ? "" : " ") + Quote(w.text);
		const char* outcome = dialog.outcome == IDialog::kOK          ? "OK"
							  : dialog.outcome == IDialog::kCancelled ? "Cancel"
							  : dialog.outcome == IDialog::kClosed    ? "closed"
																	  : "still open";
		// For a dialog that chose a file, the file replaces the texts gathered above. Only its
		// last part is shown, which keeps folder names out of the output.
		if (!dialog.chosenFile.empty()) shown = "the file " + Quote(std::filesystem::path(dialog.chosenFile).filename().string());
		out << "  dialog " << Quote(dialog.title) << ": " << shown << " -> " << outcome
			<< (dialog.answered || dialog.outcome == IDialog::kStillOpen ? "" : " (no answer was given)") << "\n";
		// A dialog that is an alert tells what is wrong in its message.
		if (std::optional<WidgetRef> message = AlertMessageOf(dialog.root))
			if (const WidgetState* text = dialog.shown.Find(message->widget)) alertTexts.push_back(text->text);
		if (!dialog.unfitAnswer.empty())
			unfit = "the dialog " + Quote(dialog.title) + " cannot take the answer given: " + dialog.unfitAnswer +
					"; it was cancelled";
	}
	// Answers are taken in the order they were given.
	while (queuedAnswerLines.size() > ui.PendingAnswers()) queuedAnswerLines.erase(queuedAnswerLines.begin());
	// Thrown last, when all records are written and the used answers are off the queue; thrown
	// earlier, the rest would turn up under a later step. If several answers were unfit, the last
	// one is named.
	if (!unfit.empty()) throw StepError{unfit};
}

namespace {

struct Line {
	int number = 0;
	std::string source;
	Action action;
};

std::string Trimmed(const std::string& line) {
	std::size_t start = 0, end = line.size();
	while (start < end && std::isspace(static_cast<unsigned char>(line[start]))) ++start;
	while (end > start && std::isspace(static_cast<unsigned char>(line[end - 1]))) --end;
	return line.substr(start, end - start);
}

std::string KnownSteps(const std::vector<StepKind>& kinds) {
	std::string known;
	for (const StepKind& kind : kinds)
		if (known.find(std::string(" ") + kind.keyword + ",") == std::string::npos)
			known += std::string(known.empty() ? "" : ", ") + kind.keyword;
	return known;
}

}  // namespace

}  // namespace session

// Works in two passes. Without keepGoing the first line that cannot be understood ends the session
// before any step has run; with it, such lines are counted as errors and the others are still
// carried out.
SessionResult RunSession(TestHost& host, const std::string& text, const std::string& fileName,
						 const SessionOptions& options, std::ostream& out, std::ostream& err) {
	using namespace session;
	std::vector<StepKind> kinds;
	AddDocumentSteps(kinds);
	AddUserSteps(kinds);
	AddDialogSteps(kinds);
	AddOutputSteps(kinds);
	AddPageSteps(kinds);
	AddMenuSteps(kinds);

	SessionResult result;
	// Flushing out before err is written keeps a message after the output of its step when both go
	// to the same place.
	auto report = [&](int line, const std::string& why) {
		out.flush();
		err << fileName << ":" << line << ": " << why << "\n";
		err.flush();
	};

	std::vector<Line> lines;
	std::istringstream input(text);
	std::string source;
	// Empty lines are counted too, so the numbers in messages match the file.
	for (int number = 1; std::getline(input, source); ++number) {
		if (!source.empty() && source.back() == '\r') source.pop_back();
		// Some editors begin a UTF-8 file with a byte order mark; document files may have one too.
		if (number == 1 && source.rfind("\xEF\xBB\xBF", 0) == 0) source.erase(0, 3);
		try {
			std::vector<Token> tokens = Tokenize(source);
			if (tokens.empty()) continue;
			if (tokens[0].quoted) throw SyntaxError{"a line starts with the keyword of its step, not a quoted text"};
			// The search does not stop at a match, so of two kinds with the same keyword the one
			// added last is used.
			const StepKind* kind = nullptr;
			for (const StepKind& k : kinds)
				if (Lower(tokens[0].text) == k.keyword) kind = &k;
			if (!kind) throw SyntaxError{"no step is called " + Quote(tokens[0].text) + "; the steps are " + KnownSteps(kinds)};
			Args args(std::move(tokens));
			try {
				lines.push_back(Line{number, Trimmed(source), kind->parse(args)});
			} catch (const SyntaxError& e) {
				// Thrown again with the usage of the step, which the parser itself does not know;
				// the outer handler then reports and counts it once.
				throw SyntaxError{e.why + " (" + kind->usage + ")"};
			}
		} catch (const SyntaxError& e) {
			report(number, e.why);
			++result.errors;
			if (!options.keepGoing) return result;
		}
	}

	// Made after all lines are parsed, so parsers cannot look at documents and leave such checks
	// to their actions. Its destructor removes an owned temporary folder on each way out below.
	Context context(host, out, options);
	for (const Line& line : lines) {
		out << "> " << line.source << "\n";
		context.currentLine = line.number;
		try {
			try {
				line.action(context);
			} catch (...) {
				// A failed step may have raised alerts that explain it, so they are written before
				// its error. If this call throws for an unfit answer, that error takes the place
				// of the step's own.
				context.ReportNewRecords();
				throw;
			}
			context.ReportNewRecords();
		} catch (const StepError& e) {
			report(line.number, e.why);
			++result.errors;
		} catch (const SyntaxError& e) {
			// A word read only when the line runs (a place that turns out to be no cell) is a line not carried out.
			report(line.number, e.why);
			++result.errors;
		} catch (const CheckFailure& f) {
			report(line.number, "expected " + f.what + "\n  expected: " + f.expected + "\n  actual:   " + f.actual);
			// A check that does not hold counts as a failure, a step that could not be carried out
			// as an error.
			++result.failures;
		} catch (const std::exception& e) {
			report(line.number, std::string("the step failed: ") + e.what());
			++result.errors;
		}
		if (result.errors + result.failures > 0 && !options.keepGoing) return result;
	}
	// Answers still queued at the end were never asked for. Each is a failure at the line that
	// gave it; a session stopped early does not get here.
	for (int line : context.queuedAnswerLines) {
		report(line, "no dialog or alert came up to take this answer");
		++result.failures;
	}
	return result;
}

}  // namespace testkit
