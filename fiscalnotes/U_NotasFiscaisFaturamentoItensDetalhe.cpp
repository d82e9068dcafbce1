/*
 * Shows one item of an outgoing invoice for fiscal correction and writes the changes straight to
 * the editor's Q_Item_Saida row, so the form keeps no copy of the item. The constructor builds the
 * controls and ties their exit events to the recalculation methods; FormShow then loads the
 * per-item state those methods compare against. A change of tax situation goes through
 * verifica_situacao, which opens, closes and zeroes fields, and then to either the ordinary or the
 * single-phase ICMS calculation. The tax arithmetic itself sits in shared routines that get their
 * inputs from the row and the invoice header. Batches of the item are kept in a separate cached
 * query, whose weights also feed the header's net weight.
 */
#include "U_NotasFiscaisFaturamentoItensDetalhe.h"

#include "C_FormKit.h"
#include "C_PesquisaGlobal5.h"
#include "U_KOVRA.h"
#include "U_NotasFiscaisAbaIcms.h"
#include "U_NotasFiscaisDetalhe.h"
#include "U_NotasFiscaisItemCalculo.h"
#include "U_ImpostoItem.h"
#include "U_ImpostoMonofasico.h"
#include "U_ImpostoDesoneracao.h"

#include <Dialogs.h>
#include <Graphics.h>
#include <SysUtils.h>

TF_NotasFiscaisFaturamentoItensDetalhe *F_NotasFiscaisFaturamentoItensDetalhe = nullptr;

namespace {

// Insert counts as editing too. The handlers test this before they write, because a dataset field
// can be assigned only in one of these two states.
bool Editando(TDataSet *d) { return d->State() == dsEdit || d->State() == dsInsert; }

}  // namespace

// Editor must already own its DS_Item_Saida, since the controls are bound to it here. The event
// lambdas capture the form and call Item() when they run, so they work on the row the editor
// stands on at that moment, not on the one present at construction.
TF_NotasFiscaisFaturamentoItensDetalhe::TF_NotasFiscaisFaturamentoItensDetalhe(TComponent *AOwner,
                                                                               TF_NotasFiscaisDetalhe *Editor)
    : TF_DetailGrid5(AOwner), editor(Editor) {
  SetName("F_NotasFiscaisFaturamentoItensDetalhe");
  SetCaption("Detalhes Item Saída - Faturamento");
  SetBounds(0, 0, 643, 456);
  B_Novo->SetVisible(false);
  Novo1->SetVisible(false);
  TDataSource *ds = editor->DS_Item_Saida;
  const auto edit = EditsDoItem(this, ds);

  DBEditProduto = edit(this, "DBEditProduto", "Produto", "CODIGO_PRODUTO", 8, 44, 80);
  b_produto = CriaLupaDetalhe(this, this, "b_produto", DBEditProduto);
  b_produto->SetEnabled(false);
  DBTextProduto = CriaTextoDetalhe(this, this, "DBTextProduto", ds, "DESCRICAO_PRODUTO", 118, 44, 500);
  DBEditQuantidade = edit(this, "DBEditQuantidade", "Quantidade", "QUANTIDADE", 8, 88, 100);
  DBEditPeso = edit(this, "DBEditPeso", "Peso", "PESO", 126, 88, 100);
  DBEditValorUnitario = edit(this, "DBEditValorUnitario", "Valor Unitário", "VALOR_UNITARIO", 244, 88, 100);
  DBEditValorTotal = edit(this, "DBEditValorTotal", "Valor Total", "VALOR_TOTAL", 362, 88, 110);
  for (TDBEdit *e : {DBEditProduto, DBEditQuantidade, DBEditPeso, DBEditValorUnitario, DBEditValorTotal}) TravaEditDetalhe(e);
  DBEditNCM = edit(this, "DBEditNCM", "NCM", "CODIGO_NCM", 490, 88, 100);
  DBEditNatureza = edit(this, "DBEditNatureza", "Natureza de Operação", "CODIGO_NATUREZA_OPERACAO", 8, 132, 60, 200);
  b_natureza = CriaLupaDetalhe(this, this, "b_natureza", DBEditNatureza);
  DBTextNatureza = CriaTextoDetalhe(this, this, "DBTextNatureza", ds, "NOME_NATUREZA_OPERACAO", 98, 132, 500);

  PageControl1 = CreateControl<TPageControl>(this, this, "PageControl1");
  PageControl1->SetBounds(4, 170, 630, 246);
  TabICMS = CriaAba(this, PageControl1, "TabICMS", "ICMS");
  TabPisCofins = CriaAba(this, PageControl1, "TabPisCofins", "PIS/COFINS");
  TabStRetido = CriaAba(this, PageControl1, "TabStRetido", "ICMS ST Retido");
  TabDifal = CriaAba(this, PageControl1, "TabDifal", "DIFAL");

  // The last list hands over the form's own members for the shared builder to fill. It has to run
  // before the handlers further down are attached, because b_situacao, DBEditBase, DBEditReducao
  // and the ST edits get their values here.
  CriaAbaIcms(this, TabICMS, ds, {"ALIQUOTA_REDUCAO", "VALOR_DESONERACAO_ICMS", "ALIQUOTA_REDUCAO_ICMS_ST", 399},
              {[this] { return Item(); }, &situacaoTributariaICMSAnterior, [this] { SituacaoExit(); },
               [this] { CalculaDesoneracao(); }},
              {DBEditSituacao, b_situacao, DBTextSituacao, DBEditBase, DBEditAliquota, DBEditReducao, DBEditDiferido,
               DBEditValorIcms, Desoneracao, DBEditBaseSt, DBEditAliquotaSt, DBEditReducaoSt, DBEditValorSt});

  DBEditSituacaoPis = edit(TabPisCofins, "DBEditSituacaoPis", "Situação PIS/COFINS", "SITUACAO_TRIBUTARIA_PIS", 8, 20, 50, 200);
  b_situacao_pis = CriaLupaDetalhe(this, TabPisCofins, "b_situacao_pis", DBEditSituacaoPis);
  DBEditBasePis = edit(TabPisCofins, "DBEditBasePis", "Base PIS", "BASE_CALCULO_PIS", 8, 64, 100);
  DBEditAliquotaPis = edit(TabPisCofins, "DBEditAliquotaPis", "Aliq. PIS %", "ALIQUOTA_PIS", 126, 64, 60);
  DBEditValorPis = edit(TabPisCofins, "DBEditValorPis", "Valor PIS", "VALOR_PIS_NFE", 244, 64, 100);
  DBEditBaseCofins = edit(TabPisCofins, "DBEditBaseCofins", "Base COFINS", "BASE_CALCULO_COFINS", 8, 118, 100);
  DBEditAliquotaCofins = edit(TabPisCofins, "DBEditAliquotaCofins", "Aliq. COFINS %", "ALIQUOTA_COFINS", 126, 118, 60);
  DBEditValorCofins = edit(TabPisCofins, "DBEditValorCofins", "Valor COFINS", "VALOR_COFINS_NFE", 244, 118, 100);

  NaturezaReceita = CriaCamposNaturezaReceita(this, TabPisCofins, ds, 8, 162);

  // The null row in front gives the lookup an empty entry, so a format already chosen can be taken
  // back to null. Its casts give that row column types for the union with the view.
  Q_Formato = ConsultaNomeada(this, "Q_Formato",
                              "SELECT CAST(NULL AS NUMERIC) CODIGO, CAST(NULL AS VARCHAR(60)) DESCRICAO FROM DUAL\n"
                              "UNION ALL\nSELECT CODIGO, DESCRICAO FROM KOVRA_FIS.VW_FORMATO_ICMS_ST_RETIDO");
  DS_Formato = new TDataSource(this);
  DS_Formato->SetName("DS_Formato");
  DS_Formato->SetDataSet(Q_Formato);
  gbSemAproveitamento = CreateControl<TGroupBox>(this, TabStRetido, "gbSemAproveitamento");
  gbSemAproveitamento->SetCaption("Sem Aproveitamento de Crédito");
  gbSemAproveitamento->SetBounds(8, 8, 606, 120);
  CriaRotulo(this, gbSemAproveitamento, "lbllkpFormato", "Formato", 8, 18, 200);
  lkpFormato = CreateControl<TDBLookupComboBox>(this, gbSemAproveitamento, "lkpFormato");
  lkpFormato->SetDataSource(ds);
  lkpFormato->SetDataField("FORMATO_ICMS_ST_RETIDO");
  lkpFormato->SetListSource(DS_Formato);
  lkpFormato->SetKeyField("CODIGO");
  lkpFormato->SetListField("DESCRICAO");
  lkpFormato->SetBounds(8, 34, 220, 22);
  DBEditBaseStRetido = edit(gbSemAproveitamento, "DBEditBaseStRetido", "Base ST Retido", "BASE_CALCULO_ICMS_ST_RETIDO", 8, 66, 100);
  DBEditAliquotaStRetido = edit(gbSemAproveitamento, "DBEditAliquotaStRetido", "Aliq. ST %", "ALIQUOTA_ICMS_ST_RETIDO", 126, 66, 60);
  DBEditReducaoStRetido =
      edit(gbSemAproveitamento, "DBEditReducaoStRetido", "Redução ST %", "ALIQUOTA_RED_ICMS_ST_RETIDO", 244, 66, 60);
  DBEditValorStRetido = edit(gbSemAproveitamento, "DBEditValorStRetido", "Valor ST Retido", "VALOR_ICMS_ST_RETIDO", 362, 66, 100);

  Monofasicos = CriaPainelMonofasico(this, TabICMS, ds, 596);
  Difal = CriaAbaDifal(this, PageControl1, TabDifal, ds, ColunasDifalSaida);
  // Called with true, existeProduto refreshes the product description and returns before it reads
  // the ICMS group, so leaving these rates does not alter the item's reduction.
  for (TDBEdit *e : {Difal.inter, Difal.partilha}) e->OnExit = [this](TComponent *) { existeProduto(true); };
  // The product, client and order category are read when the calculation asks for them, so a
  // product changed while the form is open is taken into account.
  LigaCalculoDifal(this, Difal, [this] { return Item(); }, [this] {
    TDataSet *n = editor->MainTable;
    return FormaDifalConsumidorFinal(Item()->FieldByName("CODIGO_PRODUTO")->AsString(),
                                     n->FieldByName("CODIGO_CLIENTE")->Value(),
                                     n->FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")->Value());
  });

  Q_Item_Lote = ConsultaNomeada(this, "Q_Item_Lote", "SELECT i.* FROM KOVRA_VEN.Item_Saida_Produto_Lote i"
                                                     " WHERE i.id_item_saida_produto = :id_item_saida_produto");
  DS_Item_Lote = new TDataSource(this);
  DS_Item_Lote->SetName("DS_Item_Lote");
  DS_Item_Lote->SetDataSet(Q_Item_Lote);
  UPD_Item_Lote = new TUpdateSQL(this);
  UPD_Item_Lote->SetName("UPD_Item_Lote");
  UPD_Item_Lote->InsertSQL()->SetText(
      "INSERT INTO KOVRA_VEN.ITEM_SAIDA_PRODUTO_LOTE (ID_ITEM_SAIDA_PRODUTO_LOTE, ID_ITEM_SAIDA_PRODUTO, ID_LOTE, PESO,"
      " NUMERO_CAIXA, DATA_PRODUCAO)\nVALUES (:ID_ITEM_SAIDA_PRODUTO_LOTE, :ID_ITEM_SAIDA_PRODUTO, :ID_LOTE, :PESO,"
      " :NUMERO_CAIXA, :DATA_PRODUCAO)");
  // The OLD_ parameter carries the key as it was before the edit, which is what finds the stored
  // row.
  UPD_Item_Lote->ModifySQL()->SetText(
      "UPDATE KOVRA_VEN.ITEM_SAIDA_PRODUTO_LOTE SET ID_LOTE = :ID_LOTE, PESO = :PESO, NUMERO_CAIXA = :NUMERO_CAIXA,"
      " DATA_PRODUCAO = :DATA_PRODUCAO\nWHERE ID_ITEM_SAIDA_PRODUTO_LOTE = :OLD_ID_ITEM_SAIDA_PRODUTO_LOTE");
  // Posted batches stay in the cache until Q_Item_LoteAfterPost applies them; the update object
  // supplies the SQL for that. Removing that handler would leave the batches unsaved.
  Q_Item_Lote->SetCachedUpdates(true);
  Q_Item_Lote->SetUpdateObject(UPD_Item_Lote);
  Q_Item_Lote->AfterInsert = [this](TDataSet *d) { Q_Item_LoteAfterInsert(d); };
  Q_Item_Lote->BeforePost = [this](TDataSet *d) { Q_Item_LoteBeforePost(d); };
  Q_Item_Lote->AfterPost = [this](TDataSet *d) { Q_Item_LoteAfterPost(d); };
  Q_UF = ConsultaNomeada(this, "Q_UF", "SELECT uf uf_cliente_fornecedor FROM KOVRA_MAT.nota_saida n"
                                       " WHERE n.sequencial_nota_saida = :sequencial_nota_saida");

  lkpcb_Dief = CriaListaDief(this, TabICMS, ds, 8, 162);
  DBEditProduto->OnExit = [this](TComponent *) { existeProduto(true); };
  b_produto->OnClick = [this](TComponent *) { PesquisaProduto(); };
  for (TDBEdit *e : {DBEditQuantidade, DBEditValorUnitario, DBEditPeso}) e->OnExit = [this](TComponent *) { Valor_Total(); };
  LigaNaturezaSaidaItem(
      editor, DBEditNatureza, b_natureza, [this] { return Item(); }, [this] { NaturezaExit(); });
  // The number after the SQL matches the position of the code column in the select: 1 here, 2 in
  // PesquisaProduto. Reordering the columns means changing it too. A null code means nothing was
  // picked. SituacaoExit is called by hand because setting the field from code does not fire the
  // edit's exit event.
  b_situacao->OnClick = [this](TComponent *) {
    QVariant codigo;
    F_PesquisaGlobal5->Open("SELECT Codigo_Situacao_Tributaria \"Situação Tributária\", Descricao \"Descrição\""
                            " FROM KOVRA_FIS.Situacao_Tributaria",
                            1, codigo, {}, pgSingle);
    if (codigo.isNull()) return;
    Item()->FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->SetAsString(codigo.toString());
    SituacaoExit();
  };
  // The visible panel alone decides here, so for a single-phase product the parameters are
  // reloaded whatever the situation. The rate and deferral handlers below use CasoMonofasico,
  // which also looks at the situation, and recalculate without reloading.
  DBEditBase->OnExit = [this](TComponent *) {
    if (Monofasicos.painel->Visible()) {
      CarregaParametrosMonofasicos();
      CalculaICMSMonofasico();
    } else {
      calculaICMS();
    }
  };
  for (TDBEdit *e : {DBEditAliquota, DBEditDiferido})
    e->OnExit = [this](TComponent *) { CasoMonofasico() ? CalculaICMSMonofasico() : calculaICMS(); };
  // a changed positive ad rem of either group becomes the group's and recomputes; a cleared one is forgotten
  const auto adRem = [this](TDBEdit *e, const char *coluna, double *anterior, double *parametro) {
    // The stored lambdas outlive this constructor. That works because anterior and parametro point
    // to members of the form and coluna to a string literal; a pointer to a local variable here
    // would dangle.
    e->OnEnter = [this, coluna, anterior](TComponent *) { *anterior = Campo(coluna); };
    e->OnExit = [this, coluna, anterior, parametro](TComponent *) {
      const double novo = Campo(coluna);
      // Example: entered at 1.20 and left at 1.25, the group's parameter becomes 1.25 and the ICMS
      // is recalculated. Left at 0, the remembered value becomes 0, while the parameter and the
      // calculated ICMS stay as they were.
      if (novo == *anterior) return;
      *anterior = std::max(0.0, novo);
      if (novo <= 0) return;
      *parametro = novo;
      CalculaICMSMonofasico();
    };
  };
  adRem(Monofasicos.adRemICMSReten, "ADREMICMSRETEN", &old_adRemICMSReten, &Monofasico.adRemRetencao);
  adRem(Monofasicos.adRemICMSRet, "ADREMICMSRET", &old_adRemICMSRet, &Monofasico.adRemRetidoAnteriormente);
  // ReducaoExit compares with this value to tell a real change from a mere pass through the field.
  DBEditReducao->OnEnter = [this](TComponent *) { old_aliquota_reducao = Campo("ALIQUOTA_REDUCAO"); };
  DBEditReducao->OnExit = [this](TComponent *) { ReducaoExit(); };
  for (TDBEdit *e : {DBEditBaseSt, DBEditAliquotaSt, DBEditReducaoSt}) e->OnExit = [this](TComponent *) { CalculaIcmsSt(); };
  LigaPisCofins({DBEditSituacaoPis, DBEditBasePis, DBEditAliquotaPis, DBEditBaseCofins, DBEditAliquotaCofins, b_situacao_pis,
                 "BASE_CALCULO_PIS", "ALIQUOTA_PIS", "VALOR_PIS_NFE", "BASE_CALCULO_COFINS", "ALIQUOTA_COFINS",
                 "VALOR_COFINS_NFE"},
                [this] { return Item(); }, &situacaoTributariaPISCOFINSAnterior,
                "SELECT Descricao \"Descrição\", Codigo_Situacao_pis_cofins \"Código\""
                " FROM KOVRA_FIS.situacao_tributaria_pis_cofins",
                false, [this] { SituacaoPisExit(); });
}

// Asked from the editor on each call, so nothing here has to be refreshed when the editor moves to
// another item.
TDataSet *TF_NotasFiscaisFaturamentoItensDetalhe::Item() { return editor->Q_Item_Saida; }

// A null column reads as 0, so a test such as Campo(x) == 0 cannot tell an empty value from a
// zero. Where the difference matters, as in existeProduto, the field's IsNull is used instead.
double TF_NotasFiscaisFaturamentoItensDetalhe::Campo(const char *Nome) { return Item()->FieldByName(Nome)->AsFloat(); }

void TF_NotasFiscaisFaturamentoItensDetalhe::Habilita(TDBEdit *Edit, bool Sim) {
  Edit->SetEnabled(Sim);
  Edit->SetColor(Sim ? clWindow : clInactiveBorder);
}

// Resets what the last opening left behind, lets the base class show the form, and then reads the
// current item. The order matters: verifica_situacao may zero columns, so the remembered reduction
// and ad rem rates are read after it, and the single-phase layout comes last.
void TF_NotasFiscaisFaturamentoItensDetalhe::FormShow(TComponent *Sender) {
  situacaoTributariaICMSAnterior.clear();
  situacaoTributariaPISCOFINSAnterior.clear();
  old_aliquota_reducao = 0;
  V_CodigoTipoTributacao = V_Diferimento = V_CodigoTipoReducao = 0;
  FirstTabField = DBEditNatureza;
  TF_DetailGrid5::FormShow(Sender);
  // Two memories of the situation are kept. situacaoOriginal stays fixed while the form is open
  // and is what a swap is judged against; situacaoTributariaICMSAnterior moves on with each
  // accepted change. Opened at 000, changed to 020 and then to 040, the last step is judged as 000
  // to 040 but detected as 020 to 040.
  situacaoOriginal = Item()->FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->AsString();
  situacaoTributariaICMSAnterior = situacaoOriginal;
  situacaoTributariaPISCOFINSAnterior = Item()->FieldByName("SITUACAO_TRIBUTARIA_PIS")->AsString();
  // The query must be closed and reopened for the new item id to take effect; otherwise the
  // batches of the item shown before would remain.
  Q_Item_Lote->Close();
  Q_Item_Lote->ParamByName("id_item_saida_produto")->SetValue(Item()->FieldByName("ID_ITEM_SAIDA_PRODUTO")->Value());
  Q_Item_Lote->Open();
  AbreQ_Entidade(Difal.Q_Entidade, editor->MainTable);
  verifica_situacao();
  configurarDief(Campo("VALOR_ICMS_ST") + ValorStRetido());
  PageControl1->SetActivePage(TabICMS);
  habilitarDIFAL();
  Q_Formato->Close();
  Q_Formato->Open();
  // Runs after verifica_situacao and has the last word on the four ST edits: where the situation
  // has substitution they end up open, even if verifica_situacao had just closed them for a tax
  // type other than 1.
  HabilitaGruposICMSST(Item()->FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->AsString());
  // Read again after verifica_situacao, which sets this memory to 0 when the situation allows no
  // reduction. Without the new reading, the first exit from the field could take an untouched
  // reduction for a changed one.
  old_aliquota_reducao = Campo("ALIQUOTA_REDUCAO");
  old_adRemICMSReten = Campo("ADREMICMSRETEN");
  old_adRemICMSRet = Campo("ADREMICMSRET");
  const TBeneficioFiscal b =
      CarregaBeneficioFiscal(Campo("SEQUENCIAL_PRODUTO"),
                             RetornaRegiaoUFCliente(editor->MainTable->FieldByName("CODIGO_CLIENTE")->AsFloat()),
                             editor->MainTable->FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")->Value());
  if (b.encontrado) {
    V_AliquotaBeneficioFiscal = b.aliquota;
    V_ReducaoBeneficioFiscal = b.reducao;
    V_CodigoAjusteIcmsDesonerado = b.codigoAjuste;
  }
  V_PossuiResolucaoSefaz_33 = Item()->FieldByName("POSSUI_RESOLUCAO_ICMS_SEFAZ")->AsInteger();
  // CarregaParametrosMonofasicos passes this structure back in as its starting point, so rates
  // typed for the item shown before must be dropped here.
  Monofasico = {};
  vicmsDiferidoGrupoICMS = 0;
  ExibeTributacaoMonofasica(RetornaTributacaoMonofasicaProduto("P", Campo("SEQUENCIAL_PRODUTO")) == 1);
}

// Turns the ICMS and PIS situations into the state of the form: which edits are open, which
// columns are zeroed, and the V_ codes that CalculaDesoneracao reads later. It has to run before
// that method whenever the situation changes. On a row not being edited it adjusts the controls
// and leaves the columns untouched.
void TF_NotasFiscaisFaturamentoItensDetalhe::verifica_situacao() {
  TDataSet *i = Item();
  const TSituacaoIcms sit = LeSituacaoIcms(i->FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->AsString());
  const int t = sit.tipoTributacao, d = sit.diferimento, r = sit.tipoReducao, st = sit.substituicao;
  const bool edita = Editando(i);
  const auto zera = [&](std::initializer_list<const char *> campos) {
    if (!edita) return;
    for (const char *c : campos) i->FieldByName(c)->SetAsFloat(0);
  };
  // Without deferral the percentage is cleared. With it, a zero is filled from the ICMS group and
  // a typed value is kept: with 33 in the group, an item at 0 gets 33 and an item at 10 stays at
  // 10.
  if (d != 1) zera({"ICMS_DIFERIDO"});
  else if (edita && Campo("ICMS_DIFERIDO") == 0) i->FieldByName("ICMS_DIFERIDO")->SetAsFloat(vicmsDiferidoGrupoICMS);
  DBEditDiferido->SetEnabled(d == 1);
  DBEditDiferido->SetColor(d == 1 ? clWindow : clMenu);
  V_CodigoTipoTributacao = t;
  V_Diferimento = d;
  V_CodigoTipoReducao = r;
  if (edita) i->FieldByName("CODIGO_TIPO_TRIBUTACAO_ICMS")->SetAsInteger(t);

  // Types 1 and 3 leave the PIS and COFINS rates open. For the others, rates and values go to 0
  // together, while the two calculation bases keep what they had.
  const int tp = TipoTributacaoPisCofins(i->FieldByName("SITUACAO_TRIBUTARIA_PIS")->AsString());
  const bool pis = tp == 1 || tp == 3;
  for (TDBEdit *e : {DBEditAliquotaPis, DBEditAliquotaCofins}) {
    e->SetEnabled(pis);
    e->SetColor(pis ? clWindow : clBtnFace);
  }
  if (!pis) zera({"VALOR_PIS_NFE", "VALOR_COFINS_NFE", "ALIQUOTA_PIS", "ALIQUOTA_COFINS"});
  HabilitaNaturezaReceita(NaturezaReceita, i,
                          editor->obrigaNaturezaReceitaNTributada(i->FieldByName("SITUACAO_TRIBUTARIA_PIS")->AsString()));

  // Tax type 1 opens the rate, and the reduction as well if the situation has a reduction type.
  // The remembered reduction is zeroed along with the column, so that ReducaoExit does not mistake
  // this clearing for a change made by the user. For other types the ICMS base is left as it is.
  if (t == 1) {
    Habilita(DBEditAliquota, true);
    Habilita(DBEditReducao, r != 0);
    if (r == 0) {
      zera({"ALIQUOTA_REDUCAO"});
      old_aliquota_reducao = 0;
    }
  } else {
    Habilita(DBEditAliquota, false);
    Habilita(DBEditReducao, false);
    zera({"ALIQUOTA_ICMS_NFE", "ALIQUOTA_REDUCAO", "VALOR_ICMS_NFE"});
    old_aliquota_reducao = 0;
  }
  // Without substitution the whole ST group is closed and zeroed, base included, and the rest of
  // the method, which deals with ST alone, is skipped.
  if (st != 1) {
    for (TDBEdit *e : {DBEditBaseSt, DBEditAliquotaSt, DBEditReducaoSt, DBEditValorSt}) Habilita(e, false);
    zera({"BASE_CALCULO_ICMS_ST", "ALIQUOTA_ICMS_ST", "ALIQUOTA_REDUCAO_ICMS_ST", "VALOR_ICMS_ST"});
    return;
  }
  // The ST base mode follows the ICMS one just once, while it is still null; a mode already chosen
  // is not overwritten.
  if (edita && i->FieldByName("MODALIDADE_ICMS_ST")->IsNull())
    i->FieldByName("MODALIDADE_ICMS_ST")->SetValue(i->FieldByName("MODALIDADE_ICMS")->Value());
  if (t == 1) {
    for (TDBEdit *e : {DBEditBaseSt, DBEditAliquotaSt, DBEditValorSt}) Habilita(e, true);
    Habilita(DBEditReducaoSt, r != 0);
    if (r == 0) zera({"ALIQUOTA_REDUCAO_ICMS_ST"});
  } else {
    // Unlike the case without substitution, the ST base keeps its value here; rate, reduction and
    // value are zeroed.
    for (TDBEdit *e : {DBEditBaseSt, DBEditAliquotaSt, DBEditReducaoSt, DBEditValorSt}) Habilita(e, false);
    zera({"ALIQUOTA_ICMS_ST", "ALIQUOTA_REDUCAO_ICMS_ST", "VALOR_ICMS_ST"});
  }
}

// Opens or closes the ST and retained ST groups together, including the format list. It touches
// controls and writes no column. A blank situation is settled before LeSituacaoIcms is asked.
void TF_NotasFiscaisFaturamentoItensDetalhe::HabilitaGruposICMSST(const QString &Situacao) {
  // a null situation closes both as well
  const bool abre = !Situacao.trimmed().isEmpty() && LeSituacaoIcms(Situacao).substituicao == 1;
  for (TDBEdit *e : {DBEditBaseSt, DBEditAliquotaSt, DBEditReducaoSt, DBEditValorSt, DBEditBaseStRetido,
                     DBEditAliquotaStRetido, DBEditReducaoStRetido, DBEditValorStRetido}) {
    e->SetEnabled(abre);
    e->SetColor(abre ? clWindow : clBtnFace);
  }
  lkpFormato->SetEnabled(abre);
}

void TF_NotasFiscaisFaturamentoItensDetalhe::habilitarDIFAL() {
  HabilitaAbaDifal(TabDifal, Item()->FieldByName("CODIGO_NATUREZA_OPERACAO")->AsString());
}

void TF_NotasFiscaisFaturamentoItensDetalhe::NaturezaExit() {
  TDataSet *i = Item();
  TField *f = i->FieldByName("CODIGO_NATUREZA_OPERACAO");
  // Nothing happens when the operation code still equals the value the row was loaded with, so
  // merely passing through the field does not validate it again.
  if (!Editando(i) || DBEditNatureza->Text().trimmed().isEmpty() || f->OldValue() == f->Value()) return;
  // The destructor brings the DIFAL tab in line with the operation code however the method ends
  // from here on, by return or by exception. Because it is declared after the early return above,
  // an unchanged code does not trigger it.
  struct Depois {
    TF_NotasFiscaisFaturamentoItensDetalhe *f;
    ~Depois() { f->habilitarDIFAL(); }
  } depois{this};
  QString nome;
  const QString recusa = RecusaNaturezaSaida(f->AsFloat(), editor->valida_cfop == 1,
                                             editor->MainTable->FieldByName("UF_EMPRESA")->AsString(),
                                             editor->UfDestinatario(), nome);
  if (!recusa.isEmpty()) RecusaDetalhe(recusa, DBEditNatureza);
  i->FieldByName("NOME_NATUREZA_OPERACAO")->SetAsString(nome);
  configurarDief(Campo("VALOR_ICMS_ST") + ValorStRetido());
}

// Carries a new situation through the form in a fixed order: refusal, field states, ICMS group,
// exemption, then the ICMS itself. Each step uses what the earlier ones wrote: existeProduto tests
// whether verifica_situacao left the reduction open, and CalculaDesoneracao needs both the V_
// codes and the reduction the group may have supplied.
void TF_NotasFiscaisFaturamentoItensDetalhe::SituacaoExit() {
  TDataSet *i = Item();
  if (!Editando(i)) return;
  const QString situacao = i->FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->AsString();
  const QString recusa = RecusaTrocaSituacaoICMS(situacaoOriginal, situacao);
  if (!recusa.isEmpty()) RecusaDetalhe(recusa, DBEditSituacao, mtInformation);
  const bool mudou = situacao != situacaoTributariaICMSAnterior;
  if (mudou) {
    i->FieldByName("DESCRICAO_SITUACAO_ICMS")
        ->SetValue(RetornaCampo("KOVRA_FIS.Situacao_Tributaria", "Descricao", "Codigo_Situacao_Tributaria", {},
                                situacao.trimmed()));
    verifica_situacao();
  }
  // an unchanged situation still re-applies the ST groups and the ICMS group
  HabilitaGruposICMSST(situacao);
  existeProduto(false);
  if (!mudou) return;
  CalculaDesoneracao();
  // Moved forward only after CalculaDesoneracao has returned. If that call ends in an exception,
  // the situation still counts as changed at the next exit and the steps run again.
  situacaoTributariaICMSAnterior = situacao;
  // Entering a single-phase situation loads its parameters before calculating. Leaving one clears
  // the single-phase columns first, and ReducaoExit then works out the ordinary ICMS, even though
  // the reduction itself was not touched.
  if (CasoMonofasico()) {
    CarregaParametrosMonofasicos();
    CalculaICMSMonofasico();
  } else {
    LimpaIcmsMonofasico(i);
    ReducaoExit();
  }
  if (Monofasicos.painel->Visible()) HabilitaCamposMonofasicos(Monofasicos, EditsIcms(), situacao);
}

// Besides serving the reduction field, this is the full ICMS recalculation that SituacaoExit
// relies on. An ordinary item is therefore recalculated on every call while the row is being
// edited, and a changed reduction matters only to the exemption. A single-phase item is
// recalculated only if the reduction differs from the remembered one.
void TF_NotasFiscaisFaturamentoItensDetalhe::ReducaoExit() {
  TDataSet *i = Item();
  if (!Editando(i)) return;
  if (CasoMonofasico()) {
    if (Campo("ALIQUOTA_REDUCAO") == old_aliquota_reducao) return;
    CalculaICMSMonofasico();
    old_aliquota_reducao = std::max(0.0, Campo("ALIQUOTA_REDUCAO"));
    return;
  }
  // Unit type P is priced by weight, the rest by quantity, and the higher of the unit and the
  // pauta price applies. Type P with weight 250, unit price 4 and pauta 5 gives 250 * 5 = 1250,
  // whatever the quantity.
  const double quantidade = i->FieldByName("TIPO_UNIDADE_MEDIDA")->AsString() == "P" ? Campo("PESO") : Campo("QUANTIDADE");
  const double preco = std::max(Campo("VALOR_UNITARIO"), Campo("VALOR_UNITARIO_PAUTA"));
  double aliquota = Campo("ALIQUOTA_ICMS_NFE"), reducao = Campo("ALIQUOTA_REDUCAO"), base = Campo("BASE_CALCULO_ICMS");
  double desconto = Campo("DESCONTO"), despesas = 0, valor = Campo("VALOR_ICMS_NFE");
  TDataSet *nota = editor->MainTable;
  // IPI joins the calculation only where the row has AGREGAR_IPI_ICMS and it is 1. FindField
  // returns null for a missing column, while FieldByName would raise an error. Of the variables
  // passed, only base and valor are written back to the row.
  editor->CalculoIcms(nota->FieldByName("DESCONTO")->AsFloat(), quantidade * preco,
                      nota->FieldByName("TOTAL_PRODUTOS")->AsFloat(), nota->FieldByName("DESPESAS_ACESSORIAS")->AsFloat(),
                      0, i->FindField("AGREGAR_IPI_ICMS") && i->FieldByName("AGREGAR_IPI_ICMS")->AsInteger() == 1 ? Campo("VALOR_IPI_NFE") : 0,
                      Campo("CODIGO_TIPO_TRIBUTACAO_ICMS"), true, true, aliquota, reducao, base, desconto, despesas,
                      valor);
  i->FieldByName("BASE_CALCULO_ICMS")->SetAsFloat(base);
  i->FieldByName("VALOR_ICMS_NFE")->SetAsFloat(valor);
  // Must come before the next line, which overwrites the remembered value. The exemption reads the
  // new base from the row, so it also has to follow the two assignments above.
  if (Campo("ALIQUOTA_REDUCAO") != old_aliquota_reducao) CalculaDesoneracao();
  old_aliquota_reducao = std::max(0.0, Campo("ALIQUOTA_REDUCAO"));
}

void TF_NotasFiscaisFaturamentoItensDetalhe::calculaICMS() { CalculaIcmsItem(Item()); }

void TF_NotasFiscaisFaturamentoItensDetalhe::CalculaIcmsSt() {
  TDataSet *i = Item();
  if (!Editando(i)) return;
  bool valido = false;
  const double v = ValorIcmsSt(Campo("ALIQUOTA_ICMS_ST"), Campo("BASE_CALCULO_ICMS_ST"), Campo("ALIQUOTA_ICMS"),
                               Campo("BASE_CALCULO_ICMS"), 0, valido);
  // When the inputs do not give a valid ST, the value already on the item is left alone instead of
  // being replaced by a zero.
  if (valido) i->FieldByName("VALOR_ICMS_ST")->SetAsFloat(v);
}

void TF_NotasFiscaisFaturamentoItensDetalhe::SituacaoPisExit() {
  TDataSet *i = Item();
  // Leaves early on an unchanged code, since verifica_situacao would otherwise rewrite columns and
  // the focus would jump each time the field is passed.
  if (!Editando(i) || i->FieldByName("SITUACAO_TRIBUTARIA_PIS")->AsString() == situacaoTributariaPISCOFINSAnterior) return;
  verifica_situacao();
  situacaoTributariaPISCOFINSAnterior = i->FieldByName("SITUACAO_TRIBUTARIA_PIS")->AsString();
  // Focusing a control that cannot take the focus, for instance on a hidden tab, raises an error,
  // hence the test.
  if (DBEditBasePis->CanFocus()) DBEditBasePis->SetFocus();
}

// Stricter than the other handlers: a row being inserted is skipped as well, and the user must be
// authorised to alter invoices. The total is treated as weight-based only if the company's branch
// is FRIG and the unit type is P; one of the two alone is not enough.
void TF_NotasFiscaisFaturamentoItensDetalhe::Valor_Total() {
  TDataSet *i = Item();
  if (i->State() != dsEdit || !editor->Usuario_Autorizado_Alterar_Notas()) return;
  const bool frigPeso = RetornaRamoAtividade(editor->MainTable->FieldByName("CODIGO_EMPRESA")->AsFloat()) == "FRIG" &&
                        i->FieldByName("TIPO_UNIDADE_MEDIDA")->AsString() == "P";
  i->FieldByName("VALOR_TOTAL")
      ->SetAsFloat(ValorTotalItemFaturado(frigPeso, Campo("QUANTIDADE"), Campo("PESO"), Campo("VALOR_UNITARIO"),
                                          Campo("DESCONTO")));
}

// Compares the item with its batches as stored, by a query of its own instead of the open grid. A
// batch still being edited must be posted first, as both callers do, or it would be missing from
// the count. An item without batches passes.
void TF_NotasFiscaisFaturamentoItensDetalhe::Verifica_Pesagens() {
  if (Q_Item_Lote->Active() && Q_Item_Lote->IsEmpty()) return;
  TDataSet *i = Item();
  auto l = NovaConsulta("SELECT COUNT(1) LINHAS, NVL(SUM(Peso), 0) PESO FROM KOVRA_VEN.Item_Saida_Produto_Lote"
                        " WHERE id_item_saida_produto = :id");
  l->ParamByName("id")->SetValue(i->FieldByName("ID_ITEM_SAIDA_PRODUTO")->Value());
  l->Open();
  if (l->FieldByName("LINHAS")->AsFloat() == 0) return;
  const QString recusa = RecusaPesagens(i->FieldByName("TIPO_UNIDADE_MEDIDA")->AsString() == "U",
                                        l->FieldByName("LINHAS")->AsFloat(), l->FieldByName("PESO")->AsFloat(),
                                        Campo("QUANTIDADE"));
  if (recusa.isEmpty()) return;
  MessageDlg(recusa, mtError, {mbOK});
  // The row goes back to edit mode so the user can correct it, and Abort then stops the caller
  // with a silent exception, the message having been shown already.
  if (!Editando(i)) i->Edit();
  Abort();
}

// Gives a new batch its key and ties it to the current item as soon as it is inserted, so the
// insert statement has both values when the batch is applied.
void TF_NotasFiscaisFaturamentoItensDetalhe::Q_Item_LoteAfterInsert(TDataSet *DataSet) {
  DataSet->FieldByName("ID_ITEM_SAIDA_PRODUTO_LOTE")
      ->SetAsFloat(RetornaProximoSequencial("kovra_ven.sq_item_saida_produto_lote"));
  DataSet->FieldByName("ID_ITEM_SAIDA_PRODUTO")->SetValue(Item()->FieldByName("ID_ITEM_SAIDA_PRODUTO")->Value());
}

// Keeps the header's net weight in step with the batches. With the note at 100, a batch changed
// from 12.5 to 13 gives 100.5, and a new one of 13 gives 113. The header is put into edit mode if
// needed and is not posted here.
void TF_NotasFiscaisFaturamentoItensDetalhe::Q_Item_LoteBeforePost(TDataSet *DataSet) {
  TField *peso = DataSet->FieldByName("PESO");
  // a changed batch adds only what its weight changed by, or the note would count it twice
  const double antes = DataSet->State() == dsInsert ? 0 : peso->OldValue().toDouble();
  TDataSet *n = editor->MainTable;
  if (!Editando(n)) n->Edit();
  n->FieldByName("PESO_LIQUIDO")->SetAsFloat(n->FieldByName("PESO_LIQUIDO")->AsFloat() + peso->AsFloat() - antes);
}

// ApplyUpdates writes the posted batch to the database and CommitUpdates then empties the cache.
// Verifica_Pesagens counts with a separate query, so it depends on the batches being written at
// this point.
void TF_NotasFiscaisFaturamentoItensDetalhe::Q_Item_LoteAfterPost(TDataSet *) {
  Q_Item_Lote->ApplyUpdates();
  Q_Item_Lote->CommitUpdates();
}

void TF_NotasFiscaisFaturamentoItensDetalhe::PesquisaProduto() {
  QString sql = "SELECT descricao \"Descrição\", Codigo_Produto \"Código\" FROM KOVRA_VEN.Produto";
  const QVariant pedido = editor->MainTable->FieldByName("SEQUENCIAL_PEDIDO")->Value();
  // The list is narrowed to the order's products unless METODO_C is configured or the note has no
  // order. The format with no decimals matters: by default QString::number would turn 1234567 into
  // 1.23457e+06, which no longer names the order.
  if (RetornaConfiguracao("calculo_faturamento").toString() != "METODO_C" && !pedido.isNull() && pedido.toDouble() != 0)
    sql += " WHERE sequencial_produto IN (SELECT ip.sequencial_produto FROM KOVRA_VEN.item_pedido ip"
           " WHERE ip.sequencial_pedido = " + QString::number(pedido.toDouble(), 'f', 0) + ")";
  QVariant codigo;
  F_PesquisaGlobal5->Open(sql, 2, codigo, {}, pgWordSearch);
  if (codigo.isNull()) return;
  Item()->FieldByName("CODIGO_PRODUTO")->SetAsString(codigo.toString());
  existeProduto(true);
}

// Posting first brings a pending batch into the check, and a refusal there raises an abort, so the
// inherited action does not run.
void TF_NotasFiscaisFaturamentoItensDetalhe::B_NovoClick(TComponent *Sender) {
  if (Editando(Q_Item_Lote)) Q_Item_Lote->Post();
  Verifica_Pesagens();
  TF_DetailGrid5::B_NovoClick(Sender);
}

// The base class decides first, and if it keeps the form open nothing more is done. A pending
// batch is posted even under METODO_C, which skips just the weight check. An abort from that check
// is turned into caNone, so the form stays open for correction; other exceptions pass through.
void TF_NotasFiscaisFaturamentoItensDetalhe::FormClose(TComponent *Sender, TCloseAction &Action) {
  TF_DetailGrid5::FormClose(Sender, Action);
  if (Action == caNone) return;
  if (Editando(Q_Item_Lote)) Q_Item_Lote->Post();
  if (RetornaConfiguracao("calculo_faturamento").toString() == "METODO_C") return;
  try {
    Verifica_Pesagens();
  } catch (const EAbort &) {
    Action = caNone;
  }
}

void TF_NotasFiscaisFaturamentoItensDetalhe::configurarDief(double ValorSt) {
  configurarDiefDaNatureza(lkpcb_Dief, Item(), "CODIGO_NATUREZA_OPERACAO", ValorSt);
}

double TF_NotasFiscaisFaturamentoItensDetalhe::ValorStRetido() {
  // the retained ST, where the item keeps one
  TField *f = Item()->FindField("VALOR_ICMS_ST_RETIDO");
  return f ? f->AsFloat() : 0;
}

// The panel's visibility stands for the product being single-phase, so ExibeTributacaoMonofasica
// must have run for the current item before this answer means anything. Such a product under an
// ordinary situation still takes the ordinary calculation.
bool TF_NotasFiscaisFaturamentoItensDetalhe::CasoMonofasico() {
  return Monofasicos.painel->Visible() &&
         SituacaoMonofasica(Item()->FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->AsString().trimmed());
}

// Form and page control widen by the same 138 (643 to 781, 630 to 768), so the margin around the
// tabs is kept. The situation text shrinks from 399 to 189 to make room; that 399 is also passed
// to CriaAbaIcms in the constructor, so the two should change together.
void TF_NotasFiscaisFaturamentoItensDetalhe::ExibeTributacaoMonofasica(bool Exibe) {
  SetWidth(Exibe ? 781 : 643);
  PageControl1->SetWidth(Exibe ? 768 : 630);
  DBTextSituacao->SetWidth(Exibe ? 189 : 399);
  MostraPainelMonofasico(this, Monofasicos, EditsIcms(), DBEditBase, DBEditValorIcms,
                         Item()->FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->AsString(), Exibe);
}

// The current parameters go in and the updated ones come back, which lets ad rem rates typed by
// the user take part in the reading. They are then applied to the item's row, with
// ALIQUOTA_REDUCAO as the reduction column.
void TF_NotasFiscaisFaturamentoItensDetalhe::CarregaParametrosMonofasicos() {
  TDataSet *i = Item();
  Monofasico = LeParametrosMonofasicos(Monofasico, Campo("SEQUENCIAL_PRODUTO"),
                                       RetornaRegiaoUFCliente(editor->MainTable->FieldByName("CODIGO_CLIENTE")->AsFloat()),
                                       i->FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->AsString());
  ExibeTributacaoMonofasica(RetornaTributacaoMonofasicaProduto("P", Campo("SEQUENCIAL_PRODUTO")) == 1);
  AplicaParametrosMonofasicos(i, Monofasico, "ALIQUOTA_REDUCAO");
}

// Converts the quantity to the taxable unit before calculating, and does nothing for an item
// without a product. The leading :: on the last call picks the free function of the same name;
// without it the compiler would find this method, which takes no arguments.
void TF_NotasFiscaisFaturamentoItensDetalhe::CalculaICMSMonofasico() {
  TDataSet *i = Item();
  if (i->FieldByName("SEQUENCIAL_PRODUTO")->IsNull()) return;
  ExibeTributacaoMonofasica(RetornaTributacaoMonofasicaProduto("P", Campo("SEQUENCIAL_PRODUTO")) == 1);
  const double q = QuantidadeUnidadeTributavel(Campo("SEQUENCIAL_PRODUTO"), i->FieldByName("CODIGO_UNIDADE_MEDIDA")->AsString(),
                                               Campo("QUANTIDADE"));
  ::CalculaICMSMonofasico(i, q, DBEditAliquota);
}

// Collects the inputs from the item, the header and the V_ codes, lets CalculaDesoneracaoItem
// decide, and carries out its answer: clear, set, or leave the exemption as it is. The V_ codes
// must already match the item's situation, which is why verifica_situacao comes first.
void TF_NotasFiscaisFaturamentoItensDetalhe::CalculaDesoneracao() {
  TDataSet *i = Item(), *n = editor->MainTable;
  if (!Editando(i)) return;
  // A column the header does not have gives a null variant, which then reads as 0 or as empty
  // text, so the flag counts as off instead of raising an error.
  const auto nota = [n](const char *c) { return n->FindField(c) ? n->FieldByName(c)->Value() : QVariant(); };
  TEntradaDesoneracaoItem e;
  e.metodo = RetornaConfiguracao("calculo_faturamento").toString();
  e.tipoTributacao = V_CodigoTipoTributacao;
  e.diferimento = V_Diferimento;
  e.tipoReducao = V_CodigoTipoReducao;
  e.resolucao33 = V_PossuiResolucaoSefaz_33;
  e.aliquota = Campo("ALIQUOTA_DESONERACAO");
  e.preco = Campo("PRECO_NOTA_FISCAL");
  e.base = Campo("BASE_CALCULO_ICMS");
  e.reducao = Campo("ALIQUOTA_REDUCAO");
  // The company's benefit is looked up last, and only when the note demands one and the exemption
  // rate is above 0, which spares the call in the other cases.
  e.beneficio = nota("EXIGE_BENEFICIO_FISCAL_ICMS").toInt() == 1 && e.aliquota > 0 &&
                EmpresaPossuiBeneficio(i->FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->AsString(), nota("CODIGO_EMPRESA"));
  e.suframa = !nota("SUFRAMA").toString().trimmed().isEmpty();
  e.orgaoPublico = nota("ORGAO_PUBLICO").toInt() == 1;
  e.suframaAplica = SuframaAplica(n);
  const TDesoneracaoItem r = CalculaDesoneracaoItem(e, Campo("VALOR_DESONERACAO_ICMS"));
  if (!r.recusa.isEmpty()) RecusaDetalhe(r.recusa, Desoneracao.aliquota);
  if (r.acao == TDesoneracaoItem::Limpa && Campo("VALOR_DESONERACAO_ICMS") > 0) {
    i->FieldByName("VALOR_DESONERACAO_ICMS")->SetAsFloat(0);
    i->FieldByName("MOTIVO_DESONERACAO_ICMS")->Clear();
    i->FieldByName("COD_AJUSTE_ICMS_DESONERADO")->Clear();
  } else if (r.acao == TDesoneracaoItem::Define) {
    i->FieldByName("VALOR_DESONERACAO_ICMS")->SetAsFloat(r.valor);
    // Tested on the column after the assignment, so the motive and the adjustment code are written
    // only beside a positive stored value.
    if (Campo("VALOR_DESONERACAO_ICMS") > 0) {
      i->FieldByName("MOTIVO_DESONERACAO_ICMS")->SetAsInteger(r.motivo);
      if (r.codigo) i->FieldByName("COD_AJUSTE_ICMS_DESONERADO")->SetValue(V_CodigoAjusteIcmsDesonerado);
    }
  }
}

// Does two separate jobs. With true it refreshes the description from the product code and stops;
// with false it leaves the description alone and reads the ICMS group for the deferral and a
// missing reduction.
void TF_NotasFiscaisFaturamentoItensDetalhe::existeProduto(bool SaidaProduto) {
  TDataSet *i = Item(), *n = editor->MainTable;
  if (!Editando(i)) return;
  if (SaidaProduto)
    i->FieldByName("DESCRICAO_PRODUTO")
        ->SetValue(RetornaCampo("KOVRA_VEN.Produto", "Descricao", "CODIGO_PRODUTO", {},
                                i->FieldByName("CODIGO_PRODUTO")->AsString()));
  // the group is read only for an item whose CFOP, rate and reduction are all there
  if (SaidaProduto || i->FieldByName("CODIGO_NATUREZA_OPERACAO")->IsNull() || i->FieldByName("ALIQUOTA_ICMS")->IsNull() ||
      i->FieldByName("ALIQUOTA_REDUCAO")->IsNull())
    return;
  const TGrupoIcmsItem g = LeGrupoIcmsItem(Campo("SEQUENCIAL_PRODUTO"), n->FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")->Value(),
                                           n->FieldByName("CODIGO_CLIENTE")->Value());
  if (!g.encontrado) return;
  // Kept on the form because verifica_situacao uses it to fill a zero deferral when the situation
  // has one.
  vicmsDiferidoGrupoICMS = g.diferido;
  // The group's reduction only fills a gap, for items under the resolution and with the reduction
  // field open. With 40 in the group, an item at 0 gets 40 and an item at 10 keeps 10. Whether the
  // field is open is set by verifica_situacao, which therefore has to run before.
  if (V_PossuiResolucaoSefaz_33 == 1 && Campo("ALIQUOTA_REDUCAO") == 0 && g.reducao > 0 && DBEditReducao->Enabled())
    i->FieldByName("ALIQUOTA_REDUCAO")->SetAsFloat(g.reducao);
}

// Bundles the ordinary ICMS edits for the single-phase panel routines, so the calls that show the
// panel and enable its fields work on the same set.
TEditsIcms TF_NotasFiscaisFaturamentoItensDetalhe::EditsIcms() {
  return {DBEditAliquota, DBEditReducao, DBEditDiferido, Desoneracao.aliquota, Desoneracao.valor};
}
