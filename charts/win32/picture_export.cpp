/*
 * Puts a graph picture on the clipboard as a bottom-up 32-bit CF_DIB, or writes it as a PNG
 * through the Windows Imaging Component. ComRef and ComScope tie COM interfaces and COM
 * initialisation to a scope. GlobalMemory does the same for the clipboard's global block until the
 * clipboard takes it. Saving writes a temporary file and then moves it over the target. The menu
 * helpers wrap both exports and show a prompt when one fails.
 */
#include "charts/win32/picture_export.h"

#include <objbase.h>
#include <wincodec.h>

#include <cstring>
#include <optional>

#include "base/format.h"
#include "res/resource_ids.h"

namespace tarvik {

namespace {

// Releases a COM interface when it goes.
template <typename Interface>
class ComRef {
  public:
    ComRef() = default;
    ComRef(const ComRef&) = delete;
    ComRef& operator=(const ComRef&) = delete;
    ~ComRef() {
        if (pointer_) {
            pointer_->Release();
        }
    }
    Interface** Out() { return &pointer_; }
    Interface* operator->() const { return pointer_; }
    Interface* Get() const { return pointer_; }

  private:
    Interface* pointer_ = nullptr;
};

// COM for the calls made here; a thread that already has it keeps it as it was.
class ComScope {
  public:
    // CoInitializeEx returns S_FALSE on a thread already in a single-threaded apartment; that
    // counts as success and is balanced by CoUninitialize. A thread in another apartment model
    // gets a failure and is left as it was.
    ComScope() : result_(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)) {}
    ComScope(const ComScope&) = delete;
    ComScope& operator=(const ComScope&) = delete;
    ~ComScope() {
        if (SUCCEEDED(result_)) {
            CoUninitialize();
        }
    }

  private:
    HRESULT result_;
};

struct GlobalTraits {
    using Handle = HGLOBAL;
    static Handle Invalid() { return nullptr; }
    static void Close(Handle memory) { ::GlobalFree(memory); }
};
using GlobalMemory = UniqueHandle<GlobalTraits>;

// The first call measures the text with its terminator, e.g. 6 for "a.png", and the trailing nul
// is then cut off. When conversion fails the size is 0, and the one-character buffer is cut to an
// empty string.
std::wstring Wide(const std::string& text) {
    const int size = MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size > 0 ? size : 1), L'\0');
    MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, wide.data(), size);
    wide.resize(wide.size() - 1);
    return wide;
}

bool WritePng(const std::wstring& path, const DibImage& image) {
    // com is declared first, so it is destroyed last, after every interface below has been
    // released.
    ComScope com;
    ComRef<IWICImagingFactory> factory;
    ComRef<IWICStream> stream;
    ComRef<IWICBitmapEncoder> encoder;
    ComRef<IWICBitmapFrameEncode> frame;
    // The chain stops at the first failing step, and the interfaces already obtained are released
    // by their ComRef.
    if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                IID_IWICImagingFactory, reinterpret_cast<void**>(factory.Out()))) ||
        FAILED(factory->CreateStream(stream.Out())) ||
        FAILED(stream->InitializeFromFilename(path.c_str(), GENERIC_WRITE)) ||
        FAILED(factory->CreateEncoder(GUID_ContainerFormatPng, nullptr, encoder.Out())) ||
        FAILED(encoder->Initialize(stream.Get(), WICBitmapEncoderNoCache)) ||
        FAILED(encoder->CreateNewFrame(frame.Out(), nullptr)) ||
        FAILED(frame->Initialize(nullptr)) ||
        FAILED(frame->SetSize(static_cast<UINT>(image.width), static_cast<UINT>(image.height)))) {
        return false;
    }
    // SetPixelFormat may replace the requested format with the nearest one the encoder supports.
    // The check below then refuses to write, since the buffer holds only 32-bit BGR rows.
    WICPixelFormatGUID format = GUID_WICPixelFormat32bppBGR;
    // Rows are packed at four bytes per pixel, so a 640 by 480 picture has a 2560-byte stride and
    // a 1,228,800-byte buffer.
    const UINT stride = static_cast<UINT>(image.width) * 4;
    // WritePixels takes a non-const buffer though it only reads it.
    auto* bytes = reinterpret_cast<BYTE*>(const_cast<DibPixel*>(image.pixels.data()));
    return SUCCEEDED(frame->SetPixelFormat(&format)) &&
           IsEqualGUID(format, GUID_WICPixelFormat32bppBGR) &&
           SUCCEEDED(frame->WritePixels(static_cast<UINT>(image.height), stride,
                                        stride * static_cast<UINT>(image.height), bytes)) &&
           SUCCEEDED(frame->Commit()) && SUCCEEDED(encoder->Commit());
}

}  // namespace

bool CopyPictureToClipboard(HWND owner, const DibImage& image) {
    if (image.Empty()) {
        return false;
    }
    // The block holds the header followed by the rows, with no palette, since 32-bit BI_RGB needs
    // none.
    const std::size_t rowBytes = static_cast<std::size_t>(image.width) * 4;
    const std::size_t size = sizeof(BITMAPINFOHEADER) + rowBytes * image.height;
    // GlobalMemory frees the block on every early return below, until the clipboard takes it.
    GlobalMemory memory(GlobalAlloc(GMEM_MOVEABLE, size));
    if (!memory) {
        return false;
    }
    auto* bytes = static_cast<unsigned char*>(GlobalLock(memory.Get()));
    if (!bytes) {
        return false;
    }
    BITMAPINFOHEADER header{};
    header.biSize = sizeof(header);
    header.biWidth = image.width;
    header.biHeight = image.height;  // bottom-up, what every reader of CF_DIB takes
    header.biPlanes = 1;
    header.biBitCount = 32;
    header.biCompression = BI_RGB;
    std::memcpy(bytes, &header, sizeof(header));
    // Rows are written in reverse order: with a height of 3, DIB row 0 takes picture row 2 and DIB
    // row 2 takes picture row 0.
    for (int y = 0; y < image.height; ++y) {
        std::memcpy(bytes + sizeof(header) + rowBytes * static_cast<std::size_t>(y),
                    &image.pixels[static_cast<std::size_t>(image.height - 1 - y) *
                                  static_cast<std::size_t>(image.width)],
                    rowBytes);
    }
    GlobalUnlock(memory.Get());
    if (!OpenClipboard(owner)) {
        return false;
    }
    // EmptyClipboard also makes owner the clipboard's owner, which SetClipboardData needs.
    EmptyClipboard();
    const bool placed = SetClipboardData(CF_DIB, memory.Get()) != nullptr;
    if (placed) {
        memory.Release();  // the clipboard owns it now
    }
    CloseClipboard();
    return placed;
}

bool SavePicturePng(const std::string& path, const DibImage& image) {
    if (image.Empty()) {
        return false;
    }
    // For "graph.png" the picture goes to "graph.png.tmp" first, so a failed write leaves the
    // target as it was.
    const std::string temporary = path + ".tmp";
    if (!WritePng(Wide(temporary), image)) {
        // Removes a partly written temporary file.
        DeleteFileA(temporary.c_str());
        return false;
    }
    if (!MoveFileExA(temporary.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING)) {
        DeleteFileA(temporary.c_str());
        return false;
    }
    return true;
}

void AppendPictureItems(HMENU menu) {
    AppendMenuA(menu, MF_STRING, IDM_GRAPH_COPY_PICTURE, "Copy picture");
    AppendMenuA(menu, MF_STRING, IDM_GRAPH_SAVE_PICTURE, "Save picture...");
}

void CopyPictureOrTell(HWND owner, const DibImage& image, Prompt& prompt) {
    if (!CopyPictureToClipboard(owner, image)) {
        prompt.Show("Can't copy the picture to the clipboard", "!");
    }
}

void AskAndSavePicture(FileChooser& files, const std::string& initialName, const DibImage& image,
                       Prompt& prompt) {
    FileQuestion question;
    // The bars separate the filter's name from its pattern.
    question.filter = FilterFromBars("PNG picture (*.png)|*.png||");
    question.defaultExtension = "png";
    question.initialName = initialName;
    question.promptOverwrite = true;
    const std::optional<std::string> path = files.ChooseSaveFile(question);
    // A cancelled chooser gives no path, so nothing is saved and nothing is said.
    if (path && !SavePicturePng(*path, image)) {
        prompt.Show(Format("Can't save the picture to %s", path->c_str()), "!");
    }
}

}  // namespace tarvik
