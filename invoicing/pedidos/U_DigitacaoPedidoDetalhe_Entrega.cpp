// The order editor's delivery side: the delivery date, the delivery place, the loading
// order and the customer's order number, the freight modality with its charge, the export
// port and the history of redeliveries.
#include "U_DigitacaoPedidoDetalhe.h"

#include "C_FormKit.h"
#include "C_PesquisaGlobal5.h"
#include "U_DigitacaoPedido.h"
#include "U_KOVRA.h"

#include <Dialogs.h>
#include <SysUtils.h>

namespace {

// "Prefixo: valor", empty when the value is null.
QString Linha(const QString &prefixo, const QString &coluna) {
  // Oracle's || treats NULL as an empty string, so without the CASE a missing value would still
  // show its bare label. With BAIRRO = 'Centro' the result is 'Bairro: Centro'; with BAIRRO null
  // the whole column is null and the control stays blank.
  return "CASE WHEN " + coluna + " IS NULL THEN NULL ELSE '" + prefixo + "' || " + coluna + " END";
}

// Returns the client's main address beside its delivery places, one row per place. The LEFT JOIN
// keeps a row for a client that has no place yet, so with the place filter at 0 the main address
// can still be shown.
QString SQLLocalEntrega() {
  // Only ENDERECO decides whether the line appears; a null NUMERO just leaves the address followed
  // by a space.
  const auto endereco = [](const QString &t) {
    return "CASE WHEN " + t + ".ENDERECO IS NULL THEN NULL ELSE 'Endereço: ' || " + t + ".ENDERECO || ' ' || " + t +
           ".NUMERO END";
  };
  // With :LOCAL_ENTREGA = 0 the wrapped columns come back null while the rows themselves remain.
  // The place's key and description are not wrapped, so they keep their values in that mode.
  const auto local = [](const QString &expressao) {
    return "CASE WHEN :LOCAL_ENTREGA = 0 THEN NULL ELSE " + expressao + " END";
  };
  // Two binds steer the result apart from the client: :LOCAL_ENTREGA blanks or shows the place's
  // address, and :SEQUENCIAL_LOCAL_ENTREGA picks one place, where 0 means no filter. The column
  // aliases are used by name in the bound controls and in MostraLocalEntrega, so a rename here has
  // to be made there too.
  return "SELECT /*PRG# 0264*/ " + endereco("CL") + " ENDERECO_CLIENTE, " + Linha("Bairro: ", "CL.BAIRRO") +
         " BAIRRO_CLIENTE,\n " + Linha("Cidade: ", "CL.CIDADE") + " CIDADE_CLIENTE, " + Linha("Cep: ", "CL.CEP") +
         " CEP_CLIENTE, " + Linha("UF: ", "CL.UF") + " UF_CLIENTE,\n L.SEQUENCIAL_LOCAL_ENTREGA, " +
         local(endereco("L")) + " ENDERECO_LOCAL_ENTREGA,\n " + local(Linha("Bairro: ", "L.BAIRRO")) +
         " BAIRRO_LOCAL_ENTREGA, " + local(Linha("Cidade: ", "L.CIDADE")) + " CIDADE_LOCAL_ENTREGA,\n " +
         local(Linha("Cep: ", "L.CEP")) + " CEP_LOCAL_ENTREGA, " + local(Linha("UF: ", "L.UF")) +
         " UF_LOCAL_ENTREGA,\n KOVRA_FIN.PKG_CLIENTE.RETORNA_LOCAL_ENTREGA(CL.CODIGO_CLIENTE,"
         " L.SEQUENCIAL_LOCAL_ENTREGA) DESCRICAO_LOCAL_ENTREGA\n"
         "  FROM KOVRA_FIN.CLIENTE CL LEFT JOIN KOVRA_FIN.LOCAL_ENTREGA L ON L.CODIGO_CLIENTE = CL.CODIGO_CLIENTE\n"
         " WHERE CL.CODIGO_CLIENTE = :CODIGO_CLIENTE\n"
         "   AND (:SEQUENCIAL_LOCAL_ENTREGA = 0 OR L.SEQUENCIAL_LOCAL_ENTREGA = :SEQUENCIAL_LOCAL_ENTREGA)\n"
         " ORDER BY L.SEQUENCIAL_LOCAL_ENTREGA";
}

// The NF-e freight modalities the company may use: the client's own and the company's
// default first; before XML version 4, neither 3 nor 4.
const char *const SQLModalidadePadrao =
    "SELECT /*PRG# 0264*/ * FROM (\n"
    " SELECT M.CODIGO_MODALIDADE_FRETE, M.CODIGO_MODALIDADE_FRETE || ' - ' || SUBSTR(M.DESCRICAO, 1, 120)"
    " DESC_MODALIDADE,\n"
    "  CASE WHEN M.CODIGO_MODALIDADE_FRETE = C.CODIGO_MODALIDADE_FRETE OR TO_CHAR(M.CODIGO_MODALIDADE_FRETE) = TRIM(P.FRETE_PADRAO)"
    " THEN 1 ELSE 0 END PADRAO,\n"
    "  CASE WHEN M.CODIGO_MODALIDADE_FRETE = C.CODIGO_MODALIDADE_FRETE THEN NVL(C.COBRAR_FRETE_VENDA, 0) ELSE 0 END"
    " COBRAR_FRETE_VENDA\n"
    "  FROM KOVRA_FIS.MODALIDADE_FRETE_NFE M\n"
    "  LEFT JOIN KOVRA_VEN.PARAMETROS P ON P.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
    "  LEFT JOIN KOVRA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = :CODIGO_CLIENTE\n"
    " WHERE NVL(TO_NUMBER(SUBSTR(P.VERSAO_XML_NFE, 1, 1)), 0) >= 4 OR M.CODIGO_MODALIDADE_FRETE NOT IN (3, 4)) X\n"
    "ORDER BY PADRAO DESC, CODIGO_MODALIDADE_FRETE";

// The inner joins mean a bulletin is listed when it has operation 'R', a known reason and a
// delivery control record matching both the order and the bulletin. The newest delivery record
// comes first, and the bulletin's id breaks ties on the date.
const char *const SQLHistoricoReentrega =
    "SELECT /*PRG# 0264*/ CP.SEQUENCIAL_ROMANEIO_REENTREGA, B.ID_BOLETIM_OCORRENCIA_DEV,"
    " M.CODIGO_MOTIVO_DEVOLUCAO_VENDA || ' - ' || M.DESCRICAO MOTIVO, B.OBSERVACAO, CP.USUARIO, CP.DATA\n"
    "  FROM KOVRA_VEN.BOLETIM_OCORRENCIA_DEV B\n"
    "  JOIN KOVRA_VEN.MOTIVO_DEVOLUCAO_VENDA M ON M.CODIGO_MOTIVO_DEVOLUCAO_VENDA = B.CODIGO_MOTIVO_DEVOLUCAO_VENDA\n"
    "  JOIN KOVRA_VEN.CONTROLE_PEDIDO_ENTREGAS CP ON CP.SEQUENCIAL_PEDIDO = B.SEQUENCIAL_PEDIDO"
    " AND CP.ID_BOLETIM_OCORRENCIA_DEV = B.ID_BOLETIM_OCORRENCIA_DEV\n"
    " WHERE B.OPERACAO = 'R' AND B.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n"
    " ORDER BY CP.DATA DESC, B.ID_BOLETIM_OCORRENCIA_DEV";

// Binds a numeric parameter that may be null. The type is set before the value so that a null is
// still sent as a typed number, which the SQL needs when it compares the bind or joins on it.
void Vincula(TQuery *q, const char *nome, const QVariant &valor) {
  TParam *p = q->ParamByName(nome);
  p->SetDataType(ftFloat);
  if (valor.isNull()) p->Clear();
  else p->SetValue(valor);
  // Clear leaves no value behind, so the parameter is marked as bound explicitly to make the null
  // count as a supplied value.
  p->SetBound(true);
}

}  // namespace

// ---- layout ----------------------------------------------------------------------------

void TF_DigitacaoPedidoDetalhe::CriaEntrega() {
  // The order's fields are edited through the list form's data source, so Lista must be set before
  // this method runs. The data sources made by fonte serve the three local queries instead.
  TDataSource *ds = Lista->DS_MainTable;
  // The form owns the data source, so it is freed along with the form and no one else has to
  // delete it.
  auto fonte = [this](const QString &nome, TDataSet *d) {
    auto *s = new TDataSource(this);
    s->SetName(nome);
    s->SetDataSet(d);
    return s;
  };
  Q_LocalEntrega = ConsultaNomeada(this, "Q_LocalEntrega", SQLLocalEntrega());
  Q_ModalidadePadrao = ConsultaNomeada(this, "Q_ModalidadePadrao", SQLModalidadePadrao);
  Q_HistoricoReentrega = ConsultaNomeada(this, "Q_HistoricoReentrega", SQLHistoricoReentrega);
  // The order's key is read at the moment of opening, so the query follows whichever order is
  // current. Changing the order while the query is open has no effect until it is closed and
  // opened again, as AbreEntrega does.
  Q_HistoricoReentrega->BeforeOpen = [this](TDataSet *) {
    Q_HistoricoReentrega->ParamByName("SEQUENCIAL_PEDIDO")
        ->SetValue(MainTable->FieldByName("SEQUENCIAL_PEDIDO")->Value());
  };
  DS_LocalEntrega = fonte("DS_LocalEntrega", Q_LocalEntrega);
  DS_ModalidadePadrao = fonte("DS_ModalidadePadrao", Q_ModalidadePadrao);
  DS_HistoricoReentrega = fonte("DS_HistoricoReentrega", Q_HistoricoReentrega);
  auto rotulo = [this](TWinControl *pai, const QString &nome, const QString &texto, int x, int y, int w) {
    return CriaRotulo(this, pai, nome, texto, x, y, w);
  };
  // Places a caption with its edit 16 pixels below it, so y is the top of the pair and not of the
  // edit. The label is 40 pixels wider than the edit to leave room for longer titles.
  auto edit = [this, ds, &rotulo](TWinControl *pai, const QString &nome, const QString &titulo, const QString &campo,
                                  int x, int y, int w) {
    rotulo(pai, "lbl" + nome, titulo, x, y, w + 40);
    auto *e = CreateControl<TDBEdit>(this, pai, nome);
    e->SetDataSource(ds);
    e->SetDataField(campo);
    e->SetBounds(x, y + 16, w, 22);
    return e;
  };

  // "Entrega": loading order, customer order and branch, then the place and the redeliveries
  auto *topo = CreateControl<TPanel>(this, Tab_LocalEntrega, "pnlEntregaTopo");
  topo->SetAlign(alTop);
  topo->SetHeight(44);
  topo->SetBevelOuter(bvNone);
  // The loading order has a panel of its own so that AbreEntrega can hide the caption and the edit
  // in one step.
  pnlOrdem = CreateControl<TPanel>(this, topo, "pnlOrdem");
  pnlOrdem->SetBounds(0, 0, 120, 44);
  pnlOrdem->SetBevelOuter(bvNone);
  DBEdit10 = edit(pnlOrdem, "DBEdit10", "Ordem", "ORDEM_CARREGAMENTO", 8, 2, 90);
  panelPedidoCliente = CreateControl<TPanel>(this, topo, "panelPedidoCliente");
  panelPedidoCliente->SetBounds(120, 0, 400, 44);
  panelPedidoCliente->SetBevelOuter(bvNone);
  DBEdit16 = edit(panelPedidoCliente, "DBEdit16", "Filial Cliente", "OBS_CONT", 8, 2, 200);
  pgEntrega = CreateControl<TPageControl>(this, Tab_LocalEntrega, "pgEntrega");
  pgEntrega->SetAlign(alClient);
  tabLocal = CriaAba(this, pgEntrega, "tabLocal", "Local");
  tabHistoricoReentrega = CriaAba(this, pgEntrega, "tabHistoricoReentrega", "Histórico Reentrega");
  GroupBox6 = CreateControl<TGroupBox>(this, tabLocal, "GroupBox6");
  GroupBox6->SetCaption(" Endereço Principal do Cliente ");
  GroupBox6->SetBounds(8, 4, 420, 118);
  // These are column aliases of SQLLocalEntrega and also form the control names. The rows are 19
  // pixels apart: the first starts at 18 and the fifth at 18 + 19 * 4 = 94, which with a height of
  // 18 ends at 112, inside the group's 118.
  const char *principal[] = {"ENDERECO_CLIENTE", "BAIRRO_CLIENTE", "CIDADE_CLIENTE", "CEP_CLIENTE", "UF_CLIENTE"};
  for (int i = 0; i < 5; ++i) {
    auto *t = CreateControl<TDBText>(this, GroupBox6, QString("txt") + principal[i]);
    t->SetDataSource(DS_LocalEntrega);
    t->SetDataField(principal[i]);
    t->SetBounds(10, 18 + 19 * i, 400, 18);
  }
  check_enderecoprincipal = CreateControl<TCheckBox>(this, tabLocal, "check_enderecoprincipal");
  check_enderecoprincipal->SetCaption("Endereço Principal");
  check_enderecoprincipal->SetBounds(440, 8, 150, 18);
  check_outro = CreateControl<TCheckBox>(this, tabLocal, "check_outro");
  check_outro->SetCaption("Outro");
  check_outro->SetBounds(600, 8, 80, 18);
  // The combo has two bindings: the chosen key is stored in the order's SEQUENCIAL_LOCAL_ENTREGA,
  // while its list comes from Q_LocalEntrega. The list text is a column that is null when the
  // query is opened with LOCAL_ENTREGA = 0.
  DBLookupComboBox2 = CreateControl<TDBLookupComboBox>(this, tabLocal, "DBLookupComboBox2");
  DBLookupComboBox2->SetDataSource(ds);
  DBLookupComboBox2->SetDataField("SEQUENCIAL_LOCAL_ENTREGA");
  DBLookupComboBox2->SetListSource(DS_LocalEntrega);
  DBLookupComboBox2->SetKeyField("SEQUENCIAL_LOCAL_ENTREGA");
  DBLookupComboBox2->SetListField("ENDERECO_LOCAL_ENTREGA");
  DBLookupComboBox2->SetBounds(440, 32, 360, 22);
  B_Local_Entrega = CreateControl<TSpeedButton>(this, tabLocal, "B_Local_Entrega");
  B_Local_Entrega->SetCaption("...");
  B_Local_Entrega->SetBounds(802, 32, 22, 22);
  lb_bairro_local_entrega = rotulo(tabLocal, "lb_bairro_local_entrega", {}, 440, 60, 360);
  lb_cidade_local_entrega = rotulo(tabLocal, "lb_cidade_local_entrega", {}, 440, 78, 360);
  lb_cep_local_entrega = rotulo(tabLocal, "lb_cep_local_entrega", {}, 440, 96, 180);
  lb_uf_local_entrega = rotulo(tabLocal, "lb_uf_local_entrega", {}, 630, 96, 170);
  grdHistoricoReentrega = CriaGradeLeitura(this, tabHistoricoReentrega, "grdHistoricoReentrega", DS_HistoricoReentrega,
                                           {{"SEQUENCIAL_ROMANEIO_REENTREGA", "Romaneio", 80},
                                            {"ID_BOLETIM_OCORRENCIA_DEV", "Boletim Ocorrência", 110},
                                            {"MOTIVO", "Motivo", 240},
                                            {"OBSERVACAO", "Observação", 260},
                                            {"USUARIO", "Usuário", 100},
                                            {"DATA", "Data", 120}});
  grdHistoricoReentrega->SetAlign(alClient);

  // "Fretes": the modality and whether the client pays the freight
  rotulo(TabFretes, "lblModalidadeFrete", "Modalidade Frete", 140, 8, 200);
  dblkModalidadeFrete = CreateControl<TDBLookupComboBox>(this, TabFretes, "dblkModalidadeFrete");
  dblkModalidadeFrete->SetDataSource(ds);
  dblkModalidadeFrete->SetDataField("CODIGO_MODALIDADE_FRETE");
  dblkModalidadeFrete->SetListSource(DS_ModalidadePadrao);
  dblkModalidadeFrete->SetKeyField("CODIGO_MODALIDADE_FRETE");
  dblkModalidadeFrete->SetListField("DESC_MODALIDADE");
  dblkModalidadeFrete->SetBounds(140, 24, 360, 22);
  chkCobrarFrete = CreateControl<TcxDBCheckBox>(this, TabFretes, "chkCobrarFrete");
  chkCobrarFrete->SetCaption("Cobrar Frete do Cliente");
  chkCobrarFrete->SetDataSource(ds);
  chkCobrarFrete->SetDataField("COBRAR_FRETE_VENDA");
  // The checked and unchecked values are the same 1 and 0 that the freight methods read and write
  // in COBRAR_FRETE_VENDA.
  chkCobrarFrete->SetValueChecked("1");
  chkCobrarFrete->SetValueUnchecked("0");
  chkCobrarFrete->SetBounds(520, 26, 200, 18);

  // "Exportação": the port's lookup and name
  b_porto = CreateControl<TSpeedButton>(this, Tab_Exp, "b_porto");
  b_porto->SetCaption("...");
  b_porto->SetBounds(110, 24, 22, 22);
  auto *porto = CreateControl<TDBText>(this, Tab_Exp, "txtDescricaoPorto");
  porto->SetDataSource(ds);
  porto->SetDataField("DESCRICAO_PORTO");
  porto->SetBounds(138, 27, 300, 18);

  // CheckBox1, ZoruzoDBDateTimeEdit1 and DBEdit14 are not created in this method, so they must
  // already exist when it is called. The same holds for the tabs used as parents above.
  CheckBox1->OnClick = [this](TComponent *s) { CheckBox1Click(s); };
  ZoruzoDBDateTimeEdit1->OnEnter = [this](TComponent *s) { ZoruzoDBDateTimeEdit1Enter(s); };
  ZoruzoDBDateTimeEdit1->OnExit = [this](TComponent *s) { ZoruzoDBDateTimeEdit1Exit(s); };
  check_enderecoprincipal->OnClick = [this](TComponent *s) { check_enderecoprincipalClick(s); };
  check_outro->OnClick = [this](TComponent *s) { check_outroClick(s); };
  // Closing the list and leaving the combo share one handler, so the place's details follow a
  // choice made with the mouse as well as one made with the keyboard.
  DBLookupComboBox2->OnCloseUp = [this](TComponent *s) { DBLookupComboBox2Exit(s); };
  DBLookupComboBox2->OnExit = [this](TComponent *s) { DBLookupComboBox2Exit(s); };
  B_Local_Entrega->OnClick = [this](TComponent *s) { B_Local_EntregaClick(s); };
  b_porto->OnClick = [this](TComponent *s) { b_portoClick(s); };
  DBEdit14->OnExit = [this](TComponent *s) { DBEdit14Exit(s); };
  // F3 in the port's edit acts as its lookup button, and does nothing while the button is
  // disabled.
  DBEdit14->OnKeyDown = [this](TComponent *, int &Key, TShiftState) {
    if (Key == VK_F3 && b_porto->Enabled()) b_porto->Click();
  };
  dblkModalidadeFrete->OnCloseUp = [this](TComponent *s) { dblkModalidadeFreteCloseUp(s); };
  chkCobrarFrete->OnClick = [this](TComponent *s) { cxDBCheckBox1PropertiesChange(s); };
}

// ---- opening -----------------------------------------------------------------------------

void TF_DigitacaoPedidoDetalhe::AbreEntrega() {
  TQuery *m = MainTable;
  // The box must be set from the stored date before AplicaDataEntrega runs, because that method
  // clears the date of an order being edited when the box is unticked.
  CheckBox1->SetChecked(!m->FieldByName("DATA_ENTREGA")->IsNull());
  AplicaDataEntrega();
  AbreLocalEntrega();
  // the list that makes its load lists by itself has no loading order to type
  pnlOrdem->SetVisible(Lista->vGerarRomaneioPedido != 1);
  // The freight controls need both the company's parameter and the user's own permission to be 1.
  // The permission is not looked up when the company does not use freight on orders, and an empty
  // answer converts to 0, which hides the controls.
  const bool frete = RetornaCampo("KOVRA_VEN.PARAMETROS", "NVL(UTILIZA_FRETE_PEDIDO, 0)", "CODIGO_EMPRESA", {},
                                  m->FieldByName("CODIGO_EMPRESA")->AsString())
                             .toInt() == 1 &&
                     RetornaCampo("KOVRA_RH.FUNCIONARIO", "NVL(VISUALIZA_FRETE_PEDIDO, 0)", "USERNAME", {},
                                  RetornaUsuario())
                             .toInt() == 1;
  for (TControl *c : std::initializer_list<TControl *>{chkCobrarFrete, lblValorFrete, DBEdit_ValorFrete})
    c->SetVisible(frete);
  // The modality list is loaded first. The call after it is still needed for an order that is not
  // being inserted, since buscaModalidadeFretePadrao then returns before adjusting the charge box
  // and the freight value.
  buscaModalidadeFretePadrao();
  dblkModalidadeFreteCloseUp(dblkModalidadeFrete);
  pgEntrega->SetActivePage(tabLocal);
  // The history tab starts hidden for every order opened, so one shown for a previous order does
  // not linger. It comes back when the order is flagged as a redelivery and the query finds rows.
  tabHistoricoReentrega->SetTabVisible(false);
  if (m->FieldByName("REENTREGA")->AsInteger() == 1) {
    Q_HistoricoReentrega->Close();
    Q_HistoricoReentrega->Open();
    if (!Q_HistoricoReentrega->IsEmpty()) {
      tabHistoricoReentrega->SetTabVisible(true);
      grdHistoricoReentrega->SetEnabled(true);
    }
  }
}

// ---- delivery date -------------------------------------------------------------------------

void TF_DigitacaoPedidoDetalhe::AplicaDataEntrega() {
  // The tick box decides whether the order has a delivery date at all. Unticked, the edit is
  // disabled and greyed and the date becomes null, but the field is written only in edit mode, so
  // browsing an order leaves its data alone.
  const bool marcado = CheckBox1->Checked();
  ZoruzoDBDateTimeEdit1->SetEnabled(marcado);
  ZoruzoDBDateTimeEdit1->SetColor(marcado ? clWindow : clMenu);
  if (!marcado && Editando()) MainTable->FieldByName("DATA_ENTREGA")->Clear();
}

// The date is settled first, so the customer's credit is refreshed with the field already in its
// final state.
void TF_DigitacaoPedidoDetalhe::CheckBox1Click(TComponent *) {
  AplicaDataEntrega();
  AtualizaCreditoCliente();
}

// Covers the case where the edit gets the focus although the box is unticked: it is disabled again
// and any date in an order being edited is removed.
void TF_DigitacaoPedidoDetalhe::ZoruzoDBDateTimeEdit1Enter(TComponent *) {
  if (CheckBox1->Checked()) return;
  ZoruzoDBDateTimeEdit1->SetEnabled(false);
  if (Editando()) MainTable->FieldByName("DATA_ENTREGA")->Clear();
}

// Nothing is saved or recalculated once sair is set, so leaving the edit while the form is closing
// has no side effects.
void TF_DigitacaoPedidoDetalhe::ZoruzoDBDateTimeEdit1Exit(TComponent *) {
  if (sair) return;
  TQuery *m = MainTable;
  // a derived order has no close or save of its own left: its new date is saved at once
  if (!m->FieldByName("SEQUENCIAL_PEDIDO_ORIGEM")->IsNull() && !B_FecharPedido->Enabled() && Editando() &&
      VerificaRegistroAlterado(m)) {
    // Grava is followed by Edit so that the order is back in edit mode and the handlers guarded by
    // Editando() can go on writing to it. An unchanged record does not get this far, which avoids
    // a save each time the edit is left.
    Grava();
    m->Edit();
  }
  AtualizaCreditoCliente();
  // The flag is taken from the field and not from the edit's text, after the possible save above,
  // and is in place before the automatic items are started.
  DataEntrega_OK = !MainTable->FieldByName("DATA_ENTREGA")->IsNull();
  IniciaItensAutomatico();
}

// ---- delivery place -------------------------------------------------------------------------

void TF_DigitacaoPedidoDetalhe::ReabreLocalEntrega(const QVariant &Local, int LocalEntrega) {
  // The query is closed before rebinding because new parameter values take effect on the next
  // opening. A null Local becomes 0, which turns the place filter off: (0, 0) gives the client's
  // rows with blank place addresses, (0, 1) gives them with addresses, and (7, 1) gives place 7
  // alone.
  Q_LocalEntrega->Close();
  Vincula(Q_LocalEntrega, "CODIGO_CLIENTE", MainTable->FieldByName("CODIGO_CLIENTE")->Value());
  Vincula(Q_LocalEntrega, "SEQUENCIAL_LOCAL_ENTREGA", Local.isNull() ? QVariant(0) : Local);
  Vincula(Q_LocalEntrega, "LOCAL_ENTREGA", LocalEntrega);
  Q_LocalEntrega->Open();
}

// Reads the query's current row and does not look for the place itself, so the caller has to
// position the query first. With Mostra false, or with no row to read, the four labels are
// emptied.
void TF_DigitacaoPedidoDetalhe::MostraLocalEntrega(bool Mostra) {
  const std::pair<TLabel *, const char *> rotulos[] = {{lb_bairro_local_entrega, "BAIRRO_LOCAL_ENTREGA"},
                                                       {lb_cidade_local_entrega, "CIDADE_LOCAL_ENTREGA"},
                                                       {lb_cep_local_entrega, "CEP_LOCAL_ENTREGA"},
                                                       {lb_uf_local_entrega, "UF_LOCAL_ENTREGA"}};
  const bool comLinha = Mostra && Q_LocalEntrega->Active() && !Q_LocalEntrega->IsEmpty();
  for (auto [rotulo, campo] : rotulos)
    rotulo->SetCaption(comLinha ? Q_LocalEntrega->FieldByName(campo)->AsString() : QString());
}

void TF_DigitacaoPedidoDetalhe::AbreLocalEntrega() {
  // A stored place key means another address is in use; null means the client's main address.
  // EscolheLocalEntrega keeps to this rule by clearing the field.
  const bool outro = !MainTable->FieldByName("SEQUENCIAL_LOCAL_ENTREGA")->IsNull();
  // The filter is left at 0 even when the order has a place, so that the combo can offer the
  // client's other places too.
  ReabreLocalEntrega(0, outro ? 1 : 0);
  MarcaLocalEntrega(outro);
  // Locate moves the query to the order's own place, which MostraLocalEntrega then reads.
  if (outro && Q_LocalEntrega->Locate("SEQUENCIAL_LOCAL_ENTREGA",
                                      MainTable->FieldByName("SEQUENCIAL_LOCAL_ENTREGA")->Value(), {}))
    MostraLocalEntrega(true);
  else
    MostraLocalEntrega(outro);
}

// Exactly one of the two boxes is ticked; the place's combo and lookup follow "Outro".
void TF_DigitacaoPedidoDetalhe::MarcaLocalEntrega(bool Outro) {
  check_enderecoprincipal->SetChecked(!Outro);
  check_outro->SetChecked(Outro);
  // While another place is in use the main address box is locked, and the way back is to untick
  // "Outro", which stays enabled in both states.
  check_enderecoprincipal->SetEnabled(!Outro);
  check_outro->SetEnabled(true);
  DBLookupComboBox2->SetEnabled(Outro);
  B_Local_Entrega->SetEnabled(Outro);
}

// Applies a change made by the user in either box. The query is reopened first because the mode
// decides whether the combo's list carries the addresses.
void TF_DigitacaoPedidoDetalhe::EscolheLocalEntrega(bool Outro) {
  ReabreLocalEntrega(0, Outro ? 1 : 0);
  MarcaLocalEntrega(Outro);
  // Going back to the main address drops the place from the order as well as from the combo;
  // otherwise AbreLocalEntrega would treat the order as having another place the next time it is
  // opened.
  if (!Outro) {
    if (Editando()) MainTable->FieldByName("SEQUENCIAL_LOCAL_ENTREGA")->Clear();
    DBLookupComboBox2->SetKeyValue({});
  }
  // Right after "Outro" is ticked there may be no key in the combo yet, and the labels then stay
  // empty until a place is chosen.
  MostraLocalEntrega(Outro && !DBLookupComboBox2->KeyValue().isNull());
}

// The two boxes are opposites, so this one passes its negated state: unticking the main address is
// the same as ticking "Outro".
void TF_DigitacaoPedidoDetalhe::check_enderecoprincipalClick(TComponent *) {
  EscolheLocalEntrega(!check_enderecoprincipal->Checked());
}

void TF_DigitacaoPedidoDetalhe::check_outroClick(TComponent *) { EscolheLocalEntrega(check_outro->Checked()); }

void TF_DigitacaoPedidoDetalhe::DBLookupComboBox2Exit(TComponent *) {
  const QVariant chave = DBLookupComboBox2->KeyValue();
  // Locate does double duty: it says whether the place exists in the list and moves the query to
  // it for the labels. It is skipped for a null key, and a key that is not found empties the
  // labels.
  MostraLocalEntrega(!chave.isNull() && Q_LocalEntrega->Locate("SEQUENCIAL_LOCAL_ENTREGA", chave, {}));
}

void TF_DigitacaoPedidoDetalhe::B_Local_EntregaClick(TComponent *) {
  TQuery *m = MainTable;
  // The search is limited to the client's own places, so without a client there is nothing to look
  // up and the focus goes to the first client control that can take it.
  if (m->FieldByName("CODIGO_CLIENTE")->IsNull()) {
    MessageDlg("É necessário informar o Cliente!", mtWarning, {mbOK});
    if (DBEdit4->CanFocus()) SetActiveControl(DBEdit4);
    else if (Panel_AgenteCliente->CanFocus()) SetActiveControl(Panel_AgenteCliente);
    return;
  }
  if (DBLookupComboBox2->CanFocus()) SetActiveControl(DBLookupComboBox2);
  QVariant local;
  // The client's code is turned into an integer before it goes into the text, because arg() on a
  // double keeps six significant digits: 1234567 would be written as 1.23457e+06. As an integer it
  // is written in full.
  F_PesquisaGlobal5->Open(QString("SELECT L.SEQUENCIAL_LOCAL_ENTREGA \"Local\", L.ENDERECO \"Endereço\", L.NUMERO"
                                  " \"Número\", L.BAIRRO \"Bairro\", L.CIDADE \"Cidade\"\n"
                                  "  FROM KOVRA_FIN.CLIENTE C JOIN KOVRA_FIN.LOCAL_ENTREGA L"
                                  " ON L.CODIGO_CLIENTE = C.CODIGO_CLIENTE WHERE C.CODIGO_CLIENTE = %1")
                              .arg(qint64(m->FieldByName("CODIGO_CLIENTE")->AsFloat())),
                          1, local, {}, pgWordSearch, 3, 1);
  // A null result means no place was picked, and the order is left as it was.
  if (local.isNull()) return;
  // The field can be written only in edit mode, and the lookup may be used while the order is
  // merely being browsed.
  if (!Editando()) m->Edit();
  m->FieldByName("SEQUENCIAL_LOCAL_ENTREGA")->SetValue(local);
  // Reopens the list narrowed to the chosen place. This comes before the key is set, so that the
  // combo and the handler called last find the row and fill the labels from it.
  ReabreLocalEntrega(local, 1);
  DBLookupComboBox2->SetKeyValue(local);
  DBLookupComboBox2Exit(DBLookupComboBox2);
}

// ---- the customer's order number ----------------------------------------------------------

void TF_DigitacaoPedidoDetalhe::DBEdit12Exit(TComponent *) {
  const QString pedidoCliente = MainTable->FieldByName("PEDIDO_CLIENTE")->AsString();
  // An empty number is not written by this route, so clearing the edit does not erase the number
  // in the table from here.
  if (pedidoCliente.isEmpty() || !permiteAlterarPedidoCliente()) return;
  // a derived order takes its customer's number at once, outside its own save
  auto q = NovaConsulta("update kovra_ven.pedido  \n   set PEDIDO_CLIENTE = :PEDIDO_CLIENTE \n"
                        " where sequencial_pedido = :sequencial_pedido ");
  q->ParamByName("PEDIDO_CLIENTE")->SetAsString(pedidoCliente);
  q->ParamByName("sequencial_pedido")->SetAsFloat(MainTable->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat());
  q->ExecSQL();
}

// ---- export port ----------------------------------------------------------------------------

void TF_DigitacaoPedidoDetalhe::b_portoClick(TComponent *) {
  Pesquisa(DBEdit14,
           "SELECT SEQUENCIAL_PORTO \"Código\", DESCRICAO \"Descrição\", UF \"UF\" FROM KOVRA_VEN.PORTO ORDER BY 2", 1,
           1, 2);
}

void TF_DigitacaoPedidoDetalhe::DBEdit14Exit(TComponent *) {
  // A blank code or an order that is not being edited leaves the port's name as it is.
  if (DBEdit14->Text().trimmed().isEmpty() || !Editando()) return;
  // The name is copied into the order's own DESCRICAO_PORTO, the field shown beside the lookup
  // button, so the code and its description stay in step.
  MainTable->FieldByName("DESCRICAO_PORTO")
      ->SetValue(RetornaCampo("KOVRA_VEN.PORTO", "DESCRICAO", "SEQUENCIAL_PORTO", {},
                              MainTable->FieldByName("SEQUENCIAL_PORTO")->AsString()));
}

// ---- freight ----------------------------------------------------------------------------------

void TF_DigitacaoPedidoDetalhe::buscaModalidadeFretePadrao() {
  TQuery *m = MainTable;
  Q_ModalidadePadrao->Close();
  // Either key may be null on a new order. Because the SQL uses left joins, a missing client
  // simply leaves the company's default as the one that can be flagged.
  Vincula(Q_ModalidadePadrao, "CODIGO_EMPRESA", m->FieldByName("CODIGO_EMPRESA")->Value());
  Vincula(Q_ModalidadePadrao, "CODIGO_CLIENTE", m->FieldByName("CODIGO_CLIENTE")->Value());
  Q_ModalidadePadrao->Open();
  // The list is reloaded for any order, but a default is applied only to one being inserted, so
  // opening an existing order never replaces its stored modality.
  if (m->State() != dsInsert || Q_ModalidadePadrao->IsEmpty()) return;
  // Flagged modalities sort first and then by code, so this row is the lowest flagged code, or the
  // lowest code overall when none is flagged.
  Q_ModalidadePadrao->First();
  m->FieldByName("CODIGO_MODALIDADE_FRETE")->SetValue(Q_ModalidadePadrao->FieldByName("CODIGO_MODALIDADE_FRETE")->Value());
  // The SQL gives a charge of 1 only on the row of the client's own modality; on other rows, such
  // as the company's default, it is 0.
  const int cobrar = Q_ModalidadePadrao->FieldByName("COBRAR_FRETE_VENDA")->AsInteger();
  // The modality has to be in the order's field by now, since this method reads it from there and
  // not from the combo.
  dblkModalidadeFreteCloseUp(dblkModalidadeFrete);
  if (chkCobrarFrete->Enabled() || !chkCobrarFrete->ReadOnly()) {
    m->FieldByName("COBRAR_FRETE_VENDA")->SetAsInteger(cobrar == 1 ? 1 : 0);
    cxDBCheckBox1PropertiesChange(chkCobrarFrete);
  }
}

void TF_DigitacaoPedidoDetalhe::dblkModalidadeFreteCloseUp(TComponent *) {
  TQuery *m = MainTable;
  const int modalidade = m->FieldByName("CODIGO_MODALIDADE_FRETE")->AsInteger();
  // Only modalities 0 and 3 let the freight be charged to the client. With modality 1, for
  // example, the charge becomes 0, its box is disabled, and the call at the end makes the freight
  // value read-only and zero.
  if (modalidade != 0 && modalidade != 3) {
    if (Editando()) m->FieldByName("COBRAR_FRETE_VENDA")->SetAsInteger(0);
    chkCobrarFrete->SetEnabled(false);
  } else if (m->FieldByName("FECHADO")->AsInteger() == 0) {
    // The box is released only while the order is open. For a closed order with modality 0 or 3 it
    // keeps the state it already had.
    chkCobrarFrete->SetEnabled(true);
  }
  // Has to come last, because it reads the COBRAR_FRETE_VENDA that may just have been set to 0.
  cxDBCheckBox1PropertiesChange(chkCobrarFrete);
}

void TF_DigitacaoPedidoDetalhe::cxDBCheckBox1PropertiesChange(TComponent *) {
  TQuery *m = MainTable;
  // The decision rests on the order's field and not on the box that was clicked, which is why
  // other methods can call this after changing the field themselves.
  if (m->FieldByName("COBRAR_FRETE_VENDA")->AsInteger() != 1) {
    DBEdit_ValorFrete->SetReadOnly(true);
    DBEdit_ValorFrete->SetColor(clBtnFace);
    // Zero is written only over a positive value, so an order that already has no freight is not
    // touched needlessly.
    if (Editando() && m->FieldByName("VALOR_FRETE")->AsFloat() > 0) m->FieldByName("VALOR_FRETE")->SetAsFloat(0);
  } else if (m->FieldByName("FECHADO")->AsInteger() == 0) {
    // The value can be typed only when the freight is charged and the order is still open; a
    // closed order never has its edit unlocked here.
    DBEdit_ValorFrete->SetReadOnly(false);
    DBEdit_ValorFrete->SetColor(clWhite);
  }
}
