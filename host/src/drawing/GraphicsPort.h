#pragma once

#include <memory>
#include <string>
#include <vector>

#include "IGraphicsPort.h"
#include "PMRect.h"
#include "UID.h"
#include "fonts/Faces.h"

namespace host::drawing {

struct PortState {
	PMMatrix ctm;  // user coordinates to the device
	PMReal red = 0, green = 0, blue = 0;
	PMReal fillOpacity = 1, strokeOpacity = 1;
	PMReal lineWidth = 1;
	const fonts::Face* face = nullptr;
	std::string fontFamily;
	PMReal fontSize = 0;
};

// Who is drawing: the host the content of a page item, or the handlers of its draw event.
enum class Source { kHost, kHandlers };

// One operation a port was asked for, with the state after it. Paths are kept in device coordinates: what a fill,
// a stroke or a clip paints is the subpaths of the operation, each a list of points.
struct DrawOp {
	enum class Kind {
		kGSave, kGRestore, kConcat, kNewPath, kMoveTo, kLineTo, kClosePath, kRectPath, kFill, kStroke, kClip,
		kFillRect, kSetRGBColor, kSetOpacity, kSetLineWidth, kSelectFont, kShow
	};
	Kind kind;
	std::vector<PMReal> args;  // as the operation was called, in user coordinates
	std::string text;          // the text shown (UTF-8), or the family of the font selected
	PortState state;
	std::vector<std::vector<PMPoint>> paths;  // what a fill, stroke, clip or filled rectangle covers, on the device
	PMPoint at;                               // where a text starts on the device
	PMReal advance = 0;                       // how wide a text is, in user coordinates
	UID item;                                 // the page item being drawn
	Source source = Source::kHost;

	bool Paints() const { return kind == Kind::kFill || kind == Kind::kStroke || kind == Kind::kFillRect || kind == Kind::kShow; }
	// The bounds of what a painting operation covers on the device.
	PMRect DeviceBounds() const;
};

// What a port does with the operations: a recording keeps them, a renderer paints them.
class PortBackend {
public:
	virtual ~PortBackend() = default;
	virtual void Do(const DrawOp& op) = 0;
};

// A new port on the backend, counted.
IGraphicsPort* NewPort(std::unique_ptr<PortBackend> backend);
PortBackend* BackendOf(IGraphicsPort* port);
// Tags what follows: the page item being drawn and who draws it.
void SetDrawing(IGraphicsPort* port, UID item, Source source);
// What the port's view port shows of a window, in window coordinates.
void SetViewPortBounds(IGraphicsPort* port, const PMRect& bounds);
// The depth of saved states; 0 when every save has been restored.
int32 SaveDepth(IGraphicsPort* port);

class Recording final : public PortBackend {
public:
	void Do(const DrawOp& op) override { ops.push_back(op); }
	std::vector<DrawOp> ops;
};

}  // namespace host::drawing
