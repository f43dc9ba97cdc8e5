#pragma once

#include <memory>
#include <string>
#include <vector>

#include "IDFile.h"
#include "IDocument.h"
#include "UIDRef.h"

namespace host {

class DataBase;
class HostContext;

// Reads and writes document files; the documents area of the host installs one.
class DocumentFileHandler {
public:
	virtual ~DocumentFileHandler() = default;
	// Fills a new, empty document database from the file; false with a message naming the file and the fault.
	virtual bool Read(const IDFile& file, DataBase& document, std::string* error) = 0;
	virtual bool Write(const IDFile& file, const DataBase& document, std::string* error) = 0;
};

void SetDocumentFileHandler(std::unique_ptr<DocumentFileHandler> handler);
DocumentFileHandler* GetDocumentFileHandler();

// The open documents, each in its own database, and which one is in front.
class DocumentManager {
public:
	explicit DocumentManager(HostContext& host);
	~DocumentManager();

	// The documents of the running host; nil before it has started and once it has quit.
	static DocumentManager* Current();

	UIDRef New(const std::string& name);
	// Nothing is opened when the file cannot be read; the message says why.
	UIDRef Open(const IDFile& file, bool makeFront, std::string* error);
	bool Save(const UIDRef& document, const IDFile& file, std::string* error);
	bool Close(const UIDRef& document);
	void CloseAll();

	int32 Count() const { return static_cast<int32>(fDocuments.size()); }
	IDocument* Nth(int32 n) const;
	IDocument* Find(const IDataBase* db) const;
	IDocument* Find(const IDFile& file) const;
	IDocument* Front() const { return fFront; }
	void SetFront(IDocument* document);

private:
	struct Entry {
		std::unique_ptr<DataBase> db;
		IDocument* document;  // counted
	};
	void Add(std::unique_ptr<DataBase> db, bool makeFront, const ServiceID& signal);

	HostContext& fHost;
	std::vector<Entry> fDocuments;
	IDocument* fFront = nullptr;
	int32 fUntitled = 0;
};

}  // namespace host
