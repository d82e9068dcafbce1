// The cargo-risk SMP of a load list: send (InsereSMP), look-up (BuscaSMP) and cancel
// (CancelaSMP), run by the screen's hidden buttons. The service is reached at its endpoint
// setting; its token is the registry row's, read through the secret rule and never logged.
#include "U_IntegracaoMonitoramentoViagens.h"

#include <SysUtils.h>

#include "ApisulLogProd.h"
#include "U_KOVRA.h"

#include <QRegularExpression>
#include <functional>
#include <QTime>

using namespace ApisulLogProd;

namespace {

// Builds a service request from the load list's database rows, sends it, and writes the outcome
// back to the same load list. CriaDatasetsApisul must run first, as it creates the buttons and the
// queries that the send opens. Each handler rereads the load list's state, reads the token, makes
// its call through Chama and sorts the reply into failure, refusal or success. The handlers share
// the token member, Q_ValidaStatusRomaneio and the current row of Q_ParametrosIntegracao, which
// supplies the token and the log's resource and API id. A registered SMP sets state 7 and a
// "number/year" key on the load list; LiberaSMPApisul undoes both.
const char *const kRecursoSMP = "SMP";

// Runs a call of the service: the failure's text, empty when a reply came.
template <class R>
QString Chama(std::unique_ptr<R> &retorno, const char *operacao, const std::function<std::unique_ptr<R>()> &chamada) {
  try {
    retorno = chamada();
    // A null reply counts as a failure too, which lets callers use retorno without a null test
    // once the text is empty.
    return retorno ? QString() : QString("O serviço não respondeu ao %1.").arg(operacao);
  } catch (const std::exception &e) {
    return TextoExcecao(e);
  }
}

}  // namespace

// Only defines the queries; their parameters are bound and they are opened in btnApisulEnviaClick,
// in the order the request needs them. Column names here are read by name there, so a renamed
// alias must change in both places.
void TF_IntegracaoMonitoramentoViagens::CriaDatasetsApisul() {
  const auto botao = [this](const QString &nome, const QString &caption) {
    auto *b = CreateControl<TButton>(this, pnlOperacoes, nome);
    b->SetCaption(caption);
    b->SetVisible(false);
    return b;
  };
  btnApisulEnvia = botao("btnApisulEnvia", "Envia Apisul");
  btnApisulCancela = botao("btnApisulCancela", "Cancela Apisul");
  btnApisulBusca = botao("btnApisulBusca", "Busca Apisul");
  btnApisulEnvia->OnClick = [this](TComponent *s) { btnApisulEnviaClick(s); };
  btnApisulCancela->OnClick = [this](TComponent *s) { btnApisulCancelaClick(s); };
  btnApisulBusca->OnClick = [this](TComponent *s) { btnApisulBuscaClick(s); };
  // The chained assignment gives connecting and receiving the same limit. It is set on HTTPRIO,
  // the object that the send hands to GetISMP.
  HTTPRIO->HTTPWebNode.ConnectTimeout = HTTPRIO->HTTPWebNode.ReceiveTimeout = TempoLimiteSMP();

  // Both joins are inner, so a load list without a matching company or carrier gives no row. The
  // plate loses its spaces and hyphens ("ABC-1D23" becomes "ABC1D23"), and DATA_SAIDA comes as
  // year-month-day text because the send joins the time to it.
  Q_RomaneioApisul = ConsultaNomeada(
      this, "Q_RomaneioApisul",
      "SELECT R.SEQUENCIAL_ROMANEIO, R.CODIGO_VEICULO, R.CODIGO_MOTORISTA,\n"
      "       REPLACE(REPLACE(R.PLACA_VEICULO, ' ', ''), '-', '') PLACA_VEICULO,\n"
      "       NVL(R.STATUS_MONITORAMENTO, '0') STATUS_MONITORAMENTO, T.RAZAO_SOCIAL TRANSPORTADORA_NOME,\n"
      "       T.CGC TRANSPORTADORA_CNPJ, R.DATA_SAIDA ESTIMATIVAINICIO, TO_CHAR(R.DATA_SAIDA, 'YYYY-MM-DD') DATA_SAIDA,\n"
      "       E.CNPJ CNPJ_EMPRESA, R.HORARIO_SAIDA, R.OBSERVACOES, E.UF, R.ID_TIPO_OPERACAO_TRANSP\n"
      "  FROM KOVRA_VEN.ROMANEIO R\n"
      "  JOIN KOVRA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = R.CODIGO_EMPRESA\n"
      "  JOIN KOVRA_VEN.TRANSPORTADORA T ON T.SEQUENCIAL_TRANSPORTADORA = R.SEQUENCIAL_TRANSPORTADORA\n"
      " WHERE R.CODIGO_EMPRESA = :CODIGO_EMPRESA AND R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO");
  // Translates the load list's own operation type into the code the service expects; it needs the
  // ID_TIPO_OPERACAO_TRANSP of an already open Q_RomaneioApisul.
  Q_TipoOPeracaoApisul = ConsultaNomeada(this, "Q_TipoOPeracaoApisul",
                                         "SELECT CODIGO_INTEGRACAO_APISULLOG FROM KOVRA_VEN.TIPO_OPERACAO_TRANSP\n"
                                         " WHERE ID_TIPO_OPERACAO_TRANSP = :ID_TIPO_OPERACAO_TRANSP");
  // The tractor's and the trailers' plates, one row each, with the tractor's equipment.
  Q_VeiculoApisul = ConsultaNomeada(
      this, "Q_VeiculoApisul",
      "SELECT * FROM (\n"
      "SELECT K.ORDEM, K.TIPO,\n"
      "       REPLACE(REPLACE(DECODE(K.ORDEM, 1, R.PLACA_VEICULO, 2, R.PLACA_CARRETA, R.PLACA_CARRETA2), ' ', ''), '-', '')\n"
      "         PLACA,\n"
      "       E.CODIGO_EQUIPAMENTO CODIGO_VEICULO, E.UF_PLACA, E.ID_TIPO_FROTA CODIGO_TIPO, TF.DESCRICAO TIPOFROTA,\n"
      "       T.CGC TRANSPORTADORA_CNPJ, E.RASTREADOR, E.ID_FABRICANTE, E.ID_TIPO_COMUNICACAO\n"
      "  FROM KOVRA_VEN.ROMANEIO R\n"
      " CROSS JOIN (SELECT 1 ORDEM, 'PLACA_VEICULO' TIPO FROM DUAL UNION ALL SELECT 2, 'PLACA_CARRETA' FROM DUAL\n"
      "             UNION ALL SELECT 3, 'PLACA_CARRETA2' FROM DUAL) K\n"
      "  JOIN KOVRA_FRO.EQUIPAMENTO E ON E.CODIGO_EQUIPAMENTO = R.CODIGO_VEICULO\n"
      "  LEFT JOIN KOVRA_FRO.TIPO_FROTA TF ON TF.ID_TIPO_FROTA = E.ID_TIPO_FROTA\n"
      "  LEFT JOIN KOVRA_VEN.TRANSPORTADORA T ON T.SEQUENCIAL_TRANSPORTADORA = R.SEQUENCIAL_TRANSPORTADORA\n"
      " WHERE R.CODIGO_EMPRESA = :CODIGO_EMPRESA AND R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
      ") V WHERE V.PLACA IS NOT NULL ORDER BY V.ORDEM");
  // Despite its alias, TIPOMOTORISTA is sent as the document type: 2 when the entity is of type
  // 'J', otherwise 1, also when the driver has no entity. The left join keeps such a driver, with
  // a null document.
  Q_MotoristaApisul = ConsultaNomeada(
      this, "Q_MotoristaApisul",
      "SELECT F.NOME MOTORISTA_NOME, EN.CPF_CNPJ CPF_CNPJ_MOTO,\n"
      "       CASE WHEN EN.TIPO_ENTIDADE = 'J' THEN 2 ELSE 1 END TIPOMOTORISTA\n"
      "  FROM KOVRA_VEN.ROMANEIO R\n"
      "  JOIN KOVRA_RH.FUNCIONARIO F ON F.CODIGO_FUNCIONARIO = R.CODIGO_MOTORISTA\n"
      "  LEFT JOIN KOVRA_VEN.ENTIDADE EN ON EN.ID_ENTIDADE = F.ID_ENTIDADE\n"
      " WHERE R.CODIGO_EMPRESA = :CODIGO_EMPRESA AND R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO");
  // The origin (the company) first, then the destinations by loading order, last loaded
  // first; destinations abroad stay out. A destination's address is its street cut so that
  // the street, a comma and the number fit 50 characters; the flow appends the number.
  Q_LocalEntregaApisul = ConsultaNomeada(
      this, "Q_LocalEntregaApisul",
      "SELECT * FROM (\n"
      "SELECT E.CODIGO_EMPRESA CODIGO_CLIENTE, E.RAZAO_SOCIAL NOME_FANTASIA, E.ENDERECO, E.NUMERO, E.CIDADE MUNICIPIO,\n"
      "       CAST(NULL AS VARCHAR(60)) BAIRRO, E.UF ESTADO, E.CEP, CAST(NULL AS VARCHAR(20)) LATITUDE,\n"
      "       CAST(NULL AS VARCHAR(20)) LONGITUDE, CAST(NULL AS VARCHAR(20)) CNPJ,\n"
      "       CAST(NULL AS NUMERIC) CODIGO_MUNICIPIO_IBGE, 'DEMAIS PERCURSOS' PROJETO, 'DIVERSOS' TIPO_CARGA,\n"
      "       CAST(NULL AS NUMERIC) VALOR, CAST(NULL AS NUMERIC) ORDEM_CARREGAMENTO\n"
      "  FROM KOVRA_FIS.EMPRESA E WHERE E.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
      "UNION ALL\n"
      "SELECT D.CODIGO_CLIENTE, SUBSTR(TRANSLATE(D.RAZAO_SOCIAL, 'ÇÃÕ', 'CAO'), 1, 60) NOME_FANTASIA,\n"
      "       CASE WHEN LENGTH(TRIM(D.ENDERECO)) + 1 + NVL(LENGTH(TRIM(D.NUMERO)), 0) > 50\n"
      "            THEN SUBSTR(TRIM(D.ENDERECO), 1, LEAST(49, LENGTH(TRIM(D.ENDERECO))) - NVL(LENGTH(TRIM(D.NUMERO)), 0))\n"
      "            ELSE TRIM(D.ENDERECO) END ENDERECO,\n"
      "       TRIM(D.NUMERO) NUMERO, SUBSTR(D.CIDADE, 1, 30) MUNICIPIO, SUBSTR(D.BAIRRO, 1, 30) BAIRRO, D.UF ESTADO,\n"
      "       REPLACE(REPLACE(REPLACE(D.CEP, '-', ''), '.', ''), ' ', '') CEP, SUBSTR(D.LATITUDE, 1, 10) LATITUDE,\n"
      "       SUBSTR(D.LONGITUDE, 1, 10) LONGITUDE,\n"
      "       SUBSTR(REPLACE(REPLACE(REPLACE(D.CGC, '.', ''), '/', ''), '-', ''), 1, 14) CNPJ,\n"
      "       (SELECT MAX(CI.CODIGO_MUNICIPIO_IBGE) FROM KOVRA_FIN.CIDADE CI\n"
      "         WHERE UPPER(CI.DESCRICAO) = UPPER(D.CIDADE) AND CI.UF = D.UF) CODIGO_MUNICIPIO_IBGE,\n"
      "       'DEMAIS PERCURSOS' PROJETO, 'DIVERSOS' TIPO_CARGA, SUM(D.VALOR) VALOR, D.ORDEM_CARREGAMENTO\n"
      "  FROM (SELECT C.CODIGO_CLIENTE, C.RAZAO_SOCIAL, C.CGC, P.ORDEM_CARREGAMENTO,\n"
      "               CASE WHEN LE.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN C.ENDERECO ELSE LE.ENDERECO END ENDERECO,\n"
      "               CASE WHEN LE.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN C.NUMERO ELSE LE.NUMERO END NUMERO,\n"
      "               CASE WHEN LE.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN C.BAIRRO ELSE LE.BAIRRO END BAIRRO,\n"
      "               CASE WHEN LE.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN C.CIDADE ELSE LE.CIDADE END CIDADE,\n"
      "               CASE WHEN LE.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN C.UF ELSE LE.UF END UF,\n"
      "               CASE WHEN LE.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN C.CEP ELSE LE.CEP END CEP,\n"
      "               CASE WHEN LE.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN C.LATITUDE ELSE LE.LATITUDE END LATITUDE,\n"
      "               CASE WHEN LE.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN C.LONGITUDE ELSE LE.LONGITUDE END LONGITUDE,\n"
      "               (SELECT SUM(NS.VALOR_TOTAL) FROM KOVRA_MAT.NOTA_SAIDA NS\n"
      "                 WHERE NS.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO) VALOR\n"
      "          FROM KOVRA_VEN.PEDIDO P\n"
      "          JOIN KOVRA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NVL(P.CODIGO_CLIENTE_REMESSA, P.CODIGO_CLIENTE)\n"
      "          LEFT JOIN KOVRA_FIN.LOCAL_ENTREGA LE ON LE.SEQUENCIAL_LOCAL_ENTREGA = P.SEQUENCIAL_LOCAL_ENTREGA\n"
      "         WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA AND P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO) D\n"
      " WHERE NVL(D.UF, ' ') <> 'EX'\n"
      " GROUP BY D.CODIGO_CLIENTE, D.RAZAO_SOCIAL, D.CGC, D.ENDERECO, D.NUMERO, D.BAIRRO, D.CIDADE, D.UF, D.CEP,\n"
      "          D.LATITUDE, D.LONGITUDE, D.ORDEM_CARREGAMENTO\n"
      ") L ORDER BY L.ORDEM_CARREGAMENTO DESC NULLS FIRST, L.CODIGO_CLIENTE");
}

// Reads the token of the row on which Q_ParametrosIntegracao stands, so that query must already be
// open on the right integration. The result stays in the token member for the service call that
// follows.
void TF_IntegracaoMonitoramentoViagens::LeTokenApisul() {
  bool numero = false;
  // toInt clears the flag for empty text, for anything that is not a number and for a number
  // outside the range of int; each case ends in the exception below.
  token = Segredo("token", Q_ParametrosIntegracao->FieldByName("ID_INTEGRACAO_API")->AsFloat()).toInt(&numero);
  // The value itself is a secret: the message does not show it.
  if (!numero) throw Exception("O token da integração " + FloatToStr(vIdApi) + " não é um número inteiro.");
}

// The send, the search and the cancellation decide on this query's NUMEROSMP or ANOSMP, and they
// also change the load list. Without the close and reopen they would decide on values read before
// the last change.
void TF_IntegracaoMonitoramentoViagens::ReabreStatusApisul() {
  Q_ValidaStatusRomaneio->Close();
  Q_ValidaStatusRomaneio->ParamByName("SEQUENCIAL_ROMANEIO")->SetAsFloat(vSequencialRomaneio);
  Q_ValidaStatusRomaneio->Open();
}

// Gives the request text for the log with the token's content replaced. The namespace prefix is
// optional and is kept, as groups 1 and 3 hold the whole tags: <a:token>123</a:token> becomes
// <a:token>********</a:token>.
QString TF_IntegracaoMonitoramentoViagens::RequisicaoApisul() const {
  static const QRegularExpression elemento("(<([\\w.-]+:)?token>)[^<]*(</([\\w.-]+:)?token>)");
  return mmRequest->Lines()->Text().replace(elemento, "\\1********\\3");
}

// The status is chosen by the calling code, not taken from the transport: 200 for success, 400 for
// a refusal by the service, and 500 or 400 for a failed call, depending on the operation.
void TF_IntegracaoMonitoramentoViagens::GravaLogApisul(const QString &identificador, const QString &retorno,
                                                      const QString &envio, int status) {
  // The row of the "SMP" resource the dispatch's authentication found.
  const QString recurso = Q_ParametrosIntegracao->FieldByName("NOME_RECURSO")->AsString();
  const double api = Q_ParametrosIntegracao->FieldByName("ID_INTEGRACAO_API")->AsFloat();
  // With no resource name in the row the entry is still filed, under "SMP".
  GravaLogIntegracao(recurso.isEmpty() ? QString(kRecursoSMP) : recurso, 0, identificador, retorno, envio, Chave(),
                     status, api);
}

// Lets a handler continue only when a reply came. Otherwise it shows the error, writes the log
// entry and leaves the handler through Abort, so no code after the call sees a null reply.
void TF_IntegracaoMonitoramentoViagens::FalhaChamadaApisul(const QString &identificador, int status,
                                                           const QString &falha) {
  if (falha.isEmpty()) return;
  exibirLog("Erro: " + falha, clRed);
  // Must come before Abort, which raises an exception and ends the method there.
  GravaLogApisul(identificador, "Erro: " + falha, QString(), status);
  Abort();
}

// Returns the load list to state 0 and removes its stored key. Q_ValidaStatusRomaneio still holds
// the old values afterwards, until ReabreStatusApisul runs again.
void TF_IntegracaoMonitoramentoViagens::LiberaSMPApisul() {
  TQuery q;
  q.SetDatabaseName("Data_Base");
  q.SQL()->SetText(
      "UPDATE KOVRA_VEN.ROMANEIO SET STATUS_MONITORAMENTO = 0, ID_INTEGRACAO_APISUL = NULL\n"
      " WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO");
  q.ParamByName("SEQUENCIAL_ROMANEIO")->SetAsFloat(vSequencialRomaneio);
  q.ExecSQL();
}

// The pointers are borrowed from the reply, which must stay alive during the call; null entries
// are skipped. Code 12 is shown as "Código: 12 - Mensagem: ..." when erro is true and as "Código:
// 12 - ..." otherwise.
void TF_IntegracaoMonitoramentoViagens::MensagensApisul(const std::vector<RetornoMensagem2 *> &mensagens, TColor cor,
                                                       bool erro) {
  for (const RetornoMensagem2 *m : mensagens)
    if (m)
      exibirLog("Código: " + QString::number(m->Codigo()) + (erro ? " - Mensagem: " : " - ") + m->Mensagem(), cor);
}

// Collects the trip, vehicles, drivers and stops into one request and sends it. The load list row
// is written only after the service has returned a number and a year, so a refusal or an error
// before that leaves it as it was.
void TF_IntegracaoMonitoramentoViagens::btnApisulEnviaClick(TComponent *) {
  ReabreStatusApisul();
  // A year already on record means an SMP exists; stopping here keeps a second click from
  // registering the same load list twice.
  if (!Q_ValidaStatusRomaneio->FieldByName("ANOSMP")->IsNull()) {
    exibirLog("Romaneio já possui SMP", clGreen);
    return;
  }
  exibirLog("Enviando Romaneio:" + Chave(), clBlack);
  const QString identificador = "InsereSMP";
  try {
    LeTokenApisul();
    // Works for the queries that take exactly these two parameters. Closing first makes the new
    // values take effect when the query opens again.
    const auto abre = [this](TQuery *q) {
      q->Close();
      q->ParamByName("CODIGO_EMPRESA")->SetAsInteger(vCodigoEmpresa);
      q->ParamByName("SEQUENCIAL_ROMANEIO")->SetAsFloat(vSequencialRomaneio);
      q->Open();
    };
    abre(Q_RomaneioApisul);
    // The request owns all that is attached to it: each part is moved in and is freed with smp
    // when the try block ends.
    auto smp = std::make_unique<SMPModeloIntegracao>();
    // The departure: its date, "T" and its time in the long time format.
    const QTime hora = Q_RomaneioApisul->FieldByName("HORARIO_SAIDA")->IsNull()
                           ? QTime(0, 0)
                           : QTime::fromString(Campo(Q_RomaneioApisul, "HORARIO_SAIDA").trimmed().left(5), "HH:mm");
    // A stored time of "08:30" yields "08:30:00", and a missing one yields midnight. An unreadable
    // time gives an invalid QTime that prints as empty text, so the string ends in a bare "T" and
    // the validity check below rejects it.
    const QString inicio = Campo(Q_RomaneioApisul, "DATA_SAIDA") + "T" + hora.toString("HH:mm:ss");
    auto data = std::make_unique<TXSDateTime>(QDateTime::fromString(inicio, Qt::ISODate));
    if (!data->AsDateTime().isValid())
      throw Exception("Data de saída do romaneio " + Chave() + " inválida: " + inicio);
    smp->SetDataInicioViagem(std::move(data));
    // Comes after Q_RomaneioApisul is open, because its parameter is that row's operation type.
    Q_TipoOPeracaoApisul->Close();
    Q_TipoOPeracaoApisul->ParamByName("ID_TIPO_OPERACAO_TRANSP")
        ->SetAsFloat(Q_RomaneioApisul->FieldByName("ID_TIPO_OPERACAO_TRANSP")->AsFloat());
    Q_TipoOPeracaoApisul->Open();
    smp->SetIdTipoOperacao(qint16(Q_TipoOPeracaoApisul->FieldByName("CODIGO_INTEGRACAO_APISULLOG")->AsInteger()));
    smp->SetCNPJEmbarcador(Campo(Q_Parametros, "CNPJ_EMBARCADOR_APISULLOG"));
    smp->SetCNPJTransportadora(Campo(Q_RomaneioApisul, "TRANSPORTADORA_CNPJ"));
    smp->SetObservacao(Campo(Q_RomaneioApisul, "OBSERVACOES"));

    abre(Q_VeiculoApisul);
    // Without rows the setter is not called at all, so the request has no vehicle list assigned
    // rather than an empty one. The drivers are handled the same way.
    if (!Q_VeiculoApisul->IsEmpty()) {
      std::vector<std::unique_ptr<VeiculoModeloIntegracao2>> veiculos;
      for (Q_VeiculoApisul->First(); !Q_VeiculoApisul->Eof(); Q_VeiculoApisul->Next()) {
        auto v = std::make_unique<VeiculoModeloIntegracao>();
        // TIPO is the constant the query puts on each plate. It decides the classification, 1 for
        // the tractor and 2 for a trailer, and who gets a tracker.
        const bool cavalo = Campo(Q_VeiculoApisul, "TIPO") == "PLACA_VEICULO";
        v->SetEmitenteCNPJ(Campo(Q_VeiculoApisul, "TRANSPORTADORA_CNPJ"));
        v->SetIdTipoClassificacao(cavalo ? 1 : 2);
        v->SetTipoVeiculo(Campo(Q_VeiculoApisul, "TIPOFROTA"));
        v->SetIdPerfil(1);
        v->SetIdTipoFaturamento(2);
        v->SetPlaca(Campo(Q_VeiculoApisul, "PLACA"));
        v->SetAutonomo(true);
        // The tracker columns belong to the tractor's equipment and appear on the trailer rows
        // too; without this test each trailer would be sent with the tractor's tracker.
        if (cavalo) {
          auto r = std::make_unique<RastreadorModeloIntegracao>();
          r->SetIdFabricante(Q_VeiculoApisul->FieldByName("ID_FABRICANTE")->AsInteger());
          r->SetEmitenteCNPJ(Campo(Q_VeiculoApisul, "TRANSPORTADORA_CNPJ"));
          r->SetNumero(Campo(Q_VeiculoApisul, "RASTREADOR"));
          r->SetIdTipoComunicacao(quint8(Q_VeiculoApisul->FieldByName("ID_TIPO_COMUNICACAO")->AsInteger()));
          std::vector<std::unique_ptr<RastreadorModeloIntegracao2>> rastreadores;
          rastreadores.push_back(std::move(r));
          v->SetRastreadores(std::move(rastreadores));
        }
        veiculos.push_back(std::move(v));
      }
      smp->SetVeiculos(std::move(veiculos));
    }

    abre(Q_MotoristaApisul);
    if (!Q_MotoristaApisul->IsEmpty()) {
      std::vector<std::unique_ptr<MotoristaModeloIntegracao2>> motoristas;
      for (Q_MotoristaApisul->First(); !Q_MotoristaApisul->Eof(); Q_MotoristaApisul->Next()) {
        auto m = std::make_unique<MotoristaModeloIntegracao>();
        m->SetNome(Campo(Q_MotoristaApisul, "MOTORISTA_NOME"));
        // Fixed for every driver; the query's TIPOMOTORISTA goes into the document type two lines
        // below.
        m->SetIdTipoMotorista(1);
        m->SetNumeroDocumento(Campo(Q_MotoristaApisul, "CPF_CNPJ_MOTO"));
        m->SetIdTipoDocumento(qint16(Q_MotoristaApisul->FieldByName("TIPOMOTORISTA")->AsInteger()));
        motoristas.push_back(std::move(m));
      }
      smp->SetMotoristas(std::move(motoristas));
    }

    abre(Q_LocalEntregaApisul);
    std::vector<std::unique_ptr<SMPPontoModeloIntegracao2>> pontos;
    for (Q_LocalEntregaApisul->First(); !Q_LocalEntregaApisul->Eof(); Q_LocalEntregaApisul->Next()) {
      // True only while no stop has been added, so it marks the first row. That row gets point
      // type 1 and no cargo; the later ones get type 2 and one cargo each.
      const bool origem = pontos.empty();
      auto p = std::make_unique<SMPPontoModeloIntegracao>();
      const QString nome = Campo(Q_LocalEntregaApisul, "NOME_FANTASIA");
      p->SetIdentificador(Campo(Q_LocalEntregaApisul, "CODIGO_CLIENTE") + " - " + nome);
      p->SetApelido(nome);
      // One comma and no space: the query cuts a destination's street with exactly this one
      // character in its count, so a longer separator would pass the 50.
      p->SetEndereco(Campo(Q_LocalEntregaApisul, "ENDERECO") + "," + Campo(Q_LocalEntregaApisul, "NUMERO"));
      p->SetCidade(Campo(Q_LocalEntregaApisul, "MUNICIPIO"));
      p->SetEstado(Campo(Q_LocalEntregaApisul, "ESTADO"));
      p->SetPais("BR");
      p->SetCEP(Campo(Q_LocalEntregaApisul, "CEP"));
      p->SetTempoPermanencia(1);
      p->SetIdTipoPontoSMP(origem ? 1 : 2);
      if (!origem) {
        auto carga = std::make_unique<SMPPontoCargaModeloIntegracao>();
        carga->SetProjeto(Campo(Q_LocalEntregaApisul, "PROJETO"));
        carga->SetTipoCarga(Campo(Q_LocalEntregaApisul, "TIPO_CARGA"));
        QString valor = FloatToStr(Q_LocalEntregaApisul->FieldByName("VALOR")->AsFloat());
        // FloatToStr may write the decimal separator of the locale, while the XML decimal needs a
        // point: "1234,5" becomes "1234.5". Text without a comma is left alone.
        if (const int virgula = valor.indexOf(','); virgula >= 0) valor[virgula] = '.';
        carga->SetValorCarga(TXSDecimal::FromString(valor));
        std::vector<std::unique_ptr<SMPPontoCargaModeloIntegracao2>> cargas;
        cargas.push_back(std::move(carga));
        p->SetCargas(std::move(cargas));
      }
      pontos.push_back(std::move(p));
    }
    smp->SetPontos(std::move(pontos));

    std::unique_ptr<RetornoInsereSMP2> retorno;
    // Emptied just before the call, so that the request logged afterwards cannot be the text of an
    // earlier send.
    mmRequest->Lines()->Clear();
    // The service only borrows the request through smp.get(); smp keeps ownership and outlives the
    // call.
    const QString falha = Chama<RetornoInsereSMP2>(
        retorno, "InsereSMP", [&] { return GetISMP(false, "", HTTPRIO)->InsereSMP(token, smp.get()); });
    if (!falha.isEmpty()) {
      // Shown and logged once: the flow ends here.
      exibirLog("Erro: " + falha, clRed);
      GravaLogApisul(identificador, "Erro: " + falha, RequisicaoApisul(), 500);
      return;
    }
    // The service answered but refused: its error messages are shown, the entry gets 400, and the
    // load list stays free to be sent again.
    if (!retorno->TransacaoOk()) {
      MensagensApisul(retorno->MensagensErro(), clRed, true);
      GravaLogApisul(identificador, memoRetorno->Lines()->Text(), RequisicaoApisul(), 400);
      return;
    }
    // Registered means a number and a year, whether or not success messages came with them.
    if (!retorno->NumeroSMP_Specified() || !retorno->AnoSMP_Specified() || retorno->NumeroSMP() == 0) {
      // There is no key to store in this case, so the load list is not updated and the entry gets
      // 500 although the transaction was confirmed.
      const QString texto = "O serviço confirmou a transação sem informar o número e o ano da SMP.";
      exibirLog("Erro: " + texto, clRed);
      GravaLogApisul(identificador, memoRetorno->Lines()->Text(), RequisicaoApisul(), 500);
      return;
    }
    // Number 481 of year 25 would give "481/25"; this text is what ID_INTEGRACAO_APISUL holds.
    const QString chave = QString::number(retorno->NumeroSMP()) + "/" + QString::number(retorno->AnoSMP());
    MensagensApisul(retorno->MensagensSucesso(), clGreen, false);
    TQuery grava;
    grava.SetDatabaseName("Data_Base");
    grava.SQL()->SetText(
        "UPDATE KOVRA_VEN.ROMANEIO SET STATUS_MONITORAMENTO = 7, ID_INTEGRACAO_APISUL = :ID_INTEGRACAO_APISUL\n"
        " WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO");
    grava.ParamByName("ID_INTEGRACAO_APISUL")->SetAsString(chave);
    grava.ParamByName("SEQUENCIAL_ROMANEIO")->SetAsFloat(vSequencialRomaneio);
    // If the update throws, control goes to the catch, and neither the flag nor the success lines
    // below are reached.
    grava.ExecSQL();
    // The document managers count a registered SMP as a trip sent.
    vViagemFaturada = true;
    MensagensApisul(retorno->MensagensAviso(), clBlue, false);
    exibirLog("SMP Inserido", clGreen);
    GravaLogApisul(identificador, memoRetorno->Lines()->Text(), RequisicaoApisul(), 200);
  } catch (const std::exception &e) {
    // Preparation errors arrive here as well, such as a token that is not a number, an invalid
    // departure date or a query that fails, not only errors after the reply.
    const QString texto = TextoExcecao(e);
    exibirLog("Erro: " + texto, clRed);
    GravaLogApisul(identificador, "Erro: " + texto, RequisicaoApisul(), 500);
  }
}

// Asks the service for the current situation of the stored SMP and releases the load list when
// that SMP can no longer be used. There is no try here: exceptions from the token, the conversions
// and Abort leave the handler.
void TF_IntegracaoMonitoramentoViagens::btnApisulBuscaClick(TComponent *) {
  ReabreStatusApisul();
  if (Q_ValidaStatusRomaneio->FieldByName("NUMEROSMP")->IsNull()) {
    exibirLog("Romaneio não possui SMP, necessita ser enviado", clBlue);
    return;
  }
  exibirLog("Iniciando Busca Romaneio:" + Chave(), clBlack);
  LeTokenApisul();
  BuscaSMPModeloIntegracao pedido;
  // StrToInt raises an exception on text that is not a number, so a malformed key stops the search
  // before any call is made.
  pedido.SetNumeroSMP(StrToInt(Campo(Q_ValidaStatusRomaneio, "NUMEROSMP")));
  pedido.SetAnoSMP(qint16(StrToInt(Campo(Q_ValidaStatusRomaneio, "ANOSMP"))));
  std::unique_ptr<RetornoBuscaSMP2> retorno;
  // Chama runs first, as an argument, and fills retorno; FalhaChamadaApisul then aborts on any
  // error text. From here on retorno is not null.
  FalhaChamadaApisul("BuscaSMP", 500,
                     Chama<RetornoBuscaSMP2>(retorno, "BuscaSMP", [&] { return GetISMP()->BuscaSMP(token, &pedido); }));
  if (!retorno->TransacaoOk()) {
    MensagensApisul(retorno->MensagensErro(), clRed, true);
    GravaLogApisul("BuscaSMP", memoRetorno->Lines()->Text(), QString(), 400);
    return;
  }
  // The transaction can succeed without an SMP in the reply. That is only reported, and the load
  // list keeps its state.
  if (!retorno->SMP()) {
    exibirLog("O serviço não informou a situação da SMP " + Campo(Q_ValidaStatusRomaneio, "NUMEROSMP") + "/" +
                  Campo(Q_ValidaStatusRomaneio, "ANOSMP"),
              clBlue);
  } else {
    const QString situacao = retorno->SMP()->Status();
    exibirLog(situacao, clGreen);
    // An exact comparison, case and accents included. For any other situation the load list stays
    // tied to its SMP.
    if (situacao == "Cancelada" || situacao == "Não aprovada" || situacao == "Recusada") {
      exibirLog("Executando update para reutilização do SMP", clBlue);
      LiberaSMPApisul();
      exibirLog("Update concluído", clGreen);
    }
  }
  GravaLogApisul("BuscaSMP", memoRetorno->Lines()->Text(), QString(), 200);
}

// The token is read before the state is checked, so an unusable token raises its exception even
// for a load list that has no SMP.
void TF_IntegracaoMonitoramentoViagens::btnApisulCancelaClick(TComponent *) {
  LeTokenApisul();
  ReabreStatusApisul();
  if (Q_ValidaStatusRomaneio->FieldByName("NUMEROSMP")->IsNull()) {
    exibirLog("Romaneio não possui SMP, necessita ser enviado", clBlue);
    return;
  }
  exibirLog("Cancelando Romaneio:" + Chave(), clBlack);
  CancelaSMPModeloIntegracao pedido;
  pedido.SetNumeroSMP(StrToInt(Campo(Q_ValidaStatusRomaneio, "NUMEROSMP")));
  pedido.SetAnoSMP(qint16(StrToInt(Campo(Q_ValidaStatusRomaneio, "ANOSMP"))));
  std::unique_ptr<RetornoCancelaSMP2> retorno;
  // The log identifier is "CancelamentoSMP", while the message for an empty reply names
  // "CancelaSMP". A failed call is logged with 400 here, where the search uses 500.
  FalhaChamadaApisul("CancelamentoSMP", 400, Chama<RetornoCancelaSMP2>(retorno, "CancelaSMP", [&] {
                       return GetISMP()->CancelaSMP(token, &pedido);
                     }));
  if (!retorno->TransacaoOk()) {
    MensagensApisul(retorno->MensagensErro(), clRed, true);
    GravaLogApisul("CancelamentoSMP", memoRetorno->Lines()->Text(), QString(), 400);
    return;
  }
  // An accepted request is not yet a cancellation: only a reply that says the SMP is cancelled
  // releases the load list. Otherwise its state and key stay.
  if (!retorno->SMPCancelada()) return;
  // Released before the log entry, so a failing update cannot leave a success entry behind.
  LiberaSMPApisul();
  GravaLogApisul("CancelamentoSMP", memoRetorno->Lines()->Text(), QString(), 200);
  exibirLog("Cancelamento SMP Concluído", clGreen);
}
