// kovra-host: the host ERP's stand-in. Logs in, loads both modules, hands them
// its database session and opens their screens from its menus.
#include "ChaveDosSegredos.h"
#include "Headless.h"
#include "ImpressaoBoleto.h"
#include "ImpressaoCertificado.h"
#include "Instalacao.h"
#include "Versao.h"
#include "HostSession.h"
#include "LoginDialog.h"
#include "MainWindow.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTextStream>

// The exit code tells where a run ended: 5 for an exposed secret, 1 for a refused headless login,
// 2 for a module that did not load, 3 for bad headless arguments, 0 when the login dialog is
// cancelled. Past those points it is the code of the headless print or of the event loop.
int main(int argc, char **argv) {
  // Looked up in the raw arguments because QApplication chooses its platform plugin while it is
  // constructed, and the parser only runs after that. Setting QT_QPA_PLATFORM any later would have
  // no effect, and a machine without a display would fail at the constructor.
  const bool headless = [&] {
    for (int i = 1; i < argc; ++i)
      if (QByteArray(argv[i]) == "--headless") return true;
    return false;
  }();
  if (headless) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QApplication::setApplicationName("kovra-host");
  QApplication::setApplicationVersion(KovraVersao);
  // Missing translations only cause a message; the run goes on.
  if (!InstalaTraducoes())
    QTextStream(stderr) << "kovra-host: as traduções do Qt em português não estão instaladas (qt6-translations-l10n)\n";

  QCommandLineParser cli;
  cli.setApplicationDescription("KOVRA ERP host: loads the Faturix and Vendix modules.\n"
                                "The password is taken from KOVRA_PASSWORD or the login dialog.");
  cli.addHelpOption();
  cli.addVersionOption();
  cli.addOptions({
      {"headless", "Run without a display; report the exports, call --call, grab windows."},
      {"server", "Database server.", "host"},
      {"port", "Database port.", "port"},
      {"database", "Database name.", "name"},
      {"user", "User name.", "user"},
      {"call", "Entry point to call in headless mode.", "export"},
      {"modal", "Call the entry point modally."},
      {"grab", "Folder for PNG grabs of the windows shown in headless mode.", "dir"},
      {"note", "Headless: the outbound note (SEQUENCIAL_NOTA_SAIDA) that --call prints; a stand-alone note layout takes several (\"191101,191102\") in one job.", "keys"},
      {"devolucao", "Headless: the customer returns (ID_DEVOLUCAO_CLIENTE, comma-separated) that --call prints.", "keys"},
      {"propriedade",
       "Headless: the rural property printed for the address of --devolucao's returns, or the one a stand-alone note "
       "layout of --note reads from the list (F_Nota_Avulsa.id_propriedade).",
       "key"},
      {"print-to", "Headless: folder of the print jobs of --note or --devolucao.", "dir"},
      {"first-slip", "Headless: --call prints the slips of --note's titles, numbered from N.", "N"},
      {"certificado", "Headless: prints the load list's orders through the configured guide or certificate (or --call).",
       "key"},
      {"pedidos", "Headless: the orders of --certificado to print (all when not given).", "keys"},
      {"tipo-documento", "Headless: 0 guide (default), 1 certificate, 2 additional certificate.", "N"},
      {"numero-documento", "Headless: the number of --certificado's document.", "N"},
      {"campo",
       "Headless: one of --certificado's or --certificado-avulso's print parameters, the form's field name=value "
       "(repeatable).",
       "name=value"},
      {"certificado-avulso", "Headless: prints --produtos on a loose sheet through this layout.", "export"},
      {"produtos", "Headless: the loose sheet's products, product:weight:volumes:nature[;...].", "list"},
      {"observacao", "Headless: the loose sheet's observation.", "text"},
  });
  // process() ends the program itself on --help, --version or an unknown option, so nothing below
  // runs in those cases.
  cli.process(app);

  // The office's connection (kovra.ini in the settings folder), the clerk's last choices,
  // then the environment and the command line, each over the one before.
  const TInstalacao instalacao = LocalizaInstalacao(QCoreApplication::applicationDirPath());
  const QString configuracao = PreparaPastaConfiguracao(instalacao);
  // Checked before any connection setting is read: a non-empty result is the message to show, and
  // it stops the run ahead of the login.
  if (const QString exposto = ArquivoComSegredoExposto(configuracao); !exposto.isEmpty()) {
    if (headless) QTextStream(stderr) << exposto << "\n";
    else LoginDialog::ShowError(nullptr, exposto, {});
    return 5;
  }
  LoginParams login;
  LeConexaoDoEscritorio(configuracao, login);
  // Left out of a headless run, whose login therefore does not depend on what the clerk chose last
  // in the dialog.
  if (!headless) LePreferenciasDoUsuario(login);
  login.ReadEnvironment();
  // isSet, not an empty value, decides: an option that was not given leaves what the earlier
  // layers put there.
  if (cli.isSet("server")) login.Server = cli.value("server");
  if (cli.isSet("port")) login.Port = cli.value("port").toInt();
  if (cli.isSet("database")) login.Database = cli.value("database");
  if (cli.isSet("user")) login.User = cli.value("user");

  HostSession session(DefaultModuleDir());
  // Reads the session's error at the moment it is called, so it must follow the failed step
  // directly. It hands the code back, which lets a caller report and return in one statement.
  auto fail = [&](int code) {
    if (headless) QTextStream(stderr) << session.Error() << "\n" << session.ErrorDetail() << "\n";
    else LoginDialog::ShowError(nullptr, session.Error(), session.ErrorDetail());
    return code;
  };

  if (headless) {
    if (!session.Login(login)) return fail(1);
  } else {
    // Repeats until a login succeeds or the dialog is cancelled. Each round builds a new dialog
    // from login, which the previous round overwrote with the dialog's parameters, so a refused
    // attempt starts from what was entered. Preferences are saved only after the database accepted
    // them.
    for (;;) {
      LoginDialog dialog(login);
      if (dialog.exec() != QDialog::Accepted) return 0;
      login = dialog.Params();
      if (session.Login(login)) {
        GravaPreferenciasDoUsuario(login);
        // CUPS's default lookup takes PRINTER first: the clerk's printer is this run's default
        if (!login.Printer.isEmpty()) qputenv("PRINTER", login.Printer.toUtf8());
        break;
      }
      LoginDialog::ShowError(nullptr, session.Error(), session.ErrorDetail());
    }
  }

  for (const char *file : {"libfaturix.so", "libvendix.so"})
    if (!session.LoadModule(file)) return fail(2);
  // without the key the session opens, but what needs a stored secret will fail: said now
  if (login.KeyFile.isEmpty()) {
    if (headless) QTextStream(stderr) << "kovra-host: " << SemChaveDosSegredos() << "\n";
    else LoginDialog::ShowWarning(nullptr, SemChaveDosSegredos());
  }

  int code = 0;
  if (headless) {
    // Filled by position, so these values must keep the order of HeadlessRun's members.
    HeadlessRun run{cli.value("call"), cli.isSet("modal"), cli.value("grab"), {}, cli.value("print-to")};
    bool notas = cli.isSet("note");
    for (const QString &n : cli.value("note").split(',', Qt::SkipEmptyParts)) {
      run.Notes << n.trimmed().toDouble();
      notas = notas && run.Notes.last() > 0;
    }
    // The isEmpty test is needed beside the flag: with --note "," the loop never runs and the flag
    // is still true, yet there is no key to print.
    if (cli.isSet("note") && (!notas || run.Notes.isEmpty() || run.PrintTo.isEmpty() || run.Call.isEmpty())) {
      QTextStream(stderr) << "--note needs note keys (\"191101,191102\"), --call and --print-to\n";
      return 3;
    }
    // Can start as true, unlike the flag for the notes, because the test below looks at it only
    // when --devolucao is set.
    bool devolucoesValidas = true;
    for (const QString &d : cli.value("devolucao").split(',', Qt::SkipEmptyParts)) {
      run.Returns << d.trimmed().toDouble();
      devolucoesValidas = devolucoesValidas && run.Returns.last() > 0;
    }
    run.Property = cli.value("propriedade").toDouble();
    if (cli.isSet("devolucao") && (run.Returns.isEmpty() || !devolucoesValidas || run.PrintTo.isEmpty() ||
                                   run.Call.isEmpty() || cli.isSet("note"))) {
      QTextStream(stderr) << "--devolucao needs a return key, --call and --print-to (and no --note)\n";
      return 3;
    }
    // The two certificate prints exclude each other, and either one needs the job folder.
    const bool certificado = cli.isSet("certificado"), avulso = cli.isSet("certificado-avulso");
    if ((certificado || avulso) && (run.PrintTo.isEmpty() || (certificado && avulso))) {
      QTextStream(stderr) << "--certificado or --certificado-avulso needs --print-to\n";
      return 3;
    }
    // The order of these branches is a priority: a certificate print comes before --first-slip,
    // and the general headless run takes what is left. An empty order list here means all orders
    // of the load list.
    if (certificado) {
      QList<double> pedidos;
      for (const QString &p : cli.value("pedidos").split(',', Qt::SkipEmptyParts)) pedidos << p.trimmed().toDouble();
      code = ImprimeCertificadoHeadless(session, cli.value("certificado").toDouble(), pedidos,
                                        cli.value("tipo-documento").toInt(), cli.value("numero-documento").toInt(),
                                        run.PrintTo, run.Call, cli.values("campo"));
    } else if (avulso) {
      QList<TProdutoAvulso> produtos;
      // "12:30.5:2:A;15:10" gives two products: 12 with weight 30.5, 2 volumes and nature A, then
      // 15 with weight 10. value() returns an empty string past the end, so the second gets 0
      // volumes and no nature instead of an out-of-range access.
      for (const QString &p : cli.value("produtos").split(';', Qt::SkipEmptyParts)) {
        const QStringList c = p.split(':');
        produtos << TProdutoAvulso{c.value(0).toDouble(), c.value(1).toDouble(), c.value(2).toDouble(), c.value(3)};
      }
      code = ImprimeCertificadoAvulsoHeadless(session, cli.value("certificado-avulso"), produtos, cli.value("observacao"),
                                              run.PrintTo, cli.values("campo"));
    } else if (cli.isSet("first-slip")) {
      // the slips of the note: the slip query for its titles, numbered from --first-slip
      code = ImprimeBoletosHeadless(session, run.Call, run.Notes.value(0), cli.value("first-slip").toDouble(), run.PrintTo);
    } else {
      code = run.Run(session);
    }
  } else {
    // The window refers to the session, and this block destroys it before the modules are unloaded
    // below.
    MainWindow window(session);
    window.show();
    code = app.exec();
  }
  // Both branches come through here, so the modules are released only once printing or the event
  // loop has finished.
  session.UnloadAll();
  return code;
}
