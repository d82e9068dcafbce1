#pragma once
#include "ChaveDosSegredos.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>
#include <libpq-fe.h>

// The host's own database session, opened from a login.
struct LoginParams {
  QString Server = "127.0.0.1";
  int Port = 5432;
  QString Database = "kovra_demo";
  QString User;
  QString Password;
  int Language = 1;
  int DefaultCompany = 1;
  // TLS to the server (libpq's sslmode; empty: libpq's default) and the authority of the
  // server's certificate, from the office's kovra.ini.
  QString SslMode, SslRootCert;
  // The printer the clerk chose at login (empty: the machine's default).
  QString Printer;
  // The file of the key the database's stored secrets are encrypted with, readable by the
  // clerk's account only (ArquivoDaChave). None: the session opens no secret.
  QString KeyFile = ArquivoDaChave();

  // Fills what the environment gives (KOVRA_SERVER, KOVRA_PORT, KOVRA_DATABASE,
  // KOVRA_USER, KOVRA_PASSWORD, KOVRA_LANGUAGE, KOVRA_COMPANY).
  void ReadEnvironment();
};

// The TLS of a session with a server: libpq's sslmode to ask for (empty: libpq's own), or
// why the session is not opened. Off loopback and local sockets only modes that confirm the
// server's certificate are taken, "verify-full" when none is set.
struct TlsDaSessao {
  QByteArray Modo;
  QString Erro;
};
TlsDaSessao TlsPara(const QString &server, const QString &modo);

class HostConnection {
public:
  ~HostConnection();
  // Opens the session; on failure returns false and sets Error to a message for the
  // user ("Usuário ou senha inválidos." when the server refused the login, or the
  // key file that cannot be used) and ErrorDetail to the server's own text. The key of
  // the stored secrets goes to the session as a session setting of its start, as the
  // time zone does, so that a second connection copied from the handle has it too.
  bool Open(const LoginParams &params);
  // The ERP's session set-up on the session (the date conventions, the login's company):
  // at login, and again when a lost session is connected anew.
  bool PreparaSessao(PGconn *sessao);
  void Close();
  PGconn *Handle() const { return conn; }
  const QString &Error() const { return error; }
  const QString &ErrorDetail() const { return errorDetail; }
  // "user @ server:port/database", for the main window's status bar.
  QString Description() const;

  // Publishes the connection parameters for the next DBSync as rows of
  // kovra.kovra_session ("*BDE*" + name, in n_value order). Never the password.
  bool PublishSessionParameters();
  // Removes what a module did not consume (a DBSync that failed midway).
  void ClearSessionParameters();
  // Makes the values the only ones of key list Chave of KOVRA.CLAUSULA_IN, the session's
  // key lists the print layouts read their documents from.
  bool PutKeyList(int Chave, const QList<double> &Valores);

private:
  bool exec(const char *sql, int nParams = 0, const char *const *values = nullptr);
  PGconn *conn = nullptr;
  LoginParams login;
  QString error, errorDetail;
};
