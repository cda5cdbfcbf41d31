#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>

#include <functional>

// A fova-dev subcommand: registered by a static object in its own file.
namespace devtool {

using Handler = std::function<int(const QStringList& args, QTextStream& out, QTextStream& err)>;

struct Command {
    Command(const char* name, const char* usage, Handler handler);
};

}  // namespace devtool

#define FOVA_DEV_CONCAT2(a, b) a##b
#define FOVA_DEV_CONCAT(a, b) FOVA_DEV_CONCAT2(a, b)
// FOVA_DEV_COMMAND("dates", "dates NAME…", [](const QStringList& args, QTextStream& out, QTextStream& err) { … });
#define FOVA_DEV_COMMAND(name, usage, ...) \
    static const devtool::Command FOVA_DEV_CONCAT(fovaDevCommand_, __LINE__)(name, usage, __VA_ARGS__)
