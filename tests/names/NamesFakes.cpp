/*
 * Gives the names tests a boss whose observer notes which header columns were clicked, tied
 * together by one implementation ID.
 */
#include "NamesFakes.h"

#include "NumoUIID.h"
#include "PlugInRegistration.h"
#include "WidgetIDs.h"

namespace namesfakes {

void ClickRecorder::Update(const ClassID& change, ISubject*, const PMIID& protocol, void* changedBy) {
	// changedBy is read as an int32 only once protocol and change match and it is not null.
	if (protocol == IID_ICOLUMNHEADERCLICK && change == kNumoUIClickedMessage && changedBy)
		clicked.push_back(*static_cast<const int32*>(changedBy));
}

std::vector<PlugInResources> Resources() {
	PlugInResources r;
	r.name = "names test fakes";
	r.classes = {ClassDef{kClickRecorderBoss, kInvalidClass, {{IID_IOBSERVER, kClickRecorderImpl}}, "kClickRecorderBoss"}};
	return {r};
}

}  // namespace namesfakes

REGISTER_PMINTERFACE(namesfakes::ClickRecorder, namesfakes::kClickRecorderImpl);
