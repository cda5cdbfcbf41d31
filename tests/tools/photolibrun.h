#pragma once

#include "support/fovadev.h"
#include "support/tempenv.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <gtest/gtest.h>

namespace fovatest {

// The photo library's own tool, built beside fova-dev.
inline DevRun photolibTool(const QStringList& args)
{
    return runProgram(QFileInfo(fovaDevPath()).absolutePath() + QStringLiteral("/fova-photolib"), args);
}

// The live assets of the configured library, as the owner's tool lists them.
inline QJsonArray liveAssets()
{
    return QJsonDocument::fromJson(photolibTool({QStringLiteral("list"), QStringLiteral("--json")}).out).array();
}

// The "message" of a fova-dev run's last line.
inline QString lastMessage(const DevRun& run)
{
    return QJsonDocument::fromJson(run.out.trimmed().split('\n').last()).object().value(QStringLiteral("message")).toString();
}

// The library of tests/data/photolib/<fixture> made as <root>/D.photoslibrary, chosen and granted
// by the owner's tool.
inline void makeGrantedLibrary(const TempEnv& env, const QString& fixture)
{
    const QString spec = qEnvironmentVariable("FOVA_SOURCE_DIR") + QStringLiteral("/tests/data/photolib/") + fixture;
    const QString dir = env.root() + QStringLiteral("/D.photoslibrary");
    for (const QStringList& step : {QStringList{QStringLiteral("fixture"), spec, dir}, QStringList{QStringLiteral("use"), dir},
                                    QStringList{QStringLiteral("access"), QStringLiteral("grant")}}) {
        const DevRun r = photolibTool(step);
        ASSERT_EQ(r.code, 0) << step.join(u' ').toStdString() << ": " << r.err.toStdString();
    }
}

}  // namespace fovatest
