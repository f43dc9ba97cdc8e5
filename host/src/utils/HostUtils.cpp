// The utilities of the host's utility boss.
#include "CPMUnknown.h"
#include "CreateObject.h"
#include "IDocument.h"
#include "IDocumentViewsUtils.h"
#include "ILogFolderUtils.h"
#include "PlugInRegistration.h"
#include "core/HostContext.h"
#include "core/HostProbe.h"
#include "core/HostResourceRegistrar.h"

namespace host {
namespace {

class DocumentViewsUtils final : public CPMUnknown<IDocumentViewsUtils> {
public:
	using CPMUnknown::CPMUnknown;
	// Tells the probe first, if one is installed, then the listeners of the host. They get the
	// document's database rather than the document. Without a document or a running host nobody is
	// told.
	void InvalidateViews(IDocument* document) override {
		HostContext* host = HostContext::Current();
		if (!document || !host) return;
		HostProbe* probe = HostProbe::Installed();
		if (probe) probe->ViewsInvalidated(::GetDataBase(document));
		host->ForEachListener([document](RuntimeListener& l) { l.ViewsInvalidated(::GetDataBase(document)); });
	}
};

class LogFolderUtils final : public CPMUnknown<ILogFolderUtils> {
public:
	using CPMUnknown::CPMUnknown;
	// The folder is written only when kTrue is returned; without a host or a log path the caller's
	// value stays as it was.
	bool16 GetLogFolder(IDFile& folder) const override {
		HostContext* runtime = HostContext::Current();
		if (!runtime) return kFalse;
		auto path = runtime->LogFolder();
		if (!path) return kFalse;
		folder = IDFile(*path);
		return kTrue;
	}
};

}  // namespace
}  // namespace host

REGISTER_PMINTERFACE(host::DocumentViewsUtils, kDocumentViewsUtilsImpl);
REGISTER_PMINTERFACE(host::LogFolderUtils, kLogFolderUtilsImpl);

// Ties the interface ids of the utility boss to implementation ids. The first two must be the ids
// registered just above, or a query on the boss would not reach these classes.
static const host::HostResourceRegistrar gUtilsClasses({
	ClassDef{kUtilsBoss,
			 kInvalidClass,
			 {{IID_IDOCUMENTVIEWSUTILS, kDocumentViewsUtilsImpl},
			  {IID_ILOGFOLDERUTILS, kLogFolderUtilsImpl},
			  {IID_IDOCUMENTCOMMANDS, kDocumentCommandsImpl}},
			 "kUtilsBoss"},
});
