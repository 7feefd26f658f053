#pragma once

// One print job on a printer.

#include <QPainter>

class QPrinter;

namespace lumarek {

// One print job on a printer, with the painter that draws it. The constructor
// begins it and throws std::runtime_error("Printer selected is not valid") when
// the printer cannot be opened; End() ends it. A job left without End(), when an
// error cuts the drawing short, is aborted and its painter closed, so the printer
// never stays in its printing state.
class TPrintJob {
public:
    explicit TPrintJob(QPrinter& printer);
    ~TPrintJob();
    TPrintJob(const TPrintJob&) = delete;
    TPrintJob& operator=(const TPrintJob&) = delete;

    QPainter& Painter() { return painter_; }
    void End();

private:
    QPrinter& printer_;
    QPainter painter_;
};

} // namespace lumarek
