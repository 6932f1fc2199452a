#pragma once
// Keys the schedule window keeps for its commands wherever the focus is. A line edit claims some
// combinations before any shortcut sees them (Ctrl+Insert is its Copy on X11 and Windows), so a
// command that adds rows would not run from a header field, and Ctrl+Z there would look for
// typing to undo even after the field's edit became a step of the window's history. Watching a
// field, this lets those combinations pass it by, undo and redo only while the field has
// nothing of its own to undo or redo: the window's shortcut runs instead, and the field keeps
// the rest of its keys (Ctrl+C still copies there).

#include <QKeySequence>
#include <QList>
#include <QObject>

class QLineEdit;

class TScheduleWindowKeys : public QObject {
    Q_OBJECT

public:
    struct TKeys {
        QList<QKeySequence> Always;
        QList<QKeySequence> Undo;
        QList<QKeySequence> Redo;
    };
    TScheduleWindowKeys(TKeys keys, QObject* parent);

    void watch(QLineEdit* field);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    [[nodiscard]] bool passes(const QLineEdit& field, const QKeySequence& pressed) const;

    TKeys FKeys;
};
