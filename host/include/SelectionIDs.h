#pragma once

#include "TypedID.h"

// IDs of the host's selection: selection managers, the abstract and concrete selection bosses, the host's suites.
// Values the plug-ins know the host by keep those values; the host's own lie in 0x9400..0x94FF. The targets of the
// concrete selection bosses are declared with their areas: ITextTarget (text), ITableTarget (tables),
// ILayoutTarget (layout).

// Interfaces.
constexpr PMIID IID_ISELECTIONMANAGER{0x182};
constexpr PMIID IID_IINTEGRATORTARGET{0x19E};
constexpr PMIID IID_ITABLESELECTIONSUITE{0xB619};
constexpr PMIID IID_ISELECTIONUTILS{0x16103};
constexpr PMIID IID_ITEXTSELECTIONSUITE{0x1D30F};
constexpr PMIID IID_ISELECTIONEXTENSION{0x9400};
// The host's own: what a concrete selection boss holds, and the selection manager's observer of its document.
constexpr PMIID IID_ICONCRETESELECTIONSTATE{0x9401};
constexpr PMIID IID_ISELECTIONDOCUMENTOBSERVER{0x9402};
constexpr PMIID IID_ITEXTSELECTIONUTILS{0x9403};  // a utility

// Broadcast on a selection manager's subject under IID_ISELECTIONMANAGER, with the ISelectionMessage as changedBy.
constexpr ClassID kSelectionChangedMessage{0x9440};
constexpr ClassID kSelectionAttributeChangedMessage{0x9441};

// Boss classes. The abstract selection boss is the selection manager: plug-ins put the abstract side of their
// suites there and the concrete sides on the concrete selection bosses.
constexpr ClassID kAbstractSelectionBoss{0x9410};
constexpr ClassID kTableSelectionBoss{0x9411};
constexpr ClassID kTextSelectionBoss{0x9412};
constexpr ClassID kLayoutSelectionBoss{0x9413};

// Implementations.
constexpr ImplementationID kSelectionManagerImpl{0x9420};
constexpr ImplementationID kIntegratorTargetImpl{0x9421};
constexpr ImplementationID kTextSelectionSuiteImpl{0x9422};
constexpr ImplementationID kTableSelectionSuiteImpl{0x9423};
constexpr ImplementationID kSelectionUtilsImpl{0x9424};
constexpr ImplementationID kConcreteSelectionStateImpl{0x9425};
constexpr ImplementationID kTextTargetImpl{0x9426};
constexpr ImplementationID kTableTargetImpl{0x9427};
constexpr ImplementationID kLayoutTargetImpl{0x9428};
constexpr ImplementationID kSelectionDocumentObserverImpl{0x9429};
constexpr ImplementationID kTextSelectionUtilsImpl{0x942A};
