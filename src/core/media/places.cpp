/*
 * Names a coordinate after the nearest entry of a built-in city table. The table is one UTF-8
 * string, parsed on first use into a list that is only read afterwards. name() measures the
 * great-circle distance to each entry, keeps the smallest, and picks one of three forms by it: the
 * plain name, a "near" form, or rounded coordinates.
 */
#include "core/media/places.h"

#include "platform/l10n.h"

#include <cmath>
#include <limits>

namespace Places {
namespace {

// name,lat,lon entries separated by ";" (south and west negative); one literal of 4,073 bytes.
constexpr const char kTable[] =
    "Adana,37.00,35.32;Adıyaman,37.76,38.28;Afyonkarahisar,38.76,30.54;Ağrı,39.72,43.05;Amasya,40.65,35.83;Ankara,39.93,32.86;Antalya,36.89,30.71;Artvin,41.18,41.82;Aydın,37.85,27.85;Balıkesir,39.65,27.88;"
    "Bilecik,40.14,29.98;Bingöl,38.88,40.50;Bitlis,38.40,42.11;Bolu,40.74,31.61;Burdur,37.72,30.29;Bursa,40.19,29.06;Çanakkale,40.15,26.41;Çankırı,40.60,33.62;Çorum,40.55,34.95;Denizli,37.78,29.09;"
    "Diyarbakır,37.91,40.24;Edirne,41.68,26.56;Elazığ,38.68,39.22;Erzincan,39.75,39.49;Erzurum,39.90,41.27;Eskişehir,39.78,30.52;Gaziantep,37.07,37.38;Giresun,40.91,38.39;Gümüşhane,40.46,39.48;Hakkari,37.58,43.74;"
    "Hatay,36.20,36.16;Isparta,37.76,30.55;Mersin,36.81,34.64;İstanbul,41.01,28.98;İzmir,38.42,27.14;Kars,40.60,43.10;Kastamonu,41.38,33.78;Kayseri,38.72,35.49;Kırklareli,41.74,27.23;Kırşehir,39.15,34.17;"
    "Kocaeli,40.77,29.92;Konya,37.87,32.48;Kütahya,39.42,29.98;Malatya,38.35,38.31;Manisa,38.61,27.43;Kahramanmaraş,37.58,36.94;Mardin,37.31,40.74;Muğla,37.22,28.36;Muş,38.74,41.49;Nevşehir,38.62,34.71;"
    "Niğde,37.97,34.68;Ordu,40.98,37.88;Rize,41.02,40.52;Sakarya,40.78,30.40;Samsun,41.29,36.33;Siirt,37.93,41.94;Sinop,42.03,35.15;Sivas,39.75,37.02;Tekirdağ,40.98,27.51;Tokat,40.31,36.55;"
    "Trabzon,41.00,39.72;Tunceli,39.11,39.55;Şanlıurfa,37.16,38.80;Uşak,38.68,29.41;Van,38.49,43.38;Yozgat,39.82,34.81;Zonguldak,41.46,31.79;Aksaray,38.37,34.03;Bayburt,40.26,40.23;Karaman,37.18,33.22;"
    "Kırıkkale,39.85,33.51;Batman,37.88,41.13;Şırnak,37.52,42.46;Bartın,41.64,32.34;Ardahan,41.11,42.70;Iğdır,39.92,44.05;Yalova,40.66,29.27;Karabük,41.20,32.62;Kilis,36.72,37.12;Osmaniye,37.07,36.25;"
    "Düzce,40.84,31.16;Bodrum,37.04,27.43;Fethiye,36.62,29.12;Alanya,36.54,32.00;Kapadokya,38.64,34.83;Marmaris,36.85,28.27;Kuşadası,37.86,27.26;Çeşme,38.32,26.30;Kaş,36.20,29.64;London,51.51,-0.13;"
    "Paris,48.86,2.35;Berlin,52.52,13.40;Munich,48.14,11.58;Hamburg,53.55,9.99;Frankfurt,50.11,8.68;Cologne,50.94,6.96;Amsterdam,52.37,4.90;Brussels,50.85,4.35;Vienna,48.21,16.37;Zurich,47.38,8.54;"
    "Geneva,46.20,6.14;Rome,41.90,12.50;Milan,45.46,9.19;Venice,45.44,12.32;Florence,43.77,11.26;Naples,40.85,14.27;Madrid,40.42,-3.70;Barcelona,41.39,2.17;Lisbon,38.72,-9.14;Athens,37.98,23.73;"
    "Thessaloniki,40.64,22.94;Sofia,42.70,23.32;Bucharest,44.43,26.10;Budapest,47.50,19.04;Prague,50.08,14.44;Warsaw,52.23,21.01;Copenhagen,55.68,12.57;Stockholm,59.33,18.07;Oslo,59.91,10.75;Helsinki,60.17,24.94;"
    "Dublin,53.35,-6.26;Edinburgh,55.95,-3.19;Moscow,55.76,37.62;Saint Petersburg,59.94,30.31;Kyiv,50.45,30.52;Baku,40.41,49.87;Tbilisi,41.72,44.79;Yerevan,40.18,44.51;Nicosia,35.19,33.38;Kyrenia,35.34,33.32;"
    "Tehran,35.69,51.39;Baghdad,33.31,44.37;Erbil,36.19,44.01;Damascus,33.51,36.29;Beirut,33.89,35.50;Amman,31.95,35.93;Jerusalem,31.77,35.21;Cairo,30.04,31.24;Riyadh,24.71,46.68;Jeddah,21.49,39.19;"
    "Mecca,21.42,39.83;Medina,24.47,39.61;Dubai,25.20,55.27;Abu Dhabi,24.45,54.38;Doha,25.29,51.53;Kuwait City,29.38,47.99;Tashkent,41.30,69.24;Almaty,43.24,76.89;Astana,51.17,71.45;Bishkek,42.87,74.59;"
    "Ashgabat,37.96,58.33;Delhi,28.61,77.21;Mumbai,19.08,72.88;Beijing,39.90,116.41;Shanghai,31.23,121.47;Guangzhou,23.13,113.26;Shenzhen,22.54,114.06;Hong Kong,22.32,114.17;Taipei,25.03,121.57;Seoul,37.57,126.98;"
    "Busan,35.18,129.08;Tokyo,35.68,139.69;Osaka,34.69,135.50;Kyoto,35.01,135.77;Bangkok,13.76,100.50;Singapore,1.35,103.82;Kuala Lumpur,3.14,101.69;Jakarta,-6.21,106.85;Bali,-8.65,115.22;Sydney,-33.87,151.21;"
    "Melbourne,-37.81,144.96;New York,40.71,-74.01;Washington,38.91,-77.04;Boston,42.36,-71.06;Chicago,41.88,-87.63;Los Angeles,34.05,-118.24;San Francisco,37.77,-122.42;Miami,25.76,-80.19;Toronto,43.65,-79.38;Montreal,45.50,-73.57;"
    "Vancouver,49.28,-123.12;Mexico City,19.43,-99.13;São Paulo,-23.55,-46.63;Rio de Janeiro,-22.91,-43.17;Buenos Aires,-34.60,-58.38;Cape Town,-33.92,18.42;Johannesburg,-26.20,28.05;Nairobi,-1.29,36.82;Casablanca,33.57,-7.59;Marrakesh,31.63,-7.99;"
    "Tunis,36.81,10.18;Algiers,36.75,3.06;Sarajevo,43.86,18.41;Skopje,41.99,21.43;Belgrade,44.79,20.45;Zagreb,45.82,15.98;Dubrovnik,42.65,18.09;Prizren,42.21,20.74;Pristina,42.66,21.17;Tirana,41.33,19.82";

// "London,51.51,-0.13" becomes a City with that name, latitude 51.51 and longitude -0.13. An entry
// that does not parse is dropped without a message and the rest still load.
QList<City> parseTable()
{
    QList<City> out;
    const QString all = QString::fromUtf8(kTable);
    for (const QString& entry : all.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QStringList f = entry.split(QLatin1Char(','), Qt::SkipEmptyParts);
        // Comma and semicolon are the separators, so a name can contain neither; an extra comma
        // with text after it gives four fields and loses the entry.
        if (f.size() != 3)
            continue;
        bool okLat = false;
        bool okLon = false;
        const double lat = f[1].toDouble(&okLat);
        const double lon = f[2].toDouble(&okLon);
        if (!okLat || !okLon)
            continue;
        out.append(City{f[0].trimmed(), lat, lon});
    }
    return out;
}

// Rounds to the nearest quarter degree: 41.13 * 4 = 164.52, rounded to 165, gives 41.25. The
// result is at most 0.125° from the input.
double quarter(double v)
{
    return std::round(v * 4) / 4;  // std::round takes halves away from zero
}

}  // namespace

const QList<City>& cities()
{
    // The list never changes after this, so name() can keep a plain pointer to an entry while it
    // scans.
    static const QList<City> table = parseTable();  // thread-safe static initialisation
    return table;
}

// Haversine formula, with arguments in degrees and the result in kilometres. One degree of
// latitude comes out as about 111.2 km.
double distanceKm(double lat1, double lon1, double lat2, double lon2)
{
    // Pi / 180, degrees to radians.
    constexpr double rad = 0.017453292519943295;
    const double sLat = std::sin((lat2 - lat1) * rad / 2);
    // The squared sine makes wrapping at the date line unnecessary: 179.9 and -179.9 differ by
    // 359.8°, yet count as 0.2° apart.
    const double sLon = std::sin((lon2 - lon1) * rad / 2);
    // The cosines shrink the longitude part towards the poles; at 60° latitude a degree of
    // longitude is about half as long as at the equator.
    const double a = sLat * sLat + std::cos(lat1 * rad) * std::cos(lat2 * rad) * sLon * sLon;
    // 12,742 km is twice the mean Earth radius of 6,371 km.
    return 12742 * std::atan2(std::sqrt(a), std::sqrt(1 - a));
}

QString name(double lat, double lon)
{
    const City* best = nullptr;
    double bestKm = std::numeric_limits<double>::infinity();
    for (const City& c : cities()) {
        const double km = distanceKm(lat, lon, c.lat, c.lon);
        // A NaN or infinite coordinate makes every distance NaN. All cities are then skipped,
        // `best` stays null and the coordinate text is returned.
        if (!std::isfinite(km))
            continue;
        // Strictly less, so of two equally distant cities the one earlier in the table wins.
        if (!best || km < bestKm) {
            best = &c;
            bestKm = km;
        }
    }
    // 41.00, 29.00 lies about 2 km from the İstanbul entry and gives "İstanbul". The limit is
    // exclusive: exactly 70 km already takes the next form.
    if (best && bestKm < 70)
        return best->name;
    // 38.70, 25.00 is nearest to Çeşme, at about 121 km, so that name fills the %@ placeholder.
    if (best && bestKm < 200)
        return l10n::t("%@ yakını", {best->name});
    // Far from every city, 30.10, -40.40 gives "30.00°, -40.50°". The sign alone marks south and
    // west, and two decimals show any quarter degree exactly.
    return QString::number(quarter(lat), 'f', 2) + QStringLiteral("°, ") + QString::number(quarter(lon), 'f', 2) +
           QStringLiteral("°");
}

}  // namespace Places
