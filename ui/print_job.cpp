/*
 * Opens a printer for painting on construction and closes it in End() or, for an unfinished job,
 * in the destructor.
 */
#include "print_job.h"

#include "certificate_page.h"

#include <QPrinter>

#include <stdexcept>

namespace lumarek {

TPrintJob::TPrintJob(QPrinter& printer) : printer_(printer)
{
    if (!printer_.isValid() || !painter_.begin(&printer_)) throw std::runtime_error(page::kPrinterNotValid);
}

TPrintJob::~TPrintJob()
{
    // After End() the painter is inactive, so a finished job is not aborted.
    if (!painter_.isActive()) return;
    printer_.abort();
    painter_.end();
}

void TPrintJob::End() { painter_.end(); }

} // namespace lumarek
