#pragma once

#include <memory>
#include <string>
#include <vector>

#include "CmdUtils.h"
#include "CreateObject.h"
#include "DocumentTest.h"
#include "IActionComponent.h"
#include "IActionStateList.h"
#include "IActiveContext.h"
#include "IBoolData.h"
#include "IIntData.h"
#include "INumoFormula.h"
#include "INumoFormulaList.h"
#include "ISession.h"
#include "IStringData.h"
#include "IWideStringData.h"
#include "IWorkspace.h"
#include "InterfacePtr.h"
#include "NumoModelIDs.h"
#include "NumoUIActionID.h"
#include "NumoUIFormulasPanelID.h"
#include "UserInterface.h"
#include "UserMenus.h"
#include "UserSelection.h"
#include "menus/ActionManager.h"

// A host with both plug-ins, a document with a table of 4 rows and 4 columns of numbers in a text frame, the
// Formulas panel shown, and a user in front of the menus.
class ActionsFixture : public testkit::DocumentTest {
public:
	// An entry of an action state list as the component left it; the host's values are 7 and "untouched".
	struct Entry {
		int16 state;
		std::string name;
	};

protected:
	static constexpr WidgetID kPanel = kNumoUIFormulasPanelWidgetID;
	static constexpr WidgetID kList = kNumoUITreeViewWidgetID;

	void SetUp() override {
		DocumentTest::SetUp();
		ui = std::make_unique<testkit::UserInterface>(*host);
		frame = builder->NewTextFrame("Numbers");
		story = builder->StoryOf(frame);
		table = builder->PlaceTable(story, 4, 4,
									{{"1", "2", "3", "4"}, {"5", "6", "7", "8"}, {"9", "10", "11", "12"}, {"13", "14", "15", "16"}});
		ASSERT_TRUE(table.GetDataBase());
		if (ShowsPanel()) {
			ASSERT_TRUE(ui->ShowPanel(kPanel));
		}
	}
	void TearDown() override {
		ui.reset();
		DocumentTest::TearDown();
	}
	virtual bool ShowsPanel() const { return true; }

	// The user selects in the document: a click into it first takes the key focus from the panel.
	testkit::UserSelection Selection() { return testkit::UserSelection(document); }
	bool SelectCells(const GridArea& area, const UIDRef& t = UIDRef()) {
		ui->FocusDocument();
		return Selection().SelectCells(t.GetDataBase() ? t : table, area);
	}

	// A formula in a cell of the table, made by the model's command at the end of the cell's text.
	UID MakeFormula(const GridAddress& cell, const std::string& text, const UIDRef& t = UIDRef()) {
		const UIDRef in = t.GetDataBase() ? t : table;
		const RangeData range = builder->CellRange(in, cell);
		InterfacePtr<ICommand> make(CmdUtils::CreateCommand(kNumoNewFormulaCmdBoss));
		InterfacePtr<IIntData>(make, IID_IINTDATA)->Set(range.End());
		InterfacePtr<IWideStringData>(make, IID_IWIDESTRINGDATA)->Set(WideString(text.c_str()));
		make->SetItemList(UIDList(builder->StoryOfTable(in)));
		if (CmdUtils::ProcessCommand(make) != kSuccess) return kInvalidUID;
		return make->GetItemList()->First();
	}
	// Gives the table its name, as the user does before other places can read it.
	static bool NameTable(const UIDRef& t, const std::string& name) {
		InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kNumoSetContextNameCmdBoss));
		InterfacePtr<IStringData>(cmd, IID_ISTRINGDATA)->Set(PMString(name.c_str(), PMString::kNoTranslateDuringCall));
		cmd->SetItemList(UIDList(t));
		return CmdUtils::ProcessCommand(cmd) == kSuccess;
	}
	// A cell as the reader of the document sees it: without the formulas' anchor characters.
	std::string Cell(const GridAddress& cell, const UIDRef& t = UIDRef()) const {
		std::string text = builder->CellText(t.GetDataBase() ? t : table, cell);
		for (std::size_t at; (at = text.find("\xEF\xBF\xBC")) != std::string::npos;) text.erase(at, 3);
		return text;
	}
	int32 FormulaCount() const {
		InterfacePtr<INumoFormulaList> list(document, IID_INUMOFORMULALIST);
		return list ? list->GetCount() : -1;
	}
	std::string FormulaText(UID formula) const {
		InterfacePtr<INumoFormula> f(document.GetDataBase(), formula, IID_INUMOFORMULA);
		return f ? f->GetText().GetUTF8String() : std::string("<gone>");
	}
	bool IsFormula(UID formula) const {
		InterfacePtr<INumoFormulaList> list(document, IID_INUMOFORMULALIST);
		for (int32 i = 0; list && i < list->GetCount(); ++i)
			if (list->GetNthUID(i) == formula) return true;
		return false;
	}

	// The workspace of the front document, and its flags.
	IWorkspace* Workspace() const { return host->Session()->GetActiveContext()->GetContextWorkspace(); }
	bool Flag(const PMIID& flag) const {
		InterfacePtr<IBoolData> value(Workspace(), flag);
		return value && value->Get();
	}
	int32 LabelOption() const {
		InterfacePtr<IIntData> value(Workspace(), IID_INUMOLABELOPTION);
		return value ? value->Get() : -1;
	}

	static constexpr int16 kUntouchedState = 7;
	// Asks the action component, as the host does before it shows a menu, for the states of the actions.
	std::vector<Entry> Update(const std::vector<ActionID>& actions, IPMUnknown* widget = nullptr) {
		InterfacePtr<IActionStateList> list(
			static_cast<IActionStateList*>(CreateObject(kActionStateListBoss, IID_IACTIONSTATELIST)));
		for (const ActionID& action : actions)
			list->AddAction(action, kUntouchedState, PMString("untouched", PMString::kNoTranslateDuringCall));
		InterfacePtr<IActionComponent> component(
			host::menus::ActionManagerImpl::Get()->BossOf(kNumoUIActionComponentBoss), IID_IACTIONCOMPONENT);
		component->UpdateActionStates(host->Session()->GetActiveContext(), list, kInvalidMousePoint, widget);
		std::vector<Entry> entries;
		for (int32 i = 0; i < list->Length(); ++i) {
			PMString name = list->GetNthActionName(i);
			name.Translate();
			entries.push_back(Entry{list->GetNthActionState(i), name.GetUTF8String()});
		}
		return entries;
	}
	Entry Update(const ActionID& action, IPMUnknown* widget = nullptr) {
		return Update(std::vector<ActionID>{action}, widget).front();
	}
	// Carries out the action as the host does when the user chooses it.
	void Do(const ActionID& action, IPMUnknown* widget = nullptr) {
		host::menus::ActionManagerImpl::Get()->Perform(action, widget);
	}

	// The plug-in's log lines that name the text.
	bool LogHas(const std::string& text) const {
		for (const std::string& line : host->LogLines())
			if (line.find(text) != std::string::npos) return true;
		return false;
	}

	std::unique_ptr<testkit::UserInterface> ui;
	UIDRef frame, story, table;
};
