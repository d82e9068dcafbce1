/*
 * Builds the trip-monitoring screen and runs its actions against the provider the company's
 * parameters select. FormShow must run first: it opens Q_Parametros, from which Layout() takes the
 * provider's letter, sets vIdApi and loads the load list. A click then goes through ExecutaAcao,
 * which clears the shared result fields and calls one Operacao method with vIdApi and that letter.
 * The send, resolve and cancel operations check the load list, validate and authenticate before
 * they reach the provider's own calls. Outcomes travel in vErro, vRecurso, vIdentificador and the
 * JSON fields rather than in return values, and an exception ends in ExecutaAcao as a screen line
 * and a log row.
 */
#include "U_IntegracaoMonitoramentoViagens.h"

#include <Dialogs.h>
#include <Forms.h>
#include <SysUtils.h>

#include "U_KOVRA.h"

TF_IntegracaoMonitoramentoViagens *F_IntegracaoMonitoramentoViagens = nullptr;
TLogGerenciadorViagem *LogGerenciadorViagem = nullptr;
int TF_IntegracaoMonitoramentoViagens::TempoLimite = 30000;

namespace {

// FormShow rebuilds the whole caption from this base plus the provider's name, so showing the
// screen again does not stack names.
const QString CaptionBase = "Integração Monioramento de Viagem";

// The buttons share one row and size, and only the left edge varies. The constructor passes edges
// 77 pixels apart (4, 81, 158 and so on), which leaves 2 pixels between buttons 75 wide.
TButton *Botao(TComponent *owner, TWinControl *parent, const QString &nome, const QString &caption, int left,
               bool visivel) {
  auto *b = CreateControl<TButton>(owner, parent, nome);
  b->SetCaption(caption);
  b->SetBounds(left, 24, 75, 28);
  b->SetVisible(visivel);
  return b;
}

// Puts a label above a read-only field at the same left edge and width. The label takes the
// field's name with "lb" in front, so dbPlaca gets lbdbPlaca.
TDBEdit *CampoRomaneio(TComponent *owner, TWinControl *parent, const QString &nome, const QString &rotulo, int left,
                       int largura, TDataSource *ds, const QString &campo) {
  auto *l = CreateControl<TLabel>(owner, parent, "lb" + nome);
  l->SetCaption(rotulo);
  l->SetBounds(left, 8, largura, 16);
  auto *e = CreateControl<TDBEdit>(owner, parent, nome);
  e->SetBounds(left, 26, largura, 22);
  e->SetReadOnly(true);
  e->SetDataSource(ds);
  e->SetDataField(campo);
  return e;
}

}  // namespace

TF_IntegracaoMonitoramentoViagens::TF_IntegracaoMonitoramentoViagens(TComponent *AOwner) : TF_Single_Form(AOwner) {
  SetName("F_IntegracaoMonitoramentoViagens");
  SetCaption(CaptionBase);
  SetClientWidth(809);
  SetClientHeight(468);
  SetColor(clWhite);
  SetPosition(poDesktopCenter);

  // One row per company. LAYOUT_INTEGRACAO holds the provider's letter and the ID_API columns hold
  // the registry id for each provider, so changing provider changes which id column FormShow
  // reads.
  Q_Parametros = ConsultaNomeada(
      this, "Q_Parametros",
      "SELECT LAYOUT_INTEGRACAO, ID_API_CARGA_PATHFIND, ID_API_CARGA_TRAFEGUS, CODIGO_PGR_PADRAO, ID_API_RAVEX,\n"
      "       ID_EMPRESA_RAVEX, ID_EMBARCADOR_RAVEX, ID_API_APISUL, CNPJ_EMBARCADOR_APISULLOG\n"
      "  FROM KOVRA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA");
  // Gives one row per order, with the load list's own columns repeated. The joins to the order and
  // the vehicle are inner joins, so a load list lacking either returns no row, which is what
  // RomaneioCompleto tests. The driver is outer joined and may be null. SEQUENCIAL_PEDIDO is
  // padded to 15 digits (1234 becomes 000000000001234), while the sort uses the order's own
  // column, so the first row is the lowest order.
  Q_Romaneio = ConsultaNomeada(
      this, "Q_Romaneio",
      "SELECT NVL(R.ID_VIAGEM_TRAFEGUS, 0) ID_VIAGEM_TRAFEGUS, NVL(P.ROTA_MONITORAMENTO_ID, '0') ROTA_MONITORAMENTO_ID,\n"
      "       LPAD(CAST(P.SEQUENCIAL_PEDIDO AS VARCHAR(15)), 15, '0') SEQUENCIAL_PEDIDO,\n"
      "       NVL(R.STATUS_MONITORAMENTO, '0') STATUS_MONITORAMENTO, R.SEQUENCIAL_ROMANEIO,\n"
      "       CASE WHEN P.ROTA_MONITORAMENTO_ID IS NULL THEN 1 ELSE 0 END ROTA_MONITORAMENTO_PENDENTE,\n"
      "       R.CODIGO_VEICULO, R.CODIGO_MOTORISTA, REPLACE(V.NUMERO_PLACA, ' ', '') PLACA_VEICULO,\n"
      "       CASE V.TIPO_RODADO WHEN '00' THEN 1 WHEN '03' THEN 2 WHEN '01' THEN 3 WHEN '04' THEN 5\n"
      "                          WHEN '05' THEN 6 WHEN '02' THEN 7 END TIPO_RODADO,\n"
      "       EM.CPF_CNPJ CPF_CNPJ_MOTORISTA, F.NOME, F.ID_ENTIDADE ID_ENTIDADE_MOTORISTA, F.ID_MOTORISTA_TRAFEGUS,\n"
      "       R.POLYLINE_ROTEIRIZADOR\n"
      "  FROM KOVRA_VEN.ROMANEIO R\n"
      "  JOIN KOVRA_VEN.PEDIDO P ON P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO\n"
      "  JOIN KOVRA_FRO.EQUIPAMENTO V ON V.CODIGO_EQUIPAMENTO = R.CODIGO_VEICULO\n"
      "  LEFT JOIN KOVRA_RH.FUNCIONARIO F ON F.CODIGO_FUNCIONARIO = R.CODIGO_MOTORISTA\n"
      "  LEFT JOIN KOVRA_VEN.ENTIDADE EM ON EM.ID_ENTIDADE = F.ID_ENTIDADE\n"
      " WHERE R.CODIGO_EMPRESA = :CODIGO_EMPRESA AND R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
      " ORDER BY P.SEQUENCIAL_PEDIDO");
  // A null status reads as '0'. The stored id is split at its first slash: "123/2024" gives
  // NUMEROSMP 123 and ANOSMP 2024. Without a slash NUMEROSMP is null and ANOSMP takes the whole
  // value.
  Q_ValidaStatusRomaneio = ConsultaNomeada(
      this, "Q_ValidaStatusRomaneio",
      "SELECT NVL(STATUS_MONITORAMENTO, '0') STATUS_MONITORAMENTO,\n"
      "       CASE WHEN INSTR(ID_INTEGRACAO_APISUL, '/') > 0\n"
      "            THEN SUBSTR(ID_INTEGRACAO_APISUL, 1, INSTR(ID_INTEGRACAO_APISUL, '/') - 1) END NUMEROSMP,\n"
      "       CASE WHEN INSTR(ID_INTEGRACAO_APISUL, '/') > 0\n"
      "            THEN SUBSTR(ID_INTEGRACAO_APISUL, INSTR(ID_INTEGRACAO_APISUL, '/') + 1)\n"
      "            ELSE ID_INTEGRACAO_APISUL END ANOSMP\n"
      "  FROM KOVRA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO");
  // Selects the offenders: any row is an order without a route id, so an empty result means the
  // check passed.
  Q_ValidaRotaIdRomaneio = ConsultaNomeada(this, "Q_ValidaRotaIdRomaneio",
                                     "SELECT ROTA_MONITORAMENTO_ID, SEQUENCIAL_PEDIDO FROM KOVRA_VEN.PEDIDO\n"
                                     " WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO AND ROTA_MONITORAMENTO_ID IS NULL\n"
                                     " ORDER BY SEQUENCIAL_PEDIDO");
  // Works the other way round from the query above: it selects the orders that do have a POI, so
  // here an empty result is the failure.
  Q_ValidaRotaMonitoramentoPOI = ConsultaNomeada(
      this, "Q_ValidaRotaMonitoramentoPOI",
      "SELECT DISTINCT ROTA_MONITORAMENTO_POI, ROTA_MONITORAMENTO_ID FROM KOVRA_VEN.PEDIDO\n"
      " WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO AND ROTA_MONITORAMENTO_POI IS NOT NULL\n"
      " ORDER BY ROTA_MONITORAMENTO_ID, ROTA_MONITORAMENTO_POI");
  // The credentials stay in the registry (the clerk's role cannot select them): the row tells
  // only whether they are there, through the secret rule's reader.
  Q_ParametrosIntegracao = ConsultaNomeada(
      this, "Q_ParametrosIntegracao",
      "SELECT A.ID_INTEGRACAO_API, A.NOME INTEGRACAO, TRIM(A.DOMINIO) OPERADOR,\n"
      "       CASE WHEN KOVRA.SEGREDO('kovra_mat.integracao_api.usuario', A.ID_INTEGRACAO_API) IS NULL OR\n"
      "                 KOVRA.SEGREDO('kovra_mat.integracao_api.senha', A.ID_INTEGRACAO_API) IS NULL THEN 0 ELSE 1\n"
      "       END CREDENCIAIS,\n"
      "       UPPER(R.NOME_RECURSO) NOME_RECURSO, NVL(A.URL, '') || NVL(R.STORED_PROCEDURE, '') RECURSO,\n"
      "       R.ID_INTEGRACAO_RECURSO, R.PONTEIRO_INTEGRACAO DATAINICIAL\n"
      "  FROM KOVRA_MAT.INTEGRACAO_RECURSO R\n"
      "  JOIN KOVRA_MAT.INTEGRACAO_API A ON A.ID_INTEGRACAO_API = R.ID_INTEGRACAO_API\n"
      " WHERE A.ID_INTEGRACAO_API = :ID_INTEGRACAO_API AND UPPER(R.NOME_RECURSO) = UPPER(:NOME_RECURSO)");
  // The token itself stays out of the row, and POSSUI_TOKEN only says 1 or 0. Both sides of the
  // resource name are upper-cased, so the callers' mixed-case names match however the registry
  // spells them.
  Q_ValidaToken = ConsultaNomeada(
      this, "Q_ValidaToken",
      "SELECT A.NOME INTEGRACAO, UPPER(R.NOME_RECURSO) NOME_RECURSO,\n"
      "       CASE WHEN KOVRA.SEGREDO('kovra_mat.integracao_api.token', A.ID_INTEGRACAO_API) IS NULL THEN 0 ELSE 1\n"
      "       END POSSUI_TOKEN, R.PONTEIRO_INTEGRACAO PONTEIRO, R.FREQUENCIA\n"
      "  FROM KOVRA_MAT.INTEGRACAO_RECURSO R\n"
      "  JOIN KOVRA_MAT.INTEGRACAO_API A ON A.ID_INTEGRACAO_API = R.ID_INTEGRACAO_API\n"
      " WHERE A.ID_INTEGRACAO_API = :ID_INTEGRACAO_API AND UPPER(R.NOME_RECURSO) = UPPER(:NOME_RECURSO)");
  CriaDatasetsTrafegus();
  CriaDatasetsRavex();
  CriaDatasetsRoteirizador();
  DS_Romaneio = new TDataSource(this);
  // The fields below show the current row of Q_Romaneio, so they stay blank until
  // CarregaDadosRomaneio opens it.
  DS_Romaneio->SetDataSet(Q_Romaneio);

  pnlRomaneio = CreateControl<TPanel>(this, this, "pnlRomaneio");
  pnlRomaneio->SetAlign(alTop);
  pnlRomaneio->SetHeight(56);
  dbRomaneio = CampoRomaneio(this, pnlRomaneio, "dbRomaneio", "Romaneio:", 8, 100, DS_Romaneio, "SEQUENCIAL_ROMANEIO");
  dbPlaca = CampoRomaneio(this, pnlRomaneio, "dbPlaca", "Placa:", 116, 100, DS_Romaneio, "PLACA_VEICULO");
  dbCodTransportador = CampoRomaneio(this, pnlRomaneio, "dbCodTransportador", "Transportador:", 224, 90, DS_Romaneio,
                                     "ID_ENTIDADE_MOTORISTA");
  // Built by hand because it takes no label: the name sits beside the code, under the one
  // "Transportador:" label.
  dbTransportador = CreateControl<TDBEdit>(this, pnlRomaneio, "dbTransportador");
  dbTransportador->SetBounds(318, 26, 480, 22);
  dbTransportador->SetReadOnly(true);
  dbTransportador->SetDataSource(DS_Romaneio);
  dbTransportador->SetDataField("NOME");

  pnlOperacoes = CreateControl<TPanel>(this, this, "pnlOperacoes");
  pnlOperacoes->SetAlign(alBottom);
  pnlOperacoes->SetHeight(60);
  auto *lbOperacoes = CreateControl<TLabel>(this, pnlOperacoes, "lbOperacoes");
  lbOperacoes->SetCaption("Operações");
  lbOperacoes->SetBounds(4, 4, 120, 16);
  btn_Envia = Botao(this, pnlOperacoes, "btn_Envia", "Envia", 4, true);
  btnCorrige = Botao(this, pnlOperacoes, "btnCorrige", "Resolve", 81, true);
  btnCancela = Botao(this, pnlOperacoes, "btnCancela", "Cancela", 158, true);
  // The route planner's actions serve the route-planning order screen only.
  btnEnviaCarga = Botao(this, pnlOperacoes, "btnEnviaCarga", "Envia Carga", 235, false);
  btnProcessaRetorno = Botao(this, pnlOperacoes, "btnProcessaRetorno", "Processa Retorno", 312, false);
  btnCancelaRota = Botao(this, pnlOperacoes, "btnCancelaRota", "Cancelar Rotas", 389, false);
  btnEnviaPedidos = Botao(this, pnlOperacoes, "btnEnviaPedidos", "Envia Pedidos", 466, false);
  CriaDatasetsApisul();

  pnlProgresso = CreateControl<TPanel>(this, this, "pnlProgresso");
  pnlProgresso->SetAlign(alClient);
  gbProgresso = CreateControl<TGroupBox>(this, pnlProgresso, "gbProgresso");
  gbProgresso->SetCaption(" Progresso ");
  gbProgresso->SetAlign(alClient);
  memoRetorno = CreateControl<TRichEdit>(this, gbProgresso, "memoRetorno");
  memoRetorno->SetAlign(alClient);
  memoRetorno->SetReadOnly(true);
  memoRetorno->SetScrollBars(ssVertical);
  mmRequest = CreateControl<TMemo>(this, gbProgresso, "mmRequest");
  mmRequest->SetVisible(false);
  // The handler holds a pointer to this screen, so the transport must not send a request after the
  // screen is gone.
  HTTPRIO->OnBeforeExecute = [this](const QString &metodo, QByteArray &pedido) { HTTPRIOBeforeExecute(metodo, pedido); };

  btn_Envia->OnClick = [this](TComponent *s) { btn_EnviaClick(s); };
  btnCorrige->OnClick = [this](TComponent *s) { btnCorrigeClick(s); };
  btnCancela->OnClick = [this](TComponent *s) { btnCancelaClick(s); };
  btnEnviaCarga->OnClick = [this](TComponent *s) { btnEnviaCargaClick(s); };
  btnEnviaPedidos->OnClick = [this](TComponent *s) { btnEnviaPedidosClick(s); };
  btnProcessaRetorno->OnClick = [this](TComponent *s) { btnProcessaRetornoClick(s); };
  btnCancelaRota->OnClick = [this](TComponent *s) { btnCancelaRotaClick(s); };
}

TF_IntegracaoMonitoramentoViagens::~TF_IntegracaoMonitoramentoViagens() {
  // Members are destroyed in reverse order of declaration, so both authenticators go before
  // restClient. Detaching here keeps the client from pointing at a destroyed one while it is torn
  // down itself.
  restClient.Authenticator = nullptr;
  // Only the screen the global names clears it; destroying another instance leaves the global
  // alone.
  if (F_IntegracaoMonitoramentoViagens == this) F_IntegracaoMonitoramentoViagens = nullptr;
}

// Empty while the parameters are closed, and an empty letter matches no provider in the
// comparisons below.
QString TF_IntegracaoMonitoramentoViagens::Layout() const {
  return Q_Parametros->Active() ? Q_Parametros->FieldByName("LAYOUT_INTEGRACAO")->AsString() : QString();
}

// The load list's number as text, used as the key of the log rows and as the identifier of several
// validation failures.
QString TF_IntegracaoMonitoramentoViagens::Chave() const { return FloatToStr(vSequencialRomaneio); }

void TF_IntegracaoMonitoramentoViagens::FormShow(TComponent *Sender) {
  TF_Single_Form::FormShow(Sender);
  Q_Parametros->Close();
  Q_Parametros->ParamByName("CODIGO_EMPRESA")->SetAsInteger(vCodigoEmpresa);
  Q_Parametros->Open();
  static const struct {
    const char *letra, *coluna, *nome;
  } provedores[] = {{"P", "ID_API_CARGA_PATHFIND", "PathFind"},
                    {"T", "ID_API_CARGA_TRAFEGUS", "Trafegus"},
                    {"X", "ID_API_RAVEX", "Ravex"},
                    {"A", "ID_API_APISUL", "ApisulLog"}};
  // The letter picks both the id column and the caption: "X" takes vIdApi from ID_API_RAVEX and
  // ends the caption in " - Ravex". A letter outside the table leaves vIdApi and the caption as
  // they were.
  for (const auto &p : provedores)
    if (Layout() == p.letra) {
      vIdApi = Q_Parametros->FieldByName(p.coluna)->AsInteger();
      F_IntegracaoMonitoramentoViagens->SetCaption(CaptionBase + " - " + p.nome);
    }
  // Must follow the opening of Q_Parametros, because the load depends on Layout().
  CarregaDadosRomaneio(vCodigoEmpresa, vSequencialRomaneio);
}

// Both arguments are ignored. The load list comes from vCodigoEmpresa and vSequencialRomaneio,
// which must be set before the call.
void TF_IntegracaoMonitoramentoViagens::CarregaDadosRomaneio(double, double) {
  Q_Romaneio->Close();
  Q_Romaneio->ParamByName("CODIGO_EMPRESA")->SetAsInteger(vCodigoEmpresa);
  Q_Romaneio->ParamByName("SEQUENCIAL_ROMANEIO")->SetAsFloat(vSequencialRomaneio);
  Q_Romaneio->Open();
  // For this layout the carrier code field shows the driver's code instead of the entity id bound
  // in the constructor.
  if (Layout() == "P") dbCodTransportador->SetDataField("CODIGO_MOTORISTA");
  if (Layout() == "T") {
    // These two queries serve one provider only, so they are left unopened for the others.
    for (TQuery *q : {Q_BuscaAjudanteRomaneio, Q_InserirViagemTrafegus}) {
      q->Close();
      q->ParamByName("CODIGO_EMPRESA")->SetAsInteger(vCodigoEmpresa);
      q->ParamByName("SEQUENCIAL_ROMANEIO")->SetAsFloat(vSequencialRomaneio);
      q->Open();
    }
  }
}

// Only reads the request and leaves its bytes unchanged. SetText replaces the content, so the memo
// holds the latest request alone.
void TF_IntegracaoMonitoramentoViagens::HTTPRIOBeforeExecute(const QString &, QByteArray &SOAPRequest) {
  mmRequest->Lines()->SetText(QString::fromUtf8(SOAPRequest));
}

// Re-reads the status from the database and checks it against the provider and the pressed action.
// Q_Parametros must be open already. Q_ValidaStatusRomaneio is left open on purpose: the resolve
// and cancel operations read the status from it right after this call. The first argument is not
// used.
bool TF_IntegracaoMonitoramentoViagens::ValidaParametrizacao(double, const QString &AIntegracao) {
  Q_ValidaStatusRomaneio->Close();
  Q_ValidaStatusRomaneio->ParamByName("SEQUENCIAL_ROMANEIO")->SetAsFloat(vSequencialRomaneio);
  Q_ValidaStatusRomaneio->Open();
  const QString S = Q_ValidaStatusRomaneio->FieldByName("STATUS_MONITORAMENTO")->AsString();
  bool resultado = true;
  // Records a failure without leaving the method, so several checks may each print a line while
  // the fields keep the last one recorded. No request was built at this point, hence the cleared
  // vJsonEnvio.
  const auto falha = [&](const QString &recurso, const QString &identificador, const QString &linha) {
    vStatusCode = 999;
    vRecurso = recurso;
    vIdentificador = identificador;
    vJsonEnvio.clear();
    exibirLog(linha, clRed);
    vErro = true;
    resultado = false;
  };
  const auto semApi = [&] {
    falha("Parametrização", "API não encontrada",
          "Atenção, API para comunicação com sistema de monitoramento não parametrizada. Verifique nos Parâmetros "
          "Comerciais, aba Sistema Monitoramento");
  };
  // These texts must equal the ones the click handlers pass to ExecutaAcao. "Cancela Rota", for
  // instance, is none of them and triggers no check tied to an action.
  const bool envia = actionButton == "Envia", resolve = actionButton == "Resolve", cancela = actionButton == "Cancela";
  // The status digits depend on the provider. Here 3 is a released trip, the only one that can be
  // cancelled, while under "T" 3 is a cancelled trip. A status that is not a number converts to 0
  // and so counts as not released.
  if (AIntegracao == "P") {
    if (Q_Parametros->FieldByName("ID_API_CARGA_PATHFIND")->IsNull())
      semApi();
    else if (S.toInt() != 3 && cancela)
      falha("Validação Romaneio ", "Viagem não liberada", "Atenção viagem não liberada!");
  } else if (AIntegracao == "T") {
    if (Q_Parametros->FieldByName("ID_API_CARGA_TRAFEGUS")->IsNull())
      semApi();
    else if (Q_Parametros->FieldByName("CODIGO_PGR_PADRAO")->IsNull())
      falha("Parametrização", "Código PGR Padrão não encontrada",
            "Atenção, Código PGR Padrão para comunicação com sistema de monitoramento não parametrizada. Verifique "
            "nos Parâmetros Comerciais, aba Sistema Monitoramento");
    // Stands outside the chain above, so a missing parameter and a wrong status can both be
    // reported in one pass.
    if (S == "1" && envia)
      falha("Validação Romaneio Trafegus", Chave(), "Atenção Viagem Agendada, utilize a opção resolve!");
    if (S == "3" && cancela) falha("Validação Romaneio Trafegus", Chave(), "Atenção, Viagem Cancelada");
  } else if (AIntegracao == "X" && Q_Parametros->FieldByName("ID_API_RAVEX")->IsNull()) {
    semApi();
  }

  if (AIntegracao != "X") {
    const QString validacao = AIntegracao == "P"   ? QString("Validação Romaneio Pathfind")
                              : AIntegracao == "T" ? QString("Validação Romaneio Trafegus")
                                                   : vRecurso;
    // Gives the same status each provider's own wording. For "P" and "T" it fails the validation;
    // for any other letter it only sets vRecurso and vStatusCode, leaving vErro and the result
    // untouched.
    const auto registra = [&](const QString &pathfind, const QString &trafegus) {
      if (AIntegracao == "P") return falha(validacao, Chave(), pathfind);
      if (AIntegracao == "T") return falha(validacao, Chave(), trafegus);
      vRecurso = validacao;
      vStatusCode = 999;
    };
    if (S == "0" && resolve) falha(validacao, Chave(), "Atenção, viagem não enviada, utilize o botão Envia");
    if (S == "3" && (envia || resolve)) registra("Viagem Liberada", "Atenção Viagem Cancelada");
    // With status 2, Envia is refused: "P" is told to use Resolve and "T" that the trip was sent.
    // Resolve itself passes this line.
    if (S == "2" && envia) registra("Viagem em Liberação, utilize a opção Resolve", "Atenção Viagem Enviada!");
  }

  if (AIntegracao == "P") {
    Q_ValidaRotaIdRomaneio->Close();
    Q_ValidaRotaIdRomaneio->ParamByName("SEQUENCIAL_ROMANEIO")->SetAsFloat(vSequencialRomaneio);
    Q_ValidaRotaIdRomaneio->Open();
    // Every order needs a route id. The query sorts by order number, so the line names the lowest
    // order without one.
    if (!Q_ValidaRotaIdRomaneio->IsEmpty())
      falha("Validação Romaneio", "Pedido sem id de monitoramento",
            "Atenção, pedido " + Q_ValidaRotaIdRomaneio->FieldByName("SEQUENCIAL_PEDIDO")->AsString() +
                " não possui id de monitoramento informado ");
    // One order with a POI is enough for the whole load list. The check reports only if nothing
    // failed before, which keeps the earlier failure's fields. Reading the padded order number as
    // a float drops its zeros, so 000000000001234 is shown as 1234.
    Q_ValidaRotaMonitoramentoPOI->Close();
    Q_ValidaRotaMonitoramentoPOI->ParamByName("SEQUENCIAL_ROMANEIO")->SetAsFloat(vSequencialRomaneio);
    Q_ValidaRotaMonitoramentoPOI->Open();
    // The check covers the whole load list: the line names its first order.
    if (resultado && Q_ValidaRotaMonitoramentoPOI->IsEmpty())
      falha("Validação Romaneio", "Pedido sem poi de monitoramento",
            "Atenção, pedido " +
                (Q_Romaneio->IsEmpty() ? Chave()
                                       : QString::number(Q_Romaneio->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat(), 'f', 0)) +
                " não possui poi de monitoramento informado ");
  }
  return resultado;
}

// The load list must have its vehicle and orders before anything goes to a provider.
static bool RomaneioCompleto(TF_IntegracaoMonitoramentoViagens &f) {
  // A query that was never opened passes; only an open one without rows fails.
  if (!f.Q_Romaneio->Active() || !f.Q_Romaneio->IsEmpty()) return true;
  f.exibirLog("Atenção, o romaneio " + FloatToStr(f.vSequencialRomaneio) +
                  " não tem veículo ou pedidos: informe-os antes de integrar o monitoramento.",
              clRed);
  f.vErro = true;
  return false;
}

// The returned text is always empty, so callers judge the result by vErro, the screen lines and
// vViagemFaturada.
QString TF_IntegracaoMonitoramentoViagens::OperacaoEnvia(double AIdAPI, const QString &AIntegracao) {
  vErro = false;
  // Reset before any early return, so that a caller reading it after a refused send does not see
  // the previous send's value.
  vViagemFaturada = false;
  if (!RomaneioCompleto(*this)) return {};
  // This provider skips ValidaParametrizacao and authenticates for the "SMP" resource. Its work
  // hangs on a hidden button, pressed only when authentication succeeded and left no error.
  if (AIntegracao == "A") {
    if (Autenticacao(AIdAPI, "SMP") && !vErro) btnApisulEnvia->Click();
    return {};
  }
  if (!ValidaParametrizacao(AIdAPI, AIntegracao)) return {};
  // Checked before authenticating, so a load list without an invoiced trip costs no
  // authentication.
  if (AIntegracao == "X" && !ViagemFaturadaRavex()) return {};
  if (!vErro && !Autenticacao(AIdAPI, "Authenticate")) return {};
  // Authentication answering true is not enough: an error flagged along the way also ends the
  // send.
  if (vErro) return {};
  if (AIntegracao == "P") {
    exibirLog("Integração Monitoramento de Viagens..", clBlack);
    // The release is attempted only after the loading was confirmed.
    if (ConfirmarCarregamento(AIdAPI, "confirmarCarregamento")) LiberarViagem(AIdAPI, "consultarliberacaoViagem");
  } else if (AIntegracao == "T") {
    EnviaViagemTrafegus(AIdAPI);
  } else if (AIntegracao == "X") {
    EnviaViagemRavex(AIdAPI);
  }
  return {};
}

QString TF_IntegracaoMonitoramentoViagens::OperacaoResolve(double AIdAPI, const QString &AIntegracao) {
  // There is no resolve step for this provider, so the action ends without a line or a request.
  if (AIntegracao == "X") return {};
  if (!RomaneioCompleto(*this)) return {};
  if (AIntegracao == "A") {
    if (Autenticacao(AIdAPI, "SMP") && !vErro) btnApisulBusca->Click();
    return {};
  }
  if (!ValidaParametrizacao(AIdAPI, AIntegracao)) return {};
  if (!Autenticacao(AIdAPI, "Authenticate")) return {};
  // A copy taken before any call. If LiberarViagem moves the trip from 1 to 2, the look-up below
  // still does not run in this click; it takes another Resolve.
  const QString estado = Q_ValidaStatusRomaneio->FieldByName("STATUS_MONITORAMENTO")->AsString();
  if (AIntegracao == "P") {
    if (estado == "1" && !LiberarViagem(AIdAPI, "liberarViagem")) return {};
    if (estado == "2") ConsultarLiberacaoViagem(AIdAPI, "consultaliberacaoViagem");
  } else if (AIntegracao == "T" && estado == "1") {
    AtualizarViagem(AIdAPI, "AtualizarViagem");
  }
  return {};
}

// By the time "P" reaches its call the status is 3, since validation refused the others. "T"
// cancels only from 1 or 2, and "X" depends on no status here.
QString TF_IntegracaoMonitoramentoViagens::OperacaoCancela(double AIdAPI, const QString &AIntegracao) {
  if (!RomaneioCompleto(*this)) return {};
  if (AIntegracao == "A") {
    if (!vErro && Autenticacao(AIdAPI, "SMP") && !vErro) btnApisulCancela->Click();
    return {};
  }
  if (!ValidaParametrizacao(AIdAPI, AIntegracao)) return {};
  if (!vErro && !Autenticacao(AIdAPI, "Authenticate")) return {};
  const QString estado = Q_ValidaStatusRomaneio->FieldByName("STATUS_MONITORAMENTO")->AsString();
  if (AIntegracao == "P")
    ReverterLiberacaoViagem(AIdAPI, "reverterliberacaoViagem");
  else if (AIntegracao == "T" && (estado == "1" || estado == "2"))
    CancelarViagem(AIdAPI, "cancelarViagem");
  else if (AIntegracao == "X")
    cancelarViagemFaturada(AIdAPI, "cancelarViagemFaturada");
  return {};
}

// The three hidden Apisul buttons are left out, because the operations press them while these are
// disabled.
void TF_IntegracaoMonitoramentoViagens::HabilitaAcoes(bool habilita) {
  for (TButton *b : {btn_Envia, btnCorrige, btnCancela, btnEnviaCarga, btnProcessaRetorno, btnCancelaRota,
                     btnEnviaPedidos})
    b->SetEnabled(habilita);
}

// Common frame of the visible buttons. The operation comes in as a member pointer, and falhaEnvio
// selects how a failure is shown: in red with HTTP statuses turned into advice, or in black with
// the exception's own text.
void TF_IntegracaoMonitoramentoViagens::ExecutaAcao(
    const QString &acao, QString (TF_IntegracaoMonitoramentoViagens::*dispatch)(double, const QString &),
    bool falhaEnvio) {
  HabilitaAcoes(false);
  // The buttons come back however the action ends, a failing log row included.
  struct Reabilita {
    TF_IntegracaoMonitoramentoViagens *tela;
    ~Reabilita() { tela->HabilitaAcoes(true); }
  } reabilita{this};
  // ValidaParametrizacao reads this to learn which action is running, so it must be set before the
  // dispatch. The fields cleared next feed the failure row and would otherwise carry the previous
  // action's data.
  actionButton = acao;
  vRecurso.clear();
  vJsonEnvio.clear();
  vJsonRetorno.clear();
  vIdentificador.clear();
  // A failure of an earlier action on the same screen must not stop this one.
  vErro = false;
  // Whatever standard exception an operation raises stops here, so the methods below it can
  // abandon their work from any depth.
  try {
    (this->*dispatch)(vIdApi, Layout());
  } catch (const std::exception &e) {
    QString texto = TextoExcecao(e);
    QString recurso = Q_ParametrosIntegracao->Active() && !Q_ParametrosIntegracao->IsEmpty()
                          ? Q_ParametrosIntegracao->FieldByName("NOME_RECURSO")->AsString()
                          : QString();
    if (falhaEnvio) {
      const int status = restResponse.StatusCode();
      // A 404 is turned into the URL advice only for "Envia"; for "Envia Carga" it keeps the
      // exception's text, while 400 gets the advice in both. The abort text is blanked only when
      // none of these statuses applied.
      if ((status == 404 && acao == "Envia") || status == 400)
        texto = "Falha de Comunicação, verifique a URL no Cadastro de API";
      else if (status == 403)
        texto = "Falha de Comunicação, verifique as regras de Acesso a Internet";
      else if (status == 401)
        texto = "Acesso não Autorizado, verifique as Credenciais no Cadastro de API";
      else if (texto.compare("Operation aborted", Qt::CaseInsensitive) == 0)
        texto.clear();
      // For a send the row names the step recorded in vRecurso, which may be a validation with no
      // registry row behind it.
      if (acao == "Envia") recurso = vRecurso;
    }
    vJsonRetorno = texto;
    exibirLog(vJsonRetorno, falhaEnvio ? clRed : clBlack);
    // Runs for every caught failure, even when the text was blanked. An exception raised here
    // leaves the method, after the buttons are enabled again.
    GravaLogIntegracao(recurso, 0, vIdentificador, vJsonRetorno, vJsonEnvio, Chave(), vStatusCode, vIdApi);
  }
}

void TF_IntegracaoMonitoramentoViagens::btn_EnviaClick(TComponent *) {
  ExecutaAcao("Envia", &TF_IntegracaoMonitoramentoViagens::OperacaoEnvia, true);
}
// The action text is "Resolve", the button's caption, not its name; the validation compares
// against that text.
void TF_IntegracaoMonitoramentoViagens::btnCorrigeClick(TComponent *) {
  ExecutaAcao("Resolve", &TF_IntegracaoMonitoramentoViagens::OperacaoResolve, false);
}
void TF_IntegracaoMonitoramentoViagens::btnCancelaClick(TComponent *) {
  // Asked before ExecutaAcao, so declining changes no field and disables no button.
  if (MessageDlg("Atenção! Confirma o cancelamento?!", mtConfirmation, {mbYes, mbNo}, 0) != mrYes) return;
  ExecutaAcao("Cancela", &TF_IntegracaoMonitoramentoViagens::OperacaoCancela, false);
}
void TF_IntegracaoMonitoramentoViagens::btnEnviaCargaClick(TComponent *) {
  ExecutaAcao("Envia Carga", &TF_IntegracaoMonitoramentoViagens::OperacaoEnviaCarga, true);
}
// Unlike the load send above, a failure here keeps the exception's text and is shown in black.
void TF_IntegracaoMonitoramentoViagens::btnEnviaPedidosClick(TComponent *) {
  ExecutaAcao("Envia Pedido", &TF_IntegracaoMonitoramentoViagens::OperacaoEnviaPedido, false);
}
void TF_IntegracaoMonitoramentoViagens::btnProcessaRetornoClick(TComponent *) {
  ExecutaAcao("Processa Retorno", &TF_IntegracaoMonitoramentoViagens::OperacaoRoteirizadorRetorno, false);
}
void TF_IntegracaoMonitoramentoViagens::btnCancelaRotaClick(TComponent *) {
  ExecutaAcao("Cancela Rota", &TF_IntegracaoMonitoramentoViagens::OperacaoRoteirizadorCancelaRotas, false);
}
