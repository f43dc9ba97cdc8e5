/*
 * Checks that the commands which add, rename or move names refuse a badly spelled name or one
 * already taken. SetUp puts two named one-cell tables in one story, so names can go to three
 * contexts: the document's global one and either table. The helpers hand back each command's error
 * code, and after some refusals the tests also read the stored name or its context to see that
 * nothing changed.
 */
#include <gtest/gtest.h>

#include "DocumentTest.h"
#include "IStringData.h"
#include "IUIDData.h"
#include "ModelTestUtils.h"

using modeltest::AddName;
using modeltest::Process;

namespace {

// The name commands keep the rules of the Edit Name dialog: what it refuses, no command makes.
class NameRulesTest : public testkit::DocumentTest {
protected:
	void SetUp() override {
		DocumentTest::SetUp();
		db = document.GetDataBase();
		const UIDRef story = builder->StoryOf(builder->NewTextFrame());
		t = NamedTable(story, "T");
		u = NamedTable(story, "U");
	}

	UIDRef NamedTable(const UIDRef& story, const char* name) {
		const UIDRef table = builder->PlaceTable(story, 1, 1);
		EXPECT_EQ(Process(kNumoSetContextNameCmdBoss, UIDList(table),
						  [&](ICommand* cmd) { InterfacePtr<IStringData>(cmd, IID_ISTRINGDATA)->Set(PMString(name)); }),
				  kSuccess);
		return table;
	}
	// The command carries a formula text beside the name, so every rename here also sends 1,
	// whatever formula the name was added with.
	ErrorCode Rename(UID name, const char* to) {
		return Process(kNumoModifyNameCmdBoss, UIDList(db, {name}), [to](ICommand* cmd) {
			InterfacePtr<INumoName>(cmd, IID_INUMONAME)->SetName(PMString(to));
			InterfacePtr<IWideStringData>(cmd, IID_IWIDESTRINGDATA)->Set(WideString("1"));
		});
	}
	ErrorCode Move(UID name, const UIDRef& to) {
		return Process(kNumoMoveNameCmdBoss, UIDList(db, {name}), [&](ICommand* cmd) {
			InterfacePtr<IUIDData>(cmd, IID_IUIDDATA)->Set(to);
			InterfacePtr<IIntData>(cmd, IID_IINTDATA)->Set(0);
		});
	}
	UIDRef Global() const { return UIDRef(db, UID(1)); }

	IDataBase* db = nullptr;
	UIDRef t, u;
};

// Text that reads as a number or a cell address is refused, in either letter case and with dollar
// signs. Row 16384 still makes xfc16384 an address, while A16385 lies past the last row and so
// passes as a name.
TEST_F(NameRulesTest, TheCommandsRefuseWhatTheDialogRefuses) {
	const struct {
		const char* name;
		ErrorCode add;
	} cases[] = {
		{"", kNumoInvalidValueNameErrorCode},       {"12.5", kNumoInvalidValueNameErrorCode},
		{"1e+5", kNumoInvalidValueNameErrorCode},   {"$A$1", kNumoInvalidValueNameErrorCode},
		{"xfc16384", kNumoInvalidValueNameErrorCode}, {"Rate copy", kNumoInvalidValueNameErrorCode},
		{"a-b", kNumoInvalidValueNameErrorCode},    {"Rate_copy", kSuccess},
		{"A16385", kSuccess},                        {"Résumé", kSuccess},
	};
	for (const auto& c : cases) EXPECT_EQ(AddName(Global(), c.name, "1"), c.add) << c.name;
	UID rate = kInvalidUID;
	ASSERT_EQ(AddName(Global(), "Rate", "1", "", &rate), kSuccess);
	EXPECT_EQ(Rename(rate, "B2"), kNumoInvalidValueNameErrorCode);
	InterfacePtr<INumoName> stored(db, rate, IID_INUMONAME);
	EXPECT_EQ(stored->GetName().GetUTF8String(), "Rate");
}

// A global name is unique in the whole document; a table's name in its table and among the global names, while two
// tables may each have a name of one text.
TEST_F(NameRulesTest, ANameIsUniqueWhereFormulasCouldReadIt) {
	UID rate = kInvalidUID, tax = kInvalidUID, taxOfU = kInvalidUID;
	ASSERT_EQ(AddName(Global(), "Rate", "1", "", &rate), kSuccess);
	// The comparison ignores case, so RATE collides with Rate.
	EXPECT_EQ(AddName(t, "RATE", "2"), kNumoNameExistsErrorCode) << "a global name has it";
	ASSERT_EQ(AddName(t, "Tax", "2", "", &tax), kSuccess);
	ASSERT_EQ(AddName(u, "tax", "3", "", &taxOfU), kSuccess) << "another table may";
	EXPECT_EQ(AddName(Global(), "Tax", "4"), kNumoNameExistsErrorCode) << "a table has it";
	EXPECT_EQ(Rename(rate, "TAX"), kNumoNameExistsErrorCode);
	EXPECT_EQ(Rename(tax, "Tax"), kSuccess) << "a name finds itself";

	// Tax is in T and U has its own tax, so neither the global context nor U can take it. Once U's
	// name is deleted, the same move to the global context succeeds.
	EXPECT_EQ(Move(tax, Global()), kNumoNameExistsErrorCode) << "U has one of that text";
	EXPECT_EQ(Move(tax, u), kNumoNameExistsErrorCode);
	InterfacePtr<INumoContextAccess> access(db, tax, IID_INUMOCONTEXTACCESS);
	EXPECT_EQ(access->GetContextRef(), t);
	ASSERT_EQ(Process(kNumoDeleteNameCmdBoss, UIDList(db, {taxOfU})), kSuccess);
	EXPECT_EQ(Move(tax, Global()), kSuccess);
	// The earlier attempt to add RATE to T failed, so nothing there blocks this move.
	EXPECT_EQ(Move(rate, t), kSuccess) << "T holds no Rate";
}

}  // namespace
