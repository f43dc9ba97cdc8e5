#include <functional>

#include "CPMUnknown.h"
#include "IFrameList.h"
#include "IFrameUtils.h"
#include "ILayoutTarget.h"
#include "IMultiColumnTextFrame.h"
#include "INumoUISelectionSuite.h"
#include "IPageItemKind.h"
#include "ITextFrameColumn.h"
#include "ITextModel.h"
#include "InterfacePtr.h"
#include "NumoCheck.h"
#include "NumoUIFormatAttributes.h"
#include "NumoUIID.h"
#include "PlugInRegistration.h"
#include "UtilsBoss.h"

// The plug-in's selection suite for selected page items: no table, area or frame index, but the format attributes of
// the whole text of every selected text frame.
class NumoUILayoutCSB : public CPMUnknown<INumoUISelectionSuite> {
public:
	explicit NumoUILayoutCSB(IPMUnknown* boss) : CPMUnknown<INumoUISelectionSuite>(boss) {}

	bool16 CanGetTableUID() const override { return kFalse; }
	UID GetTableUID() const override { return kInvalidUID; }
	bool16 CanGetSelectedArea() const override { return kFalse; }
	GridArea GetSelectedArea() const override { return GridArea(); }
	bool16 CanGetSelectedFrame() const override { return kFalse; }
	int32 GetSelectedFrame() const override { return -1; }
	bool16 IsTextSelection() override { return kFalse; }

	// The attributes that hold one value over every selected frame's text, the same in all of them. A frame that
	// shows no text has none to add, wherever it stands in the selection.
	void GetFormulaAttributes(std::shared_ptr<AttributeBossList>& attrList) override {
		if (!NUMO_CHECK(attrList.get())) return;
		attrList->ClearAllOverrides();
		bool first = true;
		WalkTextFrames([&](IMultiColumnTextFrame* frame) {
			if (FrameRange(frame).Length() == 0) return true;
			InterfacePtr<ITextModel> textModel(frame->QueryTextModel());
			if (!NumoUIFormatAttributes::ReadRange(textModel, FrameRange(frame), *attrList, first)) return false;
			first = false;
			return true;
		});
	}

	// One apply command per selected frame, then the formulas of its text evaluated when a character style changed.
	void SetFormulaAttributes(std::shared_ptr<AttributeBossList>& attrList) override {
		if (!NUMO_CHECK(attrList.get())) return;
		WalkTextFrames([&](IMultiColumnTextFrame* frame) {
			const RangeData range = FrameRange(frame);
			InterfacePtr<ITextModel> textModel(frame->QueryTextModel());
			if (!NUMO_CHECK(textModel)) return false;
			if (!NumoUIFormatAttributes::Apply(textModel, {range}, attrList)) return false;
			if (NumoUIFormatAttributes::HoldsCharacterStyle(*attrList))
				return NumoUIFormatAttributes::EvaluateFormulasIn(textModel, range);
			return true;
		});
	}

	// True when some selected frame holds its whole story.
	bool16 AllowTextAttrChange() override {
		bool16 allowed = kFalse;
		WalkTextFrames([&](IMultiColumnTextFrame* frame) {
			InterfacePtr<ITextModel> textModel(frame->QueryTextModel());
			InterfacePtr<IFrameList> frameList(textModel ? textModel->QueryFrameList() : nullptr);
			if (!NUMO_CHECK(frameList)) return false;
			InterfacePtr<ITextFrameColumn> firstFrame(frameList->QueryNthFrame(0));
			InterfacePtr<ITextFrameColumn> lastFrame(frameList->QueryNthFrame(frameList->GetFrameCount() - 1));
			if (!firstFrame || !lastFrame) return true;
			InterfacePtr<IPMUnknown> firstItem(firstFrame, IID_IHIERARCHY), lastItem(lastFrame, IID_IHIERARCHY);
			if (!firstItem || !lastItem) return true;
			if (Utils<IFrameUtils>()->GetTextFrameUID(firstItem, 0) == Utils<IFrameUtils>()->GetTextFrameUID(lastItem, 0)) {
				allowed = kTrue;
				return false;
			}
			return true;
		});
		return allowed;
	}

private:
	// From the frame's text start for its span; a negative start reads from 0.
	static RangeData FrameRange(const IMultiColumnTextFrame* frame) {
		return RangeData(frame->TextStart(), frame->TextStart() + frame->TextSpan());
	}

	// Hands each selected text frame, in the order of the selection, to visit; a visit that answers false ends the
	// walk. Items that are no text frames are passed over.
	void WalkTextFrames(const std::function<bool(IMultiColumnTextFrame*)>& visit) const {
		InterfacePtr<ILayoutTarget> layoutTarget(this, IID_ILAYOUTTARGET);
		if (!NUMO_CHECK(layoutTarget)) return;
		const UIDList items = layoutTarget->GetUIDList(ILayoutTarget::kStripStandoffs, ILayoutTarget::kDontStripIfParentLocked);
		IDataBase* db = items.GetDataBase();
		if (!NUMO_CHECK(db)) return;
		for (int32 i = 0; i < items.Length(); ++i) {
			const UIDRef item = items.GetRef(i);
			if (!item.GetDataBase()) continue;
			InterfacePtr<IPageItemKind> kind(item, IID_IPAGEITEMKIND);
			if (!kind) continue;
			const int32 k = kind->GetKind();
			if (k != IPageItemKind::kTextFrameKind && k != IPageItemKind::kThreadedTextFrameKind) continue;
			InterfacePtr<IMultiColumnTextFrame> multiTextFrame(
				static_cast<IMultiColumnTextFrame*>(db->Instantiate(Utils<IFrameUtils>()->GetTextFrameUID(kind, 0),
																	IID_IMULTICOLUMNTEXTFRAME)));
			if (!NUMO_CHECK(multiTextFrame)) return;
			if (!visit(multiTextFrame)) return;
		}
	}
};

REGISTER_PMINTERFACE(NumoUILayoutCSB, kNumoUILayoutCSBImpl);
