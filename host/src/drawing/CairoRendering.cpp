// Pictures of pages: the rendering backend on cairo, with the faces FreeType reads. The only file of the host that
// knows cairo.
#include <cairo-ft.h>
#include <cairo-pdf.h>
#include <cairo.h>

#include <cmath>
#include <filesystem>
#include <map>

#include "IDrwEvtHandler.h"
#include "InterfacePtr.h"
#include "drawing/GraphicsPort.h"
#include "drawing/PageDrawing.h"
#include "fonts/Faces.h"
#include "layout/Geometry.h"

namespace host::drawing {
namespace {

// Each DrawOp brings the whole port state, so colour, line width and font are set anew for each
// painting and nothing is read back from cairo. The clip is the exception: it lives in cairo
// alone, which is why kGSave and kGRestore are passed on to it.
class CairoBackend final : public PortBackend {
public:
	CairoBackend(cairo_t* cr, PMReal scale) : fCr(cr), fScale(scale) {}
	// Gives back the one reference per face that Font created. RenderPng and RenderPagesPdf let
	// the port, and this backend with it, go before they destroy the context.
	~CairoBackend() override {
		for (auto& [face, font] : fFonts) cairo_font_face_destroy(font);
	}

	void Do(const DrawOp& op) override {
		switch (op.kind) {
			case DrawOp::Kind::kGSave: cairo_save(fCr); break;
			case DrawOp::Kind::kGRestore: cairo_restore(fCr); break;
			case DrawOp::Kind::kFill:
			case DrawOp::Kind::kFillRect:
				Path(op);
				Colour(op, op.state.fillOpacity);
				cairo_fill(fCr);
				break;
			case DrawOp::Kind::kStroke:
				Path(op);
				Colour(op, op.state.strokeOpacity);
				cairo_set_line_width(fCr, std::max(op.state.lineWidth * Scale(op), 0.5));
				cairo_stroke(fCr);
				break;
			case DrawOp::Kind::kClip:
				Path(op);
				cairo_clip(fCr);
				break;
			case DrawOp::Kind::kShow: Show(op); break;
			// The remaining kinds paint nothing themselves. What they changed arrives in the paths
			// and the state of a later operation.
			default: break;
		}
	}

private:
	// Paths come in device coordinates of points; the picture has fScale pixels per point.
	void Path(const DrawOp& op) {
		// The current path is not part of what cairo_save and cairo_restore cover, so whatever an
		// earlier text left behind is dropped here.
		cairo_new_path(fCr);
		for (const auto& path : op.paths) {
			// path[0] below needs at least one point. A closed subpath repeats its first point at
			// its end, so plain lines are enough to close it.
			if (path.empty()) continue;
			cairo_move_to(fCr, path[0].x * fScale, path[0].y * fScale);
			for (std::size_t i = 1; i < path.size(); ++i) cairo_line_to(fCr, path[i].x * fScale, path[i].y * fScale);
		}
	}
	void Colour(const DrawOp& op, PMReal opacity) {
		cairo_set_source_rgba(fCr, op.state.red, op.state.green, op.state.blue, opacity);
	}
	// The root of the factor by which the ctm changes areas, a mean of its stretch in both
	// directions: 2 across and 8 down give a determinant of 16 and a result of 4. A mirroring ctm
	// has a negative determinant, hence the absolute value.
	PMReal Scale(const DrawOp& op) const { return std::sqrt(std::abs(op.state.ctm.Determinant())); }
	void Show(const DrawOp& op) {
		if (!op.state.face || !op.state.face->FreeTypeFace() || op.text.empty()) return;
		cairo_save(fCr);
		const PMMatrix& m = op.state.ctm;
		cairo_matrix_t user;
		// Unlike paths, glyphs are not yet in device coordinates, so the ctm and the pixels per
		// point both go into cairo's matrix. The save and restore around it bring back the matrix
		// under which Path adds its points.
		cairo_matrix_init(&user, m.A() * fScale, m.B() * fScale, m.C() * fScale, m.D() * fScale, m.Tx() * fScale,
						  m.Ty() * fScale);
		cairo_set_matrix(fCr, &user);
		// The arguments lie as GraphicsPort::show packs them: x, y, count, horizontal scale,
		// angle, skew. The count at index 2 is not needed, as op.text is already decoded.
		cairo_translate(fCr, op.args[0], op.args[1]);
		const PMReal horizontalScale = op.args[3], angle = op.args[4], skew = op.args[5];
		// The angle is in degrees. Cairo's y runs down and its positive turn is clockwise, so the
		// minus makes 90 run the text upwards under an unmirrored ctm.
		cairo_rotate(fCr, -angle * M_PI / 180);
		cairo_matrix_t slant;
		// Maps x to horizontalScale * x - tan(skew) * y. Glyph tops have negative y: with a skew
		// of 45, a point 10 above the baseline moves 10 to the right.
		cairo_matrix_init(&slant, horizontalScale, 0, -std::tan(skew * M_PI / 180), 1, 0, 0);
		cairo_transform(fCr, &slant);
		cairo_set_font_face(fCr, Font(op.state.face));
		cairo_set_font_size(fCr, op.state.fontSize);
		cairo_set_source_rgba(fCr, op.state.red, op.state.green, op.state.blue, op.state.fillOpacity);
		cairo_move_to(fCr, 0, 0);
		cairo_show_text(fCr, op.text.c_str());
		cairo_restore(fCr);
	}
	// Makes one cairo face per Face and keeps it for the backend's life. Cairo does not take over
	// the FT_Face, so the Face must outlive its entry here.
	cairo_font_face_t* Font(const fonts::Face* face) {
		auto it = fFonts.find(face);
		if (it != fFonts.end()) return it->second;
		cairo_font_face_t* font =
			cairo_ft_font_face_create_for_ft_face(static_cast<FT_Face>(face->FreeTypeFace()), 0);
		fFonts.emplace(face, font);
		return font;
	}

	// Borrowed: whoever made the context destroys it, after the backend.
	cairo_t* fCr;
	PMReal fScale;
	std::map<const fonts::Face*, cairo_font_face_t*> fFonts;
};

}  // namespace

bool RenderPng(PMReal pictureWidth, PMReal pictureHeight, const std::string& path, PMReal scale,
			   const std::function<void(IGraphicsPort*)>& draw, std::string* error) {
	auto fail = [&](const std::string& why) {
		if (error) *error = why;
		return false;
	};
	// Written as a negation so that a NaN scale is refused too; the size check below does the
	// same.
	if (!(scale > 0) || scale > 16) return fail("the scale must lie above 0 and at most 16");
	// Rounds up so that a partly covered last pixel is kept: 595.28 points at a scale of 1.5 are
	// 892.92 pixels and become 893.
	const double width = std::ceil(pictureWidth * scale), height = std::ceil(pictureHeight * scale);
	if (!(width >= 1 && height >= 1)) return fail("the picture would be empty");
	// Multiplied as doubles, before the casts to int, so a huge size is refused here rather than
	// overflowing.
	if (width * height > static_cast<double>(kMaxPicturePixels)) return fail("the picture would be too large");
	const std::filesystem::path file(path);
	std::error_code ec;
	// A bare file name has no parent and means the current folder. With ec, is_directory answers
	// false for a failed lookup instead of throwing.
	const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
	if (!std::filesystem::is_directory(folder, ec)) return fail("the folder " + folder.string() + " does not exist");
	cairo_surface_t* surface =
		cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(width), static_cast<int>(height));
	// Cairo answers a failure with a surface in an error state, not with null, so it has to be
	// destroyed as well.
	if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
		cairo_surface_destroy(surface);
		return fail("the picture cannot be made");
	}
	cairo_t* cr = cairo_create(surface);
	{
		InterfacePtr<IGraphicsPort> port(NewPort(std::make_unique<CairoBackend>(cr, scale)));
		draw(port);
	}
	cairo_destroy(cr);
	const cairo_status_t written = cairo_surface_write_to_png(surface, path.c_str());
	cairo_surface_destroy(surface);
	if (written != CAIRO_STATUS_SUCCESS) return fail(std::string("the file cannot be written: ") + cairo_status_to_string(written));
	return true;
}

bool RenderPagePng(IDataBase* db, UID page, const std::string& path, PMReal scale, std::string* error) {
	return RenderPng(kPageWidth, kPageHeight, path, scale,
					 [&](IGraphicsPort* port) { DrawPage(db, page, port, PMMatrix(), 0); }, error);
}

bool RenderPagesPdf(IDataBase* db, const std::vector<UID>& pages, const std::string& path, std::string* error) {
	auto fail = [&](const std::string& why) {
		if (error) *error = why;
		return false;
	};
	const std::filesystem::path file(path);
	std::error_code ec;
	const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
	if (!std::filesystem::is_directory(folder, ec)) return fail("the folder " + folder.string() + " does not exist");
	cairo_surface_t* surface = cairo_pdf_surface_create(path.c_str(), kPageWidth, kPageHeight);
	if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
		const std::string why = cairo_status_to_string(cairo_surface_status(surface));
		cairo_surface_destroy(surface);
		return fail("the file cannot be written: " + why);
	}
	cairo_t* cr = cairo_create(surface);
	{
		// Points are the PDF's own unit: one to one.
		InterfacePtr<IGraphicsPort> port(NewPort(std::make_unique<CairoBackend>(cr, 1)));
		for (UID page : pages) {
			DrawPage(db, page, port, PMMatrix(), DrawEventData::kDrawingForOutput);
			// Ends the PDF page and starts an empty one. The clip would carry over, but DrawPage
			// restores the state it saved.
			cairo_show_page(cr);
		}
	}
	cairo_destroy(cr);
	// Finishing writes the rest of the file, so the status is read after it; an earlier reading
	// would miss a failure in these last writes.
	cairo_surface_finish(surface);
	const cairo_status_t written = cairo_surface_status(surface);
	cairo_surface_destroy(surface);
	if (written != CAIRO_STATUS_SUCCESS) return fail(std::string("the file cannot be written: ") + cairo_status_to_string(written));
	return true;
}

}  // namespace host::drawing
