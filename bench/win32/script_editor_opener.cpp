/*
 * Opens the script editor dialog modally; DoModal returns only after the user closes it.
 */
#include "bench/win32/script_editor_opener.h"

#include "scripts/win32/script_editor.h"

namespace tarvik {

void ModalScriptEditor::Open(HWND owner, bool& editMode, const std::string& scriptPath) {
    Cnew editor(context_, editMode, scriptPath);
    editor.DoModal(owner);
}

}  // namespace tarvik
