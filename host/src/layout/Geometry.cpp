// Where pages, splines, text frames and their columns stand, the command that moves and sizes splines, and the
// mappings between the pasteboard and inner coordinates.
#include "layout/Geometry.h"

#include <cmath>

#include "CPMUnknown.h"
#include "Command.h"
#include "IBoundsData.h"
#include "IDocument.h"
#include "IGeometry.h"
#include "IHierarchy.h"
#include "ISpreadList.h"
#include "ISubject.h"
#include "InterfacePtr.h"
#include "PlugInRegistration.h"
#include "TransformUtils.h"
#include "core/HostContext.h"
#include "core/HostResourceRegistrar.h"
#include "core/RuntimeListener.h"
#include "text/ImplementationCheck.h"
#include "text/RememberValue.h"

namespace host {
namespace {

// Pages are stacked by their index in the document: each step is 792 + 36 = 828, so the page with
// index 2 starts at 1656. A page that is not found, or no page at all, is treated like index 0,
// which is why an unplaced spline maps as if it stood on the first page.
PMMatrix PageMatrix(IDataBase* db, UID page) {
	InterfacePtr<ISpreadList> spreads(db, db ? db->GetRootUID() : kInvalidUID, IID_ISPREADLIST);
	const int32 index = spreads && page != kInvalidUID ? spreads->GetPageIndex(page) : 0;
	return PMMatrix::Translation(0, std::max(index, 0) * (kPageHeight + kPageGap));
}

class PageGeometry final : public CPMUnknown<IGeometry> {
public:
	using CPMUnknown::CPMUnknown;
	PMRect GetBounds() const override { return PMRect(0, 0, kPageWidth, kPageHeight); }
	PMMatrix GetInnerToPasteboardMatrix() const override { return PageMatrix(::GetDataBase(this), ::GetUID(this)); }
};

// A spline's bounds are kept in its page's coordinates; its inner coordinates start at its top-left corner.
class SplineGeometry final : public CPMUnknown<IGeometry> {
public:
	using CPMUnknown::CPMUnknown;
	PMRect GetBounds() const override { return PMRect(0, 0, fBounds.Width(), fBounds.Height()); }
	PMMatrix GetInnerToPasteboardMatrix() const override {
		// The path is inner to page, then page to pasteboard. A spline at (36, 36) on the second
		// page maps its inner origin to (36, 864).
		InterfacePtr<IHierarchy> h(this, IID_IHIERARCHY);
		return PMMatrix::Translation(fBounds.left, fBounds.top)
			.Then(PageMatrix(::GetDataBase(this), h ? h->GetParentUID() : kInvalidUID));
	}
	void Set(const PMRect& bounds) {
		// The old value has to be remembered before it is overwritten, or undo would bring back
		// the new one.
		RememberValue(this, fBounds);
		fBounds = bounds;
	}
	PMRect OnPage() const { return fBounds; }

private:
	PMRect fBounds = kMarginBox;
};

// A text frame shares its spline's inner coordinates and bounds; its columns divide its width, with gutters.
class FrameGeometry final : public CPMUnknown<IGeometry> {
public:
	using CPMUnknown::CPMUnknown;
	// Serves both frames and columns. A frame takes over its spline's bounds; a column asks its
	// frame, which asks the spline, and then cuts out its share.
	PMRect GetBounds() const override {
		InterfacePtr<IHierarchy> h(this, IID_IHIERARCHY);
		InterfacePtr<IGeometry> parent(Parent(h));
		const PMRect outer = parent ? parent->GetBounds() : PMRect();
		if (::GetClass(this) != kTextFrameColumnBoss) return outer;
		InterfacePtr<IHierarchy> frame(h ? h->QueryParent() : nullptr);
		const int32 n = frame ? frame->GetChildCount() : 1;
		int32 index = 0;
		// The column's place among the frame's children decides where it stands from left to
		// right.
		for (int32 i = 0; frame && i < n; ++i)
			if (frame->GetChildUID(i) == ::GetUID(this)) index = i;
		// For 540 with three columns the width is (540 - 24) / 3 = 172, and the second column
		// spans 184 to 356. A frame too narrow for its gutters gets columns of width 0 instead of
		// negative ones.
		const PMReal width = std::max<PMReal>(0, (outer.Width() - (n - 1) * kColumnGutter) / std::max(n, 1));
		const PMReal left = outer.left + index * (width + kColumnGutter);
		return PMRect(left, outer.top, left + width, outer.bottom);
	}
	// No offset is added at this level: column bounds already contain their left edge in the
	// spline's inner coordinates. Without a parent the result is a default matrix.
	PMMatrix GetInnerToPasteboardMatrix() const override {
		InterfacePtr<IHierarchy> h(this, IID_IHIERARCHY);
		InterfacePtr<IGeometry> parent(Parent(h));
		return parent ? parent->GetInnerToPasteboardMatrix() : PMMatrix();
	}

private:
	// The caller owns the reference given back and must hold it in an InterfacePtr. A null
	// hierarchy is accepted and gives null.
	IGeometry* Parent(IHierarchy* h) const {
		IDataBase* db = ::GetDataBase(this);
		return h && db && h->GetParentUID() != kInvalidUID
				   ? static_cast<IGeometry*>(db->Instantiate(h->GetParentUID(), IID_IGEOMETRY))
				   : nullptr;
	}
};

// Carries the target bounds from the caller into SetBoundsCmd, on the same command boss.
class BoundsData final : public CPMUnknown<IBoundsData> {
public:
	using CPMUnknown::CPMUnknown;
	void Set(const PMRect& bounds) override { fBounds = bounds; }
	PMRect Get() const override { return fBounds; }

private:
	PMRect fBounds;
};

// Moves and sizes the splines of its item list to the bounds of its IBoundsData, on their pages.
class SetBoundsCmd final : public Command {
public:
	using Command::Command;

protected:
	ErrorCode Do() override {
		InterfacePtr<IBoundsData> data(this, IID_IBOUNDSDATA);
		IDataBase* db = ItemList().GetDataBase();
		if (!data || !db || ItemList().IsEmpty() || !IsValidItemBounds(data->Get())) return kInvalidParameterError;
		// The whole list is checked before the first spline is changed, so one item of another
		// class refuses the command with nothing moved. All the splines get the same bounds, each
		// in the coordinates of its own page.
		for (int32 i = 0; i < ItemList().Length(); ++i)
			if (db->GetClass(ItemList().At(i)) != kSplineItemBoss) return kInvalidParameterError;
		for (int32 i = 0; i < ItemList().Length(); ++i)
			if (!SetSplineBounds(db, ItemList().At(i), data->Get())) return kFailure;
		return kSuccess;
	}
	void DoNotify() override {
		IDataBase* db = ItemList().GetDataBase();
		// Observers are told through the subject of the document's root, with the command itself
		// as the source of the change.
		InterfacePtr<ISubject> subject(db, db ? db->GetRootUID() : kInvalidUID, IID_ISUBJECT);
		if (subject) subject->Change(kPageItemsChangedMessage, IID_IPAGEITEMCHANGE, static_cast<IPMUnknown*>(this));
	}
};

}  // namespace

bool IsValidItemBounds(const PMRect& b) {
	// Testing for finite values comes first because a NaN would pass the comparison with the
	// limit.
	for (PMReal v : {b.left, b.top, b.right, b.bottom})
		if (!std::isfinite(v) || std::abs(v) > kMaxItemExtent) return false;
	// At least one point each way: 10 to 10.5 is refused. Swapped edges are refused too, as their
	// extent is negative.
	return b.Width() >= 1 && b.Height() >= 1;
}

bool SetSplineBounds(IDataBase* db, UID spline, const PMRect& bounds) {
	InterfacePtr<IGeometry> geometry(db, spline, IID_IGEOMETRY);
	// The implementation is checked because pages, frames and columns also answer IGeometry, and
	// the cast holds for SplineGeometry alone.
	if (!geometry || !HasImplementation(geometry, IID_IGEOMETRY, kSplineGeometryImpl)) return false;
	static_cast<SplineGeometry*>(geometry.get())->Set(bounds);
	return true;
}

PMRect SplineBoundsOnPage(IDataBase* db, UID spline) {
	InterfacePtr<IGeometry> geometry(db, spline, IID_IGEOMETRY);
	if (!geometry || !HasImplementation(geometry, IID_IGEOMETRY, kSplineGeometryImpl)) return PMRect();
	return static_cast<SplineGeometry*>(geometry.get())->OnPage();
}

}  // namespace host

// An item without geometry gets a default matrix.
PMMatrix InnerToPasteboardMatrix(const IPMUnknown* item) {
	InterfacePtr<IGeometry> geometry(item, IID_IGEOMETRY);
	return geometry ? geometry->GetInnerToPasteboardMatrix() : PMMatrix();
}

void TransformInnerPointToPasteboard(const IPMUnknown* item, PMPoint* point) {
	// A null point is ignored, as in the three methods that follow.
	if (point) InnerToPasteboardMatrix(item).Transform(point);
}
void TransformInnerRectToPasteboard(const IPMUnknown* item, PMRect* rect) {
	if (rect) InnerToPasteboardMatrix(item).Transform(rect);
}
void TransformPasteboardPointToInner(const IPMUnknown* item, PMPoint* point) {
	// The way back uses the inverse: for a spline whose origin is at (36, 864), the pasteboard
	// point (50, 900) becomes (14, 36).
	if (point) InnerToPasteboardMatrix(item).Inverse().Transform(point);
}
void TransformPasteboardRectToInner(const IPMUnknown* item, PMRect* rect) {
	if (rect) InnerToPasteboardMatrix(item).Inverse().Transform(rect);
}

REGISTER_PMINTERFACE(host::PageGeometry, kPageGeometryImpl);
REGISTER_PMINTERFACE(host::SplineGeometry, kSplineGeometryImpl);
// One implementation is shared by two bosses; FrameGeometry tells them apart by class.
REGISTER_PMINTERFACE(host::FrameGeometry, kColumnGeometryImpl);
REGISTER_PMINTERFACE(host::BoundsData, kBoundsDataImpl);
REGISTER_PMINTERFACE(host::SetBoundsCmd, kSetBoundsCmdImpl);

// Geometry is added here to page, spline, frame and column bosses that are defined with the layout
// classes.
static const host::HostResourceRegistrar gGeometryClasses(
	{ClassDef{kSetBoundsCmdBoss, kInvalidClass, {{IID_ICOMMAND, kSetBoundsCmdImpl}, {IID_IBOUNDSDATA, kBoundsDataImpl}},
			  "kSetBoundsCmdBoss"}},
	{AddInDef{kPageBoss, {{IID_IGEOMETRY, kPageGeometryImpl}}},
	 AddInDef{kSplineItemBoss, {{IID_IGEOMETRY, kSplineGeometryImpl}}},
	 AddInDef{kMultiColumnTextFrameBoss, {{IID_IGEOMETRY, kColumnGeometryImpl}}},
	 AddInDef{kTextFrameColumnBoss, {{IID_IGEOMETRY, kColumnGeometryImpl}}}});
