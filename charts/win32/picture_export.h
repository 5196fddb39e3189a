#pragma once
// Sharing a picture of the graph: as a device-independent bitmap on the clipboard, or as a PNG
// file written through the system's imaging component.
#include <windows.h>

#include <string>

#include "base/file_chooser.h"
#include "base/prompt.h"
#include "base/win32/gdi.h"

namespace tarvik {

bool CopyPictureToClipboard(HWND owner, const DibImage& image);

// Written whole to a temporary file beside the target, which then takes the target's place.
bool SavePicturePng(const std::string& path, const DibImage& image);

// The two items every graph's context menu ends with.
void AppendPictureItems(HMENU menu);

// "Copy picture" and "Save picture...": the user is told when the picture did not get there.
void CopyPictureOrTell(HWND owner, const DibImage& image, Prompt& prompt);
void AskAndSavePicture(FileChooser& files, const std::string& initialName, const DibImage& image,
                       Prompt& prompt);

}  // namespace tarvik
