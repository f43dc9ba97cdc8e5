#pragma once

#include <functional>

#include "CPMUnknown.h"
#include "IActiveContext.h"
#include "IDocument.h"
#include "ISession.h"
#include "IWorkspace.h"
#include "InterfacePtr.h"

namespace host {

class DataBase;

class SessionImpl final : public CPMUnknown<ISession> {
public:
	explicit SessionImpl(IPMUnknown* boss);
	~SessionImpl() override;

	IActiveContext* GetActiveContext() const override;
	IApplication* QueryApplication() const override;
	IWorkspace* QueryWorkspace() const override;
	IDataBase* GetSessionDataBase() const override;

	void Initialize(DataBase* sessionDB);
	// Drops the session's objects before the session boss goes, so nothing points back at it.
	void Teardown();
	IPMUnknown* GetUtilsBoss() const { return fUtils.get(); }

private:
	DataBase* fSessionDB = nullptr;
	InterfacePtr<IPMUnknown> fApplication;
	InterfacePtr<IPMUnknown> fActiveContext;
	InterfacePtr<IPMUnknown> fUtils;
	UID fWorkspace = kInvalidUID;
};

class ActiveContextImpl final : public CPMUnknown<IActiveContext> {
public:
	explicit ActiveContextImpl(IPMUnknown* boss);
	~ActiveContextImpl() override;

	IDocument* GetContextDocument() const override;
	IWorkspace* GetContextWorkspace() const override;
	ISelectionManager* GetContextSelection() const override;

	// Makes the document (or none) the context and broadcasts on IID_IACTIVECONTEXT what changed: the document
	// first, then the workspace, then the selection manager.
	void SetContextDocument(IDocument* document);
	// Tells the selection area's answer for the selection manager of a document (nil for none).
	void SetSelectionManagerProvider(std::function<IPMUnknown*(IDocument*)> provider);
	void Clear();

private:
	InterfacePtr<IDocument> fDocument;
	InterfacePtr<IWorkspace> fWorkspace;
	InterfacePtr<IPMUnknown> fSelection;
	std::function<IPMUnknown*(IDocument*)> fSelectionProvider;
};

ActiveContextImpl* GetActiveContextImpl();

}  // namespace host
