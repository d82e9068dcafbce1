/*
 * Keeps the list of default products: rows of LIBERACAO_PRECO_PRODUTO, each pointing at a product.
 * The grid reads them through Q_ProdutosPadrao, while adding and deleting go through separate
 * statements run inside GravaEmTransacao. The query is therefore reopened after each write, and
 * also when the form is shown.
 */
#include "U_LiberacaoPrecoProdutoPadrao.h"

#include "C_PesquisaGlobal5.h"
#include "U_Datamodule_Library.h"
#include "U_KOVRA.h"
#include "U_LiberacaoPreco.h"

#include <DBGrids.h>
#include <Dialogs.h>

// Offers just the products with no row in the list yet, sorted by the second column, the
// description.
QString SQLProdutosForaDoPadrao() {
  return "SELECT P.CODIGO_PRODUTO \"Código\", P.DESCRICAO \"Descrição\" FROM KOVRA_VEN.PRODUTO P"
         " WHERE NOT EXISTS (SELECT 1 FROM KOVRA_VEN.LIBERACAO_PRECO_PRODUTO D"
         " WHERE D.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO) ORDER BY 2";
}

TF_LiberacaoPrecoProdutoPadrao::TF_LiberacaoPrecoProdutoPadrao(TComponent *AOwner) : TF_Single_Form5(AOwner) {
  SetName("F_LiberacaoPrecoProdutoPadrao");
  SetCaption("Produtos Padrão");
  SetPosition(poScreenCenter);
  SetBounds(0, 0, 560, 420);
  B_Adiciona = CriaBotao(this, ToolBar1, "B_Adiciona", "&Adiciona", "Adiciona um produto", FamiliaNova);
  B_Exclui = CriaBotao(this, ToolBar1, "B_Exclui", "&Exclui", "Exclui o produto", FamiliaNova);
  // TO_NUMBER makes the code order numeric, so 9 comes before 10, where text order would put 10
  // first. The ID is selected although the grid has no column for it, because the delete takes its
  // key from there.
  Q_ProdutosPadrao = ConsultaNomeada(
      this, "Q_ProdutosPadrao",
      "SELECT /*PRG #6575*/ D.ID_LIBERACAO_PRECO_PRODUTO, D.SEQUENCIAL_PRODUTO, P.CODIGO_PRODUTO, P.DESCRICAO"
      " FROM KOVRA_VEN.LIBERACAO_PRECO_PRODUTO D JOIN KOVRA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = D.SEQUENCIAL_PRODUTO"
      " ORDER BY TO_NUMBER(SUBSTR(KOVRA.SO_NUMERO(P.CODIGO_PRODUTO), 1, 50))");
  DS_ProdutosPadrao = new TDataSource(this);
  DS_ProdutosPadrao->SetName("DS_ProdutosPadrao");
  DS_ProdutosPadrao->SetDataSet(Q_ProdutosPadrao);
  DBGrid1 = CriaGradeLeitura(this, this, "DBGrid1", DS_ProdutosPadrao,
                             {{"CODIGO_PRODUTO", "Produto", 100}, {"DESCRICAO", "Descrição", 400}});
  DBGrid1->SetAlign(alClient);
  B_Adiciona->OnClick = [this](TComponent *s) { B_AdicionaClick(s); };
  B_Exclui->OnClick = [this](TComponent *s) { B_ExcluiClick(s); };
}

void TF_LiberacaoPrecoProdutoPadrao::FormShow(TComponent *Sender) {
  TF_Single_Form5::FormShow(Sender);
  ReabreDataSet(Q_ProdutosPadrao);
}

void TF_LiberacaoPrecoProdutoPadrao::B_AdicionaClick(TComponent *) {
  QVariant codigo;
  F_PesquisaGlobal5->Open(SQLProdutosForaDoPadrao(), 1, codigo);
  // A null code ends the action before a transaction is opened or a sequence number taken.
  if (codigo.isNull()) return;
  GravaEmTransacao([&] {
    // The product key is looked up from the code, so a code that matches nothing inserts no row.
    // ON CONFLICT needs a unique constraint on SEQUENCIAL_PRODUTO; a product already listed keeps
    // its existing row and ID.
    NovaConsulta("INSERT /*PRG #6575*/ INTO KOVRA_VEN.LIBERACAO_PRECO_PRODUTO (ID_LIBERACAO_PRECO_PRODUTO,"
                 " SEQUENCIAL_PRODUTO) SELECT :ID, SEQUENCIAL_PRODUTO FROM KOVRA_VEN.PRODUTO WHERE CODIGO_PRODUTO = :CODIGO"
                 " ON CONFLICT (SEQUENCIAL_PRODUTO) DO NOTHING",
                 {{"ID", RetornaProximoSequencial("KOVRA_VEN.SQ_LIBERACAO_PRECO_PRODUTO")}, {"CODIGO", codigo.toString()}})
        ->ExecSQL();
  });
  ReabreDataSet(Q_ProdutosPadrao);
}

void TF_LiberacaoPrecoProdutoPadrao::B_ExcluiClick(TComponent *) {
  // Without an open, non-empty query there is no current row to supply the ID.
  if (!Q_ProdutosPadrao->Active() || Q_ProdutosPadrao->IsEmpty()) return;
  if (MessageDlg("Deseja excluir registro?", mtConfirmation, mbYesNo) != mrYes) return;
  GravaEmTransacao([&] {
    // Removes the list entry of the grid's current row; the PRODUTO record stays.
    NovaConsulta("DELETE FROM KOVRA_VEN.LIBERACAO_PRECO_PRODUTO WHERE ID_LIBERACAO_PRECO_PRODUTO = :ID",
                 {{"ID", Q_ProdutosPadrao->FieldByName("ID_LIBERACAO_PRECO_PRODUTO")->AsFloat()}})
        ->ExecSQL();
  });
  ReabreDataSet(Q_ProdutosPadrao);
}
