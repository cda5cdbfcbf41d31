#pragma once

#include <QtGlobal>

#include <sqlite3.h>

namespace benchsupport {

// The columns the layer's asset fetch reads, in one statement over `asset a` and `resource r`.
constexpr const char* kAssetColumns =
    "a.pk, a.local_id, a.media_type, a.media_subtypes, a.source_type, a.creation_date, a.modification_date,"
    " a.pixel_width, a.pixel_height, a.duration, a.latitude, a.longitude, a.burst_id, a.favorite, a.hidden,"
    " a.added_date, a.trashed_date, r.ordinal, r.type, r.original_filename, r.file_size, r.file_ext";

// Steps the statement to its end, reading every column the way the layer's loader does; resets it.
inline qint64 stepAll(sqlite3_stmt* s)
{
    qint64 sum = 0;
    while (sqlite3_step(s) == SQLITE_ROW) {
        const int n = sqlite3_column_count(s);
        for (int c = 0; c < n; ++c) {
            switch (sqlite3_column_type(s, c)) {
            case SQLITE_INTEGER:
                sum += sqlite3_column_int64(s, c);
                break;
            case SQLITE_FLOAT:
                sum += qint64(sqlite3_column_double(s, c));
                break;
            case SQLITE_TEXT:
                sum += sqlite3_column_bytes(s, c) + (sqlite3_column_text(s, c) ? 1 : 0);
                break;
            default:
                break;
            }
        }
    }
    sqlite3_reset(s);
    return sum;
}

}  // namespace benchsupport
