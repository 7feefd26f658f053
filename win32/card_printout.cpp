/*
 * Prints the result card as one job: PrintCard gets a printer context from the dialog function,
 * begins the job, and DrawCard measures the fonts, asks for the laid-out lines and writes them
 * page by page. When the dialog gives null, no job is begun. Widths and heights are measured on
 * the same context that is drawn on, so the layout fits that printer's resolution.
 */
#include "card_printout.h"

#include "certificate.h"
#include "certificate_page.h"
#include "result_card.h"

#include <commdlg.h>

#include <stdexcept>

namespace lumarek::win32 {

namespace {

// A printer's device context, deleted when it goes out of scope.
class TOwnedDc {
public:
    explicit TOwnedDc(HDC dc) : dc_(dc) {}
    ~TOwnedDc()
    {
        if (dc_) DeleteDC(dc_);
    }
    TOwnedDc(const TOwnedDc&) = delete;
    TOwnedDc& operator=(const TOwnedDc&) = delete;
    HDC Get() const { return dc_; }

private:
    HDC dc_;
};

// A global memory handle, freed when it goes out of scope.
class TGlobal {
public:
    explicit TGlobal(HGLOBAL handle = nullptr) : handle_(handle) {}
    ~TGlobal()
    {
        if (handle_) GlobalFree(handle_);
    }
    TGlobal(const TGlobal&) = delete;
    TGlobal& operator=(const TGlobal&) = delete;
    // Returned by reference so that the handle can be replaced: assigning through it changes what
    // the destructor frees and does not free the earlier handle.
    HGLOBAL& Get() { return handle_; }

private:
    HGLOBAL handle_;
};

// One print job of any number of pages, ended when it goes out of scope.
class TCardJob {
public:
    explicit TCardJob(HDC dc) : dc_(dc)
    {
        DOCINFOW document{};
        document.cbSize = sizeof document;
        const std::wstring name = Wide(card::kTitle);
        document.lpszDocName = name.c_str();
        // A constructor that throws leaves its destructor uncalled, so EndDoc runs only for a job
        // that has begun.
        if (StartDocW(dc_, &document) <= 0) throw std::runtime_error(page::kPrinterNotValid);
    }
    ~TCardJob() { EndDoc(dc_); }
    TCardJob(const TCardJob&) = delete;
    TCardJob& operator=(const TCardJob&) = delete;

private:
    HDC dc_;
};

int TextHeight(HDC dc, HFONT font)
{
    HGDIOBJ old = SelectObject(dc, font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, old);
    return metrics.tmHeight;
}

// Lets the layout measure text in the font it will be printed in. The context and the font are
// borrowed and must outlive this object.
class TLineWidths final : public card::ITextWidth {
public:
    TLineWidths(HDC dc, HFONT font) : dc_(dc), font_(font) {}
    int LineWidth(std::string_view text) const override
    {
        const std::wstring wide = Wide(text);
        HGDIOBJ old = SelectObject(dc_, font_);
        SIZE extent{};
        GetTextExtentPoint32W(dc_, wide.c_str(), static_cast<int>(wide.size()), &extent);
        SelectObject(dc_, old);
        return static_cast<int>(extent.cx);
    }

private:
    HDC dc_;
    HFONT font_;
};

} // namespace

TPrintDialog SystemPrintDialog()
{
    return [](HWND owner) -> HDC {
        PRINTDLGW dialog{};
        dialog.lStructSize = sizeof dialog;
        dialog.hwndOwner = owner;
        // The default printer's settings, on A4 paper.
        // With no default printer there is nothing to begin at: the same error as
        // the certificate's, and no dialog.
        dialog.Flags = PD_RETURNDEFAULT | PD_NOWARNING;
        if (!PrintDlgW(&dialog)) throw std::runtime_error(page::kNoDefaultPrinter);
        // Owned from here on, so the handles are freed on each way out, whether by Cancel, an
        // error or a chosen printer.
        TGlobal mode(dialog.hDevMode), names(dialog.hDevNames);
        if (auto* settings = static_cast<DEVMODEW*>(GlobalLock(mode.Get()))) {
            settings->dmPaperSize = DMPAPER_A4;
            // The driver heeds dmPaperSize only when its bit is set in dmFields.
            settings->dmFields |= DM_PAPERSIZE;
            GlobalUnlock(mode.Get());
        }
        // The handles from the first call stay in the structure, so the dialog opens on that
        // printer with A4 set. PD_USEDEVMODECOPIESANDCOLLATE leaves copies to the driver, so the
        // card is drawn once however many are asked for.
        dialog.Flags = PD_RETURNDC | PD_NOPAGENUMS | PD_NOSELECTION | PD_USEDEVMODECOPIESANDCOLLATE | PD_NOWARNING;
        dialog.hDC = nullptr;
        const BOOL chosen = PrintDlgW(&dialog);
        // The dialog may have put settings of its own in the handles.
        mode.Get() = dialog.hDevMode;
        names.Get() = dialog.hDevNames;
        if (!chosen) return nullptr; // Cancel
        if (!dialog.hDC) throw std::runtime_error(page::kPrinterNotValid);
        return dialog.hDC;
    };
}

void DrawCard(HDC printer, const TFinishedRound& round, const std::wstring& date)
{
    HFONT titleFont = CertificateFont(printer, card::kTitlePointSize);
    HFONT lineFont = CertificateFont(printer, card::kLinePointSize);
    const TLineWidths widths(printer, lineFont);
    card::TCardMeasures measures;
    measures.PageWidth = GetDeviceCaps(printer, HORZRES);
    measures.PageHeight = GetDeviceCaps(printer, VERTRES);
    measures.TitleHeight = TextHeight(printer, titleFont);
    measures.LineHeight = TextHeight(printer, lineFont);
    measures.Widths = &widths;

    HGDIOBJ old = SelectObject(printer, lineFont);
    // -1 means that no page has been started. The inner loop closes and opens pages until the
    // line's page is reached: from page 0 to a line on page 2 it ends 0, starts and ends 1, then
    // starts 2. Lines must come in page order, since one for an earlier page would be drawn on the
    // current page.
    int page = -1;
    for (const card::TCardLine& line : card::CardLines(round, Utf8(date), measures)) {
        for (; page < line.Page; ++page) {
            if (page >= 0) EndPage(printer);
            StartPage(printer);
            SetBkMode(printer, TRANSPARENT);
            SetTextAlign(printer, TA_TOP | TA_LEFT);
        }
        SelectObject(printer, line.Font == card::TFont::Title ? titleFont : lineFont);
        const std::wstring text = Wide(line.Text);
        TextOutW(printer, line.X, line.Y, text.c_str(), static_cast<int>(text.size()));
    }
    if (page >= 0) EndPage(printer);
    // The fonts must be out of the context before they are deleted.
    SelectObject(printer, old);
    DeleteObject(titleFont);
    DeleteObject(lineFont);
}

void PrintCard(HWND owner, const TFinishedRound& round, const TPrintDialog& dialog)
{
    const TOwnedDc dc(dialog(owner));
    if (!dc.Get()) return;
    // Declared after the context, so it is destroyed first: the job ends while its context still
    // exists, also when drawing throws.
    const TCardJob job(dc.Get());
    DrawCard(dc.Get(), round, ShortDateToday());
}

} // namespace lumarek::win32
