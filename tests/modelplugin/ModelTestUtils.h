#pragma once

#include <functional>
#include <string>

#include "CmdUtils.h"
#include "CreateObject.h"
#include "IIntData.h"
#include "INumoContextAccess.h"
#include "INumoFormula.h"
#include "INumoFormulaList.h"
#include "INumoName.h"
#include "INumoNameTable.h"
#include "ISubject.h"
#include "IWideStringData.h"
#include "InterfacePtr.h"
#include "ModelFakes.h"
#include "NumoModelIDs.h"
#include "TextIDs.h"

namespace modeltest {

inline std::string Utf8(const WideString& text) { return text.GetUTF8String(); }
inline std::string Utf8(const PMString& text) { return text.GetUTF8String(); }

// Processes a command of the class with the item list and whatever data fill gives it; its result.
inline ErrorCode Process(const ClassID& cls, const UIDList& items, const std::function<void(ICommand*)>& fill = {}) {
	InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(cls));
	cmd->SetItemList(items);
	if (fill) fill(cmd);
	return CmdUtils::ProcessCommand(cmd);
}

// A new empty story of the document, by the host's command.
inline UIDRef NewStory(const UIDRef& document) {
	InterfacePtr<ICommand> newStory(CmdUtils::CreateCommand(kNewStoryCmdBoss));
	newStory->SetItemList(UIDList(document));
	return CmdUtils::ProcessCommand(newStory) == kSuccess ? newStory->GetItemList()->GetRef(0) : UIDRef();
}

// Adds a name to a context by the model's command; its result.
inline ErrorCode AddName(const UIDRef& context, const char* name, const char* formula, const char* comment = "",
						 UID* made = nullptr) {
	InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kNumoAddNameCmdBoss));
	cmd->SetItemList(UIDList(context));
	InterfacePtr<INumoName> data(cmd, IID_INUMONAME);
	data->SetName(PMString(name));
	data->SetComment(PMString(comment));
	InterfacePtr<IWideStringData> text(cmd, IID_IWIDESTRINGDATA);
	text->Set(WideString(formula));
	ErrorCode result = CmdUtils::ProcessCommand(cmd);
	if (made) *made = result == kSuccess ? cmd->GetItemList()->First() : kInvalidUID;
	return result;
}

// Makes a formula at the text index of the story by the model's command; its result.
inline ErrorCode NewFormula(const UIDRef& story, int32 at, const char* text, UID* made = nullptr) {
	InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kNumoNewFormulaCmdBoss));
	cmd->SetItemList(UIDList(story));
	InterfacePtr<IIntData>(cmd, IID_IINTDATA)->Set(at);
	InterfacePtr<IWideStringData>(cmd, IID_IWIDESTRINGDATA)->Set(WideString(text));
	const ErrorCode result = CmdUtils::ProcessCommand(cmd);
	if (made) *made = result == kSuccess ? cmd->GetItemList()->First() : kInvalidUID;
	return result;
}

// A formula in no document, placed where a test says.
class Scratch {
public:
	explicit Scratch(NumoTerm* location = nullptr) {
		formula.reset(CreateObject2<INumoFormula>(modelfakes::kScratchBoss, IID_INUMOFORMULA));
		SetLocation(location);
	}
	void SetLocation(NumoTerm* location) {
		InterfacePtr<INumoFormulaLocation> place(formula, IID_INUMOFORMULALOCATION);
		static_cast<modelfakes::FakeLocation*>(place.get())->term.reset(location);
	}
	INumoFormula* operator->() const { return formula.get(); }

	// Parses the text; the result text, or "error <code>" when it does not parse or its value is an error.
	std::string Result(const char* text) {
		int32 start = 0, length = 0;
		ErrorCode code = formula->Parse(WideString(text), &start, &length);
		if (code != kSuccess) return "parse " + std::to_string(code - kNumoFirstParserErrorCode);
		WideString value;
		code = formula->GetResultText(value);
		return code == kSuccess ? Utf8(value) : "error: " + Utf8(value);
	}

	InterfacePtr<INumoFormula> formula;
};

// Records every broadcast on a document's subject for the model's protocols.
class Broadcasts {
public:
	explicit Broadcasts(IDataBase* db) : fSubject(db, UID(1), IID_ISUBJECT) {
		fObserver.reset(CreateObject2<IObserver>(modelfakes::kBroadcastRecorderBoss, IID_IOBSERVER));
		for (PMIID protocol : kProtocols) fSubject->AttachObserver(fObserver, protocol);
	}
	~Broadcasts() {
		for (PMIID protocol : kProtocols) fSubject->DetachObserver(fObserver, protocol);
	}
	std::vector<modelfakes::Heard>& Heard() { return static_cast<modelfakes::BroadcastRecorder*>(fObserver.get())->heard; }

	static constexpr PMIID kProtocols[] = {IID_INUMOCONTEXT, IID_INUMOCONTEXTMGR, IID_INUMOFORMULA,
										   IID_INUMOFORMULALIST, IID_INUMONAME, IID_INUMONAMETABLE};

private:
	InterfacePtr<ISubject> fSubject;
	InterfacePtr<IObserver> fObserver;
};

}  // namespace modeltest
