#pragma once

#include "core/library/library.h"
#include "ui/engines.h"
#include "ui/fovaapp.h"
#include "ui/support/framefixture.h"
#include "ui/testmode/runner.h"
#include "ui/testmode/windowtracker.h"

class PhotosPort;

namespace fovatest {

// A runner over the frame's test engine, writing its snapshots into the temporary folder. Its
// Photos engine is the frame's null port, or `photos` when one is given (it must outlive the rig).
class RunnerRig {
    PhotosPort* photos_;  // first: the runner below is made from it

public:
    explicit RunnerRig(PhotosPort* photos = nullptr) : photos_(photos) {}

    FrameFixture f;
    testmode::WindowTracker windows;
    testmode::Runner runner{engines(), windows, f.env.env.path(QStringLiteral("tmp/durum.json"))};

    Library& lib() { return f.lib(); }
    QString dir(const QString& rel) { return f.env.dir(rel); }

private:
    Engines engines()
    {
        const Engines e = f.app().engines();
        return photos_ ? Engines{e.library, e.journal, *photos_, e.store, e.thumbs} : e;
    }
};

}  // namespace fovatest
