#pragma once

class Journal;
class Library;
class ThumbCache;
namespace settings {
class Store;
}

// The engines a view or a sheet works on, by reference. The host (the main window, the view lab, a
// test) owns them and keeps them alive longer than every view it makes; a view keeps the references
// it needs and never reaches for the shared instances. The Photos engine joins this list when it
// lands.
struct Engines {
    Library& library;
    Journal& journal;
    settings::Store& store;
    ThumbCache& thumbs;
};
