// Writing a character style of the results through the plug-in's suite, with the real model: the formulas of the
// selection are evaluated with the force flag, which brings their results up to date even with live updates off.
#include <functional>
#include <string>

#include "CmdUtils.h"
#include "DocumentTest.h"
#include "IBoolData.h"
#include "IDocument.h"
#include "INumoName.h"
#include "INumoNameTable.h"
#include "INumoSelectionSuite.h"
#include "INumoUISelectionSuite.h"
#include "ISelectionUtils.h"
#include "IWideStringData.h"
#include "InterfacePtr.h"
#include "NumoModelIDs.h"
#include "UserSelection.h"
#include "UtilsBoss.h"

using namespace testkit;

namespace {

class StyleEvaluationTest : public DocumentTest {
protected:
	void SetUp() override {
		DocumentTest::SetUp();
		user = std::make_unique<UserSelection>(document);
		db = document.GetDataBase();
		frame = builder->NewTextFrame("Sum ");
		story = builder->StoryOf(frame);
		table = builder->PlaceTable(story, 2, 2);
		ASSERT_TRUE(table.GetDataBase());
		ASSERT_EQ(SetName(kNumoAddNameCmdBoss, UIDList(document), "2"), kSuccess);
		MakeFormula(GridAddress(0, 0), "Rate*10");
		MakeFormula(GridAddress(1, 1), "Rate+1");
		style = builder->NewCharStyle("Positive");
		ASSERT_TRUE(style.GetDataBase());
		// With live updates off a change of names leaves the results as they were.
		InterfacePtr<IDocument> doc(document, IID_IDOCUMENT);
		ASSERT_EQ(Process(kNumoEnableLiveUpdatesCmdBoss, UIDList(doc->GetDocWorkSpace()),
						  [](ICommand* cmd) { InterfacePtr<IBoolData>(cmd, IID_IBOOLDATA)->Set(kFalse); }),
				  kSuccess);
	}
	void TearDown() override {
		user.reset();
		DocumentTest::TearDown();
	}

	ErrorCode Process(const ClassID& cls, const UIDList& items, const std::function<void(ICommand*)>& fill) {
		InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(cls));
		cmd->SetItemList(items);
		fill(cmd);
		return CmdUtils::ProcessCommand(cmd);
	}
	ErrorCode SetName(const ClassID& cls, const UIDList& items, const char* value) {
		return Process(cls, items, [&](ICommand* cmd) {
			InterfacePtr<INumoName>(cmd, IID_INUMONAME)->SetName(PMString("Rate"));
			InterfacePtr<IWideStringData>(cmd, IID_IWIDESTRINGDATA)->Set(WideString(value));
		});
	}
	// Rate takes the value; the results stay as they were.
	void SetRate(int32 value) {
		const std::string shown = Shown();
		InterfacePtr<INumoNameTable> names(db, UID(1), IID_INUMONAMETABLE);
		ASSERT_EQ(SetName(kNumoModifyNameCmdBoss, UIDList(db, {names->FindName(WideString("Rate"))}),
						  std::to_string(value).c_str()),
				  kSuccess);
		ASSERT_EQ(Shown(), shown);
	}
	void MakeFormula(const GridAddress& cell, const char* text) {
		ASSERT_TRUE(user->SelectCell(table, cell));
		InterfacePtr<INumoSelectionSuite> model(user->Manager(), IID_INUMOSELECTIONSUITE);
		UIDRef made;
		ASSERT_EQ(model->CreateFormula(WideString(text), &made), kSuccess);
	}
	// What the two formula cells show, the formulas' anchors left out.
	std::string Shown() {
		auto strip = [](std::string s) {
			for (std::size_t at; (at = s.find("\xEF\xBF\xBC")) != std::string::npos;) s.erase(at, 3);
			return s;
		};
		return strip(builder->CellText(table, GridAddress(0, 0))) + "/" +
			   strip(builder->CellText(table, GridAddress(1, 1)));
	}
	void Write(const ClassID& attribute) {
		InterfacePtr<INumoUISelectionSuite> suite(Utils<ISelectionUtils>()->GetActiveSelection(), IID_INUMOUISELECTIONSUITE);
		std::shared_ptr<AttributeBossList> list = AttributesOf({NewUIDAttribute(attribute, style.GetUID())});
		suite->SetFormulaAttributes(list);
	}

	std::unique_ptr<UserSelection> user;
	IDataBase* db = nullptr;
	UIDRef frame, story, table, style;
};

TEST_F(StyleEvaluationTest, ACellStyleLeavesTheResultsAndACharacterStyleForcesTheirEvaluation) {
	// Rate goes up by one before each case, and the write brings up to date what the selection holds.
	struct Case {
		const char* what;
		std::function<bool()> select;
		const char* shown;
	} cases[] = {
		{"the table's cells", [&] { return user->SelectCells(table, GridArea(0, 0, 2, 2)); }, "30/4"},
		{"text in a cell",
		 [&] {
			 const RangeData cell = builder->CellRange(table, GridAddress(0, 0));
			 return user->SelectText(story, cell.Start(), cell.End());
		 },
		 "40/4"},
		{"the frame", [&] { return user->SelectFrames({frame}); }, "50/6"},
	};
	int32 rate = 2;
	for (const Case& c : cases) {
		const std::string before = Shown();
		SetRate(++rate);
		ASSERT_TRUE(c.select()) << c.what;
		host->ClearCommands();
		Write(kNumoFormulaPositiveCellStyleAttrBoss);
		EXPECT_EQ(host->CountCommands(kNumoEvaluateFormulaCmdBoss), 0) << c.what;
		EXPECT_EQ(Shown(), before) << c.what;
		Write(kNumoFormulaNegativeCharStyleAttrBoss);
		EXPECT_EQ(host->CountCommands(kNumoEvaluateFormulaCmdBoss), 1) << c.what;
		EXPECT_EQ(Shown(), c.shown) << c.what;
	}
}

}  // namespace
