#pragma once
#include <QByteArray>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QString>
#include <QStringList>

// Sets an environment variable for the life of the object, then restores it.
class ScopedEnv {
public:
  ScopedEnv(const char *name, const QString &value) : name(name), had(qEnvironmentVariableIsSet(name)),
                                                       old(qgetenv(name)) {
    if (value.isNull())
      qunsetenv(name);
    else
      qputenv(name, value.toUtf8());
  }
  ~ScopedEnv() {
    if (had)
      qputenv(name, old);
    else
      qunsetenv(name);
  }

private:
  const char *name;
  bool had;
  QByteArray old;
};

inline void WriteFile(const QString &name, const QByteArray &bytes) {
  QFile file(name);
  file.open(QIODevice::WriteOnly);
  file.write(bytes);
}

inline QByteArray ReadFile(const QString &name) {
  QFile file(name);
  file.open(QIODevice::ReadOnly);
  return file.readAll();
}

// A PDF whose pages carry the given texts, one per page.
inline void MakePdf(const QString &fileName, const QStringList &pages) {
  QPdfWriter writer(fileName);
  QPainter painter(&writer);
  for (int i = 0; i < pages.size(); ++i) {
    if (i > 0) writer.newPage();
    painter.setFont(QFont("DejaVu Sans", 24));
    painter.drawText(QPointF(500, 1000), pages[i]);
  }
}
