// Printing: the pages of a document drawn for output into a PDF file, with the plug-ins taking part.
#include "drawing/Printing.h"

#include "CPMUnknown.h"
#include "CServiceProvider.h"
#include "IK2ServiceRegistry.h"
#include "IPrintData.h"
#include "IPrintParticipant.h"
#include "ISession.h"
#include "InterfacePtr.h"
#include "PlugInRegistration.h"
#include "core/HostEntry.h"
#include "core/HostResourceRegistrar.h"
#include "drawing/PageDrawing.h"

namespace host::drawing {

namespace {

// Zero is the starting value of both ends and means not set: PagesToPrint then takes page 1 as the
// first page or the document's last page as the last. Page numbers count from 1.
class PrintDataImpl final : public CPMUnknown<IPrintData> {
public:
	using CPMUnknown::CPMUnknown;
	void SetPageRange(int32 first, int32 last) override {
		fFirst = first;
		fLast = last;
	}
	int32 GetFirstPage() const override { return fFirst; }
	int32 GetLastPage() const override { return fLast; }

private:
	int32 fFirst = 0, fLast = 0;
};

// Asks the session's registry for the providers by index and keeps those that also have the
// participant interface; the others are passed over. Without a registry the list is empty and
// printing goes on with no participants.
std::vector<InterfacePtr<IPrintParticipant>> Participants() {
	std::vector<InterfacePtr<IPrintParticipant>> all;
	InterfacePtr<IK2ServiceRegistry> registry(GetExecutionContextSession(), IID_IK2SERVICEREGISTRY);
	for (int32 i = 0; registry && i < registry->GetServiceProviderCount(kPrintParticipantService); ++i) {
		InterfacePtr<IPMUnknown> provider(registry->QueryNthServiceProvider(kPrintParticipantService, i));
		InterfacePtr<IPrintParticipant> participant(provider, IID_IPRINTPARTICIPANT);
		if (participant) all.push_back(participant);
	}
	return all;
}

class PrintParticipantProvider final : public CServiceProvider {
public:
	using CServiceProvider::CServiceProvider;
	ServiceID GetServiceID() override { return kPrintParticipantService; }
};

}  // namespace

// With 5 pages and a range of 2 to 4, the result is the elements at 1, 2 and 3 of the page list.
std::vector<UID> PagesToPrint(IDataBase* db) {
	const std::vector<UID> pages = Pages(db);
	InterfacePtr<IPrintData> data(db, db ? db->GetRootUID() : kInvalidUID, IID_IPRINTDATA);
	const int32 count = static_cast<int32>(pages.size());
	const int32 first = data && data->GetFirstPage() > 0 ? data->GetFirstPage() : 1;
	const int32 last = data && data->GetLastPage() > 0 ? data->GetLastPage() : count;
	// A range that reaches past the end is refused whole, not cut: 4 to 9 of 5 pages gives
	// nothing. A document without pages ends here too, as first is 1 and last is 0.
	if (first > last || last > count) return {};
	return std::vector<UID>(pages.begin() + (first - 1), pages.begin() + last);
}

bool PrintDocument(IDataBase* db, const std::string& path, std::string* error) {
	IPMUnknown* printData = db ? db->Instantiate(db->GetRootUID(), IID_IPRINTDATA) : nullptr;
	// Holds the print data until the function returns, so the participants get the same object in
	// BeginPrint and EndPrint.
	InterfacePtr<IPMUnknown> held(printData);
	if (!held) {
		if (error) *error = "the document has nothing to print";
		return false;
	}
	const std::vector<UID> pages = PagesToPrint(db);
	if (pages.empty()) {
		if (error) *error = "the document has not the pages to print";
		return false;
	}
	EntryScope entry;
	const UIDRef document(db, db->GetRootUID());
	// The list is taken once, so exactly the participants that began the print also end it.
	const std::vector<InterfacePtr<IPrintParticipant>> participants = Participants();
	for (const auto& p : participants) p->BeginPrint(document, held);
	const bool printed = RenderPagesPdf(db, pages, path, error);
	// The participants end in reverse order, so with A and B begun, B undoes its changes before A
	// does. This runs after a failed rendering as well, so the document is put back either way.
	for (auto it = participants.rbegin(); it != participants.rend(); ++it) (*it)->EndPrint(document, held);
	return printed;
}

}  // namespace host::drawing

REGISTER_PMINTERFACE(host::drawing::PrintDataImpl, kPrintDataImpl);
REGISTER_PMINTERFACE(host::drawing::PrintParticipantProvider, kPrintParticipantProviderImpl);

static const host::HostResourceRegistrar gPrintClasses({}, {AddInDef{kDocBoss, {{IID_IPRINTDATA, kPrintDataImpl}}}});
