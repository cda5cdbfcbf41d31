// Stand-ins until the group and quality builders land; those files replace this one.
#include "core/photos/photosstore.h"

void PhotosStore::buildExact() {}
void PhotosStore::buildSimilar() {}
void PhotosStore::buildVideos() {}
void PhotosStore::buildQuality() {}
void PhotosStore::buildFaces() {}
