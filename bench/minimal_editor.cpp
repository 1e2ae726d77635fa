// The least a Qt + QScintilla editor window costs: one main window with one editor, shown, then the
// program quits as soon as its event loop is idle, as Kestrava does under KESTRAVA_QUIT_WHEN_IDLE.

#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QMainWindow>
#include <QTimer>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setCentralWidget(new QsciScintilla(&window));
    window.show();
    QTimer::singleShot(0, &app, &QCoreApplication::quit);
    return QApplication::exec();
}
