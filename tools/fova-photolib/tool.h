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
int import(const QStringList& args, Context& c);
int trash(const QStringList& args, Context& c);
int restore(const QStringList& args, Context& c);
int purge(const QStringList& args, Context& c);
int favorite(const QStringList& args, Context& c);
int hide(const QStringList& args, Context& c);
int albums(const QStringList& args, Context& c);
// Exit code 1 also when the check finds a problem.
int check(const QStringList& args, Context& c);
// Exit code 0 after the count of changes, 1 at the time-out.
int watch(const QStringList& args, Context& c);
int image(const QStringList& args, Context& c);

// A time stamp as ISO 8601 UTC text (milliseconds only when there are some).
QString isoText(double seconds);

// Removes the flag from the arguments; true when it was there.
bool takeFlag(QStringList& args, const char* flag);
// The arguments left over after the known ones; an error text when there is one too many.
std::optional<QString> extra(const QStringList& args);

}  // namespace photolibtool
