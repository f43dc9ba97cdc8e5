/*
 * Answers which frame shows a text index by following a chain: the text model's parcel list, the
 * parcel, its frame column and, for a number, the frame list. Both public methods start with the
 * same helper and part ways after the parcel is found.
 */
#include "NumoUIFrameLookup.h"

#include "IFrameList.h"
#include "IParcel.h"
#include "IParcelList.h"
#include "ITextFrameColumn.h"
#include "ITextModel.h"
#include "ITextParcelList.h"
#include "InterfacePtr.h"
#include "NumoCheck.h"

namespace {

// The parcel that holds the index, counted; nil when there is none (logged, but for a key that names no parcel
// unless asked to).
IParcel* QueryParcelOf(ITextModel* textModel, int32 index, bool logInvalidKey) {
	// A nil model gives a nil list, so the check below logs it and ends the lookup.
	InterfacePtr<ITextParcelList> textParcelList(textModel ? textModel->QueryTextParcelList(index) : nullptr);
	if (!NUMO_CHECK(textParcelList)) return nullptr;
	const ParcelKey parcelKey = textParcelList->GetParcelContaining(index);
	if (!parcelKey.IsValid()) {
		if (logInvalidKey) NUMO_CHECK_TRUE(parcelKey.IsValid());
		return nullptr;
	}
	InterfacePtr<IParcelList> parcelList(textParcelList, IID_IPARCELLIST);
	if (!NUMO_CHECK(parcelList)) return nullptr;
	InterfacePtr<IParcel> parcel(parcelList->QueryParcel(parcelKey));
	if (!NUMO_CHECK(parcel)) return nullptr;
	// Hands the reference over to the caller; without it the InterfacePtr would release the parcel
	// on return.
	return parcel.forget();
}

}  // namespace

bool16 NumoUIFrameLookup::HasFrame(ITextModel* textModel, int32 index) {
	InterfacePtr<IParcel> parcel(QueryParcelOf(textModel, index, false));
	if (!parcel) return kFalse;
	InterfacePtr<ITextFrameColumn> frame(parcel->QueryFrame());
	// A parcel without a frame is an ordinary no here, whereas FrameIndex logs it.
	return frame ? kTrue : kFalse;
}

int32 NumoUIFrameLookup::FrameIndex(ITextModel* textModel, int32 index) {
	InterfacePtr<IParcel> parcel(QueryParcelOf(textModel, index, true));
	if (!parcel) return -1;
	InterfacePtr<ITextFrameColumn> textFrameColumn(parcel->QueryFrame());
	if (!NUMO_CHECK(textFrameColumn)) return -1;
	InterfacePtr<IFrameList> frameList(textFrameColumn->QueryFrameList());
	if (!NUMO_CHECK(frameList)) return -1;
	return frameList->GetFrameIndexContaining(index);
}
