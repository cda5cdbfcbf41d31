// The forms' probe: the organise and rename views on a large archive.
//   fova-forms-bench [ITEMS [ROUNDS]]   (ITEMS 100,000 unless given; ROUNDS: blocks of keystrokes
//                                        and hand-offs, 6 and 5 unless given)
// - Per keystroke in the rename template field, the UI thread's time from the key to the end of the
//   turn that follows it (the engine's setter, the coalesced preview and the repaint), against a
//   plain QLineEdit with an empty handler where the field sits (a card on a form page, the same
//   width and font), so what is compared is what the view does with a key. Goal: within 2×.
// - "Önizle…" of the rename view, from the click to the return to the event loop, against the
//   organise view's hand-off of its plan to the background. Goal: within 2×.
// Prints each figure, the two ratios last; exits 1 when a goal is missed.
#include "core/library/library.h"
#include "fova-viewlab/fixtures/labengines.h"
#include "fova-viewlab/fixtures/synthetic.h"
#include "support/waits.h"
#include "ui/folder/formpage.h"
#include "ui/folder/organizeview.h"
#include "ui/folder/renameview.h"
#include "ui/kit/card.h"

#include <QApplication>
#include <QFont>
#include <QStyleFactory>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

const QSize kWindow(950, 720);

double median(QList<double>& samples)
{
    if (samples.isEmpty())
        return 0;
    std::sort(samples.begin(), samples.end());
    const qsizetype n = samples.size();
    return n % 2 ? samples.at(n / 2) : (samples.at(n / 2 - 1) + samples.at(n / 2)) / 2;
}

void report(const char* what, double value, const char* unit)
{
    std::printf("%s: %.2f %s\n", what, value, unit);
    std::fflush(stdout);
}

// Prints "ratio <what> (goal <= <goal>): <value>"; true when it is met.
bool ratio(const char* what, double ours, double yardstick, double goal)
{
    const double r = yardstick > 0 ? ours / yardstick : 0;
    std::printf("ratio %s (goal <= %.2f): %.3f\n", what, goal, r);
    std::fflush(stdout);
    return r <= goal;
}

// A window holding the widget, shown and exposed.
std::unique_ptr<QWidget> windowWith(QWidget* content)
{
    auto window = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(window.get());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(content);
    window->resize(kWindow);
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get(), 5000))
        std::fprintf(stderr, "forms: a window was never shown\n");
    QApplication::processEvents();
    return window;
}

// Types a character, then erases it, `pairs` times; the nanoseconds of all the keystrokes, each
// with the event-loop turn after it.
qint64 typeInto(QLineEdit* field, int pairs)
{
    // Both fields type in the active window, with focus (its frame and cursor drawn).
    QApplication::setActiveWindow(field->window());
    field->setFocus();
    if (!field->hasFocus())
        std::fprintf(stderr, "forms: the field has no focus\n");
    field->end(false);
    QApplication::processEvents();
    QElapsedTimer t;
    qint64 total = 0;
    for (int i = 0; i < pairs; ++i) {
        for (const Qt::Key key : {Qt::Key_X, Qt::Key_Backspace}) {
            t.start();
            QTest::keyClick(field, key);
            QApplication::sendPostedEvents();
            QApplication::processEvents();
            total += t.nsecsElapsed();
        }
    }
    return total;
}

bool waitIdle(Library& lib)
{
    return fovatest::spinUntil([&] { return !lib.busy(); }, 120000);
}

}  // namespace

int main(int argc, char** argv)
{
    const int itemCount = argc > 1 ? std::atoi(argv[1]) : 100000;
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 0;
    if (argc > 3 || itemCount <= 0 || rounds < 0) {
        std::fprintf(stderr, "usage: fova-forms-bench [ITEMS [ROUNDS]]\n");
        return 2;
    }
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));

    QTemporaryDir root;
    LabEngines engines(root.path());
    synthetic::Options items;
    items.items = itemCount;
    synthetic::build(engines, items);
    Library& lib = engines.library;
    std::printf("items: %d\n", itemCount);

    // --- keystrokes: the plain field and ours, in alternating blocks so drift hits both ---
    const int blocks = rounds > 0 ? rounds : 6;
    const int pairs = 100;
    auto* page = new FormPage;
    auto* card = new Card;
    auto* plain = new QLineEdit(QStringLiteral("{Y}-{M}-{D}_{h}-{m}-{s}"));
    plain->setFont(FormPage::monospaced(13));
    QObject::connect(plain, &QLineEdit::textEdited, plain, [](const QString&) {});
    card->content()->addWidget(plain);
    page->column()->addWidget(card);
    page->column()->addStretch(1);
    auto plainWindow = windowWith(page);
    auto* rename = new RenameView(lib);
    auto renameWindow = windowWith(rename);
    auto* field = rename->findChild<QLineEdit*>(QStringLiteral("rename.template"));
    qint64 plainNs = 0, oursNs = 0;
    typeInto(plain, 10);  // warm both
    typeInto(field, 10);
    for (int b = 0; b < blocks; ++b) {
        plainNs += typeInto(plain, pairs);
        oursNs += typeInto(field, pairs);
    }
    const double keys = 2.0 * pairs * blocks;
    report("plain QLineEdit, per keystroke", double(plainNs) / keys / 1000, "µs");
    report("rename template, per keystroke", double(oursNs) / keys / 1000, "µs");
    plainWindow.reset();

    // --- "Önizle…": the rename view's hand-off against the organise view's ---
    auto* organize = new OrganizeView(lib);
    auto organizeWindow = windowWith(organize);
    auto* organizePreview = organize->findChild<QPushButton*>(QStringLiteral("organize.preview"));
    auto* renamePreview = rename->findChild<QPushButton*>(QStringLiteral("rename.preview"));
    const int handOffs = rounds > 0 ? rounds : 5;
    QList<double> organizeMs, renameMs;
    QElapsedTimer t;
    for (int r = 0; r < handOffs; ++r) {
        for (auto [button, samples] : {std::pair{organizePreview, &organizeMs}, std::pair{renamePreview, &renameMs}}) {
            lib.setPlan(std::nullopt);
            QApplication::processEvents();
            t.start();
            QTest::mouseClick(button, Qt::LeftButton);
            samples->append(double(t.nsecsElapsed()) / 1e6);
            if (!lib.busy() || !waitIdle(lib) || !lib.plan()) {
                std::fprintf(stderr, "forms: a plan was not made\n");
                return 1;
            }
        }
    }
    const double organizeMedian = median(organizeMs);
    const double renameMedian = median(renameMs);
    report("organise \"Önizle…\" hand-off, median", organizeMedian, "ms");
    report("rename \"Önizle…\" hand-off, median", renameMedian, "ms");

    const bool keysMet = ratio("rename keystroke / plain keystroke", double(oursNs), double(plainNs), 2.0);
    const bool handOffMet = ratio("rename hand-off / organise hand-off", renameMedian, organizeMedian, 2.0);
    return keysMet && handOffMet ? 0 : 1;
}
