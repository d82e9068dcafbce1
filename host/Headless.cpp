#include "Headless.h"
#include "HostSession.h"
#include "ImpressaoDevolucao.h"
#include "ImpressaoNota.h"

#include <QApplication>
#include <QDir>
#include <QRegularExpression>
#include <QSet>
#include <QTextStream>
#include <QTimer>
#include <QWidget>

namespace {

class WindowGrabber {
public:
  explicit WindowGrabber(QString dir) : dir(std::move(dir)) {}

  // Grabs each visible top-level window once; then closes a modal one so that
  // the entry point's modal loop ends.
  void Sweep() {
    for (QWidget *w : QApplication::topLevelWidgets()) {
      if (!w->isVisible() || grabbed.contains(w)) continue;
      grabbed.insert(w);
      if (dir.isEmpty()) continue;
      // named by what the clerk reads on it, its title (else its object name)
      QString name = w->windowTitle().isEmpty() ? w->objectName() : w->windowTitle();
      name.replace(QRegularExpression("[^A-Za-z0-9_-]+"), "_");
      const QString file = QDir(dir).filePath(QString("%1-%2.png").arg(++count, 2, 10, QChar('0')).arg(name));
      w->grab().save(file);
      QTextStream(stdout) << "grab: " << file << "\n";
    }
    if (QWidget *modal = QApplication::activeModalWidget(); modal && grabbed.contains(modal)) modal->close();
  }

private:
  QString dir;
  QSet<const QWidget *> grabbed;  // top-level windows are only compared, never dereferenced
  int count = 0;
};

} // namespace

int HeadlessRun::Run(HostSession &session) {
  QTextStream out(stdout);
  for (const auto &m : session.Modules())
    out << m->Path().section('/', -1) << ": " << m->Exports().join(' ') << "\n";
  out.flush();
  if (Call.isEmpty()) return 0;
  if (!GrabDir.isEmpty() && !QDir().mkpath(GrabDir)) {
    QTextStream(stderr) << "--grab: não foi possível criar a pasta " << GrabDir << "\n";
    return 3;
  }

  WindowGrabber grabber(GrabDir);
  QTimer sweep;
  QObject::connect(&sweep, &QTimer::timeout, [&] { grabber.Sweep(); });
  sweep.start(300);
  int code = 0;
  const bool imprime = !Notes.isEmpty() || !Returns.isEmpty();
  const bool ok = imprime ? (code = !Notes.isEmpty() ? ImprimeNotaHeadless(session, Call, Notes, PrintTo, Property)
                                              : ImprimeDevolucaoHeadless(session, Call, Returns, Property, PrintTo)) == 0 ||
                                code == 4
                          : session.CallEntryPoint(Call, Modal);
  QApplication::processEvents();
  grabber.Sweep();
  sweep.stop();
  // Only the windows the clerk sees are closed: a hidden form never shown has nothing to close.
  for (QWidget *w : QApplication::topLevelWidgets())
    if (w->isVisible()) w->close();
  if (imprime) return code;
  if (!ok) {
    QTextStream(stderr) << session.Error() << "\n";
    return 3;
  }
  return 0;
}
