// Loading the global names of another document file into the front document.
#include <stdlib.h>

#include <filesystem>

#include "ActionsFixture.h"
#include "IDocumentCommands.h"
#include "INumoName.h"
#include "INumoNameTable.h"
#include "UtilsBoss.h"
#include "documents/DocumentManager.h"

namespace {

// Drives the Load Names menu action the way a user would and checks what it leaves behind.
// SourceFile writes a second document into a temporary folder and puts the fixture's document back
// in front, since that is the one that receives the names. Load then queues the file answer and
// chooses the menu item. Afterwards Alerts, Names and OpenDocuments read back the messages, the
// resulting global names in order, and whether a document was left open or closed.
struct NameDef {
	std::string name, formula, comment;
};

class LoadNamesTest : public ActionsFixture {
protected:
	bool ShowsPanel() const override { return false; }
	void SetUp() override {
		// mkdtemp replaces the six X's in place, so it needs a writable buffer, and the folder
		// name is copied only after that.
		std::string pattern = (std::filesystem::temp_directory_path() / "numo-load-names-XXXXXX").string();
		ASSERT_TRUE(mkdtemp(pattern.data()));
		folder = pattern;
		ActionsFixture::SetUp();
	}
	void TearDown() override {
		ActionsFixture::TearDown();
		std::error_code ec;
		// With the error code overload a folder that cannot be removed does not throw out of the
		// teardown.
		std::filesystem::remove_all(folder, ec);
	}

	// The context decides whose name it becomes: a document's reference makes a global name, a
	// table's reference a name of that table. The formula travels on a separate interface of the
	// same command.
	static bool AddName(const UIDRef& context, const NameDef& def) {
		InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kNumoAddNameCmdBoss));
		cmd->SetItemList(UIDList(context));
		InterfacePtr<INumoName> data(cmd, IID_INUMONAME);
		data->SetName(PMString(def.name.c_str(), PMString::kNoTranslateDuringCall));
		data->SetComment(PMString(def.comment.c_str(), PMString::kNoTranslateDuringCall));
		InterfacePtr<IWideStringData>(cmd, IID_IWIDESTRINGDATA)->Set(WideString(def.formula.c_str()));
		return CmdUtils::ProcessCommand(cmd) == kSuccess;
	}
	bool Save(const UIDRef& doc, const std::string& path) {
		return Utils<IDocumentCommands>()->Save(doc, IDFile(path)) == kSuccess;
	}
	// A document file with the global names, and a table with a name of its own; open afterwards only when asked.
	std::string SourceFile(const std::string& file, const std::vector<NameDef>& names, bool keepOpen = false) {
		const UIDRef source = host->NewDocument("Source");
		testkit::DocumentBuilder sourceBuilder(source);
		const UIDRef t = sourceBuilder.PlaceTable(sourceBuilder.StoryOf(sourceBuilder.NewTextFrame()), 1, 1, {{"7"}});
		EXPECT_TRUE(NameTable(t, "Prices"));
		// This name must never turn up in Names(). In a source without global names it is the only
		// name there is, so loading it by mistake would show.
		EXPECT_TRUE(AddName(t, {"TableOnly", "1", ""}));
		for (const NameDef& def : names) EXPECT_TRUE(AddName(source, def)) << def.name;
		const std::string path = folder + "/" + file;
		EXPECT_TRUE(Save(source, path));
		if (keepOpen) sourceSaved = source;
		else EXPECT_TRUE(host->CloseDocument(source));
		// The new document has come in front of the fixture's one, and the load works on the front
		// document.
		host->BringToFront(document);
		return path;
	}
	// The front document's global names: "name = formula (comment)".
	std::vector<std::string> Names() const {
		std::vector<std::string> names;
		InterfacePtr<INumoNameTable> globals(document, IID_INUMONAMETABLE);
		// A document without a name table gives an empty list, the same as one with no names.
		for (int32 i = 0; globals && i < globals->GetNameCount(); ++i) {
			InterfacePtr<INumoName> name(globals->QueryNthName(i));
			InterfacePtr<INumoFormula> formula(name, IID_INUMOFORMULA);
			std::string line = name->GetName().GetUTF8String() + " = " + formula->GetText().GetUTF8String();
			if (!name->GetComment().IsEmpty()) line += " (" + name->GetComment().GetUTF8String() + ")";
			names.push_back(line);
		}
		return names;
	}
	int32 OpenDocuments() const { return host->Runtime().Documents().Count(); }
	// The user chooses Load Names and picks the file.
	void Load(const std::string& path) {
		// The answer has to be queued first, because the file dialog comes up while the menu item
		// is being carried out.
		ui->AnswerNext(testkit::UserAnswer::File(path));
		ASSERT_TRUE(testkit::UserMenus::Choose(kNumoUIMainMenuPath, kNumoUILoadNamesActionID));
	}
	// The alerts the last load brought up, kind and text as shown.
	std::vector<std::string> Alerts() {
		std::vector<std::string> alerts;
		for (const testkit::AlertRecord& alert : ui->Alerts())
			alerts.push_back(std::string(alert.kind == testkit::AlertRecord::Kind::kInformation ? "info: "
										 : alert.kind == testkit::AlertRecord::Kind::kWarning	? "warning: "
																								: "error: ") +
							 alert.shown);
		// Clearing the records lets a test load several times and see only the alerts since the
		// last call.
		ui->ClearRecords();
		return alerts;
	}

	std::string folder;
	UIDRef sourceSaved;
};

}  // namespace

TEST_F(LoadNamesTest, NamesComeOverSkippedWhenTheSameAndAsCopiesWhenTheyDiffer) {
	ASSERT_TRUE(AddName(document, {"Rate", "0.2", "ours"}));
	ASSERT_TRUE(AddName(document, {"Same", "2", ""}));
	const std::string path =
		SourceFile("rates.numo", {{"Rate", "0.25", "theirs"}, {"Same", "2", "theirs"}, {"Fee", "Rate * 10", "new"}});
	const int32 open = OpenDocuments();
	Load(path);
	EXPECT_EQ(Alerts(), std::vector<std::string>{"info: The names were loaded."});
	// Rate differs in its formula, 0.25 against 0.2, so it arrives as Rate_copy. Same differs only
	// in its comment, which does not count, so it is skipped and keeps its empty comment. Fee
	// still says Rate, not Rate_copy.
	EXPECT_EQ(Names(), (std::vector<std::string>{"Rate = 0.2 (ours)", "Same = 2", "Rate_copy = 0.25 (theirs)",
												 "Fee = Rate * 10 (new)"}));
	EXPECT_EQ(OpenDocuments(), open) << "the document opened for loading is closed again";
	EXPECT_EQ(host->FrontDocument(), InterfacePtr<IDocument>(document, IID_IDOCUMENT).get());

	// A second time: what came over under its own name is there already; the copy comes again, as the next copy.
	Load(path);
	EXPECT_EQ(Alerts(), std::vector<std::string>{"info: The names were loaded."});
	// Rate is compared with the 0.2 under its own name again, so the equal Rate_copy does not stop
	// another copy.
	EXPECT_EQ(Names(), (std::vector<std::string>{"Rate = 0.2 (ours)", "Same = 2", "Rate_copy = 0.25 (theirs)",
												 "Fee = Rate * 10 (new)", "Rate_copy_2 = 0.25 (theirs)"}));
}

TEST_F(LoadNamesTest, ADocumentAlreadyOpenStaysOpen) {
	const std::string path = SourceFile("open.numo", {{"Fee", "5", ""}}, true);
	const int32 open = OpenDocuments();
	Load(path);
	EXPECT_EQ(Names(), std::vector<std::string>{"Fee = 5"});
	EXPECT_EQ(OpenDocuments(), open);
	EXPECT_TRUE(host->Runtime().Documents().Find(IDFile(path)));
}

TEST_F(LoadNamesTest, WhatCannotBeLoadedIsSaidAndChangesNothing) {
	struct Case {
		const char* what;
		// A function, so that each file is made in its own turn of the loop and not while the list
		// is built.
		std::function<std::string()> file;
		std::string alert;
	};
	const std::vector<Case> cases{
		{"the document's own file",
		 [&] {
			 const std::string own = folder + "/own.numo";
			 EXPECT_TRUE(Save(document, own));
			 return own;
		 },
		 "error: Names cannot be loaded from the document itself."},
		{"a document without global names", [&] { return SourceFile("empty.numo", {}); },
		 "warning: That document has no global names."},
	};
	for (const Case& c : cases) {
		const std::string path = c.file();
		// Counted after the file is made, so that only documents left open by the load itself
		// would change it.
		const int32 open = OpenDocuments();
		Load(path);
		EXPECT_EQ(Alerts(), std::vector<std::string>{c.alert}) << c.what;
		EXPECT_TRUE(Names().empty()) << c.what << ": the table's own names are never loaded";
		EXPECT_EQ(OpenDocuments(), open) << c.what;
	}
	// A file that does not open: the host says why, once, and nothing is loaded.
	Load(folder + "/missing.numo");
	const std::vector<std::string> refused = Alerts();
	ASSERT_EQ(refused.size(), 1u);
	// Only the kind of alert and the file name are checked; the rest of the wording is the host's.
	EXPECT_EQ(refused.front().rfind("error: ", 0), 0u) << refused.front();
	EXPECT_NE(refused.front().find("missing.numo"), std::string::npos) << refused.front();
	EXPECT_TRUE(Names().empty());
	// A cancelled dialog ends quietly.
	ui->AnswerNext(testkit::UserAnswer::Cancel());
	// Chosen directly, since Load would queue a file as the answer.
	ASSERT_TRUE(testkit::UserMenus::Choose(kNumoUIMainMenuPath, kNumoUILoadNamesActionID));
	EXPECT_TRUE(Alerts().empty());
	EXPECT_TRUE(Names().empty());
}

// When a name cannot be added, the user is told which, instead of a success.
TEST_F(LoadNamesTest, NamesThatFailAreNamedInAWarning) {
	const std::string path = SourceFile("two.numo", {{"Fee", "5", ""}, {"Tax", "0.1", ""}, {"Levy", "2", ""}});
	// Set after SourceFile, which adds its names with the same command and would use up the two
	// failures. Fee and Tax then fail, and Levy goes through.
	host->FailNextCommand(kNumoAddNameCmdBoss, kFailure, 2);
	Load(path);
	EXPECT_EQ(Alerts(), std::vector<std::string>{"warning: These names could not be loaded: Fee, Tax"});
	// A failed name neither stops the ones after it nor takes back those that were added.
	EXPECT_EQ(Names(), std::vector<std::string>{"Levy = 2"});
}
