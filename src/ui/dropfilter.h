#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QUrl>

class QWidget;

// Folders dropped anywhere on a window. An application event filter takes the drag and drop events
// that carry URLs to any widget of the window, before that widget (a text field, say) sees them, and
// always accepts them; there is no highlight. A drop gives its local file paths (file URLs without a
// host, in their order; every other URL is left out) in one dropped() signal on the next event-loop
// turn, also when none is left; which of them are folders the receiver decides. Drags that carry no
// URLs, such as dragged text, pass on untouched. UI thread.
class DropFilter : public QObject {
    Q_OBJECT
public:
    // Installs itself on the application and lets the window receive drops.
    explicit DropFilter(QWidget* window, QObject* parent = nullptr);
    ~DropFilter() override;

    // The local files among the URLs: a file URL naming this machine ("file:///x",
    // "file://localhost/x"); "https://host/x" and "file://host/x" are not local.
    static QStringList localPaths(const QList<QUrl>& urls);

Q_SIGNALS:
    void dropped(const QStringList& paths);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> window_;
};
