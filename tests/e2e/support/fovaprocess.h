#pragma once

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace fovatest {

// The built program (build/src/app/fova) in a world of its own, driven through its test mode.
//
// Each instance makes a temporary root holding XDG_CONFIG_HOME, XDG_DATA_HOME, XDG_CACHE_HOME,
// XDG_RUNTIME_DIR (0700), TMPDIR and HOME, writes {"testModu": true} (and Options::settings) as
// the settings file, and starts the program with LANG=tr_TR.UTF-8 (LANGUAGE and LC_* unset),
// QT_FONT_DPI=96 and the offscreen platform. Commands go out as the signal
// io.nuv.Fova.deneme.komut on the test's session bus (the e2e main gives every test a bus of its
// own, so no command reaches another test's program). The state file is read back from TMPDIR.
//
// A case (tests/e2e/<topic>_e2e_test.cpp, one gtest TEST each, label "e2e"):
//     FovaProcess fova;
//     const QString photos = fova.path("photos");        // fixtures go under the root
//     ASSERT_TRUE(fova.start());
//     ASSERT_TRUE(fova.waitArmed());
//     fova.send("kaynak:" + photos);
//     const auto state = fova.waitState([](const QJsonObject& s) { return s["dosya"].toInt() == 5; });
//     ASSERT_TRUE(state) << fova.stderrText().toStdString();
//     fova.stop();                                       // expects exit status 0
// Wait for end states (a job has ended when "mesgul" is ""), never for a number of snapshots:
// every command and every job writes one, so their count is no contract. The GoogleTest thread
// runs an event loop while waiting. Not copyable; one thread.
class FovaProcess {
public:
    struct Options {
        bool armed = true;                   // write "testModu": true
        QJsonObject settings;                // further settings file keys
        QStringList arguments;               // the program's command line
        QString tmpDir;                      // a TMPDIR shared with another instance; empty: its own
        bool ownBus = false;                 // a bus daemon of its own instead of the test's bus
        QString platform = QStringLiteral("offscreen");
        QHash<QString, QString> environment;  // set last; overrides the above
        QStringList unset;                    // removed from the environment after that
    };

    FovaProcess();
    explicit FovaProcess(Options options);
    ~FovaProcess();  // kills a program still running
    FovaProcess(const FovaProcess&) = delete;
    FovaProcess& operator=(const FovaProcess&) = delete;

    // root() + "/" + rel, its parent folders created.
    QString path(const QString& rel) const;
    QString root() const;
    QString tmpDir() const;

    // Starts the program; false (with a test failure) when it does not start.
    bool start();
    qint64 pid() const { return pid_; }
    // TMPDIR/fova-durum-<pid>.json.
    QString stateFile() const;

    // The first snapshot, or nothing (with a test failure) when none came within the time.
    std::optional<QJsonObject> waitArmed(int timeoutMs = 20000);
    // The state file as it is now; nothing while there is none.
    std::optional<QJsonObject> state() const;
    // Sends one command text; returns once the bus has routed it. False when no bus answers.
    bool send(const QString& command);
    // Polls the state file every 50 ms until `done` holds; the state then, or nothing (with a test
    // failure naming the last state and the program's stderr) after the time.
    std::optional<QJsonObject> waitState(const std::function<bool(const QJsonObject&)>& done, int timeoutMs = 15000);
    // Runs the event loop until the program's stderr holds `text`; false after the time.
    bool waitStderr(const QString& text, int timeoutMs = 15000);
    // "cek" into FOVA_SHOTS_DIR/<name>.png (scripts/shots sets it) and waits for the picture; its
    // path, or "" (with a test failure) when it did not come. Without FOVA_SHOTS_DIR: "".
    QString shot(const QString& name, int timeoutMs = 15000);

    // Runs the event loop until the program has ended by itself; false (with a test failure) when
    // it still runs after the time. stop() then gives its status.
    bool waitFinished(int timeoutMs = 15000);
    // SIGTERM, SIGKILL after 10 s; expects exit status 0 and gives the status (-1: killed or
    // crashed). Idempotent.
    int stop();
    bool running() const;
    // Everything the program wrote on stderr so far.
    QByteArray stderrText();

private:
    bool startBus();

    Options options_;
    struct Files;
    std::unique_ptr<Files> files_;
    QProcess process_;
    qint64 pid_ = 0;  // kept after the end, for the state file's name
    QProcess bus_;
    QString busAddress_;
    QByteArray stderr_;
    std::optional<int> exit_;
};

}  // namespace fovatest
