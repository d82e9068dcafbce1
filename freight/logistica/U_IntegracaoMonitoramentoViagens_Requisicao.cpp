// The request frame every provider's operations share: registry lookup, authentication,
// the integration log, the HTTP status messages, the JSON field reader and the log panel.
#include "U_IntegracaoMonitoramentoViagens.h"

#include <Forms.h>
#include <SysUtils.h>

#include "HttpTransport.h"
#include "U_KOVRA.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>

namespace {

constexpr int kValidadeTokenMinutos = 120;
const char *const kFormatoPonteiro = "dd/MM/yyyy HH:mm:ss";

}  // namespace

QString TextoExcecao(const std::exception &e) {
  const auto *ex = dynamic_cast<const Exception *>(&e);
  const auto *rede = dynamic_cast<const EIdException *>(&e);
  return ex ? ex->Message() : rede ? rede->Descricao() : QString::fromUtf8(e.what());
}

QString Campo(TQuery *q, const QString &nome) {
  return q->Active() && !q->IsEmpty() ? q->FieldByName(nome)->AsString() : QString();
}

void Grava(const QString &sql, const QString &valor, const QVariant &chave) {
  TQuery q;
  q.SetDatabaseName("Data_Base");
  q.SQL()->SetText(sql);
  q.ParamByName("VALOR")->SetAsString(valor);
  TParam *p = q.ParamByName("CHAVE");
  if (chave.typeId() == QMetaType::QString)
    p->SetAsString(chave.toString());
  else
    p->SetAsFloat(chave.toDouble());
  q.ExecSQL();
}

// Kept in no dataset.
QString TF_IntegracaoMonitoramentoViagens::Segredo(const QString &coluna, double idApi) {
  TQuery q;
  q.SetDatabaseName("Data_Base");
  q.SQL()->SetText("SELECT TRIM(KOVRA.SEGREDO(:SEGREDO, :ID)) VALOR FROM DUAL");
  q.ParamByName("SEGREDO")->SetAsString("kovra_mat.integracao_api." + coluna);
  q.ParamByName("ID")->SetAsFloat(idApi);
  q.Open();
  return q.FieldByName("VALOR")->AsString();
}

namespace {

// Tokens and passwords of a logged exchange never reach the log in the clear.
QJsonValue Mascara(const QJsonValue &v) {
  static const QStringList segredos{"token", "access_token", "refresh_token", "uuid", "password"};
  if (v.isObject()) {
    QJsonObject o = v.toObject();
    for (auto it = o.begin(); it != o.end(); ++it)
      it.value() = segredos.contains(it.key().trimmed(), Qt::CaseInsensitive) && !it.value().isObject() &&
                           !it.value().isArray()
                       ? QJsonValue("********")
                       : Mascara(it.value());
    return o;
  }
  if (v.isArray()) {
    QJsonArray a = v.toArray();
    for (auto it = a.begin(); it != a.end(); ++it) *it = Mascara(*it);
    return a;
  }
  return v;
}

QString MascaraSegredos(const QString &texto) {
  QJsonParseError erro;
  const QJsonDocument doc = QJsonDocument::fromJson(texto.toUtf8(), &erro);
  if (erro.error != QJsonParseError::NoError) return texto;
  const QJsonValue mascarado = Mascara(doc.isObject() ? QJsonValue(doc.object()) : QJsonValue(doc.array()));
  return QString::fromUtf8((mascarado.isObject() ? QJsonDocument(mascarado.toObject())
                                                 : QJsonDocument(mascarado.toArray()))
                               .toJson(QJsonDocument::Compact));
}

}  // namespace

void TF_IntegracaoMonitoramentoViagens::exibirLog(const QString &texto, TColor cor) {
  if (LogGerenciadorViagem && LogGerenciadorViagem->LogVisivel()) {
    LogGerenciadorViagem->exibirLog(texto, cor);
    return;
  }
  memoRetorno->SelAttributes()->SetColor(cor);
  memoRetorno->SelAttributes()->SetStyle(cor == clBlack ? 0 : fsBold);
  memoRetorno->Lines()->Add(texto);
  memoRetorno->Repaint();
  Application->ProcessMessages();
}

bool TF_IntegracaoMonitoramentoViagens::Autenticacao(double AIdAPI, const QString &ARecurso) {
  bool resultado = true;
  exibirLog("Executando Autenticação", clBlack);
  Q_ParametrosIntegracao->Close();
  Q_ParametrosIntegracao->ParamByName("ID_INTEGRACAO_API")->SetAsFloat(AIdAPI);
  Q_ParametrosIntegracao->ParamByName("NOME_RECURSO")->SetAsString(ARecurso);
  Q_ParametrosIntegracao->Open();
  const auto falha = [&](const QString &identificador, const QString &linha) {
    vStatusCode = 999;
    vRecurso = "Authenticate";
    vJsonEnvio.clear();
    vIdentificador = identificador;
    exibirLog(linha, clRed);
    resultado = false;
    vErro = true;
  };
  if (Q_ParametrosIntegracao->IsEmpty() || Q_ParametrosIntegracao->FieldByName("CREDENCIAIS")->AsInteger() == 0)
    falha("Autenticação Pendente", "Atenção, recurso login não parametrizado no Console de Integração");
  if (Q_ParametrosIntegracao->FieldByName("NOME_RECURSO")->AsString() != ARecurso.toUpper())
    falha("Recurso Pendente", "Atenção, recurso " + ARecurso + " não parametrizado na API " + FloatToStr(AIdAPI) +
                                  ", verifique no console de Integração.");
  if (vErro) Abort();

  const QString layout = Layout();
  if (layout == "T") {
    HTTPBasicAuthenticator.Username = Segredo("usuario", AIdAPI);
    HTTPBasicAuthenticator.Password = Segredo("senha", AIdAPI);
    restClient.Authenticator = &HTTPBasicAuthenticator;
    return resultado;
  }
  if (layout != "P" && layout != "X") return resultado;

  Q_ValidaToken->Close();
  Q_ValidaToken->ParamByName("ID_INTEGRACAO_API")->SetAsFloat(AIdAPI);
  Q_ValidaToken->ParamByName("NOME_RECURSO")->SetAsString(ARecurso);
  Q_ValidaToken->Open();
  const QDateTime ponteiro =
      QDateTime::fromString(Q_ValidaToken->FieldByName("PONTEIRO")->AsString().trimmed(), kFormatoPonteiro);
  const bool vigente = Q_ValidaToken->FieldByName("POSSUI_TOKEN")->AsInteger() == 1 && ponteiro.isValid() &&
                       CurrentDateTime() <= ponteiro.addSecs(kValidadeTokenMinutos * 60);
  if (vigente) {
    accessToken = Segredo("token", AIdAPI);
  } else {
    const double idApiRow = Q_ParametrosIntegracao->FieldByName("ID_INTEGRACAO_API")->AsFloat();
    const bool ravex = layout == "X";
    // Ravex takes the password grant of OAuth 2.0 as a form; its copy in the log is "{}".
    QJsonObject corpo{{"operationCode", Q_ParametrosIntegracao->FieldByName("OPERADOR")->AsString()},
                      {"userCode", Segredo("usuario", AIdAPI)},
                      {"uuid", Segredo("senha", AIdAPI)}};
    const QString envio = ravex ? QString() : QString::fromUtf8(QJsonDocument(corpo).toJson(QJsonDocument::Compact));
    const QString envioLog = ravex ? QString("{}") : MascaraSegredos(envio);
    QString retorno;
    try {
      restClient.ResetToDefaults();
      restClient.BaseURL = Q_ParametrosIntegracao->FieldByName("RECURSO")->AsString();
      restClient.ConnectTimeout = restClient.ReadTimeout = TempoLimite;
      restRequest.ResetToDefaults();
      restResponse.ResetToDefaults();
      restRequest.Method = TRESTRequestMethod::rmPOST;
      if (ravex) {
        restRequest.AddParameter("password", Segredo("senha", AIdAPI));
        restRequest.AddParameter("username", Segredo("usuario", AIdAPI));
        restRequest.AddParameter("grant_type", "password");
      } else {
        restRequest.AddBody(envio, "application/json");
      }
      restRequest.Execute();
      retorno = restResponse.Content();
      const QJsonDocument doc = QJsonDocument::fromJson(retorno.toUtf8());
      const QString token = doc.isObject() ? doc.object().value(ravex ? "access_token" : "token").toString() : QString();
      if (restResponse.StatusCode() < 200 || restResponse.StatusCode() > 299 || token.isEmpty())
        throw Exception("sem token");
      TQuery grava;
      grava.SetDatabaseName("Data_Base");
      // The token is a secret no clerk writes directly: the registry's own routine stores it.
      grava.SQL()->SetText("BEGIN KOVRA_MAT.GRAVA_TOKEN_INTEGRACAO(:ID, :TOKEN, :VALIDADE); END;");
      grava.ParamByName("ID")->SetAsFloat(idApiRow);
      grava.ParamByName("TOKEN")->SetAsString(token);
      grava.ParamByName("VALIDADE")->SetAsDateTime(CurrentDateTime().addSecs(kValidadeTokenMinutos * 60));
      grava.ExecSQL();
      accessToken = token;
      GravaLogIntegracao(ARecurso, 0, "Atualização Token", MascaraSegredos(retorno), envioLog, Chave(),
                         restResponse.StatusCode(), AIdAPI);
    } catch (const std::exception &e) {
      // Without a reply the transport's own text tells the clerk what went wrong.
      retorno = restResponse.Content();
      const auto *ex = dynamic_cast<const Exception *>(&e);
      if (retorno.isEmpty() && !(ex && ex->Message() == "sem token")) retorno = TextoExcecao(e);
      retorno = MascaraSegredos(retorno);
      vStatusCode = restResponse.StatusCode();
      vRecurso = "Authenticate";
      vJsonEnvio = envioLog;
      vIdentificador = "Validação Token Pendente";
      exibirLog("Erro ao executar " + retorno, clRed);
      resultado = false;
      vErro = true;
      GravaLogIntegracao(ARecurso, 0, "Atualização Token Falha", retorno, envioLog, Chave(), 999, AIdAPI);
    }
  }
  OAuth2Authenticator.ResetToDefaults();
  OAuth2Authenticator.TokenType = TOAuth2Authenticator::ttBEARER;
  OAuth2Authenticator.AccessToken = accessToken;
  restClient.Authenticator = &OAuth2Authenticator;
  return resultado;
}

void TF_IntegracaoMonitoramentoViagens::GravaLogIntegracao(const QString &ARecurso, int AOperacao,
                                                           const QString &AIdentificador, const QString &AJsonRetorno,
                                                           const QString &AJsonEnvio, const QString &AChave,
                                                           int AStatusCode, double AIdAPI) {
  static const char *const palavras[] = {"INCLUSÃO", "ALTERAÇÃO", "CONSULTA", "EXCLUSÃO", "PATCH"};
  QString identificador = AIdentificador;
  if (AOperacao >= 0 && AOperacao <= 4)
    identificador = identificador.isEmpty() ? QString(palavras[AOperacao])
                                            : identificador + " " + palavras[AOperacao];
  const bool concluida = AStatusCode >= 200 && AStatusCode <= 299;
  const QString situacao = concluida                                 ? "Integração Concluida"
                           : AStatusCode >= 300 && AStatusCode <= 414 ? "Integração Pendente (Cliente)"
                           : AStatusCode >= 500 && AStatusCode <= 511 ? "Integração Pendente (Servidor)"
                           : AStatusCode == 999                       ? "Integração Pendente (Falha)"
                                                                      : "ERRO DESCONHECIDO";
  Q_ParametrosIntegracao->Close();
  Q_ParametrosIntegracao->ParamByName("ID_INTEGRACAO_API")->SetAsFloat(AIdAPI);
  Q_ParametrosIntegracao->ParamByName("NOME_RECURSO")->SetAsString(ARecurso);
  Q_ParametrosIntegracao->Open();
  if (Q_ParametrosIntegracao->IsEmpty()) return;
  const double recurso = Q_ParametrosIntegracao->FieldByName("ID_INTEGRACAO_RECURSO")->AsFloat();
  const QString agora = CurrentDateTime().toString(kFormatoPonteiro);
  TQuery log;
  log.SetDatabaseName("Data_Base");
  log.SQL()->SetText(
      "INSERT INTO KOVRA_MAT.INTEGRACAO_LOG (ID_INTEGRACAO_LOG, ID_INTEGRACAO_RECURSO, TIMESTAMP_LOG, IDENTIFICADOR,\n"
      "  CHAVE, SITUACAO, JSON_ENVIO, JSON_RETORNO, MENSAGEM_RETORNO, RESOLVE_INTEGRACAO)\n"
      "VALUES (:ID, :RECURSO, :TIMESTAMP_LOG, :IDENTIFICADOR, :CHAVE, :SITUACAO, :JSON_ENVIO, :JSON_RETORNO,\n"
      "  :MENSAGEM_RETORNO, :RESOLVE)");
  log.ParamByName("ID")->SetAsFloat(Sequence("kovra_mat.sq_integracao_log"));
  log.ParamByName("RECURSO")->SetAsFloat(recurso);
  log.ParamByName("TIMESTAMP_LOG")->SetAsString(agora);
  log.ParamByName("IDENTIFICADOR")->SetAsString(identificador);
  log.ParamByName("CHAVE")->SetAsString(AChave);
  log.ParamByName("SITUACAO")->SetAsString(situacao);
  log.ParamByName("JSON_ENVIO")->SetAsString(AJsonEnvio);
  log.ParamByName("JSON_RETORNO")->SetAsString(AJsonRetorno.left(2000));
  log.ParamByName("MENSAGEM_RETORNO")->SetAsString(Layout() == "T" ? vMsgRetorno : AJsonRetorno.left(2000));
  log.ParamByName("RESOLVE")->SetAsInteger(concluida ? 0 : 1);
  log.ExecSQL();
  // The route return moves its own window pointer.
  if (ARecurso.compare("obterRotas", Qt::CaseInsensitive) == 0) return;
  TQuery ponteiro;
  ponteiro.SetDatabaseName("Data_Base");
  ponteiro.SQL()->SetText(
      "UPDATE KOVRA_MAT.INTEGRACAO_RECURSO SET PONTEIRO_INTEGRACAO = :AGORA WHERE ID_INTEGRACAO_RECURSO = :ID");
  ponteiro.ParamByName("AGORA")->SetAsString(agora);
  ponteiro.ParamByName("ID")->SetAsFloat(recurso);
  ponteiro.ExecSQL();
}

void TF_IntegracaoMonitoramentoViagens::TrataFalhaHttp(int AStatusCode) {
  if (AStatusCode == 400 || AStatusCode == 404)
    throw Exception("Falha de Comunicação, verifique a URL no Cadastro de API");
  if (AStatusCode == 401) throw Exception("Acesso não Autorizado, verifique as Credenciais no Cadastro de API");
  if (AStatusCode == 403) throw Exception("Falha de Comunicação, verifique as regras de Acesso a Internet");
  if (AStatusCode >= 400 && AStatusCode <= 499) throw Exception("Falha de Comunicação");
}

namespace {

// Depth first, members in document order; an array is searched through its first element,
// which must be an object.
bool ProcuraCampo(const QJsonObject &o, const QString &nome, QString &achado) {
  for (auto it = o.begin(); it != o.end(); ++it) {
    const QJsonValue v = it.value();
    if (v.isObject()) {
      if (ProcuraCampo(v.toObject(), nome, achado)) return true;
    } else if (v.isArray()) {
      const QJsonArray a = v.toArray();
      if (a.isEmpty() || !a.first().isObject()) throw std::runtime_error("array");
      if (ProcuraCampo(a.first().toObject(), nome, achado)) return true;
    } else if (it.key().trimmed().compare(nome, Qt::CaseInsensitive) == 0) {
      achado = v.isString() ? v.toString()
               : v.isBool() ? QString(v.toBool() ? "true" : "false")
               // A number comes back as its literal: the shortest text that reads back as it.
               : v.isDouble() ? QString::number(v.toDouble(), 'g', QLocale::FloatingPointShortest)
                              : QString();
      if (!achado.isEmpty()) return true;
    }
  }
  return false;
}

}  // namespace

QString TF_IntegracaoMonitoramentoViagens::getCamposJsonString(const QString &json, const QString &value) {
  QString ascii = json;
  for (QChar &c : ascii)
    if (c.unicode() > 127) c = '?';
  const QJsonDocument doc = QJsonDocument::fromJson(ascii.toUtf8());
  if (!doc.isObject()) return {};
  QString achado;
  try {
    ProcuraCampo(doc.object(), value, achado);
  } catch (const std::runtime_error &) {
    return {};
  }
  return achado;
}

double TF_IntegracaoMonitoramentoViagens::Sequence(const QString &ANome_Sequence) {
  return RetornaProximoSequencial(ANome_Sequence);
}
