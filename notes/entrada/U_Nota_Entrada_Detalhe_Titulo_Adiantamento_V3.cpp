/*
 * Reuses the base list of open titles but hands the selected ones to the mapping screen Tela
 * instead of updating the database. AbreDaTela finds the supplier's CNPJ and opens the list; a
 * filter asks Tela which titles it already holds. After additions the list is reopened, so the
 * filter is applied to the new state.
 */
#include "U_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3.h"

#include "U_KOVRA.h"
#include "U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"

#include <Dialogs.h>

TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3::TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3(
    TComponent *AOwner, TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo &Tela)
    : TF_Nota_Entrada_Detalhe_Titulo_Adiantamento(AOwner), Tela(Tela) {
  SetName("F_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3");
  // Replaces the handler bound by the base constructor, which would write to the titles.
  b_Adiciona->OnClick = [this](TComponent *s) { b_AdicionaClick(s); };
  // a title already among the bills is not offered twice
  Q_Titulo_Adiantamento->OnFilterRecord = [this](TDataSet *d, bool &aceita) {
    const double titulo = d->FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsFloat();
    // The lambda captures only this, so this->Tela names the member and not the constructor's
    // parameter of the same name.
    aceita = !this->Tela.TituloNaGrade(titulo);
  };
  Q_Titulo_Adiantamento->SetFiltered(true);
}

bool TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3::AbreDaTela() {
  // the header's list knows the supplier by its CNPJ as registered
  const QString cgc = RetornaCampo("KOVRA_MAT.FORNECEDOR", "CGC", "CODIGO_FORNECEDOR", "", Tela.codFornec).toString();
  // Without a CNPJ the query is not run and the result is false.
  return !cgc.isEmpty() && Abre(cgc, Tela.CodigoEmpresa);
}

void TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3::b_AdicionaClick(TComponent *) {
  TQuery *q = Q_Titulo_Adiantamento;
  TBookmarkList *marcados = DBGrid1->SelectedRows();
  if (marcados->Count() == 0) {
    MessageDlg("ATENÇÃO: É necessário selecionar o(s) Titulo(s) !", mtError, {mbOK});
    if (DBGrid1->CanFocus()) DBGrid1->SetFocus();
    return;
  }
  const auto aberto = [q] { return TDecimal::FromVariant(q->FieldByName("VALOR_ABERTO")->Value()); };
  // Only a multiple selection is summed: 300 and 450 against an invoice of 700 give 750 and are
  // refused, while exactly 700 passes. A single title goes on with rVALOR_TOTAL as its limit.
  if (marcados->Count() > 1) {
    TDecimal A;
    for (q->First(); !q->Eof(); q->Next())
      if (marcados->CurrentRowSelected()) A += aberto();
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
  // the rows picked, in the list's order; those added before a refusal stay
  QList<double> escolhidos;
  // Keys are collected first because each addition can change what the filter lets through.
  for (q->First(); !q->Eof(); q->Next())
    if (marcados->CurrentRowSelected()) escolhidos << q->FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsFloat();
  QString recusa;
  for (double titulo : escolhidos) {
    if (!q->Locate("SEQUENCIAL_TITULO_PAGAR", titulo)) continue;
    // The text is built here, while the row is current, and shown after the list is reopened.
    if (q->FieldByName("DATA_BAIXA")->IsNull()) {
      recusa = "O adiantamento não está liquidado! Efetue a liquidação deste título (" +
               q->FieldByName("NUMERO_TITULO")->AsString() + ") para poder inclui-lo nos Vencimentos desta Nota!";
      break;
    }
    Tela.AdicionaAdiantamento(q, rVALOR_TOTAL, q->FieldByName("CODIGO_FORNECEDOR")->AsFloat(),
                              q->FieldByName("RAZAO_SOCIAL_FORNECEDOR")->AsString());
  }
  AbreDaTela();
  if (!recusa.isEmpty()) MessageDlg(recusa, mtError, {mbOK});
}
