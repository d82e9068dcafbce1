/*
 * Carries one call from the registry row to the log row. RequestJson opens the session through
 * Conecta, reads the address, loads the credentials with Segredo, executes the request and hands
 * the outcome to GravaLogIntegracao. Errors inside the call become exceptions that are caught
 * there and returned as text, so callers compare the answer with "OK". The REST components and
 * named datasets are members shared by successive calls, which is why they are reset or closed
 * before reuse and why calls on one instance must not overlap.
 */
#include "AlbironCheckout.API.Conn.h"

#include "SysUtils.h"
#include "U_KOVRA.h"
#include "Webhooks.API.Conn.h"

#include <optional>

// Thirty seconds to connect and sixty to read. RequestJson copies both into the client at each
// call, so a changed value takes effect from the next call on, for all instances.
int TAlbironCheckoutConn::ConnectTimeout = 30000;
int TAlbironCheckoutConn::ReadTimeout = 60000;

namespace {

// Tail of a SELECT that starts at FROM, so the text put before it must end with a space. An API
// without a URL yields no row, which makes its resources count as unregistered. With duplicate
// names the lowest ID_INTEGRACAO_RECURSO comes first and is the one read.
const char *const RecursoDaApi =
    "FROM KOVRA_MAT.INTEGRACAO_RECURSO R, KOVRA_MAT.INTEGRACAO_API A\n"
    "WHERE R.ID_INTEGRACAO_API = A.ID_INTEGRACAO_API\n"
    "AND A.ID_INTEGRACAO_API = :IDIntegracaoAPI\n"
    "AND UPPER(R.NOME_RECURSO) = UPPER(:NomeRecurso)\n"
    "AND A.URL IS NOT NULL\n"
    "ORDER BY R.ID_INTEGRACAO_RECURSO";

// The API id the callers write as text; anything else finds no row.
double IdApi(const QString &AIdAPI) {
  // " 12 " gives 12, while "abc" fails the conversion and gives -1, which is bound like any other
  // id.
  bool ok = false;
  const double id = AIdAPI.trimmed().toDouble(&ok);
  return ok ? id : -1;
}

}  // namespace

// Only creates and links the objects; nothing connects until Conecta is called. The queries belong
// to the module and share FDConnection, so they all see one session and one transaction.
TAlbironCheckoutConn::TAlbironCheckoutConn(TComponent *AOwner) : TDataModule(AOwner) {
  SetName("AlbironCheckoutConn");
  FDConnection = new TDatabase(this);
  FDConnection->SetName("FDConnection");
  FDConnection->SetLoginPrompt(false);
  auto query = [this](const QString &name, const QString &sql) {
    TQuery *q = new TQuery(this);
    q->SetName(name);
    q->SetDatabase(FDConnection);
    q->SQL()->SetText(sql);
    return q;
  };
  TDadosAPI = query("TDadosAPI",
                    "SELECT ID_INTEGRACAO_API, NOME, URL, VALIDADE_TOKEN\n"
                    "FROM KOVRA_MAT.INTEGRACAO_API\n"
                    "WHERE ID_INTEGRACAO_API = :ID_INTEGRACAO_API");
  TIntegracaoRecurso = query("TIntegracaoRecurso",
                             "SELECT ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, NOME_RECURSO, STORED_PROCEDURE,\n"
                             "       FREQUENCIA, ID_JOB, RESOLVE_AUTOMATICO, PONTEIRO_INTEGRACAO, ULTIMA_MENSAGEM\n"
                             "FROM KOVRA_MAT.INTEGRACAO_RECURSO\n"
                             "WHERE UPPER(NOME_RECURSO) = UPPER(:nome_recurso)\n"
                             "AND ID_INTEGRACAO_API = :id_integracao_api\n"
                             "ORDER BY ID_INTEGRACAO_RECURSO");
  // Starts without a statement because GravaLogIntegracao gives it three different ones in turn.
  TIntegracaoLog = query("TIntegracaoLog", {});
  RESTClient.HandleRedirects = true;
  OAuth2Authenticator.TokenType = TOAuth2Authenticator::ttBEARER;
}

void TAlbironCheckoutConn::Conecta() {
  // Makes repeated calls cheap, so each method that needs the session can call Conecta first
  // without knowing who came before.
  if (FDConnection->Connected()) return;
  if (!TDatabase::FindDatabase("Data_Base")) throw Exception("Não foi possível conectar ao banco de dados.");
  ConectaComoHost(FDConnection);
  // Values that travel as text are converted by the session's formats, so these are set before any
  // query of this module runs on the new session.
  TQuery nls;
  nls.SetDatabase(FDConnection);
  nls.SQL()->SetText(" BEGIN KOVRA.SET_NLS_PARAMETERS; END;");
  nls.ExecSQL();
}

// The name of the secret is the table's path plus the column, so "token" asks for
// "kovra_mat.integracao_api.token". Both the name and the id go in as parameters. The value is
// returned to RequestJson and not stored here.
QString TAlbironCheckoutConn::Segredo(const QString &coluna, const QString &AIdAPI) {
  Conecta();
  TQuery q;
  q.SetDatabase(FDConnection);
  q.SQL()->SetText("SELECT TRIM(KOVRA.SEGREDO(:SEGREDO, :ID)) VALOR FROM DUAL");
  q.ParamByName("SEGREDO")->SetAsString("kovra_mat.integracao_api." + coluna);
  q.ParamByName("ID")->SetAsFloat(IdApi(AIdAPI));
  q.Open();
  return q.FieldByName("VALOR")->AsString();
}

TJSONValue TAlbironCheckoutConn::RetornaHeadJson(const QString &ADocumento, const QString &AOperacao,
                                                 const QString &Aid_integracao) {
  return TConexao::RetornaHeadJson(ADocumento, AOperacao, Aid_integracao);
}

QString TAlbironCheckoutConn::RetornaOperacao(const QString &AOperacao) { return TConexao::RetornaOperacao(AOperacao); }

TRESTRequestMethod TAlbironCheckoutConn::RetornaMetodoHTTP(const QString &AOperacao) {
  // Looks at the first character only and is case-sensitive: "I" gives POST, while "i" or an empty
  // text falls through to PATCH.
  const QChar letra = AOperacao.isEmpty() ? QChar() : AOperacao[0];
  if (letra == 'I') return TRESTRequestMethod::rmPOST;
  if (letra == 'U') return TRESTRequestMethod::rmPUT;
  if (letra == 'G') return TRESTRequestMethod::rmGET;
  if (letra == 'D') return TRESTRequestMethod::rmDELETE;
  return TRESTRequestMethod::rmPATCH;
}

// Builds the members that the payment query by link reads afterwards: orders, and in its first
// element orderNumber and payment with createdDate, status and price. A change of name here has to
// be matched in that reader.
TJSONValue TAlbironCheckoutConn::RetornaJsonPagamentoExpirado() {
  // The local clock is written with a "Z" mark. The reader takes the UTC value as local time
  // without conversion, so 14:30 written here comes back as 14:30.
  const QString agora = FormatDateTime("yyyy-mm-dd\"T\"hh:nn:ss.zzz\"Z\"", Now());
  TJSONValue pagamento = TJSONValue::Object();
  pagamento.AddPair("$id", TJSONValue::String("3"));
  pagamento.AddPair("price", TJSONValue::String("0"));
  pagamento.AddPair("numberOfPayments", TJSONValue::String("1"));
  pagamento.AddPair("createdDate", TJSONValue::String(agora));
  pagamento.AddPair("status", TJSONValue::String("EXPIRED"));
  TJSONValue pedido = TJSONValue::Object();
  pedido.AddPair("$id", TJSONValue::String("2"));
  pedido.AddPair("orderNumber", TJSONValue::String(""));
  pedido.AddPair("createdDate", TJSONValue::String(agora));
  pedido.AddPair("payment", std::move(pagamento));
  TJSONValue pedidos = TJSONValue::Array();
  pedidos.Add(std::move(pedido));
  TJSONValue raiz = TJSONValue::Object();
  raiz.AddPair("$id", TJSONValue::String("1"));
  raiz.AddPair("productId", TJSONValue::String(""));
  raiz.AddPair("createdDate", TJSONValue::String(agora));
  raiz.AddPair("orders", std::move(pedidos));
  return raiz;
}

// No value means that no row was found. A row with a blank path still counts as registered, so
// RecursoHabilitado answers true and RetornaNomeServico gives the blank instead of the fallback
// name.
std::optional<QString> TAlbironCheckoutConn::Recurso(const QString &AIdAPI, const QString &ANomeRecurso) {
  Conecta();
  TQuery q;
  q.SetDatabase(FDConnection);
  q.SQL()->SetText(QString("SELECT R.STORED_PROCEDURE Servico ") + RecursoDaApi);
  q.ParamByName("IDIntegracaoAPI")->SetAsFloat(IdApi(AIdAPI));
  q.ParamByName("NomeRecurso")->SetAsString(ANomeRecurso);
  q.Open();
  if (q.IsEmpty()) return std::nullopt;
  return q.FieldByName("Servico")->AsString();
}

bool TAlbironCheckoutConn::RecursoHabilitado(const QString &AIdAPI, const QString &ANomeRecurso) {
  return Recurso(AIdAPI, ANomeRecurso).has_value();
}

QString TAlbironCheckoutConn::RetornaNomeServico(const QString &AIdAPI, const QString &ANomeRecurso) {
  return Recurso(AIdAPI, ANomeRecurso).value_or(ANomeRecurso);
}

QString TAlbironCheckoutConn::RequestJson(const QString &AIdAPI, const QString &AOperacao, const QString &AServico,
                                          const QString &ARecurso, const QString &Aid_integracao,
                                          const TJSONValue &AJson, const QString &AParametro, int &AStatusCode,
                                          QString &AJsonRetorno, const QString &AMetodoLog,
                                          TAutenticacao AAutenticacao, bool AVerificaVigencia, bool ADataVigente) {
  AJsonRetorno.clear();
  // Taken once, so that the text sent and the text logged are the same.
  const QString envio = AJson.ToJSON();
  QString falha;
  // Kept apart from the message, because an exception with an empty text must still count as a
  // failure.
  bool falhou = false;
  try {
    Conecta();
    TDadosAPI->Close();
    TDadosAPI->ParamByName("ID_INTEGRACAO_API")->SetAsFloat(IdApi(AIdAPI));
    TDadosAPI->Open();
    if (TDadosAPI->IsEmpty() || TDadosAPI->FieldByName("URL")->IsNull()) {
      // Both outputs are set before the throw, since the handler below keeps just the message.
      // This is the one failure that overwrites the caller's status without a reply from the
      // server.
      AStatusCode = 500;
      AJsonRetorno = ErroIntegracaoJson("URL API não informado.").ToJSON();
      throw Exception("URL API não informado.");
    }
    QString url = TDadosAPI->FieldByName("URL")->AsString();
    // Drops one trailing slash, so an address ending in "/v1/" is used as "/v1".
    if (url.endsWith('/')) url.chop(1);
    TDadosAPI->Close();

    // The components outlive the call, and body, resource or authenticator of the previous request
    // would otherwise carry over. The reset has to precede the settings below, which it would wipe
    // out.
    RESTClient.ResetToDefaults();
    RESTRequest.ResetToDefaults();
    RESTResponse.ResetToDefaults();
    RESTClient.ConnectTimeout = ConnectTimeout;
    RESTClient.ReadTimeout = ReadTimeout;
    RESTClient.BaseURL = url;
    // The client holds a pointer to an authenticator that is a member of this module, so it stays
    // valid during the call. BASIC needs user and password, the other mode just the stored token.
    if (AAutenticacao == BASIC) {
      HTTPBasicAuthenticator.Username = Segredo("usuario", AIdAPI);
      HTTPBasicAuthenticator.Password = Segredo("senha", AIdAPI);
      RESTClient.Authenticator = &HTTPBasicAuthenticator;
    } else {
      OAuth2Authenticator.ResetToDefaults();
      OAuth2Authenticator.AccessToken = Segredo("token", AIdAPI);
      RESTClient.Authenticator = &OAuth2Authenticator;
    }
    RESTRequest.Method = RetornaMetodoHTTP(AOperacao);
    // The body goes out with each method, GET and DELETE included; an empty object is sent as
    // "{}".
    RESTRequest.AddBody(envio, "application/json");
    // Service "orders" with parameter "77/void" becomes "orders/77/void". The parameter may carry
    // its own sub-path and query string.
    RESTRequest.Resource = AParametro.isEmpty() ? AServico : AServico + "/" + AParametro;
    try {
      RESTRequest.Execute();
    } catch (const EIdException &) {
      // no reply at all: the caller's status stays
      throw Exception("Erro ao executar ");
    }
    // Copied before the status is judged, so the caller gets the raw reply of a refused request
    // too.
    AJsonRetorno = RESTResponse.Content();
    AStatusCode = RESTResponse.StatusCode();
    // A redirect status that reaches this point counts as an error, but a status below 200 does
    // not; a caller that cares must test the lower bound itself.
    if (AStatusCode > 299) {
      // In the expired case the result is "OK" and the body is replaced, yet AStatusCode stays 404
      // and is logged as such.
      if (AVerificaVigencia && AStatusCode == 404 && AJsonRetorno.isEmpty() && !ADataVigente)
        AJsonRetorno = RetornaJsonPagamentoExpirado().ToJSON();
      else
        throw Exception("Erro ao executar " + AJsonRetorno);
    }
  } catch (const std::exception &E) {
    falhou = true;
    falha = QString::fromUtf8(E.what());
  }
  // The credentials leave the authenticators as soon as the call is over.
  HTTPBasicAuthenticator.Username.clear();
  HTTPBasicAuthenticator.Password.clear();
  OAuth2Authenticator.ResetToDefaults();
  if (!falhou) {
    GravaLogIntegracao(AIdAPI, ARecurso, AMetodoLog, AStatusCode, Aid_integracao, envio, AJsonRetorno);
    return "OK";
  }
  // After a refusal the message already contains the raw reply, so the logged error object keeps
  // what the server said.
  const QString erro = ErroIntegracaoJson(falha).ToJSON();
  GravaLogIntegracao(AIdAPI, ARecurso, AMetodoLog, AStatusCode, Aid_integracao, envio, erro);
  return erro;
}

// Writes the log row, its texts and the resource's last-call marks in a single transaction. An
// unregistered resource has no row to hang the log on, so the method leaves before anything is
// written.
void TAlbironCheckoutConn::GravaLogIntegracao(const QString &AIdAPI, const QString &ARecurso,
                                              const QString &AMetodoLog, int AStatus, const QString &AChave,
                                              const QString &AJsonEnvio, const QString &AJsonRetorno) {
  try {
    Conecta();
    TIntegracaoRecurso->Close();
    TIntegracaoRecurso->ParamByName("nome_recurso")->SetAsString(ARecurso);
    TIntegracaoRecurso->ParamByName("id_integracao_api")->SetAsFloat(IdApi(AIdAPI));
    TIntegracaoRecurso->Open();
    if (TIntegracaoRecurso->IsEmpty()) {
      TIntegracaoRecurso->Close();
      return;
    }
    const double recurso = TIntegracaoRecurso->FieldByName("ID_INTEGRACAO_RECURSO")->AsFloat();
    TIntegracaoRecurso->Close();
    const TSituacaoIntegracao situacao = SituacaoIntegracao(AStatus);
    // Obtained ahead of the INSERT because the UPDATE that follows needs the same key.
    const double id = RetornaProximoSequencial("KOVRA_MAT.SQ_INTEGRACAO_LOG");
    // One time text serves both the log row and PONTEIRO_INTEGRACAO, so the resource's pointer
    // matches the row of its last logged call.
    const QString agora = DateTimeToStr(Now());
    FDConnection->StartTransaction();
    TIntegracaoLog->SQL()->SetText(
        "INSERT INTO KOVRA_MAT.INTEGRACAO_LOG (ID_INTEGRACAO_LOG, ID_INTEGRACAO_RECURSO, TIMESTAMP_LOG,\n"
        "  IDENTIFICADOR, CHAVE, SITUACAO, RESOLVE_INTEGRACAO)\n"
        "VALUES (:ID_INTEGRACAO_LOG, :ID_INTEGRACAO_RECURSO, :TIMESTAMP_LOG, :IDENTIFICADOR, :CHAVE, :SITUACAO,\n"
        "  :RESOLVE_INTEGRACAO)");
    TIntegracaoLog->ParamByName("ID_INTEGRACAO_LOG")->SetAsFloat(id);
    TIntegracaoLog->ParamByName("ID_INTEGRACAO_RECURSO")->SetAsFloat(recurso);
    TIntegracaoLog->ParamByName("TIMESTAMP_LOG")->SetAsString(agora);
    TIntegracaoLog->ParamByName("IDENTIFICADOR")->SetAsString(IdentificadorIntegracao(AMetodoLog));
    TIntegracaoLog->ParamByName("CHAVE")->SetAsString(AChave);
    TIntegracaoLog->ParamByName("SITUACAO")->SetAsString(situacao.Longa);
    TIntegracaoLog->ParamByName("RESOLVE_INTEGRACAO")->SetAsInteger(situacao.Pendente);
    TIntegracaoLog->ExecSQL();
    // The long texts are added to the row just inserted, bound as memos. The same reply fills both
    // JSON_RETORNO and MENSAGEM_RETORNO.
    TIntegracaoLog->SQL()->SetText(
        "UPDATE KOVRA_MAT.INTEGRACAO_LOG\n"
        "SET JSON_ENVIO = :JSON_ENVIO, JSON_RETORNO = :JSON_RETORNO, MENSAGEM_RETORNO = :MENSAGEM_RETORNO\n"
        "WHERE ID_INTEGRACAO_LOG = :ID_INTEGRACAO_LOG");
    TIntegracaoLog->ParamByName("JSON_ENVIO")->SetAsMemo(AJsonEnvio);
    TIntegracaoLog->ParamByName("JSON_RETORNO")->SetAsMemo(AJsonRetorno);
    TIntegracaoLog->ParamByName("MENSAGEM_RETORNO")->SetAsMemo(AJsonRetorno);
    TIntegracaoLog->ParamByName("ID_INTEGRACAO_LOG")->SetAsFloat(id);
    TIntegracaoLog->ExecSQL();
    TIntegracaoLog->SQL()->SetText(
        "UPDATE KOVRA_MAT.INTEGRACAO_RECURSO\n"
        "SET PONTEIRO_INTEGRACAO = :PONTEIRO_INTEGRACAO, ULTIMA_MENSAGEM = :ULTIMA_MENSAGEM\n"
        "WHERE ID_INTEGRACAO_RECURSO = :ID_INTEGRACAO_RECURSO");
    TIntegracaoLog->ParamByName("PONTEIRO_INTEGRACAO")->SetAsString(agora);
    TIntegracaoLog->ParamByName("ULTIMA_MENSAGEM")->SetAsString(situacao.Curta);
    TIntegracaoLog->ParamByName("ID_INTEGRACAO_RECURSO")->SetAsFloat(recurso);
    TIntegracaoLog->ExecSQL();
    FDConnection->Commit();
  } catch (const std::exception &) {
    // a log row that cannot be written never reaches the caller, nor stays half-written
    try {
      // The error may have come before StartTransaction, when there is nothing to roll back. A
      // failing rollback is swallowed as well.
      if (FDConnection->InTransaction()) FDConnection->Rollback();
    } catch (const std::exception &) {
    }
  }
}
