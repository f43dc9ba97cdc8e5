/*
 * Keeps the open documents, each in a database of its own, tracks which one is in front, and
 * offers them to plug-ins through the document list and document commands interfaces. New and Open
 * build a database and pass it to Add, which enters it in the list, tells listeners and responders
 * and may bring it to the front; Close undoes this in the opposite direction. The interfaces hold
 * no documents themselves but ask the current manager. File contents are left to an installed
 * handler, without which Open and Save refuse.
 */
#include "documents/DocumentManager.h"

#include "CPMUnknown.h"
#include "CreateObject.h"
#include "FileUtils.h"
#include "IDocumentCommands.h"
#include "IDocumentList.h"
#include "InterfacePtr.h"
#include "PlugInRegistration.h"
#include "core/HostContext.h"
#include "core/HostEntry.h"
#include "core/HostResourceRegistrar.h"
#include "core/Journal.h"
#include "db/DataBase.h"
#include "services/Signals.h"
#include "session/SessionImpl.h"

namespace host {

namespace {
// The local static is built on the first call, so the handler can be installed or asked for at any
// point of static initialisation.
std::unique_ptr<DocumentFileHandler>& Handler() {
	static std::unique_ptr<DocumentFileHandler> handler;
	return handler;
}
}  // namespace

// Replaces and destroys a handler installed earlier, so pointers got from GetDocumentFileHandler
// before this no longer hold.
void SetDocumentFileHandler(std::unique_ptr<DocumentFileHandler> handler) { Handler() = std::move(handler); }
DocumentFileHandler* GetDocumentFileHandler() { return Handler().get(); }

namespace {
DocumentManager* gCurrent = nullptr;
}  // namespace

// The manager constructed last is the one Current gives.
DocumentManager::DocumentManager(HostContext& host) : fHost(host) { gCurrent = this; }

DocumentManager::~DocumentManager() {
	// Cleared before the documents close, so code called while they close gets nil from Current
	// and the document list answers as empty. The test keeps a manager made later in place.
	if (gCurrent == this) gCurrent = nullptr;
	CloseAll();
}

DocumentManager* DocumentManager::Current() { return gCurrent; }

void DocumentManager::Add(std::unique_ptr<DataBase> db, bool makeFront, const ServiceID& signal) {
	auto* document = static_cast<IDocument*>(db->Instantiate(db->GetRootUID(), IID_IDOCUMENT));
	// Entered before anyone is told, so listeners and responders can already find the document.
	// The reference from Instantiate stays with the entry until Close releases it.
	fDocuments.push_back(Entry{std::move(db), document});
	fHost.ForEachListener([&](RuntimeListener& l) { l.DocumentAdded(document); });
	SendSignal(signal, ::GetUIDRef(document));
	// Comes last, so listeners hear of the document before they hear that it is in front.
	if (makeFront) SetFront(document);
}

// Only an empty name uses up a number: the first such document is "Untitled-1", and named ones in
// between leave no gap.
UIDRef DocumentManager::New(const std::string& name) {
	EntryScope entry;
	std::string title = name;
	if (title.empty()) title = "Untitled-" + std::to_string(++fUntitled);
	auto db = std::make_unique<DataBase>(title, kDocBoss);
	{
		// Setting up the document happens with the journal suspended; the block ends before Add,
		// so that listeners and responders run with it on again.
		Journal::Suspend suspend;
		UID workspace = db->NewUID(kDocWorkspaceBoss);
		InterfacePtr<IDocument> document(db.get(), db->GetRootUID(), IID_IDOCUMENT);
		document->SetName(PMString(title, PMString::kNoTranslateDuringCall));
		document->SetDocWorkSpace(workspace);
	}
	// Taken before the database is moved into Add, after which the local pointer is empty.
	UIDRef ref(db.get(), db->GetRootUID());
	Add(std::move(db), true, kAfterNewDocSignalResponderService);
	return ref;
}

// The error pointer must not be null: refusals write through it. On each early return the new
// database is destroyed with its unique pointer and the list is unchanged.
UIDRef DocumentManager::Open(const IDFile& file, bool makeFront, std::string* error) {
	EntryScope entry;
	DocumentFileHandler* handler = GetDocumentFileHandler();
	if (!handler) {
		*error = file.GetPath() + ": this host cannot read document files";
		return UIDRef();
	}
	if (!FileUtils::DoesFileExist(file)) {
		*error = file.GetPath() + ": no such file";
		return UIDRef();
	}
	// Starts without a root class, unlike in New: the handler has to bring the root from the file,
	// and the check below relies on that.
	auto db = std::make_unique<DataBase>(file.GetFileName().GetUTF8String(), kInvalidClass);
	bool read;
	{
		Journal::Suspend suspend;
		read = handler->Read(file, *db, error);
	}
	if (!read || db->GetClass(db->GetRootUID()) != kDocBoss) {
		// Only a read that succeeded needs a message here; a failed one keeps the handler's own.
		if (read) *error = file.GetPath() + ": the file holds no document";
		return UIDRef();
	}
	InterfacePtr<IDocument> document(db.get(), db->GetRootUID(), IID_IDOCUMENT);
	// Set before Add, so whoever is told of the document can already find it by its file.
	document->SetDocFile(file);
	UIDRef ref(db.get(), db->GetRootUID());
	Add(std::move(db), makeFront, kAfterOpenDocSignalResponderService);
	return ref;
}

bool DocumentManager::Save(const UIDRef& document, const IDFile& file, std::string* error) {
	DocumentFileHandler* handler = GetDocumentFileHandler();
	IDocument* doc = Find(document.GetDataBase());
	if (!doc) {
		*error = "no such document";
		return false;
	}
	if (!handler) {
		*error = file.GetPath() + ": this host cannot write document files";
		return false;
	}
	// Find matches only databases this manager holds, and those are all DataBase objects, so the
	// cast is sound.
	if (!handler->Write(file, *static_cast<const DataBase*>(document.GetDataBase()), error)) return false;
	// Only after a successful write, so a failed save leaves the document tied to its former file.
	doc->SetDocFile(file);
	return true;
}

// True also when a listener closed the document meanwhile; false only when it was not open at the
// start.
bool DocumentManager::Close(const UIDRef& document) {
	EntryScope entry;
	auto it = std::find_if(fDocuments.begin(), fDocuments.end(),
						   [&](const Entry& e) { return e.db.get() == document.GetDataBase(); });
	if (it == fDocuments.end()) return false;
	IDocument* doc = it->document;
	// Responders and listeners are told while the document is still whole and in the list.
	SendSignal(kBeforeCloseDocSignalResponderService, ::GetUIDRef(doc));
	fHost.ForEachListener([&](RuntimeListener& l) { l.DocumentRemoving(doc); });
	if (fFront == doc) {
		IDocument* next = nullptr;
		// The loop runs to the end, so the last other document in the list wins: of A, B and C,
		// closing C brings B forward, closing B brings C. With no other document the front becomes
		// nil.
		for (const Entry& e : fDocuments)
			if (e.document != doc) next = e.document;
		SetFront(next);
	}
	// Find the entry again: listeners may have opened or closed documents.
	it = std::find_if(fDocuments.begin(), fDocuments.end(),
					  [&](const Entry& e) { return e.db.get() == document.GetDataBase(); });
	if (it == fDocuments.end()) return true;
	std::unique_ptr<DataBase> db = std::move(it->db);
	// Taken off the list before anything is destroyed, so no lookup can reach a document half
	// gone.
	fDocuments.erase(it);
	// The document's interface belongs to its database, so the reference goes first, then the
	// journal drops the database, and only then is it destroyed.
	doc->Release();
	Journal::ForgetDataBase(db.get());
	db.reset();
	return true;
}

void DocumentManager::CloseAll() {
	// Closes from the end and looks at the list afresh each time, since listeners may change it
	// during Close.
	while (!fDocuments.empty()) {
		const Entry& last = fDocuments.back();
		Close(UIDRef(last.db.get(), last.db->GetRootUID()));
	}
}

IDocument* DocumentManager::Nth(int32 n) const {
	if (n < 0 || n >= Count()) return nullptr;
	return fDocuments[static_cast<std::size_t>(n)].document;
}

IDocument* DocumentManager::Find(const IDataBase* db) const {
	for (const Entry& e : fDocuments)
		if (e.db.get() == db) return e.document;
	return nullptr;
}

// A document never saved or opened has no file, so an empty file must match nothing rather than
// the first of those.
IDocument* DocumentManager::Find(const IDFile& file) const {
	for (const Entry& e : fDocuments)
		if (!file.IsEmpty() && e.document->GetDocFile() == file) return e.document;
	return nullptr;
}

void DocumentManager::SetFront(IDocument* document) {
	EntryScope entry;
	if (fFront == document) return;
	// Set before anyone is told, so a listener that asks for the same front document again returns
	// at the test above instead of looping.
	fFront = document;
	if (ActiveContextImpl* context = GetActiveContextImpl()) context->SetContextDocument(document);
	fHost.ForEachListener([&](RuntimeListener& l) { l.FrontDocumentChanged(document); });
}

namespace {

// Keeps only the workspace's UID and pairs it with the document's own database when asked.
class DocumentImpl final : public CPMUnknown<IDocument> {
public:
	using CPMUnknown::CPMUnknown;
	PMString GetName() const override { return fName; }
	void SetName(const PMString& name) override { fName = name; }
	UIDRef GetDocWorkSpace() const override { return UIDRef(::GetDataBase(this), fWorkspace); }
	void SetDocWorkSpace(UID workspace) override { fWorkspace = workspace; }
	IDFile GetDocFile() const override { return fFile; }
	void SetDocFile(const IDFile& file) override { fFile = file; }

private:
	PMString fName;
	UID fWorkspace = kInvalidUID;
	IDFile fFile;
};

// Asks the manager on every call, and reports no documents while there is none.
class DocumentListImpl final : public CPMUnknown<IDocumentList> {
public:
	using CPMUnknown::CPMUnknown;
	int32 GetDocCount() const override { return Docs() ? Docs()->Count() : 0; }
	IDocument* GetNthDoc(int32 n) const override { return Docs() ? Docs()->Nth(n) : nullptr; }
	IDocument* FindDoc(const IDFile& file) const override { return Docs() ? Docs()->Find(file) : nullptr; }
	IDocument* FindDoc(const IDataBase* db) const override { return Docs() ? Docs()->Find(db) : nullptr; }

private:
	static DocumentManager* Docs() {
		return DocumentManager::Current();
	}
};

// The last error belongs to this object; Open and Save each clear it first, so it tells of the
// latest of these two calls only.
class DocumentCommandsImpl final : public CPMUnknown<IDocumentCommands> {
public:
	using CPMUnknown::CPMUnknown;

	ErrorCode New(UIDRef* document, const PMString& name, UIFlags) override {
		UIDRef ref = Docs().New(name.GetUTF8String());
		if (document) *document = ref;
		// A reference without a database is how the manager reports that nothing was made or
		// opened.
		return ref.GetDataBase() ? kSuccess : kFailure;
	}
	ErrorCode Open(UIDRef* document, const IDFile& file, int32 uiFlags, int32, bool16 makeFront, int32, int32) override {
		fLastError.clear();
		UIDRef ref = Docs().Open(file, makeFront != 0, &fLastError);
		if (document) *document = ref;
		if (ref.GetDataBase()) return kSuccess;
		// With the user in front the host says why, as its own Open command does; a caller that suppresses the
		// interface reads the reason itself.
		if (uiFlags == kFullUI)
			if (HostContext* host = HostContext::Current())
				host->ForEachListener([this](RuntimeListener& l) { l.DocumentOpenRefused(fLastError); });
		return kFailure;
	}
	ErrorCode Save(const UIDRef& document, const IDFile& file, UIFlags) override {
		fLastError.clear();
		return Docs().Save(document, file, &fLastError) ? kSuccess : kFailure;
	}
	ErrorCode Close(const UIDRef& document, UIFlags) override { return Docs().Close(document) ? kSuccess : kFailure; }
	PMString GetLastErrorMessage() const override { return PMString(fLastError, PMString::kNoTranslateDuringCall); }

private:
	static DocumentManager& Docs() { return *DocumentManager::Current(); }
	std::string fLastError;
};

}  // namespace
}  // namespace host

REGISTER_PMINTERFACE(host::DocumentImpl, kDocumentImpl);
REGISTER_PMINTERFACE(host::DocumentListImpl, kDocumentListImpl);
REGISTER_PMINTERFACE(host::DocumentCommandsImpl, kDocumentCommandsImpl);

// The root object of a document's database is of this class, and Add gets the document interface
// from it.
static const host::HostResourceRegistrar gDocumentClasses({
	ClassDef{kDocBoss, kInvalidClass, {{IID_IDOCUMENT, kDocumentImpl}, {IID_ISUBJECT, kSubjectImpl}}, "kDocBoss"},
});
