#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

// A request another of the maker's applications opened in this application's scheme: the request
// word, the sender's slug and the files handed over that exist here. Plain value, any thread.
struct NuvIstek {
    QString yol;                    // the URL's host in lower case; empty without a host
    std::optional<QString> kaynak;  // the first "kaynak" item's value; none without one or its "="
    QStringList dosyalar;           // absolute paths, in the order of their "dosya" items

    // Reads the URL; none when its scheme is not `sema` (compared without case) or it is invalid.
    // Names and values of the query are fully percent-decoded ("+" stays "+"). A "dosya" item is
    // kept when it has a value that begins with "/", holds no NUL and names something that exists
    // (QFileInfo::exists); a path given twice stands twice. Any existing file or folder counts,
    // "/" included: the host only offers them as sources, and nothing changes without a plan.
    static std::optional<NuvIstek> oku(const QUrl& url, const QString& sema);

    // The sender's display name: the ad of the catalogue entry whose slug is `kaynak` exactly.
    std::optional<QString> kaynakAdi() const;

    bool operator==(const NuvIstek&) const = default;
};
