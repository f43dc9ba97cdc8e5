// The compose scanner: the attributes of a story's text as they come out of overrides, styles and defaults.
#include <algorithm>
#include <vector>

#include "AttributeBossList.h"
#include "CPMUnknown.h"
#include "IComposeScanner.h"
#include "IDocument.h"
#include "ITextAttrUID.h"
#include "ITextAttributes.h"
#include "InterfacePtr.h"
#include "PlugInRegistration.h"
#include "text/Styles.h"
#include "text/TextModel.h"

namespace host {

namespace {

// The workspace defaults and style attributes that the scanner falls back on, held for one query.
struct Fallbacks {
	InterfacePtr<ITextAttributes> defaults;
	std::vector<InterfacePtr<IAttrReport>> held;
	InterfacePtr<IAttrReport> classDefault;
};

// The value of the class at the index as it comes out, not counted, and where that answer may next change.
// Without overrides: what the styles and the defaults give.
IAttrReport* Resolve(const TextModelImpl& model, const ClassID& cls, int32 index, int32* segmentEnd, Fallbacks& fb,
					 bool overrides = true) {
	int32 end = model.TotalLength(), runEnd = model.TotalLength();
	if (IAttrReport* value = overrides ? model.OverrideAt(cls, index, &runEnd) : nullptr) {
		*segmentEnd = runEnd;
		return value;
	}
	end = std::min(end, runEnd);
	IDataBase* db = model.DataBase();
	if (cls != kCharStyleAttrBoss && cls != kParaStyleAttrBoss) {
		for (ClassID styleAttr : {kCharStyleAttrBoss, kParaStyleAttrBoss}) {
			IAttrReport* applied = model.OverrideAt(styleAttr, index, &runEnd);
			end = std::min(end, runEnd);
			InterfacePtr<ITextAttrUID> style(applied, IID_ITEXTATTRUID);
			if (!style || style->Get() == kInvalidUID || !db) continue;
			InterfacePtr<IAttrReport> value(QueryStyleValue(db, style->Get(), cls));
			if (!value) continue;
			fb.held.push_back(std::move(value));
			*segmentEnd = end;
			return fb.held.back().get();
		}
	}
	*segmentEnd = end;
	if (!fb.defaults && db) {
		InterfacePtr<IDocument> document(db, db->GetRootUID(), IID_IDOCUMENT);
		if (document) fb.defaults.reset(static_cast<ITextAttributes*>(
			db->Instantiate(document->GetDocWorkSpace().GetUID(), IID_ITEXTATTRIBUTES)));
	}
	if (fb.defaults && fb.defaults->GetBossList()->ContainsAttribute(cls)) {
		fb.held.emplace_back(static_cast<IAttrReport*>(fb.defaults->GetBossList()->QueryByClassID(cls, IID_IATTRREPORT)));
		return fb.held.back().get();
	}
	if (!fb.classDefault) fb.classDefault.reset(AttributeUtils::CreateDefault(cls));
	return fb.classDefault.get();
}

int64 gScannerQueries = 0;

class ComposeScanner final : public CPMUnknown<IComposeScanner> {
public:
	using CPMUnknown::CPMUnknown;

	IAttrReport* QueryAttributeAt(const RangeData& range, const ClassID& attrClass, int32* runLength) const override {
		return Query(range.Start(), range.End(), attrClass, runLength);
	}
	IAttrReport* QueryAttributeAt(int32 start, int32 end, const ClassID& attrClass, int32* runLength) const override {
		return Query(start, end, attrClass, runLength);
	}
	IAttrReport* QueryStyleAttributeAt(int32 index, const ClassID& attrClass) const override {
		const TextModelImpl* model = TextModelImpl::Of(this);
		if (!model || index < 0 || index >= model->TotalLength()) return nullptr;
		Fallbacks fb;
		int32 segment = 0;
		IAttrReport* value = Resolve(*model, attrClass, index, &segment, fb, false);
		return value ? AttributeUtils::Copy(value) : nullptr;
	}

private:
	IAttrReport* Query(int32 start, int32 end, const ClassID& attrClass, int32* runLength) const {
		++gScannerQueries;
		const TextModelImpl* model = TextModelImpl::Of(this);
		if (runLength) *runLength = 0;
		if (!model) return nullptr;
		start = std::max(start, 0);
		end = std::clamp(end, start, model->TotalLength());
		if (start >= model->TotalLength()) return nullptr;
		Fallbacks fb;
		int32 segment = 0;
		IAttrReport* first = Resolve(*model, attrClass, start, &segment, fb);
		if (!first) return nullptr;
		// The value's run is walked by runs of the overrides and styles, never by characters.
		int32 same = std::min(segment, end) - start;
		while (segment < end) {
			int32 next = 0;
			IAttrReport* value = Resolve(*model, attrClass, segment, &next, fb);
			if (!AttributeUtils::IsEqual(value, first)) break;
			same = std::min(next, end) - start;
			segment = next;
		}
		if (runLength) *runLength = std::max(same, 0);
		return AttributeUtils::Copy(first);
	}
};
}  // namespace

int64 ComposeScannerQueries() { return gScannerQueries; }
void ResetComposeScannerQueries() { gScannerQueries = 0; }

}  // namespace host

REGISTER_PMINTERFACE(host::ComposeScanner, kComposeScannerImpl);
