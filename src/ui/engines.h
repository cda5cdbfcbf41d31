#pragma once

class Journal;
class Library;
class PhotosPort;
namespace settings {
class Store;
}

// The engines the frame's views and the test mode read and drive, by reference. They outlive every
// holder of this value; UI thread only.
struct Engines {
    Library& library;
    Journal& journal;
    PhotosPort& photos;
    settings::Store& store;
};
