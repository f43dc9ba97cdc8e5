#pragma once

#include <memory>
#include <string>
#include <vector>

#include "CmdUtils.h"
#include "DocumentTest.h"
#include "IIntData.h"
#include "INumoContextAccess.h"
#include "INumoFormula.h"
#include "INumoName.h"
#include "INumoNameTable.h"
#include "IStringData.h"
#include "IWideStringData.h"
#include "InterfacePtr.h"
#include "NamesFakes.h"
#include "NumoModelIDs.h"
#include "NumoUINamesPanelID.h"
#include "UserInterface.h"
#include "treeviews/TreeViewImpl.h"

// A host with both plug-ins, a document with two named tables, and the Names panel shown to a user.
class NamesPanelFixture : public testkit::DocumentTest {
protected:
	static constexpr WidgetID kPanel = kNumoUINamesPanelWidgetID;
	static constexpr WidgetID kTree = kNumoUINamesTreeViewWidgetID;

	void SetUp() override {
		DocumentTest::SetUp();
		ui = std::make_unique<testkit::UserInterface>(*host);
		db = document.GetDataBase();
		story = builder->StoryOf(builder->NewTextFrame());
		if (ShowsPanel()) {
			ASSERT_TRUE(ui->ShowPanel(kPanel));
		}
	}
	void TearDown() override {
		ui.reset();
		DocumentTest::TearDown();
	}
	virtual bool ShowsPanel() const { return true; }
	std::vector<PlugInResources> Fakes() const override { return namesfakes::Resources(); }

	UIDRef Global() const { return UIDRef(db, UID(1)); }
	// A table at the end of the story, named.
	UIDRef NamedTable(const std::string& name, int32 rows = 1, int32 cols = 1) {
		const UIDRef table = builder->PlaceTable(story, rows, cols);
		EXPECT_TRUE(builder->NameTable(table, name)) << name;
		return table;
	}
	// A name added by the model's command; its UID, kInvalidUID when refused.
	UID AddName(const UIDRef& context, const std::string& name, const std::string& formula,
				const std::string& comment = "") {
		return builder->AddName(context, name, formula, comment);
	}

	// The Edit Name dialog's fields as the user types them: the name, the formula, and the context and comment when
	// given.
	static testkit::UserAnswer Fill(const std::string& name, const std::string& formula, const std::string& context = "",
									const std::string& comment = "") {
		testkit::UserAnswer answer;
		answer.SetText(kNumoUIEditNameNameEditBoxWidgetID, name).SetText(kNumoUIEditNameFormulaEditBoxWidgetID, formula);
		if (!context.empty()) answer.SetText(kNumoUIEditNameContextDropDownWidgetID, context);
		if (!comment.empty()) answer.SetText(kNumoUIEditNameCommentEditBoxWidgetID, comment);
		return answer;
	}

	// What a row shows, cell by cell.
	struct Row {
		std::string expander;  // "+", "-" or "" when hidden
		std::string icon;      // "(global)", "(table)" or "" when hidden
		std::string text, warning, formula, value, comment;
		bool selected = false;
	};
	std::vector<Row> Rows() const {
		std::vector<Row> rows;
		for (const testkit::RowState& state : ui->RowsInView(kPanel, kTree)) {
			Row row;
			row.selected = state.selected;
			for (const testkit::WidgetState& w : state.widgets) {
				const std::string shown = w.visible ? w.text : std::string();
				if (w.id == kTreeNodeExpanderWidgetID) row.expander = shown;
				if (w.id == kNumoUINodeIconWidgetID) row.icon = shown;
				if (w.id == kNumoUINodeTextWidgetID) row.text = shown;
				if (w.id == kNumoUINamesNodeWarningIconWidgetID) row.warning = shown;
				if (w.id == kNumoUINamesNodeFormulaWidgetID) row.formula = shown;
				if (w.id == kNumoUINamesNodeValueWidgetID) row.value = shown;
				if (w.id == kNumoUINamesNodeCommentWidgetID) row.comment = shown;
			}
			rows.push_back(row);
		}
		return rows;
	}
	// A formula made by the model's command at the end of the cell's text; its UID, kInvalidUID when refused.
	UID Formula(const UIDRef& table, const GridAddress& cell, const std::string& text) {
		InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kNumoNewFormulaCmdBoss));
		cmd->SetItemList(UIDList(builder->StoryOfTable(table)));
		InterfacePtr<IIntData>(cmd, IID_IINTDATA)->Set(builder->CellRange(table, cell).End());
		InterfacePtr<IWideStringData>(cmd, IID_IWIDESTRINGDATA)->Set(WideString(text.c_str()));
		return CmdUtils::ProcessCommand(cmd) == kSuccess ? cmd->GetItemList()->First() : kInvalidUID;
	}

	// The rows as their texts, a name's indented by two blanks.
	std::vector<std::string> Texts() const {
		std::vector<std::string> texts;
		for (const Row& row : Rows()) texts.push_back((row.expander.empty() ? "  " : "") + row.text);
		return texts;
	}
	bool Enabled(const WidgetID& widget) const {
		auto state = ui->ReadWidget(kPanel, widget);
		return state && state->enabled;
	}
	// The row of a node, from 0; -1 when it has none.
	int32 RowOf(const std::string& text) const {
		const std::vector<Row> rows = Rows();
		for (std::size_t i = 0; i < rows.size(); ++i)
			if (rows[i].text == text) return static_cast<int32>(i);
		return -1;
	}
	bool Expand(const std::string& context) { return ui->ToggleRow(kPanel, kTree, RowOf(context)); }

	// Where the row in view (from 0) lays out its five cells, and its own width.
	std::vector<std::pair<PMReal, PMReal>> CellSpans(int32 row) const {
		std::vector<std::pair<PMReal, PMReal>> spans;
		host::ui::TreeViewMgrImpl* tree = host::ui::TreeViewOf(ui->Widget(kPanel, kTree));
		InterfacePtr<IPanelControlData> cells(tree ? tree->GetRowWidget(row) : nullptr, IID_IPANELCONTROLDATA);
		if (!cells) return spans;
		for (const WidgetID& cell : {kNumoUINamesNodeNamePanelWidgetID, kNumoUINamesNodeWarningIconWidgetID,
									 kNumoUINamesNodeFormulaWidgetID, kNumoUINamesNodeValueWidgetID,
									 kNumoUINamesNodeCommentWidgetID})
			if (IControlView* view = cells->FindWidget(cell, 9999))
				spans.emplace_back(view->GetFrame().left, view->GetFrame().right);
		return spans;
	}
	PMReal RowWidth(int32 row) const {
		host::ui::TreeViewMgrImpl* tree = host::ui::TreeViewOf(ui->Widget(kPanel, kTree));
		IControlView* view = tree ? tree->GetRowWidget(row) : nullptr;
		return view ? view->GetFrame().Width() : -1;
	}

	UID ContextOf(UID name) const {
		InterfacePtr<INumoContextAccess> access(db, name, IID_INUMOCONTEXTACCESS);
		return access ? access->GetContextUID() : kInvalidUID;
	}
	std::string NameText(UID name) const {
		InterfacePtr<INumoName> n(db, name, IID_INUMONAME);
		return n ? n->GetName().GetUTF8String() : std::string("<gone>");
	}
	std::string FormulaText(UID name) const {
		InterfacePtr<INumoFormula> f(db, name, IID_INUMOFORMULA);
		return f ? f->GetText().GetUTF8String() : std::string("<gone>");
	}
	bool LogHas(const std::string& text) const {
		for (const std::string& line : host->LogLines())
			if (line.find(text) != std::string::npos) return true;
		return false;
	}

	std::unique_ptr<testkit::UserInterface> ui;
	IDataBase* db = nullptr;
	UIDRef story;
};
