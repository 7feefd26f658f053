#include "certificate.h"

#include "certificate_page.h"

#include <wincodec.h>

#include <stdexcept>
#include <vector>

namespace lumarek::win32 {

namespace {

// While the job is printing, pending window messages are handled.
BOOL CALLBACK PumpMessages(HDC, int)
{
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(message.wParam));
            break;
        }
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return TRUE;
}

class TPrinterDc {
public:
    explicit TPrinterDc(const std::wstring& printer) : dc_(CreateDCW(L"WINSPOOL", printer.c_str(), nullptr, nullptr))
    {
        if (!dc_) throw std::runtime_error(page::kPrinterNotValid);
    }
    ~TPrinterDc() { DeleteDC(dc_); }
    TPrinterDc(const TPrinterDc&) = delete;
    TPrinterDc& operator=(const TPrinterDc&) = delete;
    HDC Get() const { return dc_; }

private:
    HDC dc_;
};

// One print job; ended when it goes out of scope, even when an error cuts the
// drawing short, so the printer never stays in its printing state.
class TPrintJob {
public:
    explicit TPrintJob(HDC dc) : dc_(dc)
    {
        DOCINFOW document{};
        document.cbSize = sizeof document;
        document.lpszDocName = L"";
        // The results of starting and ending the job and the page are not looked at.
        StartDocW(dc_, &document);
        StartPage(dc_);
    }
    ~TPrintJob()
    {
        EndPage(dc_);
        EndDoc(dc_);
    }
    TPrintJob(const TPrintJob&) = delete;
    TPrintJob& operator=(const TPrintJob&) = delete;

private:
    HDC dc_;
};

// A COM interface pointer, released when it goes out of scope.
template <typename T>
class TComPtr {
public:
    TComPtr() = default;
    ~TComPtr()
    {
        if (p_) p_->Release();
    }
    TComPtr(const TComPtr&) = delete;
    TComPtr& operator=(const TComPtr&) = delete;
    T* operator->() const { return p_; }
    T** operator&() { return &p_; }
    T* Get() const { return p_; }

private:
    T* p_ = nullptr;
};

// COM on this thread for as long as the object lives; left as it was found when
// the thread had it already.
class TComScope {
public:
    TComScope() : result_(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)) {}
    ~TComScope()
    {
        if (SUCCEEDED(result_)) CoUninitialize();
    }
    TComScope(const TComScope&) = delete;
    TComScope& operator=(const TComScope&) = delete;

private:
    HRESULT result_;
};

std::wstring& KeptPrinter()
{
    static std::wstring name;
    return name;
}

std::wstring DefaultPrinter()
{
    DWORD size = 0;
    GetDefaultPrinterW(nullptr, &size);
    if (size == 0) return {};
    std::vector<wchar_t> name(size);
    if (!GetDefaultPrinterW(name.data(), &size)) return {};
    return name.data();
}

} // namespace

// The certificate's font: "Arial CE", or "Arial" where no face of that name is
// installed; its character set is left at the default.
HFONT CertificateFont(HDC printer, int pointSize)
{
    static const wchar_t* const face = FaceInstalled(L"Arial CE", DEFAULT_CHARSET) ? L"Arial CE" : L"Arial";
    LOGFONTW lf{};
    lf.lfHeight = -page::FontPixels(pointSize, GetDeviceCaps(printer, LOGPIXELSY));
    lf.lfWeight = FW_NORMAL;
    lf.lfCharSet = DEFAULT_CHARSET;
    lstrcpynW(lf.lfFaceName, face, LF_FACESIZE);
    return CreateFontIndirectW(&lf);
}

TCertificatePicture::TCertificatePicture(HMODULE module)
{
    if (!module) module = GetModuleHandleW(nullptr);
    HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(kCertificatePictureResource), RT_RCDATA);
    HGLOBAL loaded = found ? LoadResource(module, found) : nullptr;
    const void* png = loaded ? LockResource(loaded) : nullptr;
    const DWORD size = found ? SizeofResource(module, found) : 0;
    if (!png || size == 0) return;

    const TComScope com;
    TComPtr<IWICImagingFactory> factory;
    TComPtr<IWICStream> stream;
    TComPtr<IWICBitmapDecoder> decoder;
    TComPtr<IWICBitmapFrameDecode> frame;
    TComPtr<IWICFormatConverter> converter;
    UINT width = 0, height = 0;
    // The stream only reads the resource's bytes, which stay mapped with the module.
    if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&factory))) ||
        FAILED(factory->CreateStream(&stream)) ||
        FAILED(stream->InitializeFromMemory(static_cast<BYTE*>(const_cast<void*>(png)), size)) ||
        FAILED(factory->CreateDecoderFromStream(stream.Get(), nullptr, WICDecodeMetadataCacheOnDemand, &decoder)) ||
        FAILED(decoder->GetFrame(0, &frame)) || FAILED(factory->CreateFormatConverter(&converter)) ||
        FAILED(converter->Initialize(frame.Get(), GUID_WICPixelFormat32bppBGR, WICBitmapDitherTypeNone, nullptr, 0,
                                     WICBitmapPaletteTypeCustom)) ||
        FAILED(converter->GetSize(&width, &height)) || width == 0 || height == 0) {
        return;
    }
    // Four bytes a pixel: the one form every converter makes of every picture
    // (Wine's makes no 24-bit pixels of grey ones).
    const UINT stride = width * 4;
    std::vector<BYTE> pixels(static_cast<std::size_t>(stride) * height);
    if (FAILED(converter->CopyPixels(nullptr, stride, static_cast<UINT>(pixels.size()), pixels.data()))) return;

    pixels_ = std::move(pixels);
    BITMAPINFOHEADER& header = info_.bmiHeader;
    header.biSize = sizeof header;
    header.biWidth = static_cast<LONG>(width);
    header.biHeight = -static_cast<LONG>(height); // top row first
    header.biPlanes = 1;
    header.biBitCount = 32;
    header.biCompression = BI_RGB;
}

std::wstring ShortDateToday()
{
    wchar_t date[128] = {};
    if (GetDateFormatEx(LOCALE_NAME_USER_DEFAULT, DATE_SHORTDATE, nullptr, nullptr, date, 128, nullptr) == 0) return {};
    return date;
}

void DrawCertificate(HDC printer, const TCertificatePicture& picture, const std::string& name, const std::string& grade,
                     const std::string& scope, const std::string& range, const std::wstring& date)
{
    const auto texts = page::Texts(name, grade, scope, range, Utf8(date));
    const int width = GetDeviceCaps(printer, HORZRES);
    const int height = GetDeviceCaps(printer, VERTRES);

    HFONT nameFont = CertificateFont(printer, kNamePointSize);
    HFONT lineFont = CertificateFont(printer, kLinePointSize);
    // The line step: the name's text height in the smaller size.
    const std::wstring first = Wide(texts[0]);
    HGDIOBJ old = SelectObject(printer, lineFont);
    SIZE extent{};
    GetTextExtentPoint32W(printer, first.c_str(), static_cast<int>(first.size()), &extent);
    const page::TPageLayout layout = page::PageLayout(width, height, extent.cy);

    if (!picture.Empty()) {
        SetStretchBltMode(printer, HALFTONE);
        SetBrushOrgEx(printer, 0, 0, nullptr);
        const auto& r = layout.Picture;
        StretchDIBits(printer, r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top, 0, 0, picture.Width(),
                      picture.Height(), picture.Bits(), &picture.Info(), DIB_RGB_COLORS, SRCCOPY);
    }
    SetBkMode(printer, TRANSPARENT);
    SetTextAlign(printer, TA_TOP | TA_LEFT);
    for (std::size_t line = 0; line < texts.size(); ++line) {
        SelectObject(printer, line == 0 ? nameFont : lineFont);
        const std::wstring text = Wide(texts[line]);
        TextOutW(printer, layout.LineTops[line].X, layout.LineTops[line].Y, text.c_str(),
                 static_cast<int>(text.size()));
    }
    SelectObject(printer, old);
    DeleteObject(nameFont);
    DeleteObject(lineFont);
}

void PrintCertificateOnDefaultPrinter(const std::string& name, const std::string& grade, const std::string& scope,
                                      const std::string& range)
{
    std::wstring& printer = KeptPrinter();
    if (printer.empty()) printer = DefaultPrinter();
    if (printer.empty()) throw std::runtime_error(page::kNoDefaultPrinter);
    TPrinterDc dc(printer);
    // Decoded for this page only; let go when the job has ended.
    const TCertificatePicture picture;
    SetAbortProc(dc.Get(), PumpMessages);
    TPrintJob job(dc.Get());
    DrawCertificate(dc.Get(), picture, name, grade, scope, range, ShortDateToday());
}

} // namespace lumarek::win32
