// fova-bench-photos: the Photos engine's measures, one mode each, for run.sh.
//   fova-bench-photos --cache FILE   the analysis cache file (FILE made by `fova-dev pcache sample`)
#include "modes.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() == 2 && args[0] == QLatin1String("--cache"))
        return benchphotos::cache(args[1]);
    std::fprintf(stderr, "usage: fova-bench-photos --cache FILE\n");
    return 2;
}
