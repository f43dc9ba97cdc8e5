/*
 * Checks the object model's rules: distinct ID types, bosses that share one reference count,
 * inherited and added interfaces, and resources refused at start. The fixture's tests create
 * bosses from the fakes' classes and query them through interface pointers. The start tests build
 * their own hosts, since they need broken resources, no plug-ins or a wrong plug-in folder.
 */
#include <type_traits>

#include "CreateObject.h"
#include "HostFixture.h"
#include "IBoolData.h"
#include "IIntData.h"
#include "InterfacePtr.h"
#include "core/ObjectModel.h"
#include "documents/DocumentManager.h"

using namespace hostfakes;

// Checked at compile time: one kind of ID does not pass silently for another, nor a bare number
// for an ID. The last line is stricter and rules out even an explicit construction.
static_assert(!std::is_convertible_v<ClassID, PMIID>);
static_assert(!std::is_convertible_v<PMIID, ImplementationID>);
static_assert(!std::is_convertible_v<WidgetID, ActionID>);
static_assert(!std::is_convertible_v<uint32, ClassID>);
static_assert(!std::is_constructible_v<ServiceID, ClassID>);

using ObjectModelTest = HostFixture;

TEST_F(ObjectModelTest, InterfacesOfOneBossShareItsCountAndItsIdentity) {
	// Taken outside the inner scope, so that the same number can be compared again once the
	// pointers in it have let go.
	const int32 before = host::LiveObjectCount();
	{
		InterfacePtr<IIntData> intData(CreateObject2<IIntData>(kPlainBoss));
		ASSERT_TRUE(intData);
		InterfacePtr<IBoolData> boolData(intData, UseDefaultIID());
		ASSERT_TRUE(boolData);
		EXPECT_TRUE(IsSameObject(intData, boolData));
		EXPECT_EQ(GetClass(boolData), kPlainBoss);
		EXPECT_EQ(GetDataBase(boolData), nullptr);

		// The same implementation object answers every query of its interface.
		InterfacePtr<IIntData> again(boolData, IID_IINTDATA);
		// Written through one pointer and read through another that was reached by way of
		// IBoolData, which shows that both lead to the same state.
		intData->Set(7);
		EXPECT_EQ(again->Get(), 7);
		EXPECT_EQ(host::LiveObjectCount(), before + 1);

		// A query for an interface the boss lacks gives null and leaves the boss usable.
		EXPECT_EQ(InterfacePtr<IBoolData>(intData, PMIID(0x4242)).get(), nullptr);
	}
	EXPECT_EQ(host::LiveObjectCount(), before) << "the boss goes with its last reference";
}

TEST_F(ObjectModelTest, ClassesInheritAndAddInsAddInterfaces) {
	InterfacePtr<IIntData> derived(CreateObject2<IIntData>(kDerivedBoss));
	ASSERT_TRUE(derived);
	derived->Set(3);
	// OtherIntData multiplies by ten, so 30 proves which implementation ran; the inherited one
	// would give 3.
	EXPECT_EQ(derived->Get(), 30) << "the derived class's own implementation replaces the inherited one";
	EXPECT_TRUE(InterfacePtr<IBoolData>(derived, IID_IBOOLDATA)) << "inherited interface";
	EXPECT_TRUE(InterfacePtr<IIntData>(derived, IID_ISECONDINT)) << "add-in to the parent class reaches the child";
	EXPECT_EQ(CreateObject(ClassID(0x4243), IID_IINTDATA), nullptr);
}

TEST(ObjectModelStartTest, ResourcesThatNameMissingImplementationsAreRefused) {
	struct Case {
		const char* what;
		PlugInResources resources;
		const char* message;
	};
	// Each set of resources holds a single fault, so the message can be tied to it.
	PlugInResources missingImpl;
	missingImpl.classes = {ClassDef{ClassID(0x9BF0), kInvalidClass, {{IID_IINTDATA, ImplementationID(0x9BFF)}}, "kBroken"}};
	PlugInResources duplicate;
	// Clashes with the kDocBoss that the host itself declares, not with a second entry in this
	// list.
	duplicate.classes = {ClassDef{kDocBoss, kInvalidClass, {}, "kDocBossAgain"}};
	PlugInResources addInToNothing;
	addInToNothing.addIns = {AddInDef{ClassID(0x9BF1), {{IID_IINTDATA, kIntDataImpl}}}};
	PlugInResources unknownParent;
	unknownParent.classes = {ClassDef{ClassID(0x9BF2), ClassID(0x9BF3), {}, "kOrphan"}};
	Case cases[] = {
		{"missing implementation", missingImpl, "names implementation 0x9BFF"},
		{"class declared twice", duplicate, "declared twice"},
		{"add-in to an unknown class", addInToNothing, "which no module declares"},
		{"unknown parent", unknownParent, "inherits from unknown class"},
	};
	for (Case& c : cases) {
		testkit::TestHostOptions options;
		options.resources = {c.resources};
		// A fresh host for each case, so one refusal cannot colour the next. Start must fail and
		// also explain itself in error.
		testkit::TestHost host(options);
		std::string error;
		EXPECT_FALSE(host.Start(&error)) << c.what;
		EXPECT_NE(error.find(c.message), std::string::npos) << c.what << ": " << error;
	}
}

TEST(ObjectModelStartTest, TheRuntimeBringsItsOwnImplementationsWhateverTheProgram) {
	// No plug-ins and none of the program's implementations: the host's classes resolve on the runtime's own.
	host::HostOptions options;
	options.logFolder = std::string();
	host::HostRuntime runtime(options);
	std::string error;
	ASSERT_TRUE(runtime.Start(&error)) << error;
	// The document is left open on purpose: Quit has to dispose of it for the count below to be 0.
	EXPECT_TRUE(runtime.Documents().New("Alone").GetDataBase());
	runtime.Quit();
	EXPECT_EQ(runtime.ObjectsLeftAtQuit(), 0);
}

TEST(ObjectModelStartTest, AMissingPlugInIsReportedByPath) {
	// Has to be set before the host is constructed. It is removed again before Start, so the
	// constructor must already have taken the folder, and a failing check cannot leave the
	// variable to later tests.
	setenv("NUMO_PLUGIN_DIR", "/nonexistent-plugins", 1);
	testkit::TestHost host;
	unsetenv("NUMO_PLUGIN_DIR");
	std::string error;
	EXPECT_FALSE(host.Start(&error));
	EXPECT_NE(error.find("/nonexistent-plugins/NumoModel.so"), std::string::npos) << error;
}
