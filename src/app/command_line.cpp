#include "app/command_line.h"

#include "platform/shell.h"

#include <QFile>

#include <cstring>

namespace kestrava {
namespace {

// The toolkit's options that take the next argument as their value ("-style fusion").
bool takesValue(const char *option)
{
    // "-style" and "--style" are the same option to the toolkit.
    const char *name = option + (option[1] == '-' ? 2 : 1);
    if (std::strchr(name, '='))
        return false;
    static constexpr const char *kWithValue[] = { "platform", "platformpluginpath", "platformtheme", "plugin",
        "qwindowgeometry", "qwindowicon", "qwindowtitle", "display", "geometry", "title", "name", "style", "stylesheet",
        "session", "visual", "qmljsdebugger", "fontengine" };
    for (const char *known : kWithValue) {
        if (std::strcmp(name, known) == 0)
            return true;
    }
    return false;
}

} // namespace

CommandLine splitCommandLine(int argc, char **argv)
{
    CommandLine line;
    if (argc < 1)
        return line;
    line.toolkitArguments.push_back(argv[0]);
    int k = 1;
    for (; k < argc; ++k) {
        const char *argument = argv[k];
        if (std::strcmp(argument, "--") == 0) {
            ++k;
            break;
        }
        if (argument[0] != '-' || argument[1] == '\0')
            break; // the first file ("-" alone is a name too)
        line.toolkitArguments.push_back(argv[k]);
        if (takesValue(argument) && k + 1 < argc)
            line.toolkitArguments.push_back(argv[++k]);
    }
    for (; k < argc; ++k) {
        if (argv[k][0] != '\0')
            line.files.append(QFile::decodeName(argv[k]));
    }
    // QApplication expects argv[argc] to be null.
    line.toolkitArguments.push_back(nullptr);
    return line;
}

QStringList absoluteFiles(const QStringList &files)
{
    QStringList absolute;
    absolute.reserve(files.size());
    for (const QString &file : files)
        absolute.append(shell::absolutePath(file));
    return absolute;
}

} // namespace kestrava
