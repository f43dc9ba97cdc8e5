#pragma once

#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "GridArea.h"
#include "Session.h"
#include "TestHost.h"
#include "UIDRef.h"
#include "UserInterface.h"
#include "core/HexText.h"

// The parts of the session language that its steps share. Each line is parsed into an action before the session
// runs; the action checks what it needs before it changes anything.
namespace testkit::session {

// A line that cannot be understood.
struct SyntaxError {
	std::string why;
};
// A line that cannot be carried out; nothing of it was done.
struct StepError {
	std::string why;
};
// A failed check.
struct CheckFailure {
	std::string what;
	std::string expected;
	std::string actual;
};

struct Token {
	std::string text;  // a quoted text without its quotes, its escapes read; anything else as written
	bool quoted = false;
};

// Splits a line into tokens: words separated by blanks, and texts in double quotes (\" \\ \r \n \t inside). A
// word may hold a quoted part ("Sales tax".B2). A # that starts the line, or stands alone, starts a comment.
std::vector<Token> Tokenize(const std::string& line);

// Cells of a table: the table's name and the area.
struct CellsRef {
	std::string table;
	GridArea area;
	std::string written;
	bool IsOneCell() const { return area.RowCount() == 1 && area.ColCount() == 1; }
};

// A widget by its readable name: its window (a panel, or a dialog) and its WidgetID; the window alone when the
// name has no role.
struct WidgetRef {
	std::string name;
	WidgetID window;
	WidgetID widget;
	bool dialog = false;
	bool IsWindow() const { return widget == window; }
};

class Args {
public:
	explicit Args(std::vector<Token> tokens) : fTokens(std::move(tokens)) {}

	bool AtEnd() const { return fNext >= fTokens.size(); }
	std::size_t Remaining() const { return fTokens.size() - fNext; }
	// The next token is this bare word (letter case ignored); it is taken when it is.
	bool Take(const char* word);
	bool PeekQuoted() const { return !AtEnd() && fTokens[fNext].quoted; }
	std::string Word(const char* what);
	std::string Text(const char* what);
	int32 Number(const char* what, int32 low, int32 high);
	CellsRef Cells(const char* what);
	WidgetRef Widget(const char* what);
	void End();

private:
	const Token& Next(const char* what);
	std::vector<Token> fTokens;
	std::size_t fNext = 1;  // the keyword is taken
};

// Readable names of windows and widgets, and of keys.
const std::vector<SessionWidgetName>& WidgetNames();
std::optional<WidgetRef> FindWidget(const std::string& name);
// The readable name of a widget of a window, or its WidgetID in hex.
std::string WidgetLabel(const WidgetID& window, const WidgetID& widget);
// The message widget of a dialog that is an alert; nothing for other dialogs.
std::optional<WidgetRef> AlertMessageOf(const WidgetID& dialog);
using host::Hex;

class Context;
using Action = std::function<void(Context&)>;

struct StepKind {
	const char* keyword;
	const char* usage;
	std::function<Action(Args&)> parse;
};
// A form of a step, by the word that follows the step's keyword ("select cells", "expect text"), and its other
// spellings; the forms of a step are a table as the step kinds are.
struct StepForm {
	std::vector<const char*> words;
	std::function<Action(Args&)> parse;
};
// Parses the form whose word comes next; a SyntaxError that lists the words when none does.
Action ParseForm(Args& args, const char* keyword, const std::vector<StepForm>& forms);

void AddDocumentSteps(std::vector<StepKind>& kinds);
void AddUserSteps(std::vector<StepKind>& kinds);
void AddOutputSteps(std::vector<StepKind>& kinds);
void AddPageSteps(std::vector<StepKind>& kinds);
// show page [N] and expect page N TEXT [times K]: what was drawn on a page of the front document.
Action ShowPage(Args& args);
Action ExpectPage(Args& args);
void AddMenuSteps(std::vector<StepKind>& kinds);
// dialog NAME [ARGUMENT]: a dialog opened as its menu action or button opens it.
void AddDialogSteps(std::vector<StepKind>& kinds);

// show menu [NAME], expect menu-item [MENU] ITEM STATE.
Action ShowMenu(Args& args);
Action ExpectMenuItem(Args& args);

// A text as a session writes it: in quotes, with its line ends and control characters escaped.
std::string Quote(const std::string& text);
// What the user sees of a text of the document: no anchors of objects, paragraph ends as they are.
std::string Shown(const std::u32string& text);
// A distance on screen as a session prints it: "40", "-12.5".
std::string Points(PMReal points);

// The running session: the host, the user, where files are, and what the session named.
class Context {
public:
	Context(TestHost& host, std::ostream& out, const SessionOptions& options);
	~Context();
	Context(const Context&) = delete;
	Context& operator=(const Context&) = delete;

	TestHost& host;
	UserInterface ui;
	std::ostream& out;

	// A file named in the session: relative to the session's folder; "@temp/..." in a folder of the run's own.
	std::string Path(const std::string& name);

	UIDRef Front() const;  // a StepError when no document is open
	UIDRef Document(const std::string& name) const;
	// A named table of the front document.
	UIDRef Table(const std::string& name) const;
	// The table and its area, checked against the table's size.
	UIDRef TableArea(const CellsRef& cells) const;
	// A frame the session made (by its label), or the nth frame of the front document ("#n").
	UIDRef Frame(const std::string& label) const;
	void NameFrame(const std::string& label, const UIDRef& spline);
	// The names of a document's frames go with it: a document opened later may take its place in memory.
	void ForgetFrames(const UIDRef& document) { fFrames.erase(document.GetDataBase()); }
	bool HasFrame(const std::string& label) const;
	// The names the frames of a document go by in the session: the one a frame step gave it, else #n.
	std::function<std::string(const UIDRef&)> FrameLabels(const UIDRef& document) const;

	// Text of the front document: a frame's story, or a cell; the story and the range.
	struct Place {
		UIDRef story;
		int32 start = 0;
		int32 end = 0;
	};
	Place TextOf(const std::string& placeName) const;

	// The widget, checked to exist; its window must be shown or open.
	IControlView* Widget(const WidgetRef& ref) const;
	void CheckWindow(const WidgetRef& ref) const;

	// Prints the alerts and dialogs that came up since the last call; a StepError when one of them could not take
	// the answer the session gave it.
	void ReportNewRecords();
	// The dialogs the session opened, the last of each window, held as their openers hold them.
	std::map<WidgetID, InterfacePtr<IDialog>> openedDialogs;

	// Answers queued by the session that no dialog or alert took yet, with their lines.
	std::vector<int> queuedAnswerLines;
	// What the alerts that came up said, in order: the host's alerts and the dialogs that are alerts.
	std::vector<std::string> alertTexts;
	// The tip the last hover step showed; nothing before the first.
	std::optional<std::string> lastTip;

	int currentLine = 0;

private:
	std::string fFolder;
	std::string fTemp;
	std::string fOut;
	bool fOwnsTemp = true;
	std::map<const IDataBase*, std::map<std::string, UIDRef>> fFrames;
	std::size_t fAlertsSeen = 0;
	std::size_t fDialogsSeen = 0;
};

// The document's text and tables as the session reads them.
std::u32string StoryText(const UIDRef& story, int32 start, int32 end);
std::string CellShown(const UIDRef& table, const GridAddress& cell);
// The text of the formula in the cell; nothing when none is.
std::optional<std::string> CellFormula(const UIDRef& table, const GridAddress& cell);
std::string ErrorText(ErrorCode code);
// Runs the changes as one user action: all of them, or, when one fails, none.
void AllOrNothing(const std::function<void()>& changes);

}  // namespace testkit::session
