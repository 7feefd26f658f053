#include "certificate.h"

#include "certificate_page.h"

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

std::wstring ShortDateToday()
{
    wchar_t date[128] = {};
    if (GetDateFormatEx(LOCALE_NAME_USER_DEFAULT, DATE_SHORTDATE, nullptr, nullptr, date, 128, nullptr) == 0) return {};
    return date;
}

void DrawCertificate(HDC printer, HBITMAP picture, const std::string& name, const std::string& grade,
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

    if (picture) {
        DIBSECTION dib{};
        if (GetObjectW(picture, sizeof dib, &dib) == sizeof dib && dib.dsBm.bmBits) {
            SetStretchBltMode(printer, HALFTONE);
            SetBrushOrgEx(printer, 0, 0, nullptr);
            const auto& r = layout.Picture;
            StretchDIBits(printer, r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top, 0, 0, dib.dsBm.bmWidth,
                          dib.dsBm.bmHeight, dib.dsBm.bmBits, reinterpret_cast<const BITMAPINFO*>(&dib.dsBmih),
                          DIB_RGB_COLORS, SRCCOPY);
        }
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

void PrintCertificateOnDefaultPrinter(HBITMAP picture, const std::string& name, const std::string& grade,
                                      const std::string& scope, const std::string& range)
{
    std::wstring& printer = KeptPrinter();
    if (printer.empty()) printer = DefaultPrinter();
    if (printer.empty()) throw std::runtime_error(page::kNoDefaultPrinter);
    TPrinterDc dc(printer);
    SetAbortProc(dc.Get(), PumpMessages);
    TPrintJob job(dc.Get());
    DrawCertificate(dc.Get(), picture, name, grade, scope, range, ShortDateToday());
}

} // namespace lumarek::win32
