#pragma once

#include <QList>
#include <QString>

// Offline place names from a built-in city table. Stateless; safe from any thread.
namespace Places {

struct City {
    QString name;
    double lat = 0;
    double lon = 0;
};

// The 200 cities, in table order.
const QList<City>& cities();

// The nearest city's name (below 70 km), "<name> yakını" (below 200 km), else the coordinate
// rounded to a quarter degree as "%.2f°, %.2f°" (locale-independent).
QString name(double lat, double lon);

// Great-circle distance in km (haversine, earth diameter 12742 km).
double distanceKm(double lat1, double lon1, double lat2, double lon2);

}  // namespace Places
