#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

class IDataBase;
class IDocument;

namespace host {

class HostContext;

// Areas of the host that keep state per session or per document hook in here.
class RuntimeListener {
public:
	virtual ~RuntimeListener() = default;
	virtual void AfterStart(HostContext&) {}
	virtual void DocumentAdded(IDocument*) {}
	virtual void DocumentRemoving(IDocument*) {}
	virtual void FrontDocumentChanged(IDocument*) {}
	virtual void BeforeQuit(HostContext&) {}
	// A document's views are to be drawn again (the document-views utility was asked).
	virtual void ViewsInvalidated(const IDataBase*) {}
	// A document file that was to be opened with the user in front could not be: the user is to be told why.
	virtual void DocumentOpenRefused(const std::string&) {}
};

using RuntimeListenerFactory = std::function<std::unique_ptr<RuntimeListener>(HostContext&)>;

// Registers, at load time of the SDK runtime, a listener that every host makes when it starts. Listeners are made,
// started and told of the quit in increasing order.
struct RuntimeListenerRegistrar {
	RuntimeListenerRegistrar(int order, RuntimeListenerFactory factory);
};

// The registered factories, in their order; those of one order as they were registered.
std::vector<RuntimeListenerFactory> RuntimeListenerFactories();

}  // namespace host
