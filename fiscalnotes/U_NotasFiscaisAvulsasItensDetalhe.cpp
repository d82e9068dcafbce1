/*
 * Edits one stand-alone item of a note, the current row of the editor's Q_Item_Servico, through
 * data-bound controls whose exit events recalculate the dependent columns. FormShow first takes
 * from the row the values that later exits compare with, so that an unchanged edit triggers no
 * recalculation. verifica_situacao is the centre: from the tax situations it decides which edits
 * are open and which columns go to 0. SituacaoExit chains the ICMS group, that check, the relief
 * and the single-phase calculation, and the order matters because each step reads what the one
 * before left in the row or in the form's members.
 */
#include "U_NotasFiscaisAvulsasItensDetalhe.h"

#include "C_FormKit.h"
#include "C_PesquisaGlobal5.h"
#include "U_KOVRA.h"
#include "U_NotasFiscaisAbaIcms.h"
#include "U_NotasFiscaisDetalhe.h"
#include "U_NotasFiscaisItemCalculo.h"
#include "U_ImpostoArredondamento.h"
#include "U_ImpostoItem.h"
#include "U_ImpostoMonofasico.h"
#include "U_ImpostoDesoneracao.h"

#include <Dialogs.h>
#include <Graphics.h>
#include <SysUtils.h>

TF_NotasFiscaisAvulsasItensDetalhe *F_NotasFiscaisAvulsasItensDetalhe = nullptr;

namespace {

// Fields may be written only in these two states. The exit handlers ask this first, so tabbing
// through a browsed row changes nothing.
bool Editando(TDataSet *d) { return d->State() == dsEdit || d->State() == dsInsert; }

// Keeps colour and state together, so a closed edit also looks closed. Desligado lets a group of
// edits have its own closed colour, such as clBtnFace for the PIS and COFINS rates.
void Habilita(TDBEdit *Edit, bool Sim, TColor Desligado = clInactiveBorder) {
  Edit->SetEnabled(Sim);
  Edit->SetColor(Sim ? clWindow : Desligado);
}

// A warning that sends the clerk back to the edit without stopping what runs.
void Avisa(const QString &Mensagem, TWinControl *Foco) {
  MessageDlg(Mensagem, mtError, {mbOK});
  // Focusing a control that is hidden or disabled raises an exception in the VCL, hence the test.
  if (Foco->CanFocus()) Foco->SetFocus();
}

}  // namespace

// Editor must already have its DS_Item_Servico, since the controls are bound to it right here. The
// pointer is kept and used by nearly every calculation, so the editor has to outlive the form's
// use.
TF_NotasFiscaisAvulsasItensDetalhe::TF_NotasFiscaisAvulsasItensDetalhe(TComponent *AOwner, TF_NotasFiscaisDetalhe *Editor)
    : TF_DetailGrid5(AOwner), editor(Editor) {
  SetName("F_NotasFiscaisAvulsasItensDetalhe");
  SetCaption("Detalhes Item Saída - Serviços");
  SetBounds(0, 0, 666, 568);
  B_Novo->SetVisible(false);
  Novo1->SetVisible(false);
  TDataSource *ds = editor->DS_Item_Servico;
  const auto edit = EditsDoItem(this, ds);

  DBEditTipo = edit(this, "DBEditTipo", "Tipo", "TIPO", 8, 44, 110);
  DBEditTipo->SetReadOnly(true);
  DBEditTipo->SetColor(clMenu);
  DBEditProduto = edit(this, "DBEditProduto", "Produto", "CODIGO_PRODUTO", 126, 44, 80);
  DBEditProduto->SetReadOnly(true);
  DBEditProduto->SetColor(clMenu);
  b_produto = CriaLupaDetalhe(this, this, "b_produto", DBEditProduto);
  b_produto->SetEnabled(false);
  DBEditUnidade = edit(this, "DBEditUnidade", "Unidade Medida", "CODIGO_UNIDADE_MEDIDA", 244, 44, 50);
  b_unidade = CriaLupaDetalhe(this, this, "b_unidade", DBEditUnidade);
  DBTextUnidade = CriaTextoDetalhe(this, this, "DBTextUnidade", ds, "UNIDADE_MEDIDA", 330, 44, 300);
  DBMemoDescricao = CreateControl<TDBMemo>(this, this, "DBMemoDescricao");
  DBMemoDescricao->SetDataSource(ds);
  DBMemoDescricao->SetDataField("DESCRICAO");
  DBMemoDescricao->SetBounds(8, 94, 640, 36);
  DBEditQuantidade = edit(this, "DBEditQuantidade", "Quantidade", "QUANTIDADE", 8, 154, 90);
  DBEditPeso = edit(this, "DBEditPeso", "Peso", "PESO", 110, 154, 90);
  DBEditValorUnitario = edit(this, "DBEditValorUnitario", "Valor Unitário", "VALOR_UNITARIO", 212, 154, 90);
  DBEditDescontoPercentual = edit(this, "DBEditDescontoPercentual", "Desconto %", "DESCONTO_PERCENTUAL", 314, 154, 70, 90);
  DBEditDescontoValor = edit(this, "DBEditDescontoValor", "Desconto Valor", "DESCONTO_VALOR", 396, 154, 90);
  DBEditValorTotal = edit(this, "DBEditValorTotal", "Valor Total", "VALOR_TOTAL", 498, 154, 100);
  DBEditValorTotal->SetReadOnly(true);
  DBEditValorTotal->SetColor(clMenu);
  DBEditDespesas = edit(this, "DBEditDespesas", "Despesas Acessórias", "DESPESAS_ACESSORIAS", 8, 198, 90, 130);
  DBEditIpi = edit(this, "DBEditIpi", "IPI %", "IPI", 150, 198, 60, 80);
  DBEditIpiValor = edit(this, "DBEditIpiValor", "Valor IPI", "IPI_VALOR", 232, 198, 90);
  DBEditNCM = edit(this, "DBEditNCM", "NCM", "CODIGO_NCM", 340, 198, 100);
  DBEditNatureza = edit(this, "DBEditNatureza", "Natureza de Operação", "CODIGO_NATUREZA_OPERACAO", 8, 242, 60, 200);
  b_natureza = CriaLupaDetalhe(this, this, "b_natureza", DBEditNatureza);
  DBTextNatureza = CriaTextoDetalhe(this, this, "DBTextNatureza", ds, "DESCRICAO_NATUREZA_OPERACAO", 98, 242, 520);

  PageControl1 = CreateControl<TPageControl>(this, this, "PageControl1");
  PageControl1->SetBounds(4, 280, 654, 248);
  TabICMS = CriaAba(this, PageControl1, "TabICMS", "ICMS");
  TabPisCofins = CriaAba(this, PageControl1, "TabPisCofins", "PIS/COFINS");
  TabOutros = CriaAba(this, PageControl1, "TabOutros", "Outros Impostos");
  TabDifal = CriaAba(this, PageControl1, "TabDifal", "DIFAL");
  Difal = CriaAbaDifal(this, PageControl1, TabDifal, ds, ColunasDifalSaida);
  // Both lambdas look up the row and the note when the calculation runs, not now, so they follow
  // the record that is current at that moment.
  LigaCalculoDifal(this, Difal, [this] { return Item(); }, [this] {
    TDataSet *n = editor->MainTable;
    return FormaDifalConsumidorFinal(Item()->FieldByName("CODIGO_PRODUTO")->AsString(),
                                     n->FieldByName("CODIGO_CLIENTE")->Value(),
                                     n->FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")->Value());
  });

  // The last braces pass references to this form's members, which the call fills. The lines below
  // that use DBEditBase, DBEditSituacao, b_situacao or Desoneracao must therefore stay after it.
  CriaAbaIcms(this, TabICMS, ds, {"REDUCAO_BASE_ICMS", "VALOR_DESONERACAO", "REDUCAO_BASE_ICMS_ST", 439},
              {[this] { return Item(); }, &situacaoTributariaICMSAnterior, [this] { SituacaoExit(); },
               [this] { CalculaDesoneracao(); }},
              {DBEditSituacao, b_situacao, DBTextSituacao, DBEditBase, DBEditAliquota, DBEditReducao, DBEditDiferido,
               DBEditValorIcms, Desoneracao, DBEditBaseSt, DBEditAliquotaSt, DBEditReducaoSt, DBEditValorSt});

  DBEditSituacaoIpi = edit(TabPisCofins, "DBEditSituacaoIpi", "Situação IPI", "SITUACAO_TRIBUTARIA_IPI", 8, 20, 50);
  DBEditSituacaoPis = edit(TabPisCofins, "DBEditSituacaoPis", "Situação PIS/COFINS", "SITUACAO_TRIBUTARIA_PIS", 244, 20, 50, 200);
  b_situacao_pis = CriaLupaDetalhe(this, TabPisCofins, "b_situacao_pis", DBEditSituacaoPis);
  DBEditBasePis = edit(TabPisCofins, "DBEditBasePis", "Base PIS", "BASE_CALCULO_PIS", 8, 64, 100);
  DBEditAliquotaPis = edit(TabPisCofins, "DBEditAliquotaPis", "Aliq. PIS %", "ALIQUOTA_PERCENTUAL_PIS", 126, 64, 60);
  DBEditValorPis = edit(TabPisCofins, "DBEditValorPis", "Valor PIS", "VALOR_PIS_NFE", 244, 64, 100);
  DBEditBaseCofins = edit(TabPisCofins, "DBEditBaseCofins", "Base COFINS", "BASE_CALCULO_COFINS", 8, 118, 100);
  DBEditAliquotaCofins =
      edit(TabPisCofins, "DBEditAliquotaCofins", "Aliq. COFINS %", "ALIQUOTA_PERCENTUAL_COFINS", 126, 118, 60);
  DBEditValorCofins = edit(TabPisCofins, "DBEditValorCofins", "Valor COFINS", "VALOR_COFINS_NFE", 244, 118, 100);
  NaturezaReceita = CriaCamposNaturezaReceita(this, TabPisCofins, ds, 8, 162);

  DBEditInss = edit(TabOutros, "DBEditInss", "INSS %", "INSS", 8, 20, 70);
  DBEditIrrf = edit(TabOutros, "DBEditIrrf", "IRRF %", "IRRF", 126, 20, 70);
  DBEditIss = edit(TabOutros, "DBEditIss", "ISS %", "ISS", 244, 20, 70);

  // The total may come from the quantity or from the weight, and the discount from a percentage or
  // an amount, so leaving one of these edits recomputes the whole total.
  for (TDBEdit *e : {DBEditQuantidade, DBEditPeso, DBEditValorUnitario, DBEditDescontoPercentual, DBEditDescontoValor})
    e->OnExit = [this](TComponent *) { Valor_Total(); };
  DBEditUnidade->OnExit = [this](TComponent *) { UnidadeExit(); };
  DBEditProduto->OnExit = [this](TComponent *) { ProdutoExit(); };
  b_produto->OnClick = [this](TComponent *) { PesquisaProduto(); };
  b_unidade->OnClick = [this](TComponent *) {
    QVariant codigo;
    F_PesquisaGlobal5->Open("SELECT descricao \"Descrição\", codigo_unidade_medida \"Código\" FROM KOVRA_MAT.unidade_medida",
                            2, codigo, {}, pgSingle);
    // A null code means nothing was chosen and the row stays as it was. Writing the field does not
    // fire the edit's OnExit, so UnidadeExit is called by hand to refresh the description and the
    // total.
    if (codigo.isNull()) return;
    Item()->FieldByName("CODIGO_UNIDADE_MEDIDA")->SetValue(codigo);
    UnidadeExit();
  };
  lkpcb_Dief = CriaListaDief(this, TabICMS, ds, 8, 162);
  LigaNaturezaSaidaItem(
      editor, DBEditNatureza, b_natureza, [this] { return Item(); }, [this] { NaturezaExit(); });
  b_situacao->OnClick = [this](TComponent *) {
    QVariant codigo;
    F_PesquisaGlobal5->Open("SELECT Descricao \"Descrição\", Codigo_Situacao_Tributaria \"Código\""
                            " FROM KOVRA_FIS.Situacao_Tributaria",
                            2, codigo, {}, pgWordSearch, 1, 2);
    if (codigo.isNull()) return;
    Item()->FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->SetAsString(codigo.toString());
    SituacaoExit();
  };
  Monofasicos = CriaPainelMonofasico(this, TabICMS, ds, 604);
  DBEditBase->OnExit = [this](TComponent *) { calculaICMS(); };
  // The case is tested when the edit is left, not when the handler is wired, because the situation
  // can change while the form is open.
  for (TDBEdit *e : {DBEditAliquota, DBEditDiferido})
    e->OnExit = [this](TComponent *) { CasoMonofasico() ? CalculaICMSMonofasico() : calculaICMS(); };
  // The reduction on entry is kept so that leaving without a change recalculates nothing: entering
  // at 10 and leaving at 10 does nothing, leaving at 12 runs the single-phase calculation or the
  // relief. calculaICMS is not needed here, as its formula takes rate, base and deferred share but
  // no reduction.
  DBEditReducao->OnEnter = [this](TComponent *) { old_reducao_base_icms = Campo("REDUCAO_BASE_ICMS"); };
  DBEditReducao->OnExit = [this](TComponent *) {
    if (Campo("REDUCAO_BASE_ICMS") != old_reducao_base_icms) CasoMonofasico() ? CalculaICMSMonofasico() : CalculaDesoneracao();
    old_reducao_base_icms = std::max(0.0, Campo("REDUCAO_BASE_ICMS"));
  };
  for (TDBEdit *e : {DBEditBaseSt, DBEditAliquotaSt, DBEditReducaoSt}) e->OnExit = [this](TComponent *) { CalculaIcmsSt(); };
  DBEditSituacaoIpi->OnEnter = [this](TComponent *) {
    situacaoTributariaIPIAnterior = Item()->FieldByName("SITUACAO_TRIBUTARIA_IPI")->AsString();
  };
  DBEditSituacaoIpi->OnExit = [this](TComponent *) { SituacaoIpiExit(); };
  // The address of situacaoTributariaPISCOFINSAnterior is handed over, and SituacaoPisExit
  // compares the row with that same member. The lookup offers only situations whose operacao is
  // 'S'.
  LigaPisCofins({DBEditSituacaoPis, DBEditBasePis, DBEditAliquotaPis, DBEditBaseCofins, DBEditAliquotaCofins, b_situacao_pis,
                 "BASE_CALCULO_PIS", "ALIQUOTA_PERCENTUAL_PIS", "VALOR_PIS_NFE", "BASE_CALCULO_COFINS",
                 "ALIQUOTA_PERCENTUAL_COFINS", "VALOR_COFINS_NFE"},
                [this] { return Item(); }, &situacaoTributariaPISCOFINSAnterior,
                "SELECT Descricao \"Descrição\", Codigo_Situacao_pis_cofins \"Código\""
                " FROM KOVRA_FIS.situacao_tributaria_pis_cofins WHERE operacao = 'S'",
                false, [this] { SituacaoPisExit(); });
}

// The form has no dataset of its own. Moving the editor's query to another row changes what the
// methods here read and write.
TDataSet *TF_NotasFiscaisAvulsasItensDetalhe::Item() { return editor->Q_Item_Servico; }

// A null column reads as 0, so the tests against 0 in the calculations also cover columns never
// filled.
double TF_NotasFiscaisAvulsasItensDetalhe::Campo(const char *Nome) { return Item()->FieldByName(Nome)->AsFloat(); }

void TF_NotasFiscaisAvulsasItensDetalhe::FormShow(TComponent *Sender) {
  // The remembered values are emptied before the inherited show and filled from the row after it,
  // so nothing of the item shown before can be compared with this one.
  situacaoTributariaICMSAnterior.clear();
  situacaoTributariaIPIAnterior.clear();
  situacaoTributariaPISCOFINSAnterior.clear();
  old_reducao_base_icms = 0;
  FirstTabField = DBEditUnidade;
  TF_DetailGrid5::FormShow(Sender);
  TDataSet *i = Item();
  // the item's kind by name, its letter stays in the row
  i->FieldByName("TIPO")->OnGetText = [](TField *f, QString &texto, bool) {
    const QString tipo = f->AsString();
    texto = tipo == "P" ? "Produto" : tipo == "S" ? "Serviço" : tipo == "M" ? "Matéria - Prima" : tipo;
  };
  // Two copies with different lives: situacaoOriginal stays as it was at the show and decides
  // whether a change is allowed, while situacaoTributariaICMSAnterior follows the edit and only
  // tells whether something changed.
  situacaoOriginal = i->FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->AsString();
  situacaoTributariaICMSAnterior = situacaoOriginal;
  situacaoTributariaIPIAnterior = i->FieldByName("SITUACAO_TRIBUTARIA_IPI")->AsString();
  situacaoTributariaPISCOFINSAnterior = i->FieldByName("SITUACAO_TRIBUTARIA_PIS")->AsString();
  AbreQ_Entidade(Difal.Q_Entidade, editor->MainTable);
  // Must come before verifica_situacao, which would otherwise give a deferring situation with an
  // empty share the percentage of the item shown before.
  vicmsDiferidoGrupoICMS = 0;
  verifica_situacao();
  configurarDief(Campo("VALOR_ICMS_ST"));
  PageControl1->SetActivePage(TabICMS);
  habilitarDIFAL();
  V_PossuiResolucaoSefaz_33 = i->FieldByName("POSSUI_RESOLUCAO_ICMS_SEFAZ")->AsInteger();
  // Drops the single-phase parameters of the item shown before. The panel appears only for an item
  // of type P whose product has single-phase taxation; for other types the product is not even
  // looked up.
  Monofasico = {};
  ExibeTributacaoMonofasica(i->FieldByName("TIPO")->AsString() == "P" &&
                            RetornaTributacaoMonofasicaProduto("P", SequencialProduto()) == 1);
  old_reducao_base_icms = Campo("REDUCAO_BASE_ICMS");
}

// Derives from the ICMS and PIS situations which edits are open and which columns must be 0. It
// runs at the show and after a change of the ICMS, IPI or PIS situation. On a row that is not
// being edited the edits are still opened or closed, but the zeroing is skipped.
void TF_NotasFiscaisAvulsasItensDetalhe::verifica_situacao() {
  TDataSet *i = Item();
  // Trimmed because the comparison with 090 and 90 further down is exact.
  const QString situacao = i->FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->AsString().trimmed();
  const TSituacaoIcms s = LeSituacaoIcms(situacao);
  const bool edita = Editando(i);
  const auto zera = [&](std::initializer_list<const char *> campos) {
    if (!edita) return;
    for (const char *c : campos) i->FieldByName(c)->SetAsFloat(0);
  };
  // A situation that defers nothing loses its share. One that defers takes the share of the ICMS
  // group only when its own is 0: with a group share of 30, a column at 0 becomes 30 and a column
  // at 12 stays 12.
  if (s.diferimento != 1) zera({"ICMS_DIFERIDO"});
  else if (edita && Campo("ICMS_DIFERIDO") == 0) i->FieldByName("ICMS_DIFERIDO")->SetAsFloat(vicmsDiferidoGrupoICMS);
  Habilita(DBEditDiferido, s.diferimento == 1, clMenu);
  if (edita) i->FieldByName("CODIGO_TIPO_TRIBUTACAO_ICMS")->SetAsInteger(s.tipoTributacao);

  // Types 1 and 3 leave the PIS and COFINS rates open. For the others the rates and values go to
  // 0, while both calculation bases keep what they had.
  const int tp = TipoTributacaoPisCofins(i->FieldByName("SITUACAO_TRIBUTARIA_PIS")->AsString());
  const bool pis = tp == 1 || tp == 3;
  Habilita(DBEditAliquotaPis, pis, clBtnFace);
  Habilita(DBEditAliquotaCofins, pis, clBtnFace);
  if (!pis) zera({"VALOR_PIS_NFE", "VALOR_COFINS_NFE", "ALIQUOTA_PERCENTUAL_PIS", "ALIQUOTA_PERCENTUAL_COFINS"});
  HabilitaNaturezaReceita(NaturezaReceita, i,
                          editor->obrigaNaturezaReceitaNTributada(i->FieldByName("SITUACAO_TRIBUTARIA_PIS")->AsString()));

  const bool transferencia = editor->NFE_transferencia_icms == 1;
  // Only type 1 opens the rate, and the reduction opens only if the situation also has a reduction
  // type. Wherever the reduction is closed, old_reducao_base_icms goes to 0 too, to stay in step
  // with the cleared column.
  if (s.tipoTributacao == 1) {
    Habilita(DBEditAliquota, true);
    Habilita(DBEditReducao, s.tipoReducao != 0);
    if (s.tipoReducao == 0) {
      zera({"REDUCAO_BASE_ICMS"});
      old_reducao_base_icms = 0;
    }
  } else {
    Habilita(DBEditAliquota, false);
    Habilita(DBEditReducao, false);
    // a transfer keeps the ICMS it carries
    if (!(transferencia && Campo("ALIQUOTA_ICMS_NFE") > 0)) zera({"ALIQUOTA_ICMS_NFE", "VALOR_ICMS_NFE", "REDUCAO_BASE_ICMS"});
    old_reducao_base_icms = 0;
  }
  // The ST edits need both substitution and taxation type 1; the ST reduction also needs a
  // reduction type.
  const bool st = s.substituicao == 1 && s.tipoTributacao == 1;
  for (TDBEdit *e : {DBEditBaseSt, DBEditAliquotaSt, DBEditValorSt}) Habilita(e, st);
  Habilita(DBEditReducaoSt, st && s.tipoReducao != 0);
  // Three degrees of clearing. Without substitution all four ST columns go to 0; with substitution
  // but another taxation type the ST base is kept; with type 1 and no reduction type only the ST
  // reduction is cleared.
  if (s.substituicao != 1) zera({"BASE_CALCULO_ICMS_ST", "ALIQUOTA_ICMS_ST", "REDUCAO_BASE_ICMS_ST", "VALOR_ICMS_ST"});
  else if (s.tipoTributacao != 1) zera({"ALIQUOTA_ICMS_ST", "REDUCAO_BASE_ICMS_ST", "VALOR_ICMS_ST"});
  else if (s.tipoReducao == 0) zera({"REDUCAO_BASE_ICMS_ST"});

  // A transfer with situation 90 opens base, rate and value whatever was decided above. It has to
  // return here, because the complement rule below would close the base and the value again.
  if (transferencia && (situacao == "090" || situacao == "90")) {
    for (TDBEdit *e : {DBEditBase, DBEditAliquota, DBEditValorIcms}) Habilita(e, true);
    return;
  }
  const bool complemento =
      RetornaCampo("KOVRA_VEN.CATEGORIA_PEDIDO", "NVL(NOTA_COMPLEMENTO, 0)", "SEQUENCIAL_CATEGORIA_PEDIDO", {},
                   editor->MainTable->FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")->Value())
          .toInt() == 1;
  // Outside that case the base is open only in a note whose order category is marked as a
  // complement, and the value needs taxation type 1 as well.
  Habilita(DBEditBase, complemento);
  Habilita(DBEditValorIcms, complemento && s.tipoTributacao == 1);
}

// Gross less discount gives VALOR_TOTAL, and IPI_VALOR is written along with it. Nothing happens
// unless the row is being edited and the user is authorised to alter notes.
void TF_NotasFiscaisAvulsasItensDetalhe::Valor_Total() {
  TDataSet *i = Item();
  if (!Editando(i) || !editor->Usuario_Autorizado_Alterar_Notas()) return;
  const bool agri = RetornaRamoAtividade(editor->MainTable->FieldByName("CODIGO_EMPRESA")->AsFloat()) == "AGRI";
  // Goods in KG are priced by weight, except in a company of the AGRI branch; the rest by
  // quantity. With quantity 10, weight 25.5 and unit price 2, KG gives 51 and another unit gives
  // 20. Only the weight product goes through Truncar.
  const double bruto = agri || i->FieldByName("CODIGO_UNIDADE_MEDIDA")->AsString().toUpper() != "KG"
                           ? Campo("QUANTIDADE") * Campo("VALOR_UNITARIO")
                           : Truncar(Campo("VALOR_UNITARIO") * Campo("PESO"));
  // A percentage other than 0 wins over the amount: on a gross of 200, 10 % with an amount of 5
  // takes off 20, so the total is 180. The typed amount is used only when the percentage is 0.
  const double desconto =
      Campo("DESCONTO_PERCENTUAL") != 0 ? Campo("DESCONTO_PERCENTUAL") * bruto / 100 : Campo("DESCONTO_VALOR");
  // IPI is taken on the gross, before the discount: 5 % of 200 is 10, even if the total is 180.
  // With a rate of 0 the typed value stands.
  const double ipi = Campo("IPI") != 0 ? Campo("IPI") / 100 * bruto : Campo("IPI_VALOR");
  i->FieldByName("VALOR_TOTAL")->SetAsFloat(bruto - desconto);
  i->FieldByName("IPI_VALOR")->SetAsFloat(ipi);
}

void TF_NotasFiscaisAvulsasItensDetalhe::UnidadeExit() {
  TDataSet *i = Item();
  if (Editando(i))
    i->FieldByName("UNIDADE_MEDIDA")
        ->SetValue(RetornaCampo("KOVRA_MAT.Unidade_Medida", "descricao", "codigo_unidade_medida", {},
                                i->FieldByName("CODIGO_UNIDADE_MEDIDA")->AsString()));
  // The unit decides between weight and quantity, so a new unit can change the total even if no
  // number was touched.
  Valor_Total();
}

void TF_NotasFiscaisAvulsasItensDetalhe::NaturezaExit() {
  TDataSet *i = Item();
  if (!Editando(i) || DBEditNatureza->Text().trimmed().isEmpty()) return;
  // Its destructor runs habilitarDIFAL on every way out from here on, an exception included, so
  // the DIFAL tab agrees with the nature code in the row even when that code is refused.
  struct Depois {
    TF_NotasFiscaisAvulsasItensDetalhe *f;
    ~Depois() { f->habilitarDIFAL(); }
  } depois{this};
  QString nome;
  // One call gives two results: the text of the refusal, empty when the nature is accepted, and
  // the nature's description in nome, which is stored only after the refusal has been dealt with.
  const QString recusa = RecusaNaturezaSaida(i->FieldByName("CODIGO_NATUREZA_OPERACAO")->AsFloat(),
                                             editor->valida_cfop == 1,
                                             editor->MainTable->FieldByName("UF_EMPRESA")->AsString(),
                                             editor->UfDestinatario(), nome);
  if (!recusa.isEmpty()) RecusaDetalhe(recusa, DBEditNatureza);
  i->FieldByName("DESCRICAO_NATUREZA_OPERACAO")->SetAsString(nome);
  configurarDief(Campo("VALOR_ICMS_ST"));
}

void TF_NotasFiscaisAvulsasItensDetalhe::habilitarDIFAL() {
  // The nature code in the row decides the tab, so this has to run again whenever that code may
  // have changed.
  HabilitaAbaDifal(TabDifal, Item()->FieldByName("CODIGO_NATUREZA_OPERACAO")->AsString());
}

// Carries a new ICMS situation through the row. The order counts: group data first, then the edits
// and cleared columns, then the relief, and the single-phase values last.
void TF_NotasFiscaisAvulsasItensDetalhe::SituacaoExit() {
  TDataSet *i = Item();
  if (!Editando(i)) return;
  const QString situacao = i->FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->AsString();
  // Comes before the test for an unchanged code. Entering the edit again remembers the code now in
  // the row, so a refused code left a second time would look unchanged and pass if the two tests
  // were swapped.
  const QString recusa = RecusaTrocaSituacaoICMS(situacaoOriginal, situacao);
  if (!recusa.isEmpty()) RecusaDetalhe(recusa, DBEditSituacao, mtInformation);
  if (situacao == situacaoTributariaICMSAnterior) return;
  const QVariant descricao = RetornaCampo("KOVRA_FIS.Situacao_Tributaria", "Descricao", "Codigo_Situacao_Tributaria",
                                          {}, situacao.trimmed());
  i->FieldByName("DESCRICAO_SITUACAO_ICMS")->SetValue(descricao);
  // Only warns: the steps below still run, with an empty description in the row.
  if (descricao.toString().isEmpty()) Avisa("É necessário informar a situação tributária do ICMS!", DBEditSituacao);
  // Loads the deferred share of the ICMS group, which verifica_situacao uses to fill
  // ICMS_DIFERIDO, so it cannot move below that call.
  exitProduto();
  // In a transfer a changed situation drops the ICMS carried so far. With the rate at 0 before
  // verifica_situacao, its rule that keeps a carried rate no longer applies.
  if (editor->NFE_transferencia_icms == 1)
    for (const char *c : {"ALIQUOTA_ICMS_NFE", "VALOR_ICMS_NFE"}) i->FieldByName(c)->SetAsFloat(0);
  verifica_situacao();
  // the situation may have opened the reduction the resolution fills
  if (V_PossuiResolucaoSefaz_33 == 1) exitProduto();
  CalculaDesoneracao();
  situacaoTributariaICMSAnterior = situacao;
  // The parameters must be loaded before the calculation. The manual mark of the base is cleared
  // in between, so that the new situation does not go on with a base marked as manual under the
  // old one.
  if (CasoMonofasico()) {
    CarregaParametrosMonofasicos();
    i->FieldByName("BASE_ICMS_MANUAL")->SetAsInteger(0);
    CalculaICMSMonofasico();
  } else {
    LimpaIcmsMonofasico(i);
  }
  if (Monofasicos.painel->Visible()) HabilitaCamposMonofasicos(Monofasicos, EditsIcms(), situacao);
}

// Applies the ICMS group of product, order category and customer. After a product change it
// overwrites situation, ICMS and reduction; otherwise it only remembers the deferred share and may
// fill an empty reduction. When no group is found nothing changes, the remembered share included.
void TF_NotasFiscaisAvulsasItensDetalhe::exitProduto(bool SaidaProduto) {
  TDataSet *i = Item(), *n = editor->MainTable;
  if (!Editando(i)) return;
  // a product just typed is not yet the one the row was read with
  const TGrupoIcmsItem g = LeGrupoIcmsItem(SaidaProduto ? SequencialProduto() : Campo("SEQUENCIAL_PRODUTO"),
                                           n->FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")->Value(),
                                           n->FieldByName("CODIGO_CLIENTE")->Value());
  if (!g.encontrado) return;
  if (SaidaProduto) {
    i->FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->SetAsString(g.situacao);
    i->FieldByName("ICMS")->SetAsFloat(g.aliquota);
    i->FieldByName("REDUCAO_BASE_ICMS")->SetAsFloat(g.reducao);
    habilitarDIFAL();
  }
  vicmsDiferidoGrupoICMS = g.diferido;
  // A reduction already in the row is never replaced here: with a group reduction of 20, a column
  // at 0 becomes 20 and a column at 10 stays 10. A closed edit also blocks the filling, so the
  // result depends on the last verifica_situacao.
  if (!SaidaProduto && V_PossuiResolucaoSefaz_33 == 1 && Campo("REDUCAO_BASE_ICMS") == 0 && g.reducao > 0 &&
      DBEditReducao->Enabled())
    i->FieldByName("REDUCAO_BASE_ICMS")->SetAsFloat(g.reducao);
}

void TF_NotasFiscaisAvulsasItensDetalhe::ProdutoExit() {
  TDataSet *i = Item();
  if (!Editando(i)) return;
  // An empty description marks an item whose product data has not been filled yet. Once there is
  // one, leaving the product again does not overwrite the description, unit, IPI or nature, but
  // the ICMS group below is applied all the same.
  if (i->FieldByName("DESCRICAO")->AsString().trimmed().isEmpty()) {
    auto p = NovaConsulta("SELECT P.DESCRICAO_FATURAMENTO, P.CODIGO_UNIDADE_MEDIDA, NVL(CF.TRIBUTA_IPI, 0) TRIBUTA_IPI,\n"
                          "  NVL(CF.ALIQUOTA_IPI, 0) ALIQUOTA_IPI\n"
                          "FROM KOVRA_VEN.PRODUTO P\n"
                          "LEFT JOIN KOVRA_FIS.CLASSIFICACAO_FISCAL CF ON CF.ID_CLASSIFICACAO_FISCAL = P.ID_CLASSIFICACAO_FISCAL\n"
                          "WHERE P.CODIGO_PRODUTO = :produto");
    p->ParamByName("produto")->SetAsString(i->FieldByName("CODIGO_PRODUTO")->AsString().trimmed());
    p->Open();
    i->FieldByName("DESCRICAO")->SetValue(p->FieldByName("DESCRICAO_FATURAMENTO")->Value());
    i->FieldByName("CODIGO_UNIDADE_MEDIDA")->SetValue(p->FieldByName("CODIGO_UNIDADE_MEDIDA")->Value());
    if (RetornaConfiguracao("calculo_faturamento").toString() != "METODO_C") {
      if (p->FieldByName("TRIBUTA_IPI")->AsInteger() == 1) i->FieldByName("IPI")->SetAsFloat(p->FieldByName("ALIQUOTA_IPI")->AsFloat());
      if (i->State() == dsInsert) {
        // A nature is proposed only for a row being inserted. The search limited to the ICMS
        // groups of the note's products goes first, and the wider one runs only when that gives 0.
        const double cfop = RetornaCFOPGrupoICMS(true);
        i->FieldByName("CODIGO_NATUREZA_OPERACAO")->SetAsFloat(cfop != 0 ? cfop : RetornaCFOPGrupoICMS(false));
      }
    }
  }
  exitProduto(true);
}

// Gives the highest nature code among the ICMS group lines that match the note's order category
// and the region of its state. Restrito also demands the group of a product in the note's stored
// service items. The aggregate without grouping always returns one row, and NVL turns no match
// into 0.
double TF_NotasFiscaisAvulsasItensDetalhe::RetornaCFOPGrupoICMS(bool Restrito) {
  auto q = NovaConsulta(
      QString("SELECT NVL(MAX(TO_NUMBER(IG.CODIGO_NATUREZA_OPERACAO)), 0) CFOP FROM KOVRA_VEN.ITEM_GRUPO_ICMS IG\n"
              "JOIN KOVRA_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_CATEGORIA_PEDIDO = IG.SEQUENCIAL_CATEGORIA_PEDIDO\n"
              "JOIN KOVRA_MAT.ESTADO E ON E.UF = N.UF AND E.CODIGO_REGIAO_UF = IG.DESTINO\n") +
      (Restrito ? "JOIN KOVRA_MAT.ITEM_NOTA_SERVICO I ON I.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA\n"
                  "JOIN KOVRA_VEN.PRODUTO P ON P.CODIGO_PRODUTO = TO_CHAR(I.CODIGO_PRODUTO) AND P.ID_GRUPO_ICMS = IG.ID_GRUPO_ICMS\n"
                : "") +
      "WHERE N.SEQUENCIAL_NOTA_SAIDA = :nota");
  q->ParamByName("nota")->SetAsFloat(editor->SequencialNota());
  q->Open();
  return q->FieldByName("CFOP")->AsFloat();
}

void TF_NotasFiscaisAvulsasItensDetalhe::PesquisaProduto() {
  TDataSet *i = Item();
  // The type decides both the list searched and the column written: products go to CODIGO_PRODUTO,
  // other types pick from the materials of type 'S' and go to CODIGO_MATERIAL.
  const bool produto = i->FieldByName("TIPO")->AsString() == "P";
  QVariant codigo;
  F_PesquisaGlobal5->Open(produto ? "SELECT descricao \"Descrição\", codigo_produto \"Código\" FROM KOVRA_VEN.produto"
                                  : "SELECT descricao \"Descrição\", codigo_material \"Código\" FROM KOVRA_MAT.material"
                                    " WHERE tipo_material = 'S'",
                          2, codigo);
  if (codigo.isNull()) return;
  i->FieldByName(produto ? "CODIGO_PRODUTO" : "CODIGO_MATERIAL")->SetValue(codigo);
  ProdutoExit();
}

// An unknown IPI situation only brings a warning. The code is remembered all the same, so the
// warning is not repeated by an exit that changes nothing.
void TF_NotasFiscaisAvulsasItensDetalhe::SituacaoIpiExit() {
  TDataSet *i = Item();
  const QString situacao = i->FieldByName("SITUACAO_TRIBUTARIA_IPI")->AsString();
  if (!Editando(i) || situacao == situacaoTributariaIPIAnterior) return;
  if (RetornaCampo("KOVRA_FIS.Situacao_Tributaria_ipi", "descricao", "codigo_situacao_ipi", {}, situacao.trimmed())
          .toString()
          .isEmpty())
    Avisa("É necessário informar a situação tributária do IPI!", DBEditSituacaoIpi);
  verifica_situacao();
  situacaoTributariaIPIAnterior = situacao;
}

void TF_NotasFiscaisAvulsasItensDetalhe::SituacaoPisExit() {
  TDataSet *i = Item();
  const QString situacao = i->FieldByName("SITUACAO_TRIBUTARIA_PIS")->AsString();
  if (!Editando(i) || situacao == situacaoTributariaPISCOFINSAnterior) return;
  // One edit serves both taxes, so the PIS code is copied to the COFINS column. verifica_situacao
  // then opens or clears the rates of both from the PIS code alone.
  i->FieldByName("SITUACAO_TRIBUTARIA_COFINS")->SetAsString(situacao);
  verifica_situacao();
  situacaoTributariaPISCOFINSAnterior = situacao;
}

void TF_NotasFiscaisAvulsasItensDetalhe::calculaICMS() { CalculaIcmsItem(Item()); }

// The ST value is the rate on the reduced ST base, less the item's own ICMS. Base 1000, reduction
// 10, rate 18 and own ICMS 100 give 900 x 18 % - 100 = 62. With a rate of 0 or less the stored
// value is left alone.
void TF_NotasFiscaisAvulsasItensDetalhe::CalculaIcmsSt() {
  TDataSet *i = Item();
  if (!Editando(i) || Campo("ALIQUOTA_ICMS_ST") <= 0) return;
  const double base = Campo("BASE_CALCULO_ICMS_ST");
  i->FieldByName("VALOR_ICMS_ST")
      ->SetAsFloat((base - Campo("REDUCAO_BASE_ICMS_ST") * base / 100) * Campo("ALIQUOTA_ICMS_ST") / 100 -
                   Campo("VALOR_ICMS_NFE"));
}

void TF_NotasFiscaisAvulsasItensDetalhe::configurarDief(double ValorSt) {
  configurarDiefDaNatureza(lkpcb_Dief, Item(), "CODIGO_NATUREZA_OPERACAO", ValorSt);
}

// The note's origin is read from the database, while the amounts come from the row being edited. A
// note not found there gives a base of 0.
double TF_NotasFiscaisAvulsasItensDetalhe::RetornaValorBaseDesoneracao() {
  TDataSet *i = Item();
  auto n = NovaConsulta("SELECT N.SEQUENCIAL_PDV, N.SEQUENCIAL_PONTO_VENDA, N.ID_CUPOM, NVL(CP.NOTA_COMPLEMENTO, 0) COMPLEMENTO\n"
                        "FROM KOVRA_MAT.NOTA_SAIDA N\n"
                        "LEFT JOIN KOVRA_VEN.CATEGORIA_PEDIDO CP ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = N.SEQUENCIAL_CATEGORIA_PEDIDO\n"
                        "WHERE N.SEQUENCIAL_NOTA_SAIDA = :nota");
  n->ParamByName("nota")->SetAsFloat(editor->SequencialNota());
  n->Open();
  if (n->IsEmpty()) return 0;
  // Either of the two point-of-sale columns is enough, but BaseDesoneracao gets true for its
  // second argument only if the note also has no ID_CUPOM.
  const bool pontoVenda = !n->FieldByName("SEQUENCIAL_PDV")->IsNull() || !n->FieldByName("SEQUENCIAL_PONTO_VENDA")->IsNull();
  return BaseDesoneracao(n->FieldByName("COMPLEMENTO")->AsInteger() == 1,
                         pontoVenda && n->FieldByName("ID_CUPOM")->IsNull(), Campo("DESCONTO_VALOR"),
                         i->FieldByName("CODIGO_UNIDADE_MEDIDA")->AsString(), Campo("PESO"), Campo("QUANTIDADE"),
                         Campo("VALOR_UNITARIO"), Campo("VALOR_TOTAL"));
}

// Gathers note, row and situation into one structure, lets CalculaDesoneracaoAvulsa decide, and
// writes the outcome back. The rules are in that function; this method only supplies the data and
// applies the result.
void TF_NotasFiscaisAvulsasItensDetalhe::CalculaDesoneracao() {
  TDataSet *i = Item(), *n = editor->MainTable;
  if (!Editando(i)) return;
  const QString situacao = i->FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->AsString();
  const TSituacaoIcms sit = LeSituacaoIcms(situacao);
  TEntradaDesoneracaoAvulsa e;
  e.suframaAplica = SuframaAplica(n);
  e.exigeBeneficio = n->FieldByName("EXIGE_BENEFICIO_FISCAL_ICMS")->AsInteger() == 1;
  e.aliquota = Campo("ALIQUOTA_DESONERACAO");
  // The company's benefit is looked up only when the note requires one and the relief rate is
  // above 0; otherwise it counts as absent without a query.
  e.beneficio = e.exigeBeneficio && e.aliquota > 0 && EmpresaPossuiBeneficio(situacao, n->FieldByName("CODIGO_EMPRESA")->Value());
  e.resolucao33 = V_PossuiResolucaoSefaz_33;
  e.tipoTributacao = sit.tipoTributacao;
  e.diferimento = sit.diferimento;
  e.tipoReducao = sit.tipoReducao;
  e.valorTotal = Campo("VALOR_TOTAL");
  e.reducao = Campo("REDUCAO_BASE_ICMS");
  // Querying the base is skipped, and 0 passed, when Suframa applies or the item has no
  // resolution.
  e.baseValor = e.suframaAplica || e.resolucao33 == 0 ? 0 : RetornaValorBaseDesoneracao();
  const TDesoneracaoItem r = CalculaDesoneracaoAvulsa(e);
  if (!r.recusa.isEmpty()) RecusaDetalhe(r.recusa, Desoneracao.aliquota);
  // Define writes the value but keeps the reason already in the row when the result brings a
  // reason of 0. Limpa sets the value to 0 and the reason to null. With another action both
  // columns stay as they are.
  if (r.acao == TDesoneracaoItem::Define) {
    i->FieldByName("VALOR_DESONERACAO")->SetAsFloat(r.valor);
    if (r.motivo) i->FieldByName("MOTIVO_DESONERACAO_ICMS")->SetAsInteger(r.motivo);
  } else if (r.acao == TDesoneracaoItem::Limpa) {
    i->FieldByName("VALOR_DESONERACAO")->SetAsFloat(0);
    i->FieldByName("MOTIVO_DESONERACAO_ICMS")->Clear();
  }
}

TEditsIcms TF_NotasFiscaisAvulsasItensDetalhe::EditsIcms() {
  return {DBEditAliquota, DBEditReducao, DBEditDiferido, Desoneracao.aliquota, Desoneracao.valor};
}

// Looks the product up by the code now in the row, so it also suits a code just entered. A null
// result converts to 0, which CalculaICMSMonofasico treats as no product.
double TF_NotasFiscaisAvulsasItensDetalhe::SequencialProduto() {
  return RetornaCampo("KOVRA_VEN.PRODUTO", "SEQUENCIAL_PRODUTO", "CODIGO_PRODUTO", {},
                      Item()->FieldByName("CODIGO_PRODUTO")->AsString())
      .toDouble();
}

// The panel's visibility serves as the mark of a single-phase product, so the answer is right only
// after ExibeTributacaoMonofasica has run for the current item, as FormShow does.
bool TF_NotasFiscaisAvulsasItensDetalhe::CasoMonofasico() {
  return Monofasicos.painel->Visible() && Item()->FieldByName("TIPO")->AsString() == "P" &&
         SituacaoMonofasica(Item()->FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->AsString().trimmed());
}

void TF_NotasFiscaisAvulsasItensDetalhe::ExibeTributacaoMonofasica(bool Exibe) {
  // The narrow widths 666, 654 and 439 repeat those set in the constructor and have to be changed
  // together with them. The description gives up width in the single-phase layout.
  SetWidth(Exibe ? 785 : 666);
  PageControl1->SetWidth(Exibe ? 776 : 654);
  DBTextSituacao->SetWidth(Exibe ? 193 : 439);
  MostraPainelMonofasico(this, Monofasicos, EditsIcms(), DBEditBase, DBEditValorIcms,
                         Item()->FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->AsString(), Exibe);
}

// Reads the parameters for the product, the region of the note's customer and the situation, then
// puts them into the row. It does not test the state; SituacaoExit has done so before calling.
void TF_NotasFiscaisAvulsasItensDetalhe::CarregaParametrosMonofasicos() {
  TDataSet *i = Item();
  const double produto = SequencialProduto();
  Monofasico = LeParametrosMonofasicos(Monofasico, produto,
                                       RetornaRegiaoUFCliente(editor->MainTable->FieldByName("CODIGO_CLIENTE")->AsFloat()),
                                       i->FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->AsString());
  ExibeTributacaoMonofasica(RetornaTributacaoMonofasicaProduto("P", produto) == 1);
  AplicaParametrosMonofasicos(i, Monofasico, "REDUCAO_BASE_ICMS", false, nullptr);
}

// Without a product nothing is calculated. The panel is set again first, since the product may
// differ from the one it was shown for. The leading :: in the last call picks the free function;
// the bare name would find this method, which takes no arguments.
void TF_NotasFiscaisAvulsasItensDetalhe::CalculaICMSMonofasico() {
  TDataSet *i = Item();
  const double produto = SequencialProduto();
  if (produto == 0) return;
  ExibeTributacaoMonofasica(RetornaTributacaoMonofasicaProduto("P", produto) == 1);
  // the stand-alone item counts nothing of a quantity of 0 or less in tonnes or grams
  const double q = QuantidadeTributavel(i->FieldByName("CODIGO_UNIDADE_MEDIDA")->AsString(), RetornaUnidadeTributavel(produto),
                                        Campo("QUANTIDADE"));
  ::CalculaICMSMonofasico(i, q, DBEditAliquota, i->FieldByName("BASE_ICMS_MANUAL")->AsInteger() == 1, false);
}
