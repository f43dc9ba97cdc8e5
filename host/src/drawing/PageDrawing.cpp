/*
 * Draws a page on a port: first the paper in white, then the page's children in hierarchy order,
 * so later items cover earlier ones. DrawPage sets the port to pasteboard coordinates, and each
 * item's own matrix is joined on top while its shape draws. Every save made here has its restore.
 */
#include "drawing/PageDrawing.h"

#include "GraphicsData.h"
#include "IGeometry.h"
#include "IHierarchy.h"
#include "IShape.h"
#include "InterfacePtr.h"
#include "drawing/GraphicsPort.h"
#include "layout/Layout.h"

namespace host::drawing {

std::vector<UID> Pages(IDataBase* db) { return DocumentPages(db); }

PMMatrix PageToPasteboard(IDataBase* db, UID page) {
	InterfacePtr<IGeometry> geometry(db, page, IID_IGEOMETRY);
	return geometry ? geometry->GetInnerToPasteboardMatrix() : PMMatrix();
}

void DrawPage(IDataBase* db, UID page, IGraphicsPort* port, const PMMatrix& pageToDevice, int32 flags) {
	InterfacePtr<IGeometry> geometry(db, page, IID_IGEOMETRY);
	InterfacePtr<IHierarchy> items(db, page, IID_IHIERARCHY);
	if (!port || !geometry || !items) return;
	SetDrawing(port, page, Source::kHost);
	port->gsave();
	// The port works in pasteboard coordinates from here on.
	port->concat(geometry->GetInnerToPasteboardMatrix().Inverse().Then(pageToDevice));
	PMRect paper = geometry->GetBounds();
	// The port expects pasteboard coordinates: a page placed 100 across has its left edge moved
	// from 0 to 100, and the port's matrix takes it back.
	geometry->GetInnerToPasteboardMatrix().Transform(&paper);
	port->setrgbcolor(1, 1, 1);
	port->fillrect(paper.left, paper.top, paper.Width(), paper.Height());
	GraphicsData gd(port);
	for (int32 i = 0; i < items->GetChildCount(); ++i) {
		InterfacePtr<IShape> shape(db, items->GetChildUID(i), IID_ISHAPE);
		InterfacePtr<IGeometry> item(shape, IID_IGEOMETRY);
		if (!shape || !item) continue;
		port->gsave();
		port->concat(item->GetInnerToPasteboardMatrix());
		shape->Draw(&gd, flags);
		port->grestore();
	}
	port->grestore();
}

}  // namespace host::drawing
