#pragma once

#include "BaseTypes.h"
#include "TypedID.h"

// IDs of the Numora model plug-in. Every ID lies in its prefix, 0x14F600 to 0x14F6FF; one number can be an
// interface, a class, a message and an error code at once.
constexpr uint32 kNumoPrefix = 0x14F600;
constexpr PluginID kNumoPluginID{kNumoPrefix};

// Interfaces (also the protocols of the model's broadcasts on a document's subject).
constexpr PMIID IID_INUMOSELECTIONSUITE{0x14F601};
constexpr PMIID IID_INUMOCONTEXT{0x14F60A};
constexpr PMIID IID_INUMOCONTEXTACCESS{0x14F60B};
constexpr PMIID IID_INUMOCONTEXTMGR{0x14F60C};
constexpr PMIID IID_INUMOFORMULA{0x14F614};
constexpr PMIID IID_INUMOFORMULAFORMATTYPE{0x14F615};
constexpr PMIID IID_INUMOFORMULALIST{0x14F617};
constexpr PMIID IID_INUMOFORMULATEXTTHREAD{0x14F619};
constexpr PMIID IID_INUMONAME{0x14F61D};
constexpr PMIID IID_INUMONAMETABLE{0x14F61E};
constexpr PMIID IID_INUMOOLDWSTRINGDATA{0x14F61F};
constexpr PMIID IID_INUMONEWWSTRINGDATA{0x14F620};
constexpr PMIID IID_INUMOFUNCTIONREGISTRY{0x14F63D};
constexpr PMIID IID_INUMOENABLEUPDATEBOOLDATA{0x14F647};
constexpr PMIID IID_INUMOFUNCTIONUSAGE{0x14F648};
constexpr PMIID IID_INUMOFORMULAPRINTDATA{0x14F673};
// Chosen here: no value was fixed for these.
constexpr PMIID IID_INUMOFORMULALOCATION{0x14F680};
constexpr PMIID IID_INUMOFUNCTION{0x14F681};
constexpr PMIID IID_INUMONAMEUTILS{0x14F682};
constexpr PMIID IID_INUMOSORTDATA{0x14F683};
constexpr PMIID IID_INUMOSHOWFORMULASBOOLDATA{0x14F684};
constexpr PMIID IID_INUMOLABELOPTION{0x14F685};

// Messages: the change of a broadcast.
constexpr ClassID kNumoContextAddedMessage{0x14F600};
constexpr ClassID kNumoContextChangedMessage{0x14F601};
constexpr ClassID kNumoContextRemovedMessage{0x14F602};
// Chosen here.
constexpr ClassID kNumoFormulaAddedMessage{0x14F6B0};
constexpr ClassID kNumoFormulaChangedMessage{0x14F6B1};
constexpr ClassID kNumoFormulaRemovedMessage{0x14F6B2};
constexpr ClassID kNumoFormulaEvaluatedMessage{0x14F6B3};
constexpr ClassID kNumoNameAddedMessage{0x14F6B4};
constexpr ClassID kNumoNameChangedMessage{0x14F6B5};
constexpr ClassID kNumoNameRemovedMessage{0x14F6B6};
constexpr ClassID kNumoWorkspaceFlagChangedMessage{0x14F6B7};

// Bosses.
constexpr ClassID kNumoFormulaBoss{0x14F60F};

// Commands.
constexpr ClassID kNumoShowFormulasCmdBoss{0x14F632};
constexpr ClassID kNumoEnableLiveUpdatesCmdBoss{0x14F633};
constexpr ClassID kNumoConvertFormulasToTextCmdBoss{0x14F634};
constexpr ClassID kNumoAddNameCmdBoss{0x14F638};
constexpr ClassID kNumoDeleteNameCmdBoss{0x14F639};
constexpr ClassID kNumoModifyNameCmdBoss{0x14F63A};
constexpr ClassID kNumoMoveNameCmdBoss{0x14F63B};
constexpr ClassID kNumoEvaluateFormulaCmdBoss{0x14F641};
constexpr ClassID kNumoModifyFormulaCmdBoss{0x14F642};
constexpr ClassID kNumoReplaceNameInFormulasCmdBoss{0x14F643};
constexpr ClassID kNumoDeleteFormulaCmdBoss{0x14F645};
constexpr ClassID kNumoNewFormulaCmdBoss{0x14F646};
constexpr ClassID kNumoChangeAdornmentOptionCmdBoss{0x14F64A};
constexpr ClassID kNumoTransposeTableCmdBoss{0x14F64D};
// Chosen here.
constexpr ClassID kNumoInsertFormulaCmdBoss{0x14F690};
constexpr ClassID kNumoSetContextNameCmdBoss{0x14F691};
constexpr ClassID kNumoReplaceContextNameInFormulasCmdBoss{0x14F692};
constexpr ClassID kNumoSetSortKeysCmdBoss{0x14F693};
constexpr ClassID kNumoSortTableCmdBoss{0x14F694};
constexpr ClassID kNumoConvertTextToFormulasCmdBoss{0x14F695};

// Text attributes: the editing mark and the fifteen formula format attributes.
constexpr ClassID kNumoEditingFormulaAttrBoss{0x14F667};
constexpr ClassID kNumoFormulaFormatTypeAttrBoss{0x14F669};
constexpr ClassID kNumoFormulaDecimalPlacesAttrBoss{0x14F66A};
constexpr ClassID kNumoFormulaLeadingZerosAttrBoss{0x14F66B};
constexpr ClassID kNumoFormulaUseThousandsSeparatorAttrBoss{0x14F66C};
constexpr ClassID kNumoFormulaCurrencyFormatAttrBoss{0x14F66D};
constexpr ClassID kNumoFormulaPercentageFormatAttrBoss{0x14F66E};
constexpr ClassID kNumoFormulaDecimalSymbolAttrBoss{0x14F66F};
constexpr ClassID kNumoFormulaThousandsSymbolAttrBoss{0x14F670};
constexpr ClassID kNumoFormulaPositiveFormatAttrBoss{0x14F671};
constexpr ClassID kNumoFormulaPositiveCharStyleAttrBoss{0x14F672};
constexpr ClassID kNumoFormulaPositiveCellStyleAttrBoss{0x14F673};
constexpr ClassID kNumoFormulaNegativeFormatAttrBoss{0x14F674};
constexpr ClassID kNumoFormulaNegativeCharStyleAttrBoss{0x14F675};
constexpr ClassID kNumoFormulaNegativeCellStyleAttrBoss{0x14F676};
constexpr ClassID kNumoFormulaCustomFormatAttrBoss{0x14F677};

// Implementations other plug-ins may put on their own bosses: a formula that belongs to no document, parsed and
// evaluated where the boss's INumoFormulaLocation says it lives.
constexpr ImplementationID kNumoFormulaImpl{0x14F6A0};

// The parser's error codes.
constexpr ErrorCode kNumoInvalidNameErrorCode = 0x14F600;
constexpr ErrorCode kNumoMissingLeftBracketErrorCode = 0x14F601;
constexpr ErrorCode kNumoUnterminatedStringErrorCode = 0x14F602;
constexpr ErrorCode kNumoMissingRightBracketErrorCode = 0x14F603;
constexpr ErrorCode kNumoOperatorRequiresOneOperandErrorCode = 0x14F604;
constexpr ErrorCode kNumoOperatorRequiresTwoOperandsErrorCode = 0x14F605;
constexpr ErrorCode kNumoUnknownOperatorErrorCode = 0x14F606;
constexpr ErrorCode kNumoMisusedBinaryOperatorErrorCode = 0x14F607;
constexpr ErrorCode kNumoMisusedUnaryOperatorErrorCode = 0x14F608;
constexpr ErrorCode kNumoInvalidTokenErrorCode = 0x14F609;
constexpr ErrorCode kNumoInvalidFunctionNameErrorCode = 0x14F60A;
constexpr ErrorCode kNumoUnknownFunctionErrorCode = 0x14F60B;
constexpr ErrorCode kNumoMissingLeftOperandErrorCode = 0x14F60C;
constexpr ErrorCode kNumoMissingRightOperandErrorCode = 0x14F60D;
constexpr ErrorCode kNumoInvalidOpeningBracketErrorCode = 0x14F60E;
constexpr ErrorCode kNumoMissingOpeningBracketErrorCode = 0x14F60F;
constexpr ErrorCode kNumoMissingClosingBracketErrorCode = 0x14F610;
constexpr ErrorCode kNumoEmptyBracketsErrorCode = 0x14F611;
constexpr ErrorCode kNumoMissingOperatorErrorCode = 0x14F612;
constexpr ErrorCode kNumoMisusedArgumentSeparatorErrorCode = 0x14F613;
constexpr ErrorCode kNumoFirstParserErrorCode = kNumoInvalidNameErrorCode;
constexpr ErrorCode kNumoLastParserErrorCode = kNumoMisusedArgumentSeparatorErrorCode;
