#include "HostTest.h"
#include "IDataBase.h"
#include "IDocument.h"
#include "InterfacePtr.h"
#include "widgets/WidgetFactory.h"

// The host finds the observers of a boss by their kind; those of a plug-in, built with its own hidden copies of the
// SDK's classes, must be found too.
using ModuleBoundaryTest = testkit::HostTest;

TEST_F(ModuleBoundaryTest, APlugInsObserversAreFoundOnTheirBoss) {
	UIDRef document = host->NewDocument("Observed");
	InterfacePtr<IDocument> doc(document, IID_IDOCUMENT);
	ASSERT_NE(doc, nullptr);
	EXPECT_FALSE(host::ui::ObserversOf(doc).empty()) << "the UI plug-in's document observer";
}
