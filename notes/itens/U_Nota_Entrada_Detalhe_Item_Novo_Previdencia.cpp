// The tab "Previdência": the item's social-security retention for the REINF reporting. The
// database computes the principal and additional retentions; the screen feeds it, keeps
// what the clerk released for typing and forms the totals less the subcontracted services
// and the amounts the legal processes hold back.
#include "U_Nota_Entrada_Detalhe_Item_Novo.h"

#include "C_FormKit.h"
#include "U_KOVRA.h"
#include "U_Nota_Entrada_Detalhe_Item_Processos.h"
#include "U_Nota_Entrada_Detalhe_Novo.h"
#include "U_Nota_Entrada_Detalhe_Novo_Pesquisa.h"

#include <Dialogs.h>
#include <Forms.h>
#include <Graphics.h>
#include <SysUtils.h>

namespace {

// Shared by chkLiberaRetencaoClick and MostraAbaPrevidencia, so a released retention looks the
// same right after the click and when the item is shown again.
constexpr TColor AmareloLiberado = RGB(255, 255, 174);

// The computed fields: bold navy on the button face, never typed.
void Calculado(TDBEdit *e) {
  // This is only the starting state. ConfiguraAliquotasPrevidencia later reopens the rates and
  // chkLiberaRetencaoClick the two retentions, and both change the same properties set here.
  e->SetReadOnly(true);
  e->SetTabStop(false);
  e->SetColor(clBtnFace);
  e->Font()->SetColor(clNavy);
  e->Font()->SetStyle(fsBold);
}

}  // namespace

// Creates the controls first and wires the handlers last. The other methods of the tab use these
// members without a null test, so this has to run before any of them.
void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::CriaAbaPrevidencia() {
  auto edit = [this](TWinControl *pai, const QString &nome, const QString &titulo, const char *campo, int x, int y,
                     int w) { return EditRotulado(pai, nome, titulo, campo, x, y, w); };
  auto caixa = [this](TWinControl *pai, const QString &nome, const char *campo, int x, int y) {
    return CaixaItem(pai, nome, "", campo, x, y, 20);
  };
  auto detalhes = [this](TWinControl *pai, const QString &nome, int x, int y) {
    TLabel *l = CriaRotulo(this, pai, nome, "Detalhes", x, y, 52);
    l->Font()->SetColor(clBlue);
    l->Font()->SetStyle(fsUnderline);
    return l;
  };
  pnlPrevidencia = CreateControl<TPanel>(this, tsPrevidencia, "pnlPrevidencia");
  pnlPrevidencia->SetBounds(0, 0, 612, 176);
  // each code with its label before it and its description after it
  CriaRotulo(this, pnlPrevidencia, "lbledtTipoImposto", "Tipo Imposto", 8, 4, 84);
  edtTipoImposto = CriaEditDados(this, pnlPrevidencia, "edtTipoImposto", ds, "CODIGO_TIPO_IMPOSTO", 94, 0, 90);
  btnTipoImposto = CriaBotaoPesquisa(this, pnlPrevidencia, "btnTipoImposto", 186, 0);
  CriaTextoDados(this, pnlPrevidencia, "dbDescricaoTipoImposto", ds, "DESCRICAO_TIPO_IMPOSTO", 218, 4, 390);
  CriaRotulo(this, pnlPrevidencia, "lbledtTipoServico", "Tipo Serviço", 8, 30, 84);
  edtTipoServico = CriaEditDados(this, pnlPrevidencia, "edtTipoServico", ds, "CODIGO_TIPO_SERVICO", 94, 26, 90);
  btnTipoServico = CriaBotaoPesquisa(this, pnlPrevidencia, "btnTipoServico", 186, 26);
  CriaTextoDados(this, pnlPrevidencia, "dbDescricaoTipoServico", ds, "DESCRICAO_TIPO_SERVICO", 218, 30, 390);
  // With 28 pixels the buttons end at 186 + 28 = 214, which leaves 4 before the descriptions that
  // start at 218.
  for (TSpeedButton *b : {btnTipoImposto, btnTipoServico}) b->SetWidth(28);
  // The check box is not created here but moved into this panel, so it must already exist when the
  // tab is built.
  chkPossuiContribuicao->SetParent(pnlPrevidencia);
  chkPossuiContribuicao->SetBounds(8, 56, 330, 20);
  pnlTotalPrevidencia = CreateControl<TPanel>(this, pnlPrevidencia, "pnlTotalPrevidencia");
  pnlTotalPrevidencia->SetBounds(400, 52, 208, 26);
  CriaRotulo(this, pnlTotalPrevidencia, "lblTotalRetencao", "Total Retenção", 4, 5, 96);
  edtTotalRetencao = CriaEditDados(this, pnlTotalPrevidencia, "edtTotalRetencao", ds, "PREV_TOTAL_GERAL", 104, 2, 100);

  pgcPrevidencia = CreateControl<TPageControl>(this, pnlPrevidencia, "pgcPrevidencia");
  pgcPrevidencia->SetBounds(0, 78, 612, 100);
  tsRetencaoPrincipal = CriaAba(this, pgcPrevidencia, "tsRetencaoPrincipal", "Retenção Principal");
  tsRetencaoAdicional = CriaAba(this, pgcPrevidencia, "tsRetencaoAdicional", "Retenção Adicional");
  TTabSheet *p = tsRetencaoPrincipal;
  edtPrevBase = edit(p, "edtPrevBase", "Base Retenção", "PREV_BASE_CALCULO", 4, 0, 96);
  edtPrevAliquota = edit(p, "edtPrevAliquota", "Alíquota", "PREV_ALIQUOTA", 106, 0, 64);
  edtRetencaoPrincipal = edit(p, "edtRetencaoPrincipal", "Retenção Apurada (+)", "PREV_RETENCAO_PRINCIPAL", 176, 0, 130);
  chkLiberaRetencaoPrincipal = caixa(p, "chkLiberaRetencaoPrincipal", "LIBERA_RETENCAO_PRINCIPAL", 308, 18);
  chkLiberaRetencaoPrincipal->SetHint("Alterar o valor da retenção");
  chkLiberaRetencaoPrincipal->SetShowHint(true);
  edtRetSubcontratado = edit(p, "edtRetSubcontratado", "Ret. Subcontratados (-)", "PREV_RETENCAO_SUBCONTRATADO", 332, 0, 140);
  edtProcessoPrincipal =
      edit(p, "edtProcessoPrincipal", "Não Retidos por Processos (-)", "PREV_VALOR_PROCESSO_PRINCIPAL", 4, 34, 190);
  lblDetalhesPrincipal = detalhes(p, "lblDetalhesPrincipal", 198, 54);
  CriaRotulo(this, p, "lblTotalPrincipal", "TOTAL   = ", 332, 54, 70);
  edtTotalPrincipal = CriaEditDados(this, p, "edtTotalPrincipal", ds, "PREV_TOTAL_PRINCIPAL", 404, 50, 120);
  TTabSheet *a = tsRetencaoAdicional;
  edtPrevBase15 = edit(a, "edtPrevBase15", "15 anos", "PREV_BASE_15_ANOS", 4, 0, 90);
  edtPrevAliquota15 = edit(a, "edtPrevAliquota15", "", "PREV_ALIQUOTA_15_ANOS", 96, 0, 56);
  edtPrevBase20 = edit(a, "edtPrevBase20", "20 anos", "PREV_BASE_20_ANOS", 158, 0, 90);
  edtPrevAliquota20 = edit(a, "edtPrevAliquota20", "", "PREV_ALIQUOTA_20_ANOS", 250, 0, 56);
  edtPrevBase25 = edit(a, "edtPrevBase25", "25 anos", "PREV_BASE_25_ANOS", 312, 0, 90);
  edtPrevAliquota25 = edit(a, "edtPrevAliquota25", "", "PREV_ALIQUOTA_25_ANOS", 404, 0, 56);
  edtRetencaoAdicional = edit(a, "edtRetencaoAdicional", "Retenção Apurada (+)", "PREV_RETENCAO_ADICIONAL", 4, 34, 130);
  chkLiberaRetencaoAdicional = caixa(a, "chkLiberaRetencaoAdicional", "LIBERA_RETENCAO_ADICIONAL", 136, 52);
  chkLiberaRetencaoAdicional->SetHint("Alterar o valor da retenção");
  chkLiberaRetencaoAdicional->SetShowHint(true);
  edtProcessoAdicional =
      edit(a, "edtProcessoAdicional", "Não Retido por Processo (-)", "PREV_VALOR_PROCESSO_ADICIONAL", 160, 34, 180);
  lblDetalhesAdicional = detalhes(a, "lblDetalhesAdicional", 342, 54);
  CriaRotulo(this, a, "lblTotalAdicional", "TOTAL    =", 396, 54, 82);
  edtTotalAdicional = CriaEditDados(this, a, "edtTotalAdicional", ds, "PREV_TOTAL_ADICIONAL", 480, 50, 120);
  pgcPrevidencia->SetActivePage(tsRetencaoPrincipal);

  // Runs after both inner tabs are built, because Calculado dereferences each pointer. The bases
  // and the subcontracted amount are left out since the clerk types them.
  for (TDBEdit *e : {edtPrevAliquota, edtRetencaoPrincipal, edtProcessoPrincipal, edtTotalPrincipal, edtPrevAliquota15,
                     edtPrevAliquota20, edtPrevAliquota25, edtRetencaoAdicional, edtProcessoAdicional, edtTotalAdicional,
                     edtTotalRetencao})
    Calculado(e);

  // The Enabled test also covers a call that does not come from a mouse click. A null result means
  // nothing was chosen, and the item then keeps its present code.
  btnTipoImposto->OnClick = [this](TComponent *) {
    if (!btnTipoImposto->Enabled()) return;
    if (edtTipoImposto->CanFocus()) edtTipoImposto->SetFocus();
    // The ORDER BY is appended here and not kept in the shared SQL, because edtTipoImpostoExit
    // embeds the same text as a subquery.
    const QVariant codigo = nota_entrada::Pesquisa2(SqlTiposImpostoPrevidencia() + " ORDER BY T.DESCRICAO",
                                                    {{"CATEGORIA", Nota("SEQUENCIAL_CATEGORIA_ENTRADA")->AsFloat()}}, 1);
    if (codigo.isNull() || !Editando()) return;
    Item("CODIGO_TIPO_IMPOSTO")->SetValue(codigo);
    // Writing the field from code does not fire the edit's OnExit, so the lookup of description
    // and rates is called directly.
    edtTipoImpostoExit();
  };
  btnTipoServico->OnClick = [this](TComponent *) {
    if (!btnTipoServico->Enabled()) return;
    if (edtTipoServico->CanFocus()) edtTipoServico->SetFocus();
    const QVariant codigo = nota_entrada::Pesquisa2(
        "SELECT CODIGO \"Código\", DESCRICAO \"Descrição\" FROM KOVRA_FIS.V_REINF_CLASSIFICACAO_SERVICOS ORDER BY DESCRICAO",
        {}, 1);
    if (codigo.isNull() || !Editando()) return;
    Item("CODIGO_TIPO_SERVICO")->SetValue(codigo);
    edtTipoServicoExit();
  };
  LigaF3(edtTipoImposto, btnTipoImposto);
  LigaF3(edtTipoServico, btnTipoServico);
  edtTipoImposto->OnExit = [this](TComponent *) { edtTipoImpostoExit(); };
  edtTipoServico->OnExit = [this](TComponent *) { edtTipoServicoExit(); };
  chkPossuiContribuicao->OnClick = [this](TComponent *) { chkPossuiContribuicaoClick(); };
  // The pointer c is captured by value: each handler keeps its own box after the loop has ended,
  // and one method serves both.
  for (TDBCheckBox *c : {chkLiberaRetencaoPrincipal, chkLiberaRetencaoAdicional})
    c->OnClick = [this, c](TComponent *) { chkLiberaRetencaoClick(c); };
  // These fields feed the procedure, except edtRetSubcontratado, which enters only the totals. It
  // can share the handler because the recalculation ends by rebuilding the totals.
  for (TDBEdit *e : {edtPrevBase, edtRetSubcontratado, edtPrevBase15, edtPrevBase20, edtPrevBase25, edtPrevAliquota,
                     edtPrevAliquota15, edtPrevAliquota20, edtPrevAliquota25})
    e->OnExit = [this, e](TComponent *) {
      if (!Editando()) return;
      // the subcontracted services take no empty value
      if (e == edtRetSubcontratado && Item("PREV_RETENCAO_SUBCONTRATADO")->IsNull())
        Item("PREV_RETENCAO_SUBCONTRATADO")->SetAsFloat(0);
      RecalculaRetencaoPrevidencia();
    };
  // A retention typed by hand changes only the totals, so the database procedure is not run again.
  for (TDBEdit *e : {edtRetencaoPrincipal, edtRetencaoAdicional})
    e->OnExit = [this](TComponent *) {
      if (Editando()) AtualizaTotaisPrevidencia();
    };
  // HabilitaCamposPrevidencia disables this label along with the other children of its page, and
  // the Enabled test makes the click follow that state. The key is read at click time and may
  // still be missing for a new item; AbreProcessosRetencao deals with that.
  lblDetalhesPrincipal->OnClick = [this](TComponent *) {
    if (lblDetalhesPrincipal->Enabled())
      AbreProcessosRetencao("P", "PREV_VALOR_PROCESSO_PRINCIPAL", Nota("CODIGO_EMPRESA")->AsFloat(),
                            Item("SEQUENCIAL_ITEM_ENTRADA")->AsFloat());
  };
  lblDetalhesAdicional->OnClick = [this](TComponent *) {
    if (lblDetalhesAdicional->Enabled())
      AbreProcessosRetencao("A", "PREV_VALOR_PROCESSO_ADICIONAL", Nota("CODIGO_EMPRESA")->AsFloat(),
                            Item("SEQUENCIAL_ITEM_ENTRADA")->AsFloat());
  };
}

// Single source for which tax types an item may use, shared by the search and by the check of a
// typed code. A null PERMITIR_TODAS_CATEGORIAS counts as 1, so the type is open to all categories;
// with 0 it appears only if a row links it to :CATEGORIA. EXISTS keeps several link rows from
// repeating a type. The alias "Código" is referred to by edtTipoImpostoExit and must not be
// renamed alone.
QString TF_Nota_Entrada_Detalhe_Item_Novo_Tela::SqlTiposImpostoPrevidencia() const {
  return "SELECT T.CODIGO_TIPO_IMPOSTO \"Código\", T.DESCRICAO \"Nome\" FROM KOVRA_FIS.TIPO_IMPOSTO T\n"
         "WHERE T.ENTRADA = 1 AND T.REINF_RETENCAO_PREVIDENCIARIA = 1\n"
         "  AND (NVL(T.PERMITIR_TODAS_CATEGORIAS, 1) = 1 OR EXISTS (SELECT 1 FROM KOVRA_FIS.TIPO_IMPOSTO_CATEGORIA_ENTRADA C\n"
         "       WHERE C.CODIGO_TIPO_IMPOSTO = T.CODIGO_TIPO_IMPOSTO AND C.SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA))";
}

// Checks the code, then copies the type's rates into the item, recalculates and opens or locks the
// rate fields. It runs on leaving the edit and after a search, so it must bear being repeated for
// the same code.
void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::edtTipoImpostoExit() {
  if (!Editando()) return;
  if (Item("CODIGO_TIPO_IMPOSTO")->AsString().trimmed().isEmpty()) {
    Item("DESCRICAO_TIPO_IMPOSTO")->Clear();
    return;
  }
  // Joining the full table to the permitted list gives access to the rate columns and refuses a
  // code that exists but is not allowed for the note's category, just as if it were unknown.
  auto t = nota_entrada::Consulta(
      "SELECT X.* FROM (" + SqlTiposImpostoPrevidencia() + ") S JOIN KOVRA_FIS.TIPO_IMPOSTO X ON X.CODIGO_TIPO_IMPOSTO = S.\"Código\"\n"
      "WHERE X.CODIGO_TIPO_IMPOSTO = :CODIGO",
      {{"CATEGORIA", Nota("SEQUENCIAL_CATEGORIA_ENTRADA")->AsFloat()}, {"CODIGO", Item("CODIGO_TIPO_IMPOSTO")->AsFloat()}});
  if (t->IsEmpty()) {
    Item("DESCRICAO_TIPO_IMPOSTO")->Clear();
    MessageDlg("Código tipo imposto informado não foi encontrado.\r Verifique o cadastro de Tipo Imposto!", mtWarning,
               {mbOK});
    // The page is activated before the focus is set, because a control on a hidden page cannot
    // take focus.
    pgcImpostos->SetActivePage(tsPrevidencia);
    if (edtTipoImposto->CanFocus()) edtTipoImposto->SetFocus();
    // Abort raises a silent exception: no second message appears, and whatever called this method
    // does not carry on with a refused code.
    Abort();
  }
  Item("DESCRICAO_TIPO_IMPOSTO")->SetValue(t->FieldByName("DESCRICAO")->Value());
  // A supplier value of 1 selects REINF_ALIQUOTA_CPRB as the principal rate. A null converts to 0
  // and so gives REINF_ALIQUOTA_PRINCIPAL. The 15, 20 and 25 year rates do not depend on this
  // flag.
  const bool receitaBruta =
      RetornaCampo("KOVRA_MAT.FORNECEDOR", "PREVIDENCIA_SOBRE_RECEITA_BRU", "CODIGO_FORNECEDOR", "",
                   Nota("CODIGO_FORNECEDOR")->AsFloat())
          .toInt() == 1;
  Item("PREV_ALIQUOTA")->SetValue(t->FieldByName(receitaBruta ? "REINF_ALIQUOTA_CPRB" : "REINF_ALIQUOTA_PRINCIPAL")->Value());
  Item("PREV_ALIQUOTA_15_ANOS")->SetValue(t->FieldByName("REINF_ALIQUOTA_15_ANOS")->Value());
  Item("PREV_ALIQUOTA_20_ANOS")->SetValue(t->FieldByName("REINF_ALIQUOTA_20_ANOS")->Value());
  Item("PREV_ALIQUOTA_25_ANOS")->SetValue(t->FieldByName("REINF_ALIQUOTA_25_ANOS")->Value());
  // Only null amounts become zero, so a base already typed, say 1000, survives a change of tax
  // type.
  for (const char *c : {"PREV_BASE_CALCULO", "PREV_RETENCAO_SUBCONTRATADO", "PREV_BASE_15_ANOS", "PREV_BASE_20_ANOS",
                        "PREV_BASE_25_ANOS", "PREV_RETENCAO_ADICIONAL"})
    if (Item(c)->IsNull()) Item(c)->SetAsFloat(0);
  // Kept in the item so that MostraAbaPrevidencia can set up the rate fields without querying the
  // tax type again.
  Item("PERMITIR_ALIQUOTAS_DIVERSAS")->SetValue(t->FieldByName("PERMITIR_ALIQUOTAS_DIVERSAS")->Value());
  // Has to follow the rate assignments, since the procedure receives its rates from the item's
  // fields.
  RecalculaRetencaoPrevidencia();
  ConfiguraAliquotasPrevidencia(t->FieldByName("PERMITIR_ALIQUOTAS_DIVERSAS")->AsInteger() != 0);
}

// Follows the pattern of edtTipoImpostoExit but ends without a recalculation, because the service
// type is not among the procedure's parameters.
void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::edtTipoServicoExit() {
  if (!Editando()) return;
  const QString codigo = Item("CODIGO_TIPO_SERVICO")->AsString().trimmed();
  if (codigo.isEmpty()) {
    Item("DESCRICAO_TIPO_SERVICO")->Clear();
    return;
  }
  const QVariant descricao =
      RetornaCampo("KOVRA_FIS.V_REINF_CLASSIFICACAO_SERVICOS", "DESCRICAO", "CODIGO", "", Item("CODIGO_TIPO_SERVICO")->AsFloat());
  // A null description stands for an unknown code, so a row whose description is null would be
  // refused as well.
  if (descricao.isNull()) {
    Item("DESCRICAO_TIPO_SERVICO")->Clear();
    MessageDlg("Código tipo serviço informado não foi encontrado.", mtWarning, {mbOK});
    pgcImpostos->SetActivePage(tsPrevidencia);
    if (edtTipoServico->CanFocus()) edtTipoServico->SetFocus();
    Abort();
  }
  Item("DESCRICAO_TIPO_SERVICO")->SetValue(descricao);
}

// Changes read-only, tab stop and colour but not Enabled, which belongs to
// HabilitaCamposPrevidencia. A rate can be typed only when both methods allow it.
void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::ConfiguraAliquotasPrevidencia(bool Diversas) {
  for (TDBEdit *e : {edtPrevAliquota, edtPrevAliquota15, edtPrevAliquota20, edtPrevAliquota25}) {
    e->SetReadOnly(!Diversas);
    e->SetTabStop(Diversas);
    e->SetColor(Diversas ? clWindow : clBtnFace);
  }
}

void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::HabilitaCamposPrevidencia(bool Habilita) {
  // The list type is spelled out because panels and tab sheets are different pointer types and
  // deduction would fail. The walk covers direct children only, which is why the nested panel and
  // the two pages are listed themselves.
  for (TWinControl *pai : std::initializer_list<TWinControl *>{pnlPrevidencia, pnlTotalPrevidencia, tsRetencaoPrincipal,
                                                               tsRetencaoAdicional})
    for (int i = 0; i < pai->ControlCount(); ++i) {
      TControl *c = pai->Controls(i);
      // The contribution box must stay usable, or it could not be ticked again. The release boxes
      // are set by the callers. The two containers are skipped because disabling them would block
      // everything inside, and their contents are handled on their own turn.
      if (c == chkPossuiContribuicao || c == chkLiberaRetencaoPrincipal || c == chkLiberaRetencaoAdicional ||
          c == pgcPrevidencia || c == pnlTotalPrevidencia || dynamic_cast<TDBText *>(c))
        continue;
      c->SetEnabled(Habilita);
    }
  // The rates and retentions are absent here: their read-only state depends on
  // PERMITIR_ALIQUOTAS_DIVERSAS and on the release boxes, and this loop would override it.
  for (TDBEdit *e : {edtTipoImposto, edtTipoServico, edtPrevBase, edtRetSubcontratado, edtPrevBase15, edtPrevBase20,
                     edtPrevBase25}) {
    e->SetReadOnly(!Habilita);
    e->SetColor(Habilita ? clWindow : clBtnFace);
  }
}

// Reacts only to a change made on a visible form in edit state. A note whose SITUACAO is "F"
// leaves fields and amounts as they are.
void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::chkPossuiContribuicaoClick() {
  if (!Visible() || !Editando()) return;
  if (Nota("SITUACAO")->AsString() == "F") return;
  const bool possui = chkPossuiContribuicao->Checked();
  HabilitaCamposPrevidencia(possui);
  // Suggests a base only while it is zero, so a typed base is never replaced. With goods of 1000,
  // accessory expenses of 50 and a discount of 100 the base is 950, or 1050 when
  // chkNaoConsideraDesconto is ticked.
  if (possui && Item("PREV_BASE_CALCULO")->AsFloat() == 0) {
    const double base = Item("VALOR_MERCADORIA")->AsFloat() + Item("DESPESAS_ACESSORIAS")->AsFloat();
    Item("PREV_BASE_CALCULO")->SetAsFloat(chkNaoConsideraDesconto->Checked() ? base
                                                                              : base - Item("DESCONTO_NOTA")->AsFloat());
  }
  chkLiberaRetencaoPrincipal->SetEnabled(possui);
  chkLiberaRetencaoAdicional->SetEnabled(possui);
}

// Ticking opens the retention with its present amount as the starting point. Unticking locks it
// and recalculates, so that the computed amount can replace the typed one. The appearance is
// updated in any case, the data only while the form is visible and in edit state.
void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::chkLiberaRetencaoClick(TDBCheckBox *Caixa) {
  TDBEdit *e = Caixa == chkLiberaRetencaoPrincipal ? edtRetencaoPrincipal : edtRetencaoAdicional;
  const bool liberado = Caixa->Checked();
  e->SetEnabled(liberado);
  e->SetReadOnly(!liberado);
  e->SetTabStop(liberado);
  e->SetColor(liberado ? AmareloLiberado : clBtnFace);
  e->Font()->SetColor(liberado ? clBlack : clGray);
  if (!liberado && Visible() && Editando()) RecalculaRetencaoPrevidencia();
}

// Sends the bases and rates to the database, writes back the retentions that are not released and
// finishes with the totals. Callers must therefore store their changes in the item before calling.
void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::RecalculaRetencaoPrevidencia() {
  // The procedure object is created on first use and kept for later calls. The form is its owner
  // and frees it.
  if (!strprcdCalculaPrevidencia) {
    strprcdCalculaPrevidencia = new TStoredProc(this);
    strprcdCalculaPrevidencia->SetName("strprcdCalculaPrevidencia");
    strprcdCalculaPrevidencia->SetDatabaseName("Data_Base");
    strprcdCalculaPrevidencia->SetStoredProcName("KOVRA_MAT.PKG_ITEM_ENTRADA.CALCULAR_IMPOSTOS_PREVIDENCIA");
  }
  TStoredProc *sp = strprcdCalculaPrevidencia;
  if (!sp->Prepared()) sp->Prepare();
  for (auto [parametro, campo] : std::initializer_list<std::pair<const char *, const char *>>{
           {"P_PREV_BASE_CALCULO", "PREV_BASE_CALCULO"},
           {"P_PREV_ALIQUOTA", "PREV_ALIQUOTA"},
           {"P_PREV_BASE_15_ANOS", "PREV_BASE_15_ANOS"},
           {"P_PREV_ALIQUOTA_15_ANOS", "PREV_ALIQUOTA_15_ANOS"},
           {"P_PREV_BASE_20_ANOS", "PREV_BASE_20_ANOS"},
           {"P_PREV_ALIQUOTA_20_ANOS", "PREV_ALIQUOTA_20_ANOS"},
           {"P_PREV_BASE_25_ANOS", "PREV_BASE_25_ANOS"},
           {"P_PREV_ALIQUOTA_25_ANOS", "PREV_ALIQUOTA_25_ANOS"}})
    sp->ParamByName(parametro)->SetAsFloat(Item(campo)->AsFloat());
  // The result parameters are reset because the object is reused; otherwise they would still hold
  // the amounts of the previous call.
  sp->ParamByName("P_VALOR_PRINCIPAL")->SetAsFloat(0);
  sp->ParamByName("P_VALOR_ADICIONAL")->SetAsFloat(0);
  sp->ExecProc();
  if (!Editando()) return;
  // The decision reads the item's field, not the check box. If the procedure returns 110 and the
  // clerk typed 100, the 100 stays while the field is 1 and becomes 110 otherwise. Each retention
  // is decided separately.
  if (Item("LIBERA_RETENCAO_PRINCIPAL")->AsInteger() != 1)
    Item("PREV_RETENCAO_PRINCIPAL")->SetAsFloat(sp->ParamByName("P_VALOR_PRINCIPAL")->AsFloat());
  if (Item("LIBERA_RETENCAO_ADICIONAL")->AsInteger() != 1)
    Item("PREV_RETENCAO_ADICIONAL")->SetAsFloat(sp->ParamByName("P_VALOR_ADICIONAL")->AsFloat());
  AtualizaTotaisPrevidencia();
}

// For example, a principal of 1100 less 200 subcontracted and 100 held by processes gives 800; an
// additional 60 less 10 gives 50; the general total is 850. Outside edit state nothing is written
// and the stored totals stay on screen.
void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::AtualizaTotaisPrevidencia() {
  if (!Editando()) return;
  const double principal = Item("PREV_RETENCAO_PRINCIPAL")->AsFloat() - Item("PREV_RETENCAO_SUBCONTRATADO")->AsFloat() -
                           Item("PREV_VALOR_PROCESSO_PRINCIPAL")->AsFloat();
  const double adicional = Item("PREV_RETENCAO_ADICIONAL")->AsFloat() - Item("PREV_VALOR_PROCESSO_ADICIONAL")->AsFloat();
  Item("PREV_TOTAL_PRINCIPAL")->SetAsFloat(principal);
  Item("PREV_TOTAL_ADICIONAL")->SetAsFloat(adicional);
  Item("PREV_TOTAL_GERAL")->SetAsFloat(principal + adicional);
}

// Saves the item, lets the clerk maintain its processes in a modal window and brings their total
// back into the field named by Campo. Tipo is "P" for the principal and "A" for the additional
// retention, and must match that field.
void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::AbreProcessosRetencao(const QString &Tipo, const char *Campo, double Empresa,
                                                                   double SequencialItemEntrada) {
  // Comes first because the process window is opened with the item's key, which a new item lacks
  // until then.
  PreGravaItem(false);
  // the pre-save gave a new item its key
  if (SequencialItemEntrada <= 0) SequencialItemEntrada = Item("SEQUENCIAL_ITEM_ENTRADA")->AsFloat();
  std::unique_ptr<TF_Nota_Entrada_Detalhe_Item_Processos> processos(
      new TF_Nota_Entrada_Detalhe_Item_Processos(Application, SequencialItemEntrada, Tipo, Empresa));
  processos->ShowModal();
  // Read after the window closes but before the unique_ptr destroys it. The total replaces the
  // earlier amount instead of being added to it, and is taken however the window was closed.
  Item(Campo)->SetAsFloat(processos->valorTotalDosProcessos());
  // The process amounts are not sent to the procedure; they take effect in the totals formed at
  // its end.
  RecalculaRetencaoPrevidencia();
}

// Brings the controls in line with the current item by setting them directly, without going
// through the click handlers, which could also change the base or recalculate.
void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::MostraAbaPrevidencia() {
  ConfiguraAliquotasPrevidencia(Item("PERMITIR_ALIQUOTAS_DIVERSAS")->AsInteger() != 0);
  const bool possui = Item("PREV_POSSUI_CONTRIBUICAO")->AsInteger() == 1;
  HabilitaCamposPrevidencia(possui && Nota("SITUACAO")->AsString() != "F");
  chkLiberaRetencaoPrincipal->SetEnabled(possui);
  chkLiberaRetencaoAdicional->SetEnabled(possui);
  // Must come after HabilitaCamposPrevidencia, which enables both retention edits together with
  // the rest. For an item with contribution but no release, they are enabled there and disabled
  // again here.
  for (TDBCheckBox *c : {chkLiberaRetencaoPrincipal, chkLiberaRetencaoAdicional}) {
    TDBEdit *e = c == chkLiberaRetencaoPrincipal ? edtRetencaoPrincipal : edtRetencaoAdicional;
    const bool liberado = c->Checked();
    e->SetEnabled(liberado);
    e->SetReadOnly(!liberado);
    e->SetColor(liberado ? AmareloLiberado : clBtnFace);
    e->Font()->SetColor(liberado ? clBlack : clGray);
  }
  pgcPrevidencia->SetActivePage(tsRetencaoPrincipal);
  AtualizaTotaisPrevidencia();
}
