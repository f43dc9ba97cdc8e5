#pragma once

#include <memory>
#include <vector>

#include "CPMUnknown.h"
#include "IDataExchangeHandler.h"
#include "IDragDropController.h"
#include "IPMDataObject.h"
#include "InterfacePtr.h"

namespace host {
namespace dragdrop {

// One item of a drag: the flavors it offers.
class DataObject final : public IPMDataObject {
public:
	void PromiseFlavor(PMFlavor flavor, int32 priority) override;
	bool16 OffersFlavor(PMFlavor flavor) const override;

private:
	std::vector<PMFlavor> fFlavors;
};

// The session's drag: what a drag's source put into it, and what a drop is told of it.
class DragDropControllerImpl final : public CPMUnknown<IDragDropController> {
public:
	using CPMUnknown::CPMUnknown;
	~DragDropControllerImpl() override;

	IDataExchangeHandler* QueryHandler(PMFlavor flavor) const override;
	void SetSourceHandler(IDataExchangeHandler* handler) override;
	IPMDataObject* AddDragItem(int32 itemID) override;
	ErrorCode InternalizeDrag(PMFlavor externalFlavor, PMFlavor flavor) override;
	bool16 IsDragCopy() const override { return fCopy; }
	void SetTrackingCursor(const CursorSpec& cursor) override { fCursor = cursor; }
	CursorSpec GetTrackingCursor() const override { return fCursor; }

	// A new drag: no items, no handler, the host's cursor; copy when the user holds Option.
	void Begin(bool copy);
	void End();
	bool InDrag() const { return fInDrag; }
	std::vector<const IPMDataObject*> Items() const;

	// The session's controller, not counted; nil before the host has started.
	static DragDropControllerImpl* Get();

private:
	std::vector<std::unique_ptr<DataObject>> fItems;
	InterfacePtr<IDataExchangeHandler> fSourceHandler;
	CursorSpec fCursor;
	bool fCopy = false;
	bool fInDrag = false;
};

}  // namespace dragdrop
}  // namespace host
