#include "HostConnection.h"
#include "Versao.h"

#include <DBTables.h>
#include <SysUtils.h>

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QRegularExpression>
#include <QPair>
#include <QStringList>
#include <QTimeZone>
#include <libpq-events.h>
#include <vector>

void LoginParams::ReadEnvironment() {
  auto env = [](const char *name) { return qEnvironmentVariable(name); };
  if (!env("KOVRA_SERVER").isEmpty()) Server = env("KOVRA_SERVER");
  if (!env("KOVRA_PORT").isEmpty()) Port = env("KOVRA_PORT").toInt();
  if (!env("KOVRA_DATABASE").isEmpty()) Database = env("KOVRA_DATABASE");
  if (!env("KOVRA_USER").isEmpty()) User = env("KOVRA_USER");
  if (qEnvironmentVariableIsSet("KOVRA_PASSWORD")) Password = env("KOVRA_PASSWORD");
  if (!env("KOVRA_LANGUAGE").isEmpty()) Language = env("KOVRA_LANGUAGE").toInt();
  if (!env("KOVRA_COMPANY").isEmpty()) DefaultCompany = env("KOVRA_COMPANY").toInt();
}

namespace {

// The key of the file; an error for the user when the file cannot be used. A key other
// accounts could read is refused: whoever reads it opens every stored secret.
bool ReadKey(const QString &fileName, QByteArray &key, QString &error) {
  QFile file(fileName);
  const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                                          QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
  if (!file.exists() || !file.open(QIODevice::ReadOnly)) {
    error = QString("Não foi possível ler a chave dos segredos em %1.").arg(fileName);
    return false;
  }
  if (file.permissions() & others) {
    error = QString("A chave dos segredos em %1 pode ser lida por outras contas: deixe-a só para a conta do host "
                    "(chmod 600).").arg(fileName);
    return false;
  }
  key = file.readAll().trimmed();
  static const QRegularExpression hex("^[0-9A-Fa-f]{32,}$");
  if (!hex.match(QString::fromLatin1(key)).hasMatch()) {
    key.fill('\0');
    error = QString("O arquivo %1 não contém uma chave dos segredos.").arg(fileName);
    return false;
  }
  return true;
}

// Whether libpq reaches the server without a network: a socket folder (also libpq's default
// when no server is named) or this machine's loopback, for every server of a list.
bool ServidorLocal(const QString &server) {
  for (const QString &nome : server.split(',')) {
    const QString s = nome.trimmed();
    if (s.isEmpty() || s.startsWith('/') || s.startsWith('@')) continue;
    static const QRegularExpression loopback("^(localhost|127(\\.\\d{1,3}){3}|::1|\\[::1\\])$",
                                             QRegularExpression::CaseInsensitiveOption);
    if (!loopback.match(s).hasMatch()) return false;
  }
  return true;
}

}  // namespace

TlsDaSessao TlsPara(const QString &server, const QString &modo) {
  if (ServidorLocal(server)) return {modo.toUtf8(), {}};
  // Off this machine the session carries the password and the secrets' key: only to a
  // server whose certificate the installation's authority confirms, its name checked against
  // it unless the installation settles for "verify-ca". ("require" encrypts for whoever
  // answers, so a server that stands in for the real one would receive both.)
  const QString m = modo.trimmed().isEmpty() ? QString("verify-full") : modo.trimmed().toLower();
  if (m != "verify-full" && m != "verify-ca")
    return {{}, QString("A conexão com o servidor %1 pede TLS com o certificado do servidor confirmado: a configuração "
                        "TLS=%2 não é aceita fora desta máquina (use verify-full ou verify-ca, com a AutoridadeTLS "
                        "que assinou o certificado do servidor).").arg(server, modo.trimmed())};
  return {m.toUtf8(), {}};
}

namespace {

// libpq's events of the host's session: when a module's statement finds the session lost and
// connects it again (PQreset, the same login and options, the secrets' key among them), the
// ERP's session set-up runs again before anything else does.
int EventoDaSessao(PGEventId evento, void *dados, void *conexao) {
  if (evento != PGEVT_CONNRESET) return 1;
  return static_cast<HostConnection *>(conexao)->PreparaSessao(static_cast<PGEventConnReset *>(dados)->conn);
}

// The session whose company's clock the host's own screens read: the last one opened.
const HostConnection *&SessaoDoRelogio() {
  static const HostConnection *sessao = nullptr;
  return sessao;
}

}  // namespace

HostConnection::~HostConnection() { Close(); }

bool HostConnection::PreparaSessao(PGconn *sessao) {
  const QByteArray company = QByteArray::number(login.DefaultCompany);
  const char *companyValue[] = {company.constData()};
  PGresult *res = PQexecParams(sessao, "select kovra.set_nls_parameters(), kovra.\"pkg_kovra.set_empresa\"($1)", 1,
                               nullptr, companyValue, nullptr, nullptr, 0);
  const bool ok = PQresultStatus(res) == PGRES_TUPLES_OK;
  if (!ok) error = QString::fromUtf8(PQresultErrorMessage(res)).trimmed();
  PQclear(res);
  return ok;
}

bool HostConnection::Open(const LoginParams &params) {
  Close();
  login = params;
  errorDetail.clear();
  // (libpq's own setting until the installation's file names one)
  const TlsDaSessao tls =
      TlsPara(params.Server, params.SslMode.isEmpty() ? qEnvironmentVariable("PGSSLMODE") : params.SslMode);
  if (!tls.Erro.isEmpty()) {
    error = tls.Erro;
    return false;
  }
  QByteArray key;
  if (!params.KeyFile.isEmpty() && !ReadKey(params.KeyFile, key, error)) return false;
  const QByteArray host = params.Server.toUtf8(), port = QByteArray::number(params.Port),
                   db = params.Database.toUtf8(), user = params.User.toUtf8(),
                   password = params.Password.toUtf8();
  // The session reads the server's clock in this machine's zone, so that the
  // modules' server-clock check compares like with like.
  const QByteArray zone = QTimeZone::systemTimeZoneId();
  QByteArray options = zone.isEmpty() ? QByteArray() : "-c TimeZone=" + zone;
  if (!key.isEmpty()) options += QByteArray(options.isEmpty() ? "" : " ") + "-c kovra.chave_segredos=" + key;
  key.fill('\0');
  const QByteArray sslrootcert = params.SslRootCert.toUtf8();
  std::vector<const char *> keys = {"host", "port", "dbname", "user", "password", "connect_timeout",
                                    "application_name", "client_encoding", "options"};
  std::vector<const char *> values = {host.constData(), port.constData(), db.constData(), user.constData(),
                                      password.constData(), "10", "kovra-host", "UTF8", options.constData()};
  if (!tls.Modo.isEmpty()) keys.push_back("sslmode"), values.push_back(tls.Modo.constData());
  // (libpq prefers a Kerberos-encrypted session to TLS whatever sslmode says: a checked
  // certificate is asked for, so TLS it is)
  if (tls.Modo.startsWith("verify")) keys.push_back("gssencmode"), values.push_back("disable");
  if (!sslrootcert.isEmpty()) keys.push_back("sslrootcert"), values.push_back(sslrootcert.constData());
  keys.push_back(nullptr);
  values.push_back(nullptr);
  conn = PQconnectdbParams(keys.data(), values.data(), 0);
  options.fill('\0');
  if (PQstatus(conn) != CONNECTION_OK) {
    // libpq's text names the cause (refused, unknown host, authentication) but never the
    // password; the user reads it only as the details
    errorDetail = QString::fromUtf8(PQerrorMessage(conn)).trimmed();
    const bool refused = PQconnectionNeedsPassword(conn) || errorDetail.contains("authentication failed") ||
                         (errorDetail.contains("role \"") && errorDetail.contains("does not exist"));
    const bool semTls = errorDetail.contains("does not support SSL");
    const bool certificado = errorDetail.contains("certificate") || errorDetail.contains("root cert");
    error = refused ? QString("Usuário ou senha inválidos.")
            : semTls ? QString("O servidor %1:%2 não aceita TLS: fora desta máquina o host só se conecta com TLS.")
                           .arg(params.Server)
                           .arg(params.Port)
            : certificado ? QString("O certificado TLS do servidor %1:%2 não foi confirmado pela autoridade "
                                    "configurada: o host não se conecta.")
                                .arg(params.Server)
                                .arg(params.Port)
                    : QString("Não foi possível conectar ao banco de dados %1 em %2:%3 como %4.")
                          .arg(params.Database, params.Server)
                          .arg(params.Port)
                          .arg(params.User);
    Close();
    return false;
  }
  // A database behind this build (or ahead of it) would fail on the first screen that needs
  // what it lacks: the login says so instead.
  if (const QString versao = ConfereVersaoDoBanco(conn, params.Database); !versao.isEmpty()) {
    error = versao;
    Close();
    return false;
  }
  // The ERP's session set-up, which the modules find on the connection they are
  // handed: the date conventions and the company chosen at login; again whenever the
  // session is connected anew.
  if (!PreparaSessao(conn) || !PQregisterEventProc(conn, EventoDaSessao, "kovra-host", this)) {
    errorDetail = error;
    error = QString("Não foi possível preparar a sessão de %1.").arg(params.User);
    Close();
    return false;
  }
  // The host's screens read today and now on the company's clock, as the modules' do.
  SessaoDoRelogio() = this;
  SetClockZone([] {
    const HostConnection *sessao = SessaoDoRelogio();
    return sessao ? SessionTimeZone(sessao->Handle()) : QTimeZone();
  });
  return true;
}

QString HostConnection::Description() const {
  return QString("%1 @ %2:%3/%4").arg(login.User, login.Server).arg(login.Port).arg(login.Database);
}

void HostConnection::Close() {
  if (SessaoDoRelogio() == this) SessaoDoRelogio() = nullptr;
  if (conn) PQfinish(conn);
  conn = nullptr;
}

bool HostConnection::exec(const char *sql, int nParams, const char *const *values) {
  PGresult *res = PQexecParams(conn, sql, nParams, nullptr, values, nullptr, nullptr, 0);
  const bool ok = PQresultStatus(res) == PGRES_COMMAND_OK || PQresultStatus(res) == PGRES_TUPLES_OK;
  if (!ok) error = QString::fromUtf8(PQresultErrorMessage(res)).trimmed();
  PQclear(res);
  return ok;
}

bool HostConnection::PutKeyList(int Chave, const QList<double> &Valores) {
  QStringList numeros;
  for (double v : Valores) numeros << QString::number(v, 'g', 17);
  const QByteArray chave = QByteArray::number(Chave), lista = ("{" + numeros.join(',') + "}").toUtf8();
  const char *values[] = {chave.constData(), lista.constData()};
  return exec("DELETE FROM kovra.clausula_in WHERE chave = $1::numeric", 1, values) &&
         exec("INSERT INTO kovra.clausula_in (chave, numero) SELECT $1::numeric, unnest($2::numeric[])", 2, values);
}

bool HostConnection::PublishSessionParameters() {
  const QList<QPair<QString, QString>> rows = {
      {"LANGUAGE", QString::number(login.Language)},
      {"DEFAULT COMPANY", QString::number(login.DefaultCompany)},
      {"SERVER NAME", QString("%1:%2/%3").arg(login.Server).arg(login.Port).arg(login.Database)},
      {"USER NAME", login.User},
  };
  if (!exec("BEGIN")) return false;
  ClearSessionParameters();
  int order = 1;
  for (const auto &[name, value] : rows) {
    const QByteArray n = ("*BDE*" + name).toUtf8(), v = value.toUtf8(), o = QByteArray::number(order++);
    const char *values[] = {n.constData(), v.constData(), o.constData()};
    if (!exec("insert into kovra.kovra_session (name, c_value, n_value) values ($1, $2, $3)", 3, values)) {
      exec("ROLLBACK");
      return false;
    }
  }
  return exec("COMMIT");
}

void HostConnection::ClearSessionParameters() {
  exec("delete from kovra.kovra_session where name like '*BDE*%'");
}
