/*
 * Gives a drag source a default for each call, so a subclass overrides just those it needs, while
 * CPMUnknown forwards queries and counting to the boss.
 */
#pragma once

#include "CPMUnknown.h"
#include "HostAPI.h"
#include "IDragDropSource.h"

// Base of drag sources: no drag, no content, the host's cursor.
class HOST_API CDragDropSource : public CPMUnknown<IDragDropSource> {
public:
	explicit CDragDropSource(IPMUnknown* boss) : CPMUnknown<IDragDropSource>(boss) {}
	~CDragDropSource() override;

	bool16 WillDrag(IEvent*) const override { return kFalse; }
	// The default spec holds cursorID 0 and kInvalidPlugin.
	CursorSpec GetDragCursor(DragDrop::eTargetResponse, int16) const override { return CursorSpec(); }
	bool16 DoAddDragContent(IDragDropController*) override { return kFalse; }
	IDataBase* GetSourceDataBase() const override { return nullptr; }
};
