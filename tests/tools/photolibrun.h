#pragma once

#include "support/fovadev.h"
#include "support/tempenv.h"

#include <QFileInfo>
#include <QStringList>

#include <gtest/gtest.h>

namespace fovatest {

// The photo library's own tool, built beside fova-dev.
inline DevRun photolibTool(const QStringList& args)
{
    return runProgram(QFileInfo(fovaDevPath()).absolutePath() + QStringLiteral("/fova-photolib"), args);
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
