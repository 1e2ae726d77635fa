#pragma once
// Printing a formatted document: the desktop's print and printer set-up dialogs and one print job per
// document, or, for tests, a PDF file written without any dialog.

#include <QString>
#include <memory>

class QPrinter;
class QTextDocument;
class QWidget;

namespace kestrava {

class PrintService
{
public:
    virtual ~PrintService() = default;
    // Asks which printer to use; when confirmed prints `document` as one job named `title`. True when printed.
    virtual bool print(QWidget *parent, const QTextDocument &document, const QString &title) = 0;
    // The printer set-up (paper, orientation, margins) kept for the next print.
    virtual void setUp(QWidget *parent) = 0;
};

// The system's print dialog and page set-up dialog over one printer kept for the run.
class DialogPrinting final : public PrintService
{
public:
    DialogPrinting();
    ~DialogPrinting() override;
    bool print(QWidget *parent, const QTextDocument &document, const QString &title) override;
    void setUp(QWidget *parent) override;

private:
    QPrinter *printer();

    std::unique_ptr<QPrinter> m_printer;
};

// Prints to a PDF file without asking; what was printed is kept for checking.
class PdfPrinting final : public PrintService
{
public:
    explicit PdfPrinting(QString path) : m_path(std::move(path)) { }
    bool print(QWidget *parent, const QTextDocument &document, const QString &title) override;
    void setUp(QWidget *) override { ++m_setUps; }

    int jobs() const { return m_jobs; }
    int setUps() const { return m_setUps; }
    QString lastTitle() const { return m_title; }
    QString lastHtml() const { return m_html; }

private:
    QString m_path;
    int m_jobs = 0;
    int m_setUps = 0;
    QString m_title;
    QString m_html;
};

} // namespace kestrava
