// Steps about pages: placing frames, what was drawn on a page, pictures of pages, and printing them.
#include <cmath>
#include <cstdio>

#include "DocumentBuilder.h"
#include "IGeometry.h"
#include "IHierarchy.h"
#include "InterfacePtr.h"
#include "SessionInternal.h"
#include "UserSelection.h"
#include "drawing/LayoutViews.h"
#include "drawing/PageDrawing.h"
#include "layout/Geometry.h"

namespace testkit::session {

namespace {

// Rounds to one decimal and drops a closing ".0": 12.04 gives "12" and 12.06 gives "12.1".
// ExpectPage compares lines built from these texts, so a change of format changes what a session
// must expect.
std::string Number(PMReal v) {
	const PMReal rounded = std::round(v * 10) / 10;
	char text[32];
	// A value such as -0.04 rounds to minus zero, which would be written "-0.0"; the comparison
	// holds for both zeros and puts plain zero in its place.
	std::snprintf(text, sizeof text, "%.1f", rounded == 0 ? 0.0 : rounded);
	std::string s = text;
	if (s.size() > 2 && s.compare(s.size() - 2, 2, ".0") == 0) s.resize(s.size() - 2);
	return s;
}

std::string Box(const PMRect& r) {
	return Number(r.left) + "," + Number(r.top) + " " + Number(r.Width()) + " x " + Number(r.Height());
}

// Scales each channel from 0..1 to 0..255, so 0.5 gives 128. Opacity is added just when it is
// below 1: half opaque black is "0,0,0 at 50%".
std::string Colour(const host::drawing::PortState& s) {
	auto c = [](PMReal v) { return std::to_string(static_cast<int>(std::lround(v * 255))); };
	std::string text = c(s.red) + "," + c(s.green) + "," + c(s.blue);
	if (s.fillOpacity < 1) text += " at " + std::to_string(static_cast<int>(std::lround(s.fillOpacity * 100))) + "%";
	return text;
}

// Without a word left the page is 1. Whether the document has the page is known only when the step
// runs, so PageLines checks that.
int32 PageNumber(Args& args) { return args.AtEnd() ? 1 : args.Number("the page", 1, 1 << 20); }

// What was drawn on the page of the front document, as readable lines: its frames, then each label the draw-event
// handlers drew, with the box filled under it.
std::vector<std::string> PageLines(Context& c, int32 page) {
	const UIDRef document = c.Front();
	IDataBase* db = document.GetDataBase();
	const std::vector<UID> pages = host::drawing::Pages(db);
	// Pages count from 1 here but from 0 in the vector and in ShowPage. This must come before
	// pages[page - 1] is read.
	if (page > static_cast<int32>(pages.size()))
		throw StepError{"the document has " + std::to_string(pages.size()) + (pages.size() == 1 ? " page" : " pages")};
	host::drawing::LayoutViews* views = host::drawing::LayoutViews::Of(c.host.Runtime());
	const std::vector<host::drawing::DrawOp>* drawn = views ? views->ShowPage(db, page - 1) : nullptr;
	if (!drawn) throw StepError{"the page cannot be shown"};
	std::vector<std::string> lines;
	lines.push_back("page " + std::to_string(page) + " of " + std::to_string(pages.size()));
	const auto label = c.FrameLabels(document);
	InterfacePtr<IHierarchy> items(db, pages[static_cast<std::size_t>(page - 1)], IID_IHIERARCHY);
	for (int32 i = 0; items && i < items->GetChildCount(); ++i) {
		const UIDRef item(db, items->GetChildUID(i));
		InterfacePtr<IGeometry> geometry(item, IID_IGEOMETRY);
		if (!geometry) continue;
		PMRect bounds = geometry->GetBounds();
		// Goes from the frame's own coordinates to the pasteboard, then back through the page's
		// matrix, so the box is relative to the page: a frame at 650 on the pasteboard, on a page
		// that starts at 600, is shown at 50.
		geometry->GetInnerToPasteboardMatrix().Then(host::drawing::PageToPasteboard(db, pages[static_cast<std::size_t>(page - 1)]).Inverse()).Transform(&bounds);
		lines.push_back("frame " + label(item) + ": " + Box(bounds));
	}
	using host::drawing::DrawOp;
	// Fills are gathered in drawing order as the loop meets them, so a label is matched just with
	// boxes drawn before it. The pointers lead into *drawn, which must stay unchanged until the
	// lines are made.
	std::vector<const DrawOp*> fills;
	for (const DrawOp& op : *drawn) {
		if (op.source != host::drawing::Source::kHandlers) continue;
		if (op.kind == DrawOp::Kind::kFill || op.kind == DrawOp::Kind::kFillRect) fills.push_back(&op);
		if (op.kind != DrawOp::Kind::kShow) continue;
		const DrawOp* under = nullptr;
		// Searches from the newest fill back and stops at the first that holds the label's point,
		// which is the topmost box there. The 0.01 lets a label on the very edge count as inside.
		for (auto it = fills.rbegin(); it != fills.rend() && !under; ++it) {
			const PMRect b = (*it)->DeviceBounds();
			if (op.at.x >= b.left - 0.01 && op.at.x <= b.right + 0.01 && op.at.y >= b.top - 0.01 && op.at.y <= b.bottom + 0.01)
				under = *it;
		}
		lines.push_back("label " + Quote(op.text) + ": " +
						(under ? "box " + Box(under->DeviceBounds()) + ", fill " + Colour(under->state) : "no box"));
	}
	return lines;
}

// The user clicks into the layout with the place gun loaded: what it holds goes onto the first page at the point.
Action PlaceGun(Args& args) {
	// Declarators are evaluated in order, so left is read before top; as arguments of one call the
	// two reads would have no fixed order.
	const int32 left = args.Number("the left edge", -100000, 100000), top = args.Number("the top edge", -100000, 100000);
	args.End();
	return [=](Context& c) {
		if (!UserSelection(c.Front()).ClickInLayout(PMPoint(left, top)))
			throw StepError{"the place gun holds nothing to place"};
		c.out << "  placed at " << left << "," << top << "\n";
	};
}

Action Place(Args& args) {
	// Two numbers alone are a click with the place gun.
	if (args.Remaining() == 2) return PlaceGun(args);
	const std::string frame = args.Word("the frame");
	const int32 left = args.Number("the left edge", -100000, 100000), top = args.Number("the top edge", -100000, 100000);
	const int32 width = args.Number("the width", 1, 100000), height = args.Number("the height", 1, 100000);
	args.End();
	return [=](Context& c) {
		const UIDRef spline = c.Frame(frame);
		AllOrNothing([&] {
			DocumentBuilder builder(c.Front());
			// The step gives a size, the rectangle wants edges: 10 20 100 50 becomes left 10, top
			// 20, right 110, bottom 70.
			if (!builder.SetFrameBounds(spline, PMRect(left, top, left + width, top + height)))
				throw StepError{"the frame " + Quote(frame) + " cannot take those bounds"};
		});
	};
}

Action Render(Args& args) {
	// -1 means that the first word must still be looked at, as it may be a page or a file. A
	// quoted first word is taken as the file, even if it is all digits.
	const int32 page = args.AtEnd() || args.PeekQuoted() ? 1 : -1;
	int32 number = page;
	std::string file;
	if (number < 0) {
		const std::string first = args.Word("the page or the file");
		// Fewer than 8 digits keeps std::stoi within range. "12" is a page, while "12.png" has
		// other characters and is a file.
		const bool digits = !first.empty() && first.find_first_not_of("0123456789") == std::string::npos && first.size() < 8;
		if (digits) {
			number = std::stoi(first);
			if (number < 1) throw SyntaxError{"the page must be 1 or more"};
			file = args.Text("the picture's file");
		} else {
			number = 1;
			file = first;
		}
	} else {
		file = args.Text("the picture's file");
	}
	args.End();
	// The size is tested first because size() - 4 would wrap around for a shorter name. The
	// comparison is case-sensitive, so ".PNG" is refused.
	if (file.size() < 4 || file.compare(file.size() - 4, 4, ".png") != 0) throw SyntaxError{"the picture's file ends in .png"};
	return [=](Context& c) {
		const UIDRef document = c.Front();
		const std::vector<UID> pages = host::drawing::Pages(document.GetDataBase());
		if (number > static_cast<int32>(pages.size()))
			throw StepError{"the document has " + std::to_string(pages.size()) + (pages.size() == 1 ? " page" : " pages")};
		const std::string path = c.Path(file);
		std::string error;
		if (!host::drawing::RenderPagePng(document.GetDataBase(), pages[static_cast<std::size_t>(number - 1)], path, 2, &error))
			throw StepError{"the picture " + Quote(file) + " cannot be written: " + error};
		c.out << "  page " << number << " written to " << file << "\n";
	};
}

// print FILE.pdf: the user prints the front document with the Print dialog, which takes the answer that waits; its
// OK prints the pages it names into the file.
Action Print(Args& args) {
	const std::string file = args.Text("the PDF file");
	args.End();
	if (file.size() < 4 || file.compare(file.size() - 4, 4, ".pdf") != 0) throw SyntaxError{"the printed file ends in .pdf"};
	return [file](Context& c) {
		std::string error;
		const IDialog::Outcome outcome = c.ui.Print(c.Front(), c.Path(file), &error);
		if (outcome == IDialog::kStillOpen) throw StepError{"the Print dialog cannot be opened"};
		// Every outcome but OK and still open ends here as a cancel, without failing the step. The
		// error text is looked at only after an OK.
		if (outcome != IDialog::kOK) {
			c.out << "  the Print dialog was cancelled: nothing printed\n";
			return;
		}
		if (!error.empty()) throw StepError{"the document was not printed to " + Quote(file) + ": " + error};
		c.out << "  printed to " << file << "\n";
	};
}

}  // namespace

Action ShowPage(Args& args) {
	const int32 page = PageNumber(args);
	args.End();
	return [page](Context& c) {
		for (const std::string& line : PageLines(c, page)) c.out << "  " << line << "\n";
	};
}

Action ExpectPage(Args& args) {
	const int32 page = args.Number("the page", 1, 1 << 20);
	const std::string text = args.Text("the beginning of a line of the page");
	// -1 stands for no count given: one matching line is then enough. A count must match exactly,
	// so "times 0" checks that no line starts this way.
	int32 times = -1;
	if (args.Take("times")) times = args.Number("how many lines", 0, 1 << 20);
	args.End();
	return [=](Context& c) {
		int32 found = 0;
		std::string shown;
		for (const std::string& line : PageLines(c, page)) {
			// Searching from position 0 only makes this a test of the beginning. An empty text
			// matches each line, the "page 1 of 3" line included.
			if (line.rfind(text, 0) == 0) ++found;
			shown += "\n    " + line;
		}
		const std::string what = "a line of page " + std::to_string(page) + " starting " + Quote(text);
		if (times < 0 ? found == 0 : found != times)
			throw CheckFailure{times < 0 ? what : std::to_string(times) + " lines of page " + std::to_string(page) + " starting " + Quote(text),
							   times < 0 ? Quote(text) : std::to_string(times), std::to_string(found) + " such lines among" + shown};
		c.out << "  ok: " << found << (found == 1 ? " line" : " lines") << " of page " << page << " start " << Quote(text) << "\n";
	};
}

// Keywords must be in lower case, because RunSession lowers the typed word but not the keyword it
// compares with.
void AddPageSteps(std::vector<StepKind>& kinds) {
	kinds.push_back({"place", "place FRAME LEFT TOP WIDTH HEIGHT | place LEFT TOP", Place});
	kinds.push_back({"render", "render [N] FILE.png", Render});
	kinds.push_back({"print", "print FILE.pdf", Print});
}

}  // namespace testkit::session
