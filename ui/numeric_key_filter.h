#pragma once

#include <QObject>

namespace strevo {

// The key filter of the grid's cell editors and the edit fields, installed as
// an event filter on a QLineEdit: typed characters go through the core's
// filter; keys that type nothing (arrows, Delete) and shortcuts with Ctrl
// (copy, paste, cut, undo) pass, so pasted text is not filtered.
class NumericKeyFilter : public QObject {
  Q_OBJECT

 public:
  NumericKeyFilter(char separator, QObject* parent) : QObject(parent), separator_(separator) {}

  // What typing `key_text` into a field holding `text` types: the text to
  // insert (possibly the separator instead of the key), or empty when discarded.
  QString Filtered(const QString& key_text, const QString& text) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  char separator_;
};

}  // namespace strevo
