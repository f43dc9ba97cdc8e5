// The graphics port: it keeps the graphics state and hands every operation to its backend.
#include "drawing/GraphicsPort.h"

#include <algorithm>

#include "CPMUnknown.h"
#include "CreateObject.h"
#include "IPMFont.h"
#include "InterfacePtr.h"
#include "PlugInRegistration.h"
#include "WideString.h"
#include "core/HostContext.h"
#include "core/HostResourceRegistrar.h"
#include "core/RuntimeListener.h"
#include "fonts/FontAccess.h"

namespace host::drawing {

// A text counts as the single point where it starts, with no width or height, and an operation
// without points gives a default rectangle.
PMRect DrawOp::DeviceBounds() const {
	if (kind == Kind::kShow) return PMRect(at.x, at.y, at.x, at.y);
	bool any = false;
	PMRect r;
	for (const auto& path : paths)
		for (const PMPoint& p : path) {
			// The first point seeds the rectangle, as a default one could pull in the origin.
			// Points (10, 20) and (30, 5) give left 10, top 5, right 30, bottom 20.
			if (!any) r = PMRect(p, p);
			any = true;
			r.left = std::min(r.left, p.x);
			r.top = std::min(r.top, p.y);
			r.right = std::max(r.right, p.x);
			r.bottom = std::max(r.bottom, p.y);
		}
	return r;
}

namespace {

// Each call changes fState or fPath first and then sends the backend an operation with a copy of
// the state. Points are transformed when they are added, so a later concat does not move a path
// already begun.
class GraphicsPort final : public CPMUnknown<IGraphicsPort> {
public:
	using CPMUnknown::CPMUnknown;

	void gsave() override {
		// fPath is not part of the saved state: a path built between gsave and grestore is still
		// there afterwards.
		fStack.push_back(fState);
		Emit(DrawOp::Kind::kGSave, {});
	}
	void grestore() override {
		// A restore without a save is dropped before it reaches the backend, which therefore sees
		// no more restores than saves.
		if (fStack.empty()) return;
		fState = fStack.back();
		fStack.pop_back();
		Emit(DrawOp::Kind::kGRestore, {});
	}
	void concat(const PMMatrix& m) override {
		// The new matrix applies first and the earlier ctm after it: with a ctm that doubles,
		// concat of a shift by 10 takes x = 1 to 11 and then to 22.
		fState.ctm = m.Then(fState.ctm);
		Emit(DrawOp::Kind::kConcat, {m.A(), m.B(), m.C(), m.D(), m.Tx(), m.Ty()});
	}
	void newpath() override {
		fPath.clear();
		Emit(DrawOp::Kind::kNewPath, {});
	}
	void moveto(PMReal x, PMReal y) override {
		fPath.push_back({Device(x, y)});
		Emit(DrawOp::Kind::kMoveTo, {x, y});
	}
	void lineto(PMReal x, PMReal y) override {
		// Without a moveto before it, the line's end becomes the first point of a new subpath.
		if (fPath.empty()) fPath.push_back({});
		fPath.back().push_back(Device(x, y));
		Emit(DrawOp::Kind::kLineTo, {x, y});
	}
	void closepath() override {
		// Closes by repeating the first point. The subpath stays open to more points, so a
		// following lineto goes on from there.
		if (!fPath.empty() && !fPath.back().empty()) fPath.back().push_back(fPath.back().front());
		Emit(DrawOp::Kind::kClosePath, {});
	}
	void rectpath(PMReal x, PMReal y, PMReal w, PMReal h) override {
		fPath.push_back(Rect(x, y, w, h));
		Emit(DrawOp::Kind::kRectPath, {x, y, w, h});
	}
	// Painting hands over a copy and leaves fPath alone, so one path can be filled and then
	// stroked; newpath is what empties it.
	void fill() override { Paint(DrawOp::Kind::kFill, {}, fPath); }
	void stroke() override { Paint(DrawOp::Kind::kStroke, {}, fPath); }
	void clip() override { Paint(DrawOp::Kind::kClip, {}, fPath); }
	void fillrect(PMReal x, PMReal y, PMReal w, PMReal h) override {
		// Brings its own rectangle, so the path under construction is neither painted nor changed.
		Paint(DrawOp::Kind::kFillRect, {x, y, w, h}, {Rect(x, y, w, h)});
	}
	void setrgbcolor(PMReal r, PMReal g, PMReal b) override {
		// The state holds the clamped colour and the arguments the values as given: a red of 1.5
		// is 1 in the state and 1.5 in args.
		fState.red = std::clamp<PMReal>(r, 0, 1);
		fState.green = std::clamp<PMReal>(g, 0, 1);
		fState.blue = std::clamp<PMReal>(b, 0, 1);
		Emit(DrawOp::Kind::kSetRGBColor, {r, g, b});
	}
	void setopacity(PMReal opacity, bool16 forFills) override {
		(forFills ? fState.fillOpacity : fState.strokeOpacity) = std::clamp<PMReal>(opacity, 0, 1);
		Emit(DrawOp::Kind::kSetOpacity, {opacity, static_cast<PMReal>(forFills)});
	}
	void setlinewidth(PMReal width) override {
		fState.lineWidth = std::max<PMReal>(width, 0);
		Emit(DrawOp::Kind::kSetLineWidth, {width});
	}
	void selectfont(IPMFont* font, PMReal size) override {
		fState.face = fonts::FaceOf(font);
		fState.fontFamily = fState.face ? fState.face->Family() : std::string();
		fState.fontSize = size;
		DrawOp op = Make(DrawOp::Kind::kSelectFont, {size});
		op.text = fState.fontFamily;
		fBackend->Do(op);
	}
	void show(PMReal x, PMReal y, int32 count, const UTF16TextChar* text, PMReal horizontalScale, PMReal angle,
			  PMReal skew) override {
		if (count < 0 || (count > 0 && !text)) return;
		DrawOp op = Make(DrawOp::Kind::kShow, {x, y, static_cast<PMReal>(count), horizontalScale, angle, skew});
		std::u32string decoded;
		for (int32 i = 0; i < count; ++i) {
			char32_t c = text[i];
			// Joins a surrogate pair into one character and skips its second half: D83D DE00 gives
			// 10000 + F400 + 200 = 1F600 (hexadecimal). A half without its partner passes as it
			// is.
			if (c >= 0xD800 && c < 0xDC00 && i + 1 < count && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000)
				c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
			decoded.push_back(c);
		}
		op.text = WideString(decoded).GetUTF8String();
		op.at = Device(x, y);
		if (fState.face)
			for (char32_t c : decoded) op.advance += fState.face->Advance(c) * fState.fontSize * horizontalScale;
		fBackend->Do(op);
	}

	void SetBackend(std::unique_ptr<PortBackend> backend) { fBackend = std::move(backend); }
	PortBackend* Backend() const { return fBackend.get(); }
	// Kept outside fState, so gsave and grestore do not change who is said to be drawing.
	void Tag(UID item, Source source) {
		fItem = item;
		fSource = source;
	}
	int32 Depth() const { return static_cast<int32>(fStack.size()); }

private:
	PMPoint Device(PMReal x, PMReal y) const {
		PMPoint p(x, y);
		fState.ctm.Transform(&p);
		return p;
	}
	std::vector<PMPoint> Rect(PMReal x, PMReal y, PMReal w, PMReal h) const {
		// Each corner is transformed by itself, so a turned ctm gives a turned rectangle, not its
		// bounding box. The fifth point closes it.
		return {Device(x, y), Device(x + w, y), Device(x + w, y + h), Device(x, y + h), Device(x, y)};
	}
	DrawOp Make(DrawOp::Kind kind, std::vector<PMReal> args) const {
		// Filled by position in the order of DrawOp's fields; a field added there in the middle
		// must be added here too.
		DrawOp op{kind, std::move(args), {}, fState, {}, {}, 0, fItem, fSource};
		return op;
	}
	void Emit(DrawOp::Kind kind, std::vector<PMReal> args) {
		if (fBackend) fBackend->Do(Make(kind, std::move(args)));
	}
	void Paint(DrawOp::Kind kind, std::vector<PMReal> args, std::vector<std::vector<PMPoint>> paths) {
		DrawOp op = Make(kind, std::move(args));
		op.paths = std::move(paths);
		if (fBackend) fBackend->Do(op);
	}

	// A port that is created without NewPort records.
	std::unique_ptr<PortBackend> fBackend = std::make_unique<Recording>();
	PortState fState;
	std::vector<PortState> fStack;
	std::vector<std::vector<PMPoint>> fPath;
	UID fItem;
	Source fSource = Source::kHost;
};

// The class is compared before the cast, so for a port of another class the functions below do
// nothing, or answer nil or 0.
GraphicsPort* PortOf(IGraphicsPort* port) {
	return port && ::GetClass(port) == kGraphicsPortBoss ? static_cast<GraphicsPort*>(port) : nullptr;
}

}  // namespace

IGraphicsPort* NewPort(std::unique_ptr<PortBackend> backend) {
	InterfacePtr<IGraphicsPort> port(static_cast<IGraphicsPort*>(CreateObject(kGraphicsPortBoss, IID_IGRAPHICSPORT)));
	GraphicsPort* impl = PortOf(port);
	if (!impl) return nullptr;
	impl->SetBackend(std::move(backend));
	// Passes the reference on to the caller instead of releasing it here.
	return port.forget();
}

PortBackend* BackendOf(IGraphicsPort* port) {
	GraphicsPort* impl = PortOf(port);
	return impl ? impl->Backend() : nullptr;
}

void SetDrawing(IGraphicsPort* port, UID item, Source source) {
	if (GraphicsPort* impl = PortOf(port)) impl->Tag(item, source);
}

int32 SaveDepth(IGraphicsPort* port) {
	GraphicsPort* impl = PortOf(port);
	return impl ? impl->Depth() : 0;
}

}  // namespace host::drawing

REGISTER_PMINTERFACE(host::drawing::GraphicsPort, kGraphicsPortImpl);

static const host::HostResourceRegistrar gPortClasses(
	{ClassDef{kGraphicsPortBoss, kInvalidClass, {{IID_IGRAPHICSPORT, kGraphicsPortImpl}, {IID_IVIEWPORT, kViewPortImpl}},
			   "kGraphicsPortBoss"}});
