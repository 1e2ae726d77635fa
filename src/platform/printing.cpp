#include "platform/printing.h"

#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>

namespace kestrava {

DialogPrinting::DialogPrinting() : m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution)) {}

DialogPrinting::~DialogPrinting() = default;

bool DialogPrinting::print(QWidget *parent, const QTextDocument &document, const QString &title)
{
    QPrintDialog impri(m_printer.get(), parent);
    impri.setObjectName(QStringLiteral("impri"));
    if (impri.exec() != QDialog::Accepted)
        return false;
    m_printer->setDocName(title);
    document.print(m_printer.get());
    return true;
}

void DialogPrinting::setUp(QWidget *parent)
{
    QPageSetupDialog setup(m_printer.get(), parent);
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
