#pragma once

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUuid>

// The Photos engine's prepared work, shown in a sheet for confirmation and handed back to be
// carried out. Plain values, never stored.

// A deletion: the assets the engine knows of those asked for, in the caller's order.
struct DeletePlan {
    QUuid id = QUuid::createUuid();
    QString title;      // the caller's, shown as given
    QStringList items;  // asset identifiers
    qint64 bytes = 0;   // sum of their file sizes
};

// A filing of assets into albums under the application's top folder.
struct AlbumPlan {
    // One album to fill. Compared and hashed over all four fields.
    struct Entry {
        QUuid id = QUuid::createUuid();
        QStringList path;   // folder titles below the top folder, outermost first
        QString album;      // the album's title in the innermost folder
        QStringList items;  // asset identifiers in the order added; one can stand twice

        friend bool operator==(const Entry&, const Entry&) = default;
    };

    QUuid id = QUuid::createUuid();
    QList<Entry> entries;

    // Distinct assets over all entries: one filed into five albums counts once.
    qsizetype total() const
    {
        QSet<QString> seen;
        for (const Entry& e : entries)
            for (const QString& i : e.items)
                seen.insert(i);
        return seen.size();
    }
};

inline size_t qHash(const AlbumPlan::Entry& e, size_t seed = 0)
{
    QtPrivate::QHashCombine combine;
    seed = combine(seed, e.id);
    seed = combine(seed, e.path.size());
    for (const QString& p : e.path)
        seed = combine(seed, p);
    seed = combine(seed, e.album);
    seed = combine(seed, e.items.size());
    for (const QString& i : e.items)
        seed = combine(seed, i);
    return seed;
}
