#pragma once

#include <memory>
#include <string>
#include <vector>

#include "CmdUtils.h"
#include "DocumentTest.h"
#include "IBoolData.h"
#include "IDocument.h"
#include "IIntData.h"
#include "INumoContext.h"
#include "INumoContextMgr.h"
#include "INumoFormula.h"
#include "INumoUISelectionSuite.h"
#include "ISelectionManager.h"
#include "IStringData.h"
#include "IWideStringData.h"
#include "InterfacePtr.h"
#include "NumoModelIDs.h"
#include "NumoUIFormulasPanelID.h"
#include "NumoUITablesPanelID.h"
#include "UserInterface.h"
#include "UserSelection.h"

// A host with both plug-ins, a document with a text frame, tables placed in it as a test asks, and a user in front
// of the Tables panel.
class TablesPanelFixture : public testkit::DocumentTest {
protected:
	static constexpr WidgetID kPanel = kNumoUITablesPanelWidgetID;
	static constexpr WidgetID kList = kNumoUITreeViewWidgetID;

	void SetUp() override {
		DocumentTest::SetUp();
		ui = std::make_unique<testkit::UserInterface>(*host);
		selection = std::make_unique<testkit::UserSelection>(document);
		frame = builder->NewTextFrame("Tables\r");
		story = builder->StoryOf(frame);
		ASSERT_TRUE(story.GetDataBase());
	}
	void TearDown() override {
		selection.reset();
		ui.reset();
		DocumentTest::TearDown();
	}

	// A table of two rows and two columns at the end of the story, named when a name is given.
	UIDRef NewTable(const std::string& name = "", const UIDRef& in = UIDRef()) {
		UIDRef made = builder->PlaceTable(in.GetDataBase() ? in : story, 2, 2, {{"a", "b"}, {"1", "2"}});
		if (!name.empty()) {
			EXPECT_EQ(NameTable(made, name), kSuccess);
		}
		return made;
	}
	ErrorCode NameTable(const UIDRef& table, const std::string& name) {
		InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kNumoSetContextNameCmdBoss));
		InterfacePtr<IStringData> data(cmd, IID_ISTRINGDATA);
		if (!cmd || !data) return kFailure;
		cmd->SetItemList(UIDList(table));
		data->Set(PMString(name.c_str()));
		ErrorCode result = kFailure;
		host->AsOneEntry([&] { result = CmdUtils::ProcessCommand(cmd); });
		return result;
	}
	// A formula made by the model's command at the end of the cell's text.
	UID NewFormula(const UIDRef& table, const GridAddress& cell, const std::string& text) {
		InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kNumoNewFormulaCmdBoss));
		InterfacePtr<IIntData> at(cmd, IID_IINTDATA);
		InterfacePtr<IWideStringData> formula(cmd, IID_IWIDESTRINGDATA);
		if (!at || !formula) return kInvalidUID;
		cmd->SetItemList(UIDList(builder->StoryOfTable(table)));
		at->Set(builder->CellRange(table, cell).End());
		formula->Set(WideString(text.c_str()));
		ErrorCode result = kFailure;
		host->AsOneEntry([&] { result = CmdUtils::ProcessCommand(cmd); });
		return result == kSuccess ? cmd->GetItemList()->First() : kInvalidUID;
	}
	std::string FormulaText(UID formula) const {
		InterfacePtr<INumoFormula> f(document.GetDataBase(), formula, IID_INUMOFORMULA);
		return f ? f->GetText().GetUTF8String() : "<gone>";
	}
	bool SetLiveUpdates(bool on) {
		InterfacePtr<IDocument> doc(document, IID_IDOCUMENT);
		InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kNumoEnableLiveUpdatesCmdBoss));
		InterfacePtr<IBoolData> flag(cmd, IID_IBOOLDATA);
		if (!doc || !flag) return false;
		cmd->SetItemList(UIDList(doc->GetDocWorkSpace()));
		flag->Set(on);
		ErrorCode result = kFailure;
		host->AsOneEntry([&] { result = CmdUtils::ProcessCommand(cmd); });
		return result == kSuccess;
	}
	// The commands of the rename chain processed since the last clear, by what they do.
	std::vector<std::string> ChainCommands() const {
		std::vector<std::string> done;
		for (const testkit::ProcessedCommand& c : host->Commands()) {
			const char* what = c.commandClass == kNumoSetContextNameCmdBoss				   ? "rename"
							   : c.commandClass == kNumoReplaceContextNameInFormulasCmdBoss ? "rewrite"
							   : c.commandClass == kNumoEvaluateFormulaCmdBoss			   ? "evaluate"
																						   : nullptr;
			if (what) done.push_back(std::string(what) + (c.result == kSuccess ? "" : " (failed)"));
		}
		return done;
	}

	std::string NameOf(const UIDRef& table) const {
		InterfacePtr<INumoContext> context(table, IID_INUMOCONTEXT);
		return context ? context->GetName().GetUTF8String() : "<none>";
	}

	bool ShowPanel() { return ui->ShowPanel(kPanel); }

	// What the user sees: each row in view as its name (or the edit box that stands in for it), " | " and its page
	// text.
	std::vector<std::string> Rows() const {
		std::vector<std::string> rows;
		for (const testkit::RowState& row : ui->RowsInView(kPanel, kList)) {
			std::string name, page;
			for (const testkit::WidgetState& w : row.widgets) {
				if ((w.id == kNumoUITableNameTextWidgetID || w.id == kInLineEditBoxWidgetID) && w.visible) name = w.text;
				if (w.id == kNumoUITablePageTextWidgetID) page = w.text;
			}
			rows.push_back(name + " | " + page);
		}
		return rows;
	}
	std::vector<int32> SelectedRows() const {
		std::vector<int32> rows;
		for (const testkit::RowState& row : ui->RowsInView(kPanel, kList))
			if (row.selected) rows.push_back(row.row);
		return rows;
	}
	// The count text, or "(hidden)".
	std::string Count() const {
		auto state = ui->ReadWidget(kPanel, kNumoUITableCountInfoTextWidgetID);
		if (!state) return "<missing>";
		return state->visible ? state->text : "(hidden)";
	}

	// The layout's selection as the plug-in's selection suite reads it: "nothing", "cells of T (r,c,r,c)" or "text
	// in T (r,c,r,c)" with the table's name and the cell area.
	std::string LayoutSelection() const {
		InterfacePtr<INumoUISelectionSuite> suite(selection->Manager(), IID_INUMOUISELECTIONSUITE);
		if (!suite || !selection->Manager()->SelectionExists(kInvalidClass, ISelectionManager::kAnySelection))
			return "nothing";
		std::string what = suite->IsTextSelection() ? "text in " : "cells of ";
		if (!suite->CanGetTableUID()) return what + "no table";
		const GridArea a = suite->GetSelectedArea();
		return what + NameOf(UIDRef(document.GetDataBase(), suite->GetTableUID())) + " (" + std::to_string(a.topRow) +
			   "," + std::to_string(a.leftCol) + "," + std::to_string(a.bottomRow) + "," + std::to_string(a.rightCol) + ")";
	}

	std::unique_ptr<testkit::UserInterface> ui;
	std::unique_ptr<testkit::UserSelection> selection;
	UIDRef frame, story;
};
