/*
 * Checks the built-in city table and the label given to a coordinate: the nearest city's name up
 * close, the name with "yakını" further out, and rounded coordinates beyond that. The labels are
 * checked once under the locale in force and once under a Turkish one, whose decimal comma could
 * otherwise leak into parsing or formatting. A last test settles which city wins when two are
 * equally near.
 */
#include "core/media/places.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>

namespace {

// A latitude `km` due south of `lat` on the same meridian: the haversine distance of a pure
// latitude offset is exactly D · Δφ / 2.
double southBy(double lat, double km)
{
    // km / 12742 is half the angle in radians; doubling it and dividing by π/180 gives degrees. 70
    // km comes to about 0.63° of latitude.
    return lat - 2 * (km / 12742) / 0.017453292519943295;
}

// Switches both locales for the life of the object and puts them back on destruction, so a failed
// check can't leave the next test under Turkish rules.
class Locale {
public:
    // Both the C library's locale (printf, strtod) and Qt's default one (QLocale-based formatting).
    explicit Locale(const char* name) : old_(std::setlocale(LC_ALL, nullptr))
    {
        // When the locale isn't installed the C library keeps its old one, and ok() tells the
        // caller. Qt's default is changed either way, and the destructor restores both.
        ok_ = std::setlocale(LC_ALL, name) != nullptr;
        QLocale::setDefault(QLocale(QString::fromLatin1(name)));
    }
    ~Locale()
    {
        std::setlocale(LC_ALL, old_.c_str());
        QLocale::setDefault(oldQt_);
    }
    bool ok() const { return ok_; }

private:
    // Holds a copy, because a later setlocale call may change the text behind the pointer.
    std::string old_;
    // A default-constructed QLocale takes on the current default. Members are initialised before
    // the constructor body runs, so this captures the locale from before the switch.
    QLocale oldQt_;
    bool ok_ = false;
};

void expectNames()
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The rows straddle the two limits, at 70 and 200 km. Beyond 200 km each coordinate is rounded
    // to a quarter degree, halves going away from zero: 0.125 is 0.5 steps and becomes 0.25, and
    // -179.875 is -719.5 steps and becomes -180.00. NaN has no nearest city, so it ends up in the
    // coordinate form too.
    struct Case {
        const char* name;
        double lat;
        double lon;
        QString expected;
    } cases[] = {
        {"the table point", 39.93, 32.86, QStringLiteral("Ankara")},
        {"10 km from Ankara", southBy(39.93, 10), 32.86, QStringLiteral("Ankara")},
        {"69.9 km from Ankara", southBy(39.93, 69.9), 32.86, QStringLiteral("Ankara")},
        {"70.1 km from Ankara", southBy(39.93, 70.1), 32.86, QStringLiteral("Ankara yakını")},
        {"150 km from Cairo", southBy(30.04, 150), 31.24, QStringLiteral("Cairo yakını")},
        {"199.9 km from Cairo", southBy(30.04, 199.9), 31.24, QStringLiteral("Cairo yakını")},
        {"200.1 km from Cairo", southBy(30.04, 200.1), 31.24, QStringLiteral("28.25°, 31.25°")},
        {"open sea, south and west", -40.1, -25.37, QStringLiteral("-40.00°, -25.25°")},
        {"half up away from zero", 0.125, -179.875, QStringLiteral("0.25°, -180.00°")},
        {"half down away from zero", -0.125, 179.625, QStringLiteral("-0.25°, 179.75°")},
        {"no finite distance", nan, nan, QStringLiteral("nan°, nan°")},
        {"London across the meridian", 51.5, 0.1, QStringLiteral("London")},
        {"Sydney", -33.87, 151.21, QStringLiteral("Sydney")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Places::name(c.lat, c.lon), c.expected);
    }
}

}  // namespace

TEST(Places, TableIsParsedInOrder)
{
    const auto& t = Places::cities();
    ASSERT_EQ(t.size(), 200);
    EXPECT_EQ(t.first().name, QStringLiteral("Adana"));
    EXPECT_EQ(t[80].name, QStringLiteral("Düzce"));  // the last of the 81 provinces
    EXPECT_EQ(t.last().name, QStringLiteral("Tirana"));
    EXPECT_DOUBLE_EQ(t.last().lat, 41.33);
    // Counts the three names with spaces or non-ASCII letters that are looked for; a name lost or
    // garbled in parsing leaves the sum short.
    int cases = 0;
    for (const auto& c : t) {
        if (c.name == QStringLiteral("São Paulo")) {
            EXPECT_DOUBLE_EQ(c.lat, -23.55);
            EXPECT_DOUBLE_EQ(c.lon, -46.63);
            ++cases;
        }
        if (c.name == QStringLiteral("Saint Petersburg") || c.name == QStringLiteral("Şırnak"))
            ++cases;
        EXPECT_EQ(c.name, c.name.trimmed());
    }
    EXPECT_EQ(cases, 3);
}

TEST(Places, Names)
{
    expectNames();
}

TEST(Places, NamesUnderATurkishLocale)
{
    // Must outlive the expectNames() call below, since its destructor restores the old locale.
    Locale tr("tr_TR.UTF-8");
    if (!tr.ok())
        GTEST_SKIP() << "the tr_TR.UTF-8 locale is not installed";
    expectNames();
}

// Two table cities at equal distance: the one listed first wins.
TEST(Places, TieGoesToTheEarlierCity)
{
    // The pointers below refer to elements of this table and stay valid while t is in scope.
    const auto& t = Places::cities();
    const Places::City* bilecik = nullptr;
    const Places::City* kutahya = nullptr;  // Bilecik 40.14 29.98 and Kütahya 39.42 29.98 share a meridian
    for (const auto& c : t) {
        if (c.name == QStringLiteral("Bilecik"))
            bilecik = &c;
        if (c.name == QStringLiteral("Kütahya"))
            kutahya = &c;
    }
    ASSERT_TRUE(bilecik && kutahya);
    // The midpoint is 39.78, about 40 km from either city and so within the 70 km that give a
    // plain name.
    const double midLat = (bilecik->lat + kutahya->lat) / 2;
    const double d1 = Places::distanceKm(midLat, 29.98, bilecik->lat, bilecik->lon);
    const double d2 = Places::distanceKm(midLat, 29.98, kutahya->lat, kutahya->lon);
    ASSERT_DOUBLE_EQ(d1, d2);
    // ASSERT_DOUBLE_EQ tolerates a few units in the last place, but a tie needs exact equality.
    // With the slightest difference the nearer city would win and the order in the table would go
    // untested.
    ASSERT_EQ(d1, d2) << "the midpoint is not exactly half-way in floating point";
    EXPECT_EQ(Places::name(midLat, 29.98), QStringLiteral("Bilecik"));
}
