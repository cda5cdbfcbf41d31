#include "ui/mainwindow.h"

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("ana"));
    setWindowTitle(QStringLiteral("Fova"));
    auto* content = new QWidget;
    content->setMinimumSize(minimumContent);
    setCentralWidget(content);
    resize(firstSize);
}
