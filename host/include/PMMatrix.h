#pragma once

#include <algorithm>

#include "PMPoint.h"
#include "PMRect.h"

// An affine transform of the plane: a point (x, y) goes to (a x + c y + tx, b x + d y + ty).
class PMMatrix {
public:
	constexpr PMMatrix() = default;
	constexpr PMMatrix(PMReal a, PMReal b, PMReal c, PMReal d, PMReal tx, PMReal ty)
		: fA(a), fB(b), fC(c), fD(d), fTx(tx), fTy(ty) {}

	static constexpr PMMatrix Translation(PMReal x, PMReal y) { return PMMatrix(1, 0, 0, 1, x, y); }
	static constexpr PMMatrix Scaling(PMReal x, PMReal y) { return PMMatrix(x, 0, 0, y, 0, 0); }

	constexpr PMReal A() const { return fA; }
	constexpr PMReal B() const { return fB; }
	constexpr PMReal C() const { return fC; }
	constexpr PMReal D() const { return fD; }
	constexpr PMReal Tx() const { return fTx; }
	constexpr PMReal Ty() const { return fTy; }

	constexpr void Transform(PMPoint* p) const {
		const PMReal x = p->x, y = p->y;
		p->x = fA * x + fC * y + fTx;
		p->y = fB * x + fD * y + fTy;
	}
	// The rectangle becomes the bounding box of its transformed corners.
	constexpr void Transform(PMRect* r) const {
		PMPoint corners[4] = {r->LeftTop(), PMPoint(r->right, r->top), PMPoint(r->left, r->bottom), r->RightBottom()};
		for (PMPoint& p : corners) Transform(&p);
		PMRect out(corners[0], corners[0]);
		for (const PMPoint& p : corners) {
			out.left = std::min(out.left, p.x);
			out.top = std::min(out.top, p.y);
			out.right = std::max(out.right, p.x);
			out.bottom = std::max(out.bottom, p.y);
		}
		*r = out;
	}
	constexpr PMReal Determinant() const { return fA * fD - fB * fC; }
	// The transform that takes back what this one does; the identity when this one cannot be taken back.
	constexpr PMMatrix Inverse() const {
		const PMReal det = Determinant();
		if (det == 0) return PMMatrix();
		return PMMatrix(fD / det, -fB / det, -fC / det, fA / det, (fC * fTy - fD * fTx) / det,
						(fB * fTx - fA * fTy) / det);
	}
	// First this transform, then the other.
	constexpr PMMatrix Then(const PMMatrix& o) const {
		return PMMatrix(fA * o.fA + fB * o.fC, fA * o.fB + fB * o.fD, fC * o.fA + fD * o.fC, fC * o.fB + fD * o.fD,
						fTx * o.fA + fTy * o.fC + o.fTx, fTx * o.fB + fTy * o.fD + o.fTy);
	}

	friend constexpr bool operator==(const PMMatrix&, const PMMatrix&) = default;

private:
	PMReal fA = 1, fB = 0, fC = 0, fD = 1, fTx = 0, fTy = 0;
};
