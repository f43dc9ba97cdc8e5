/*
 * Writes the position of a chosen list entry into the sort key of the row that the list belongs
 * to. The observer listens to the list's own subject, and a change sends Update up the widget
 * parents, from list to pop-up to row. The row's node gives the level, and a parent further up
 * gives the working sort data. Both pop-ups of a row are served, told apart by the pop-up's widget
 * ID.
 */
#include "CObserver.h"
#include "IControlView.h"
#include "IDropDownListController.h"
#include "INumoSortData.h"
#include "IStringListControlData.h"
#include "ISubject.h"
#include "ITreeNodeIDData.h"
#include "IWidgetParent.h"
#include "IntNodeID.h"
#include "InterfacePtr.h"
#include "NumoCheck.h"
#include "NumoUIID.h"
#include "NumoUITablesPanelID.h"
#include "PlugInRegistration.h"

// A choice in a level row's sort-by or sort-on list goes into that level of the dialog's working sort data.
class NumoUISortTreeNodeDropDownListObserver : public CObserver {
public:
	explicit NumoUISortTreeNodeDropDownListObserver(IPMUnknown* boss) : CObserver(boss, IID_IOBSERVER) {}
	~NumoUISortTreeNodeDropDownListObserver() override = default;

	void AutoAttach() override {
		InterfacePtr<ISubject> subject(this, IID_ISUBJECT);
		if (!NUMO_CHECK(subject)) return;
		// The test keeps a repeated attach from registering the observer twice, which would bring
		// each change in twice.
		if (!subject->IsAttached(this, IID_ISTRINGLISTCONTROLDATA, IID_IOBSERVER))
			subject->AttachObserver(this, IID_ISTRINGLISTCONTROLDATA, IID_IOBSERVER);
	}
	void AutoDetach() override {
		InterfacePtr<ISubject> subject(this, IID_ISUBJECT);
		if (!NUMO_CHECK(subject)) return;
		if (subject->IsAttached(this, IID_ISTRINGLISTCONTROLDATA, IID_IOBSERVER))
			subject->DetachObserver(this, IID_ISTRINGLISTCONTROLDATA, IID_IOBSERVER);
	}

	// Only a choice of an entry the list holds is taken: a list being refilled chooses none for a moment.
	void Update(const ClassID& theChange, ISubject*, const PMIID&, void*) override {
		if (theChange != kPopupChangeStateMessage) return;
		InterfacePtr<IWidgetParent> listParent(this, IID_IWIDGETPARENT);
		if (!NUMO_CHECK(listParent)) return;
		InterfacePtr<IWidgetParent> popupParent(listParent->GetParent(), IID_IWIDGETPARENT);
		if (!NUMO_CHECK(popupParent)) return;
		InterfacePtr<ITreeNodeIDData> row(popupParent->GetParent(), IID_ITREENODEIDDATA);
		if (!NUMO_CHECK(row)) return;
		TreeNodePtr<IntNodeID> level(row->Get());
		if (!NUMO_CHECK(level.get())) return;
		InterfacePtr<INumoSortData> working(static_cast<INumoSortData*>(popupParent->QueryParentFor(IID_INUMOSORTDATA)));
		InterfacePtr<IDropDownListController> chosen(this, IID_IDROPDOWNLISTCONTROLLER);
		InterfacePtr<IStringListControlData> entries(this, IID_ISTRINGLISTCONTROLDATA);
		InterfacePtr<IControlView> popup(listParent->GetParent(), IID_ICONTROLVIEW);
		if (!NUMO_CHECK(working) || !NUMO_CHECK(chosen) || !NUMO_CHECK(entries) || !NUMO_CHECK(popup)) return;
		const int32 s = chosen->GetSelected();
		if (!NUMO_CHECK_TRUE(s >= 0 && s < entries->Length())) return;
		if (!NUMO_CHECK_TRUE(level->Get() >= 0 && level->Get() < working->GetKeyCount())) return;
		// Bound by reference, so the assignment below changes the working data and not a copy.
		NumoSortKey& key = working->GetKey(level->Get());
		// The position itself is stored. When the list offers rows and the table has one header
		// row, position 0 is that header row and position 1 the first body row.
		if (popup->GetWidgetID() == kNumoUISortByPopupWidgetID) key.index = s;
		else key.sortOn = s;
	}
};

REGISTER_PMINTERFACE(NumoUISortTreeNodeDropDownListObserver, kNumoUISortTreeNodeDropDownListObserverImpl);
