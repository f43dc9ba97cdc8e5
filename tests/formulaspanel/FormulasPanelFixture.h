#pragma once

#include <memory>
#include <string>
#include <vector>

#include "CmdUtils.h"
#include "DocumentTest.h"
#include "IAttrReport.h"
#include "IComposeScanner.h"
#include "IIntData.h"
#include "INumoFormula.h"
#include "INumoFormulaList.h"
#include "INumoFormulaTextThread.h"
#include "IStringData.h"
#include "ITextAttrInt16.h"
#include "ITextModel.h"
#include "IUIDListData.h"
#include "InterfacePtr.h"
#include "NumoModelIDs.h"
#include "NumoUIFormulasPanelID.h"
#include "UserInterface.h"
#include "UserSelection.h"

// A host with both plug-ins, a document with a priced table in a text frame, the Formulas panel shown, and a user
// in front of it who clicks, types and picks cells.
class FormulasPanelFixture : public testkit::DocumentTest {
protected:
	using Key = testkit::UserInterface::Key;
	static constexpr WidgetID kPanel = kNumoUIFormulasPanelWidgetID;

	void SetUp() override {
		DocumentTest::SetUp();
		ui = std::make_unique<testkit::UserInterface>(*host);
		selection = std::make_unique<testkit::UserSelection>(document);
		frame = builder->NewTextFrame("Prices");
		story = builder->StoryOf(frame);
		table = builder->PlaceTable(story, 4, 3, {{"Item", "Price", "Qty"}, {"Pen", "2", "3"}, {"Ink", "5", "4"}, {"", "", ""}});
		ASSERT_TRUE(table.GetDataBase());
		if (ShowsPanel()) {
			ASSERT_TRUE(ui->ShowPanel(kPanel));
		}
	}
	void TearDown() override {
		selection.reset();
		ui.reset();
		DocumentTest::TearDown();
	}
	virtual bool ShowsPanel() const { return true; }

	// What the user does. A click into the document first takes the key focus from the panel.
	bool PickCell(int32 row, int32 col) { return PickCells(GridArea(row, col, row + 1, col + 1)); }
	bool PickCells(const GridArea& area) {
		ui->FocusDocument();
		return selection->SelectCells(table, area);
	}
	bool FocusEditBox() { return ui->Focus(kPanel, kNumoUIEditFormulaWidgetID); }
	bool Type(const std::string& text) { return ui->Type(text); }
	bool Press(Key key) { return ui->PressKey(key); }
	bool Click(const WidgetID& widget) { return ui->Click(kPanel, widget); }
	// Selects the cell, starts a formula there, types the text and commits it with Return.
	void EnterFormula(int32 row, int32 col, const std::string& text) {
		ASSERT_TRUE(PickCell(row, col));
		ASSERT_TRUE(FocusEditBox());
		ASSERT_TRUE(Type(text));
		Press(Key::kReturn);
	}

	// The row of totals: 7, 12000 and 0.25, with nothing selected afterwards.
	void EnterTotals() {
		EnterFormula(3, 0, "=B2+B3");
		EnterFormula(3, 1, "=C2*C3*1000");
		EnterFormula(3, 2, "=B2/8");
		selection->SelectNothing();
	}

	// A second table at the end of the story, named for formulas to refer to it.
	UIDRef NewTable(const std::string& name, const std::vector<std::vector<std::string>>& texts) {
		UIDRef made = builder->PlaceTable(story, static_cast<int32>(texts.size()), static_cast<int32>(texts.front().size()), texts);
		if (!name.empty()) NameTable(made, name);
		return made;
	}
	bool NameTable(const UIDRef& t, const std::string& name) {
		InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kNumoSetContextNameCmdBoss));
		InterfacePtr<IStringData> data(cmd, IID_ISTRINGDATA);
		if (!cmd || !data) return false;
		cmd->SetItemList(UIDList(t));
		data->Set(PMString(name.c_str()));
		return CmdUtils::ProcessCommand(cmd) == kSuccess;
	}

	// What the user sees.
	std::string Shown(const WidgetID& widget) const {
		auto state = ui->ReadWidget(kPanel, widget);
		return state ? state->text : std::string("<missing>");
	}
	bool Enabled(const WidgetID& widget) const {
		auto state = ui->ReadWidget(kPanel, widget);
		return state && state->enabled;
	}
	bool Visible(const WidgetID& widget) const {
		auto state = ui->ReadWidget(kPanel, widget);
		return state && state->visible;
	}
	int32 TriState(const WidgetID& widget) const {
		auto state = ui->ReadWidget(kPanel, widget);
		return state ? state->state : -99;
	}
	std::pair<int32, int32> EditSelection() const {
		auto state = ui->ReadWidget(kPanel, kNumoUIEditFormulaWidgetID);
		return state ? std::make_pair(state->selectionStart, state->selectionEnd) : std::make_pair(-99, -99);
	}
	// Each row in view as its formula text, " | " and its result.
	std::vector<std::string> Rows() const {
		std::vector<std::string> rows;
		for (const testkit::RowState& row : ui->RowsInView(kPanel, kNumoUITreeViewWidgetID)) {
			std::string line;
			for (const testkit::WidgetState& w : row.widgets) {
				if (w.id == kNumoUIFormulaNodeTextWidgetID) line = w.text + line;
				if (w.id == kNumoUIFormulaNodeResultWidgetID) line += " | " + w.text;
			}
			rows.push_back(line);
		}
		return rows;
	}
	std::vector<int32> SelectedRows() const {
		std::vector<int32> rows;
		for (const testkit::RowState& row : ui->RowsInView(kPanel, kNumoUITreeViewWidgetID))
			if (row.selected) rows.push_back(row.row);
		return rows;
	}
	// A cell as the reader of the document sees it: the formula's anchor character left out.
	std::string Cell(int32 row, int32 col) const {
		std::string text = builder->CellText(table, GridAddress(row, col));
		for (std::size_t at; (at = text.find("\xEF\xBF\xBC")) != std::string::npos;) text.erase(at, 3);
		return text;
	}

	// The panel's state and the model's.
	int32 EditState() const {
		InterfacePtr<IIntData> state(ui->Panel(kPanel), IID_IINTDATA);
		return state ? state->Get() : -1;
	}
	UIDList PanelSelection() const {
		InterfacePtr<IUIDListData> data(ui->Panel(kPanel), IID_IUIDLISTDATA);
		return data ? data->Get() : UIDList();
	}
	int32 FormulaCount() const {
		InterfacePtr<INumoFormulaList> list(document, IID_INUMOFORMULALIST);
		return list ? list->GetCount() : -1;
	}
	UID NthFormula(int32 n) const {
		InterfacePtr<INumoFormulaList> list(document, IID_INUMOFORMULALIST);
		return list ? list->GetNthUID(n) : kInvalidUID;
	}
	std::string StoredText(UID formula) const {
		InterfacePtr<INumoFormula> f(document.GetDataBase(), formula, IID_INUMOFORMULA);
		return f ? f->GetText().GetUTF8String() : std::string("<gone>");
	}
	// The editing mark on the formula's text, 0 when there is none.
	int16 EditingMark(UID formula) const {
		InterfacePtr<INumoFormulaTextThread> thread(document.GetDataBase(), formula, IID_INUMOFORMULATEXTTHREAD);
		InterfacePtr<ITextModel> model(thread ? thread->QueryTextModel() : nullptr);
		InterfacePtr<IComposeScanner> scanner(model, IID_ICOMPOSESCANNER);
		if (!scanner) return -1;
		InterfacePtr<IAttrReport> attr(scanner->QueryAttributeAt(thread->GetStart(), thread->GetEnd(), kNumoEditingFormulaAttrBoss));
		InterfacePtr<ITextAttrInt16> value(attr, IID_ITEXTATTRINT16);
		return value ? value->Get() : 0;
	}
	// The log lines the panel's own code wrote.
	std::vector<std::string> PanelLogLines() const {
		std::vector<std::string> lines;
		for (const std::string& line : host->LogLines())
			for (const char* file : {"NumoUIFormula", "NumoUIPanel", "NumoUIEditFormula", "NumoUIWarningAlert"})
				if (line.find(file) != std::string::npos) {
					lines.push_back(line);
					break;
				}
		return lines;
	}
	bool LogHas(const std::string& text) const {
		for (const std::string& line : host->LogLines())
			if (line.find(text) != std::string::npos) return true;
		return false;
	}

	std::unique_ptr<testkit::UserInterface> ui;
	std::unique_ptr<testkit::UserSelection> selection;
	UIDRef frame, story, table;
};
