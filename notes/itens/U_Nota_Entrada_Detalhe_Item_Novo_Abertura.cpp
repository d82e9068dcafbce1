// The opening: every state the editing of this item depends on is decided afresh, since the
// screen lives as long as the header and keeps its controls from the last item.
#include "U_Nota_Entrada_Detalhe_Item_Novo.h"

#include "U_KOVRA.h"
#include "U_Nota_Entrada_Detalhe_Novo.h"
#include "U_ImpostoMonofasico.h"

#include <Graphics.h>

namespace {

// Enabled state and colour are set together here, so a greyed edit is also a locked one. A caller
// that uses SetEnabled alone leaves the colour from the last call in place. ReadOnly is not
// touched.
void Pinta(TWinControl *c, bool Ativo) {
  c->SetEnabled(Ativo);
  c->SetColor(Ativo ? clWindow : clMenu);
}

}  // namespace

// The steps run from wide to narrow: flags are cleared, whole panels are switched on, then single
// controls are cut back by item state, category and stock movement, and a closed note is locked
// near the end. Later steps override earlier ones on the same control, so moving a step can change
// the result. The situation exits run last because they work on the flags and fields prepared
// above.
void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::FormShow(TComponent *Sender) {
  TQuery *item = MainTable;
  const bool novo = item->State() == dsInsert;
  const QString situacao = Nota("SITUACAO")->AsString();
  // F and O make the note closed; C and R only add to bloqueada, which is used solely in step 3 to
  // skip both of its branches. The lock near the end tests fechada alone.
  const bool fechada = situacao == "F" || situacao == "O";
  const bool bloqueada = fechada || situacao == "C" || situacao == "R";
  paisEmpresa = -1;  // read again for this item

  // the sharing's columns are this screen's own
  for (const char *c : {"DIFAL_BASE_ICMS_DESTINO", "DIFAL_VALOR_ICMS_INICIO", "DIFAL_VALOR_ICMS_DESTINO",
                        "DIFAL_VALOR_COMBATE_POBREZA"})
    Item(c)->SetDisplayFormat(",0.00");
  // Rates carry no thousands mark, unlike the amounts above: 1234.5 shows as 1234.50 here, while
  // the leading comma of the other format groups the digits.
  for (const char *c : {"DIFAL_ALIQUOTA_ICMS_DESTINO", "DIFAL_ALIQUOTA_REDUCAO_DESTINO", "DIFAL_PERCENTUAL_PARTILHA",
                        "DIFAL_ALIQUOTA_INTERESTADUAL", "DIFAL_PERCENTUAL_POBREZA"})
    Item(c)->SetDisplayFormat("0.00");
  // 1
  ValorUnitarioAntigo = Item("VALOR_UNITARIO")->AsFloat();
  // Stays down until step 9 raises it, so ConfiguraICMSDestacado runs with it false and
  // verifica_situacao with it true.
  executaVerificaSituacao = false;
  V_Codigo_TipoTributacao = V_CodigoTipoTributacao = V_Diferimento = V_CodigoTipoReducao = 0;
  V_CodigoSituacaoTributaria.clear();
  vCalculaQtdeEstoque = true;
  V_CteDifal = CteTemDifal();
  V_TributacaoMonofasica = V_SituacaoTributariaIcmsOrigemMonofasica = false;
  V_Categoria_CreditaICMS = V_Categoria_CreditaIPI = 0;
  aliq_New = Item("ICMS")->AsFloat();
  Novo = false;
  aplicacaoDiretaAoAbrir = Item("APLICACAO_DIRETA")->AsInteger() == 1;

  // 2: the stock quantity is typed unless the note's reports hold items shipped loose
  bool boletimSolto = false;
  if (detalhe->vInformarQtdeAuxMovEstoque == 1) {
    detalhe->Q_ItemPedidoBO->Close();
    detalhe->Q_ItemPedidoBO->ParamByName("SEQUENCIAL_NOTA_ENTRADA")->SetAsFloat(Nota("SEQUENCIAL_NOTA_ENTRADA")->AsFloat());
    detalhe->Q_ItemPedidoBO->Open();
    boletimSolto = !detalhe->Q_ItemPedidoBO->IsEmpty();
  }

  // 3
  if (Nota("IMPORTADA")->AsInteger() == 1 && !bloqueada) {
    // Both panels go off first and the three exceptions are switched back on afterwards; in the
    // other order the walk over the panels could undo them. DBEdit19 is decided again in step 16.
    HabilitaControles(pnlCodigo, false);
    HabilitaControles(pnlValores, false);
    DBLookupComboBox1->SetEnabled(true);
    DBLookupComboBox1->SetReadOnly(false);
    for (TDBEdit *e : {DBEdit19, edtValorIPI}) {
      e->SetEnabled(true);
      e->SetReadOnly(false);
    }
  } else if (!bloqueada) {
    // the code line and the values panel lie within the upper area: its walk switches them on
    for (TWinControl *c : std::initializer_list<TWinControl *>{Panel1, gbTributacao, gbEstoque, PageControl1})
      HabilitaControles(c, true);
  }

  // 4: a country-5860 company works with the IVA tab
  const bool iva = EmpresaIVA();
  for (TDBCheckBox *c : {chkCreditaICMS, chkCreditaIPI, chkCreditaPIS, chkCreditaCOFINS, chkCreditaICMSST, chkCreditaDifal})
    c->SetVisible(!iva);
  // Both layouts are written out on each opening, since the controls keep their last positions.
  // The label sits 4 pixels below the top of its edit in either one (17 and 13, or 68 and 64), so
  // move the two together.
  lblCustoMedio->SetTop(iva ? 17 : 68);
  edtCustoMedio->SetTop(iva ? 13 : 64);
  gbEstoque->SetHeight(iva ? 45 : 89);
  for (TTabSheet *t : {tsICMS, tsICMSST, tsIPI, tsPisCofins, tsISS}) t->SetTabVisible(!iva);
  tsIVA->SetTabVisible(iva);
  // Set after the tabs' visibility, so that the page chosen is one that is showing.
  pgcImpostos->SetActivePage(iva ? tsIVA : tsICMS);

  // 5
  {
    auto c = NovaConsulta("SELECT NVL(CREDITA_ICMS, 0) CREDITA_ICMS, NVL(CREDITA_IPI, 0) CREDITA_IPI "
                          "FROM KOVRA_MAT.CATEGORIA_NOTA_ENTRADA WHERE CATEGORIA = :C",
                          {{"C", Nota("SEQUENCIAL_CATEGORIA_ENTRADA")->Value()}});
    c->Open();
    // NVL covers a category with null flags; a category that is not found leaves both values at
    // the 0 given in step 1.
    if (!c->IsEmpty()) {
      V_Categoria_CreditaICMS = c->FieldByName("CREDITA_ICMS")->AsInteger();
      V_Categoria_CreditaIPI = c->FieldByName("CREDITA_IPI")->AsInteger();
    }
  }
  // 6
  if (Editando() && Item("ALIQUOTA_ESTADO_ORIGEM")->AsString().trimmed().isEmpty() &&
      Item("ALIQUOTAESTADOORIGEM")->AsFloat() > 0)
    Item("ALIQUOTA_ESTADO_ORIGEM")->SetAsFloat(Item("ALIQUOTAESTADOORIGEM")->AsFloat());
  // 7, 11
  quantidade_Old = Item("QUANTIDADE_CONVERSAO")->AsFloat();
  Cfop_Old = Item("CODIGO_NATUREZA_OPERACAO")->AsFloat();
  sit_trib_Old = Item("CODIGO_SITUACAO_TRIBUTARIA")->AsString();
  sitTribIPIOld = Item("SITUACAO_TRIBUTARIA_IPI")->AsString();
  sit_trib_pis_cofins_old = Item("SITUACAO_TRIBUTARIA_PIS")->AsString();
  // 8
  V_CodigoTipoTributacao =
      Item("CODIGO_SITUACAO_TRIBUTARIA")->AsString().trimmed().isEmpty() ? -1 : Item("CODIGO_TIPO_TRIBUTACAO")->AsInteger();
  // The type is -1 when the tax situation is blank, which keeps that case apart from a filled
  // situation whose type is 0.
  ConfiguraICMSDestacado(V_CodigoTipoTributacao);

  // 9, 10
  executaVerificaSituacao = true;
  Q_Categoria->Close();
  Q_Categoria->Open();
  // Answers 0 when the category query has no row, so each test against 1 fails and the optional
  // parts stay hidden. It reads the query at the moment of the call, so Q_Categoria has to stay
  // open on this row through step 32.
  auto categoria = [this](const char *c) { return Q_Categoria->IsEmpty() ? 0 : Q_Categoria->FieldByName(c)->AsInteger(); };
  for (TDBCheckBox *pauta : {ckbBaseICMSPauta, ckbBaseICMSSTPauta})
    pauta->SetVisible(categoria("SOLICITAR_BOLETIM_OCORRENCIA") == 1);
  // Only a stored item under edit is checked; one being inserted, or merely browsed, skips this.
  if (item->State() == dsEdit) {
    verifica_situacao(Item("CODIGO_SITUACAO_TRIBUTARIA")->AsString(), Item("SITUACAO_TRIBUTARIA_IPI")->AsString(),
                      Item("SITUACAO_TRIBUTARIA_PIS")->AsString(), false, false, false, false, false, false, false,
                      false, false, false, false);
    HabilitaCamposObsLivros(Item("IMPRIME_OBS_LIVROS")->AsInteger() == 1);
  }
  // 12
  V_TributacaoMonofasica = V_SituacaoTributariaIcmsOrigemMonofasica =
      SituacaoMonofasica(Item("CODIGO_SITUACAO_TRIBUTARIA")->AsString());
  ConfiguraAbaMonofasica(ProdutoMonofasico());

  // 14, 15
  if (!novo) cbTipoAplicacao->SetEnabled(true);
  DBEdit1->SetEnabled(true);
  if (detalhe->solicita_boletim_ocorrencia == 0) {
    Pinta(DBEdit11, novo);
    b_almoxarifado->SetEnabled(novo);
  }
  // 16: without stock movement, order or report there is nothing to count or price
  const bool semMovimento = detalhe->Estoque == 0 && !(detalhe->Q_Ordem_Compra_Entregue->Active() &&
                                                        !detalhe->Q_Ordem_Compra_Entregue->IsEmpty()) &&
                            !(detalhe->Q_BO->Active() && !detalhe->Q_BO->IsEmpty());
  // An order or report query counts only when it is open and has rows. With Estoque 0, the order
  // query closed and one report row found, semMovimento is false and the five edits stay on.
  for (TDBEdit *e : {DBEdit19, DBEdit13, edtValorUnitario, DBEdit12, DBEdit17}) Pinta(e, !semMovimento);
  if (semMovimento && Editando())
    for (const char *c : {"QUANTIDADE_CAIXA", "QUANTIDADE_CONVERSAO", "QUANTIDADE_UND", "VALOR_UNITARIO_ITEM",
                          "PERCENTUAL_DESCONTO_ITEM", "VALOR_DESCONTO_ITEM"})
      Item(c)->SetAsFloat(0);
  // 17
  const bool grade = RetornaConfiguracao("compra_grade").toInt() == 1;
  // A setting that is not a number converts to 0 and counts as off. A new item takes the other
  // branch even with the grid on, so its material can still be typed.
  if (grade && !novo) {
    Pinta(DBEdit1, false);
    b_fornecedor->SetEnabled(false);
  } else {
    Pinta(DBEdit1, true);
    b_fornecedor->SetEnabled(!Item("CODIGO_MATERIAL")->ReadOnly());
  }
  // 18
  if (novo) {
    HabilitaCamposObsLivros(false);
    dbCheckImprimeObsLivros->SetEnabled(false);
  }
  // 19
  if (DBEdit1->Enabled() && !Item("CODIGO_MATERIAL")->ReadOnly()) FirstTabField = DBEdit1;
  else if (DBEdit11->Enabled()) FirstTabField = DBEdit11;
  else if (DBEdit13->Enabled()) FirstTabField = DBEdit13;
  // FirstTabField depends on the enabled states settled in steps 14 to 18, so it is chosen after
  // them and before the inherited opening. What follows acts on whatever state that opening
  // leaves.
  TF_Nota_Entrada_Detalhe_Item_Novo::FormShow(Sender);
  // 20
  if (Editando() && Item("UTILIZACAO")->AsString().isEmpty()) Item("UTILIZACAO")->SetAsString("C");
  // 21
  ReabreUnidades();
  // 23, 25
  tsLote->SetTabVisible(LoteVisivel());
  ReabreLotes();
  ClickAdiciona = false;
  ConfiguraLotesPorOrigem(Nota("ORIGEM")->AsString() == "R");
  // 24
  const bool caixas = categoria("UTILIZA_QUANTIDADE_CAIXA") == 1;
  DBEdit19->SetVisible(caixas);
  lblCaixas->SetVisible(caixas);
  // 26: only a service takes free details
  bool servico = false;
  if (!novo) {
    auto m = NovaConsulta("SELECT TIPO_MATERIAL FROM KOVRA_MAT.MATERIAL WHERE CODIGO_MATERIAL = :M",
                          {{"M", Item("CODIGO_MATERIAL")->AsFloat()}});
    m->Open();
    servico = !m->IsEmpty() && m->Fields(0)->AsString() == "S";
  }
  // A new item has no material to look up, so it starts with the memo locked, as does a material
  // that is not found.
  DBMemo1->SetEnabled(servico);
  DBMemo1->SetColor(servico ? clWindow : clMenu);
  // 27
  PosicionaPaineisCodigo();
  // 28
  if (Editando()) VerificaAplicacaoDiretaMaterial();
  // 29
  gbTributacao->SetVisible(Nota("CODIGO_PAIS")->AsInteger() == 55 || iva);
  // 30, 34, 11 (the asset codes)
  MostraAbaPatrimonio();
  // 13, 21, 22, 31: the distribution's rows and totals, its tab first when shown
  MostraAbaDistribuicao(categoria("OBJETO_CUSTO_ITEM_NOTA_ENTRADA") != 0);
  if (TabSheet2->TabVisible()) PageControl1->SetActivePage(TabSheet2);
  // 32, 37
  MostraAbaImportacao(categoria("IMPORTACAO") == 1);
  // the retention's fields and totals
  MostraAbaPrevidencia();
  // an item opened on its batch page has entered it: no tab change is left to the clerk
  if (!fechada && item->State() == dsEdit && PageControl1->ActivePage() == tsLote && LoteVisivel()) tsLoteShow(false);
  // 33
  for (TLabel *l : {lblDetalhesPrincipal, lblDetalhesAdicional}) l->SetEnabled(!fechada);
  if (fechada) {
    // This has to follow the enabling steps above, or they would reopen a closed note. Any later
    // step that enables a control must test fechada itself, as the discount edits do.
    for (TWinControl *c : std::initializer_list<TWinControl *>{Panel1, gbTributacao, gbEstoque, PageControl1})
      HabilitaControles(c, false);
    chkNaoConsideraDesconto->SetEnabled(false);
  } else {
    chkNaoConsideraDesconto->SetEnabled(true);
  }
  for (TComponent *c : std::initializer_list<TComponent *>{B_Novo, B_Grava})
    static_cast<TControl *>(c)->SetEnabled(!fechada);
  Novo1->SetEnabled(!fechada);
  Grava1->SetEnabled(!fechada);
  // 35
  btnDespesa->SetEnabled(b_exc_obj_custo_empenho->Enabled());
  // 36
  AjustaForm();
  validaBaseCiap = true;
  // 38: a discount typed on the note leaves none to the items
  const bool descontoItem = !detalhe->DBEdit8->Enabled() || Nota("DESCONTOS")->AsFloat() == 0;
  // With DBEdit8 enabled and 50 in the note's DESCONTOS both edits are locked; with 0 there they
  // open, unless the note is closed.
  DBEdit12->SetEnabled(descontoItem && !fechada);
  DBEdit17->SetEnabled(descontoItem && !fechada);
  // 39
  const bool digitaEstoque = detalhe->vInformarQtdeAuxMovEstoque == 1 && !boletimSolto;
  // With vInformarQtdeAuxMovEstoque at 1 and no report rows, the quantity is typed and the
  // calculation is off. With the setting at 0, or with rows found, it is calculated and DBEdit21
  // is read-only.
  vCalculaQtdeEstoque = !digitaEstoque;
  DBEdit21->SetReadOnly(!digitaEstoque);
  DBEdit21->SetTabStop(digitaEstoque);
  DBEdit21->SetColor(digitaEstoque ? clWindow : clBtnFace);
  if (digitaEstoque) {
    // Overrides the visibility step 24 gave from the category, so it must come after it.
    DBEdit19->SetVisible(false);
    lblCaixas->SetVisible(false);
    if (Editando()) Item("QUANTIDADE_CAIXA")->Clear();
  }
  // 40
  for (TDBCheckBox *c : {chkLiberadaBaseICMS, chkLiberadoICMS, chkLiberadoIPI, chkLiberadoPIS, chkLiberadoCOFINS,
                         chkLiberadoISS})
    chkLiberadoICMSClick(c);
  // Focus can't go to a disabled or hidden control, hence the tests before it is set.
  if (DBEdit1->CanFocus() && DBEdit1->Enabled() && !Item("CODIGO_MATERIAL")->ReadOnly()) SetActiveControl(DBEdit1);
  CKLIBERABASEDIFClick(CKLIBERABASEDIF);
  chkLiberadoICMSClick(chkLiberadaValorDesoneracao);
  // 41: the situations' exits once, so that the computed fields start consistent. An exit that
  // refuses has said why and put the focus on its field; one that fails (a complement chain
  // that comes back to a note) is shown, and the item still opens for the clerk to see it.
  for (auto saida : {&TF_Nota_Entrada_Detalhe_Item_Novo_Tela::DBEdit20Exit,
                     &TF_Nota_Entrada_Detalhe_Item_Novo_Tela::DBEdit38Exit,
                     &TF_Nota_Entrada_Detalhe_Item_Novo_Tela::DBEdit51Exit}) {
    // Each exit has its own try, so one that fails does not keep the next from running. EAbort
    // descends from Exception and must be caught first, or a silent refusal would be shown as an
    // error. The exits get a null Sender and can't rely on it.
    try {
      (this->*saida)(nullptr);
    } catch (const EAbort &) {
    } catch (const Exception &e) {
      Application->HandleException(this, e);
    }
  }
  HabilitaAbaDifal();
  VerificaModoImpostoAutomatico();
  AtualizaICMSDestacado();
  ConfiguraCamposDesoneracao();
  edtValorDifal->SetEnabled(false);
  edtValorDifal->SetColor(clMenu);
  // The material is recorded before the differential is worked out, so both refer to the same
  // item.
  materialDoDifal = Item("CODIGO_MATERIAL")->AsFloat();
  AtualizaDiferencialAliquota();
}
