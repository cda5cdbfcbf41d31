#include "platform/bus/singleinstance.h"
#include "ui/commandline.h"
#include "ui/fovaapp.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Relative paths are made absolute here, before a running copy gets them.
    const CommandLine line = CommandLine::read();
    // A later start hands its URLs to the running copy and ends; nothing of its own is built.
    SingleInstance instance;
    if (instance.start(line.uris(), line.platformData) == SingleInstance::Role::forwarded)
        return 0;
    FovaApp fova(line);
    fova.serve(instance);
    return fova.exec();
}
