#pragma once
// The transport of the outgoing JSON integrations: finds an API and its
// resources in the integration registry, sends a document with basic
// authentication, reads the integration servers' standard reply (status and
// message) and logs every exchange over a session of its own, so that the log
// survives whatever the caller's transaction does. One instance per exchange.
#include "DBTables.h"
#include "Forms.h"
#include "IdHTTP.h"
#include "JSON.h"

// What the integration log records of an HTTP status (every integration of the registry).
struct TSituacaoIntegracao {
  QString Longa;     // INTEGRACAO_LOG.SITUACAO
  QString Curta;     // INTEGRACAO_RECURSO.ULTIMA_MENSAGEM
  int Pendente;      // INTEGRACAO_LOG.RESOLVE_INTEGRACAO
};
TSituacaoIntegracao SituacaoIntegracao(int AStatus);
// The log word of an operation letter: "INCLUSÃO", "ALTERAÇÃO", "CONSULTA", "EXCLUSÃO", "PATCH".
QString IdentificadorIntegracao(const QString &AOperacao);
// {"errorCode":"404","status":"Erro","message":AMensagem}, the failure of an integration call.
TJSONValue ErroIntegracaoJson(const QString &AMensagem);
// Connects a transport's own session as the host's database user (the credentials are taken
// from the live handle of "Data_Base", nothing is read from anywhere else), with the
// application role.
void ConectaComoHost(TDatabase *Conexao);

class TConexao : public TDataModule {
public:
  explicit TConexao(TComponent *AOwner = nullptr);

  // Sends AJson to the service AServico of the API ANomeApi by the letter of
  // AOperacao ("I" POST, "U" PUT, "D" DELETE); AStatusCode gets the HTTP status.
  // The exchange is logged under the letter AMetodoLog. AJsonRetorno "N" asks for
  // the reply to be read: "OK", or an exception with the server's message; any
  // other value answers the reply text. HTTP error statuses answer the error
  // body without raising; every other failure raises after it is logged.
  QString RequestJson(const QString &ANomeApi, const QString &AOperacao, const QString &AServico,
                      const QString &Aid_integracao, const TJSONValue &AJson, int &AStatusCode,
                      const QString &AMetodoLog, const QString &AJsonRetorno);

  // A resource of that name is registered under an API whose name contains
  // ANomeApi and which has an address (names compared in upper case).
  bool RecursoHabilitado(const QString &ANomeApi, const QString &ANomeRecurso);
  // The service path of that resource, or ANomeRecurso when there is none.
  QString RetornaNomeServico(const QString &ANomeApi, const QString &ANomeRecurso);
  // "delete" for "D", "insert" for "I", "update" for anything else.
  static QString RetornaOperacao(const QString &AOperacao);
  // {"documento", "operacao", "id_integracao"}, the id written as the number it spells.
  static TJSONValue RetornaHeadJson(const QString &ADocumento, const QString &AOperacao, const QString &Aid_integracao);

  // Time-outs of every exchange, in milliseconds: module settings.
  static int ConnectTimeout;
  static int ReadTimeout;

  TIdHTTP idHTTP;
  TDatabase *Conexao;
  TQuery *TDadosAPI;
  TQuery *TIntegracaoRecurso;
  TQuery *TIntegracaoLog;

  void DataModuleCreate(TComponent *Sender);

private:
  struct TCodigoOperacao {
    QString Metodo;         // the HTTP request, empty when the letter sends none
    QString Identificador;  // the log word
  };
  static TCodigoOperacao RetornaCodigoOperacao(const QString &AOperacao);
  QString RetornaNomeRecurso(const QString &ANomeApi, const QString &AServico);
  void GravaLogIntegracao(const QString &ANomeApi, const QString &AServico, const QString &AOperacao, int AStatus,
                          const QString &AChave, const QString &AJsonEnvio, const QString &AJsonRetorno,
                          const QString &AMensagem = {});
};
