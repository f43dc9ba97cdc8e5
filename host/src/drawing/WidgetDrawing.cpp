// Drawing widgets: view ports, graphics contexts and the session's record of the one under way, and texts drawn in
// interface fonts.
#include <algorithm>
#include <string>
#include <vector>

#include "AGMGraphicsContext.h"
#include "CPMUnknown.h"
#include "IControlView.h"
#include "IFontMgr.h"
#include "IGraphicsContextArbitrator.h"
#include "IGraphicsPort.h"
#include "IPMFont.h"
#include "ISession.h"
#include "IViewPort.h"
#include "InterfacePtr.h"
#include "PlugInRegistration.h"
#include "StringUtils.h"
#include "core/HostResourceRegistrar.h"
#include "drawing/GraphicsPort.h"
#include "fonts/Faces.h"

namespace host::drawing {
namespace {

// The contexts alive, innermost last: drawing nests and never outlives the call that draws.
std::vector<IGraphicsContext*>& LiveContexts() {
	// One list for the whole process. It holds plain pointers without references: a context adds
	// itself when made and removes itself when destroyed.
	static std::vector<IGraphicsContext*> contexts;
	return contexts;
}

// SetBounds is not part of the view port interface, so SetViewPortBounds reaches it through this
// concrete type.
class ViewPortImpl final : public CPMUnknown<IViewPort> {
public:
	using CPMUnknown::CPMUnknown;
	PMRect GetBounds() const override { return fBounds; }
	void SetBounds(const PMRect& bounds) { fBounds = bounds; }

private:
	PMRect fBounds;
};

// Keeps no state of its own. It reads the shared list, so the current context is the innermost one
// alive, or null when nothing is being drawn.
class GraphicsContextArbitrator final : public CPMUnknown<IGraphicsContextArbitrator> {
public:
	using CPMUnknown::CPMUnknown;
	IGraphicsContext* GetCurrentContext() const override {
		return LiveContexts().empty() ? nullptr : LiveContexts().back();
	}
};

// An unknown family falls back to the host's text face, so callers get a usable face without a
// check.
const fonts::Face& FaceFor(const InterfaceFontInfo& font) {
	const fonts::Face* face = fonts::FindFace(TextUtf8::Encode(font.family.GetText()), true, nullptr);
	return face ? *face : fonts::TextFace();
}

// Adds up the advances, which are per unit of size: three characters of advance 0.5 at size 12
// make 18. No kerning is applied, and line ends count like other characters.
PMReal Width(const std::u32string& text, const fonts::Face& face, PMReal size) {
	PMReal width = 0;
	for (char32_t c : text) width += face.Advance(c) * size;
	return width;
}

}  // namespace

// Does nothing when the port has no view port or has one of another type.
void SetViewPortBounds(IGraphicsPort* port, const PMRect& bounds) {
	InterfacePtr<IViewPort> viewPort(port, IID_IVIEWPORT);
	if (auto* impl = dynamic_cast<ViewPortImpl*>(viewPort.get())) impl->SetBounds(bounds);
}

}  // namespace host::drawing

// Saves the port's state, then optionally moves the origin to the view and clips to it. The
// destructor restores the state, so both last as long as the context does.
AGMGraphicsContext::AGMGraphicsContext(IViewPort* viewPort, IControlView* view, SysRgn updateRgn, bool coordSys, bool clip)
	: fViewPort(viewPort), fView(view) {
	InterfacePtr<IGraphicsPort> port(viewPort, IID_IGRAPHICSPORT);
	if (port) {
		port->gsave();
		fSaved = true;
		const PMRect box = view ? view->GetBBox() : PMRect();
		PMPoint origin(0, 0);
		if (coordSys && view) {
			port->concat(PMMatrix::Translation(box.left, box.top));
			// Once the origin has moved, the clip rectangle must be given relative to it: with the
			// view at left 100 and an area starting at 110, the path starts at 10. Without the
			// move, origin stays 0 and the box is used as it is.
			origin = PMPoint(box.left, box.top);
		}
		if (clip && view) {
			PMRect area = box;
			// An update region narrows the clip to the part it shares with the view's box.
			if (updateRgn)
				area = PMRect(std::max(area.left, updateRgn->left), std::max(area.top, updateRgn->top),
							  std::min(area.right, updateRgn->right), std::min(area.bottom, updateRgn->bottom));
			port->newpath();
			port->rectpath(area.left - origin.x, area.top - origin.y, area.Width(), area.Height());
			port->clip();
			// Empties the path, so the clip rectangle does not become part of what is drawn next.
			port->newpath();
		}
	}
	// The context is recorded even when it has no port, so the arbitrator still reports it.
	host::drawing::LiveContexts().push_back(this);
}

// Contexts must end in the reverse order of their making, as only the last entry is removed. The
// state is restored only if the constructor saved it, which keeps saves and restores in pairs.
AGMGraphicsContext::~AGMGraphicsContext() {
	auto& live = host::drawing::LiveContexts();
	if (!live.empty() && live.back() == this) live.pop_back();
	InterfacePtr<IGraphicsPort> port(fViewPort, IID_IGRAPHICSPORT);
	if (port && fSaved) port->grestore();
}

// Measures at the font's own size. PMDrawString can be given another size, and its text then has
// another width.
PMReal StringUtils::PMStringWidth(const PMString& text, const InterfaceFontInfo& font) {
	return host::drawing::Width(text.GetText(), host::drawing::FaceFor(font), font.size);
}

// Text that fits is left untouched. Otherwise room for the ellipsis is set aside first: with a
// maximum of 50, an ellipsis of 10 and letters of 8, 40 is left and 5 letters stay. If not even
// one letter fits, the ellipsis stands alone, even where it is wider than the maximum.
void StringUtils::PMEllipsizeString(PMString& text, PMReal maxWidth, const InterfaceFontInfo& font, PMReal* width,
									int32) {
	const host::fonts::Face& face = host::drawing::FaceFor(font);
	std::u32string shown = text.GetText();
	if (host::drawing::Width(shown, face, font.size) > maxWidth) {
		const char32_t kEllipsis = U'\u2026';
		const PMReal room = maxWidth - face.Advance(kEllipsis) * font.size;
		PMReal used = 0;
		std::size_t keep = 0;
		while (keep < shown.size() && used + face.Advance(shown[keep]) * font.size <= room) used += face.Advance(shown[keep++]) * font.size;
		shown.resize(keep);
		shown.push_back(kEllipsis);
		// The translated mark is read before SetText and set again after it, so a shortened string
		// keeps it.
		const bool translated = text.HasTranslated();
		text.SetText(shown);
		if (translated) text.SetTranslated();
	}
	if (width) *width = host::drawing::Width(shown, face, font.size);
}

void StringUtils::PMDrawString(IGraphicsContext* context, int32 alignment, const PMString& text, const PMRect& box,
							   const InterfaceFontInfo& font, PMReal size, bool16 clip, bool16, int32) {
	InterfacePtr<IGraphicsPort> port(context ? context->GetViewPort() : nullptr, IID_IGRAPHICSPORT);
	if (!port) return;
	const host::fonts::Face& face = host::drawing::FaceFor(font);
	// A size of zero or less means the font's own size.
	const PMReal points = size > 0 ? size : font.size;
	std::u32string shown = text.GetText();
	// One line: a line end ends what is drawn.
	if (std::size_t end = shown.find_first_of(U"\r\n"); end != std::u32string::npos) shown.resize(end);
	const PMReal width = host::drawing::Width(shown, face, points);
	PMReal x = box.left;
	// In a box from 10 with width 100, a text 40 wide starts at 40 when centred and at 70 when set
	// right. Other alignments start at the left edge.
	if (alignment == kCentre) x = box.left + (box.Width() - width) / 2;
	if (alignment == kRight) x = box.right - width;
	// Middle alignment centres the height of the capitals: a box 20 high with capitals 7 high puts
	// the baseline 13.5 below the top. Otherwise the ascent hangs from the top of the box.
	const PMReal baseline = alignment == kLeftMiddle ? box.top + (box.Height() + face.CapHeight() * points) / 2
													 : box.top + face.Ascent() * points;
	std::u16string units;
	for (char32_t c : shown) {
		// Characters above U+FFFF take two units, and show is given the number of units, not of
		// characters.
		if (c >= 0x10000) {
			units.push_back(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
			units.push_back(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
		} else {
			units.push_back(static_cast<char16_t>(c));
		}
	}
	InterfacePtr<IFontMgr> fontMgr(GetExecutionContextSession(), IID_IFONTMGR);
	InterfacePtr<IPMFont> pmFont(fontMgr ? fontMgr->QueryFont(PMString(face.Family().c_str())) : nullptr);
	// The clip and the font are undone by the grestore below, so the caller's port state is kept.
	port->gsave();
	if (clip) {
		port->newpath();
		port->rectpath(box.left, box.top, box.Width(), box.Height());
		port->clip();
		port->newpath();
	}
	port->selectfont(pmFont, points);
	port->show(x, baseline, static_cast<int32>(units.size()), units.data());
	port->grestore();
}

REGISTER_PMINTERFACE(host::drawing::ViewPortImpl, kViewPortImpl);
REGISTER_PMINTERFACE(host::drawing::GraphicsContextArbitrator, kGraphicsContextArbitratorImpl);

static const host::HostResourceRegistrar gWidgetDrawingClasses(
	{}, {AddInDef{kSessionBoss, {{IID_IGRAPHICSCONTEXTARBITRATOR, kGraphicsContextArbitratorImpl}}}});
