#pragma once

#include "TypedID.h"

// IDs of the host's user interface: widgets, palette panels, key focus and events, tree views.
// Values the plug-ins know the host by keep those values; the host's own lie in 0x9500..0x95FF.

// Interfaces.
constexpr PMIID IID_IKEYFOCUS{0x108};  // also the protocol of a widget's focus messages
constexpr PMIID IID_IKEYBOARD{0x10B};
constexpr PMIID IID_ICONTROLVIEW{0x601};
constexpr PMIID IID_ITEXTCONTROLDATA{0x603};
constexpr PMIID IID_IPANELCONTROLDATA{0x607};
constexpr PMIID IID_IWIDGETPARENT{0x60B};
constexpr PMIID IID_ITRISTATECONTROLDATA{0x62B};
constexpr PMIID IID_IEDITBOXATTRIBUTES{0x62F};
constexpr PMIID IID_IPANELDETAILCONTROLLER{0x648};
constexpr PMIID IID_ITREEVIEWCONTROLLER{0x66A};
constexpr PMIID IID_ITREEVIEWMGR{0x66B};
constexpr PMIID IID_ITREENODEIDDATA{0x671};
constexpr PMIID IID_IPALETTEPANELUTILS{0x682};
constexpr PMIID IID_IMOUSETRACKINGUTILS{0x16424};  // a utility
constexpr PMIID IID_IEVENTHANDLER{0x9500};
constexpr PMIID IID_ITREEVIEWHIERARCHYADAPTER{0x9501};
constexpr PMIID IID_ITREEVIEWWIDGETMGR{0x9502};
constexpr PMIID IID_ITIP{0x9503};
constexpr PMIID IID_IPANELDATASTORE{0x9504};
constexpr PMIID IID_IWIDGETIDDATA{0x9505};
constexpr PMIID IID_IINLINEEDITEDITINGATTRIBUTES{0x9520};
constexpr PMIID IID_ICOLUMNWIDTHLIST{0x6B8};  // also the protocol of a column header's change of widths
constexpr PMIID IID_ICOLUMNHEADERCLICK{0x6BB};  // the protocol of a click on a column of a header
constexpr PMIID IID_ISTRINGLISTCONTROLDATA{0x637};
// The protocol on which a push button reports each press as well, with kTrueStateMessage.
constexpr PMIID IID_IBOOLEANCONTROLDATA{0x602};
constexpr PMIID IID_IUIFONTSPEC{0x656};
constexpr PMIID IID_IDROPDOWNLISTCONTROLLER{0x636};
constexpr PMIID IID_ISTYLEGROUPLISTCONTROLDATA{0x6AA};

// Messages: the change of a widget's broadcast.
constexpr ClassID kTrueStateMessage{0x767};      // on IID_ITRISTATECONTROLDATA: selected, or a button pressed
constexpr ClassID kFalseStateMessage{0x768};     // on IID_ITRISTATECONTROLDATA: unselected
constexpr ClassID kTextCommittedMessage{0x774};  // on IID_ITEXTCONTROLDATA: an edited text was committed
// On IID_ITREEVIEWCONTROLLER: the selection changed through the controller, or by the user's click.
constexpr ClassID kTreeSelectionChangedMessage{0x76B};
constexpr ClassID kTreeSelectionChangedByClickMessage{0x76C};
constexpr ClassID kGotKeyFocusMessage{0x78C};       // on IID_IKEYFOCUS
constexpr ClassID kTextChangeStateMessage{0x78B};   // on IID_ITEXTCONTROLDATA: the text changed
constexpr ClassID kMixedStateMessage{0x9541};       // on IID_ITRISTATECONTROLDATA: mixed
constexpr ClassID kLostKeyFocusMessage{0x9542};     // on IID_IKEYFOCUS
constexpr ClassID kColumnWidthsChangedMessage{0x9543};  // on IID_ICOLUMNWIDTHLIST
constexpr ClassID kPopupChangeStateMessage{0x9544};     // on IID_ISTRINGLISTCONTROLDATA: another entry was chosen

// Widgets the host itself puts into rows.
constexpr WidgetID kTreeNodeExpanderWidgetID{0x61E};
// The scrolled content of a tree view: it holds the rows, and moves left as the tree is scrolled sideways.
constexpr WidgetID kTreeScrollerWidgetID{0x61F};
// The attribute of a widget whose change its holder hears of (IPanelControlData::WidgetAttributeChanged): its frame.
constexpr uint32 kWidgetFrameAttribute = 0x602;
// The edit box that stands in for an in-line edit while its text is edited.
constexpr WidgetID kInLineEditBoxWidgetID{0x95E0};
// The list of entries inside a pop-up that shows its choice as its own text.
constexpr WidgetID kDropDownListWidgetID{0x95E1};

// Boss classes of the widget kinds; a plug-in's widget boss names one of them as its parent.
constexpr ClassID kWidgetBoss{0x9550};
constexpr ClassID kStaticTextWidgetBoss{0x9551};
constexpr ClassID kEditBoxWidgetBoss{0x9552};
constexpr ClassID kButtonWidgetBoss{0x9553};
constexpr ClassID kIconButtonWidgetBoss{0x9554};
constexpr ClassID kTriStateButtonWidgetBoss{0x9555};
constexpr ClassID kRadioButtonWidgetBoss{0x9556};
constexpr ClassID kCheckBoxWidgetBoss{0x9557};
constexpr ClassID kGroupPanelWidgetBoss{0x9558};
constexpr ClassID kClusterPanelWidgetBoss{0x9559};
constexpr ClassID kPalettePanelBoss{0x955A};
constexpr ClassID kTreeViewWidgetBoss{0x955B};
constexpr ClassID kTreeNodeWidgetBoss{0x955C};
constexpr ClassID kIconWidgetBoss{0x955D};
constexpr ClassID kUIDataBaseRootBoss{0x955E};
constexpr ClassID kUISessionServiceBoss{0x955F};
constexpr ClassID kColumnHeaderWidgetBoss{0x95B0};
constexpr ClassID kDropDownListWidgetBoss{0x95B1};
// A text that the user edits in place (a static text whose class a plug-in's class names as its parent), and the
// edit box that stands in for it while its text is edited.
constexpr ClassID kInLineEditWidgetBoss{0x95B8};
constexpr ClassID kInLineEditBoxWidgetBoss{0x95B9};
constexpr ClassID kStyleGroupDropDownWidgetBoss{0x95B2};
constexpr ClassID kTriStateIconButtonWidgetBoss{0x95BA};

// Implementations of the host's widgets.
constexpr ImplementationID kControlViewImpl{0x9570};
constexpr ImplementationID kPanelViewImpl{0x9571};
constexpr ImplementationID kTextControlDataImpl{0x9572};
constexpr ImplementationID kEditBoxTextControlDataImpl{0x9573};
constexpr ImplementationID kEditBoxAttributesImpl{0x9574};
constexpr ImplementationID kTriStateControlDataImpl{0x9575};
constexpr ImplementationID kWidgetParentImpl{0x9576};
constexpr ImplementationID kPanelControlDataImpl{0x9577};
constexpr ImplementationID kKeyFocusImpl{0x9578};
constexpr ImplementationID kKeyBoardImpl{0x9579};
constexpr ImplementationID kEventHandlerImpl{0x957A};
constexpr ImplementationID kEditBoxEventHandlerImpl{0x957B};
constexpr ImplementationID kButtonEventHandlerImpl{0x957C};
constexpr ImplementationID kToggleEventHandlerImpl{0x957D};
constexpr ImplementationID kRadioEventHandlerImpl{0x957E};
constexpr ImplementationID kTreeViewControllerImpl{0x957F};
constexpr ImplementationID kTreeViewMgrImpl{0x9580};
constexpr ImplementationID kTreeViewEventHandlerImpl{0x9581};
constexpr ImplementationID kTreeNodeEventHandlerImpl{0x9582};
constexpr ImplementationID kTreeNodeIDDataImpl{0x9583};
constexpr ImplementationID kPalettePanelUtilsImpl{0x9584};
constexpr ImplementationID kPanelDataStoreImpl{0x9585};
constexpr ImplementationID kUISessionServiceProviderImpl{0x9586};
constexpr ImplementationID kUISessionServiceImpl{0x9587};
constexpr ImplementationID kMouseTrackingUtilsImpl{0x9588};
constexpr ImplementationID kInLineEditEditingAttributesImpl{0x95D0};
constexpr ImplementationID kInLineEditEventHandlerImpl{0x95D1};
constexpr ImplementationID kInLineEditBoxEventHandlerImpl{0x95D2};
constexpr ImplementationID kWidgetIDDataImpl{0x9589};
constexpr ImplementationID kColumnWidthListImpl{0x95C0};
constexpr ImplementationID kStringListControlDataImpl{0x95C1};
constexpr ImplementationID kDropDownListControllerImpl{0x95C2};
constexpr ImplementationID kUIFontSpecImpl{0x95C3};
constexpr ImplementationID kStyleGroupListControlDataImpl{0x95C4};
constexpr ImplementationID kStyleGroupListControllerImpl{0x95C5};

// Tree node types.
constexpr int32 kUIDNodeIDType = 0x601;
constexpr int32 kIntNodeIDType = 0x9590;
constexpr int32 kStringNodeIDType = 0x9591;
