// The invoiced-notes browser's agronomic prescriptions: issued through the database for the
// selected notes, chosen in the prescription list and printed on the pre-printed form; and
// the delivery order of the "AGRI" companies.
#include "U_Nota_Faturada.h"

#include "C_PesquisaGlobal2.h"
#include "U_Faturamento.h"
#include "U_KOVRA.h"
#include "U_Ordem_Carregamento.h"
#include "U_Preview.h"
#include "U_Receituarios.h"
#include "U_Utils.h"

#include <DBGrids.h>
#include <Dialogs.h>
#include <ExtCtrls.h>
#include <ReportComponents.h>
#include <SysUtils.h>

#include <QRegularExpression>

namespace {

// One field of a prescription at its place on the form.
struct TCampoReceita {
  // Print line and column where the text starts on the form.
  int linha, coluna;
  const char *campo;
  const char *formato;  // empty: the text as it stands
  int direita;          // right-aligned in this many columns (0: not)
  // Printed through ImpF with comp17 rather than in the default 12 cpp font.
  bool condensado;
};

const TCampoReceita CamposReceita[] = {
    {5, 49, "NUMERO_RECEITA", "0", 8, false},         {5, 70, "NUMERO_ART", "0", 12, false},
    {8, 5, "RAZAO_SOCIAL_CLIENTE", "", 0, false},     {10, 60, "NOTA_SAIDA", "", 0, false},
    {11, 5, "NOME_PROPRIEDADE", "", 0, false},        {14, 5, "DESCRICAO_CULTURA", "", 0, false},
    {14, 30, "DIAGNOSTICO", "", 0, false},            {18, 5, "NOME_COMERCIAL", "", 0, true},
    {18, 30, "AREA", ",0.00####", 12, true},          {18, 40, "DESCRICAO_UNIDADE_AREA", "", 0, true},
    {18, 50, "DOSAGEM_APLICACAO", "", 0, false},      {18, 78, "NUMERO_APLICACAO", "", 3, false},
    {21, 5, "FORMULACAO", "", 0, true},               {21, 30, "MODALIDADE_APLICACAO", "", 0, false},
    {21, 71, "TOTAL_ADQUIRIR", ",0.0000", 0, false},  {21, 90, "MEDIDA_ADQUIRIR", "", 0, false},
    {24, 5, "CONCENTRACAO", "", 0, true},             {24, 30, "EPOCA_APLICACAO", "", 0, false},
    {24, 71, "INTERVALO_SEGURANCA", "", 0, false},    {52, 26, "NOME_AGRONOMO", "", 0, false},
    {54, 12, "ENDERECO_AGRONOMO", "", 0, false},      {56, 7, "DATA_EMISSAO", "", 0, false},
    {56, 32, "CPF_AGRONOMO", "", 0, false},           {56, 60, "CREA_AGRONOMO", "", 0, false},
    {56, 82, "VISTO_AGRONOMO", "", 0, false},
};

// The two text blocks: their first lines, from a fixed line down.
struct TBlocoReceita {
  const char *campo;
  // linhas limits the lines taken from the text, counted before long ones are cut in two.
  int linha, linhas;
};
const TBlocoReceita BlocosReceita[] = {{"MANEJO", 26, 11}, {"RECOMENDACAO", 37, 13}};

}  // namespace

// Creates the two buttons and the print query without opening it. Visibility is left to
// MostraReceituario, and Imprime_Receituario opens the query.
void TF_Nota_Faturada::CriaReceituario() {
  b_receituario = CreateControl<TSpeedButton>(this, Panel_Lateral, "b_receituario");
  b_receituario->SetCaption("&Receituário");
  b_receituario->SetBounds(4, 120, 96, 24);
  b_ordem_entrega = CriaBotao(this, ToolBar1, "b_ordem_entrega", "&Ordem Entrega", {}, FamiliaAntiga);
  // The keys come from list 0 through a subselect, so the SQL text stays fixed and each opening
  // reads what the list then holds. The delivery order uses the same list 0 for note keys.
  Q_Receituario = ConsultaNomeada(
      this, "Q_Receituario",
      ReceituariosEmitidos("E.ID_EMISSAO_RECEITUARIO IN (SELECT NUMERO FROM KOVRA.CLAUSULA_IN WHERE CHAVE = 0)"));
  b_receituario->OnClick = [this](TComponent *s) { b_receituarioClick(s); };
  b_ordem_entrega->OnClick = [this](TComponent *s) { b_ordem_entregaClick(s); };
}

// Sets the buttons from the current note, so it has to run again when that note or the visibility
// of b_Adiciona changes.
void TF_Nota_Faturada::MostraReceituario() {
  const bool agri = ramo_atividade == "AGRI";
  b_ordem_entrega->SetVisible(agri);
  // The tests for an open, non-empty query come first, because && stops there before a field is
  // read without a row.
  const bool nota = agri && Q_Nota_Fiscal->Active() && !Q_Nota_Fiscal->IsEmpty() &&
                    Q_Nota_Fiscal->FieldByName("SITUACAO")->AsString() == "I" &&
                    Q_Nota_Fiscal->FieldByName("OPERACAO_PEDIDO")->AsString() != "R";
  b_receituario->SetVisible(nota);
  b_receituario->SetTop(b_Adiciona->Visible() ? 120 : 31);
  // an empty side panel would only narrow the grid
  Panel_Lateral->SetVisible(b_Adiciona->Visible() || nota);
}

// Works in three steps: warns about products without a crop, issues for each selected note that
// has no prescriptions yet, then shows the list. List 1 collects the notes that had prescriptions
// or were just given them.
void TF_Nota_Faturada::b_receituarioClick(TComponent *) {
  // Created at the first click and reused afterwards; the browser owns it.
  if (!F_Receituarios) F_Receituarios = new TF_Receituarios(this);
  // Closed now and reopened after the loop, so that the list shows this run's result and not rows
  // read earlier.
  F_Receituarios->Q_ReceituarioB->Close();
  // Emptied before the selection is checked, so notes of an earlier run cannot mix with this one.
  LimpaClausulaIn(1);
  if (!MarcaSelecionadas("ATENÇÃO: É necessário selecionar a(s) nota(s) !")) return;
  // The focused note's products whose single unit (same material and unit, box of 1) the
  // order holds without a crop get no prescription.
  auto semCultura = ConsultaFaturamento(
      "SELECT DISTINCT P.CODIGO_PRODUTO FROM KOVRA_VEN.ITEM_SAIDA_PRODUTO I, KOVRA_MAT.NOTA_SAIDA N,\n"
      "  KOVRA_VEN.ITEM_PEDIDO IP, KOVRA_VEN.PRODUTO P, KOVRA_VEN.PRODUTO U\n"
      "WHERE I.SEQUENCIAL_NOTA_SAIDA = :nota AND N.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA\n"
      "  AND P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO AND U.CODIGO_MATERIAL = P.CODIGO_MATERIAL\n"
      "  AND U.CODIGO_UNIDADE_MEDIDA = P.CODIGO_UNIDADE_MEDIDA AND U.QUANTIDADE_CAIXA = 1\n"
      "  AND IP.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO AND IP.SEQUENCIAL_PRODUTO = U.SEQUENCIAL_PRODUTO\n"
      "  AND IP.ID_CULTURA IS NULL ORDER BY 1");
  semCultura->ParamByName("nota")->SetAsFloat(Q_Nota_Fiscal->FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsFloat());
  semCultura->Open();
  QStringList codigos;
  for (; !semCultura->Eof(); semCultura->Next()) codigos << semCultura->FieldByName("CODIGO_PRODUTO")->AsString();
  // The message only informs; the notes are processed afterwards in any case.
  if (!codigos.isEmpty())
    MessageDlg("As receitas para os produtos " + codigos.join(",") +
                   " não foram geradas porque não possuem culturas no cadastro de pedidos !",
               mtInformation, {mbOK});
  // The loop moves the browser's own cursor. The bookmark brings the user back to the same note,
  // and the disabled controls keep the grid from following each jump.
  const TBookmark posicao = Q_Nota_Fiscal->GetBookmark();
  Q_Nota_Fiscal->DisableControls();
  // Stays null until an agronomist is chosen, then serves all remaining notes. With three notes,
  // the first already issued, the lookup opens at the second and the third reuses the answer.
  QVariant agronomo;
  TBookmarkList *sel = DBGrid1->SelectedRows();
  for (int i = 0; i < sel->Count(); ++i) {
    Q_Nota_Fiscal->GotoBookmark(sel->Items(i));
    const QString s = Q_Nota_Fiscal->FieldByName("DESCRICAO_SITUACAO")->AsString();
    // Cancelled and denied notes are neither issued nor added to list 1.
    if (s == "Cancelada" || s == "Denegada") continue;
    const double nota = Q_Nota_Fiscal->FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsFloat();
    // Prescriptions hang on the note's items, so they are counted through the items. A count above
    // zero only lists the note; without this test a second click would issue for it again.
    auto emitidas = ConsultaFaturamento("SELECT COUNT(*) N FROM KOVRA_AGR.EMISSAO_RECEITUARIO E,\n"
                                        "  KOVRA_VEN.ITEM_SAIDA_PRODUTO I WHERE I.SEQUENCIAL_NOTA_SAIDA = :nota\n"
                                        "  AND E.ID_ITEM_SAIDA_PRODUTO = I.ID_ITEM_SAIDA_PRODUTO");
    emitidas->ParamByName("nota")->SetAsFloat(nota);
    emitidas->Open();
    if (emitidas->FieldByName("N")->AsInteger() > 0) {
      InsereClausulaIn(1, nota);
      continue;
    }
    // A lookup cancelled asks again at the next note without prescriptions.
    if (agronomo.isNull())
      F_PesquisaGlobal2->Open("SELECT AG.NOME \"Nome\", AG.ID_AGRONOMO \"Código\", AG.CPF \"CPF\"\n"
                              "FROM KOVRA_AGR.AGRONOMO AG WHERE EXISTS (SELECT 1 FROM KOVRA_AGR.AGRONOMO_ART A\n"
                              "  WHERE A.ID_AGRONOMO = AG.ID_AGRONOMO AND NVL(A.ENCERRADO,0) = 0)",
                              2, agronomo, pgWordSearch, 1, 1);
    // Without an agronomist the note stays out of list 1 as well.
    if (agronomo.isNull()) continue;
    InsereClausulaIn(1, nota);
    auto emite = ConsultaFaturamento(
        "BEGIN KOVRA_AGR.PKG_EMISSAO_RECEITUARIO.IMPRIME_RECEITUARIO(:id_agronomo, :sequencial_nota_saida); END;");
    emite->ParamByName("id_agronomo")->SetAsFloat(agronomo.toDouble());
    emite->ParamByName("sequencial_nota_saida")->SetAsFloat(nota);
    emite->ExecSQL();
  }
  Q_Nota_Fiscal->GotoBookmark(posicao);
  Q_Nota_Fiscal->EnableControls();
  // Opened only now, after the issuing calls, so that new prescriptions are among the rows.
  F_Receituarios->Q_ReceituarioB->Open();
  F_Receituarios->ShowModal();
}

// Prints one form per row of Q_Receituario. The chosen prescription keys must already be in list 0
// when this is called.
void TF_Nota_Faturada::Imprime_Receituario() {
  // Close and open again, since an open query would keep the rows of the previous list.
  Q_Receituario->Close();
  Q_Receituario->Open();
  TRDprint *p = RDReceituario;
  p->SetTamanhoQteLinhas(66);
  p->SetTamanhoQteColunas(166);
  p->SetFonteTamanhoPadrao(S12cpp);
  // When the setup is refused nothing has been printed yet, and only the query needs closing.
  if (!p->Setup()) {
    Q_Receituario->Close();
    return;
  }
  p->Abrir();
  // The page break comes before every record but the first: three prescriptions cause two breaks
  // and no blank page at the end.
  for (bool primeira = true; !Q_Receituario->Eof(); Q_Receituario->Next(), primeira = false) {
    if (!primeira) p->Novapagina();
    for (const TCampoReceita &c : CamposReceita) {
      TField *campo = Q_Receituario->FieldByName(c.campo);
      // An empty format has the terminating zero as its first character and selects the plain
      // text.
      QString texto = *c.formato ? FormatFloat(c.formato, campo->AsFloat()) : campo->AsString();
      // Alignment follows formatting because it works on the finished text.
      if (c.direita > 0) texto = RetRec(texto, c.direita);
      if (c.condensado) p->ImpF(c.linha, c.coluna, texto, {comp17});
      else p->Imp(c.linha, c.coluna, texto);
    }
    // A line of 126 characters or more prints as two pieces of 125 (the rest is left out)
    // and pushes the rest of its block down.
    for (const TBlocoReceita &b : BlocosReceita) {
      // \r\n stands first in the pattern so that a Windows line end counts as one break; otherwise
      // it would add an empty line.
      const QStringList linhas = Q_Receituario->FieldByName(b.campo)->AsString().split(QRegularExpression("\r\n|\n|\r"));
      int linha = b.linha;
      for (int i = 0; i < std::min(b.linhas, int(linhas.size())); ++i) {
        const QString &texto = linhas[i];
        // For example, 125 characters print whole, 126 become 125 and 1, and 300 lose the last 50.
        const QStringList pedacos = texto.size() >= 126 ? QStringList{texto.mid(0, 125), texto.mid(125, 125)}
                                                        : QStringList{texto};
        for (const QString &pedaco : pedacos) p->ImpF(linha++, 5, RemoveAcentos(pedaco), {comp17});
      }
    }
  }
  Q_Receituario->Close();
  p->Fechar();
}

// Covers all notes of the load list in situation G or I, not just the selected ones. The load list
// is the focused note's, or Romaneio() when the grid has no row.
void TF_Nota_Faturada::b_ordem_entregaClick(TComponent *) {
  // The report's SQL reads list 0, so earlier keys, including prescription keys, must go first.
  LimpaClausulaIn(0);
  auto notas = ConsultaFaturamento("SELECT SEQUENCIAL_NOTA_SAIDA FROM KOVRA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = :romaneio\n"
                                   "  AND SITUACAO IN ('G','I') ORDER BY SEQUENCIAL_ROMANEIO, NOTA_SAIDA");
  notas->ParamByName("romaneio")->SetAsFloat(Q_Nota_Fiscal->Active() && !Q_Nota_Fiscal->IsEmpty()
                                                 ? Q_Nota_Fiscal->FieldByName("SEQUENCIAL_ROMANEIO")->AsFloat()
                                                 : Romaneio());
  notas->Open();
  if (notas->IsEmpty()) {
    MessageDlg("Não há ordens de entrega a serem impressas !", mtInformation, {mbOK});
    return;
  }
  for (; !notas->Eof(); notas->Next()) InsereClausulaIn(0, notas->FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsFloat());
  if (!RP_Ordem_Carregamento) CriaOrdemCarregamento();
  // Left open from an earlier preview, the query would still hold that list's rows.
  Q_Ordem_Carregamento->Close();
  VisualizaRelatorio(RP_Ordem_Carregamento);
}


void TF_Nota_Faturada::CriaOrdemCarregamento() {
  // The leading :: calls the free function; without it the name would find this method.
  const TOrdemCarregamento o = ::CriaOrdemCarregamento(this);
  Q_Ordem_Carregamento = o.Q_Ordem_Carregamento;
  RP_Ordem_Carregamento = o.RP_Ordem_Carregamento;
  // Captures the image pointer by value, because o ends with this method while the handler stays
  // with the report.
  RP_Ordem_Carregamento->BeforePrint = [logo = o.ppImage1](TCustomReport *) { CarregaLogoOrdemCarregamento(logo); };
}
