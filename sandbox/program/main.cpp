// kovra-sandbox: every stand-in of the remote services on 127.0.0.1, for the demo.
// Prints one line per stand-in ("name address"), then "ready", and runs until it is
// interrupted or terminated.
#include "SandboxService.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QDir>
#include <QTextStream>
#include <csignal>
#include <exception>
#include <sys/prctl.h>
#include <unistd.h>

int main(int argc, char **argv) {
  // Blocked before any stand-in starts a thread, so that only sigwait below sees them.
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, SIGINT);
  sigaddset(&stop, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stop, nullptr);

  // the slip service draws its PDFs, which takes fonts: a GUI application without a screen
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  QCoreApplication::setApplicationName("kovra-sandbox");
  QCommandLineParser cli;
  cli.setApplicationDescription("Stand-ins of the remote services on 127.0.0.1.");
  cli.addHelpOption();
  cli.addOptions({
      {"data", "Folder where the stand-ins keep what they receive.", "dir", "var/sandbox"},
      {"free-ports", "Every stand-in on a free port instead of the demo's."},
      {"port-offset", "Every stand-in on the demo's port plus N (a second checkout's demo beside the first).", "N",
       "0"},
      {"only", "Run only these stand-ins (names separated by commas).", "names"},
      {"with-parent", "Stop when the process that started it ends."},
      {"ports", "Print each stand-in's demo port (name port) and end."},
  });
  cli.process(app);
  if (cli.isSet("with-parent")) {
    const pid_t parent = getppid();
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() != parent) return 0;  // the parent ended before it could be watched
  }
  const QStringList only = cli.value("only").split(',', Qt::SkipEmptyParts);

  QTextStream out(stdout);
  if (cli.isSet("ports")) {
    for (const TSandboxService &service : SandboxServices()) out << service.Name << " " << service.Port << "\n";
    return 0;
  }
  std::vector<std::shared_ptr<void>> running;
  for (const TSandboxService &service : SandboxServices()) {
    if (!only.isEmpty() && !only.contains(service.Name)) continue;
    int port = cli.isSet("free-ports") ? 0 : service.Port + cli.value("port-offset").toInt();
    try {
      running.push_back(service.Start(port, QDir(cli.value("data")).absoluteFilePath(service.Name)));
    } catch (const std::exception &e) {
      QTextStream(stderr) << "kovra-sandbox: " << service.Name << ": " << e.what() << "\n";
      return 1;
    }
    out << service.Name << " " << service.Address.arg(port) << "\n";
  }
  out << "ready\n";
  out.flush();
  int signal = 0;
  sigwait(&stop, &signal);
  return 0;
}
