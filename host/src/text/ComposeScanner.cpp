// The compose scanner: the attributes of a story's text as they come out of overrides, styles and defaults.
#include <algorithm>
#include <functional>
#include <unordered_map>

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

// The value of the class at the index as it comes out (not counted: the story, a style or the workspace holds it),
// and where that answer may next change. The workspace's defaults are asked for once per query.
class Resolver {
public:
	Resolver(const TextModelImpl& model, const ClassID& cls, std::function<IAttrReport*()> classDefault)
		: fModel(model), fClass(cls), fClassDefault(std::move(classDefault)) {}

	// Without overrides: what the styles and the defaults give.
	IAttrReport* At(int32 index, int32* segmentEnd, bool overrides = true) {
		int32 end = fModel.TotalLength(), runEnd = fModel.TotalLength();
		if (IAttrReport* value = overrides ? fModel.OverrideAt(fClass, index, &runEnd) : nullptr) {
			*segmentEnd = runEnd;
			return value;
		}
		end = std::min(end, runEnd);
		IDataBase* db = fModel.DataBase();
		if (fClass != kCharStyleAttrBoss && fClass != kParaStyleAttrBoss) {
			for (ClassID styleAttr : {kCharStyleAttrBoss, kParaStyleAttrBoss}) {
				IAttrReport* applied = fModel.OverrideAt(styleAttr, index, &runEnd);
				end = std::min(end, runEnd);
				InterfacePtr<ITextAttrUID> style(applied, IID_ITEXTATTRUID);
				if (!style || style->Get() == kInvalidUID || !db) continue;
				// The style, or one it is based on, keeps the value.
				InterfacePtr<IAttrReport> styled(QueryStyleValue(db, style->Get(), fClass));
				if (IAttrReport* value = styled.get()) {
					*segmentEnd = end;
					return value;
				}
			}
		}
		*segmentEnd = end;
		if (!fDefaults && db) {
			InterfacePtr<IDocument> document(db, db->GetRootUID(), IID_IDOCUMENT);
			if (document)
				fDefaults.reset(static_cast<ITextAttributes*>(db->Instantiate(document->GetDocWorkSpace().GetUID(), IID_ITEXTATTRIBUTES)));
		}
		if (IAttrReport* value = fDefaults ? Held(fDefaults->GetBossList()) : nullptr) return value;
		return fClassDefault();
	}

private:
	// The list's attribute of the class; the list keeps it.
	IAttrReport* Held(const AttributeBossList* list) const {
		InterfacePtr<IAttrReport> value(static_cast<IAttrReport*>(list->QueryByClassID(fClass, IID_IATTRREPORT)));
		return value.get();
	}

	const TextModelImpl& fModel;
	const ClassID fClass;
	std::function<IAttrReport*()> fClassDefault;
	InterfacePtr<ITextAttributes> fDefaults;
};

int64 gScannerQueries = 0;

// Each answer is the value held where it comes from, counted once more for the caller: no copy is made.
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
		Resolver resolve(*model, attrClass, [&] { return ClassDefault(attrClass); });
		int32 segment = 0;
		IAttrReport* value = resolve.At(index, &segment, false);
		if (value) value->AddRef();
		return value;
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
		Resolver resolve(*model, attrClass, [&] { return ClassDefault(attrClass); });
		int32 segment = 0;
		IAttrReport* first = resolve.At(start, &segment);
		if (!first) return nullptr;
		// The value's run is walked by runs of the overrides and styles, never by characters.
		int32 same = std::min(segment, end) - start;
		while (segment < end) {
			int32 next = 0;
			IAttrReport* value = resolve.At(segment, &next);
			if (value != first && !AttributeUtils::IsEqual(value, first)) break;
			same = std::min(next, end) - start;
			segment = next;
		}
		if (runLength) *runLength = std::max(same, 0);
		first->AddRef();
		return first;
	}

	// The value an attribute of the class starts with, made once per story; nil for a class that is no attribute.
	IAttrReport* ClassDefault(const ClassID& attrClass) const {
		auto it = fClassDefaults.find(attrClass.Get());
		if (it == fClassDefaults.end())
			it = fClassDefaults.emplace(attrClass.Get(), InterfacePtr<IAttrReport>(AttributeUtils::CreateDefault(attrClass))).first;
		return it->second.get();
	}

	mutable std::unordered_map<uint32, InterfacePtr<IAttrReport>> fClassDefaults;
};
}  // namespace

int64 ComposeScannerQueries() { return gScannerQueries; }
void ResetComposeScannerQueries() { gScannerQueries = 0; }

}  // namespace host

REGISTER_PMINTERFACE(host::ComposeScanner, kComposeScannerImpl);
