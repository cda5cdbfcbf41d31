#pragma once

#include "support/fovadev.h"
#include "support/tempenv.h"

#include <QDir>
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

// Every album of the configured library as the owner's tool lists it: "folder › … › album: count".
inline void albumsBelow(const QJsonArray& nodes, const QString& prefix, QStringList& out)
{
    for (const QJsonValue& v : nodes) {
        const QJsonObject n = v.toObject();
        const QString here = prefix + n.value(QStringLiteral("title")).toString();
        if (n.value(QStringLiteral("kind")) == QStringLiteral("folder"))
            albumsBelow(n.value(QStringLiteral("children")).toArray(), here + QStringLiteral(" › "), out);
        else
            out << here + QStringLiteral(": ") + QString::number(n.value(QStringLiteral("count")).toInt());
    }
}

inline QStringList albumTree()
{
    const DevRun listed = photolibTool({QStringLiteral("albums"), QStringLiteral("--json")});
    EXPECT_EQ(listed.code, 0) << listed.err.toStdString();
    QStringList tree;
    albumsBelow(QJsonDocument::fromJson(listed.out).array(), QString(), tree);
    return tree;
}

// The library of the fixture (a name in tests/data/photolib/, or the absolute path of a spec) made
// as <root>/D.photoslibrary, chosen and granted by the owner's tool.
inline void makeGrantedLibrary(const TempEnv& env, const QString& fixture)
{
    const QString spec = QDir::isAbsolutePath(fixture)
                             ? fixture
                             : qEnvironmentVariable("FOVA_SOURCE_DIR") + QStringLiteral("/tests/data/photolib/") + fixture;
    const QString dir = env.root() + QStringLiteral("/D.photoslibrary");
    for (const QStringList& step : {QStringList{QStringLiteral("fixture"), spec, dir}, QStringList{QStringLiteral("use"), dir},
                                    QStringList{QStringLiteral("access"), QStringLiteral("grant")}}) {
        const DevRun r = photolibTool(step);
        ASSERT_EQ(r.code, 0) << step.join(u' ').toStdString() << ": " << r.err.toStdString();
    }
}

}  // namespace fovatest
