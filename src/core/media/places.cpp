#include "core/media/places.h"

// Placeholder until the city table lands.
namespace Places {

const QList<City>& cities()
{
    static const QList<City> none;
    return none;
}

QString name(double, double)
{
    return {};
}

double distanceKm(double, double, double, double)
{
    return 0;
}

}  // namespace Places
