// The lab page behind the plan sheet ("plan"): an empty page; a "plan:" fixture leaves a plan
// pending, and the lab presents its sheet over the page.
#include "labviews.h"

#include <QWidget>

namespace {

const LabViews::Registration planPage(QStringLiteral("plan"), [](const Engines&, const QString&, QWidget* parent,
                                                                 QString*) -> QWidget* { return new QWidget(parent); });

}  // namespace
