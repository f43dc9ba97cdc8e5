// The session's font manager and the fonts and font instances it gives.
#include <cmath>

#include "CPMUnknown.h"
#include "CreateObject.h"
#include "HostIDs.h"
#include "IFontInstance.h"
#include "IFontMgr.h"
#include "IPMFont.h"
#include "InterfacePtr.h"
#include "PlugInRegistration.h"
#include "core/HostContext.h"
#include "core/HostResourceRegistrar.h"
#include "core/RuntimeListener.h"
#include "fonts/FontAccess.h"

namespace host {
namespace {

// A font is an empty shell until Set is called: the family and requested names are empty strings
// and Face() is null. FontMgr::QueryFont fills it straight after creating the object. The face is
// a plain pointer that is not owned here, so it must outlive the font.
class PMFont final : public CPMUnknown<IPMFont> {
public:
	using CPMUnknown::CPMUnknown;
	PMString GetFamilyName() const override { return Text(fFace ? fFace->Family() : std::string()); }
	PMString GetRequestedName() const override { return Text(fRequested); }
	bool16 IsSubstitute() const override { return fSubstitute ? kTrue : kFalse; }

	void Set(const fonts::Face* face, std::string requested, bool substitute) {
		fFace = face;
		fRequested = std::move(requested);
		fSubstitute = substitute;
	}
	const fonts::Face* Face() const { return fFace; }

private:
	static PMString Text(const std::string& s) { return PMString(s.c_str(), PMString::kNoTranslateDuringCall); }
	const fonts::Face* fFace = nullptr;
	std::string fRequested;
	bool fSubstitute = false;
};

// Metrics come from the face for size 1 and are multiplied by fSize here. Before Set the text face
// stands in, so the face pointer is usable, but the size of 0 makes the metrics 0.
class FontInstance final : public CPMUnknown<IFontInstance> {
public:
	using CPMUnknown::CPMUnknown;
	PMReal GetAdvanceWidth(const WideString& text) const override {
		PMReal width = 0;
		// Adds up single advances with no pair adjustment: advances of 0.5 and 0.6 at size 10 give
		// 11.
		for (char32_t c : text.GetText()) width += fFace->Advance(c);
		return width * fSize;
	}
	PMReal GetAdvanceWidth(const PMString& text) const override { return GetAdvanceWidth(WideString(text)); }
	PMReal GetCapHeight() const override { return fFace->CapHeight() * fSize; }
	PMReal GetXHeight() const override { return fFace->XHeight() * fSize; }
	PMReal GetAscent() const override { return fFace->Ascent() * fSize; }
	PMReal GetDescent() const override { return fFace->Descent() * fSize; }
	PMReal GetLineHeight() const override { return fFace->LineHeight() * fSize; }
	PMReal GetSize() const override { return fSize; }
	IPMFont* QueryFont() const override {
		if (fFont) fFont->AddRef();
		return fFont.get();
	}

	void Set(IPMFont* font, const fonts::Face* face, PMReal size) {
		// The reference is added first because reset takes over one reference; without it the
		// caller's own would be used up.
		if (font) font->AddRef();
		fFont.reset(font);
		fFace = face;
		fSize = size;
	}

private:
	InterfacePtr<IPMFont> fFont;
	const fonts::Face* fFace = &fonts::TextFace();
	PMReal fSize = 0;
};

class FontMgr final : public CPMUnknown<IFontMgr> {
public:
	using CPMUnknown::CPMUnknown;
	IPMFont* QueryFont(const PMString& familyName, int32 technology, int32 options, PMReal minimumCoverage,
					   int32 faceIndex) const override {
		if (technology != kAnyTechnology && technology != kOutlineTechnology) return nullptr;
		// There is one face per family here, so an index other than 0 finds nothing.
		if (faceIndex != 0) return nullptr;
		bool substituted = false;
		const fonts::Face* face =
			fonts::FindFace(familyName.GetUTF8String(), (options & kSubstituteWhenMissing) != 0, &substituted);
		// The coverage limit holds for a substituted face as well as for one found by name.
		if (!face || face->Coverage() < minimumCoverage) return nullptr;
		InterfacePtr<IPMFont> font(static_cast<IPMFont*>(CreateObject(kPMFontBoss, IID_IPMFONT)));
		if (!font) return nullptr;
		// The cast relies on kPMFontBoss being registered with PMFont at the end of the file.
		static_cast<PMFont*>(font.get())->Set(face, familyName.GetUTF8String(), substituted);
		return font.forget();
	}
	IFontInstance* QueryFontInstance(IPMFont* font, const PMMatrix& transform, int32) const override {
		const fonts::Face* face = fonts::FaceOf(font);
		// Metrics are read through the face, so a font of another class, or one without a face,
		// gets no instance.
		if (!face) return nullptr;
		// The size is the vertical scale of the transform.
		const PMReal size = std::hypot(transform.C(), transform.D());
		// Written as a negation so that a NaN size is refused along with 0. A pure scale of 12 has
		// C = 0 and D = 12, giving 12; rotating it keeps the length of (C, D) at 12.
		if (!(size > 0)) return nullptr;
		InterfacePtr<IFontInstance> instance(static_cast<IFontInstance*>(CreateObject(kFontInstanceBoss, IID_IFONTINSTANCE)));
		if (!instance) return nullptr;
		static_cast<FontInstance*>(instance.get())->Set(font, face, size);
		return instance.forget();
	}
};

}  // namespace

const fonts::Face* fonts::FaceOf(const IPMFont* font) {
	// The class check guards the cast below, since another implementation of IPMFont would not be
	// a PMFont.
	if (!font || ::GetClass(font) != kPMFontBoss) return nullptr;
	return static_cast<const PMFont*>(font)->Face();
}

}  // namespace host

REGISTER_PMINTERFACE(host::PMFont, kPMFontImpl);
REGISTER_PMINTERFACE(host::FontInstance, kFontInstanceImpl);
REGISTER_PMINTERFACE(host::FontMgr, kFontMgrImpl);

static const host::HostResourceRegistrar gFontClasses(
	{
		ClassDef{kPMFontBoss, kInvalidClass, {{IID_IPMFONT, kPMFontImpl}}, "kPMFontBoss"},
		ClassDef{kFontInstanceBoss, kInvalidClass, {{IID_IFONTINSTANCE, kFontInstanceImpl}}, "kFontInstanceBoss"},
	},
	{AddInDef{kSessionBoss, {{IID_IFONTMGR, kFontMgrImpl}}}});
