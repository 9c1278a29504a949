/*
 * Filters key presses on line edits. Each printable character typed without Ctrl goes through
 * FilterTypedCharacter, together with the field's current text and the separator. If the result is
 * the same key, the key passes to the edit; a different character is inserted in its place; an
 * empty result swallows the key.
 */
#include "ui/numeric_key_filter.h"

#include <QKeyEvent>
#include <QLineEdit>

#include "table/key_filter.h"

namespace strevo {

QString NumericKeyFilter::Filtered(const QString& key_text, const QString& text) const {
  // Keys that type more than one character, or a non-ASCII one, are discarded rather than passed
  // through.
  if (key_text.size() != 1 || key_text[0].unicode() > 0x7f) return {};
  const auto typed = FilterTypedCharacter(static_cast<char>(key_text[0].unicode()),
                                          text.toStdString(), separator_);
  return typed ? QString(QChar(*typed)) : QString();
}

bool NumericKeyFilter::eventFilter(QObject* watched, QEvent* event) {
  auto* edit = qobject_cast<QLineEdit*>(watched);
  if (!edit || event->type() != QEvent::KeyPress) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  if (key->modifiers() & Qt::ControlModifier) return false;
  const QString text = key->text();
  if (text.isEmpty() || text[0] < QChar(' ')) return false;  // no character, or a control
  const QString typed = Filtered(text, edit->text());
  if (typed == text) return false;
  if (!typed.isEmpty()) edit->insert(typed);
  return true;
}

}  // namespace strevo
