/*
 * Swallows a watched line edit's ShortcutOverride event when the key is listed in Always, or in
 * Undo or Redo while the field has nothing to undo or redo, so the window's shortcut runs.
 */
#include "ScheduleWindowKeys.h"

#include <QKeyEvent>
#include <QLineEdit>

#include <utility>

TScheduleWindowKeys::TScheduleWindowKeys(TKeys keys, QObject* parent)
    : QObject(parent)
    , FKeys(std::move(keys))
{
}

void TScheduleWindowKeys::watch(QLineEdit* field) { field->installEventFilter(this); }

bool TScheduleWindowKeys::passes(const QLineEdit& field, const QKeySequence& pressed) const
{
    // Undo and redo pass only once the field's own history is empty, so typing still being undone
    // stays with the field.
    return FKeys.Always.contains(pressed) || (FKeys.Undo.contains(pressed) && !field.isUndoAvailable())
        || (FKeys.Redo.contains(pressed) && !field.isRedoAvailable());
}

bool TScheduleWindowKeys::eventFilter(QObject* watched, QEvent* event)
{
    // Left unaccepted, the override goes to the shortcut; the field never sees the key.
    const auto* field = qobject_cast<const QLineEdit*>(watched);
    if (field != nullptr && event->type() == QEvent::ShortcutOverride
        && passes(*field, QKeySequence(static_cast<QKeyEvent*>(event)->keyCombination())))
        return true;
    return QObject::eventFilter(watched, event);
}
