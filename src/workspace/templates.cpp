/*
 * Holds the tables of document kinds and template kinds, and finds, reads and writes the template
 * files that can replace a kind's starting text. The template word links them: lower-cased and
 * followed by kExtension, it names a file in the "modele" folder. Reading goes through
 * findTemplateFile, which tolerates other letter cases, while writeTemplate goes straight to the
 * lower-case name and looks at the format of a file already there. Nothing is cached, so a
 * template changed on disk is seen by the next read. ensureTemplateFolder has to succeed before a
 * first write can.
 */
#include "workspace/templates.h"

#include "platform/text_file.h"

#include <QDir>
#include <QFileInfo>

namespace kestrava {
namespace {

// Empty strings carry meaning here: an empty documentName makes opensWizard true, and an empty
// templateWord makes hasTemplate refuse the kind. The table lives for the whole run, so the span
// and pointers handed out below stay valid and are not to be freed.
constexpr DocumentKind kDocumentKinds[] = {
    { "ASP", "   Asp", "Asp21", "Sans Titre.asp", "asp", "<%\n\n\n%>", "text-x-script" },
    { "Cfml", "   Cfml", "Cfml4", "Sans Titre.cfml", "cfml", "", "text-x-script" },
    { "Css", "   Css", "Css1", "Sans Titre.css", "css", "", "text-css" },
    { "Standard", "   Standard", "Html21", "Sans Titre.htm", "html",
        "<html>\n<head>\n\t<title></title>\n</head>\n\n<body>\n\n\n</body>\n\n</html>", "text-html" },
    { "Assistant", "   Assistant", "Assistant11", "", "", "", "tools-wizard" },
    { "Java", "   Java", "Java11", "Sans Titre.java", "java",
        "import java.applet.*;\nimport java.awt.*;\n\npublic class MonApplet extends Applet {\n\n}", "text-x-java" },
    { "Javascript", "   Javascript", "JSnouveau", "Sans Titre.js", "script", "", "application-javascript" },
    { "Jsp", "   Jsp", "Jsp1", "Sans Titre.jsp", "jsp", "", "text-x-script" },
    { "Perl", "   Perl        ", "Perl11", "Sans Titre.pl", "perl", "#!/usr/bin/perl", "application-x-perl" },
    { "Php", "   Php", "Php31", "Sans Titre.php", "php", "<?\n\n\n?>", "application-x-php" },
    { "Sql", "   Sql", "Sql11", "Sans Titre.sql", "sql", "CREATE TABLE Nom (\n\n\n);", "text-x-sql" },
    { "Txt", "   Txt", "Txt11", "Sans Titre.txt", "", "", "text-plain" },
    { "Vbs", "   Vbs          ", "Vbs1", "Sans Titre.vbs", "vbs", "", "text-x-script" },
    { "Wml", "   Wml", "Wml11", "Sans Titre.wml", "wml",
        "<?xml version=\"1.0\"?>\n"
        "\n"
        "<!DOCTYPE wml PUBLIC \"-//WAPFORUM//DTD WML 1.1//EN\" \"http://www.wapforum.org/DTD/wml_1.1.xml\">\n"
        "\n"
        "<wml>\n"
        "  <card id=\"\" title=\"\">\n"
        "\n"
        "  </card>\n"
        "</wml>",
        "text-xml" },
    { "Xhtml", "   Xhtml", "Xhtml11", "Sans Titre.xhtml", "xhtml",
        // The public identifier and DTD path are written as Kestrava always wrote them, oddities included.
        "<!DOCTYPE html PUBLIC \"-//w3c//DTD XHTML1.0 Transitional//EN\" \"DTD/xhml1-transitional.dtd\">\n"
        "\n"
        "<html xmlns=\"http://www.w3.org/1999/xhtml\">\n"
        "\n"
        "<head>\n"
        "\t<title></title>\n"
        "</head>\n"
        "\n"
        "<body>\n"
        "\n"
        "\n"
        "</body>\n"
        "\n"
        "</html>",
        "text-html" },
    { "Xml", "   Xml", "Xml11", "Sans Titre.xml", "xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>", "text-xml" },
};

// Each word must equal a templateWord of kDocumentKinds, or the saved file would not be found for
// that kind: "Html" saves under "html", which is the word of "Standard". Changing a word also
// leaves files saved under the old one unfound.
constexpr TemplateKind kTemplateKinds[] = {
    { "Asp", "asp", "mAsp1", "Fichier enregistrer en tant que modéle Asp" },
    { "Cfml", "cfml", "mCfml5", "Fichier enregistré en tant que modéle Cfml" },
    { "Css", "css", "mCss2", "Fichier enregistré en tant que modéle Css" },
    { "Html", "html", "mHtml2", "Fichier enregistré en tant que modéle Html" },
    { "Java", "java", "mJava1", "Fichier enregistré en tant que modéle Java" },
    { "Javascript", "script", "mJavascript3", "Fichier enregistré en tant que modéle Javascript" },
    { "Jsp", "jsp", "mJsp3", "Fichier enregistré en tant que modéle Jsp" },
    { "Perl", "perl", "mPerl1", "Fichier enregistré en tant que modéle Perl" },
    { "Php", "php", "mPhp1", "Fichier enregistré en tant que modéle Php" },
    { "Sql", "sql", "mSql1", "Fichier enregistré en tant que modéle Sql" },
    { "Vbs", "vbs", "mVbs2", "Fichier enregistré en tant que modéle vbs" },
    { "Wml", "wml", "mWml1", "Fichier enregistré en tant que modéle Wml" },
    { "Xhtml", "xhtml", "mXhtml1", "Fichier enregistré en tant que modéle Xhtml" },
    { "Xml", "xml", "mXml1", "Fichier enregistré en tant que modéle Xml" },
};

const QString kExtension = QStringLiteral(".kvm");

// Refuses the empty word and "Txt" in any letter case. Other words pass without being checked
// against kTemplateKinds; an unknown one just finds no file when read.
bool hasTemplate(const QString &word)
{
    return !word.isEmpty() && word.compare(QLatin1String("Txt"), Qt::CaseInsensitive) != 0;
}

} // namespace

std::span<const DocumentKind> documentKinds()
{
    return kDocumentKinds;
}

// The comparison is exact, case and spaces included: "Css" is found, "css" and the menu's "   Css"
// are not and give null.
const DocumentKind *documentKindByCaption(const QString &caption)
{
    for (const DocumentKind &kind : kDocumentKinds) {
        if (caption == QString::fromUtf8(kind.caption))
            return &kind;
    }
    return nullptr;
}

std::span<const TemplateKind> templateKinds()
{
    return kTemplateKinds;
}

QString templateFolder(const QString &dataDir)
{
    return QDir(dataDir).filePath(QStringLiteral("modele"));
}

QString findTemplateFile(const QString &dataDir, const QString &word)
{
    // Checked when reading as well as when writing, so that a "txt.kvm" put in the folder by hand
    // does not become a template.
    if (!hasTemplate(word))
        return {};
    const QDir folder(templateFolder(dataDir));
    const QString name = word.toLower() + kExtension;
    // The lower-case name Kestrava writes comes first, so a save always wins over a file named otherwise.
    if (QFileInfo(folder.filePath(name)).isFile())
        return folder.filePath(name);
    // Finds a file such as "Php.KVM" where the file system tells letter cases apart. Hidden and
    // System add entries that QDir would otherwise leave out, and the sort by name keeps the
    // choice stable when several names differ only in case.
    const QStringList entries = folder.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString &entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return folder.filePath(entry);
    }
    return {};
}

std::optional<QByteArray> readTemplate(const QString &dataDir, const QString &word, QString *error)
{
    const QString path = findTemplateFile(dataDir, word);
    // Having no template is not a failure: *error is left untouched, so a caller that starts with
    // an empty message can tell this from a file that could not be read.
    if (path.isEmpty())
        return std::nullopt;
    const TextReadResult read = readTextFile(path);
    if (!read.ok) {
        if (error)
            *error = read.error;
        return std::nullopt;
    }
    return read.editorBytes;
}

bool writeTemplate(const QString &dataDir, const QString &word, const QByteArray &editorBytes, QString *error)
{
    if (!hasTemplate(word)) {
        if (error)
            *error = QStringLiteral("Aucun modèle pour « %1 »").arg(word);
        return false;
    }
    // A "Php.KVM" that findTemplateFile would accept is neither replaced nor consulted for its
    // format on a case-sensitive file system; "php.kvm" is written beside it and is found first
    // from then on.
    const QString path = QDir(templateFolder(dataDir)).filePath(word.toLower() + kExtension);
    // A template the user keeps in Windows-1252 stays so, as long as the new text fits in it.
    if (QFileInfo(path).isFile()) {
        const TextReadResult old = readTextFile(path);
        if (old.ok && old.format.encoding == TextEncoding::Windows1252) {
            bool lossless = true;
            // The bytes are kept only if the flag is still true afterwards. A Greek alpha, for
            // instance, has no place in Windows-1252, so these bytes are dropped and the steps
            // below decide.
            const QByteArray bytes = toFileBytes(editorBytes, old.format, &lossless);
            if (lossless)
                return writeFileAtomically(path, bytes, error);
        }
        // Passing the old format on keeps the byte order mark, which the plain write below would
        // not add.
        if (old.ok && old.format.bom)
            return writeTextFile(path, editorBytes, old.format, error);
    }
    // Reached for a new file, for an old one that could not be read, and when no earlier format is
    // to be kept: the editor's bytes go out unchanged.
    return writeFileAtomically(path, editorBytes, error);
}

bool ensureTemplateFolder(const QString &dataDir)
{
    // mkpath also succeeds when the folder already exists, so this can be called before every
    // save.
    return QDir().mkpath(templateFolder(dataDir));
}

} // namespace kestrava
