#pragma once

#include "core/library/library.h"
#include "core/media/mediaitem.h"

#include <QDateTime>
#include <QHash>
#include <QLocale>
#include <QScrollArea>

#include <array>
#include <optional>

class Action;
class Card;
class Header;
class PlainLabel;
class QLabel;
class RefreshCoalescer;
class Stat;

// The first screen of folder mode once there is a source (objectName "overview"), in a vertical
// scroll area: the overview's Header with the sources' display names, in source order, joined by
// ", "; four Stat tiles (photos, videos, total size, exact groups); while there are items, the date
// card ("overview.dates": the range of capture dates and, per date source, its count and a share
// bar "overview.bar.<source>" filled orange for the file dates and green otherwise, over all items);
// then "Ne yapmak istersin?" and six Action cards ("overview.action.<section>"). A card opens its
// section when it differs from the shown one; the cards of the three analyses then start their
// job unless it has run (the engine refuses while another job runs). The figures are worked out
// from the engine in one pass over the items per refresh, at most once per event-loop turn. It
// only reads the engine and sets its section. UI thread.
class OverviewView : public QScrollArea {
    Q_OBJECT
public:
    explicit OverviewView(Library& lib, QWidget* parent = nullptr);

    // Everything the screen shows, from one pass over the items.
    struct Figures {
        qint64 photos = 0;  // photo and raw items
        qint64 videos = 0;
        qint64 bytes = 0;   // every item
        qint64 items = 0;
        std::array<qint64, 4> bySource{};  // by DateSource, in datesource::all order
        std::optional<std::pair<QDateTime, QDateTime>> range;
    };
    static Figures figures(const QList<MediaItem>& items);

    // The range as the card writes it: both ends as long dates without the weekday, in the user's
    // time zone, joined by " – ".
    static QString rangeText(const std::pair<QDateTime, QDateTime>& range, const QLocale& locale = QLocale());
    // The detail texts of the exact and places cards.
    static QString exactText(qint64 groups, qint64 waste);
    static QString placesText(qint64 groups);

    // The share bar of a date source: what it shows of what.
    struct Share {
        qint64 value = 0;
        qint64 maximum = 1;
    };
    Share share(DateSource s) const;
    Action* action(Section s) const;
    Stat* stat(int index) const;  // 0 to 3, in screen order
    QWidget* dateCard() const;
    Header* header() const { return header_; }

private:
    void refresh();
    void open(Section s, std::optional<Library::Job> job);

    Library& lib_;
    RefreshCoalescer* refresh_;
    Header* header_;
    std::array<Stat*, 4> stats_{};
    Card* dates_;
    PlainLabel* range_;
    std::array<PlainLabel*, 4> counts_{};  // by DateSource
    std::array<QWidget*, 4> bars_{};
    QHash<Section, Action*> actions_;
};
