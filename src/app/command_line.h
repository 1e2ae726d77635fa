#pragma once
// Kestrava's command line: the toolkit's own options come first, then the files to open. Everything
// after "--", and everything after the first file, is a file, even when it looks like an option
// ("-reverse" is a name like any other there), so the toolkit never sees those arguments.

#include <QStringList>

#include <vector>

namespace kestrava {

struct CommandLine
{
    // The program name and the toolkit's options, for QApplication (pointers into the given argv).
    std::vector<char *> toolkitArguments;
    // The files named, in order, as given (relative names are not resolved here).
    QStringList files;
};

CommandLine splitCommandLine(int argc, char **argv);

// The files as absolute paths, resolved in this process's working folder.
QStringList absoluteFiles(const QStringList &files);

} // namespace kestrava
