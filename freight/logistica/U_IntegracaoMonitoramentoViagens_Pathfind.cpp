// Pathfind: the load list's route is confirmed, released, queried and reverted; each step
// writes the load list's monitoring state.
#include "U_IntegracaoMonitoramentoViagens.h"

#include <SysUtils.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QUrl>

// Runs each route step as one REST exchange and moves the load list's state on only after the
// reply has passed its check. PreparaOperacao must come first in a step: it selects the
// integration row from which the address is read and resets the REST objects shared by all steps.
// Troca then makes the call, and the step either records the failure through FalhaOperacao or
// calls AtualizaStatus and writes a log entry. The states written are 1 for confirmed, 2 for
// release requested, 3 for released and 0 for reverted.
void TF_IntegracaoMonitoramentoViagens::PreparaOperacao(const QString &progresso, const QString &ARecurso,
                                                        const QString &falha, double AIdAPI) {
  if (!progresso.isEmpty()) exibirLog(progresso, clBlack);
  Q_ParametrosIntegracao->Close();
  Q_ParametrosIntegracao->ParamByName("ID_INTEGRACAO_API")->SetAsFloat(AIdAPI);
  Q_ParametrosIntegracao->ParamByName("NOME_RECURSO")->SetAsString(ARecurso);
  Q_ParametrosIntegracao->Open();
  // Fills the same failure fields as FalhaOperacao, but before any call: 999 is assigned here, not
  // received. Abort ends the step, so the code after the checks runs only with a usable row.
  const auto pendente = [&](const QString &identificador, const QString &linha) {
    vStatusCode = 999;
    vRecurso = falha;
    vJsonEnvio.clear();
    vIdentificador = identificador;
    vErro = true;
    exibirLog(linha, clRed);
    Abort();
  };
  if (Q_ParametrosIntegracao->IsEmpty() || Q_ParametrosIntegracao->FieldByName("CREDENCIAIS")->AsInteger() == 0)
    pendente("Autenticação Pendente", "Atenção, recurso login não parametrizado no Console de Integração");
  // Only the requested name is upper-cased, so the stored one must already be in capitals: "rota"
  // matches "ROTA" but not "Rota".
  if (Q_ParametrosIntegracao->FieldByName("NOME_RECURSO")->AsString() != ARecurso.toUpper())
    pendente("Recurso Pendente", "Atenção, recurso " + ARecurso + " não parametrizado na API " + FloatToStr(AIdAPI) +
                                     ", verifique no console de Integração.");
  // Clears the address, body and reply of the previous step. The time limits are set after the
  // reset, which would otherwise undo them, and the callers set BaseURL later for the same reason.
  restClient.ResetToDefaults();
  restClient.ConnectTimeout = restClient.ReadTimeout = TempoLimite;
  restRequest.ResetToDefaults();
  restResponse.ResetToDefaults();
}

// Puts the route into the configured address, sets it on the client and returns it for the log.
// Encoding keeps the route within one path segment: "A/7" becomes "A%2F7". Without a load list row
// the route is "0".
QString TF_IntegracaoMonitoramentoViagens::UrlRota() {
  const QString rota = Q_Romaneio->IsEmpty() ? QString("0") : Q_Romaneio->FieldByName("ROTA_MONITORAMENTO_ID")->AsString();
  const QString url = Q_ParametrosIntegracao->FieldByName("RECURSO")->AsString().replace(
      ":idRoute", QString::fromLatin1(QUrl::toPercentEncoding(rota)));
  restClient.BaseURL = url;
  return url;
}

// Returns either the reply's body or the text of the transport error, and the text does not tell
// which. Callers must judge by the status code or by the parsed status.
QString TF_IntegracaoMonitoramentoViagens::Troca(TRESTRequestMethod metodo, const QString &corpo) {
  restRequest.Method = metodo;
  restRequest.AddBody(corpo, "application/json");
  try {
    restRequest.Execute();
  } catch (const std::exception &e) {
    // Without a reply the transport's own text (never a credential) tells what went wrong.
    return TextoExcecao(e);
  }
  return restResponse.Content();
}

// Records and shows the failure but does not stop the step; the caller chooses between Abort and a
// return value.
void TF_IntegracaoMonitoramentoViagens::FalhaOperacao(const QString &falha, const QString &envio,
                                                      const QString &identificador, const QString &linha) {
  vStatusCode = restResponse.StatusCode();
  vRecurso = falha;
  vJsonEnvio = envio;
  vIdentificador = identificador;
  vErro = true;
  exibirLog(linha, clRed);
}

// Writes the state without looking at the previous one, so keeping the steps in order is up to the
// callers.
void TF_IntegracaoMonitoramentoViagens::AtualizaStatus(int status) {
  TQuery q;
  q.SetDatabaseName("Data_Base");
  q.SQL()->SetText("UPDATE KOVRA_VEN.ROMANEIO SET STATUS_MONITORAMENTO = :STATUS WHERE SEQUENCIAL_ROMANEIO = :ROMANEIO");
  q.ParamByName("STATUS")->SetAsString(QString::number(status));
  q.ParamByName("ROMANEIO")->SetAsFloat(vSequencialRomaneio);
  q.ExecSQL();
}

// Sends the route with its stops. It returns true or leaves through Abort, never false.
bool TF_IntegracaoMonitoramentoViagens::ConfirmarCarregamento(double AIdAPI, const QString &ARecurso) {
  PreparaOperacao("Enviando Carregamento dos Pedidos", ARecurso, "confirmarCarregamento", AIdAPI);
  restClient.BaseURL = Q_ParametrosIntegracao->FieldByName("RECURSO")->AsString();
  // The parameter is bound only when the query is not yet open; an open one is used as it stands.
  if (!Q_ValidaRotaMonitoramentoPOI->Active()) {
    Q_ValidaRotaMonitoramentoPOI->ParamByName("SEQUENCIAL_ROMANEIO")->SetAsFloat(vSequencialRomaneio);
    Q_ValidaRotaMonitoramentoPOI->Open();
  }
  QJsonArray pois;
  QString rota;
  if (!Q_ValidaRotaMonitoramentoPOI->IsEmpty()) {
    rota = Q_ValidaRotaMonitoramentoPOI->FieldByName("ROTA_MONITORAMENTO_ID")->AsString();
    for (; !Q_ValidaRotaMonitoramentoPOI->Eof(); Q_ValidaRotaMonitoramentoPOI->Next())
      pois.append(Q_ValidaRotaMonitoramentoPOI->FieldByName("ROTA_MONITORAMENTO_POI")->AsString());
  }
  // Route "15" with stops "A" and "B" gives [{"idRoute":"15","pois":["A","B"]}]. With no rows the
  // same shape is sent, with an empty route and an empty list.
  const QString corpo = QString::fromUtf8(
      QJsonDocument(QJsonArray{QJsonObject{{"idRoute", rota}, {"pois", pois}}}).toJson(QJsonDocument::Compact));
  const QString retorno = Troca(TRESTRequestMethod::rmPOST, corpo);
  if (restResponse.StatusCode() != 200) {
    FalhaOperacao("confirmarCarregamento", corpo, "Confirmação de Careregamento Pendente",
                  "Atenção! Falha na Confirmação do Carregamento de Pedidos - " + retorno +
                      ", verique no console de integração");
    Abort();
  }
  vStatusCode = restResponse.StatusCode();
  AtualizaStatus(1);
  GravaLogIntegracao(ARecurso, 0, "Confirmação de Careregamento Concluído", retorno, corpo, Chave(), vStatusCode,
                     AIdAPI);
  exibirLog("Carregamento de Pedidos confirmado", clGreen);
  return true;
}

// Only asks for the release. Success is exactly 202, where the confirmation expects 200, and
// ConsultarLiberacaoViagem later moves state 2 to 3.
bool TF_IntegracaoMonitoramentoViagens::LiberarViagem(double AIdAPI, const QString &ARecurso) {
  PreparaOperacao("Enviando Liberação de Viagem", ARecurso, "liberarViagem", AIdAPI);
  const QString url = UrlRota();
  const QString retorno = Troca(TRESTRequestMethod::rmPOST, "{}");
  if (restResponse.StatusCode() != 202) {
    // The body is always "{}", so the address is recorded as what was sent.
    FalhaOperacao("liberarViagem", "Apenas url: " + url, "Liberação de Viagem Pendente",
                  "Atenção! Falha na Liberação da Viagem - " + retorno);
    Abort();
  }
  vStatusCode = restResponse.StatusCode();
  AtualizaStatus(2);
  exibirLog("Liberação de Viagem enviada, utilize o botão Resolve para verificar se a Viagem foi Liberada pelo "
            "sistema de monitoramento",
            clHighlight);
  GravaLogIntegracao(ARecurso, 0, "Liberação de Viagem Concluído", retorno, url, Chave(), vStatusCode, AIdAPI);
  return true;
}

namespace {

// The reply's "status" member; empty when the reply is no object or has none.
QString StatusResposta(const QString &retorno) {
  // Text that is not valid JSON gives a null document and thus an empty result, and so does a
  // "status" that is not a string. {"status":"DONE"} gives "DONE".
  const QJsonDocument doc = QJsonDocument::fromJson(retorno.toUtf8());
  return doc.isObject() ? doc.object().value("status").toString() : QString();
}

}  // namespace

// True means that the query worked, not that the trip is released; callers must not take it as a
// release.
bool TF_IntegracaoMonitoramentoViagens::ConsultarLiberacaoViagem(double AIdAPI, const QString &ARecurso) {
  PreparaOperacao("Consultando Liberação de Viagem", ARecurso, "ConsultarLiberacaoViagem", AIdAPI);
  const QString url = UrlRota();
  const QString retorno = Troca(TRESTRequestMethod::rmGET, "{}");
  const QString status = StatusResposta(retorno);
  // A release is done only when the provider says so in a successful reply.
  const int http = restResponse.StatusCode();
  if (status.isEmpty() || http < 200 || http > 299) {
    FalhaOperacao("ConsultarLiberacaoViagem", "Apenas url: " + url, "Processo de Liberação de Viagem Pendente",
                  "Atenção! Falha na Liberação da Viagem - " + retorno);
    Abort();
  }
  // Any other status leaves the state unchanged and writes no log entry, so the query can simply
  // be repeated later.
  if (status != "DONE") {
    exibirLog("Processo de Liberação Viagem pendente no Pathfind", clHighlight);
    return true;
  }
  vStatusCode = http;
  AtualizaStatus(3);
  exibirLog("Processo de Liberação de Viagem Concluído", clGreen);
  GravaLogIntegracao(ARecurso, 0, "Processo de Liberação de Viagem Concluído", retorno, url, Chave(), vStatusCode,
                     AIdAPI);
  return true;
}

// Unlike the other steps, a reply without a status returns false here instead of raising Abort, so
// the caller has to look at the result.
bool TF_IntegracaoMonitoramentoViagens::ReverterLiberacaoViagem(double AIdAPI, const QString &ARecurso) {
  PreparaOperacao("Cancelando Liberação de Viagem", ARecurso, "ReverterLiberacaoViagem", AIdAPI);
  const QString url = UrlRota();
  const QString retorno = Troca(TRESTRequestMethod::rmPOST, "{}");
  const QString status = StatusResposta(retorno);
  if (status.isEmpty()) {
    FalhaOperacao("ReverterLiberacaoViagem", "Apenas url: " + url,
                  "Processo de Cancelamento da Liberação de Viagem Pendente",
                  "Atenção! Falha no Cancelamento da Liberação da Viagem - " + retorno);
    return false;
  }
  // A status other than "REVERTED" is shown in red and still returns true, with the load list's
  // state untouched.
  if (status != "REVERTED") {
    exibirLog("statuscode: " + QString::number(restResponse.StatusCode()) + " error: " + retorno, clRed);
    return true;
  }
  vStatusCode = restResponse.StatusCode();
  AtualizaStatus(0);
  exibirLog("Liberação de Viagem Cancelada", clGreen);
  GravaLogIntegracao(ARecurso, 0, "Processo de Cancelamento da Liberação de Viagem Concluído", retorno, url, Chave(),
                     vStatusCode, AIdAPI);
  return true;
}
