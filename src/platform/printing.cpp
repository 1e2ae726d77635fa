#include "platform/printing.h"

#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>

namespace kestrava {

DialogPrinting::DialogPrinting() = default;

QPrinter *DialogPrinting::printer()
{
    // Setting a printer up asks the print system for its printers: done when first needed, not at
    // start-up. The one printer then keeps the user's choices for the whole run.
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return m_printer.get();
}

DialogPrinting::~DialogPrinting() = default;

bool DialogPrinting::print(QWidget *parent, const QTextDocument &document, const QString &title)
{
    QPrintDialog impri(printer(), parent);
    impri.setObjectName(QStringLiteral("impri"));
    if (impri.exec() != QDialog::Accepted)
        return false;
    printer()->setDocName(title);
    document.print(printer());
    return true;
}

void DialogPrinting::setUp(QWidget *parent)
{
    QPageSetupDialog setup(printer(), parent);
    setup.setObjectName(QStringLiteral("setup"));
    setup.exec();
}

bool PdfPrinting::print(QWidget *, const QTextDocument &document, const QString &title)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(m_path);
    printer.setDocName(title);
    document.print(&printer);
    ++m_jobs;
    m_title = title;
    m_html = document.toHtml();
    return true;
}

} // namespace kestrava
