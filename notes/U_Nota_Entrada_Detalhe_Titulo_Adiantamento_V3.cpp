/*
 * Offers a supplier's advance titles in a multi-select grid and copies the marked ones into the
 * bills of the mapping screen that opened it. The grid reads that screen's own query, so the loops
 * here move its cursor, and b_AdicionaClick passes the query to Tela.AdicionaAdiantamento while it
 * stands on the accepted row. The caller must set rVALOR_TOTAL before the clerk adds titles,
 * because the checks measure the selection against it.
 */
#include "U_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3.h"

#include "C_EntryGrid2.h"
#include "C_FormKit.h"
#include "U_KOVRA.h"
#include "U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"

#include <Dialogs.h>

TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3::TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3(
    TComponent *AOwner, TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo &Tela)
    : TF_Single_Form(AOwner), Tela(Tela) {
  SetName("F_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3");
  SetCaption("Titulo Adiantamento");
  SetBounds(0, 0, 1100, 380);
  b_Adiciona = CriaBotao(this, ToolBar1, "b_Adiciona", "Adiciona no Vencimento",
                         "Adiciona os títulos selecionados nos vencimentos da nota", FamiliaAntiga);
  b_Adiciona->OnClick = [this](TComponent *s) { b_AdicionaClick(s); };
  int ordem = 0;
  for (TControl *c : std::initializer_list<TControl *>{b_Adiciona, B_Sair}) c->SetTag(ordem++);
  OrganizaToolBar(ToolBar1);
  DBGrid1 = CriaGradeLeitura(this, this, "DBGrid1", Tela.DS_Titulo_Adiantamento,
                             {{"CODIGO_EMPRESA", "Empresa", 60},
                              {"DATA_EMISSAO", "Data Emissão", 90},
                              {"NUMERO_TITULO", "Número Título", 110},
                              {"OC", "Ordem Compra", 90},
                              {"DESCRICAO_ORIGEM", "Origem", 90},
                              {"DATA_VENCIMENTO", "Vencimento", 90},
                              {"VALOR", "Valor Título", 90},
                              {"VALOR_ABERTO", "Valor Aberto", 90},
                              {"RESSARCIMENTO_ABERTO", "Ressarcimento em Aberto", 150},
                              {"DATA_BAIXA", "Data Liquidação", 100},
                              {"CODIGO_FORNECEDOR", "Fornecedor", 80},
                              {"RAZAO_SOCIAL_FORNECEDOR", "Razão Social", 220}});
  DBGrid1->SetAlign(alClient);
  // Adds to the grid's existing options; b_AdicionaClick needs dgMultiSelect to receive more than
  // one row.
  DBGrid1->SetOptions(DBGrid1->Options() | dgMultiSelect | dgRowSelect);
  DBGrid1->OnTitleClick = [this](TColumn *c) { OrdenaGridPorColuna(DBGrid1, c); };
  OnShow = [this](TComponent *s) { FormShow(s); };
}

void TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3::FormShow(TComponent *Sender) {
  TF_Single_Form::FormShow(Sender);
  TQuery *q = Tela.Q_Titulo_Adiantamento;
  bool comOrdem = false;
  // The order column is shown when at least one title has a non-blank order, and hidden when none
  // has.
  for (q->First(); !q->Eof(); q->Next()) comOrdem = comOrdem || !q->FieldByName("OC")->AsString().trimmed().isEmpty();
  DBGrid1->ColumnByFieldName("OC")->SetVisible(comOrdem);
  // The loop leaves the cursor past the last row, so it is brought back for the clerk.
  q->First();
}

void TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3::b_AdicionaClick(TComponent *) {
  TQuery *q = Tela.Q_Titulo_Adiantamento;
  TBookmarkList *marcados = DBGrid1->SelectedRows();
  if (marcados->Count() == 0) {
    MessageDlg("ATENÇÃO: É necessário selecionar o(s) Titulo(s) !", mtError, {mbOK});
    if (DBGrid1->CanFocus()) DBGrid1->SetFocus();
    return;
  }
  // Reads whichever row the cursor stands on, so it is only meaningful inside a loop over q.
  const auto aberto = [q] { return TDecimal::FromVariant(q->FieldByName("VALOR_ABERTO")->Value()); };
  // The sum is checked only from two titles up. With a total of 1,000.00, titles of 700.00 and
  // 400.00 are refused together, while a single one of 1,100.00 goes on, and AdicionaAdiantamento
  // receives the total with it.
  if (marcados->Count() > 1) {
    TDecimal A;
    for (q->First(); !q->Eof(); q->Next())
      if (marcados->CurrentRowSelected()) A += aberto();
    // Catches only zero against zero; a positive sum on a zero invoice is refused by the next
    // test.
    if (A.IsZero() && rVALOR_TOTAL.IsZero()) {
      MessageDlg("Atenção! Não é possível adicionar título, pois o valor total da nota é igual a zero!", mtWarning, {mbOK});
      return;
    }
    if (A > rVALOR_TOTAL) {
      MessageDlg("Atenção! Não é possível adicionar título, pois a somatória dos títulos é superior ao valor total da "
                 "nota!",
                 mtWarning, {mbOK});
      return;
    }
  }
  // the titles already among the bills are not offered twice
  QList<double> naGrade;
  TRxMemoryData *titulos = Tela.RxMTitulos;
  for (titulos->First(); !titulos->Eof(); titulos->Next())
    if (titulos->FieldByName("Adiantamento")->AsInteger() == 1)
      naGrade << titulos->FieldByName("SequencialTitulo")->AsFloat();
  QString recusa;
  for (q->First(); !q->Eof() && recusa.isEmpty(); q->Next()) {
    if (!marcados->CurrentRowSelected()) continue;
    const double titulo = q->FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsFloat();
    // Comes before the settlement test, so a title already among the bills is passed over without
    // causing a refusal.
    if (naGrade.contains(titulo)) continue;
    // An unsettled title ends the loop but keeps what was added before it: of three marked titles
    // with the second unsettled, the first is added, the second is named in the message and the
    // third is not reached.
    if (q->FieldByName("DATA_BAIXA")->IsNull()) {
      recusa = "O adiantamento não está liquidado! Efetue a liquidação deste título (" +
               q->FieldByName("NUMERO_TITULO")->AsString() + ") para poder inclui-lo nos Vencimentos desta Nota!";
      break;
    }
    Tela.AdicionaAdiantamento(q, rVALOR_TOTAL, q->FieldByName("CODIGO_FORNECEDOR")->AsFloat(),
                              q->FieldByName("RAZAO_SOCIAL_FORNECEDOR")->AsString());
    // Keeps a title that appears on two rows of the query from being added twice.
    naGrade << titulo;
  }
  // Runs after a refusal too, since earlier titles may already have been added; the message comes
  // last.
  Tela.AbreTitulosAdiantamento();
  DBGrid1->SelectedRows()->Clear();
  if (!recusa.isEmpty()) MessageDlg(recusa, mtError, {mbOK});
}
