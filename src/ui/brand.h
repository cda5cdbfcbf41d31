#pragma once

#include <QUrl>

// The product's public addresses, from the maker's web host fixed at build time.
namespace Brand {

// The product's web page: "https://<maker host>/fova/". Opening it is the caller's business.
const QUrl& page();

}  // namespace Brand
