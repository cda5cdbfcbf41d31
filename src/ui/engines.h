#pragma once

class Journal;
class Library;
class PhotosPort;
class ThumbCache;
namespace settings {
class Store;
}

// The engines the frame's views, the sheets and the test mode read and drive, by reference. The host
// (the application, the view lab, a test) owns them and keeps them alive longer than every holder of
// this value; a view keeps the references it needs and never reaches for the shared instances. UI
// thread only.
struct Engines {
    Library& library;
    Journal& journal;
    PhotosPort& photos;
    settings::Store& store;
    ThumbCache& thumbs;
};
