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
constexpr PMIID IID_INUMODOCUMENTOBSERVER{0x14F686};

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
// Chosen here: a named value in a document's database, and a function of the catalogue, in no database.
constexpr ClassID kNumoNameBoss{0x14F610};
constexpr ClassID kNumoFunctionBoss{0x14F611};
// Chosen here: the model's document-signal responder, and the command by which it brings formulas up to date after
// the user changed the text or the tables they read.
constexpr ClassID kNumoResponderServiceBoss{0x14F612};
constexpr ClassID kNumoRefreshFormulasCmdBoss{0x14F613};
constexpr ClassID kNumoDocumentFileServiceBoss{0x14F618};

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
// The model's own: the references into a table follow the rows or columns the user inserted or deleted.
constexpr ClassID kNumoMoveReferencesCmdBoss{0x14F696};
// The model's own: its part in the host's printing, which makes the cells show what the print settings ask for.
constexpr ClassID kNumoPrintParticipantBoss{0x14F697};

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
// Chosen here: the model's own implementations.
constexpr ImplementationID kNumoFormulaListImpl{0x14F6A1};
constexpr ImplementationID kNumoContextMgrImpl{0x14F6A2};
constexpr ImplementationID kNumoDocumentContextImpl{0x14F6A3};
constexpr ImplementationID kNumoTableContextImpl{0x14F6A4};
constexpr ImplementationID kNumoNameTableImpl{0x14F6A5};
constexpr ImplementationID kNumoNameImpl{0x14F6A6};
constexpr ImplementationID kNumoContextAccessImpl{0x14F6A7};
constexpr ImplementationID kNumoFormulaTextThreadImpl{0x14F6A8};
constexpr ImplementationID kNumoFunctionRegistryImpl{0x14F6A9};
constexpr ImplementationID kNumoFunctionImpl{0x14F6AA};
constexpr ImplementationID kNumoFunctionUsageImpl{0x14F6AB};
constexpr ImplementationID kNumoNameUtilsImpl{0x14F6AC};
constexpr ImplementationID kNumoSortDataImpl{0x14F6AD};
constexpr ImplementationID kNumoFormulaPrintDataImpl{0x14F6AE};
constexpr ImplementationID kNumoSelectionSuiteImpl{0x14F6AF};
constexpr ImplementationID kNumoLiveUpdatesFlagImpl{0x14F6B0};
constexpr ImplementationID kNumoDocumentObserverImpl{0x14F6B1};
constexpr ImplementationID kNumoResponderServiceProviderImpl{0x14F6B2};
constexpr ImplementationID kNumoResponderImpl{0x14F6B3};
constexpr ImplementationID kNumoDocumentFileServiceProviderImpl{0x14F6B4};
constexpr ImplementationID kNumoDocumentFileParticipantImpl{0x14F6B5};
constexpr ImplementationID kNumoPrintParticipantImpl{0x14F6B8};
constexpr ImplementationID kNumoRefreshFormulasCmdImpl{0x14F6E2};
constexpr ImplementationID kNumoNewFormulaCmdImpl{0x14F6D0};
constexpr ImplementationID kNumoModifyFormulaCmdImpl{0x14F6D2};
constexpr ImplementationID kNumoDeleteFormulaCmdImpl{0x14F6D3};
constexpr ImplementationID kNumoEvaluateFormulaCmdImpl{0x14F6D4};
constexpr ImplementationID kNumoConvertFormulasToTextCmdImpl{0x14F6D5};
constexpr ImplementationID kNumoConvertTextToFormulasCmdImpl{0x14F6D6};
constexpr ImplementationID kNumoAddNameCmdImpl{0x14F6D7};
constexpr ImplementationID kNumoModifyNameCmdImpl{0x14F6D8};
constexpr ImplementationID kNumoDeleteNameCmdImpl{0x14F6D9};
constexpr ImplementationID kNumoMoveNameCmdImpl{0x14F6DA};
constexpr ImplementationID kNumoReplaceNameInFormulasCmdImpl{0x14F6DB};
constexpr ImplementationID kNumoSetContextNameCmdImpl{0x14F6DC};
constexpr ImplementationID kNumoReplaceContextNameInFormulasCmdImpl{0x14F6DD};
constexpr ImplementationID kNumoShowFormulasCmdImpl{0x14F6DE};
constexpr ImplementationID kNumoEnableLiveUpdatesCmdImpl{0x14F6DF};
constexpr ImplementationID kNumoChangeAdornmentOptionCmdImpl{0x14F6E0};
constexpr ImplementationID kNumoSetSortKeysCmdImpl{0x14F6E1};
constexpr ImplementationID kNumoTransposeTableCmdImpl{0x14F6E3};
constexpr ImplementationID kNumoMoveReferencesCmdImpl{0x14F6E4};
constexpr ImplementationID kNumoSortTableCmdImpl{0x14F6E5};
// Chosen here: the value of the format-type attribute and its stored form.
constexpr ImplementationID kNumoFormulaFormatTypeImpl{0x14F6C0};
constexpr ImplementationID kNumoFormulaFormatTypeReportImpl{0x14F6C1};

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

// Chosen here: the model's other error codes, given by GetResultText and by refused commands.
constexpr ErrorCode kNumoErrorResultErrorCode = 0x14F614;       // the formula's value is an error
constexpr ErrorCode kNumoNameExistsErrorCode = 0x14F615;        // the context has a name of that text already
constexpr ErrorCode kNumoInvalidValueNameErrorCode = 0x14F616;  // formulas could not use the name
constexpr ErrorCode kNumoInvalidTableNameErrorCode = 0x14F617;  // a table cannot take that name
constexpr ErrorCode kNumoTableNameExistsErrorCode = 0x14F618;   // another context has that name
constexpr ErrorCode kNumoNoFormulaPlaceErrorCode = 0x14F619;    // no formula can stand there
constexpr ErrorCode kNumoNotFormulaTextErrorCode = 0x14F61A;    // the text does not parse as a formula
constexpr ErrorCode kNumoMergedCellsErrorCode = 0x14F61B;       // merged cells stand in the way
