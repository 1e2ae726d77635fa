#pragma once
// Where a preview writes the document's text and what the browser is given, for each way of looking
// at the page: the "Aperçu" sheet, the resolution test window, an external browser, the desktop's
// default browser. One table decides it (preview_files.cpp).

#include <QString>
#include <functional>

namespace kestrava {

enum class PreviewWay { Sheet, Resolution, ExternalBrowser, DefaultBrowser };

// The local server's settings: "UtilServeur", "c_serveur", "a_serveur", "t_serveur".
struct PreviewServer
{
    bool on = false;
    QString folder; // the folder the server serves
    QString address; // the address it is served under
    QString word; // "Php", "Asp", ...: the temporary file's extension, lower-cased
};

struct PreviewPlan
{
    QString file; // the temporary file to write
    QString address; // a web address (file:// or the server's), or for a program the file's path
    bool isPath = false; // `address` is a path handed to a program, not a web address
};

// The plan for a preview of the document `documentPath` ("Sans Titre.htm" when untitled) that
// exists on disk or not. Files of an untitled document go to `privateFolder`. `taken` says whether
// a file of that path belongs to someone else (it exists and this run did not write it): the
// preview then takes "tmp1.htm", "tmp2.htm"... in the same folder, so that relative links still work.
PreviewPlan planPreview(PreviewWay way, const PreviewServer &server, const QString &documentPath, bool documentExists,
    const QString &privateFolder, const std::function<bool(const QString &)> &taken);

// Which entries of the resolution menu ("640 x 480", "800 x600", "1024 x 768") a screen of that
// height offers.
struct ResolutionChoice
{
    const char *caption;
    int width;
    int height;
    int minimumScreenHeight; // offered on screens taller than this
};
inline constexpr ResolutionChoice kResolutions[]
    = { { "640 x 480", 640, 480, 0 }, { "800 x600", 800, 600, 600 }, { "1024 x 768", 1024, 768, 768 } };
bool resolutionOffered(const ResolutionChoice &choice, int screenHeight);

// The resolution and extension window's caption for the document path of the status bar.
QString browserCaption(const QString &documentPath);

} // namespace kestrava
