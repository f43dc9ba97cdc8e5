#pragma once

#include <memory>
#include <string>

#include "DocumentTest.h"
#include "HostFakes.h"
#include "IAttrReport.h"
#include "IComposeScanner.h"
#include "ITextAttrInt16.h"
#include "ITextAttrString.h"
#include "InterfacePtr.h"
#include "TextIDs.h"

// Attribute classes of the text tests, made of the host's value implementations, and an owned item.
namespace textfakes {

constexpr ClassID kSizeAttrBoss{0x9B50};
constexpr ClassID kNoteAttrBoss{0x9B51};
constexpr ClassID kOwnedThingBoss{0x9B52};
constexpr ClassID kOtherOwnedThingBoss{0x9B53};

inline PlugInResources Resources() {
	PlugInResources r;
	r.name = "text test fakes";
	r.classes = {
		ClassDef{kSizeAttrBoss, kInvalidClass,
				 {{IID_IATTRREPORT, kTextAttrReportImpl}, {IID_ITEXTATTRINT16, kTextAttrInt16Impl}}, "kSizeAttrBoss"},
		ClassDef{kNoteAttrBoss, kInvalidClass,
				 {{IID_IATTRREPORT, kTextAttrReportImpl}, {IID_ITEXTATTRSTRING, kTextAttrStringImpl}}, "kNoteAttrBoss"},
		ClassDef{kOwnedThingBoss, kInvalidClass, {{IID_IOWNEDITEM, kOwnedItemImpl}}, "kOwnedThingBoss"},
		ClassDef{kOtherOwnedThingBoss, kInvalidClass, {{IID_IOWNEDITEM, kOwnedItemImpl}}, "kOtherOwnedThingBoss"},
	};
	return r;
}

}  // namespace textfakes

// A host with a document and a text frame whose story the tests write in.
class TextFixture : public testkit::DocumentTest {
protected:
	bool Plugins() const override { return false; }
	std::vector<PlugInResources> Fakes() const override {
		std::vector<PlugInResources> fakes = hostfakes::Resources();
		fakes.push_back(textfakes::Resources());
		return fakes;
	}
	void SetUp() override {
		DocumentTest::SetUp();
		frame = builder->NewTextFrame();
		story = builder->StoryOf(frame);
		ASSERT_TRUE(story.GetDataBase());
	}

	static std::shared_ptr<AttributeBossList> Size(int16 value) {
		return testkit::AttributesOf({testkit::NewInt16Attribute(textfakes::kSizeAttrBoss, value)});
	}
	// The size at the range's start as it comes out, and over how much of the range it holds.
	int16 SizeAt(int32 start, int32 end, int32* run = nullptr) const {
		InterfacePtr<IComposeScanner> scanner(story, IID_ICOMPOSESCANNER);
		int32 length = 0;
		InterfacePtr<IAttrReport> attr(scanner->QueryAttributeAt(RangeData(start, end), textfakes::kSizeAttrBoss, &length));
		InterfacePtr<ITextAttrInt16> value(attr, IID_ITEXTATTRINT16);
		if (run) *run = length;
		return value ? value->Get() : -1;
	}

	UIDRef frame, story;
};
