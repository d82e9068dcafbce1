#include "DBTables.h"
#include "HostSession.h"
#include "KitConfig.h"
#include "TestDatabase.h"

#include <QCalendarWidget>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <arpa/inet.h>
#include <dlfcn.h>
#include <ifaddrs.h>
#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <link.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <functional>
#include <thread>

namespace {

LoginParams LoginFor(const TestDatabase &db, const QString &user, const QString &password) {
  LoginParams p;
  p.Server = "127.0.0.1";
  p.Port = TestDatabase::Port();
  p.Database = db.Name();
  p.User = user;
  p.Password = password;
  return p;
}

QString Nm(const QStringList &args) {
  QProcess nm;
  nm.start("nm", args);
  nm.waitForFinished();
  return QString::fromLocal8Bit(nm.readAllStandardOutput());
}

QString ModuleFile(const char *name) { return QString(KOVRA_BUILD_BIN_DIR) + "/" + name; }

// The host's refusal of a TLS setting that does not confirm the server's certificate.
QString ErroTls(const QString &servidor, const QString &ajuste) {
  return QString("A conexão com o servidor %1 pede TLS com o certificado do servidor confirmado: a configuração TLS=%2 "
                 "não é aceita fora desta máquina (use verify-full ou verify-ca, com a AutoridadeTLS que assinou o "
                 "certificado do servidor).").arg(servidor, ajuste);
}

// This machine's first network address that is not loopback; empty when it has none.
QString EnderecoDaRede() {
  QString endereco;
  ifaddrs *lista = nullptr;
  if (getifaddrs(&lista) != 0) return {};
  for (ifaddrs *i = lista; i && endereco.isEmpty(); i = i->ifa_next)
    if (i->ifa_addr && i->ifa_addr->sa_family == AF_INET && !(i->ifa_flags & 0x8 /* IFF_LOOPBACK */)) {
      char texto[INET_ADDRSTRLEN];
      inet_ntop(AF_INET, &reinterpret_cast<sockaddr_in *>(i->ifa_addr)->sin_addr, texto, sizeof texto);
      endereco = texto;
    }
  freeifaddrs(lista);
  return endereco;
}

// A socket bound to a free port of the address (in `sa`); -1 when it cannot be.
int EscutaEm(const QString &endereco, sockaddr_in &sa) {
  const int escuta = socket(AF_INET, SOCK_STREAM, 0);
  sa = {};
  sa.sin_family = AF_INET;
  inet_pton(AF_INET, endereco.toLatin1().constData(), &sa.sin_addr);
  socklen_t tamanho = sizeof sa;
  if (bind(escuta, reinterpret_cast<sockaddr *>(&sa), sizeof sa) != 0 ||
      getsockname(escuta, reinterpret_cast<sockaddr *>(&sa), &tamanho) != 0) {
    close(escuta);
    return -1;
  }
  return escuta;
}

// Runs a program to its end, its output kept from the test's; whether it succeeded.
bool Roda(const QString &programa, const QStringList &argumentos) {
  QProcess p;
  p.start(programa, argumentos);
  return p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// A self-signed certificate for the address, with its key beside it.
bool CertificadoProprio(const QString &endereco, const QString &certificado, const QString &chave) {
  return Roda("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj", "/CN=" + endereco,
                          "-addext", "subjectAltName=IP:" + endereco, "-keyout", chave, "-out", certificado});
}

// A PostgreSQL cluster of the test's own on this machine's network address alone, with TLS
// on a self-signed certificate (for that address) and the login faturista/faturista: a
// server off loopback whose certificate no authority of the host signed. Its log tells what
// reached it.
class ServidorTls {
public:
  explicit ServidorTls(const QString &endereco) {
    pasta.setAutoRemove(true);
    QFile::setPermissions(pasta.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                            QFileDevice::ReadOther | QFileDevice::ExeOther | QFileDevice::ReadGroup |
                                            QFileDevice::ExeGroup);
    sockaddr_in sa{};
    const int livre = EscutaEm(endereco, sa);
    if (livre < 0) return;
    porta = ntohs(sa.sin_port);
    close(livre);
    const bool root = geteuid() == 0;
    if (!CertificadoProprio(endereco, Certificado(), Arquivo("servidor.key")) ||
        (root && !Roda("chown", {"-R", "postgres", pasta.path()})) ||
        !ComoServidor("initdb", {"-D", Arquivo("data"), "-U", "dba", "-A", "trust", "-E", "UTF8", "--locale=C.UTF-8"}))
      return;
    QFile hba(Arquivo("data/pg_hba.conf"));
    if (!hba.open(QIODevice::Append)) return;
    hba.write("hostssl all faturista 0.0.0.0/0 scram-sha-256\n");
    hba.close();
    pronto = ComoServidor("pg_ctl", {"-D", Arquivo("data"), "-l", Arquivo("servidor.log"), "-w", "-o",
                                     QString("-p %1 -k %2 -c listen_addresses=%3 -c ssl=on -c ssl_cert_file=%4 "
                                             "-c ssl_key_file=%5 -c log_connections=on -c fsync=off")
                                         .arg(porta)
                                         .arg(pasta.path(), endereco, Certificado(), Arquivo("servidor.key")),
                                     "start"});
    if (!pronto) return;
    PGconn *dba = PQconnectdb(QString("host=%1 port=%2 user=dba dbname=postgres").arg(pasta.path()).arg(porta).toUtf8());
    PQclear(PQexec(dba, "CREATE ROLE faturista LOGIN PASSWORD 'faturista'"));
    PQfinish(dba);
  }
  ~ServidorTls() {
    if (pronto) ComoServidor("pg_ctl", {"-D", Arquivo("data"), "-m", "immediate", "stop"});
  }
  QString Arquivo(const QString &nome) const { return pasta.filePath(nome); }
  QString Certificado() const { return Arquivo("servidor.crt"); }
  QString Log() const {
    QFile f(Arquivo("servidor.log"));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
  }
  bool pronto = false;
  int porta = 0;

private:
  // PostgreSQL refuses to run as root: run by root, its programs run as the postgres account
  static bool ComoServidor(const QString &programa, const QStringList &argumentos) {
    const QString caminho = "/usr/lib/postgresql/15/bin/" + programa;
    return geteuid() == 0 ? Roda("runuser", QStringList{"-u", "postgres", "--", caminho} + argumentos)
                          : Roda(caminho, argumentos);
  }
  QTemporaryDir pasta;
};

// kovra-host run headless as faturista on the test database: the entry point called modally,
// its windows grabbed into the folder; the exit code, with what it wrote in `saida`.
int ChamaHeadless(const TestDatabase &db, const QString &chamada, const QString &pasta, QString &saida) {
  QProcess host;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("KOVRA_PASSWORD", "faturista");
  env.insert("QT_QPA_PLATFORM", "offscreen");
  host.setProcessEnvironment(env);
  host.start(QString(KOVRA_BUILD_BIN_DIR) + "/kovra-host",
             {"--headless", "--server", "127.0.0.1", "--port", QString::number(TestDatabase::Port()), "--database",
              db.Name(), "--user", "faturista", "--call", chamada, "--modal", "--grab", pasta});
  host.waitForFinished(60000);
  saida = QString::fromUtf8(host.readAllStandardOutput() + host.readAllStandardError());
  return host.exitCode();
}

} // namespace

TEST(HostLogin, RefusesWrongCredentialsAndUnreachableServer) {
  TestDatabase db;
  HostSession session(KOVRA_BUILD_BIN_DIR);
  // a wrong password and an unknown user read alike; the server's text is only the details
  for (const auto &[user, password] : {std::pair{"faturista", "errada"}, std::pair{"ninguem", "faturista"}}) {
    EXPECT_FALSE(session.Login(LoginFor(db, user, password)));
    EXPECT_EQ(session.Error(), "Usuário ou senha inválidos.");
    EXPECT_TRUE(session.ErrorDetail().contains("authentication failed")) << session.ErrorDetail().toStdString();
    EXPECT_FALSE(session.ErrorDetail().contains("errada"));
  }

  LoginParams unreachable = LoginFor(db, "faturista", "faturista");
  unreachable.Port = 1;
  EXPECT_FALSE(session.Login(unreachable));
  EXPECT_TRUE(session.Error().startsWith("Não foi possível conectar ao banco de dados")) << session.Error().toStdString();
  EXPECT_FALSE(session.ErrorDetail().isEmpty());
  EXPECT_TRUE(session.Login(LoginFor(db, "faturista", "faturista")));
}

// Which TLS a session asks for: off loopback and sockets only modes that confirm the server's certificate.
TEST(HostLogin, OffThisMachineOnlyTlsThatConfirmsTheServerIsAskedFor) {
  const struct { const char *servidor, *ajuste, *modo; bool aceito; } casos[] = {
      {"127.0.0.1", "", "", true},          {"/run/kovra", "", "", true},  {"", "", "", true},
      {"localhost", "disable", "disable", true}, {"127.0.1.1", "prefer", "prefer", true},
      {"db.escritorio", "", "verify-full", true}, {"192.0.2.9", "verify-ca", "verify-ca", true},
      {"192.0.2.9", "VERIFY-CA", "verify-ca", true}, {"127.0.0.1,db.escritorio", "", "verify-full", true},
      {"127.0.0.1.example", "", "verify-full", true},
      {"db.escritorio", "prefer", "", false},  {"db.escritorio", "disable", "", false}, {"192.0.2.9", "allow", "", false},
      {"192.0.2.9", "require", "", false},     {"db.escritorio", "Require", "", false},
  };
  for (const auto &c : casos) {
    const TlsDaSessao tls = TlsPara(c.servidor, c.ajuste);
    EXPECT_EQ(tls.Modo, QByteArray(c.modo)) << c.servidor << " " << c.ajuste;
    EXPECT_EQ(tls.Erro.isEmpty(), c.aceito) << c.servidor << " " << c.ajuste;
    if (!c.aceito)
      EXPECT_EQ(tls.Erro, ErroTls(c.servidor, c.ajuste));
  }
}

// A server on this machine's network address that answers no to TLS, as a server without
// it does: the host asked for TLS, sent nothing else (no login, no password, no key) and
// says why it does not connect.
TEST(HostLogin, RefusesAServerOffThisMachineThatHasNoTls) {
  const QString endereco = EnderecoDaRede();
  if (endereco.isEmpty()) GTEST_SKIP() << "no network address besides loopback";
  sockaddr_in sa{};
  const int escuta = EscutaEm(endereco, sa);
  ASSERT_GE(escuta, 0);
  ASSERT_EQ(listen(escuta, 1), 0);
  QByteArray recebido;
  std::thread servidor([&] {
    const int c = accept(escuta, nullptr, nullptr);
    char b[512];
    ssize_t n = read(c, b, 8);
    if (n > 0) recebido.append(b, n);
    if (write(c, "N", 1) == 1)
      while ((n = read(c, b, sizeof b)) > 0) recebido.append(b, n);  // whatever follows the refusal
    close(c);
  });
  HostSession session(KOVRA_BUILD_BIN_DIR);
  LoginParams login;
  login.Server = endereco;
  login.Port = ntohs(sa.sin_port);
  login.User = "faturista";
  login.Password = "faturista";
  EXPECT_FALSE(session.Login(login));
  servidor.join();
  close(escuta);
  EXPECT_EQ(session.Error(), QString("O servidor %1:%2 não aceita TLS: fora desta máquina o host só se conecta com TLS.")
                                 .arg(endereco).arg(login.Port));
  // libpq's SSLRequest (length 8, code 80877103) and nothing after it
  EXPECT_EQ(recebido.toHex(), QByteArray("0000000804d2162f"));
}

// A real server off loopback with TLS on a certificate of its own making, as one that stands
// in for the office's server would have: with TLS=require or weaker the host refuses before
// it connects, naming the setting, so nothing reaches the server; with verify-ca or
// verify-full it stops at the certificate, so no login, password or secrets' key (the
// start-up packet) reaches it either. Only with the certificate's own authority does the
// login go through to the server.
TEST(HostLogin, RefusesAServerOffThisMachineWhoseCertificateIsNotConfirmed) {
  const QString endereco = EnderecoDaRede();
  if (endereco.isEmpty()) GTEST_SKIP() << "no network address besides loopback";
  ServidorTls servidor(endereco);
  ASSERT_TRUE(servidor.pronto) << servidor.Log().toStdString();
  HostSession session(KOVRA_BUILD_BIN_DIR);
  LoginParams login;
  login.Server = endereco;
  login.Port = servidor.porta;
  login.Database = "postgres";
  login.User = "faturista";
  login.Password = "faturista";
  ASSERT_FALSE(login.KeyFile.isEmpty());
  const auto chegou = [&](const QString &texto) { return servidor.Log().count(texto); };
  const QString conexao = "connection received: host=" + endereco;
  for (const char *modo : {"require", "prefer", "allow", "disable"}) {
    login.SslMode = modo;
    EXPECT_FALSE(session.Login(login));
    EXPECT_EQ(session.Error(), ErroTls(endereco, modo));
  }
  EXPECT_EQ(chegou(conexao), 0) << servidor.Log().toStdString();

  // an authority that did not sign the server's certificate, and none at all
  QTemporaryDir outra;
  const QString autoridade = outra.filePath("autoridade.pem");
  ASSERT_TRUE(CertificadoProprio(endereco, autoridade, outra.filePath("autoridade.key")));
  for (const auto &[modo, raiz] : {std::pair{"verify-ca", autoridade}, std::pair{"verify-full", autoridade},
                                   std::pair{"", autoridade}, std::pair{"verify-ca", outra.filePath("nenhuma.pem")}}) {
    login.SslMode = modo;
    login.SslRootCert = raiz;
    EXPECT_FALSE(session.Login(login));
    EXPECT_TRUE(session.Error().startsWith("O certificado TLS do servidor " + endereco)) << session.Error().toStdString();
  }
  EXPECT_GE(chegou(conexao), 3) << servidor.Log().toStdString();
  EXPECT_EQ(chegou("faturista"), 0) << servidor.Log().toStdString();

  // the server's own authority: the session opens (and stops at the first thing it reads of the
  // database, the changes it carries, which a bare server has not)
  for (const char *modo : {"verify-ca", "verify-full"}) {
    login.SslMode = modo;
    login.SslRootCert = servidor.Certificado();
    EXPECT_FALSE(session.Login(login));
    EXPECT_TRUE(session.Error().startsWith("O banco de dados postgres é de uma versão anterior a esta do KOVRA"))
        << session.Error().toStdString();
  }
  EXPECT_EQ(chegou("connection authorized: user=faturista"), 2) << servidor.Log().toStdString();
  EXPECT_EQ(chegou("SSL enabled"), 2);
}

// The key of the stored secrets comes from the installation's file, readable by the host's
// account only; the session it opens reads a secret, and the key is in no message.
TEST(HostLogin, HandsTheSessionTheKeyOfItsOwnFileOnly) {
  TestDatabase db;
  QTemporaryDir pasta;
  QFile original(qEnvironmentVariable("KOVRA_KEY_FILE"));
  ASSERT_TRUE(original.open(QIODevice::ReadOnly));
  const QByteArray chave = original.readAll().trimmed();
  const QString arquivo = pasta.filePath("chave");
  const auto grava = [&](const QByteArray &conteudo, QFileDevice::Permissions permissoes) {
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(conteudo);
    f.close();
    ASSERT_TRUE(f.setPermissions(permissoes));
  };
  HostSession session(KOVRA_BUILD_BIN_DIR);
  LoginParams login = LoginFor(db, "faturista", "faturista");
  login.KeyFile = arquivo;
  const auto dono = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

  EXPECT_FALSE(session.Login(login));
  EXPECT_EQ(session.Error(), "Não foi possível ler a chave dos segredos em " + arquivo + ".");
  grava(chave + "\n", dono | QFileDevice::ReadGroup | QFileDevice::ReadOther);
  EXPECT_FALSE(session.Login(login));
  EXPECT_EQ(session.Error(), "A chave dos segredos em " + arquivo +
                                 " pode ser lida por outras contas: deixe-a só para a conta do host (chmod 600).");
  grava("não é uma chave\n", dono);
  EXPECT_FALSE(session.Login(login));
  EXPECT_EQ(session.Error(), "O arquivo " + arquivo + " não contém uma chave dos segredos.");
  for (const QString &e : {session.Error(), session.ErrorDetail()}) EXPECT_FALSE(e.contains(chave));

  grava(chave + "\n", dono);
  ASSERT_TRUE(session.Login(login)) << session.Error().toStdString();
  PGresult *r = PQexec(session.Connection().Handle(), "SELECT kovra.segredo('kovra_mat.integracao_api.senha', 1)");
  EXPECT_EQ(QString::fromUtf8(PQgetvalue(r, 0, 0)), "demo") << PQresultErrorMessage(r);
  PQclear(r);
}

// A module's statements on the host's session after the server dropped it (as a restart does):
// the action that meets the loss says what was not saved; the next one connects again as the
// same login with the session set up again (the login's company, the secrets' key); a
// transaction the lost session held is not carried over; a server that does not answer yet
// is said so, and the action after it connects once it answers.
TEST(HostLogin, ALostSessionIsConnectedAgainAtTheClerksNextAction) {
  TestDatabase db;
  db.Exec("create table public.lancamento (id numeric primary key)");
  db.Exec("grant all on public.lancamento to kovra_user");
  HostSession session(KOVRA_BUILD_BIN_DIR);
  LoginParams login = LoginFor(db, "faturista", "faturista");
  login.DefaultCompany = 3;
  ASSERT_TRUE(session.Login(login)) << session.Error().toStdString();
  PGconn *handle = session.Connection().Handle();
  TDatabase modulo;
  modulo.SetDatabaseName("Sessao_Modulo");
  modulo.SetHandle(handle);
  const auto le = [&](const QString &sql) {
    TQuery q;
    q.SetDatabaseName("Sessao_Modulo");
    q.SQL()->SetText(sql);
    q.Open();
    return q.Fields(0)->AsString();
  };
  const auto grava = [&](int id) {
    TQuery q;
    q.SetDatabaseName("Sessao_Modulo");
    q.SQL()->SetText(QString("insert into public.lancamento (id) values (%1)").arg(id));
    q.ExecSQL();
  };
  const auto erro = [](const std::function<void()> &f) {
    try {
      f();
    } catch (const EDBEngineError &e) {
      return e.Message();
    }
    return QString("no failure");
  };
  // from the cluster's own database: the test's may refuse connections below
  const auto administra = [&](const QString &sql) {
    PGconn *c = PQconnectdbParams(
        std::array<const char *, 5>{"host", "port", "user", "dbname", nullptr}.data(),
        std::array<const char *, 5>{qPrintable(TestDatabase::Host()), qPrintable(QString::number(TestDatabase::Port())),
                                    qPrintable(TestDatabase::Admin()), "postgres", nullptr}
            .data(),
        0);
    PGresult *r = PQexec(c, sql.toUtf8().constData());
    EXPECT_TRUE(PQresultStatus(r) == PGRES_TUPLES_OK || PQresultStatus(r) == PGRES_COMMAND_OK) << PQerrorMessage(c);
    PQclear(r);
    PQfinish(c);
  };
  const auto derruba = [&] { administra(QString("select pg_terminate_backend(%1, 10000)").arg(PQbackendPID(handle))); };
  const QString antes = le("select pg_backend_pid()"), chave = le("select current_setting('kovra.chave_segredos')");
  ASSERT_FALSE(chave.isEmpty());

  derruba();
  const QString perdida = erro([&] { le("select 1"); });
  EXPECT_TRUE(perdida.startsWith("A conexão com o banco de dados foi perdida (")) << perdida.toStdString();
  EXPECT_TRUE(perdida.contains("nada foi gravado. Na próxima ação o KOVRA se conecta de novo ao servidor"))
      << perdida.toStdString();
  EXPECT_NE(le("select pg_backend_pid()"), antes);
  EXPECT_EQ(le("select kovra.\"pkg_kovra.get_empresa\"()"), "3");
  EXPECT_EQ(le("select current_setting('kovra.chave_segredos')"), chave);
  EXPECT_EQ(session.Connection().Handle(), handle);

  // a transaction: nothing of it stays, what it wrote is named, the next one is the new session's
  modulo.StartTransaction();
  grava(1);
  derruba();
  const QString transacao = erro([&] { grava(2); });
  EXPECT_TRUE(transacao.contains("nada da operação em andamento foi gravado (as alterações em public.lancamento)"))
      << transacao.toStdString();
  EXPECT_FALSE(modulo.InTransaction());
  grava(3);
  EXPECT_EQ(db.Scalar("select string_agg(id::text, ',') from public.lancamento"), "3");

  // the server does not take the session back yet, then does
  administra(QString("alter database %1 allow_connections false").arg(db.Name()));
  derruba();
  EXPECT_TRUE(erro([&] { le("select 1"); }).startsWith("A conexão com o banco de dados foi perdida"));
  const QString semServidor = erro([&] { le("select 1"); });
  EXPECT_TRUE(semServidor.startsWith("O servidor do banco de dados não responde (")) << semServidor.toStdString();
  EXPECT_TRUE(semServidor.contains("nada foi feito. Tente de novo em instantes")) << semServidor.toStdString();
  administra(QString("alter database %1 allow_connections true").arg(db.Name()));
  EXPECT_EQ(le("select 'de volta'"), "de volta");
  modulo.SetHandle(nullptr);
}

// A database of another version than this build's fails on the first screen that needs what
// it lacks (or finds changed): the login refuses it, naming what brings the two together.
TEST(HostLogin, ADatabaseBehindOrAheadOfThisBuildIsRefusedNamingWhatMendsIt) {
  TestDatabase db;
  HostSession session(KOVRA_BUILD_BIN_DIR);
  ASSERT_TRUE(session.Login(LoginFor(db, "faturista", "faturista"))) << session.Error().toStdString();

  db.Exec("insert into sqitch.changes select md5(change_id), md5(script_hash), 'futuro/alteracao', project, note, "
          "committed_at, committer_name, committer_email, planned_at, planner_name, planner_email from sqitch.changes "
          "where change = 'instalacao/versao_do_banco'");
  EXPECT_FALSE(session.Login(LoginFor(db, "faturista", "faturista")));
  EXPECT_EQ(session.Error(),
            QString("O banco de dados %1 foi atualizado por uma versão mais nova do KOVRA: tem 1 alteração(ões) que "
                    "esta versão (de desenvolvimento) não conhece (futuro/alteracao). Instale neste computador a "
                    "versão do KOVRA com que o banco foi atualizado.").arg(db.Name()));
  EXPECT_EQ(session.Connection().Handle(), nullptr);

  db.Exec("delete from sqitch.changes where change in ('futuro/alteracao', 'instalacao/referencia')");
  EXPECT_FALSE(session.Login(LoginFor(db, "faturista", "faturista")));
  EXPECT_EQ(session.Error(),
            QString("O banco de dados %1 é de uma versão anterior a esta do KOVRA (de desenvolvimento): faltam-lhe 1 "
                    "alteração(ões) (instalacao/referencia). Peça ao administrador do banco que o atualize: kovra-db "
                    "upgrade %1 --chave ARQUIVO_DA_CHAVE.").arg(db.Name()));
  // a database older than the clerks' right to read its changes is behind too
  db.Exec("revoke select on sqitch.changes from kovra_user");
  EXPECT_FALSE(session.Login(LoginFor(db, "faturista", "faturista")));
  EXPECT_TRUE(session.Error().contains("é de uma versão anterior a esta do KOVRA")) << session.Error().toStdString();
}

TEST(HostLogin, StandardButtonsAndCalendarsReadInPortuguese) {
  ASSERT_TRUE(InstalaTraducoes()) << "qt6-translations-l10n is not installed";
  QCalendarWidget calendario;
  EXPECT_EQ(calendario.locale().standaloneMonthName(10), "outubro");
  EXPECT_EQ(calendario.locale().dayName(1, QLocale::ShortFormat), "seg.");
  QDialogButtonBox botoes(QDialogButtonBox::Yes | QDialogButtonBox::No | QDialogButtonBox::Cancel);
  const auto texto = [&](QDialogButtonBox::StandardButton b) { return botoes.button(b)->text().remove('&'); };
  EXPECT_EQ(texto(QDialogButtonBox::Yes), "Sim");
  EXPECT_EQ(texto(QDialogButtonBox::No), "Não");
  EXPECT_EQ(texto(QDialogButtonBox::Cancel), "Cancelar");
}

TEST(HostModules, BothModulesLoadIntoOneProcessWithTheirOwnGlobals) {
  TestDatabase db;
  HostSession session(KOVRA_BUILD_BIN_DIR);
  ASSERT_TRUE(session.Login(LoginFor(db, "faturista", "faturista")));
  ModuleLoader *faturix = session.LoadModule("libfaturix.so");
  ASSERT_NE(faturix, nullptr) << session.Error().toStdString();
  ModuleLoader *vendix = session.LoadModule("libvendix.so");
  ASSERT_NE(vendix, nullptr) << session.Error().toStdString();

  EXPECT_TRUE(faturix->Exports().contains("DBSync"));
  EXPECT_TRUE(vendix->Exports().contains("LibExit"));
  EXPECT_NE(faturix->Resolve("DBSync"), vendix->Resolve("DBSync"));
  // the framework's globals are hidden: the host cannot reach them by name
  EXPECT_EQ(faturix->Resolve("DataModule_Library"), nullptr);

  // each module carries its own copy of the framework's module global
  auto globalAddress = [](const QString &file, void *handle) -> quintptr {
    const QRegularExpression line("^([0-9a-f]+) [bBdD] DataModule_Library$", QRegularExpression::MultilineOption);
    const auto match = line.match(Nm({"--defined-only", file}));
    if (!match.hasMatch()) return 0;
    link_map *map = nullptr;
    dlinfo(handle, RTLD_DI_LINKMAP, &map);
    return map->l_addr + match.captured(1).toULongLong(nullptr, 16);
  };
  void *fh = dlopen(ModuleFile("libfaturix.so").toUtf8(), RTLD_NOW | RTLD_NOLOAD);
  void *vh = dlopen(ModuleFile("libvendix.so").toUtf8(), RTLD_NOW | RTLD_NOLOAD);
  const quintptr fa = globalAddress(ModuleFile("libfaturix.so"), fh), va = globalAddress(ModuleFile("libvendix.so"), vh);
  dlclose(fh);
  dlclose(vh);
  EXPECT_NE(fa, 0u);
  EXPECT_NE(va, 0u);
  EXPECT_NE(fa, va);

  // the host published its parameters for each DBSync and left none behind
  EXPECT_EQ(db.Scalar("select count(*) from kovra.kovra_session"), "0");
}

TEST(HostModules, OnlyCExportsAreVisible) {
  for (const char *file : {"libfaturix.so", "libvendix.so"}) {
    const QString symbols = Nm({"-D", "--defined-only", ModuleFile(file)});
    EXPECT_FALSE(symbols.isEmpty()) << file;
    EXPECT_FALSE(symbols.contains(QRegularExpression(" _Z"))) << file << "\n" << symbols.toStdString();
  }
}

TEST(HostModules, MissingModuleOrExportIsReportedAndWritesNothing) {
  TestDatabase db;
  HostSession session(KOVRA_BUILD_BIN_DIR);
  ASSERT_TRUE(session.Login(LoginFor(db, "faturista", "faturista")));
  EXPECT_EQ(session.LoadModule("libnaoexiste.so"), nullptr);
  EXPECT_TRUE(session.Error().contains("libnaoexiste.so"));
  EXPECT_EQ(db.Scalar("select count(*) from kovra.kovra_session"), "0");

  ASSERT_NE(session.LoadModule("libvendix.so"), nullptr);
  EXPECT_FALSE(session.CallEntryPoint("nao_exportada", true));
  EXPECT_TRUE(session.Error().contains("nao_exportada"));
}

TEST(HostHeadless, ReportsExportsAndFailsClearlyOnBadLogin) {
  TestDatabase db;
  auto run = [&](const QString &password, QString *out) {
    QProcess host;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("KOVRA_PASSWORD", password);
    host.setProcessEnvironment(env);
    host.start(QString(KOVRA_BUILD_BIN_DIR) + "/kovra-host",
               {"--headless", "--server", "127.0.0.1", "--port", QString::number(TestDatabase::Port()),
                "--database", db.Name(), "--user", "faturista"});
    host.waitForFinished(60000);
    *out = QString::fromUtf8(host.readAllStandardOutput() + host.readAllStandardError());
    return host.exitCode();
  };
  QString out;
  EXPECT_EQ(run("faturista", &out), 0) << out.toStdString();
  EXPECT_TRUE(out.contains(QRegularExpression("libfaturix.so: .*DBSync"))) << out.toStdString();
  EXPECT_TRUE(out.contains(QRegularExpression("libvendix.so: .*DBSync"))) << out.toStdString();
  EXPECT_FALSE(out.contains("traduções")) << out.toStdString();
  EXPECT_EQ(run("errada", &out), 1);
  EXPECT_TRUE(out.contains(QRegularExpression("^Usuário ou senha inválidos.\n", QRegularExpression::MultilineOption)))
      << out.toStdString();
}

TEST(HostHeadless, OpensTheOrderAndPayablesBrowsersAndGrabsThem) {
  TestDatabase db;
  for (const auto &[entrada, imagem] : {std::pair{"ex_digitacao_pedido", "*Pedido_Venda.png"},
                                       std::pair{"ex_titulo_pagar", "*T_tulo_a_Pagar.png"}}) {
    SCOPED_TRACE(entrada);
    QTemporaryDir pasta;
    QString out;
    EXPECT_EQ(ChamaHeadless(db, entrada, pasta.path(), out), 0) << out.toStdString();
    EXPECT_FALSE(QDir(pasta.path()).entryList({imagem}).isEmpty())
        << QDir(pasta.path()).entryList().join(", ").toStdString() << out.toStdString();
  }
}

// The module's two entry points of price releases and credit requests, opened modally.
TEST(HostHeadless, OpensThePriceReleasesAndTheCreditRequestsAndGrabsThem) {
  TestDatabase db;
  for (const auto &[chamada, tela] : {std::pair{"ex_liberacao_preco", "Libera_o_de_Pre_o"},
                                      std::pair{"ex_solicita_limite_credito", "Solicita_o_de_Limite_de_Cr_dito"}}) {
    QTemporaryDir pasta;
    QString out;
    EXPECT_EQ(ChamaHeadless(db, chamada, pasta.path(), out), 0) << chamada << out.toStdString();
    const QStringList grabs = QDir(pasta.path()).entryList({QString("*%1*.png").arg(tela)});
    EXPECT_FALSE(grabs.isEmpty()) << chamada << QDir(pasta.path()).entryList().join(", ").toStdString();
    const QString telas = QString(KOVRA_BUILD_BIN_DIR) + "/../screens";
    QDir().mkpath(telas);
    for (const QString &g : grabs) {
      QFile::remove(telas + "/host-" + g);
      QFile::copy(pasta.path() + "/" + g, telas + "/host-" + g);
    }
  }
}

// A grab folder that cannot be made (a file stands where its parent would be): the run says
// so and fails, before any window opens.
TEST(HostHeadless, AGrabFolderThatCannotBeMadeFailsWithAMessage) {
  TestDatabase db;
  QTemporaryDir pasta;
  QFile(pasta.filePath("arquivo")).open(QIODevice::WriteOnly);
  const QString impossivel = pasta.filePath("arquivo/telas");
  QString out;
  EXPECT_NE(ChamaHeadless(db, "ex_digitacao_pedido", impossivel, out), 0) << out.toStdString();
  EXPECT_TRUE(out.contains("--grab: não foi possível criar a pasta " + impossivel)) << out.toStdString();
}
