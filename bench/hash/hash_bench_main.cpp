// Hashes the files given, one after another, and prints the lines sha256sum prints, so the bench
// script can compare both the output and the time.
#include "core/media/analyzer.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    int rc = 0;
    for (const QString& f : app.arguments().mid(1)) {
        const auto h = Analyzer::sha256(f);
        if (!h) {
            QTextStream(stderr) << "unreadable: " << f << "\n";
            rc = 1;
            continue;
        }
        out << *h << "  " << f << "\n";
    }
    return rc;
}
