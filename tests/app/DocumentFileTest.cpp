// Document files: what a save writes comes back whole when opened, a file that cannot be read is refused with one
// message and opens nothing, and a failed save keeps the file it would have replaced.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "AppTestUtils.h"
#include "CmdUtils.h"
#include "CreateObject.h"
#include "IBoolData.h"
#include "IDocumentList.h"
#include "IFrameList.h"
#include "IHierarchy.h"
#include "IIntData.h"
#include "IMultiColumnTextFrame.h"
#include "INumoContext.h"
#include "INumoContextMgr.h"
#include "INumoFormula.h"
#include "INumoFormulaFormatType.h"
#include "INumoFormulaList.h"
#include "INumoName.h"
#include "INumoNameTable.h"
#include "IStoryList.h"
#include "IStyleGroupManager.h"
#include "ITableCommandData.h"
#include "ITableModel.h"
#include "ITableModelList.h"
#include "ITextAttrString.h"
#include "ITextAttributes.h"
#include "ITextFrameColumn.h"
#include "ITextModel.h"
#include "ITextModelCmds.h"
#include "IWideStringData.h"
#include "NumoModelIDs.h"
#include "core/ObjectModel.h"
#include "docfile/CellNames.h"
#include "documents/DocumentManager.h"
#include "layout/Geometry.h"
#include "layout/Layout.h"

namespace {

using apptest::OpenDocument;
using apptest::ReadFile;
using apptest::SaveDocument;
using apptest::TempFolder;
using apptest::WriteFile;

// Runs one command on the items and returns its error code. The fill callback sets the command's
// own data between creation and processing; without one the command runs with the data it was
// created with.
ErrorCode Process(const ClassID& cls, const UIDList& items, const std::function<void(ICommand*)>& fill = {}) {
	InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(cls));
	cmd->SetItemList(items);
	if (fill) fill(cmd);
	return CmdUtils::ProcessCommand(cmd);
}

UIDRef Workspace(const UIDRef& document) {
	InterfacePtr<IDocument> doc(document, IID_IDOCUMENT);
	return doc->GetDocWorkSpace();
}

// What a user and the model can tell of a document, written out: the text of every story as it shows (tables'
// cells, results of formulas), frames with their pages and places, tables, formulas, names and the workspace
// settings.
std::string Describe(const UIDRef& document) {
	// The description is compared as one string before a save and after reopening, so it holds no
	// UIDs: stories, tables and contexts appear by position, and pages by number.
	std::ostringstream out;
	IDataBase* db = document.GetDataBase();
	const std::vector<UID> pages = host::DocumentPages(db);
	out << "pages " << pages.size() << "\n";
	InterfacePtr<IStoryList> stories(document, IID_ISTORYLIST);
	for (int32 s = 0; s < stories->GetStoryCount(); ++s) {
		const UIDRef story(db, stories->GetNthStoryUID(s));
		InterfacePtr<ITextModel> text(story, IID_ITEXTMODEL);
		std::u32string shown;
		const WideString all = text->GetText(0, text->TotalLength());
		// Anchor characters of objects are left out of the text; the tables they stand for are
		// described on their own further down.
		for (char32_t c : all.GetText())
			if (c != kTextChar_ObjectAnchor) shown.push_back(c);
		out << "story " << s << ": " << WideString(shown).GetUTF8String() << "\nframes:";
		InterfacePtr<IFrameList> frames(story, IID_IFRAMELIST);
		for (int32 i = 0; i < frames->GetFrameCount(); ++i) {
			InterfacePtr<ITextFrameColumn> column(frames->QueryNthFrame(i));
			out << " " << column->GetCapacity() << "@" << (column->GetMultiColumnTextFrameUID() != kInvalidUID);
			// The way up from a text column to its page has three steps: the column knows its
			// multi-column frame, that frame's parent is the spline item, and the spline's parent
			// is the page.
			InterfacePtr<IHierarchy> frame(db, column->GetMultiColumnTextFrameUID(), IID_IHIERARCHY);
			InterfacePtr<IHierarchy> spline(db, frame->GetParentUID(), IID_IHIERARCHY);
			const PMRect b = host::SplineBoundsOnPage(db, frame->GetParentUID());
			// The page's place in the list, counted from 1, is printed: a spline on the second
			// page UID gives 2. A parent that is no page of the document gives one more than the
			// page count.
			out << " page " << std::find(pages.begin(), pages.end(), spline->GetParentUID()) - pages.begin() + 1 << " at "
				<< b.left << "," << b.top << "," << b.right << "," << b.bottom;
		}
		InterfacePtr<ITableModelList> tables(story, IID_ITABLEMODELLIST);
		for (int32 t = 0; t < tables->GetModelCount(); ++t) {
			InterfacePtr<ITableModel> table(tables->QueryNthModel(t));
			InterfacePtr<INumoContext> context(table, IID_INUMOCONTEXT);
			out << "\ntable " << context->GetName().GetUTF8String() << " " << table->GetTotalRows().count << "x"
				<< table->GetTotalCols().count << " header " << table->GetHeaderRows().count << " footer "
				<< table->GetFooterRows().count << " merged";
			for (int32 r = 0; r < table->GetTotalRows().count; ++r)
				for (int32 c = 0; c < table->GetTotalCols().count; ++c) {
					// Only the anchor cell of an area prints it, and only when the area has more
					// than one cell, so merged A4:B4 shows up once and unmerged cells not at all.
					const GridArea area = table->GetCellArea(GridAddress(r, c));
					if (table->IsAnchor(GridAddress(r, c)) && area.RowCount() * area.ColCount() > 1)
						out << " " << host::docfile::AreaName(area);
				}
		}
		out << "\n";
	}
	InterfacePtr<INumoFormulaList> formulas(document, IID_INUMOFORMULALIST);
	std::vector<std::string> texts;
	for (int32 i = 0; i < formulas->GetCount(); ++i) {
		InterfacePtr<INumoFormula> formula(formulas->QueryNthFormula(i));
		WideString value;
		formula->GetResultText(value);
		texts.push_back(formula->GetText().GetUTF8String() + " = " + value.GetUTF8String());
	}
	// Sorting makes the comparison independent of the order in which the document lists its
	// formulas. Stories, contexts and names are not sorted, so a change in their order does show.
	std::sort(texts.begin(), texts.end());
	for (const std::string& t : texts) out << "formula " << t << "\n";
	InterfacePtr<INumoContextMgr> contexts(document, IID_INUMOCONTEXTMGR);
	for (int32 i = 0; i < contexts->GetContextCount(); ++i) {
		InterfacePtr<INumoNameTable> names(db, contexts->GetNthContextUID(i), IID_INUMONAMETABLE);
		for (int32 n = 0; n < names->GetNameCount(); ++n) {
			InterfacePtr<INumoName> name(names->QueryNthName(n));
			InterfacePtr<INumoFormula> formula(name, IID_INUMOFORMULA);
			// The context's index stands in front of the name, which tells a name of one table
			// from the same name in another or in the whole document.
			out << "name " << i << " " << name->GetName().GetUTF8String() << " = " << formula->GetText().GetUTF8String()
				<< " (" << name->GetComment().GetUTF8String() << ")\n";
		}
	}
	InterfacePtr<IBoolData> show(Workspace(document), IID_INUMOSHOWFORMULASBOOLDATA);
	InterfacePtr<IBoolData> live(Workspace(document), IID_INUMOENABLEUPDATEBOOLDATA);
	InterfacePtr<IIntData> labels(Workspace(document), IID_INUMOLABELOPTION);
	out << "show " << show->Get() << " live " << live->Get() << " labels " << labels->Get() << "\n";
	return out.str();
}

// Fixture for tests that take a document through a file and back. Documents are built by session
// text or by the builder, described with Describe, saved into the test's own folder and then
// compared as a description, as parsed JSON or byte for byte. The derived fixtures below reuse the
// folder and Run for files that are refused and saves that fail.
class DocumentFileTest : public testkit::DocumentTest {
protected:
	// Runs session text with file names relative to the test's folder and expects exit code 0. The
	// check is not fatal, so the caller goes on after a failure; the session's output is returned
	// for tests that look for its "ok:" lines.
	std::string Run(const std::string& session) {
		const apptest::SessionRun run = apptest::RunSessionText(*host, session, folder.Path());
		EXPECT_EQ(run.result.ExitCode(), 0) << run.err;
		return run.out;
	}
	void BuildRichDocument();
	// Closes the document saved as a.numo, opens the file and saves it again as b.numo: the document reads as it
	// did and the files are alike.
	void ReopenAsSaved(const std::string& before) {
		// The document is closed first, so what is described below can come only from the file.
		// Afterwards the fixture's document member refers to a closed document, and callers must
		// not use it again.
		host->CloseDocument(document);
		std::string error;
		const UIDRef opened = OpenDocument(folder / "a.numo", &error);
		ASSERT_TRUE(opened.GetDataBase()) << error;
		EXPECT_EQ(Describe(opened), before);
		ASSERT_EQ(SaveDocument(opened, folder / "b.numo"), kSuccess);
		// Comparing bytes catches what Describe does not print, such as formats: whatever was lost
		// or changed on opening makes the second file differ. It also requires the writer to give
		// the same output for the same content.
		EXPECT_EQ(ReadFile(folder / "b.numo"), ReadFile(folder / "a.numo"));
	}

	TempFolder folder;
};

// Puts a formula into the story at a text index. Table cells have their text in the same story, so
// the end of a cell's range serves as an index as well.
ErrorCode NewFormula(const UIDRef& story, int32 index, const char* text) {
	return Process(kNumoNewFormulaCmdBoss, UIDList(story), [&](ICommand* cmd) {
		InterfacePtr<IIntData>(cmd, IID_IINTDATA)->Set(index);
		InterfacePtr<IWideStringData>(cmd, IID_IWIDESTRINGDATA)->Set(WideString(text));
	});
}

// Everything the format holds, made the way users make it.
void DocumentFileTest::BuildRichDocument() {
	// The amounts build on each other: C2 is 3*1.5 = 4.5, C3 is 2*4.5 = 9 and C4 sums them to
	// 13.5. The formula =Rate*2 is entered before any name Rate exists, and the two names are made
	// last, one in the table Prices and one for the whole document.
	Run(R"S(frame Intro "Price list\rIn pounds"
frame Side columns 2 capacity 500 "Side text"
frame More
thread Side More
table Prices 4x3 in Intro
row Prices 1 "Item" "Qty" "Amount"
row Prices 2 "Pens" "3" "=B2*1.5"
row Prices 3 "Ink\rblack" "2" "=B3*C2"
merge Prices.A4:B4
cell Prices.A4 "Total"
cell Prices.C4 "=SUM(C2:C3)"
text Intro "\rAfter the table"
table "Sales tax" 1x2 in Side
row "Sales tax" 1 "Rate" "=Rate*2"
name Rate "0.25" in Prices comment "the rate"
name Limit "100"
)S");
	IDataBase* db = document.GetDataBase();
	InterfacePtr<IStoryList> stories(document, IID_ISTORYLIST);
	// Intro was the first frame made, so its story is the first in the list, and Prices is the
	// first table in that story.
	const UIDRef intro(db, stories->GetNthStoryUID(0));

	// A header row; a formula in the text outside tables, and one after text of its cell ...
	InterfacePtr<ITableModelList> tables(intro, IID_ITABLEMODELLIST);
	const UIDRef prices(db, tables->GetNthModelUID(0));
	ASSERT_EQ(Process(kTableCommandBoss, UIDList(prices), [](ICommand* cmd) {
				  InterfacePtr<ITableCommandData> data(cmd, IID_ITABLECOMMANDDATA);
				  data->Set(ITableCommandData::kSetHeaderFooter, 0, 0, 1, 0);
			  }),
			  kSuccess);
	// "Price list" has ten characters, so index 10 puts the formula at the end of the first
	// paragraph, before its return. The insertion moves all later text, which is why cell
	// positions are asked for afresh in the calls that follow.
	ASSERT_EQ(NewFormula(intro, 10, "\"Prices\".C4/2"), kSuccess);
	ASSERT_TRUE(builder->InsertText(intro, builder->CellRange(prices, GridAddress(0, 1)).End(), " n="));
	// The cell's end is read again because the text just inserted made the cell longer; an end
	// taken earlier would put the formula before " n=". The cell then shows "Qty n=2".
	ASSERT_EQ(NewFormula(intro, builder->CellRange(prices, GridAddress(0, 1)).End(), "1+1"), kSuccess);

	// ... a table that gets its name from its formula, one without a name, and a story no frame shows.
	const UIDRef side = builder->StoryOf(builder->NewTextFrame("Unnamed"));
	const UIDRef named = builder->PlaceTable(side, 1, 2, {{"7", ""}});
	// Cell A1 holds 7, so this formula in B1 gives 42.
	ASSERT_EQ(NewFormula(side, builder->CellRange(named, GridAddress(0, 1)).End(), "A1*6"), kSuccess);
	ASSERT_TRUE(builder->PlaceTable(side, 2, 1, {{"plain"}, {""}}).GetDataBase());
	InterfacePtr<ICommand> newStory(CmdUtils::CreateCommand(kNewStoryCmdBoss));
	newStory->SetItemList(UIDList(document));
	ASSERT_EQ(CmdUtils::ProcessCommand(newStory), kSuccess);
	// The command takes the document as its item and leaves the new story in the same list, so the
	// list has to be read after processing.
	ASSERT_TRUE(builder->AppendText(newStory->GetItemList()->GetRef(0), "Nobody sees this"));

	// Formats: on one formula, and the workspace's defaults.
	InterfacePtr<IAttrReport> type(static_cast<IAttrReport*>(CreateObject(kNumoFormulaFormatTypeAttrBoss, IID_IATTRREPORT)));
	// The format type is set through a second interface of the same attribute object, and must be
	// set before forget() gives up the reference below.
	InterfacePtr<INumoFormulaFormatType>(type, IID_INUMOFORMULAFORMATTYPE)->SetFormatType(INumoFormulaFormatType::kCurrency);
	auto format = testkit::AttributesOf({type.forget(), testkit::NewInt16Attribute(kNumoFormulaDecimalPlacesAttrBoss, 3),
										 testkit::NewStringAttribute(kNumoFormulaCurrencyFormatAttrBoss, "# EUR"),
										 testkit::NewInt32Attribute(kNumoFormulaDecimalSymbolAttrBoss, ',')});
	// Row 3, column 2, counted from zero, is C4, the cell with the sum.
	ASSERT_TRUE(builder->ApplyAttributes(intro, builder->CellRange(prices, GridAddress(3, 2)), format));
	// With a workspace as its item, the command that otherwise formats text changes the defaults
	// stored there.
	ASSERT_EQ(Process(kApplyTextAttrCmdBoss, UIDList(Workspace(document)), [](ICommand* cmd) {
				  auto defaults = testkit::AttributesOf({testkit::NewBooleanAttribute(kNumoFormulaUseThousandsSeparatorAttrBoss, kTrue)});
				  InterfacePtr<ITextAttributes>(cmd, IID_ITEXTATTRIBUTES)->ApplyAttributes(defaults.get());
			  }),
			  kSuccess);

	// The settings, last, so that every result is up to date.
	ASSERT_EQ(Process(kNumoChangeAdornmentOptionCmdBoss, UIDList(Workspace(document)),
					  [](ICommand* cmd) { InterfacePtr<IIntData>(cmd, IID_INUMOLABELOPTION)->Set(2); }),
			  kSuccess);
	ASSERT_EQ(Process(kNumoEnableLiveUpdatesCmdBoss, UIDList(Workspace(document)),
					  [](ICommand* cmd) { InterfacePtr<IBoolData>(cmd, IID_IBOOLDATA)->Set(kFalse); }),
			  kSuccess);
}

TEST_F(DocumentFileTest, WhatIsSavedComesBackWhole) {
	BuildRichDocument();
	// A failed ASSERT inside BuildRichDocument returns from that method only; without this check
	// the test would go on with a half-built document.
	ASSERT_FALSE(HasFatalFailure());
	const std::string before = Describe(document);
	ASSERT_EQ(SaveDocument(document, folder / "a.numo"), kSuccess);
	ReopenAsSaved(before);
	// The last save inside ReopenAsSaved went to b.numo, yet the front document is expected to
	// keep the name of the file it was opened from.
	EXPECT_EQ(host->FrontDocument()->GetName().GetUTF8String(), "a.numo");
}

// Where frames stand comes back: frames moved by the user, on a later page and threaded across pages, and a frame
// placed with the place gun; the file says so only for frames off the first page's margin box.
TEST_F(DocumentFileTest, FramesComeBackOnTheirPagesWhereTheyStood) {
	// The frame is given by left, top, width and height, while the file stores edges: 40 50 300
	// 200 becomes the bounds 40, 50, 340, 250 expected below. The quick function's sum over A1:B1
	// is what the place command then puts down at 420, 190.
	Run(R"S(frame Intro at 40 50 300 200 "Prices\r"
frame Side
table T 1x2 in Intro
row T 1 "3" "4"
select cells T.A1:B1
menu "Numora:Quick Functions" Sum
place 420 190
)S");
	// The pages have to exist before the frame below can be put on the second one.
	ASSERT_TRUE(builder->EnsurePages(3));
	IDataBase* db = document.GetDataBase();
	InterfacePtr<IStoryList> stories(document, IID_ISTORYLIST);
	const UIDRef intro(db, stories->GetNthStoryUID(0));
	InterfacePtr<IFrameList> introFrames(intro, IID_IFRAMELIST);
	InterfacePtr<ITextFrameColumn> first(introFrames->QueryNthFrame(0));
	// The last argument counts pages from zero, so 1 is the page that Describe and the file call
	// page 2. The fractional top edge of 120.25 checks that bounds are not rounded to whole
	// points.
	const UIDRef later = builder->NewTextFrame("", 2, 300, PMRect(100, 120.25, 500, 700), 1);
	ASSERT_TRUE(later.GetDataBase());
	InterfacePtr<IHierarchy> introFrame(db, first->GetMultiColumnTextFrameUID(), IID_IHIERARCHY);
	// Threading works on spline items, so the parent of Intro's multi-column frame is passed, not
	// the frame itself.
	ASSERT_TRUE(builder->ThreadFrames(UIDRef(db, introFrame->GetParentUID()), later));
	const std::string before = Describe(document);
	// These three checks make sure that the description really contains the later page and the
	// moved and placed frames; otherwise two equal descriptions would prove little.
	ASSERT_NE(before.find("pages 3"), std::string::npos) << before;
	ASSERT_NE(before.find(" page 2 at 100,120.25,500,700"), std::string::npos) << before;
	ASSERT_NE(before.find(" page 1 at 420,190,"), std::string::npos) << "the placed frame: " << before;

	ASSERT_EQ(SaveDocument(document, folder / "a.numo"), kSuccess);
	const nlohmann::ordered_json file = nlohmann::ordered_json::parse(ReadFile(folder / "a.numo"));
	EXPECT_EQ(file["pages"], 3);
	// Both threaded frames belong to the first story and are listed in thread order. The first has
	// no "page" member because page 1 is what a reader assumes without one.
	EXPECT_EQ(file["stories"][0]["frames"], nlohmann::ordered_json::parse(R"([{"bounds": [40, 50, 340, 250]},
		{"columns": 2, "capacity": 300, "page": 2, "bounds": [100, 120.25, 500, 700]}])"));
	EXPECT_EQ(file["stories"][1]["frames"], nlohmann::ordered_json::parse("[{}]")) << "the margin box goes unsaid";
	ReopenAsSaved(before);
}

TEST_F(DocumentFileTest, TheFileReadsAsTheDocumentDoes) {
	Run(R"S(frame Intro "Prices\r"
table Prices 2x2 in Intro
row Prices 1 "Pens" "3"
cell Prices.B2 "=B1*2"
name Rate "0.25"
)S");
	ASSERT_EQ(SaveDocument(document, folder / "a.numo"), kSuccess);
	const nlohmann::ordered_json file = nlohmann::ordered_json::parse(ReadFile(folder / "a.numo"));
	EXPECT_EQ(file["format"], "numora-document");
	EXPECT_EQ(file["version"], 1);
	// A name of the whole document has no "table" member, and one without a comment has no
	// "comment" member either.
	EXPECT_EQ(file["names"], nlohmann::ordered_json::parse(R"([{"name": "Rate", "formula": "0.25"}])"));
	// The story's text is a list of runs: the plain text up to the table comes first and the table
	// itself second.
	const auto& text = file["stories"][0]["text"];
	EXPECT_EQ(text[0], "Prices\r");
	const auto& table = text[1]["table"];
	EXPECT_EQ(table["name"], "Prices");
	// The formula stands in its cell as its text; what it shows is not written.
	EXPECT_EQ(table["cells"], nlohmann::ordered_json::parse(R"([["Pens", "3"], ["", {"formula": "B1 * 2"}]])"));
}

TEST_F(DocumentFileTest, AHandWrittenFileOpens) {
	// This file leaves out frames, pages and workspace, and writes one formula as a plain string
	// and the other as an object with a format. The results follow: 2*21 gives 42, and SUM(1,2)
	// with one decimal gives 3.0. The session also expects the second formula to read back with a
	// space after its comma.
	WriteFile(folder / "hand.numo", R"S({"format": "numora-document", "version": 1,
		"stories": [{"text": ["Total: ", {"formula": "2*21"}, "\r",
			{"table": {"rows": 1, "columns": 2, "name": "T", "cells": [["x", {"formula": {"text": "SUM(1,2)",
				"format": {"type": "number", "decimals": 1}}}]]}}]}]})S");
	std::string error;
	const UIDRef opened = OpenDocument(folder / "hand.numo", &error);
	ASSERT_TRUE(opened.GetDataBase()) << error;
	// The session finds the opened document because it has become the front one; its text names
	// the table by position in the story as [table T].
	const std::string run = Run(R"S(expect story #1 "Total: 42\r[table T]"
expect cell T.B1 "3.0"
expect formula T.B1 "SUM(1, 2)"
)S");
	// An exit code of 0 alone would not show that the expectation was carried out, so its line is
	// looked for in the output.
	EXPECT_NE(run.find("ok: cell T.B1"), std::string::npos);
}

// Styles: a formula in text of a paragraph style takes the style's format, keeps taking it when the style changes,
// and its file names the style instead of the values the style gives.
TEST_F(DocumentFileTest, StylesAndTheTextThatHasThemComeBackWhole) {
	// B1 takes its whole format from Money: 3 * 1.2 with two decimals is $3.60. B2 stands in
	// Whole, which inherits the currency from Money and sets no decimals, but the formula's own
	// format asks for one, so 7 / 2 shows as $3.5 and not as a whole amount.
	const std::string text = R"S({"format": "numora-document", "version": 1,
		"styles": {
			"character": [{"name": "Red"}],
			"paragraph": [{"name": "Money", "format": {"type": "currency", "decimals": 2, "positiveCharacterStyle": "Red"}},
				{"name": "Whole", "basedOn": "Money", "format": {"decimals": 0}}]},
		"stories": [{"text": [{"style": {"character": "Red", "text": "Prices"}}, "\r",
			{"table": {"rows": 2, "columns": 2, "name": "T", "cells": [
				["Pens", {"style": {"paragraph": "Money", "text": {"formula": "3 * 1.2"}}}],
				[{"style": {"paragraph": "Whole"}}, {"style": {"paragraph": "Whole", "text": {"formula": {"text": "7 / 2", "format": {"decimals": 1}}}}}]]}}]}]})S";
	WriteFile(folder / "styled.numo", text);
	std::string error;
	const UIDRef opened = OpenDocument(folder / "styled.numo", &error);
	ASSERT_TRUE(opened.GetDataBase()) << error;
	Run("expect cell T.B1 \"$3.60\"\nexpect cell T.B2 \"$3.5\"\n");

	ASSERT_EQ(SaveDocument(opened, folder / "again.numo"), kSuccess);
	const nlohmann::ordered_json saved = nlohmann::ordered_json::parse(ReadFile(folder / "again.numo"));
	// The styles must come back as they were given, with "basedOn" kept and Whole listing just its
	// own decimals rather than what it inherits.
	EXPECT_EQ(saved["styles"], nlohmann::ordered_json::parse(text)["styles"]);
	const auto& written = saved["stories"][0]["text"];
	EXPECT_EQ(written[0], nlohmann::ordered_json::parse(R"({"style": {"character": "Red", "text": "Prices"}})"));
	EXPECT_EQ(written[2]["table"]["cells"], nlohmann::ordered_json::parse(R"S([
		["Pens", {"style": {"paragraph": "Money", "text": {"formula": "3 * 1.2"}}}],
		[{"style": {"paragraph": "Whole"}}, {"style": {"paragraph": "Whole", "text": {"formula": {"text": "7 / 2", "format": {"decimals": 1}}}}}]])S"))
		<< "the formulas' files keep only what the styles do not give";

	// A style changed after opening reaches the formulas of its text and of the styles based on it.
	InterfacePtr<IDocument> doc(opened, IID_IDOCUMENT);
	InterfacePtr<IParaStyleGroupManager> styles(doc->GetDocWorkSpace(), IID_IPARASTYLEGROUPMANAGER);
	// The opened document gets a builder of its own for the style change.
	testkit::DocumentBuilder onOpened(opened);
	// Only Money is edited. B2 changes too because Whole sets no currency format itself, while the
	// one decimal of its formula stays.
	ASSERT_TRUE(onOpened.EditStyle(UIDRef(opened.GetDataBase(), styles->FindByName(PMString("Money"))),
								   *testkit::AttributesOf({testkit::NewStringAttribute(kNumoFormulaCurrencyFormatAttrBoss, "# EUR")})));
	Run("expect cell T.B1 \"3.60 EUR\"\nexpect cell T.B2 \"3.5 EUR\"\n");
}

// Commands give no table a name that a global name has; files made elsewhere may, and a formula then reads the
// name of its own table.
TEST_F(DocumentFileTest, ATablesNameComesBeforeAGlobalNameOfTheSameText) {
	// Names match without regard to case, so "rate" in table T hides the global "Rate" inside that
	// table. The formula in the text reads the global 1 and gives 2; the same formula in the cell
	// reads the table's 10 and gives 20.
	WriteFile(folder / "shadow.numo", R"S({"format": "numora-document", "version": 1,
		"stories": [{"text": ["Twice: ", {"formula": "Rate*2"}, "\r",
			{"table": {"rows": 1, "columns": 1, "name": "T", "cells": [[{"formula": "Rate*2"}]]}}]}],
		"names": [{"name": "Rate", "formula": "1"}, {"name": "rate", "formula": "10", "table": "T"}]})S");
	std::string error;
	ASSERT_TRUE(OpenDocument(folder / "shadow.numo", &error).GetDataBase()) << error;
	const std::string run = Run(R"S(expect story #1 "Twice: 2\r[table T]"
expect cell T.A1 "20"
)S");
	EXPECT_NE(run.find("ok: cell T.A1"), std::string::npos) << run;
}

TEST_F(DocumentFileTest, SavingAgainReplacesTheFileItCameFromAndKeepsItsPermissions) {
	Run("frame F\ntable T 1x2 in F\nrow T 1 \"3\" \"=A1*2\"\nsave a.numo\nclose\n");
	// The mode is set by hand so that the check below can tell a kept mode from one given to a
	// newly created file.
	ASSERT_EQ(::chmod((folder / "a.numo").c_str(), 0640), 0);
	// A save without a name goes to the file the document was opened from. After it, A1 is 4 and
	// B1 has to show 8 when the file is opened once more.
	Run("open a.numo\ncell T.A1 \"4\"\nsave\nclose\nopen a.numo\nexpect cell T.B1 \"8\"\n");
	struct stat info {};
	ASSERT_EQ(::stat((folder / "a.numo").c_str(), &info), 0);
	// The mask drops the file type bits that st_mode also holds and leaves the permission bits.
	EXPECT_EQ(info.st_mode & 07777, 0640u);
	// The file alone in the folder shows that the save left no working file beside it.
	EXPECT_EQ(folder.Names(), std::vector<std::string>{"a.numo"});
}

// One file that must be refused. The name becomes part of the test's name, so it has to be unique
// and made of letters, digits or underscores; the message is a part of the expected error, not all
// of it.
struct Refused {
	std::string name;
	std::string text;
	std::string message;
};

// Test listings name a case by its name rather than its bytes.
void PrintTo(const Refused& c, std::ostream* os) { *os << c.name; }

// Wraps the members in a valid format and version, so that a refusal can come only from the
// members under test.
std::string Doc(const std::string& members) { return R"({"format": "numora-document", "version": 1, )" + members + "}"; }

// Joins copies of a value with commas for cases that go past a limit: "{}" three times gives
// {},{},{} and zero times gives an empty string.
std::string Repeated(const std::string& value, int times) {
	std::string list;
	for (int i = 0; i < times; ++i) list += (i ? "," : "") + value;
	return list;
}

// The cases go from broken JSON through wrong document headers to single members of pages, frames,
// sorting, tables, names, formats and styles. Limits are mostly tested one step past the edge,
// such as 1001 pages where 1000 are allowed, so a changed limit needs a changed case here.
std::vector<Refused> RefusedCases() {
	// Some numbers need working out. In TooManyCells the tables add up to 100000, 200000 and
	// 210000 cells, so the third passes the limit of 200000. In TooManyFrames the first story
	// gives no frames but still counts for one, so the 10000th frame of the second is number
	// 10001. In NoComma, column 38 is the last character of the unexpected "version", not its
	// first.
	return {
		{"NotJson", "{\"format\": \"numora-document\",\n  oops}", "line 2, column 3: not JSON"},
		{"Empty", "", "not JSON"},
		// Syntax errors in words, without the bytes the reader read last.
		{"CutShort", R"({"format": "numora-document", "version": 1, "stories": [{"text": ["Pri)",
		 "not JSON: a text is not closed by a double quote"},
		{"CutShortAfterAValue", R"({"format": "numora-document", "version": 1, "stories": [)",
		 "not JSON: the text ends before the document does (a value, a list or an object is not closed); the file may "
		 "have been cut short"},
		{"MoreAfterTheEnd", R"({"format": "numora-document", "version": 1} {})",
		 "not JSON: more follows the document's closing brace; a file holds one document"},
		{"NotUtf8", "{\"format\": \"numora-document\", \"version\": 1, \"stories\": [{\"text\": [\"\xC3\x28\"]}]}",
		 "not JSON: a text holds bytes that are no UTF-8; a document file is UTF-8 text"},
		{"ControlCharacter", "{\"format\": \"numora-\tdocument\", \"version\": 1}",
		 "not JSON: a text holds the control character U+0009 as it is; in a text it is written as an escape, \\u0009"},
		{"LoneSurrogate", R"({"format": "numora-document", "version": 1, "stories": [{"text": ["\uD800"]}]})",
		 "not JSON: a \\u escape of a surrogate stands without its other half"},
		{"NoComma", R"({"format": "numora-document" "version": 1})",
		 "line 1, column 38: not JSON: a text stands where a comma between members or the object's closing } belongs"},
		{"NoColon", R"({"format" "numora-document"})", "not JSON: a text stands where the colon after a member's name belongs"},
		{"ListNotClosed", R"({"format": "numora-document", "version": 1, "stories": [{} }])",
		 "not JSON: } stands where a comma between values or the list's closing ] belongs"},
		{"NoDocument", "\xFF\xFE{}", "line 1, column 1: not JSON: the file does not begin as a document does"},
		{"NoObject", "[1, 2]", "the file holds a list, not a document"},
		{"OtherFormat", R"({"format": "something", "version": 1})", "this is no Numora document"},
		{"OtherVersion", R"({"format": "numora-document", "version": 2})",
		 "version 2 of the document format; this host reads version 1"},
		{"UnknownMember", Doc(R"("storys": [])"), "unknown member \"storys\""},
		{"DeepValues", Doc(R"("names": )" + std::string(100, '[') + std::string(100, ']')), "nested deeper than 64 levels"},
		{"StoryNoObject", Doc(R"("stories": ["text"])"), "story 1: a story must be an object, not a text"},
		{"FrameColumns", Doc(R"("stories": [{"frames": [{"columns": 0}]}])"),
		 "story 1: frame 1: the member \"columns\" must be a whole number from 1 to 100, not 0"},
		{"NoPages", Doc(R"("pages": 0)"), "the member \"pages\" must be a whole number from 1 to 1000, not 0"},
		{"TooManyPages", Doc(R"("pages": 1001)"), "the member \"pages\" must be a whole number from 1 to 1000, not 1001"},
		{"PagesNoNumber", Doc(R"("pages": "2")"), "the member \"pages\" must be a whole number from 1 to 1000, not a text"},
		{"PageBeyondThePages", Doc(R"("pages": 2, "stories": [{"frames": [{}, {"page": 3}]}])"),
		 "story 1: frame 2: the member \"page\" must be a whole number from 1 to 2, not 3"},
		{"PageOfOnePage", Doc(R"("stories": [{"frames": [{"page": 2}]}])"),
		 "the member \"page\" must be a whole number from 1 to 1, not 2"},
		{"BoundsNoList", Doc(R"("stories": [{"frames": [{"bounds": {"left": 0}}]}])"),
		 "story 1: frame 1: the member \"bounds\" must be a list of four numbers, [left, top, right, bottom], not an object"},
		{"BoundsThree", Doc(R"("stories": [{"frames": [{"bounds": [0, 0, 10]}]}])"),
		 "must be a list of four numbers, [left, top, right, bottom], not [0,0,10]"},
		{"BoundsText", Doc(R"("stories": [{"frames": [{"bounds": [0, "0", 10, 10]}]}])"),
		 "must be a list of four numbers, [left, top, right, bottom]; it holds a text"},
		{"BoundsOffThePasteboard", Doc(R"("stories": [{"frames": [{"bounds": [0, 0, 100000.5, 10]}]}])"),
		 "a frame's edges lie on the pasteboard, from -100000 to 100000 points, not 100000.5"},
		{"BoundsBeyondNumbers", Doc(R"("stories": [{"frames": [{"bounds": [0, 0, 1e400, 10]}]}])"),
		 "beyond the range of numbers"},
		{"BoundsInsideOut", Doc(R"("stories": [{"frames": [{"bounds": [100, 0, 50, 10]}]}])"),
		 "a frame's right edge stands at least a point right of its left edge, and its bottom a point below its top, "
		 "not [100,0,50,10]"},
		{"BoundsTooThin", Doc(R"("stories": [{"frames": [{"bounds": [0, 0, 100, 0.5]}]}])"),
		 "its bottom a point below its top"},
		{"SortNoObject", Doc(R"("stories": [{"text": {"table": {"rows": 1, "columns": 2, "sort": []}}}])"),
		 "table 1: a table's \"sort\" must be an object"},
		{"SortUnknownMember", Doc(R"("stories": [{"text": {"table": {"rows": 1, "columns": 2, "sort": {"keys": []}}}}])"),
		 "sort: unknown member \"keys\""},
		{"SortLevelPastTables",
		 Doc(R"("stories": [{"text": {"table": {"rows": 1, "columns": 2, "sort": {"levels": [{"by": 10001}]}}}}])"),
		 "sort: level 1: \"by\" must be a whole number from 1 to 10000, a column or row, not 10001"},
		{"SortLevelOfNone",
		 Doc(R"("stories": [{"text": {"table": {"rows": 1, "columns": 2, "sort": {"rows": false, "levels": [{"by": 0}]}}}}])"),
		 "\"by\" must be a whole number from 1 to 10000, a column or row, not 0"},
		{"SortLevelWithoutBy",
		 Doc(R"("stories": [{"text": {"table": {"rows": 1, "columns": 2, "sort": {"levels": [{"order": "descending"}]}}}}])"),
		 "sort: level 1: a level names its column or row in \"by\""},
		{"SortOrder", Doc(R"("stories": [{"text": {"table": {"rows": 1, "columns": 2, "sort": {"levels": [{"by": 1, "order": 0}]}}}}])"),
		 "\"order\" must be \"ascending\" or \"descending\", not 0"},
		{"SortOn", Doc(R"("stories": [{"text": {"table": {"rows": 1, "columns": 2, "sort": {"levels": [{"by": 1, "on": "fourth word"}]}}}}])"),
		 "\"on\" must be \"number\", \"first word\", \"second word\" or \"third word\", not \"fourth word\""},
		{"SortFlag", Doc(R"("stories": [{"text": {"table": {"rows": 1, "columns": 2, "sort": {"caseSensitive": 1}}}}])"),
		 "sort: \"caseSensitive\" must be true or false"},
		{"SortTooManyLevels",
		 Doc(R"("stories": [{"text": {"table": {"rows": 1, "columns": 2, "sort": {"levels": [)" + Repeated(R"({"by": 1})", 10001) + "]}}}}]"),
		 "sort: \"levels\" holds more than 10000 levels"},
		{"TextWithAnchor", Doc(R"("stories": [{"text": "a\ufffcb"}])"), "U+FFFC, which only the host places in text"},
		{"TableInCell", Doc(R"("stories": [{"text": {"table": {"rows": 1, "columns": 1, "cells": [[{"table": {}}]]}}}])"),
		 "cell A1: a table cannot stand in a table's cell, nor in styled text"},
		{"TooManyRows", Doc(R"("stories": [{"text": {"table": {"rows": 1, "columns": 1, "cells": [[""], [""]]}}}])"),
		 "the table has 1 rows and its cells give 2"},
		{"TooManyCells", Doc(R"("stories": [{"text": [{"table": {"rows": 10000, "columns": 10}},
			{"table": {"rows": 10000, "columns": 10}}, {"table": {"rows": 10000, "columns": 1}}]}])"),
		 "story 1: run 3: table 3: the document's tables hold more than 200000 cells"},
		{"TooManyStories", Doc(R"("stories": [)" + Repeated("{}", 10001) + "]"), "the member \"stories\" holds more than 10000 stories"},
		{"TooManyFrames", Doc(R"("stories": [{}, {"frames": [)" + Repeated("{}", 10000) + "]}]"),
		 "story 2: frame 10000: the document has more than 10000 frames"},
		{"NoSize", Doc(R"("stories": [{"text": {"table": {"rows": 1}}}])"),
		 "a table gives its size in the members \"rows\" and \"columns\""},
		{"MergeOutside", Doc(R"("stories": [{"text": {"table": {"rows": 1, "columns": 2, "merged": ["A1:C1"]}}}])"),
		 "the merged cells A1:C1 reach outside the table"},
		{"MergesOverlap",
		 Doc(R"("stories": [{"text": {"table": {"rows": 1, "columns": 3, "merged": ["A1:B1", "B1:C1"]}}}])"),
		 "the cells B1:C1 cannot be merged"},
		{"TextOfCoveredCell",
		 Doc(R"("stories": [{"text": {"table": {"rows": 1, "columns": 2, "merged": ["A1:B1"], "cells": [["a", "b"]]}}}])"),
		 "row 1: cell B1: the cell lies in the merged cells from A1"},
		{"UnknownItem", Doc(R"("stories": [{"text": ["a", {"picture": 1}]}])"),
		 "run 2: an object of kind \"picture\", which no loaded plug-in reads"},
		{"TwoMembers", Doc(R"("stories": [{"text": [{"formula": "1", "table": {}}]}])"), "an object in text has one member"},
		{"TablesOfOneName", Doc(R"("stories": [{"text": [{"table": {"rows": 1, "columns": 1, "name": "Prices"}},
			{"table": {"rows": 1, "columns": 1, "name": "prices"}}]}])"),
		 "table 2: another table is named \"prices\" already"},
		{"BadTableName", Doc(R"("stories": [{"text": {"table": {"rows": 1, "columns": 1, "name": " "}}}])"),
		 "\" \" cannot name a table"},
		{"NameOfNoTable", Doc(R"("names": [{"name": "Rate", "formula": "1", "table": "Rates"}])"),
		 "name 1 (\"Rate\"): no table is named \"Rates\""},
		{"NameTwice", Doc(R"("names": [{"name": "Rate", "formula": "1"}, {"name": "rate", "formula": "2"}])"),
		 "name 2 (\"rate\"): the name is given twice in the document"},
		{"BadFormatType", Doc(R"("stories": [{"text": {"formula": {"text": "1", "format": {"type": "money"}}}}])"),
		 "the format's \"type\" must be general, number"},
		{"UnknownFormatMember", Doc(R"("workspace": {"format": {"colour": "red"}})"),
		 "the format has an unknown member \"colour\""},
		{"BadLabels", Doc(R"("workspace": {"labels": 7})"), "\"labels\" must be a whole number from 0 to 3"},
		{"StyleOfNoKind", Doc(R"("styles": {"table": []})"), "the styles are \"character\", \"paragraph\" or \"cell\""},
		{"StylesOfOneName", Doc(R"("styles": {"paragraph": [{"name": "Body"}, {"name": "Body"}]})"),
		 "paragraph styles: style 2: two styles are named \"Body\""},
		{"StyleWithoutName", Doc(R"("styles": {"character": [{"basedOn": "Red"}]})"), "a style has a \"name\""},
		{"BasedOnNoStyle", Doc(R"("styles": {"paragraph": [{"name": "Body", "basedOn": "Base"}]})"),
		 "paragraph style \"Body\": no paragraph style is named \"Base\""},
		{"BasedOnItself", Doc(R"("styles": {"paragraph": [{"name": "A", "basedOn": "B"}, {"name": "B", "basedOn": "A"}]})"),
		 "paragraph style \"B\": the style is based on itself"},
		{"TextOfNoStyle", Doc(R"("stories": [{"text": {"style": {"paragraph": "Body", "text": "x"}}}])"),
		 "story 1: no paragraph style is named \"Body\""},
		{"FormatOfNoStyle", Doc(R"("styles": {"paragraph": [{"name": "Body", "format": {"negativeCharacterStyle": "Red"}}]})"),
		 "names no character style of the document: \"Red\""},
		{"TableInStyledText", Doc(R"("stories": [{"text": {"style": {"text": {"table": {"rows": 1, "columns": 1}}}}}])"),
		 "a table cannot stand in a table's cell, nor in styled text"},
	};
}

// Joins the file fixture with a parameter, so each refused case runs as a test of its own with a
// fresh host and folder.
class RefusedFileTest : public DocumentFileTest, public ::testing::WithParamInterface<Refused> {};

// A member given twice, a number beyond the range of numbers and a whole number too large for any count are each
// refused at the member's line and column, with the member's name and what it would take.
TEST_F(DocumentFileTest, RefusalsNameTheMemberItsPlaceAndWhatWouldDo) {
	// The table stands on the third line, and the text given for the rows begins at column 29,
	// after three spaces and the columns member. The columns expected below are counted from
	// there.
	const auto table = [](const std::string& rows) {
		return "{\"format\": \"numora-document\", \"version\": 1,\n"
			   " \"stories\": [{\"text\": [\n"
			   "   {\"table\": {\"columns\": 1, " + rows + "}}]}]}";
	};
	// A repeated member is reported where its second name begins, at column 40. The number 1e400
	// is reported at the value, column 37, while whole numbers out of range are reported at the
	// member's name, column 29, together with the path of story, run and table.
	const struct {
		std::string rows;
		std::string message;
	} cases[] = {
		{"\"rows\": 1, \"rows\": 3", "line 3, column 40: the member \"rows\" is given twice; an object names each member once"},
		{"\"rows\": 1e400",
		 "line 3, column 37: the member \"rows\" holds the number 1e400, beyond the range of numbers; a number lies "
		 "within -1.7e308 and 1.7e308"},
		{"\"rows\": 12345678901234567890123456",
		 "line 3, column 29: story 1: run 1: table 1: the member \"rows\" must be a whole number from 1 to 10000, not "
		 "12345678901234567890123456"},
		{"\"rows\": 0", "line 3, column 29: story 1: run 1: table 1: the member \"rows\" must be a whole number from 1 to "
						"10000, not 0"},
	};
	for (const auto& c : cases) {
		const std::string path = folder / "broken.numo";
		WriteFile(path, table(c.rows));
		std::string error;
		EXPECT_EQ(OpenDocument(path, &error).GetDataBase(), nullptr);
		// Here the whole message is compared, with the file's path in front, unlike the cases
		// below that look for a part of it.
		EXPECT_EQ(error, path + ": " + c.message);
	}
}

TEST_P(RefusedFileTest, IsRefusedWithOneMessageAndOpensNothing) {
	const Refused& c = GetParam();
	const std::string path = folder / "broken.numo";
	WriteFile(path, c.text);
	// The number of documents, the number of live objects and the front document are noted before
	// the attempt, since a file may be refused after part of its document has been built.
	const int32 before = host->Runtime().Documents().Count();
	const int32 objects = host::LiveObjectCount();
	IDocument* front = host->FrontDocument();
	std::string error;
	EXPECT_EQ(OpenDocument(path, &error).GetDataBase(), nullptr);
	EXPECT_EQ(host->Runtime().Documents().Count(), before);
	// Many cases fail deep inside a story or table, when objects for the document may exist
	// already; they all have to be gone again after the refusal.
	EXPECT_EQ(host::LiveObjectCount(), objects) << "the refused document left objects behind";
	EXPECT_EQ(host->FrontDocument(), front);
	// Searching backwards from position 0 can match only at the start, so this tests that the
	// error begins with the path and a line number.
	EXPECT_EQ(error.rfind(path + ": line ", 0), 0u) << "every refusal names its line and column: " << error;
	EXPECT_NE(error.find(c.message), std::string::npos) << error;
	// The message has to fit on one line even where the refused file itself contains line breaks.
	EXPECT_EQ(error.find('\n'), std::string::npos) << error;
}

// The generator turns the case's name into the last part of the test's name, which allows a single
// case to be run by filter.
INSTANTIATE_TEST_SUITE_P(Files, RefusedFileTest, ::testing::ValuesIn(RefusedCases()),
						 [](const ::testing::TestParamInfo<Refused>& param) { return param.param.name; });

TEST_F(DocumentFileTest, MissingFilesAndFoldersAreRefused) {
	std::string error;
	EXPECT_EQ(OpenDocument(folder / "none.numo", &error).GetDataBase(), nullptr);
	// The / operator binds tighter than +, so the path is put together first and the message
	// appended to it. These errors name no line, since no text was read.
	EXPECT_EQ(error, folder / "none.numo" + ": no such file");
	EXPECT_EQ(OpenDocument(folder.Path(), &error).GetDataBase(), nullptr);
	EXPECT_EQ(error, folder.Path() + ": not a file");
}

// A fake owned item that no plug-in writes into files.
constexpr ClassID kUnsavableItemBoss{0x9B90};

// Fixture for saves that must fail. SetUp saves the document once, keeps the file's bytes and then
// changes the document without saving, so the file and the document differ and a write that slips
// through would show.
class FailedSaveTest : public DocumentFileTest {
protected:
	std::vector<PlugInResources> Fakes() const override {
		PlugInResources fakes;
		fakes.pluginID = PluginID(0x9B90);
		fakes.name = "fakes";
		// The fake class carries the owned item interface alone, which is enough to anchor it in
		// text.
		fakes.classes.push_back(ClassDef{kUnsavableItemBoss, kInvalidClass, {{IID_IOWNEDITEM, kOwnedItemImpl}}, "kUnsavableItemBoss"});
		return {fakes};
	}
	void SetUp() override {
		DocumentFileTest::SetUp();
		Run("frame F \"Saved once\"");
		ASSERT_EQ(SaveDocument(document, folder / "doc.numo"), kSuccess);
		saved = ReadFile(folder / "doc.numo");
		// The text is added after the bytes were read, so a later successful save has to produce a
		// different file.
		Run("text #1 \" and changed\"");
	}
	std::string saved;
};

TEST_F(FailedSaveTest, ADocumentThatCannotBeWrittenKeepsTheOldFile) {
	InterfacePtr<IStoryList> stories(document, IID_ISTORYLIST);
	const UIDRef text(document.GetDataBase(), stories->GetNthStoryUID(0));
	// The item is created in the document's own database and then anchored at index 2, inside the
	// word "Saved", so the save meets it in the middle of the text.
	const UID item = document.GetDataBase()->NewUID(kUnsavableItemBoss);
	InterfacePtr<ITextModelCmds> commands(text, IID_ITEXTMODELCMDS);
	InterfacePtr<ICommand> insert(commands->InsertOwnedItemCmd(2, item));
	ASSERT_EQ(CmdUtils::ProcessCommand(insert), kSuccess);

	std::string error;
	EXPECT_NE(SaveDocument(document, folder / "doc.numo", &error), kSuccess);
	// The message leads to the object by story number and class ID, as there is no name to show
	// for it.
	EXPECT_EQ(error, folder / "doc.numo" + ": story 1: the text holds an object of class 0x9B90, which no loaded plug-in writes");
	EXPECT_EQ(ReadFile(folder / "doc.numo"), saved);
	// A leftover working file would appear in this list next to the document.
	EXPECT_EQ(folder.Names(), std::vector<std::string>{"doc.numo"});
}

TEST_F(FailedSaveTest, AFileSystemFailureKeepsWhatThePathHeld) {
	std::string error;
	// The folder named "missing" does not exist, so the failure comes from the file system and its
	// own wording ends the message.
	EXPECT_NE(SaveDocument(document, folder / "missing/doc.numo", &error), kSuccess);
	EXPECT_EQ(error, folder / "missing/doc.numo" + ": cannot write the file: No such file or directory");

	// A folder where the file would go cannot be replaced; nothing of the save stays behind.
	std::filesystem::create_directory(folder / "taken");
	// The folder is given a file so that its content can be checked after the refused save.
	WriteFile(folder / "taken/inside", "kept");
	EXPECT_NE(SaveDocument(document, folder / "taken", &error), kSuccess);
	EXPECT_EQ(error, folder / "taken" + ": a folder, not a file; a document is saved to a file, and replaces only a file");
	EXPECT_EQ(ReadFile(folder / "taken/inside"), "kept");
	EXPECT_EQ(ReadFile(folder / "doc.numo"), saved);
	EXPECT_EQ(folder.Names(), (std::vector<std::string>{"doc.numo", "taken"}));

	// The document still saves where it can.
	EXPECT_EQ(SaveDocument(document, folder / "doc.numo"), kSuccess);
	EXPECT_NE(ReadFile(folder / "doc.numo"), saved);
}

}  // namespace

namespace {

// Saving onto what a path already names: the leftovers of stopped saves, a symbolic link, a read-only file.
class SaveOverTest : public DocumentFileTest {
protected:
	// Builds a small document and leaves it unsaved, so each test decides what stands at the path
	// before the first save.
	void SetUp() override {
		DocumentFileTest::SetUp();
		Run("frame F \"Saved\"");
	}
};

// A save removes what earlier saves of the same file left when they were stopped, and nothing else: not another
// file's, not one of another name, not one a save still holds.
TEST_F(SaveOverTest, ASaveRemovesTheLeftoversOfStoppedSavesOfItsFile) {
	// Leftovers of doc.numo are named with a leading dot, the file's name, ".saving-" and six
	// characters. Of the six files, the first three fit; the others belong to another file, have
	// seven characters at the end or lack the leading dot.
	for (const char* name : {".doc.numo.saving-a1B2c3", ".doc.numo.saving-zzzzzz", ".doc.numo.saving-held00",
							 ".other.numo.saving-a1B2c3", ".doc.numo.saving-toolong", "doc.numo.saving-a1B2c3"})
		WriteFile(folder / name, "half a document");
	// Read access is enough, since flock does not need a descriptor open for writing.
	const int held = ::open((folder / ".doc.numo.saving-held00").c_str(), O_RDONLY);
	ASSERT_GE(held, 0);
	// A flock lock belongs to the open file description, so it also counts against another open of
	// the same file within this process. That lets the test play the part of a second save, and
	// the descriptor must stay open until the save below is done.
	ASSERT_EQ(::flock(held, LOCK_EX), 0) << "as a save that is still writing holds its file";
	ASSERT_EQ(SaveDocument(document, folder / "doc.numo"), kSuccess);
	::close(held);
	// The two unlocked leftovers that fit the pattern are gone, and the new document has joined
	// the four files that had to stay.
	EXPECT_EQ(folder.Names(), (std::vector<std::string>{".doc.numo.saving-held00", ".doc.numo.saving-toolong",
														 ".other.numo.saving-a1B2c3", "doc.numo", "doc.numo.saving-a1B2c3"}));
}

// Saving onto a symbolic link saves through it: the link stays and its target gets the document.
TEST_F(SaveOverTest, ASaveThroughASymbolicLinkReplacesItsTarget) {
	std::filesystem::create_directory(folder / "real");
	WriteFile(folder / "real/doc.numo", "old");
	// Link targets are relative to the folder the link is in. The second link points to the first,
	// so a save through it has two steps to follow before it reaches the real file.
	std::filesystem::create_symlink("real/doc.numo", folder / "link.numo");
	std::filesystem::create_symlink("link.numo", folder / "second.numo");
	for (const char* link : {"link.numo", "second.numo"}) {
		SCOPED_TRACE(link);
		ASSERT_EQ(SaveDocument(document, folder / link), kSuccess);
		EXPECT_TRUE(std::filesystem::is_symlink(folder / link));
		EXPECT_NE(ReadFile(folder / "real/doc.numo").find("Saved"), std::string::npos);
		// This is checked in the second round as well, because a save that followed just one step
		// would replace link.numo with a file.
		EXPECT_EQ(std::filesystem::read_symlink(folder / "link.numo"), "real/doc.numo");
		// Putting the old text back makes sure that "Saved" found in the second round comes from
		// the second save.
		WriteFile(folder / "real/doc.numo", "old");
	}
	EXPECT_EQ(folder.Names(), (std::vector<std::string>{"link.numo", "real", "second.numo"}));
}

// A read-only file is not saved over: the save is refused with a clear message and the file is as it was.
TEST_F(SaveOverTest, AReadOnlyFileIsRefusedAndKept) {
	WriteFile(folder / "doc.numo", "kept");
	// Write permission is taken away from the file but not from its folder. Renaming a new file
	// over it would need the folder's permission alone, so the file's mode has to be looked at for
	// the save to be refused.
	ASSERT_EQ(::chmod((folder / "doc.numo").c_str(), 0444), 0);
	std::string error;
	EXPECT_NE(SaveDocument(document, folder / "doc.numo", &error), kSuccess);
	EXPECT_EQ(error, folder / "doc.numo" + ": the file is read-only; it is kept as it was (save it under another "
										   "name, or make it writable first)");
	EXPECT_EQ(ReadFile(folder / "doc.numo"), "kept");
	// The refusal must leave no working file in the folder either.
	EXPECT_EQ(folder.Names(), std::vector<std::string>{"doc.numo"});
}

// A pipe or a device is not saved over, as a folder is not (above): the save never puts a file in its place, also
// when a symbolic link leads to it.
TEST_F(SaveOverTest, APipeIsRefusedAndKept) {
	// Opening a pipe for writing waits until a reader appears, and none does here, so a save that
	// opened it plainly would hang instead of failing.
	ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
	std::filesystem::create_symlink("pipe", folder / "to-pipe");
	// The message names the path the user gave, so for the link it says "to-pipe" and not the pipe
	// it leads to.
	for (const char* name : {"pipe", "to-pipe"}) {
		SCOPED_TRACE(name);
		std::string error;
		EXPECT_NE(SaveDocument(document, folder / name, &error), kSuccess);
		EXPECT_EQ(error, folder / name + ": not a file but a device, a pipe or a socket; a document is saved to a file, "
										 "and replaces only a file");
	}
	// The type is checked as well as the name, since a regular file put in the pipe's place would
	// have the same name in the list.
	EXPECT_TRUE(std::filesystem::is_fifo(folder / "pipe"));
	EXPECT_EQ(folder.Names(), (std::vector<std::string>{"pipe", "to-pipe"}));
}

}  // namespace
