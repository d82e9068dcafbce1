/*
 * Builds and runs the screen on which a user picks orders for the route planner. The constructor
 * creates the queries, the data sources over them and the grids over those, in that order.
 * FormShow picks a company and calls btnLocalizaClick, which reloads the lists for that company.
 * btnMonitoramentoClick hands the marked orders and the current route to the trip-monitoring form,
 * waits for it modally and reloads. The small const getters read the current row of the open
 * queries, so the grid cursors are the state shared with other screens.
 */
#include "U_IntegracaoPedidosRoteirizacao.h"

#include <Forms.h>

#include "Biblioteca.h"
#include "U_IntegracaoMonitoramentoViagens.h"
#include "U_KOVRA.h"

TF_IntegracaoPedidosRoteirizacao *F_IntegracaoPedidosRoteirizacao = nullptr;

namespace {

// The grid is owned by owner, which frees it, but drawn inside parent. It fills that parent and is
// read-only, so the lists can only be looked at and marked here.
TDBGrid *Grade(TComponent *owner, TWinControl *parent, const QString &nome, TDataSource *ds) {
  auto *g = CreateControl<TDBGrid>(owner, parent, nome);
  g->SetAlign(alClient);
  g->SetDataSource(ds);
  g->SetReadOnly(true);
  return g;
}

// A height of 0 means that none is set, which suits alClient, where the alignment decides the
// size.
TGroupBox *Grupo(TComponent *owner, TWinControl *parent, const QString &nome, const QString &titulo, TAlign align,
                 int altura) {
  auto *g = CreateControl<TGroupBox>(owner, parent, nome);
  g->SetCaption(titulo);
  g->SetAlign(align);
  if (altura) g->SetHeight(altura);
  return g;
}

}  // namespace

TF_IntegracaoPedidosRoteirizacao::TF_IntegracaoPedidosRoteirizacao(TComponent *AOwner) : TF_Single_Form(AOwner) {
  SetName("F_IntegracaoPedidosRoteirizacao");
  SetCaption("Integração de Pedidos - Roteirização");
  SetClientWidth(900);
  SetClientHeight(600);
  SetPosition(poDesktopCenter);

  // Only companies whose parameters carry layout 'X' can be picked. The '09' mask pads the code to
  // two digits and keeps a blank for the sign, so company 5 is listed as "( 05) " followed by its
  // name.
  Q_Empresas = ConsultaNomeada(this, "Q_Empresas",
                               "SELECT E.CODIGO_EMPRESA, '(' || TO_CHAR(E.CODIGO_EMPRESA, '09') || ') ' || E.RAZAO_SOCIAL\n"
                               "       RAZAO_SOCIAL\n"
                               "  FROM KOVRA_FIS.EMPRESA E JOIN KOVRA_VEN.PARAMETROS P ON P.CODIGO_EMPRESA = E.CODIGO_EMPRESA\n"
                               " WHERE P.LAYOUT_INTEGRACAO = 'X' ORDER BY E.CODIGO_EMPRESA");
  Q_Parametros = ConsultaNomeada(this, "Q_Parametros",
                                 "SELECT FRETE_PADRAO FROM KOVRA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA");
  // An order counts as sent once it has a provider id. The customer type is outer joined, so an
  // order whose customer has no type is still listed, with that column empty.
  Q_Pedidos = ConsultaNomeada(
      this, "Q_Pedidos",
      "SELECT P.SEQUENCIAL_PEDIDO, C.RAZAO_SOCIAL, TC.DESCRICAO DESCRICAO_TIPO_CLIENTE, P.DATA_ENTREGA,\n"
      "       CASE WHEN P.ID_INTEGRACAO_RAVEX IS NULL THEN 'Pendente' ELSE 'Enviado' END SITUACAO_ROTEIRIZADOR\n"
      "  FROM KOVRA_VEN.PEDIDO P\n"
      "  JOIN KOVRA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE\n"
      "  LEFT JOIN KOVRA_FIN.TIPO_CLIENTE TC ON TC.SEQUENCIAL_TIPO_CLIENTE = C.SEQUENCIAL_TIPO_CLIENTE\n"
      " WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA AND P.SITUACAO = 'A' AND P.SEQUENCIAL_ROMANEIO IS NULL\n"
      " ORDER BY P.SEQUENCIAL_PEDIDO");
  // This query has no company parameter: vehicles are shown for the whole installation, so
  // btnLocalizaClick has to reopen it apart from the others.
  Q_Veiculos = ConsultaNomeada(
      this, "Q_Veiculos",
      "SELECT E.CODIGO_EQUIPAMENTO CODIGO, E.NUMERO_PLACA, E.DESCRICAO, TF.DESCRICAO TIPO_FROTA,\n"
      "       CASE WHEN E.ID_INTEGRACAO_RAVEX IS NULL THEN 'Pendente' ELSE 'Enviado' END SITUACAO_ROTEIRIZADOR\n"
      "  FROM KOVRA_FRO.EQUIPAMENTO E LEFT JOIN KOVRA_FRO.TIPO_FROTA TF ON TF.ID_TIPO_FROTA = E.ID_TIPO_FROTA\n"
      " WHERE E.ATIVO_INATIVO = 'A' AND E.CODIGO_PROPRIETARIO IS NOT NULL ORDER BY E.CODIGO_EQUIPAMENTO");
  // One row per load list created from a planner's return, newest return first. The join to
  // ROMANEIO is an inner one, so a return without a load list does not appear; a missing vehicle
  // only leaves the plate empty.
  Q_Rotas = ConsultaNomeada(
      this, "Q_Rotas",
      "SELECT R.ID_INTEGRACAO_RAVEX ROTA, R.SEQUENCIAL_ROMANEIO, E.NUMERO_PLACA, R.KM_FINAL, RR.DATA_IMPORTACAO,\n"
      "       (SELECT COUNT(*) FROM KOVRA_VEN.PEDIDO P WHERE P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO) PEDIDOS\n"
      "  FROM KOVRA_VEN.RETORNO_ROTEIRIZADOR RR\n"
      "  JOIN KOVRA_VEN.ROMANEIO R ON R.ID_RETORNO_ROTEIRIZADOR = RR.ID_RETORNO_ROTEIRIZADOR\n"
      "  LEFT JOIN KOVRA_FRO.EQUIPAMENTO E ON E.CODIGO_EQUIPAMENTO = R.CODIGO_VEICULO\n"
      " WHERE RR.CODIGO_EMPRESA = :CODIGO_EMPRESA ORDER BY RR.ID_RETORNO_ROTEIRIZADOR DESC");
  DS_Empresas = new TDataSource(this);
  DS_Empresas->SetDataSet(Q_Empresas);
  DS_Pedidos = new TDataSource(this);
  DS_Pedidos->SetDataSet(Q_Pedidos);
  DS_Veiculos = new TDataSource(this);
  DS_Veiculos->SetDataSet(Q_Veiculos);
  DS_Rotas = new TDataSource(this);
  DS_Rotas->SetDataSet(Q_Rotas);

  pnlTopo = CreateControl<TPanel>(this, this, "pnlTopo");
  pnlTopo->SetAlign(alTop);
  pnlTopo->SetHeight(56);
  lbEmpresa = CreateControl<TLabel>(this, pnlTopo, "lbEmpresa");
  lbEmpresa->SetCaption("Empresa");
  lbEmpresa->SetBounds(8, 6, 200, 16);
  cbEmpresa = CreateControl<TDBLookupComboBox>(this, pnlTopo, "cbEmpresa");
  cbEmpresa->SetListSource(DS_Empresas);
  cbEmpresa->SetKeyField("CODIGO_EMPRESA");
  cbEmpresa->SetListField("RAZAO_SOCIAL");
  cbEmpresa->SetBounds(8, 24, 420, 23);
  btnLocaliza = CreateControl<TButton>(this, pnlTopo, "btnLocaliza");
  btnLocaliza->SetCaption("Localiza");
  btnLocaliza->SetBounds(440, 22, 90, 27);
  btnMonitoramento = CreateControl<TButton>(this, pnlTopo, "btnMonitoramento");
  btnMonitoramento->SetCaption("Monitoramento");
  btnMonitoramento->SetBounds(540, 22, 110, 27);

  gbRotas = Grupo(this, this, "gbRotas", " Rotas Retornadas ", alBottom, 150);
  grdRotas = Grade(this, gbRotas, "grdRotas", DS_Rotas);
  grdRotas->AddColumn("ROTA", "Rota", 90);
  grdRotas->AddColumn("SEQUENCIAL_ROMANEIO", "Romaneio", 80);
  grdRotas->AddColumn("NUMERO_PLACA", "Placa", 80);
  grdRotas->AddColumn("KM_FINAL", "Km", 70);
  grdRotas->AddColumn("PEDIDOS", "Pedidos", 60);
  grdRotas->AddColumn("DATA_IMPORTACAO", "Importação", 130);
  gbVeiculos = Grupo(this, this, "gbVeiculos", " Veículos ", alBottom, 150);
  grdVeiculos = Grade(this, gbVeiculos, "grdVeiculos", DS_Veiculos);
  grdVeiculos->AddColumn("CODIGO", "Código", 70);
  grdVeiculos->AddColumn("NUMERO_PLACA", "Placa", 80);
  grdVeiculos->AddColumn("DESCRICAO", "Descrição", 300);
  grdVeiculos->AddColumn("TIPO_FROTA", "Tipo de Frota", 150);
  grdVeiculos->AddColumn("SITUACAO_ROTEIRIZADOR", "Roteirizador", 90);
  gbPedidos = Grupo(this, this, "gbPedidos", " Pedidos Aprovados sem Romaneio ", alClient, 0);
  grdPedidos = Grade(this, gbPedidos, "grdPedidos", DS_Pedidos);
  // Multiple selection is added to the existing options because btnMonitoramentoClick collects the
  // orders from SelectedRows.
  grdPedidos->SetOptions(grdPedidos->Options() | dgMultiSelect);
  grdPedidos->AddColumn("SEQUENCIAL_PEDIDO", "Pedido", 80);
  grdPedidos->AddColumn("RAZAO_SOCIAL", "Cliente", 320);
  grdPedidos->AddColumn("DESCRICAO_TIPO_CLIENTE", "Tipo de Cliente", 140);
  grdPedidos->AddColumn("DATA_ENTREGA", "Entrega", 125);
  grdPedidos->AddColumn("SITUACAO_ROTEIRIZADOR", "Roteirizador", 90);

  btnLocaliza->OnClick = [this](TComponent *s) { btnLocalizaClick(s); };
  btnMonitoramento->OnClick = [this](TComponent *s) { btnMonitoramentoClick(s); };
}

TF_IntegracaoPedidosRoteirizacao::~TF_IntegracaoPedidosRoteirizacao() {
  // The global is cleared only if it still points at this instance. If
  // AbreIntegracaoPedidosRoteirizacao has already stored a newer form there, destroying the older
  // one must not wipe it.
  if (F_IntegracaoPedidosRoteirizacao == this) F_IntegracaoPedidosRoteirizacao = nullptr;
}

void TF_IntegracaoPedidosRoteirizacao::FormShow(TComponent *Sender) {
  TF_Single_Form::FormShow(Sender);
  Q_Empresas->Close();
  Q_Empresas->Open();
  // The first company by code becomes the choice. With no company in the list the combo is left as
  // it is and the search below still runs.
  if (!Q_Empresas->IsEmpty()) cbEmpresa->SetKeyValue(Q_Empresas->FieldByName("CODIGO_EMPRESA")->Value());
  btnLocalizaClick(this);
}

// A key that does not convert to a number gives 0, so the queries then search for company 0.
int TF_IntegracaoPedidosRoteirizacao::Empresa() const { return cbEmpresa->KeyValue().toInt(); }

void TF_IntegracaoPedidosRoteirizacao::btnLocalizaClick(TComponent *) {
  // Each query is closed before its parameter changes, then opened again with the chosen company.
  for (TQuery *q : {Q_Parametros, Q_Pedidos, Q_Rotas}) {
    q->Close();
    q->ParamByName("CODIGO_EMPRESA")->SetAsInteger(Empresa());
    q->Open();
  }
  Q_Veiculos->Close();
  Q_Veiculos->Open();
  // The marks are bookmarks into the previous result, so they are dropped once the orders have
  // been read again.
  grdPedidos->SelectedRows()->Clear();
}

double TF_IntegracaoPedidosRoteirizacao::VeiculoAtual() const {
  // 0 stands for no vehicle, when the query is closed or has no rows.
  return Q_Veiculos->Active() && !Q_Veiculos->IsEmpty() ? Q_Veiculos->FieldByName("CODIGO")->AsFloat() : 0;
}

QString TF_IntegracaoPedidosRoteirizacao::TipoClienteAtual() const {
  return Q_Pedidos->Active() && !Q_Pedidos->IsEmpty() ? Q_Pedidos->FieldByName("DESCRICAO_TIPO_CLIENTE")->AsString()
                                                      : QString();
}

QString TF_IntegracaoPedidosRoteirizacao::FretePadrao() const {
  return Q_Parametros->Active() && !Q_Parametros->IsEmpty() ? Q_Parametros->FieldByName("FRETE_PADRAO")->AsString()
                                                            : QString();
}

double TF_IntegracaoPedidosRoteirizacao::RotaAtual() const {
  return Q_Rotas->Active() && !Q_Rotas->IsEmpty() ? Q_Rotas->FieldByName("ROTA")->AsFloat() : 0;
}

void TF_IntegracaoPedidosRoteirizacao::btnMonitoramentoClick(TComponent *) {
  // The picked orders are the ones the planner receives.
  QList<double> pedidos;
  // Collecting the marked orders moves the query's cursor. The position is kept here and restored
  // afterwards, because TipoClienteAtual reads whichever order is current while the next screen is
  // open.
  const TBookmark atual = Q_Pedidos->GetBookmark();
  TBookmarkList *marcados = grdPedidos->SelectedRows();
  for (int i = 0; i < marcados->Count(); ++i) {
    Q_Pedidos->GotoBookmark(marcados->Items(i));
    pedidos << Q_Pedidos->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat();
  }
  if (!Q_Pedidos->IsEmpty()) Q_Pedidos->GotoBookmark(atual);
  LimpaClausulaIn(1);
  InsereClausulaInNumeros(1, pedidos);
  {
    // The pointer owns the form, and the global receives the same address for code that reaches it
    // by name. The form is destroyed at the end of this block, before the lists are reloaded.
    std::unique_ptr<TF_IntegracaoMonitoramentoViagens> tela(
        F_IntegracaoMonitoramentoViagens = new TF_IntegracaoMonitoramentoViagens(Application));
    // Company, route and origin are set before ShowModal, which returns only when the user closes
    // the screen. A route of 0 means that no returned route is current.
    tela->vCodigoEmpresa = Empresa();
    tela->vidRetornoRoteirizador = RotaAtual();
    tela->vForm = "Roteirizacao";
    for (TButton *b : {tela->btn_Envia, tela->btnCorrige, tela->btnCancela}) b->SetVisible(false);
    for (TButton *b : {tela->btnEnviaCarga, tela->btnEnviaPedidos, tela->btnProcessaRetorno, tela->btnCancelaRota})
      b->SetVisible(true);
    tela->ShowModal();
  }
  // Orders and routes may have changed during the modal screen, so everything is read again; this
  // also drops the marks.
  btnLocalizaClick(this);
}

void AbreIntegracaoPedidosRoteirizacao(bool Modal) {
  // Each call creates a new form and overwrites the global with it.
  F_IntegracaoPedidosRoteirizacao = CreateForm<TF_IntegracaoPedidosRoteirizacao>(Application);
  ExibeFormulario(F_IntegracaoPedidosRoteirizacao, Modal);
}
