#pragma once
// Looking at the active document as a web page: its "Aperçu" sheet (the panel `WebApercu`, a strip
// `Panel1` of five buttons over the embedded browser), F5, the default browser (F4), the external
// browsers of the pop-up menu `nav` (Ctrl+F1 to Ctrl+F3), and the resolution test in the browser
// window TForm35. Each preview writes the editor's text to a temporary file (preview_files.h); the
// document itself is neither saved nor renamed, and only files this run wrote are ever deleted.

#include "workspace/preview_files.h"
#include "workspace/window_services.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <functional>

class QAction;
class QMenu;
class QToolButton;

namespace kestrava {

class TForm35;
class WebView;

// The main window's controls that are unavailable while a document shows its "Aperçu" sheet.
struct PreviewControls
{
    QWidget &toolBand;
    QWidget &sidePanel;
    QWidget &closeButton;
};

class PreviewCommands : public QObject
{
    Q_OBJECT
public:
    PreviewCommands(
        const WindowServices &services, const PreviewControls &controls, std::function<TForm35 *()> makeBrowserWindow);

    // Names and shows the browsers' items from "nav1"-"nav3" and "nomnav1"-"nomnav3".
    void refreshBrowsers();
    // Deletes the file of the last preview when this run wrote it (before every preview, when the
    // options are closed, at exit).
    void deletePreviewFile();
    // At exit: the last preview's file and the private previews.
    void cleanUpAtExit();

    QString previewFile() const { return m_previewFile; }
    // The panel `WebApercu` and the browser window: made on first use.
    QWidget *panel() const { return m_panel; }
    WebView *sheetBrowser() const { return m_web; }
    TForm35 *browserWindow();

    void showDefaultBrowser();
    void showExternalBrowser(int k);
    void testResolution(int choice);

private:
    void followSheet(int slot);
    void startSheetPreview(int slot);
    void endSheetPreview();
    void makePanel();
    void setCommandsAvailable(bool available);
    // Writes the active document's text to the plan's file; false (after the message) when it fails.
    bool writePreview(const PreviewPlan &plan);
    PreviewPlan plan(PreviewWay way) const;
    void remember(const QString &file);

    WindowServices m_services;
    PreviewControls m_controls;
    std::function<TForm35 *()> m_makeBrowserWindow;
    TForm35 *m_browserWindow = nullptr;
    QWidget *m_panel = nullptr;
    WebView *m_web = nullptr;
    QToolButton *m_resolutionButton = nullptr;
    int m_previewing = 0; // the slot whose "Aperçu" sheet is shown, 0 when none
    int m_panelSlot = 0; // the slot whose "Aperçu" sheet holds the panel
    QString m_previewFile;
    QSet<QString> m_written; // files this run wrote and has not deleted
    QList<QPointer<QAction>> m_disabled;
};

} // namespace kestrava
