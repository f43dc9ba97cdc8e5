#pragma once

#include "TypedID.h"

// IDs of the host's text: stories, their attributes and styles, and the commands that change them.
// Values the plug-ins know the host by keep those values; the host's own lie in 0x9100..0x91FF.

// Interfaces.
constexpr PMIID IID_ITEXTATTRUID{0x1B01};
constexpr PMIID IID_ITEXTATTRBOOLEAN{0x1B02};
constexpr PMIID IID_ITEXTATTRINT32{0x1B04};
constexpr PMIID IID_ITEXTATTRINT16{0x1B07};
constexpr PMIID IID_ITEXTATTRSTRING{0x1B08};
constexpr PMIID IID_IITEMSTRAND{0x215};
constexpr PMIID IID_ISTYLEINFO{0x218};
constexpr PMIID IID_ITEXTATTRIBUTES{0x21B};
constexpr PMIID IID_IATTRREPORT{0x232};
constexpr PMIID IID_ICOMPOSESCANNER{0x233};
constexpr PMIID IID_ISTYLEUNPACKER{0x246};
constexpr PMIID IID_ITEXTSTORYTHREAD{0x271};
constexpr PMIID IID_IOWNEDITEM{0x282};
constexpr PMIID IID_ITEXTMODELCMDS{0x2FE};
constexpr PMIID IID_IPARASTYLEGROUPMANAGER{0xCA0C};
constexpr PMIID IID_ICHARSTYLEGROUPMANAGER{0xCA0D};
constexpr PMIID IID_ITEXTTARGET{0x27E};
constexpr PMIID IID_ITEXTMODEL{0x9100};
constexpr PMIID IID_ISTORYLIST{0x9101};
constexpr PMIID IID_ITEXTCHANGEDATA{0x9102};
constexpr PMIID IID_ITEXTATTRTABSETTINGS{0x9103};

// Protocols of the broadcasts on a document's subject: the text of a story changed (IID_ITEXTMODEL), the
// attributes or styles of a story's text changed (IID_ITEXTATTRCHANGE). changedBy is the command.
constexpr PMIID IID_ITEXTATTRCHANGE{0x2C62};
constexpr ClassID kTextChangedMessage{0x9160};
constexpr ClassID kTextAttrChangedMessage{0x9161};
constexpr ClassID kStoryAddedMessage{0x9162};
constexpr ClassID kStyleAddedMessage{0x9163};
// On a workspace's subject, protocol IID_ITEXTATTRIBUTES: its default text attributes changed.
constexpr ClassID kTextDefaultsChangedMessage{0x9164};
// On a workspace's subject, protocol the IID of the style's group manager: a style changed.
constexpr ClassID kStyleChangedMessage{0x9165};

// Strands: where a text model keeps owned items (kOwnedItemStrandBoss), character attributes and paragraph
// attributes. The attribute strands are named to the apply commands: the paragraph strand widens a range to
// whole paragraphs.
constexpr ClassID kOwnedItemStrandBoss{0x208};
constexpr ClassID kCharAttrStrandBoss{0x235};
constexpr ClassID kParaAttrStrandBoss{0x236};

// Boss classes.
constexpr ClassID kApplyTextAttrCmdBoss{0x1BC8};
// The tab stops of paragraphs (ITextAttrTabSettings).
constexpr ClassID kTextAttrTabsBoss{0x1B29};
constexpr ClassID kEditTextStyleCmdBoss{0x25D};
constexpr ClassID kTextStoryBoss{0x9110};
constexpr ClassID kCharStyleBoss{0x9111};
constexpr ClassID kParaStyleBoss{0x9112};
// The attributes that apply a style to text: their ITextAttrUID names the style, kInvalidUID none.
constexpr ClassID kCharStyleAttrBoss{0x9113};
constexpr ClassID kParaStyleAttrBoss{0x9114};
constexpr ClassID kStyleTextChangeCmdBoss{0x9115};
constexpr ClassID kApplyTextAttributesCmdBoss{0x9118};
constexpr ClassID kClearTextOverridesCmdBoss{0x9119};
constexpr ClassID kInsertTextCmdBoss{0x911A};
constexpr ClassID kDeleteTextCmdBoss{0x911B};
constexpr ClassID kReplaceTextCmdBoss{0x911C};
constexpr ClassID kInsertOwnedItemCmdBoss{0x911D};
constexpr ClassID kNewStoryCmdBoss{0x911E};
constexpr ClassID kNewStyleCmdBoss{0x911F};

// Implementations. The value and report implementations are what attribute classes of the plug-ins are made of.
constexpr ImplementationID kTextModelImpl{0x9130};
constexpr ImplementationID kComposeScannerImpl{0x9131};
constexpr ImplementationID kTextModelCmdsImpl{0x9132};
constexpr ImplementationID kItemStrandImpl{0x9133};
constexpr ImplementationID kPrimaryStoryThreadImpl{0x9134};
constexpr ImplementationID kOwnedItemImpl{0x9135};
constexpr ImplementationID kTextAttrReportImpl{0x9136};
constexpr ImplementationID kTextAttrInt16Impl{0x9137};
constexpr ImplementationID kTextAttrInt32Impl{0x9138};
constexpr ImplementationID kTextAttrBooleanImpl{0x9139};
constexpr ImplementationID kTextAttrStringImpl{0x913A};
constexpr ImplementationID kTextAttrUIDImpl{0x913B};
constexpr ImplementationID kTextAttributesImpl{0x913C};
constexpr ImplementationID kStyleInfoImpl{0x913D};
constexpr ImplementationID kCharStyleGroupManagerImpl{0x913E};
constexpr ImplementationID kParaStyleGroupManagerImpl{0x913F};
constexpr ImplementationID kStoryListImpl{0x9140};
constexpr ImplementationID kApplyTextAttributesCmdImpl{0x9141};
constexpr ImplementationID kClearTextOverridesCmdImpl{0x9142};
constexpr ImplementationID kInsertTextCmdImpl{0x9143};
constexpr ImplementationID kDeleteTextCmdImpl{0x9144};
constexpr ImplementationID kReplaceTextCmdImpl{0x9145};
constexpr ImplementationID kInsertOwnedItemCmdImpl{0x9146};
constexpr ImplementationID kApplyTextAttrCmdImpl{0x9147};
constexpr ImplementationID kNewStoryCmdImpl{0x9148};
constexpr ImplementationID kNewStyleCmdImpl{0x9149};
constexpr ImplementationID kTextChangeDataImpl{0x914A};
constexpr ImplementationID kTextAttrTabSettingsImpl{0x914B};
constexpr ImplementationID kStyleUnpackerImpl{0x914C};
constexpr ImplementationID kEditTextStyleCmdImpl{0x914D};
constexpr ImplementationID kStyleTextChangeCmdImpl{0x914E};

// Characters with a meaning of their own in a story.
constexpr char32_t kTextChar_CR = 0x000D;               // ends a paragraph; every story ends with one
constexpr char32_t kTextChar_TableAnchor = 0x0016;      // stands for a table; the table's text follows it
constexpr char32_t kTextChar_CellEnd = 0x001D;          // closes the text of a table cell
constexpr char32_t kTextChar_ObjectAnchor = 0xFFFC;     // carries an owned item
