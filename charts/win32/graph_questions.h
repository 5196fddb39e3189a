#pragma once
// What the graph window may ask the user, through the interfaces tests can answer. A question
// left out is asked with the system's own dialog, owned by the window asking.
#include "base/color_chooser.h"
#include "base/file_chooser.h"
#include "base/prompt.h"

namespace tarvik {

struct GraphQuestions {
    FileChooser* files = nullptr;    // "Save picture..."; without one the command does nothing
    ColorChooser* colors = nullptr;  // the "Graphs" page's "Color"
    Prompt* prompt = nullptr;        // what the property pages tell the user
};

}  // namespace tarvik
