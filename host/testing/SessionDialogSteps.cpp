// dialog NAME [ARGUMENT]: the user opens a dialog as its menu action or its button opens it, and acts on it with the
// other steps. Each kind of dialog is a line of one table: its name, the argument it is opened on, how it opens.
#include <cctype>

#include "IDocument.h"
#include "IGridAreaData.h"
#include "IStyleGroupManager.h"
#include "IUIDData.h"
#include "IUIDListData.h"
#include "NumoUIDialogID.h"
#include "NumoUIFormulasPanelID.h"
#include "NumoUIInsertFunctionID.h"
#include "NumoUITestDialogID.h"
#include "SessionInternal.h"

namespace testkit::session {

namespace {

// What a plug-in dialog is opened on, as its menu action hands it over; kChosenFormulas: the formulas selected in
// the Formulas panel (none when it was never shown).
enum class On { kNothing, kTable, kCells, kChosenFormulas };
// A waited-for dialog takes the answers that were given before it; the others stay open for the answers after.
enum class Wait { kNo, kYes };

// Opens the dialog; the dialog as it was opened, held so that what it hands back can be read once it has closed.
using DialogOpener = std::function<Action(Args& args, const WidgetRef& window)>;

struct DialogKind {
	const char* name;      // the dialog's window, as the other steps name it
	const char* argument;  // what follows the name, for the usage
	DialogOpener open;
};

DialogOpener PluginDialog(RsrcID layout, On on, Wait wait) {
	return [=](Args& args, const WidgetRef& window) -> Action {
		std::string table;
		std::optional<CellsRef> cells;
		if (on == On::kTable) table = args.Word("the table");
		if (on == On::kCells) cells = args.Cells("the selected cells of the table");
		args.End();
		return [=](Context& c) {
			const UIDRef target = cells ? c.TableArea(*cells) : table.empty() ? UIDRef() : c.Table(table);
			if (c.ui.IsDialogOpen()) throw StepError{"a dialog is open: the user ends it before opening another"};
			InterfacePtr<IDialog> opened = c.ui.OpenDialog(kNumoUIPluginID, layout, [&](IPMUnknown* dialog) {
				if (InterfacePtr<IUIDData> uidData(dialog, IID_IUIDDATA); uidData && target.GetDataBase()) uidData->Set(target);
				if (InterfacePtr<IGridAreaData> area(dialog, IID_IGRIDAREADATA); area && cells) area->Set(cells->area);
				if (InterfacePtr<IUIDListData> chosen(dialog, IID_IUIDLISTDATA); chosen && on == On::kChosenFormulas) {
					InterfacePtr<IUIDListData> selected(c.ui.Panel(kNumoUIFormulasPanelWidgetID), IID_IUIDLISTDATA);
					chosen->Set(selected ? selected->Get() : UIDList(c.Front().GetDataBase()));
				}
			}, wait == Wait::kYes);
			if (!opened) throw StepError{"the " + window.name + " dialog cannot be made"};
			c.openedDialogs[window.window] = std::move(opened);
		};
	};
}

// The host's paragraph style options dialog on a paragraph style of the front document, by its name; waited for.
DialogOpener ParagraphStyleDialog() {
	return [](Args& args, const WidgetRef& window) -> Action {
		const std::string name = args.Text("the paragraph style");
		args.End();
		return [=](Context& c) {
			if (c.ui.IsDialogOpen()) throw StepError{"a dialog is open: the user ends it before opening another"};
			InterfacePtr<IDocument> document(c.Front(), IID_IDOCUMENT);
			InterfacePtr<IParaStyleGroupManager> styles(document ? document->GetDocWorkSpace() : UIDRef(),
														IID_IPARASTYLEGROUPMANAGER);
			const UID style = styles ? styles->FindByName(PMString(name.c_str())) : kInvalidUID;
			if (style == kInvalidUID) throw StepError{"the document has no paragraph style " + Quote(name)};
			if (c.ui.EditParagraphStyle(UIDRef(c.Front().GetDataBase(), style)) == IDialog::kStillOpen)
				throw StepError{"the " + window.name + " dialog cannot be opened"};
		};
	};
}

const std::vector<DialogKind>& DialogKinds() {
	static const std::vector<DialogKind> kinds = {
		{"Rename", "TABLE", PluginDialog(kNumoUIRenameTableDialogRsrcID, On::kTable, Wait::kYes)},
		{"Sort", "TABLE.CELLS", PluginDialog(kNumoUISortDialogRsrcID, On::kCells, Wait::kNo)},
		{"FormulaOptions", "", PluginDialog(kNumoUIFormulaOptionsDialogRsrcID, On::kNothing, Wait::kYes)},
		{"NumberFormatOptions", "", PluginDialog(kNumoUINumberFormatOptionsDialogRsrcID, On::kChosenFormulas, Wait::kNo)},
		{"InsertFunction", "", PluginDialog(kNumoUIInsertFunctionDialogRsrcID, On::kNothing, Wait::kNo)},
		{"FormulaTest", "", PluginDialog(kNumoUITestDialogRsrcID, On::kNothing, Wait::kNo)},
		{"CreateReport", "", PluginDialog(kNumoUICreateReportDialogRsrcID, On::kNothing, Wait::kNo)},
		{"StyleOptions", "STYLE", ParagraphStyleDialog()},
	};
	return kinds;
}

std::string Squeezed(const std::string& name) {
	std::string squeezed;
	for (char c : name)
		if (!std::isspace(static_cast<unsigned char>(c)))
			squeezed.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
	return squeezed;
}

std::string KindNames() {
	std::string names;
	for (const DialogKind& kind : DialogKinds()) names += (names.empty() ? "" : ", ") + std::string(kind.name);
	return names;
}

Action Dialog(Args& args) {
	const std::string name = args.Text("the dialog");
	for (const DialogKind& kind : DialogKinds()) {
		if (Squeezed(kind.name) != Squeezed(name)) continue;
		const std::optional<WidgetRef> window = FindWidget(kind.name);
		if (!window || !window->dialog) throw SyntaxError{"the dialog " + std::string(kind.name) + " has no window"};
		return kind.open(args, *window);
	}
	throw SyntaxError{"no dialog is called " + Quote(name) + "; they are " + KindNames()};
}

std::string DialogUsage() {
	std::string usage;
	for (const DialogKind& kind : DialogKinds())
		usage += (usage.empty() ? "dialog " : " | ") + std::string(kind.name) + (*kind.argument ? " " : "") + kind.argument;
	return usage;
}

}  // namespace

void AddDialogSteps(std::vector<StepKind>& kinds) {
	static const std::string usage = DialogUsage();
	kinds.push_back({"dialog", usage.c_str(), Dialog});
}

}  // namespace testkit::session
