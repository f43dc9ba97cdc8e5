#include "NumoUILoadNamesAction.h"

#include <vector>

#include "CAlert.h"
#include "CreateObject.h"
#include "IActiveContext.h"
#include "IApplication.h"
#include "IDocument.h"
#include "IDocumentCommands.h"
#include "IDocumentList.h"
#include "INumoFormula.h"
#include "INumoName.h"
#include "INumoNameTable.h"
#include "INumoUIPanelUtils.h"
#include "IOpenFileDialog.h"
#include "ISession.h"
#include "InterfacePtr.h"
#include "NumoCheck.h"
#include "NumoUIActionComponent.h"
#include "NumoUIActionID.h"
#include "UtilsBoss.h"

namespace {

// The file the user picks; empty when they cancel or the dialog cannot be made.
IDFile PickFile() {
	InterfacePtr<IOpenFileDialog> openFileDialog(
		static_cast<IOpenFileDialog*>(CreateObject(kOpenFileDialogBoss, IID_IOPENFILEDIALOG)));
	if (!NUMO_CHECK(openFileDialog)) return IDFile();
	PMString filterName(kNumoUIAllDocumentsFilterName, PMString::kNoTranslateDuringCall);
	filterName.SetTranslatable(kFalse);
	openFileDialog->AddFilter(kNumoUIAllDocumentsFileType, kNumoUIAllDocumentsFileType, filterName);
	SysFileList files;
	if (!openFileDialog->DoDialog(&files, nil, nil, 0) || files.empty()) return IDFile();
	return files.front();
}

// Whether the reference names an object that is still in its database.
bool Exists(const UIDRef& ref) { return ref.GetDataBase() && ref.GetDataBase()->IsValidUID(ref.GetUID()); }

// What going through the names came to.
struct Outcome {
	std::vector<PMString> failed;  // names that could not be added
	bool stopped = false;          // a name or a formula could not be read: the names after it were not gone through
};

// Adds the names of the source table to the target document's global names.
Outcome LoadNames(INumoNameTable* source, INumoNameTable* target, UIDRef targetDocument) {
	Outcome outcome;
	for (int32 i = 0; i < source->GetNameCount(); ++i) {
		InterfacePtr<INumoName> name(source->QueryNthName(i));
		InterfacePtr<INumoFormula> formula(name, IID_INUMOFORMULA);
		if (!NUMO_CHECK(name) || !NUMO_CHECK(formula)) {
			outcome.stopped = true;
			break;
		}
		const PMString text = name->GetName();
		PMString added = text;
		if (target->FindName(WideString(text)) != kInvalidUID) {
			InterfacePtr<INumoName> existing(target->QueryName(WideString(text)));
			InterfacePtr<INumoFormula> existingFormula(existing, IID_INUMOFORMULA);
			if (!NUMO_CHECK(existing) || !NUMO_CHECK(existingFormula)) {
				outcome.stopped = true;
				break;
			}
			if (existingFormula->GetText() == formula->GetText()) continue;
			added = Utils<INumoUIPanelUtils>()->GetUniqueNameForCopyName(existing->GetName(), targetDocument);
		}
		if (added.IsEmpty() || NumoUIActionComponent::AddName(targetDocument, added, name->GetComment(), formula->GetText()) !=
								   kSuccess)
			outcome.failed.push_back(text);
	}
	return outcome;
}

// The alert that tells the outcome: success only when every name went through; else which ones did not.
void TellOutcome(const Outcome& outcome) {
	if (outcome.failed.empty() && !outcome.stopped) {
		CAlert::InformationAlert(PMString(kNumoNamesLoadSuccessfullyKey));
		return;
	}
	PMString message(kNumoNamesLoadedWithFailuresKey);
	message.Translate();
	for (std::size_t i = 0; i < outcome.failed.size(); ++i) {
		message.Append(PMString(i == 0 ? " " : ", ", PMString::kNoTranslateDuringCall));
		message.Append(outcome.failed[i]);
	}
	if (outcome.stopped) {
		PMString rest("qy14f7kNumoNamesNotGoneThroughKey");
		rest.Translate();
		message.Append(PMString(" ", PMString::kNoTranslateDuringCall));
		message.Append(rest);
	}
	message.SetTranslated();
	CAlert::WarningAlert(message);
}

}  // namespace

void NumoUILoadNamesAction::Run(IActiveContext* activeContext) {
	IDocument* activeDocument = activeContext ? activeContext->GetContextDocument() : nullptr;
	if (!NUMO_CHECK(activeDocument)) return;
	const IDFile file = PickFile();
	if (file.IsEmpty()) return;

	ISession* session = GetExecutionContextSession();
	InterfacePtr<IApplication> application(session ? session->QueryApplication() : nullptr);
	if (!NUMO_CHECK(application)) return;
	InterfacePtr<IDocumentList> documentList(application->QueryDocumentList());
	if (!NUMO_CHECK(documentList)) return;
	IDocument* chosen = documentList->FindDoc(file);
	InterfacePtr<IDocument> opened;
	bool openedHere = false;
	if (!chosen) {
		Utils<IDocumentCommands> documentCommands;
		UIDRef openedRef;
		// Behind the front document: the user's document stays in front while its names are loaded.
		if (!documentCommands || documentCommands->Open(&openedRef, file, 0, 0, kFalse, 0, 0) != kSuccess) return;
		if (!NUMO_CHECK_TRUE(Exists(openedRef))) return;
		opened = InterfacePtr<IDocument>(openedRef, IID_IDOCUMENT);
		if (!NUMO_CHECK(opened)) return;
		chosen = opened;
		openedHere = true;
	}

	if (IsSameObject(chosen, activeDocument)) {
		CAlert::ErrorAlert(PMString(kNumoCantLoadNamesKey));
	} else {
		InterfacePtr<INumoNameTable> targetNames(activeDocument, IID_INUMONAMETABLE);
		InterfacePtr<INumoNameTable> sourceNames(chosen, IID_INUMONAMETABLE);
		if (NUMO_CHECK(targetNames)) {
			if (!sourceNames || sourceNames->GetNameCount() <= 0)
				CAlert::WarningAlert(PMString(kNumoNoGlobalNamesKey));
			else
				TellOutcome(LoadNames(sourceNames, targetNames, ::GetUIDRef(activeDocument)));
		}
	}

	if (!openedHere) return;
	const UIDRef chosenRef = ::GetUIDRef(chosen);
	opened.reset();
	if (!NUMO_CHECK_TRUE(Exists(chosenRef))) return;
	Utils<IDocumentCommands> documentCommands;
	NUMO_CHECK_SUCCESS(documentCommands->Close(chosenRef, kSuppressUI));
}
