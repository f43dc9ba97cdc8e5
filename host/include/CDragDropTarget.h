/*
 * Supplies refusing or empty defaults for a drag target, from the first query about types through
 * to the drop.
 */
#pragma once

#include "CPMUnknown.h"
#include "HostAPI.h"
#include "IDragDropTarget.h"

// Base of drag targets: takes nothing.
class HOST_API CDragDropTarget : public CPMUnknown<IDragDropTarget> {
public:
	explicit CDragDropTarget(IPMUnknown* boss) : CPMUnknown<IDragDropTarget>(boss) {}
	~CDragDropTarget() override;

	DragDrop::TargetResponse CouldAcceptTypes(DataObjectIterator*, const IDragDropSource*,
											  const IDragDropController*) const override {
		// This constant's canDo is kFalse, so its Response() yields kWontAccept.
		return DragDrop::kWontAcceptTargetResponse;
	}
	void DoDragEnter() override {}
	void DoDragWithin(const PMPoint&) override {}
	void DoDragLeave() override {}
	// Reports failure, so a subclass that accepts types must override this too.
	ErrorCode ProcessDragDropCommand(IDragDropController*, DragDrop::eCommandType) override { return kFailure; }
};
