#pragma once

#include "HostAPI.h"
#include "IInterfaceFonts.h"
#include "PMRect.h"
#include "PMString.h"

class IGraphicsContext;

// Texts in interface fonts: how wide they are, shortened to a width, drawn into a rectangle.
class HOST_API StringUtils {
public:
	static PMReal PMStringWidth(const PMString& text, const InterfaceFontInfo& font);
	// Shortens the text, when it is wider than maxWidth, to the most of its start that fits with an ellipsis "…"
	// after it; width, when given, receives the width of the result. where 1: the ellipsis ends the text (the only
	// place the host puts it).
	static void PMEllipsizeString(PMString& text, PMReal maxWidth, const InterfaceFontInfo& font, PMReal* width = nil,
								  int32 where = 1);

	// How PMDrawString places the text in its rectangle.
	enum Alignment : int32 { kLeft = 1, kCentre = 2, kRight = 3, kLeftMiddle = 5 };
	// Draws the text on one line in the graphics context's port, in the font at the given size (0: the font's own),
	// placed in the rectangle (in the context's coordinates) as the alignment says; what passes the rectangle's
	// right edge is not drawn when clip is set. The text is drawn in the port's current colour.
	static void PMDrawString(IGraphicsContext* context, int32 alignment, const PMString& text, const PMRect& box,
							 const InterfaceFontInfo& font, PMReal size = 0, bool16 clip = kFalse,
							 bool16 oneLine = kTrue, int32 reserved = 0);
};
