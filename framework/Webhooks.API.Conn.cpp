#include "Webhooks.API.Conn.h"

#include "SysUtils.h"
#include "U_Datamodule_Library.h"
#include "U_KOVRA.h"

#include <optional>

int TConexao::ConnectTimeout = 30000;
int TConexao::ReadTimeout = 60000;

namespace {

const char *const ApiRegistrada =
    "FROM KOVRA_MAT.INTEGRACAO_API A, KOVRA_MAT.INTEGRACAO_RECURSO R "
    "WHERE R.ID_INTEGRACAO_API = A.ID_INTEGRACAO_API "
    "AND INSTR(UPPER(A.NOME), UPPER(:NOME_API)) > 0 "
    "AND A.URL IS NOT NULL ";

// First column of the first row of a registry look-up on the module's database, or null.
QVariant ConsultaRegistro(const QString &sql, const QString &nomeApi, const QString &nome) {
  TQuery q;
  q.SetDatabaseName("Data_Base");
  q.SQL()->Add(sql);
  q.ParamByName("NOME_API")->SetAsString(nomeApi);
  q.ParamByName("NOME")->SetAsString(nome);
  q.Open();
  return q.IsEmpty() ? QVariant() : q.Fields(0)->Value();
}

}  // namespace

TSituacaoIntegracao SituacaoIntegracao(int status) {
  if (status >= 200 && status <= 299) return {"Integração Concluida", "Integração OK", 0};
  if (status >= 300 && status <= 414) return {"Integração Pendente (Cliente)", "Integração com pendências", 1};
  if (status >= 500 && status <= 511) return {"Integração Pendente (Servidor)", "Integração com pendências", 1};
  if (status == 10061) return {"Conexão Recusada (Servidor não está online)", "Não Houve Integração", 1};
  return {"ERRO DESCONHECIDO", "Integração com pendências", 1};
}

QString IdentificadorIntegracao(const QString &AOperacao) {
  const QChar letra = AOperacao.isEmpty() ? QChar() : AOperacao[0];
  if (letra == 'I') return "INCLUSÃO";
  if (letra == 'U') return "ALTERAÇÃO";
  if (letra == 'G') return "CONSULTA";
  if (letra == 'D') return "EXCLUSÃO";
  return "PATCH";
}

TJSONValue ErroIntegracaoJson(const QString &AMensagem) {
  TJSONValue erro = TJSONValue::Object();
  erro.AddPair("errorCode", TJSONValue::String("404"));
  erro.AddPair("status", TJSONValue::String("Erro"));
  erro.AddPair("message", TJSONValue::String(AMensagem));
  return erro;
}

void ConectaComoHost(TDatabase *Conexao) {
  TDatabase *principal = TDatabase::FindDatabase("Data_Base");
  if (!principal) DatabaseError("Database 'Data_Base' not found");
  principal->CheckConnected();
  Conexao->CopyConnectionFrom(principal->Handle());
  Conexao->Open();
  TQuery papel;
  papel.SetDatabase(Conexao);
  papel.SQL()->Add("SET ROLE " + ConfiguracaoBanco("ROLE NAME") + " IDENTIFIED BY " +
                   ConfiguracaoBanco("ROLE PASSWORD"));
  papel.ExecSQL();
}

namespace {

const char *const JsonForaDoPadrao =
    "Atenção Json fora do padrão esperado pelo Albiron ERP! Campos esperados: status e message, por favor verifique!";

}  // namespace

TConexao::TConexao(TComponent *AOwner) : TDataModule(AOwner) {
  SetName("Conexao_API");
  Conexao = new TDatabase(this);
  Conexao->SetName("Conexao");
  Conexao->SetLoginPrompt(false);
  auto query = [this](const QString &name, const QString &sql) {
    TQuery *q = new TQuery(this);
    q->SetName(name);
    q->SetDatabase(Conexao);
    q->SQL()->SetText(sql);
    return q;
  };
  TDadosAPI = query("TDadosAPI",
                    "SELECT ID_INTEGRACAO_API, NOME, URL,\n"
                    "       TRIM(KOVRA.SEGREDO('kovra_mat.integracao_api.usuario', ID_INTEGRACAO_API)) USUARIO,\n"
                    "       TRIM(KOVRA.SEGREDO('kovra_mat.integracao_api.senha', ID_INTEGRACAO_API)) SENHA\n"
                    "FROM KOVRA_MAT.INTEGRACAO_API\n"
                    "WHERE UPPER(NOME) = :NOME");
  TIntegracaoRecurso = query("TIntegracaoRecurso", {});
  TIntegracaoLog = query("TIntegracaoLog", {});
  OnCreate = [this](TComponent *Sender) { DataModuleCreate(Sender); };
}

void TConexao::DataModuleCreate(TComponent *) {
  TDatabase *principal = TDatabase::FindDatabase("Data_Base");
  if (!principal) DatabaseError("Database 'Data_Base' not found");
  Conexao->Params()->SetValues("DEFAULT COMPANY", principal->Params()->Values("DEFAULT COMPANY"));
  ConectaComoHost(Conexao);
  idHTTP.ConnectTimeout = ConnectTimeout;
  idHTTP.ReadTimeout = ReadTimeout;
}

QString TConexao::RetornaOperacao(const QString &AOperacao) {
  if (AOperacao.startsWith('D')) return "delete";
  if (AOperacao.startsWith('I')) return "insert";
  return "update";
}

TConexao::TCodigoOperacao TConexao::RetornaCodigoOperacao(const QString &AOperacao) {
  const QChar letra = AOperacao.isEmpty() ? QChar() : AOperacao[0];
  const QString metodo = letra == 'I' ? "POST" : letra == 'U' ? "PUT" : letra == 'D' ? "DELETE" : QString();
  return {metodo, IdentificadorIntegracao(AOperacao)};
}

TJSONValue TConexao::RetornaHeadJson(const QString &ADocumento, const QString &AOperacao,
                                     const QString &Aid_integracao) {
  TJSONValue head = TJSONValue::Object();
  head.AddPair("documento", TJSONValue::String(ADocumento));
  head.AddPair("operacao", TJSONValue::String(AOperacao));
  head.AddPair("id_integracao", TJSONValue::NumberToken(Aid_integracao));
  return head;
}

bool TConexao::RecursoHabilitado(const QString &ANomeApi, const QString &ANomeRecurso) {
  return !ConsultaRegistro(QString("SELECT 1 ") + ApiRegistrada + "AND UPPER(R.NOME_RECURSO) = UPPER(:NOME)",
                           ANomeApi, ANomeRecurso)
              .isNull();
}

QString TConexao::RetornaNomeServico(const QString &ANomeApi, const QString &ANomeRecurso) {
  const QVariant servico = ConsultaRegistro(
      QString("SELECT R.STORED_PROCEDURE ") + ApiRegistrada + "AND UPPER(R.NOME_RECURSO) = UPPER(:NOME) "
      "ORDER BY R.ID_INTEGRACAO_RECURSO",
      ANomeApi, ANomeRecurso);
  return servico.isValid() ? servico.toString() : ANomeRecurso;
}

QString TConexao::RetornaNomeRecurso(const QString &ANomeApi, const QString &AServico) {
  const QVariant recurso = ConsultaRegistro(
      QString("SELECT R.NOME_RECURSO ") + ApiRegistrada + "AND UPPER(R.STORED_PROCEDURE) = UPPER(:NOME) "
      "ORDER BY R.ID_INTEGRACAO_RECURSO",
      ANomeApi, AServico);
  return recurso.isValid() ? recurso.toString() : AServico;
}

QString TConexao::RequestJson(const QString &ANomeApi, const QString &AOperacao, const QString &AServico,
                              const QString &Aid_integracao, const TJSONValue &AJson, int &AStatusCode,
                              const QString &AMetodoLog, const QString &AJsonRetorno) {
  const QString envio = AJson.ToJSON();
  std::optional<QString> retornoForaDoPadrao;
  try {
    TDadosAPI->Close();
    TDadosAPI->ParamByName("NOME")->SetAsString(ANomeApi.toUpper());
    TDadosAPI->Open();
    if (TDadosAPI->IsEmpty() || TDadosAPI->FieldByName("URL")->IsNull())
      return ErroIntegracaoJson("URL API não informado.").ToJSON();
    QString url = TDadosAPI->FieldByName("URL")->AsString();
    if (url.endsWith('/')) url.chop(1);

    idHTTP.Request.ContentType = "application/json";
    idHTTP.Request.ContentEncoding = "UTF-8";
    idHTTP.Request.Accept = "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8";
    idHTTP.Request.UserAgent = "Mozilla/3.0 (compatible; Indy Library)";
    idHTTP.Request.BasicAuthentication = true;
    idHTTP.Request.Username = TDadosAPI->FieldByName("USUARIO")->AsString();
    idHTTP.Request.Password = TDadosAPI->FieldByName("SENHA")->AsString();

    const QString endereco = url + "/" + AServico;
    const QByteArray corpo = envio.toUtf8();
    const QString metodo = RetornaCodigoOperacao(AOperacao).Metodo;
    QString retorno;
    if (metodo == "POST") retorno = idHTTP.Post(endereco, corpo);
    else if (metodo == "PUT") retorno = idHTTP.Put(endereco, corpo);
    else if (metodo == "DELETE") retorno = idHTTP.Delete(endereco, corpo);

    AStatusCode = idHTTP.ResponseCode();
    if (const int mensagem = int(retorno.indexOf("\"mensagem\"")); mensagem >= 0)
      retorno.replace(mensagem, 10, "\"message\"");
    if (retorno.contains("status") && retorno.contains("message")) {
      GravaLogIntegracao(ANomeApi, AServico, AMetodoLog, AStatusCode, Aid_integracao, envio, retorno);
      if (AJsonRetorno != "N") return retorno;
      QJsonObject resposta;
      try {
        resposta = ParseJSONObject(retorno.toUtf8(), "reply of the integration server");
      } catch (const EJSONParseError &) {
        retornoForaDoPadrao = retorno;
        throw Exception(JsonForaDoPadrao);
      }
      if (!resposta.contains("status")) return retorno;
      if (resposta["status"].toVariant().toString() != "OK")
        throw Exception(resposta["message"].toVariant().toString());
      return "OK";
    }
    retornoForaDoPadrao = retorno;
    throw Exception(JsonForaDoPadrao);
  } catch (const EIdHTTPProtocolException &E) {
    AStatusCode = E.ErrorCode();
    const QString resposta = E.ErrorCode() == 403 && E.ErrorMessage().trimmed().isEmpty()
                                 ? ErroIntegracaoJson("403 : Permissão negada").ToJSON()
                                 : E.ErrorMessage();
    GravaLogIntegracao(ANomeApi, AServico, AMetodoLog, AStatusCode, Aid_integracao, envio, QString());
    return resposta;
  } catch (const std::exception &E) {
    const QString mensagem = QString::fromUtf8(E.what());
    // Only a refused connection is told apart in the log, by the code its message carries.
    const int status = Trim(mensagem).mid(15, 5) == "10061" ? 10061 : 404;
    try {
      if (retornoForaDoPadrao)
        GravaLogIntegracao(ANomeApi, AServico, AMetodoLog, status, Aid_integracao, envio, *retornoForaDoPadrao,
                           mensagem);
      else {
        const QString resposta = ErroIntegracaoJson(mensagem).ToJSON();
        GravaLogIntegracao(ANomeApi, AServico, AMetodoLog, status, Aid_integracao, envio, resposta, resposta);
      }
    } catch (const std::exception &) {
      // the failure being reported is the one the caller needs
    }
    throw Exception(mensagem);
  }
}

void TConexao::GravaLogIntegracao(const QString &ANomeApi, const QString &AServico, const QString &AOperacao,
                                  int AStatus, const QString &AChave, const QString &AJsonEnvio,
                                  const QString &AJsonRetorno, const QString &AMensagem) {
  const QString identificador = RetornaCodigoOperacao(AOperacao).Identificador;
  const TSituacaoIntegracao situacao = SituacaoIntegracao(AStatus);
  const QString mensagem = AMensagem.isNull() ? AJsonRetorno : AMensagem;

  TIntegracaoRecurso->Close();
  TIntegracaoRecurso->SQL()->SetText(
      "SELECT ID_INTEGRACAO_RECURSO FROM KOVRA_MAT.INTEGRACAO_RECURSO\n"
      "WHERE UPPER(NOME_RECURSO) = UPPER(:NOME_RECURSO)\n"
      "AND INSTR(UPPER(STORED_PROCEDURE), UPPER(:SERVICO)) > 0\n"
      "ORDER BY ID_INTEGRACAO_RECURSO");
  TIntegracaoRecurso->ParamByName("NOME_RECURSO")->SetAsString(RetornaNomeRecurso(ANomeApi, AServico));
  TIntegracaoRecurso->ParamByName("SERVICO")->SetAsString(AServico);
  TIntegracaoRecurso->Open();
  if (TIntegracaoRecurso->IsEmpty()) return;
  const double recurso = TIntegracaoRecurso->FieldByName("ID_INTEGRACAO_RECURSO")->AsFloat();
  TIntegracaoRecurso->Close();

  const double id = RetornaProximoSequencial("kovra_mat.sq_integracao_log");
  const QString agora = DateTimeToStr(Now());
  try {
    Conexao->StartTransaction();
    TIntegracaoLog->SQL()->SetText(
        "UPDATE KOVRA_MAT.INTEGRACAO_LOG\n"
        "SET ID_RESOLVE_INTEGRACAO = :ID_NOVO, RESOLVE_INTEGRACAO = 0\n"
        "WHERE ID_INTEGRACAO_RECURSO = :ID_INTEGRACAO_RECURSO AND IDENTIFICADOR = :IDENTIFICADOR\n"
        "AND CHAVE = :CHAVE AND RESOLVE_INTEGRACAO = 1");
    TIntegracaoLog->ParamByName("ID_NOVO")->SetAsFloat(id);
    TIntegracaoLog->ParamByName("ID_INTEGRACAO_RECURSO")->SetAsFloat(recurso);
    TIntegracaoLog->ParamByName("IDENTIFICADOR")->SetAsString(identificador);
    TIntegracaoLog->ParamByName("CHAVE")->SetAsString(AChave);
    TIntegracaoLog->ExecSQL();
    const bool resolveuPendente = TIntegracaoLog->RowsAffected() > 0;

    TIntegracaoLog->SQL()->SetText(
        "INSERT INTO KOVRA_MAT.INTEGRACAO_LOG (ID_INTEGRACAO_LOG, ID_INTEGRACAO_RECURSO, TIMESTAMP_LOG,\n"
        "  IDENTIFICADOR, CHAVE, SITUACAO, JSON_ENVIO, JSON_RETORNO, MENSAGEM_RETORNO, RESOLVE_INTEGRACAO)\n"
        "VALUES (:ID_INTEGRACAO_LOG, :ID_INTEGRACAO_RECURSO, :TIMESTAMP_LOG, :IDENTIFICADOR, :CHAVE, :SITUACAO,\n"
        "  :JSON_ENVIO, :JSON_RETORNO, :MENSAGEM_RETORNO, :RESOLVE_INTEGRACAO)");
    TIntegracaoLog->ParamByName("ID_INTEGRACAO_LOG")->SetAsFloat(id);
    TIntegracaoLog->ParamByName("ID_INTEGRACAO_RECURSO")->SetAsFloat(recurso);
    TIntegracaoLog->ParamByName("TIMESTAMP_LOG")->SetAsString(agora);
    TIntegracaoLog->ParamByName("IDENTIFICADOR")->SetAsString(identificador);
    TIntegracaoLog->ParamByName("CHAVE")->SetAsString(AChave);
    TIntegracaoLog->ParamByName("SITUACAO")->SetAsString(situacao.Longa);
    TIntegracaoLog->ParamByName("JSON_ENVIO")->SetAsMemo(AJsonEnvio);
    TIntegracaoLog->ParamByName("JSON_RETORNO")->SetAsMemo(AJsonRetorno);
    TIntegracaoLog->ParamByName("MENSAGEM_RETORNO")->SetAsMemo(mensagem);
    TIntegracaoLog->ParamByName("RESOLVE_INTEGRACAO")->SetAsInteger(situacao.Pendente);
    TIntegracaoLog->ExecSQL();

    if (!resolveuPendente) {
      TIntegracaoRecurso->SQL()->SetText(
          "UPDATE KOVRA_MAT.INTEGRACAO_RECURSO\n"
          "SET PONTEIRO_INTEGRACAO = :PONTEIRO_INTEGRACAO, ULTIMA_MENSAGEM = :ULTIMA_MENSAGEM\n"
          "WHERE ID_INTEGRACAO_RECURSO = :ID_INTEGRACAO_RECURSO");
      TIntegracaoRecurso->ParamByName("PONTEIRO_INTEGRACAO")->SetAsString(agora);
      TIntegracaoRecurso->ParamByName("ULTIMA_MENSAGEM")->SetAsString(situacao.Curta);
      TIntegracaoRecurso->ParamByName("ID_INTEGRACAO_RECURSO")->SetAsFloat(recurso);
      TIntegracaoRecurso->ExecSQL();
    }
    Conexao->Commit();
  } catch (const std::exception &) {
    // A log row that cannot be written is not reported; none of it stays half-written.
    if (Conexao->InTransaction()) Conexao->Rollback();
  }
}
