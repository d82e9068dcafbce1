/*
 * Lists the open advance and contract titles of a supplier group for a company group, and links
 * the selected ones to a note by writing the note's key into them. The caller sets
 * vSequencialNotaEntrada; Abre then binds the parameters through Prepara and opens the query, and
 * FormShow fits the grid to the rows found. The button's handler checks the whole selection,
 * updates the titles in one transaction and calls Abre again with the supplier and company kept
 * from the last call. Q_Titulo_Pagar, when the caller gave one, is reread last.
 */
#include "U_Nota_Entrada_Detalhe_Titulo_Adiantamento.h"

#include "C_EntryGrid2.h"
#include "C_FormKit.h"
#include "OwnTransaction.h"
#include "U_KOVRA.h"

#include <Dialogs.h>

// Starts null, and the constructor does not set it: creating a form does not by itself make this
// pointer usable.
TF_Nota_Entrada_Detalhe_Titulo_Adiantamento *F_Nota_Entrada_Detalhe_Titulo_Adiantamento = nullptr;

TF_Nota_Entrada_Detalhe_Titulo_Adiantamento::TF_Nota_Entrada_Detalhe_Titulo_Adiantamento(TComponent *AOwner)
    : TF_Single_Form(AOwner) {
  SetName("F_Nota_Entrada_Detalhe_Titulo_Adiantamento");
  SetCaption("Titulo Adiantamento");
  SetBounds(0, 0, 1100, 380);
  // VALOR_ABERTO is worked out by the query: a title of 1000 with 300 taken by notes, 200 used to
  // pay other titles and 100 refunded has 400 open and is listed; with 1000 taken in all it has 0
  // and drops out. Each part sits in NVL because a SUM over no rows is null, and one null would
  // make the whole amount null and hide the title.
  Q_Titulo_Adiantamento = new TQuery(this);
  Q_Titulo_Adiantamento->SetName("Q_Titulo_Adiantamento");
  Q_Titulo_Adiantamento->SetDatabaseName("Data_Base");
  // The supplier is known by its CNPJ and its root, the company with its head companies and
  // their branches; what is open is the title less what notes and refunds already took. The
  // inner list ends at OFFSET 0 so that the server finds the supplier's titles first and weighs
  // what is open of those alone: let in, the condition on it would run the refund routine for
  // every advance and contract title of the companies before the supplier is known.
  Q_Titulo_Adiantamento->SQL()->SetText(
      "SELECT * FROM (\n"
      "SELECT T.CODIGO_EMPRESA, T.SEQUENCIAL_TITULO_PAGAR, T.DATA_EMISSAO, T.NUMERO_TITULO,\n"
      "  CASE WHEN NVL(A.ANO_ORDEM_COMPRA, 0) = 0 OR NVL(A.NUMERO_ORDEM_COMPRA, 0) = 0 THEN NULL\n"
      "       ELSE A.ANO_ORDEM_COMPRA || '/' || A.NUMERO_ORDEM_COMPRA END OC,\n"
      "  A.ANO_ORDEM_COMPRA, A.NUMERO_ORDEM_COMPRA,\n"
      "  DECODE(T.ORIGEM, 'M', 'Materiais', 'T', 'Contratos', 'A', 'Adiantamento', 'D', 'Diversos', 'P', 'Previsões')\n"
      "    DESCRICAO_ORIGEM,\n"
      "  T.DATA_VENCIMENTO, T.VALOR,\n"
      "  T.VALOR - (NVL((SELECT SUM(V.VALOR_PAGO) FROM KOVRA_MAT.VENCIMENTOS_NOTA V\n"
      "                  WHERE V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR), 0)\n"
      // what of the advance already paid other titles at their settlement
      "             + NVL((SELECT SUM(PA.VALOR_PAGO) FROM KOVRA_FIN.PAGAMENTO_TIT_COM_ADIANTAMENTO PA\n"
      "                  WHERE PA.SEQUENCIAL_TITULO_ADIANTAMENTO = T.SEQUENCIAL_TITULO_PAGAR), 0)\n"
      "             + NVL(KOVRA_FIN.PKG_ADIANTAMENTO_FORNECEDOR.VALOR_RESSARCIMENTO(T.ID_ADIANTAMENTO_FORNECEDOR), 0))\n"
      "    VALOR_ABERTO,\n"
      "  NVL((SELECT SUM(KOVRA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(R.SEQUENCIAL_TITULO_RECEBER))\n"
      "         FROM KOVRA_FIN.ADIANTAMENTO_RESARCIMENTO R\n"
      "        WHERE R.ID_ADIANTAMENTO_FORNECEDOR = T.ID_ADIANTAMENTO_FORNECEDOR), 0) RESSARCIMENTO_ABERTO,\n"
      "  T.DATA_BAIXA, T.CODIGO_FORNECEDOR, F.RAZAO_SOCIAL RAZAO_SOCIAL_FORNECEDOR,\n"
      "  T.SEQUENCIAL_NOTA_ENTRADA,\n"
      "  (SELECT COUNT(*) FROM KOVRA_MAT.VENCIMENTOS_NOTA V WHERE V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)\n"
      "    VENCIMENTOS\n"
      "FROM KOVRA_FIN.TITULO_PAGAR T\n"
      "  JOIN KOVRA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR\n"
      "  LEFT JOIN KOVRA_FIN.ADIANTAMENTO_FORNECEDOR A ON A.ID_ADIANTAMENTO_FORNECEDOR = T.ID_ADIANTAMENTO_FORNECEDOR\n"
      "WHERE T.ORIGEM IN ('A', 'T')\n"
      "  AND (F.CGC = :CGC_FORNECEDOR OR F.CGC_MATRIZ = :CGC_FORNECEDOR\n"
      "       OR F.CGC_MATRIZ IN (SELECT X.CGC_MATRIZ FROM KOVRA_MAT.FORNECEDOR X WHERE X.CGC = :CGC_FORNECEDOR)\n"
      "       OR F.CGC IN (SELECT X.CGC_MATRIZ FROM KOVRA_MAT.FORNECEDOR X WHERE X.CGC = :CGC_FORNECEDOR))\n"
      "  AND (T.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
      "       OR T.CODIGO_EMPRESA IN (SELECT M.CODIGO_EMPRESA FROM KOVRA_FIS.FILIAL M WHERE M.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA)\n"
      "       OR T.CODIGO_EMPRESA IN (SELECT B.CODIGO_EMPRESA_FILIAL FROM KOVRA_FIS.FILIAL B\n"
      "                                WHERE B.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
      "                                   OR B.CODIGO_EMPRESA IN (SELECT M.CODIGO_EMPRESA FROM KOVRA_FIS.FILIAL M\n"
      "                                                            WHERE M.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA)))\n"
      "OFFSET 0 ROWS) L\n"
      // a title still open, whether or not a note took part of it already
      "WHERE L.VALOR_ABERTO > 0\n"
      "ORDER BY L.ANO_ORDEM_COMPRA, L.NUMERO_ORDEM_COMPRA, L.SEQUENCIAL_TITULO_PAGAR");
  // The formats are set after every open, when the result's fields can be looked up by name. The
  // names must match the aliases of the SELECT.
  Q_Titulo_Adiantamento->AfterOpen = [](TDataSet *d) {
    for (const char *c : {"VALOR", "VALOR_ABERTO", "RESSARCIMENTO_ABERTO"}) d->FieldByName(c)->SetDisplayFormat(",0.00");
  };
  DS_Titulo_Adiantamento = CriaFonteLeitura(this, "DS_Titulo_Adiantamento", Q_Titulo_Adiantamento);
  b_Adiciona = CriaBotao(this, ToolBar1, "b_Adiciona", "Adiciona no Vencimento",
                         "Adiciona os títulos selecionados nos vencimentos da nota", FamiliaAntiga);
  // b_AdicionaClick is not virtual, so this binding stays with this class's version; a derived
  // form with its own handler has to assign OnClick again.
  b_Adiciona->OnClick = [this](TComponent *s) { b_AdicionaClick(s); };
  int ordem = 0;
  for (TControl *c : std::initializer_list<TControl *>{b_Adiciona, B_Sair}) c->SetTag(ordem++);
  OrganizaToolBar(ToolBar1);
  DBGrid1 = CriaGradeLeitura(this, this, "DBGrid1", DS_Titulo_Adiantamento,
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
  // The new options are added to those the grid already has. Without dgMultiSelect the clerk could
  // not mark several titles for one click of the button.
  DBGrid1->SetOptions(DBGrid1->Options() | dgMultiSelect | dgRowSelect);
  DBGrid1->OnTitleClick = [this](TColumn *c) { OrdenaGridPorColuna(DBGrid1, c); };
  OnShow = [this](TComponent *s) { FormShow(s); };
}

// Binds the parameters and leaves the query closed. Both groups are widened by the SQL: the CNPJ
// of a branch also brings the titles of its head and sister branches, and company 2, a branch of
// company 1, brings those of 1, 2 and the other branches of 1.
void TF_Nota_Entrada_Detalhe_Titulo_Adiantamento::Prepara(const QString &CGCFornecedor, double CodigoEmpresa) {
  // Kept so that b_AdicionaClick can reopen the same list without asking the caller again.
  cgc = CGCFornecedor;
  empresa = CodigoEmpresa;
  Q_Titulo_Adiantamento->Close();
  Q_Titulo_Adiantamento->ParamByName("CGC_FORNECEDOR")->SetAsString(cgc);
  Q_Titulo_Adiantamento->ParamByName("CODIGO_EMPRESA")->SetAsFloat(empresa);
}

bool TF_Nota_Entrada_Detalhe_Titulo_Adiantamento::Abre(const QString &CGCFornecedor, double CodigoEmpresa) {
  Prepara(CGCFornecedor, CodigoEmpresa);
  Q_Titulo_Adiantamento->Open();
  // The selection is a list of bookmarks into the previous result, so it must not outlive the
  // reopening.
  DBGrid1->SelectedRows()->Clear();
  return !Q_Titulo_Adiantamento->IsEmpty();
}

// Needs the query already open, since it walks the rows: the order column is shown when at least
// one title carries a purchase order. OC is null when the order's year or number is 0 or missing,
// so a list of contract titles without orders loses the column.
void TF_Nota_Entrada_Detalhe_Titulo_Adiantamento::FormShow(TComponent *Sender) {
  TF_Single_Form::FormShow(Sender);
  bool comOrdem = false;
  for (Q_Titulo_Adiantamento->First(); !Q_Titulo_Adiantamento->Eof(); Q_Titulo_Adiantamento->Next())
    comOrdem = comOrdem || !Q_Titulo_Adiantamento->FieldByName("OC")->AsString().trimmed().isEmpty();
  DBGrid1->ColumnByFieldName("OC")->SetVisible(comOrdem);
  // The walk ends past the last row; this puts the cursor back on the first one.
  Q_Titulo_Adiantamento->First();
}

void TF_Nota_Entrada_Detalhe_Titulo_Adiantamento::b_AdicionaClick(TComponent *) {
  TBookmarkList *marcados = DBGrid1->SelectedRows();
  if (marcados->Count() == 0) {
    MessageDlg("ATENÇÃO: É necessário selecionar o(s) Titulo(s) !", mtError, {mbOK});
    if (DBGrid1->CanFocus()) DBGrid1->SetFocus();
    return;
  }
  // every selected title is checked before any is attached: a refusal attaches none
  QList<double> titulos;
  // Walking the dataset, instead of the bookmarks, gives the titles in the list's order and makes
  // each row's fields readable while it is tested.
  for (Q_Titulo_Adiantamento->First(); !Q_Titulo_Adiantamento->Eof(); Q_Titulo_Adiantamento->Next()) {
    if (!marcados->CurrentRowSelected()) continue;
    // DATA_BAIXA is the settlement date, and null means not settled. The return comes before any
    // update, so with three titles selected and the second unsettled, the first is not linked
    // either, and the cursor stays on the refused row.
    if (Q_Titulo_Adiantamento->FieldByName("DATA_BAIXA")->IsNull()) {
      MessageDlg("O adiantamento não está liquidado! Efetue a liquidação deste título (" +
                     Q_Titulo_Adiantamento->FieldByName("NUMERO_TITULO")->AsString() +
                     ") para poder inclui-lo nos Vencimentos desta Nota!",
                 mtError, {mbOK});
      return;
    }
    titulos << Q_Titulo_Adiantamento->FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsFloat();
  }
  // inside the caller's transaction when it has one (the add of the note's titles)
  TDatabase *banco = Q_Titulo_Adiantamento->Database();
  TOwnTransaction transacao(banco);
  // The updates go by the keys collected above and do not depend on the list's cursor.
  // vSequencialNotaEntrada must hold the note's key by now; its default is 0.
  for (double titulo : titulos)
    NovaConsulta("UPDATE KOVRA_FIN.TITULO_PAGAR SET SEQUENCIAL_NOTA_ENTRADA = :NOTA WHERE SEQUENCIAL_TITULO_PAGAR = :T",
                 {{"NOTA", vSequencialNotaEntrada}, {"T", titulo}})
        ->ExecSQL();
  transacao.Commit();
  // Runs after the commit, so that open amounts are read again from the stored data and the
  // selection is emptied.
  Abre(cgc, empresa);
  // The caller's list is optional. Closing and opening it reruns its query, which is what brings
  // in the titles just linked.
  if (Q_Titulo_Pagar) {
    Q_Titulo_Pagar->Close();
    Q_Titulo_Pagar->Open();
  }
}
