#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>

#include <optional>

// fova-photolib: the library owner's tool. It works on the library without asking for consent:
// the files are the owner's.
namespace photolibtool {

struct Context {
    std::optional<QString> library;  // --library DIR for this run
    QTextStream& out;
    QTextStream& err;

    // The library to work on: --library, else the configured one, else the default folder.
    QString libraryFolder() const;
    // Prints "Hata: <text>" and gives the exit code 1.
    int fail(const QString& text) const;
};

int create(const QStringList& args, Context& c);
int info(const QStringList& args, Context& c);
int list(const QStringList& args, Context& c);
int fixture(const QStringList& args, Context& c);
int use(const QStringList& args, Context& c);
int access(const QStringList& args, Context& c);
int image(const QStringList& args, Context& c);

// A time stamp as ISO 8601 UTC text (milliseconds only when there are some).
QString isoText(double seconds);

}  // namespace photolibtool
