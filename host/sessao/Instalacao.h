#pragma once
#include "HostConnection.h"

#include <QString>

// Where the host finds what it runs with. From a build folder (build/bin) the modules and the
// settings files lie beside the program; installed under a prefix (/usr), the modules are in
// lib/kovra and the settings in /etc/kovra (ROOT/etc/kovra for ROOT/usr, prefix/etc/kovra for
// another prefix).
struct TInstalacao {
  QString PastaModulos;
  QString PastaConfiguracao;
  bool Instalado = false;
};
TInstalacao LocalizaInstalacao(const QString &pastaPrograma);

// The folder the settings files are read from: KOVRA_PROGRAM_DIR, else the installation's.
// The modules read it through KOVRA_PROGRAM_DIR, which this sets when it was not given.
QString PreparaPastaConfiguracao(const TInstalacao &instalacao);

// The office's connection from kovra.ini's [Conexao] (Servidor, Porta, Banco, TLS,
// AutoridadeTLS) into the login, when the file is there.
void LeConexaoDoEscritorio(const QString &pastaConfiguracao, LoginParams &login);

// A settings file of the folder (*.ini, *.conf) that holds a secret (a password, a token: the
// NFC-e's, a mail's, a bank service's, the database's) while every account may read it: the
// message naming it, the key and the chmod that closes it; empty when none does.
QString ArquivoComSegredoExposto(const QString &pastaConfiguracao);

// The clerk's own choices of the last login (user, company, printer), kept with QSettings
// under ~/.config/kovra/ (or in the file KOVRA_PREFERENCIAS names: a checkout's own); never
// chosen, the printer is the run's PRINTER.
void LePreferenciasDoUsuario(LoginParams &login);
void GravaPreferenciasDoUsuario(const LoginParams &login);
