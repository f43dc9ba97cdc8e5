// Texts the user edits in place: the in-line edit's attributes and handler, and the edit box that stands in for the
// text while it is edited.
#include "events/InLineEdit.h"

#include "CEventHandler.h"
#include "CreateObject.h"
#include "HostIDs.h"
#include "IEditBoxAttributes.h"
#include "IEvent.h"
#include "IInLineEditEditingAttributes.h"
#include "IPMStream.h"
#include "IPanelControlData.h"
#include "ISubject.h"
#include "ITextControlData.h"
#include "ITreeNodeIDData.h"
#include "ITreeViewController.h"
#include "IUIDData.h"
#include "IWidgetParent.h"
#include "InLineEditEditingAttributes.h"
#include "InLineEditObserver.h"
#include "InterfacePtr.h"
#include "MEditBoxEventHandler.h"
#include "PlugInRegistration.h"
#include "core/HostResourceRegistrar.h"
#include "widgets/KeyBoard.h"
#include "widgets/WidgetFactory.h"

// Defined here, outside the class, as the destructor of the attributes that the host's registered
// class below derives from.
InLineEditEditingAttributes::~InLineEditEditingAttributes() = default;

// Looks up the parents for both the row's node and the tree's controller, so a text that is not in
// a tree row counts as unselected.
bool16 InLineEditEditingAttributes::IsSelected() const {
	InterfacePtr<IWidgetParent> parent(this, IID_IWIDGETPARENT);
	if (!parent) return kFalse;
	InterfacePtr<ITreeNodeIDData> row(static_cast<ITreeNodeIDData*>(parent->QueryParentFor(IID_ITREENODEIDDATA)));
	InterfacePtr<ITreeViewController> tree(static_cast<ITreeViewController*>(parent->QueryParentFor(IID_ITREEVIEWCONTROLLER)));
	return row && tree && tree->IsSelected(row->Get()) ? kTrue : kFalse;
}

// The same three calls read or write, as the stream's direction has it, so their order is the
// stored layout and must stay the same for both.
void InLineEditEditingAttributes::ReadWrite(IPMStream* stream, ImplementationID) {
	if (!stream) return;
	stream->XferBool(fEditable);
	stream->XferBool(fTakeFocus);
	stream->XferBool(fFit);
}

InLineEditObserver::~InLineEditObserver() = default;

void InLineEditObserver::Update(const ClassID&, ISubject*, const PMIID&, void*) {}

namespace host {
namespace ui {

namespace {

class HostInLineEditEditingAttributes final : public InLineEditEditingAttributes {
public:
	using InLineEditEditingAttributes::InLineEditEditingAttributes;
};

// Ends the edit the box stands in for: the box goes, the text shows again and, when committed, takes the box's
// text and broadcasts the commit. An edit that has ended already is left alone.
void EndInLineEdit(IControlView* box, bool commit) {
	// The reference kept in the box is what marks a running edit; once it is null, a further call
	// returns here.
	InterfacePtr<IUIDData> edited(box, IID_IUIDDATA);
	if (!edited || !edited->GetItemDataBase()) return;
	InterfacePtr<IControlView> text(edited->GetRef(), IID_ICONTROLVIEW);
	// Cleared before the box is removed, because losing the key focus calls this function again
	// with commit set. If removal takes the focus after Escape, that second call finds no edit and
	// cannot commit the cancelled text.
	edited->Set(UIDRef::gNull);
	// Keeps the box alive through RemoveWidget, which may let go of the holder's reference while
	// the caller is still inside the box's own handler.
	InterfacePtr<IControlView> holdBox(box, IID_ICONTROLVIEW);
	InterfacePtr<ITextControlData> typed(box, IID_ITEXTCONTROLDATA);
	// Copied while the box is still in its holder; the commit below works from this copy.
	const PMString newText = typed ? typed->GetString() : PMString();
	InterfacePtr<IWidgetParent> parent(box, IID_IWIDGETPARENT);
	InterfacePtr<IPanelControlData> holder(parent ? parent->GetParent() : nullptr, IID_IPANELCONTROLDATA);
	if (holder) holder->RemoveWidget(box);
	if (!text) return;
	// Shown for a cancelled edit too, whose string was not touched while the box stood in.
	text->Show();
	if (!commit) return;
	InterfacePtr<ITextControlData> textData(text, IID_ITEXTCONTROLDATA);
	if (!textData) return;
	// Set before the broadcast, so an observer of kTextCommittedMessage reads the new text. Old
	// and new are not compared: an unchanged text is committed as well.
	textData->SetString(newText, kTrue, kFalse);
	if (InterfacePtr<ISubject> subject(text, IID_ISUBJECT); subject)
		subject->Change(kTextCommittedMessage, IID_ITEXTCONTROLDATA, textData.get());
}

// The in-line edit's own handler: a button-down on an editable text of a selected row starts its edit, and so does
// the second click of a double click.
class InLineEditEventHandler final : public CEventHandler {
public:
	using CEventHandler::CEventHandler;
	// When the first press has already started the edit, the text is hidden, and StartInLineEdit
	// refuses a second one.
	bool16 ButtonDblClk(IEvent* e) override { return LButtonDn(e); }
	// Returning kFalse leaves the press unhandled for the holders, such as the row of a text not
	// yet selected. The selection is tested here and not in StartInLineEdit, so a direct caller
	// can edit a text in an unselected row.
	bool16 LButtonDn(IEvent*) override {
		InterfacePtr<IInLineEditEditingAttributes> attributes(this, IID_IINLINEEDITEDITINGATTRIBUTES);
		InterfacePtr<IControlView> text(this, IID_ICONTROLVIEW);
		if (!attributes || !text || !attributes->IsSelected()) return kFalse;
		return StartInLineEdit(text) ? kTrue : kFalse;
	}
};

// The edit box's typing, with Return and Enter, and the loss of the key focus, committing the edit, and Escape
// cancelling it.
class InLineEditBoxEventHandler final : public MEditBoxEventHandler {
public:
	using MEditBoxEventHandler::MEditBoxEventHandler;
	bool16 KeyDown(IEvent* e) override {
		InterfacePtr<IControlView> box(this, IID_ICONTROLVIEW);
		const textchar c = e ? e->GetChar() : 0;
		// Tab commits as Return does. These keys are reported as handled and do not reach the base
		// class's typing.
		if (c == IEvent::kReturnKey || c == IEvent::kEnterKey || c == IEvent::kTabKey || c == IEvent::kEscapeKey) {
			EndInLineEdit(box, c != IEvent::kEscapeKey);
			return kTrue;
		}
		return MEditBoxEventHandler::KeyDown(e);
	}
	bool16 WantsTabKeyFocus() const override { return kFalse; }
	void GiveUpKeyFocus() override {
		InterfacePtr<IControlView> box(this, IID_ICONTROLVIEW);
		EndInLineEdit(box, true);
	}
};

}  // namespace

// Everything that can refuse the edit is tested before the text is hidden, so a false return
// leaves the text showing as it was.
bool StartInLineEdit(IControlView* text) {
	InterfacePtr<IInLineEditEditingAttributes> attributes(text, IID_IINLINEEDITEDITINGATTRIBUTES);
	InterfacePtr<ITextControlData> textData(text, IID_ITEXTCONTROLDATA);
	InterfacePtr<IWidgetParent> parent(text, IID_IWIDGETPARENT);
	InterfacePtr<IPanelControlData> holder(parent ? parent->GetParent() : nullptr, IID_IPANELCONTROLDATA);
	if (!attributes || !textData || !holder || !attributes->IsEditable() || !text->IsVisible()) return false;
	// The box takes the text's frame, so it appears exactly where the text was.
	WidgetDef def{.id = kInLineEditBoxWidgetID, .kind = WidgetKind::kEditBox, .frame = text->GetFrame()};
	InterfacePtr<IControlView> box(BuildWidget(::GetDataBase(text), def, attributes->GetEditWidgetType()));
	InterfacePtr<IUIDData> edited(box, IID_IUIDDATA);
	InterfacePtr<ITextControlData> boxText(box, IID_ITEXTCONTROLDATA);
	// Without IUIDData the box could not remember which text it edits. It is in no holder yet, so
	// it is deleted directly.
	if (!edited || !boxText) {
		if (box) DeleteWidget(box);
		return false;
	}
	// Recorded before the box joins the holder or gets the focus: EndInLineEdit finds the text
	// through it, and without it would return early and leave the text hidden.
	edited->Set(::GetUIDRef(text));
	boxText->SetString(textData->GetString(), kFalse, kFalse);
	text->Hide();
	holder->AddWidget(box);
	// Comes after AddWidget, so the box is in its holder when it gets the focus. If the focus is
	// refused, nothing is selected but the edit still counts as started.
	if (attributes->GetTakeKeyboardFocus())
		if (KeyBoardImpl* keyboard = HostKeyBoard(); keyboard && keyboard->SetKeyFocus(box))
			if (InterfacePtr<IEditBoxAttributes> selection(box, IID_IEDITBOXATTRIBUTES); selection) selection->SelectAll();
	return true;
}

// The pointer returned carries no reference of its own; it relies on the row to keep the widget
// alive.
IControlView* InLineEditIn(IControlView* row) {
	for (const InterfacePtr<IControlView>& widget : WidgetsBelow(row))
		if (InterfacePtr<IInLineEditEditingAttributes> attributes(widget, IID_IINLINEEDITEDITINGATTRIBUTES); attributes)
			return widget.get();
	return nullptr;
}

}  // namespace ui
}  // namespace host

REGISTER_PMINTERFACE(host::ui::HostInLineEditEditingAttributes, kInLineEditEditingAttributesImpl);
REGISTER_PMINTERFACE(host::ui::InLineEditEventHandler, kInLineEditEventHandlerImpl);
REGISTER_PMINTERFACE(host::ui::InLineEditBoxEventHandler, kInLineEditBoxEventHandlerImpl);

// The text inherits from the static text boss and the box from the edit box boss, each replacing
// the event handler. The box also gains the IUIDData that StartInLineEdit and EndInLineEdit share.
static const host::HostResourceRegistrar gInLineEditClasses(
	{
		ClassDef{kInLineEditWidgetBoss,
				 kStaticTextWidgetBoss,
				 {{IID_IINLINEEDITEDITINGATTRIBUTES, kInLineEditEditingAttributesImpl},
				  {IID_IEVENTHANDLER, kInLineEditEventHandlerImpl}},
				 "kInLineEditWidgetBoss"},
		ClassDef{kInLineEditBoxWidgetBoss,
				 kEditBoxWidgetBoss,
				 {{IID_IEVENTHANDLER, kInLineEditBoxEventHandlerImpl}, {IID_IUIDDATA, kUIDDataImpl}},
				 "kInLineEditBoxWidgetBoss"},
	},
	{});
