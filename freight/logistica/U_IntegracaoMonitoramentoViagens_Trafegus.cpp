// Trafegus: the load list's vehicle, driver, first assistant and carrier are searched by
// their keys and created when the service does not know them; then the trip is inserted,
// confirmed and, on request, cancelled. Every request carries the application code.
#include "U_IntegracaoMonitoramentoViagens.h"

#include <IniFiles.h>
#include <SysUtils.h>
#include <Workstation.h>

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QUrl>

namespace {

// A reply's member as JSON text; empty when the reply has none.
QString TextoJson(const QJsonValue &v) { return v.isUndefined() ? QString() : TJSONValue::FromQJson(v).ToJSON(); }

QJsonObject Objeto(const QString &texto) { return QJsonDocument::fromJson(texto.toUtf8()).object(); }

bool Sucesso(int status) { return status >= 200 && status <= 299; }

}  // namespace

// Where a found or created id is kept: the vehicle's row, or every employee row of the person.
enum class TDestinoId { Nenhum, Veiculo, Pessoa };

static void GravaId(TDestinoId destino, const QString &id, const QString &chave) {
  if (destino == TDestinoId::Veiculo)
    Grava("UPDATE KOVRA_FRO.EQUIPAMENTO SET ID_INTEGRACAO_TRAFEGUS = :VALOR WHERE CODIGO_EQUIPAMENTO = :CHAVE", id,
          chave);
  if (destino == TDestinoId::Pessoa)
    Grava("UPDATE KOVRA_RH.FUNCIONARIO SET ID_MOTORISTA_TRAFEGUS = :VALOR WHERE ID_ENTIDADE = :CHAVE", id, chave);
}

// How a refused creation tells its error.
enum class TErroEnvio { ValorRaiz, ListaRaiz, Procura };

struct TCadastroTrafegus {
  const char *busca, *linhaBusca, *achou, *naoAchou;
  TColor corAchou, corNaoAchou;
  const char *identificadorBusca, *falhaBusca;
  bool registroComCorpo;  // the failure record's request text is "{}"
  bool mexeMsg;           // the outcome word is kept by the vehicle, driver and carrier
  bool logaTodaBusca;     // the assistant logs every reply of its search
  const char *envio, *linhaEnvio, *objeto, *campoId, *sucesso, *falhaEnvio, *identificadorEnvio;
  TErroEnvio erro;
  bool interrompe;  // a refusal stops the send (not the assistant's)
  bool logaRecusa;  // the refusal's row with 999 (not the vehicle's)
  TDestinoId destino;
};

static const TCadastroTrafegus kVeiculo{
    "BuscarVeiculo", "Buscando veículo", "Veículo encontrado, iniciando atualização do veículo",
    "Veículo não encontrado, iniciando inclusão do veículo", clGreen, clBlack, "BuscarVeiculo Placa: ",
    "Atenção! Falha na Busca de Veículo - ", false, true, false, "EnviarVeiculo", "Enviando veículo", "veiculo",
    "codigo_veiculo", "Veículo enviado com sucesso!", "Atenção! Falha no Envio de Veículo - ", "EnviarVeiculo Placa: ",
    TErroEnvio::ValorRaiz, true, false, TDestinoId::Veiculo};
static const TCadastroTrafegus kMotorista{
    "BuscarMotorista", "Buscando motorista", "Motorista encontrado, iniciando atualização do motorista",
    "Motorista não encontrado, iniciando inclusão do motorista", clGreen, clBlack, "BuscarMotorista Romaneio: ",
    "Atenção! Falha na Busca de Motorista - ", false, true, false, "EnviarMotorista", "Enviando Motorista",
    "motorista", "codigo_motorista", "Motorista enviado com sucesso!", "Atenção! Falha no Envio do Motorista - ",
    "EnviarMotorista Romaneio: ", TErroEnvio::ListaRaiz, true, true, TDestinoId::Pessoa};
static const TCadastroTrafegus kAjudante{
    "BuscarAjudante", "Buscando Ajudante", "Ajudante encontrado, iniciando atualização do ajudante",
    "Ajudante não encontrado, iniciando inclusão do ajudante", clBlack, clGreen, "BuscarAjudante Romaneio:",
    "Atenção! Falha na Busca do Ajudante - ", true, false, true, "EnviarAjudante", "Enviando ajudante", "ajudante",
    "codigo_embarcador", "Ajudante enviado com sucesso!", "Atenção! Falha no Envio do Ajudante - ",
    "EnviarAjudante Romaneio: ", TErroEnvio::Procura, false, true, TDestinoId::Pessoa};
static const TCadastroTrafegus kTransportador{
    "BuscarTransportador", "Buscando Transportador", "Transportador encontrado",
    "Transportador não encontrado, iniciando inclusão do transportador", clGreen, clGreen,
    "BuscarTransportador Romaneio: ", "Atenção! Falha na Busca do Transportador - ", true, true, false,
    "EnviarTransportador", "Enviando Transportador", "transportador", "codigo_transportador",
    "Transportador enviado com sucesso!", "Atenção! Falha no Envio do Transportador - ",
    "EnviarTransportador Romaneio: ", TErroEnvio::Procura, true, true, TDestinoId::Nenhum};

QString TF_IntegracaoMonitoramentoViagens::AplicacaoTrafegus() {
  const QString arquivo = QDir(ProgramFolder()).filePath("kovra.ini");
  const QString padrao = "170";
  if (!QFileInfo::exists(arquivo)) return padrao;
  return TIniFile(arquivo).ReadString("Trafegus", "CodigoAplicacao", padrao).trimmed();
}

QString TF_IntegracaoMonitoramentoViagens::PreparaTrafegus(const QString &progresso, const QString &ARecurso,
                                                          double AIdAPI) {
  PreparaOperacao(progresso, ARecurso, ARecurso, AIdAPI);
  const QString recurso = Q_ParametrosIntegracao->FieldByName("RECURSO")->AsString();
  restClient.BaseURL = recurso;
  restRequest.AddParameter("X-App-Trafegus", AplicacaoTrafegus(), TRESTRequestParameterKind::pkHTTPHEADER);
  return recurso;
}

QString TF_IntegracaoMonitoramentoViagens::EnviaTrafegus(TRESTRequestMethod metodo, const QString &corpo) {
  restRequest.Method = metodo;
  restRequest.AddBody(corpo, "application/json");
  restRequest.Execute();
  return restResponse.Content();
}

bool TF_IntegracaoMonitoramentoViagens::BuscaCadastro(const TCadastroTrafegus &c, TQuery *origem,
                                                      const QString &campoChave, const QString &chaveLog,
                                                      const QString &chaveId, double AIdAPI, const QString &ARecurso) {
  const QString n = Chave();
  const QString chave = Campo(origem, campoChave);
  const QString identificador = c.identificadorBusca + (c.destino == TDestinoId::Veiculo ? chave : n);
  int status = 0;
  QString retorno;
  const QString url = PreparaTrafegus(c.linhaBusca, ARecurso, AIdAPI) + QUrl::toPercentEncoding(chave);
  restClient.BaseURL = url;
  try {
    if (c.mexeMsg) vMsgRetorno.clear();
    retorno = EnviaTrafegus(TRESTRequestMethod::rmGET, "{}");
    status = restResponse.StatusCode();
    TrataFalhaHttp(status);
    // Only a successful JSON reply can tell that the key is unknown: anything else would
    // create a record the service may well have.
    if (!Sucesso(status) || !QJsonDocument::fromJson(retorno.toUtf8()).isObject())
      throw Exception("Falha de Comunicação, o serviço de monitoramento respondeu com o status " +
                      QString::number(status) + " e uma resposta inválida");
    if (c.logaTodaBusca) GravaLogIntegracao(ARecurso, 2, identificador, retorno, url, chaveLog, status, AIdAPI);
    const QString codigo = getCamposJsonString(retorno, "codigo");
    if (codigo.isEmpty()) {
      exibirLog(c.naoAchou, c.corNaoAchou);
      EnviaCadastro(c, chaveLog, chaveId, AIdAPI, c.envio);
      return true;
    }
    exibirLog(c.achou, c.corAchou);
    if (!c.logaTodaBusca) {
      if (c.mexeMsg) vMsgRetorno = "Sucesso";
      GravaLogIntegracao(ARecurso, 2, identificador, retorno, url, chaveLog, status, AIdAPI);
    }
    GravaId(c.destino, codigo, chaveId);
  } catch (const std::exception &) {
    if (c.mexeMsg) vMsgRetorno = "Falha";
    vStatusCode = c.destino == TDestinoId::Veiculo ? restResponse.StatusCode() : status;
    vRecurso = c.busca;
    vJsonEnvio = c.registroComCorpo ? "{}" : "";
    vIdentificador = identificador;
    vErro = true;
    exibirLog(c.falhaBusca + retorno, clRed);
    throw;
  }
  return true;
}

bool TF_IntegracaoMonitoramentoViagens::EnviaCadastro(const TCadastroTrafegus &c, const QString &chaveLog,
                                                      const QString &chaveId, double AIdAPI, const QString &ARecurso) {
  const QString n = Chave();
  const QString placa = Campo(Q_Romaneio, "PLACA_VEICULO");
  TJSONValue objeto = TJSONValue::Object();
  if (c.destino == TDestinoId::Veiculo)
    objeto.AddPair("placa", TJSONValue::String(placa))
        .AddPair("tipo_veiculo", TJSONValue::String(Campo(Q_Romaneio, "TIPO_RODADO")));
  else if (c.erro == TErroEnvio::ListaRaiz)
    objeto.AddPair("cpf_motorista", TJSONValue::String(Campo(Q_Romaneio, "CPF_CNPJ_MOTORISTA")))
        .AddPair("nome", TJSONValue::String(Campo(Q_Romaneio, "NOME")));
  else if (c.destino == TDestinoId::Pessoa)
    objeto.AddPair("cpf_ajudante", TJSONValue::String(Campo(Q_BuscaAjudanteRomaneio, "CPF_CNPJ_ENTREGADOR")))
        .AddPair("nome", TJSONValue::String(Campo(Q_BuscaAjudanteRomaneio, "ENTREGADOR_NOME")));
  else
    objeto.AddPair("documento_transportador", TJSONValue::String(chaveLog))
        .AddPair("tipo_pessoa", TJSONValue::String("pjur"))
        .AddPair("nome", TJSONValue::String(Campo(Q_InserirViagemTrafegus, "RAZAO_SOCIAL")))
        .AddPair("razao_social", TJSONValue::String(Campo(Q_InserirViagemTrafegus, "RAZAO_SOCIAL")));
  const QString corpo = TJSONValue::Object().AddPair(c.objeto, TJSONValue::Array().Add(objeto)).ToJSON();
  const QString identificador = c.identificadorEnvio + (c.destino == TDestinoId::Veiculo ? placa : n);
  const QString chaveEntrada = c.destino == TDestinoId::Veiculo ? n : chaveLog;
  QString erro;
  PreparaTrafegus(c.linhaEnvio, ARecurso, AIdAPI);
  try {
    if (c.mexeMsg) vMsgRetorno.clear();
    QString retorno;
    try {
      retorno = EnviaTrafegus(TRESTRequestMethod::rmPOST, corpo);
    } catch (const std::exception &e) {
      // Without a reply the transport's own text is the error the clerk reads.
      erro = TextoExcecao(e);
      throw;
    }
    const int status = restResponse.StatusCode();
    if (!c.mexeMsg) GravaLogIntegracao(ARecurso, 0, identificador, retorno, corpo, chaveEntrada, status, AIdAPI);
    const QJsonValue raiz = Objeto(retorno).value("error");
    if (c.erro == TErroEnvio::ValorRaiz) erro = TextoJson(raiz);
    if (c.erro == TErroEnvio::ListaRaiz) {
      if (!raiz.isUndefined() && !raiz.isArray()) throw Exception("O retorno do motorista não é uma lista de erros");
      erro = TextoJson(raiz);
    }
    if (c.erro == TErroEnvio::Procura) erro = getCamposJsonString(retorno, "error");
    const QString id = getCamposJsonString(retorno, c.campoId);
    if (id.isEmpty()) {
      exibirLog("Falha! " + erro, clRed);
      if (c.interrompe) vErro = true;
      if (c.mexeMsg) vMsgRetorno = "Falha";
      if (c.logaRecusa) GravaLogIntegracao(ARecurso, 0, identificador, retorno, corpo, chaveEntrada, 999, AIdAPI);
      return true;
    }
    GravaId(c.destino, id, chaveId);
    exibirLog(c.sucesso, clGreen);
    if (c.mexeMsg) {
      vMsgRetorno = "Sucesso";
      GravaLogIntegracao(ARecurso, 0, identificador, retorno, corpo, chaveEntrada, status, AIdAPI);
    }
  } catch (const std::exception &) {
    if (c.mexeMsg) vMsgRetorno = "Falha";
    exibirLog(c.falhaEnvio + erro, clRed);
    Abort();
  }
  return true;
}

bool TF_IntegracaoMonitoramentoViagens::BuscarVeiculoTrafegus(double AIdAPI, const QString &ARecurso) {
  return BuscaCadastro(kVeiculo, Q_Romaneio, "PLACA_VEICULO", Chave(), Campo(Q_Romaneio, "CODIGO_VEICULO"), AIdAPI,
                       ARecurso);
}
bool TF_IntegracaoMonitoramentoViagens::EnviarVeiculoTrafegus(double AIdAPI, const QString &ARecurso) {
  return EnviaCadastro(kVeiculo, Chave(), Campo(Q_Romaneio, "CODIGO_VEICULO"), AIdAPI, ARecurso);
}
bool TF_IntegracaoMonitoramentoViagens::BuscarMotorista(double AIdAPI, const QString &ARecurso) {
  const QString entidade = Campo(Q_Romaneio, "ID_ENTIDADE_MOTORISTA");
  return BuscaCadastro(kMotorista, Q_Romaneio, "CPF_CNPJ_MOTORISTA", entidade, entidade, AIdAPI, ARecurso);
}
bool TF_IntegracaoMonitoramentoViagens::EnviarMotorista(double AIdAPI, const QString &ARecurso) {
  const QString entidade = Campo(Q_Romaneio, "ID_ENTIDADE_MOTORISTA");
  return EnviaCadastro(kMotorista, entidade, entidade, AIdAPI, ARecurso);
}
bool TF_IntegracaoMonitoramentoViagens::BuscarAjudante(double AIdAPI, const QString &ARecurso) {
  const QString entidade = Campo(Q_BuscaAjudanteRomaneio, "ID_ENTIDADE_ENTREGADOR");
  return BuscaCadastro(kAjudante, Q_BuscaAjudanteRomaneio, "CPF_CNPJ_ENTREGADOR", entidade, entidade, AIdAPI,
                       ARecurso);
}
bool TF_IntegracaoMonitoramentoViagens::EnviarAjudante(double AIdAPI, const QString &ARecurso) {
  const QString entidade = Campo(Q_BuscaAjudanteRomaneio, "ID_ENTIDADE_ENTREGADOR");
  return EnviaCadastro(kAjudante, entidade, entidade, AIdAPI, ARecurso);
}
bool TF_IntegracaoMonitoramentoViagens::BuscarTransportador(double AIdAPI, const QString &ARecurso) {
  AbreTrafegus(Q_InserirViagemTrafegus);
  const QString documento = Campo(Q_InserirViagemTrafegus, "DOCUMENTO_TRANSPORTADOR");
  return BuscaCadastro(kTransportador, Q_InserirViagemTrafegus, "DOCUMENTO_TRANSPORTADOR", documento, documento,
                       AIdAPI, ARecurso);
}
bool TF_IntegracaoMonitoramentoViagens::EnviarTransportador(double AIdAPI, const QString &ARecurso) {
  const QString documento = Campo(Q_InserirViagemTrafegus, "DOCUMENTO_TRANSPORTADOR");
  return EnviaCadastro(kTransportador, documento, documento, AIdAPI, ARecurso);
}

bool TF_IntegracaoMonitoramentoViagens::MudaSituacaoViagem(bool cancela, double AIdAPI, const QString &ARecurso) {
  const QString corpo =
      QString(" {\"status_viagem\": {\"id_novo_status\": %1}}").arg(cancela ? 2 : 1);
  const QString identificador = cancela ? "Cancelamento viagem" : "Efetivando viagem";
  int status = 0;
  QString retorno;
  const QString recurso = PreparaTrafegus(cancela ? "CancelarViagem" : "Efetivando Viagem", ARecurso, AIdAPI);
  try {
    CarregaDadosRomaneio(vCodigoEmpresa, vSequencialRomaneio);
    restClient.BaseURL = QString(recurso).replace(
        ":id_viagem", QString::fromLatin1(QUrl::toPercentEncoding(Campo(Q_Romaneio, "ID_VIAGEM_TRAFEGUS"))));
    if (!cancela) vMsgRetorno.clear();
    retorno = EnviaTrafegus(TRESTRequestMethod::rmPUT, corpo);
    status = restResponse.StatusCode();
    if (status == 201) {
      vStatusCode = 201;
      AtualizaStatus(cancela ? 3 : 2);
      exibirLog(cancela ? "Viagem Cancelada com sucesso!" : "Viagem Efetivada com sucesso!", clGreen);
      if (!cancela) vMsgRetorno = "Sucesso";
      GravaLogIntegracao(ARecurso, 0, identificador, retorno, corpo, Chave(), status, AIdAPI);
    } else {
      exibirLog(retorno, clRed);
      if (!cancela) {
        vMsgRetorno = "Falha";
        GravaLogIntegracao(ARecurso, 0, identificador, retorno, corpo, Chave(), status, AIdAPI);
      }
    }
  } catch (const std::exception &) {
    if (!cancela) vMsgRetorno = "Falha";
    vStatusCode = status;
    vRecurso = cancela ? "CancelarViagem" : "AtualizarViagem";
    vJsonEnvio = corpo;
    vIdentificador = identificador + " Pendente";
    vErro = true;
    if (cancela) {
      exibirLog("Atenção! Falha no cancelamento da viagem - " + retorno + ", verique no console de integração", clRed);
      return false;
    }
    exibirLog("Atenção! Falha na efetivação da viagem - " + retorno, clRed);
    Abort();
  }
  return true;
}

bool TF_IntegracaoMonitoramentoViagens::AtualizarViagem(double AIdAPI, const QString &ARecurso) {
  return MudaSituacaoViagem(false, AIdAPI, ARecurso);
}
bool TF_IntegracaoMonitoramentoViagens::CancelarViagem(double AIdAPI, const QString &ARecurso) {
  return MudaSituacaoViagem(true, AIdAPI, ARecurso);
}

void TF_IntegracaoMonitoramentoViagens::EnviaViagemTrafegus(double AIdAPI) {
  if (!BuscarVeiculoTrafegus(AIdAPI, "BuscarVeiculo")) return;
  if (!vErro && !BuscarMotorista(AIdAPI, "BuscarMotorista")) return;
  if (!vErro && Q_BuscaAjudanteRomaneio->FieldByName("POSSUI_ENTREGADOR")->AsInteger() == 1 &&
      !BuscarAjudante(AIdAPI, "BuscarAjudante"))
    return;
  if (!vErro && !BuscarTransportador(AIdAPI, "BuscarTransportador")) return;
  if (!vErro && !InserirViagem(AIdAPI, "InserirViagem")) return;
  if (!vErro) AtualizarViagem(AIdAPI, "AtualizarViagem");
}
