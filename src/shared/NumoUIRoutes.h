#pragma once

#include <cstddef>

#include "IControlView.h"
#include "ISubject.h"
#include "InterfacePtr.h"
#include "NumoCheck.h"
#include "TypedID.h"

// The routing of the plug-in's panel and dialog observers: a table of rows, each a protocol, a widget and a
// message with the handler that takes what matches them and what the observer does after it, read top to bottom.
// A row type holds at least protocol, widget and message.
class NumoUIRoutes {
public:
	// In a row: the document's broadcasts come from no widget; a row may take any widget or any message.
	static constexpr WidgetID kDocument = kInvalidWidgetID;
	static constexpr WidgetID kAnyWidget{0xFFFFFFFF};
	static constexpr ClassID kAnyMessage = kInvalidClass;

	// The first row that takes the notification; nil for none. widget becomes the subject's widget, or kDocument
	// for a protocol that the table hears from the document; a subject of another protocol that is no widget is
	// logged and taken by no row.
	template <class Route, std::size_t N>
	static const Route* Find(const Route (&routes)[N], ISubject* subject, const PMIID& protocol, const ClassID& message,
							 WidgetID& widget) {
		widget = kDocument;
		if (!FromDocument(routes, protocol)) {
			InterfacePtr<IControlView> controlView(subject, IID_ICONTROLVIEW);
			if (!NUMO_CHECK(controlView)) return nullptr;
			widget = controlView->GetWidgetID();
		}
		for (const Route& route : routes)
			if (route.protocol == protocol && (route.widget == kAnyWidget || route.widget == widget) &&
				(route.message == kAnyMessage || route.message == message))
				return &route;
		return nullptr;
	}

private:
	template <class Route, std::size_t N>
	static bool FromDocument(const Route (&routes)[N], const PMIID& protocol) {
		for (const Route& route : routes)
			if (route.protocol == protocol && route.widget == kDocument) return true;
		return false;
	}
};
