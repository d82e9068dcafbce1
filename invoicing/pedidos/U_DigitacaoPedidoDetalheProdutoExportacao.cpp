// The export-row dialog: the incoming note looked up among those the item may still export
// and checked when typed.
#include "U_DigitacaoPedidoDetalheProdutoExportacao.h"

#include "C_FormKit.h"
#include "C_PesquisaGlobal5.h"
#include "U_DigitacaoPedidoDetalhe.h"
#include "U_DigitacaoPedidoDetalheProduto.h"
#include "U_KOVRA.h"

#include <Dialogs.h>
#include <SysUtils.h>

// Ties one incoming note to an order item for export, typing over the item screen's
// Q_ItemPedidoExportacao. A note comes either from the lookup in btnNEClick or from typing in
// DBEditnota; both ways end in DBEditnotaExit, which looks the note up and fills its descriptive
// fields. The lookup uses the statement of SQLNotasExportacao, which leaves out notes without a
// balance. The registration number and the quantity are checked by the query's BeforePost handler
// on the item screen, which moves the focus back into this dialog.
TF_DigitacaoPedidoDetalheProdutoExportacao *F_DigitacaoPedidoDetalheProdutoExportacao = nullptr;

namespace {
// Of a note's items bought for export: their nature of operation 1501 or 2501.
const char *const CFOPExportacao = "TRUNC(I.CODIGO_NATUREZA_OPERACAO) IN (1501, 2501)";
}  // namespace

QString SQLNotasExportacao() {
  // Saldo is the quantity bought less what is already used: with 100 bought, 30 in outgoing notes
  // whose SITUACAO is 'I' and 50 tied to order items, 20 remain and the note is listed; at 0 it
  // drops out. Orders with SITUACAO 'C' hold no balance. NVL makes a null situation count as 'P',
  // since comparing null with 'C' would drop that row from the sum. The outer SELECT is needed
  // because a WHERE cannot use an alias of its own level.
  return QString(
             "SELECT * FROM (\n"
             "SELECT T.SEQUENCIAL_NOTA_ENTRADA \"Código\", T.DATA_ENTRADA \"Data Entrada\", T.ESPECIE \"Espécie\","
             " T.SERIE \"Série\", T.NOTA_ENTRADA \"Documento\", F.CODIGO_FORNECEDOR || ' - ' || F.RAZAO_SOCIAL"
             " \"Fornecedor\", I.QUANTIDADE \"Quantidade Compra\", I.UNIDADE_ENTRADA \"Unidade Medida\",\n"
             "       I.QUANTIDADE - NVL((SELECT SUM(X.QUANTIDADE_EXPORTADA) FROM KOVRA_MAT.ITEM_NOTA_EXPORTACAO X"
             " JOIN KOVRA_MAT.ITEM_NOTA_SERVICO S ON S.SEQUENCIAL_ITEM_NOTA_SERVICO = X.SEQUENCIAL_ITEM_NOTA_SERVICO"
             " JOIN KOVRA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = S.SEQUENCIAL_NOTA_SAIDA"
             " WHERE X.SEQUENCIAL_NOTA_ENTRADA = T.SEQUENCIAL_NOTA_ENTRADA AND X.CODIGO_MATERIAL = P.CODIGO_MATERIAL"
             " AND NS.SITUACAO = 'I'), 0)\n"
             "       - NVL((SELECT SUM(E.QUANTIDADE_EXPORTADA) FROM KOVRA_VEN.ITEM_PEDIDO_EXPORTACAO E"
             " JOIN KOVRA_VEN.ITEM_PEDIDO IP ON IP.SEQUENCIAL_ITEM_PEDIDO = E.SEQUENCIAL_ITEM_PEDIDO"
             " JOIN KOVRA_VEN.PEDIDO PE ON PE.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO"
             " WHERE E.SEQUENCIAL_NOTA_ENTRADA = T.SEQUENCIAL_NOTA_ENTRADA AND E.CODIGO_MATERIAL = P.CODIGO_MATERIAL"
             " AND NVL(PE.SITUACAO, 'P') <> 'C'), 0) \"Saldo\"\n"
             "  FROM KOVRA_MAT.NOTA_ENTRADA T\n"
             "  JOIN KOVRA_NFE.NOTA_FISCAL N ON N.ID_NOTA_FISCAL = T.ID_NOTA_FISCAL\n"
             "  JOIN KOVRA_MAT.ITEM_ENTRADA I ON I.SEQUENCIAL_NOTA_ENTRADA = T.SEQUENCIAL_NOTA_ENTRADA\n"
             "  JOIN KOVRA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR\n"
             "  JOIN KOVRA_VEN.PRODUTO P ON P.CODIGO_MATERIAL = I.CODIGO_MATERIAL\n"
             " WHERE %1 AND P.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO\n"
             "   AND NOT EXISTS (SELECT 1 FROM KOVRA_VEN.ITEM_PEDIDO_EXPORTACAO E WHERE E.SEQUENCIAL_ITEM_PEDIDO = :ITEM"
             " AND E.SEQUENCIAL_NOTA_ENTRADA = T.SEQUENCIAL_NOTA_ENTRADA AND E.CODIGO_MATERIAL = P.CODIGO_MATERIAL)\n"
             ") NE WHERE \"Saldo\" > 0 ORDER BY \"Código\"")
      .arg(CFOPExportacao);
}

TF_DigitacaoPedidoDetalheProdutoExportacao::TF_DigitacaoPedidoDetalheProdutoExportacao(
    TF_DigitacaoPedidoDetalheProduto *AOwner)
    : TF_DetailGrid5(AOwner), Produto(AOwner) {
  SetName("F_DigitacaoPedidoDetalheProdutoExportacao");
  SetCaption("Detalhe Itens Exportação");
  SetBounds(0, 0, 560, 300);
  B_Novo->SetVisible(false);
  TDataSource *fonte = AOwner->DS_ItemPedidoExportacao;
  auto *corpo = CreateControl<TPanel>(this, this, "pnlCorpo");
  corpo->SetAlign(alClient);
  corpo->SetBevelOuter(bvNone);
  CriaRotulo(this, corpo, "Label1", "Número R.E.", 8, 8, 160);
  DBEditRE = CriaEditDados(this, corpo, "DBEditRE", fonte, "NUMERO_RE", 8, 24, 200);
  CriaRotulo(this, corpo, "Label2", "Chave Nota de Entrada", 8, 54, 160);
  DBEditnota = CriaEditDados(this, corpo, "DBEditnota", fonte, "SEQUENCIAL_NOTA_ENTRADA", 8, 70, 110);
  btnNE = CriaBotaoPesquisa(this, corpo, "btnNE", 120, 70);
  CriaRotulo(this, corpo, "Label3", "Nota de Entrada", 8, 100, 120);
  DBTextnfe = CriaTextoDados(this, corpo, "DBTextnfe", fonte, "NOTA_ENTRADA", 8, 116, 110);
  CriaRotulo(this, corpo, "Label4", "Série", 130, 100, 60);
  DBTextSerie = CriaTextoDados(this, corpo, "DBTextSerie", fonte, "SERIE", 130, 116, 60);
  CriaRotulo(this, corpo, "Label5", "Data de Entrada", 200, 100, 120);
  DBTextDataEntrada = CriaTextoDados(this, corpo, "DBTextDataEntrada", fonte, "DATA_ENTRADA", 200, 116, 110);
  CriaRotulo(this, corpo, "Label6", "Fornecedor", 8, 146, 120);
  DBTextForn = CriaTextoDados(this, corpo, "DBTextForn", fonte, "FORNECEDOR", 8, 162, 500);
  CriaRotulo(this, corpo, "Label7", "Quantidade Exportada", 8, 192, 160);
  DBEditqtd = CriaEditDados(this, corpo, "DBEditqtd", fonte, "QUANTIDADE_EXPORTADA", 8, 208, 120);
  FirstTabField = DBEditRE;
  btnNE->OnClick = [this](TComponent *s) { btnNEClick(s); };
  DBEditnota->OnKeyDown = [this](TComponent *s, int &Key, TShiftState) {
    if (Key == VK_F3) btnNEClick(s);
  };
  DBEditnota->OnExit = [this](TComponent *s) { DBEditnotaExit(s); };
}

void TF_DigitacaoPedidoDetalheProdutoExportacao::btnNEClick(TComponent *) {
  if (DBEditnota->CanFocus()) SetActiveControl(DBEditnota);
  // Both keys are pasted into the statement as text. The casts to qint64 matter: QString::number
  // keeps six significant digits of a double by default, so 12345678 would become 1.23457e+07.
  TQuery *i = Produto->Detalhe->Q_Item_Pedido;
  // the lookup lists a statement of its own: the product and the item go in as the item's
  // keys, never as the typed product code
  const QString sql =
      SQLNotasExportacao()
          .replace(":SEQUENCIAL_PRODUTO", QString::number(qint64(i->FieldByName("SEQUENCIAL_PRODUTO")->AsFloat())))
          .replace(":ITEM", QString::number(qint64(i->FieldByName("SEQUENCIAL_ITEM_PEDIDO")->AsFloat())));
  QVariant v;
  F_PesquisaGlobal5->Open(sql, 1, v);
  // With nothing chosen the row stays untouched.
  if (v.isNull()) return;
  TQuery *e = Produto->Q_ItemPedidoExportacao;
  // Fields can be written only in insert or edit state, so a row that is merely being browsed is
  // put into edit first.
  if (e->State() != dsInsert && e->State() != dsEdit) e->Edit();
  e->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->SetValue(v);
  // Setting the field from code does not fire the edit's OnExit, so the check is called by hand.
  DBEditnotaExit(DBEditnota);
}

void TF_DigitacaoPedidoDetalheProdutoExportacao::DBEditnotaExit(TComponent *) {
  TQuery *e = Produto->Q_ItemPedidoExportacao;
  // An empty note is let through here, so the user can leave the field without choosing one.
  if (e->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->IsNull()) return;
  // The note is found only if at least one of its items has nature of operation 1501 or 2501; an
  // unknown key and a note without such an item end in the same refusal.
  auto nota = NovaConsulta(QString("SELECT T.NOTA_ENTRADA, T.DATA_ENTRADA, T.SERIE, T.ESPECIE, F.CODIGO_FORNECEDOR || ' - '"
                                   " || F.RAZAO_SOCIAL FORNECEDOR FROM KOVRA_MAT.NOTA_ENTRADA T JOIN KOVRA_MAT.FORNECEDOR F"
                                   " ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR\n WHERE T.SEQUENCIAL_NOTA_ENTRADA = :NOTA"
                                   " AND EXISTS (SELECT 1 FROM KOVRA_MAT.ITEM_ENTRADA I WHERE I.SEQUENCIAL_NOTA_ENTRADA ="
                                   " T.SEQUENCIAL_NOTA_ENTRADA AND %1)")
                               .arg(CFOPExportacao));
  nota->ParamByName("NOTA")->SetAsFloat(e->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->AsFloat());
  nota->Open();
  if (nota->IsEmpty()) {
    MessageDlg("Atenção, nota não encontrada no sistema ou já foi exportado todo o saldo deste item! Por favor "
               "verifique!",
               mtWarning, {mbOK});
    // Leaves by exception, so the fields below are not filled from an empty result.
    Abort();
  }
  if (e->State() != dsInsert && e->State() != dsEdit) e->Edit();
  // These columns come from joins and are absent from the statements of UpdQ_ItemPedidoExportacao:
  // filling them only lets the dialog show the note before the query is reopened.
  for (const char *c : {"NOTA_ENTRADA", "DATA_ENTRADA", "SERIE", "ESPECIE", "FORNECEDOR"})
    e->FieldByName(c)->SetValue(nota->FieldByName(c)->Value());
}
