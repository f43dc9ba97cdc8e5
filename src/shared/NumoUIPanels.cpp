/*
 * Finds the front document by going from the session to its active context to the document, and
 * palette panels through a utility interface. A missing session or context yields nil.
 */
#include "NumoUIPanels.h"

#include "CreateObject.h"
#include "IActiveContext.h"
#include "IDocument.h"
#include "INumoContextMgr.h"
#include "IPalettePanelUtils.h"
#include "ISession.h"
#include "UtilsBoss.h"

IActiveContext* NumoUIPanels::ActiveContext() {
	ISession* session = GetExecutionContextSession();
	return session ? session->GetActiveContext() : nullptr;
}

IDocument* NumoUIPanels::FrontDocument() {
	IActiveContext* context = ActiveContext();
	return context ? context->GetContextDocument() : nullptr;
}

IDataBase* NumoUIPanels::FrontDataBase() { return ::GetDataBase(FrontDocument()); }

INumoContextMgr* NumoUIPanels::QueryFrontContextMgr() {
	IDocument* document = FrontDocument();
	// QueryInterface adds a reference that the caller must release, though the document pointer
	// itself is borrowed.
	return document ? static_cast<INumoContextMgr*>(document->QueryInterface(IID_INUMOCONTEXTMGR)) : nullptr;
}

IPanelControlData* NumoUIPanels::QueryPalette(const WidgetID& panel) {
	InterfacePtr<IPalettePanelUtils> palettes(static_cast<IPalettePanelUtils*>(UtilsBoss::QueryUtils(IID_IPALETTEPANELUTILS)));
	return palettes ? palettes->QueryPanelByWidgetID(panel) : nullptr;
}

PMString NumoUIPanels::Verbatim(const PMString& text) {
	// The flags are set on a copy, so the caller's string keeps its own translation state.
	PMString shown(text);
	shown.SetTranslatable(kFalse);
	shown.SetTranslated();
	return shown;
}
