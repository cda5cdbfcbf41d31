#include "ui/testmode/commands.h"

#include "core/library/library.h"
#include "platform/settings.h"
#include "ui/testmode/runner.h"

#include <charconv>
#include <cmath>
#include <optional>

namespace testmode {

namespace {

// The whole text as a finite number, read in the C locale whatever the user's locale: "45" and
// "45.5" are numbers; "4,5", " 45", "+45", "nan", "inf" and "1e400" are none.
std::optional<double> finiteNumber(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    const char* begin = bytes.constData();
    const char* end = begin + bytes.size();
    double v = 0;
    const auto [stop, error] = std::from_chars(begin, end, v);
    if (error != std::errc() || stop != end || !std::isfinite(v))
        return std::nullopt;
    return v;
}

}  // namespace

void addJobCommands(Runner& r)
{
    r.add(QStringLiteral("benzer"), [&r](const QString&) { r.engines().library.run(Library::Job::similar); });
    r.add(QStringLiteral("kalite"), [&r](const QString&) { r.engines().library.run(Library::Job::quality); });
    r.add(QStringLiteral("yuz"), [&r](const QString&) { r.engines().library.run(Library::Job::faces); });
    // A value that is no finite number removes the key, so the engine's default applies again: a
    // stored NaN or infinity would be a threshold the settings window cannot show.
    r.add(QStringLiteral("esik"), [&r](const QString& a) {
        const QString key = QStringLiteral("bulanikEsik");
        if (const std::optional<double> v = finiteNumber(a))
            r.engines().store.setDouble(key, *v);
        else
            r.engines().store.remove(key);
        r.engines().library.buildQuality();
    });
}

}  // namespace testmode
