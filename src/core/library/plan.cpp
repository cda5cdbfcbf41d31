/*
 * Converts step actions to text and back, and hashes steps and operations over every field their
 * equality compares.
 */
#include "core/library/plan.h"

QString Step::actionText(Action a)
{
    switch (a) {
    case Action::move: return QStringLiteral("move");
    case Action::copy: return QStringLiteral("copy");
    case Action::trash: return QStringLiteral("trash");
    case Action::rename: return QStringLiteral("rename");
    }
    return {};
}

std::optional<Step::Action> Step::actionFromText(const QString& t)
{
    // Searching through actionText keeps each text in one place. A new action must join this list
    // too, or its text reads back as no value.
    for (Action a : {Action::move, Action::copy, Action::trash, Action::rename})
        if (actionText(a) == t)
            return a;
    return std::nullopt;
}

namespace {
template <class T>
size_t combineOpt(QtPrivate::QHashCombine& c, size_t seed, const std::optional<T>& v)
{
    seed = c(seed, v ? 1 : 0);
    return v ? c(seed, *v) : seed;
}
}  // namespace

size_t qHash(const Step& s, size_t seed)
{
    QtPrivate::QHashCombine c;
    seed = c(seed, s.id);
    seed = c(seed, Step::actionText(s.action));
    seed = c(seed, s.from);
    seed = combineOpt(c, seed, s.to);
    return combineOpt(c, seed, s.note);
}

size_t qHash(const Operation& o, size_t seed)
{
    QtPrivate::QHashCombine c;
    seed = c(seed, o.id);
    seed = c(seed, o.date);
    seed = c(seed, o.title);
    seed = c(seed, o.steps.size());
    for (const Step& s : o.steps)
        seed = c(seed, qHash(s));
    seed = c(seed, o.skipped);
    // Sizes mark where one list ends: without them a text "a" in failed and the same text in
    // createdDirs could feed the hash the same sequence.
    seed = c(seed, o.failed.size());
    for (const QString& f : o.failed)
        seed = c(seed, f);
    seed = c(seed, o.undone);
    seed = c(seed, o.createdDirs.size());
    for (const QString& d : o.createdDirs)
        seed = c(seed, d);
    return seed;
}
