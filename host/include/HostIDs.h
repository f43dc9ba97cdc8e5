#pragma once

#include "TypedID.h"

// IDs of the host's core: object model, databases, subjects, commands, services, session, documents, utilities.
// Values the host is known by keep those values; values the host chose for itself lie in 0x9000..0x90FF.

// Interfaces.
constexpr PMIID IID_IUNKNOWN{0x0001};
constexpr PMIID IID_ISUBJECT{0x119};
constexpr PMIID IID_IOBSERVER{0x11A};
constexpr PMIID IID_IACTIVECONTEXT{0x122};
constexpr PMIID IID_IDOCUMENT{0xE02};
constexpr PMIID IID_IDOCUMENTSIGNALDATA{0xE1E};
constexpr PMIID IID_IINTDATA{0x1002};
constexpr PMIID IID_IBOOLDATA{0x1003};
constexpr PMIID IID_IUIDDATA{0x1004};
constexpr PMIID IID_IUIDLISTDATA{0x1006};
constexpr PMIID IID_ISTRINGDATA{0x1007};
constexpr PMIID IID_IRANGEDATA{0x1015};
constexpr PMIID IID_IWIDESTRINGDATA{0x1037};
constexpr PMIID IID_IWORKSPACE{0x2201};
constexpr PMIID IID_IDOCUMENTVIEWSUTILS{0x832};
constexpr PMIID IID_ILOGFOLDERUTILS{0xB4206};

constexpr PMIID IID_IBOSSINFO{0x9000};
constexpr PMIID IID_ICOMMAND{0x9001};
constexpr PMIID IID_ISESSION{0x9002};
constexpr PMIID IID_IAPPLICATION{0x9003};
constexpr PMIID IID_IK2SERVICEPROVIDER{0x9004};
constexpr PMIID IID_IK2SERVICEREGISTRY{0x9005};
constexpr PMIID IID_ISTARTUPSHUTDOWN{0x9006};
constexpr PMIID IID_IRESPONDER{0x9007};
constexpr PMIID IID_ISIGNALMGR{0x9008};
constexpr PMIID IID_IPMSTREAM{0x9009};
constexpr PMIID IID_IDOCUMENTCOMMANDS{0x900A};
constexpr PMIID IID_IDOCUMENTLIST{0x900B};
constexpr PMIID IID_IDOCUMENTFILEHANDLER{0x900C};

// A change the host makes to a table is broadcast on the document's subject under this protocol, with
// kTableChangedMessage as the change and the table command (of class kTableCommandBoss) as changedBy.
constexpr PMIID IID_ITABLECHANGE{0x1012};

// Boss classes.
constexpr ClassID kDocBoss{0xE01};
constexpr ClassID kSessionBoss{0x9010};
constexpr ClassID kTableCommandBoss{0xB624};
constexpr ClassID kApplicationBoss{0x9011};
constexpr ClassID kActiveContextBoss{0x9012};
constexpr ClassID kWorkspaceBoss{0x9013};
constexpr ClassID kDocWorkspaceBoss{0x9014};
constexpr ClassID kUtilsBoss{0x9015};
constexpr ClassID kSignalMgrBoss{0x9016};
constexpr ClassID kMemoryStreamBoss{0x9017};
constexpr ClassID kSessionDataBaseRootBoss{0x9018};

// Implementations of the host's core.
constexpr ImplementationID kBoolDataImpl{0x9020};
constexpr ImplementationID kIntDataImpl{0x9021};
constexpr ImplementationID kUIDDataImpl{0x9022};
constexpr ImplementationID kUIDListDataImpl{0x9023};
constexpr ImplementationID kStringDataImpl{0x9024};
constexpr ImplementationID kWideStringDataImpl{0x9025};
constexpr ImplementationID kRangeDataImpl{0x9026};
constexpr ImplementationID kSubjectImpl{0x9027};
constexpr ImplementationID kSessionImpl{0x9028};
constexpr ImplementationID kApplicationImpl{0x9029};
constexpr ImplementationID kActiveContextImpl{0x902A};
constexpr ImplementationID kWorkspaceImpl{0x902B};
constexpr ImplementationID kDocumentImpl{0x902C};
constexpr ImplementationID kServiceRegistryImpl{0x902D};
constexpr ImplementationID kSignalMgrImpl{0x902E};
constexpr ImplementationID kDocumentSignalDataImpl{0x902F};
constexpr ImplementationID kDocumentViewsUtilsImpl{0x9030};
constexpr ImplementationID kLogFolderUtilsImpl{0x9031};
constexpr ImplementationID kMemoryStreamImpl{0x9032};
constexpr ImplementationID kDocumentCommandsImpl{0x9033};
constexpr ImplementationID kDocumentListImpl{0x9034};

// Messages (the change of a broadcast).
constexpr ClassID kTableChangedMessage{0x1006};
constexpr ClassID kActiveContextChangedMessage{0x9040};
constexpr ClassID kDocumentChangedMessage{0x9041};

// Services.
constexpr ServiceID kStartupShutdownService{0x107};

// Document signals, sent to the responders registered for them.
constexpr ServiceID kAfterNewDocSignalResponderService{0xE0C};
constexpr ServiceID kAfterOpenDocSignalResponderService{0xE0F};
constexpr ServiceID kBeforeCloseDocSignalResponderService{0xE19};
