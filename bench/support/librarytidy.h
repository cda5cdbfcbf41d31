#pragma once

#include "platform/photolib/changeblock.h"
#include "platform/photolib/photolibrary.h"

#include <thread>

namespace benchsupport {

// The first change of a library object also tidies the library (once a day). One small change made
// before a measure, as in a program that has run a while, keeps that tidy out of the time. On a
// thread of its own: the library's changes refuse the UI thread.
inline void tidyBeforeMeasure(photolib::PhotoLibrary& library)
{
    std::thread([&] {
        const photolib::Asset first = library.fetchAssets().objectAt(0);
        library.performChangesAndWait([&](photolib::ChangeBlock& b) { b.changeRequest(first)->setFavorite(true); });
    }).join();
}

}  // namespace benchsupport
