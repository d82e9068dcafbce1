// The documents an incoming invoice refers to: other incoming notes, outgoing notes one by
// one or a whole load list, cattle receipts, producer notes typed by hand and CT-e, with
// the share of the invoice's value each carries when it is shared by hand.
#include "U_KOVRA.h"
#include "U_Nota_Entrada_Detalhe_Novo.h"
#include "U_Nota_Entrada_Detalhe_Novo_Pesquisa.h"
#include "U_Nota_entrada_Detalhe_Documento_Referenciados_Novo.h"

#include <Dialogs.h>
#include <SysUtils.h>

using namespace nota_entrada;

namespace {

// The dialog of the add or modify under way; its tab and what it resolved drive the checks.
TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo *Dialogo = nullptr;

// Every branch gives the same columns, in this order.
const char *const DocumentosRelacionados = R"SQL(SELECT T.* FROM (
SELECT CASE WHEN ND.TIPO = 'I' THEN 'Inconsistência' ELSE 'Entrada' END TIPO, NE.ESPECIE, NE.SERIE,
  NE.NOTA_ENTRADA NUMERO_DOCUMENTO, NE.DATA_EMISSAO, NE.DATA_ENTRADA, C.RAZAO_SOCIAL CLIENTE_FORNECEDOR, NE.VALOR_TOTAL,
  ND.ID_NOTA_ENTRADA_DOCUMENTOS, C.CGC CODIGO_FORNECEDOR, CAST(NULL AS NUMERIC) CODIGO_ENTIDADE,
  CAST(NULL AS VARCHAR) DESCRICAO_FORNECEDOR, CAST(NULL AS VARCHAR) DESCRICAO_NOTA, ND.ID_RECEBIMENTO_GADO,
  ND.ID_NOTA_FISCAL_PRODUTOR, ND.SEQUENCIAL_NOTA_ENTRADA, ND.NOTA_ENTRADA_RELACIONADA, ND.NOTA_SAIDA_RELACIONADA,
  ND.SEQUENCIAL_ROMANEIO, CAST(0 AS NUMERIC) VALOR_FRETE, NFE.CHAVE_ACESSO, NVL(ND.VALOR_RATEIO, 0) VALOR_RATEIO,
  ND.NP_MODELO_DOCUMENTO_FISCAL, ND.NP_ID_PROPRIEDADE_RURAL, CAST(NULL AS VARCHAR) DESC_PROPRIEDADE_RURAL,
  ND.NP_ID_ENTIDADE, ND.ID_CTE
FROM KOVRA_MAT.NOTA_ENTRADA_DOCUMENTOS ND
  JOIN KOVRA_MAT.NOTA_ENTRADA NE ON NE.SEQUENCIAL_NOTA_ENTRADA = ND.NOTA_ENTRADA_RELACIONADA
  JOIN KOVRA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NE.CODIGO_CLIENTE
  LEFT JOIN KOVRA_NFE.NOTA_FISCAL NFE ON NFE.ID_NOTA_FISCAL = NE.ID_NOTA_FISCAL
WHERE ND.NP_NUMERO_NOTA_FISCAL_PRODUTOR IS NULL AND NVL(ND.TIPO, ' ') <> 'C'
UNION ALL
SELECT CASE WHEN ND.TIPO = 'I' THEN 'Inconsistência' ELSE 'Entrada' END, NE.ESPECIE, NE.SERIE, NE.NOTA_ENTRADA,
  NE.DATA_EMISSAO, NE.DATA_ENTRADA, F.RAZAO_SOCIAL, NE.VALOR_TOTAL, ND.ID_NOTA_ENTRADA_DOCUMENTOS, F.CGC, NULL, NULL, NULL,
  ND.ID_RECEBIMENTO_GADO, ND.ID_NOTA_FISCAL_PRODUTOR, ND.SEQUENCIAL_NOTA_ENTRADA, ND.NOTA_ENTRADA_RELACIONADA,
  ND.NOTA_SAIDA_RELACIONADA, ND.SEQUENCIAL_ROMANEIO,
  NVL((SELECT SUM(O.FRETE) FROM KOVRA_MAT.ORDEM_COMPRA O WHERE (O.ANO_ORDEM_COMPRA, O.NUMERO_ORDEM_COMPRA) IN
        (SELECT E.ANO_ORDEM_COMPRA, E.NUMERO_ORDEM_COMPRA FROM KOVRA_MAT.ORDEM_COMPRA_ENTREGUE E
          WHERE E.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA)), 0),
  NFE.CHAVE_ACESSO, NVL(ND.VALOR_RATEIO, 0), ND.NP_MODELO_DOCUMENTO_FISCAL, ND.NP_ID_PROPRIEDADE_RURAL, NULL,
  ND.NP_ID_ENTIDADE, ND.ID_CTE
FROM KOVRA_MAT.NOTA_ENTRADA_DOCUMENTOS ND
  JOIN KOVRA_MAT.NOTA_ENTRADA NE ON NE.SEQUENCIAL_NOTA_ENTRADA = ND.NOTA_ENTRADA_RELACIONADA
  JOIN KOVRA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = NE.CODIGO_FORNECEDOR
  LEFT JOIN KOVRA_NFE.NOTA_FISCAL NFE ON NFE.ID_NOTA_FISCAL = NE.ID_NOTA_FISCAL
WHERE ND.NP_NUMERO_NOTA_FISCAL_PRODUTOR IS NULL AND NVL(ND.TIPO, ' ') <> 'C'
UNION ALL
SELECT CASE WHEN ND.TIPO = 'I' THEN 'Inconsistência' ELSE 'Saída' END, NS.ESPECIE, NS.SERIE, NS.NOTA_SAIDA,
  NS.DATA_EMISSAO, NS.DATA_EMISSAO, NVL(F.RAZAO_SOCIAL, C.RAZAO_SOCIAL), NS.VALOR_TOTAL, ND.ID_NOTA_ENTRADA_DOCUMENTOS,
  NVL(F.CGC, C.CGC), NULL, NULL, NULL, ND.ID_RECEBIMENTO_GADO, ND.ID_NOTA_FISCAL_PRODUTOR, ND.SEQUENCIAL_NOTA_ENTRADA,
  ND.NOTA_ENTRADA_RELACIONADA, ND.NOTA_SAIDA_RELACIONADA, NVL(ND.SEQUENCIAL_ROMANEIO, NS.SEQUENCIAL_ROMANEIO),
  NVL(P.VALOR_FRETE_PAGAR, 0), NVL(NFE.CHAVE_ACESSO, NS.CHAVE_ACESSO_NFE), 0, ND.NP_MODELO_DOCUMENTO_FISCAL,
  ND.NP_ID_PROPRIEDADE_RURAL, NULL, ND.NP_ID_ENTIDADE, ND.ID_CTE
FROM KOVRA_MAT.NOTA_ENTRADA_DOCUMENTOS ND
  JOIN KOVRA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = ND.NOTA_SAIDA_RELACIONADA
  LEFT JOIN KOVRA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = NS.CODIGO_FORNECEDOR
  LEFT JOIN KOVRA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE
  LEFT JOIN KOVRA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO
  LEFT JOIN KOVRA_NFE.NOTA_FISCAL NFE ON NFE.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL
WHERE ND.NP_NUMERO_NOTA_FISCAL_PRODUTOR IS NULL AND NVL(ND.TIPO, ' ') <> 'C'
UNION ALL
SELECT CASE WHEN ND.TIPO = 'I' THEN 'Inconsistência' ELSE 'Recebimento' END, NFP.ESPECIE, NFP.SERIE,
  TO_NUMBER(NFP.NUMERO_NOTA_FISCAL_PRODUTOR), NFP.DATA_EMISSAO, NFP.DATA_EMISSAO, F.RAZAO_SOCIAL, NFP.VALOR_TOTAL,
  ND.ID_NOTA_ENTRADA_DOCUMENTOS, TO_CHAR(F.CODIGO_FORNECEDOR), NULL, F.RAZAO_SOCIAL,
  NFP.NUMERO_NOTA_FISCAL_PRODUTOR || ' - ' || TO_CHAR(NFP.DATA_EMISSAO, 'DD/MM/YYYY'), G.ID_RECEBIMENTO_GADO,
  ND.ID_NOTA_FISCAL_PRODUTOR, ND.SEQUENCIAL_NOTA_ENTRADA, ND.NOTA_ENTRADA_RELACIONADA, ND.NOTA_SAIDA_RELACIONADA,
  ND.SEQUENCIAL_ROMANEIO, NVL(G.VALOR_FRETE, 0), NULL, 0, ND.NP_MODELO_DOCUMENTO_FISCAL, ND.NP_ID_PROPRIEDADE_RURAL, NULL,
  ND.NP_ID_ENTIDADE, ND.ID_CTE
FROM KOVRA_MAT.NOTA_ENTRADA_DOCUMENTOS ND
  JOIN KOVRA_PEC.NOTA_FISCAL_PRODUTOR NFP ON NFP.ID_NOTA_FISCAL_PRODUTOR = ND.ID_NOTA_FISCAL_PRODUTOR
  LEFT JOIN KOVRA_MAT.FORNECEDOR F ON F.ID_ENTIDADE = NFP.ID_ENTIDADE
  LEFT JOIN KOVRA_PEC.RECEBIMENTO_GADO G ON G.ID_RECEBIMENTO_GADO = NVL(ND.ID_RECEBIMENTO_GADO,
    (SELECT MIN(R.ID_RECEBIMENTO_GADO) FROM KOVRA_PEC.RECEBIMENTO_GADO R WHERE R.ID_ORDEM_COMPRA_GADO = NFP.ID_ORDEM_COMPRA_GADO))
WHERE ND.NP_NUMERO_NOTA_FISCAL_PRODUTOR IS NULL AND NVL(ND.TIPO, ' ') <> 'C'
UNION ALL
SELECT 'Inconsistência', ND.MODELO, ND.SERIE, ND.NUMERO_DOCUMENTO, ND.DATA_EMISSAO, NULL, NULL, 0,
  ND.ID_NOTA_ENTRADA_DOCUMENTOS, NULL, NULL, DECODE(ND.MODELO, 'NFP', 'NFP não encontrada', 'nfe não encontrada'), NULL,
  ND.ID_RECEBIMENTO_GADO, ND.ID_NOTA_FISCAL_PRODUTOR, ND.SEQUENCIAL_NOTA_ENTRADA, ND.NOTA_ENTRADA_RELACIONADA,
  ND.NOTA_SAIDA_RELACIONADA, ND.SEQUENCIAL_ROMANEIO, 0, ND.CHAVE_ACESSO, 0, ND.NP_MODELO_DOCUMENTO_FISCAL,
  ND.NP_ID_PROPRIEDADE_RURAL, NULL, ND.NP_ID_ENTIDADE, ND.ID_CTE
FROM KOVRA_MAT.NOTA_ENTRADA_DOCUMENTOS ND
WHERE ND.NP_NUMERO_NOTA_FISCAL_PRODUTOR IS NULL AND ND.TIPO = 'I' AND ND.NOTA_ENTRADA_RELACIONADA IS NULL
  AND ND.NOTA_SAIDA_RELACIONADA IS NULL AND ND.ID_NOTA_FISCAL_PRODUTOR IS NULL
UNION ALL
SELECT CASE WHEN ND.TIPO = 'I' THEN 'Inconsistência' ELSE 'Nota Fiscal Produtor' END, ND.NP_ESPECIE, ND.NP_SERIE,
  ND.NP_NUMERO_NOTA_FISCAL_PRODUTOR, ND.NP_DATA_EMISSAO, NULL, E.RAZAO_SOCIAL, ND.VALOR_RATEIO,
  ND.ID_NOTA_ENTRADA_DOCUMENTOS, E.CPF_CNPJ, E.CODIGO_ENTIDADE, NULL, NULL, ND.ID_RECEBIMENTO_GADO,
  ND.ID_NOTA_FISCAL_PRODUTOR, ND.SEQUENCIAL_NOTA_ENTRADA, ND.NOTA_ENTRADA_RELACIONADA, ND.NOTA_SAIDA_RELACIONADA,
  ND.SEQUENCIAL_ROMANEIO, 0, ND.NP_CHAVE_ACESSO, NVL(ND.VALOR_RATEIO, 0), ND.NP_MODELO_DOCUMENTO_FISCAL,
  ND.NP_ID_PROPRIEDADE_RURAL, PR.DESCRICAO, ND.NP_ID_ENTIDADE, ND.ID_CTE
FROM KOVRA_MAT.NOTA_ENTRADA_DOCUMENTOS ND JOIN KOVRA_VEN.ENTIDADE E ON E.ID_ENTIDADE = ND.NP_ID_ENTIDADE
  LEFT JOIN KOVRA_PEC.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = ND.NP_ID_PROPRIEDADE_RURAL
WHERE ND.TIPO IN ('P', 'I')
UNION ALL
SELECT 'CT-e', CT.ESPECIE, TO_CHAR(CT.SERIE), CT.NUMERO_DOCUMENTO, CT.DATA_EMISSAO, NULL,
  NVL(F.RAZAO_SOCIAL, C.RAZAO_SOCIAL), CT.VALOR_PRESTACAO_SERVICO_TOTAL, ND.ID_NOTA_ENTRADA_DOCUMENTOS, NVL(F.CGC, C.CGC),
  NULL, NULL, NULL, ND.ID_RECEBIMENTO_GADO, ND.ID_NOTA_FISCAL_PRODUTOR, ND.SEQUENCIAL_NOTA_ENTRADA,
  ND.NOTA_ENTRADA_RELACIONADA, ND.NOTA_SAIDA_RELACIONADA, ND.SEQUENCIAL_ROMANEIO, 0, CT.CHAVE_ACESSO,
  NVL(ND.VALOR_RATEIO, 0), ND.NP_MODELO_DOCUMENTO_FISCAL, ND.NP_ID_PROPRIEDADE_RURAL, NULL, ND.NP_ID_ENTIDADE, ND.ID_CTE
FROM KOVRA_MAT.NOTA_ENTRADA_DOCUMENTOS ND JOIN KOVRA_FIS.CTE CT ON CT.ID_CTE = ND.ID_CTE
  JOIN KOVRA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = ND.SEQUENCIAL_NOTA_ENTRADA
  LEFT JOIN KOVRA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR
  LEFT JOIN KOVRA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE
WHERE ND.TIPO = 'C'
) T WHERE T.SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota_entrada
ORDER BY T.ID_NOTA_ENTRADA_DOCUMENTOS)SQL";

// The insert statement puts this list in front of its VALUES by position, so both must keep the
// same order of eighteen columns. A column added here needs its value added at the same place
// there.
const char *const Colunas =
    "ID_NOTA_ENTRADA_DOCUMENTOS, SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA_RELACIONADA, NOTA_SAIDA_RELACIONADA,\n"
    "  ID_NOTA_FISCAL_PRODUTOR, TIPO, ID_RECEBIMENTO_GADO, VALOR_RATEIO, SEQUENCIAL_ROMANEIO, NP_MODELO_DOCUMENTO_FISCAL,\n"
    "  NP_ESPECIE, NP_CHAVE_ACESSO, NP_NUMERO_NOTA_FISCAL_PRODUTOR, NP_SERIE, NP_ID_PROPRIEDADE_RURAL, NP_ID_ENTIDADE,\n"
    "  NP_DATA_EMISSAO, ID_CTE";

// An outgoing note already held by another freight invoice.
const char *const DeOutroFrete =
    "SELECT N.ESPECIE, N.NOTA_ENTRADA, N.SERIE, N.DATA_ENTRADA FROM KOVRA_MAT.NOTA_ENTRADA_DOCUMENTOS D\n"
    "  JOIN KOVRA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = D.SEQUENCIAL_NOTA_ENTRADA\n"
    "  JOIN KOVRA_MAT.CATEGORIA_NOTA_ENTRADA CN ON CN.CATEGORIA = N.SEQUENCIAL_CATEGORIA_ENTRADA\n"
    "WHERE D.TIPO = 'S' AND D.NOTA_SAIDA_RELACIONADA = :SAIDA AND D.SEQUENCIAL_NOTA_ENTRADA <> :NOTA\n"
    "  AND NVL(CN.FRETE, 0) = 1";

}  // namespace

// Prepares the tab once: first the SQL of the list and of its writes, then the row events, the
// buttons and the grid. The buttons must exist before the context menu is built, because the menu
// is handed their pointers.
void TF_Nota_Entrada_Detalhe_Novo::CriaDocumentos() {
  // A row is listed through the branch whose joins it satisfies, and the outer WHERE then keeps
  // those of one invoice. TIPO comes back as display text ('Entrada', 'Saída'), not as the stored
  // letter, so code that reads it from this query must compare with the words. A new kind of
  // document needs its own branch, with the same columns, to show up.
  q_DocumentosRelacionados->SQL()->SetText(DocumentosRelacionados);
  const QString np = "CASE WHEN :TIPO = 'P' THEN %1 END";
  // Parameters take the names of the select's columns, so :ESPECIE feeds NP_ESPECIE and
  // :NUMERO_DOCUMENTO feeds NP_NUMERO_NOTA_FISCAL_PRODUTOR. The NP_ columns are filled for type
  // 'P' alone: most branches of the list demand a null NP_NUMERO_NOTA_FISCAL_PRODUTOR, and a
  // number left on an 'E' row would hide it from them. NULLIF turns the 0 that BeforePost writes
  // for an unused relation into NULL.
  UPD_DocumentosRelacionados->InsertSQL()->SetText(
      QString("INSERT INTO KOVRA_MAT.NOTA_ENTRADA_DOCUMENTOS (%1)\n"
              "VALUES (:ID_NOTA_ENTRADA_DOCUMENTOS, :SEQUENCIAL_NOTA_ENTRADA,\n"
              "  NULLIF(CAST(:NOTA_ENTRADA_RELACIONADA AS NUMERIC), 0), NULLIF(CAST(:NOTA_SAIDA_RELACIONADA AS NUMERIC), 0),\n"
              "  :ID_NOTA_FISCAL_PRODUTOR, :TIPO,\n"
              "  :ID_RECEBIMENTO_GADO, :VALOR_RATEIO, :SEQUENCIAL_ROMANEIO,\n"
              "  CASE WHEN :TIPO = 'P' THEN CAST(:NP_MODELO_DOCUMENTO_FISCAL AS NUMERIC) END, CASE WHEN :TIPO = 'P' THEN :ESPECIE END,\n"
              "  CASE WHEN :TIPO = 'P' THEN :CHAVE_ACESSO END, CASE WHEN :TIPO = 'P' THEN CAST(:NUMERO_DOCUMENTO AS NUMERIC) END,\n"
              "  CASE WHEN :TIPO = 'P' THEN :SERIE END, CASE WHEN :TIPO = 'P' THEN CAST(:NP_ID_PROPRIEDADE_RURAL AS NUMERIC) END,\n"
              "  CASE WHEN :TIPO = 'P' THEN CAST(:NP_ID_ENTIDADE AS NUMERIC) END, CASE WHEN :TIPO = 'P' THEN CAST(:DATA_EMISSAO AS TIMESTAMP) END, :ID_CTE)")
          .arg(Colunas));
  // The CASE tests here look at the stored TIPO column, not at a parameter, because the row in
  // memory may hold the display word in that field. TIPO and the owning invoice are not among the
  // updated columns, so a modify keeps both. The row is found by the key it had when it was read.
  UPD_DocumentosRelacionados->ModifySQL()->SetText(
      "UPDATE KOVRA_MAT.NOTA_ENTRADA_DOCUMENTOS SET\n"
      "  NOTA_ENTRADA_RELACIONADA = NULLIF(CAST(:NOTA_ENTRADA_RELACIONADA AS NUMERIC), 0),\n"
      "  NOTA_SAIDA_RELACIONADA = NULLIF(CAST(:NOTA_SAIDA_RELACIONADA AS NUMERIC), 0),\n"
      "  ID_NOTA_FISCAL_PRODUTOR = :ID_NOTA_FISCAL_PRODUTOR, ID_RECEBIMENTO_GADO = :ID_RECEBIMENTO_GADO,\n"
      "  VALOR_RATEIO = :VALOR_RATEIO, SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO, ID_CTE = :ID_CTE,\n"
      "  NP_MODELO_DOCUMENTO_FISCAL = CASE WHEN TIPO = 'P' THEN CAST(:NP_MODELO_DOCUMENTO_FISCAL AS NUMERIC) END,\n"
      "  NP_ESPECIE = CASE WHEN TIPO = 'P' THEN :ESPECIE END, NP_CHAVE_ACESSO = CASE WHEN TIPO = 'P' THEN :CHAVE_ACESSO END,\n"
      "  NP_NUMERO_NOTA_FISCAL_PRODUTOR = CASE WHEN TIPO = 'P' THEN CAST(:NUMERO_DOCUMENTO AS NUMERIC) END,\n"
      "  NP_SERIE = CASE WHEN TIPO = 'P' THEN :SERIE END,\n"
      "  NP_ID_PROPRIEDADE_RURAL = CASE WHEN TIPO = 'P' THEN CAST(:NP_ID_PROPRIEDADE_RURAL AS NUMERIC) END,\n"
      "  NP_ID_ENTIDADE = CASE WHEN TIPO = 'P' THEN CAST(:NP_ID_ENTIDADE AS NUMERIC) END,\n"
      "  NP_DATA_EMISSAO = CASE WHEN TIPO = 'P' THEN CAST(:DATA_EMISSAO AS TIMESTAMP) END\n"
      "WHERE ID_NOTA_ENTRADA_DOCUMENTOS = :OLD_ID_NOTA_ENTRADA_DOCUMENTOS");
  // Used for a whole load list, one execution for each outgoing note. It takes its key from the
  // same sequence as q_DocumentosRelacionadosAfterInsert, so both ways of adding share one
  // numbering, and it sets no share.
  Q_InsereNotasRomaneioRef->SQL()->SetText(
      "BEGIN INSERT INTO KOVRA_MAT.NOTA_ENTRADA_DOCUMENTOS (ID_NOTA_ENTRADA_DOCUMENTOS, SEQUENCIAL_NOTA_ENTRADA,\n"
      "  NOTA_ENTRADA_RELACIONADA, NOTA_SAIDA_RELACIONADA, TIPO, SEQUENCIAL_ROMANEIO)\n"
      "VALUES (kovra_mat.sq_nota_entrada_documentos.nextval, :SEQUENCIAL_NOTA_ENTRADA, NULL, :NOTA_SAIDA_RELACIONADA, 'S',\n"
      "  :SEQUENCIAL_ROMANEIO); END;");
  // The formats are set after each open, when the fields of the result can be reached by name.
  q_DocumentosRelacionados->AfterOpen = [](TDataSet *d) {
    for (const char *c : {"VALOR_TOTAL", "VALOR_FRETE", "VALOR_RATEIO"}) d->FieldByName(c)->SetDisplayFormat("0.00");
    // The mask holds 44 digits, and its "0" section keeps the punctuation out of the stored value.
    // BeforePost cuts the CNPJ out of the key by position and counts on bare digits.
    d->FieldByName("CHAVE_ACESSO")->SetEditMask("99-9999-99.999.999/9999-99-99-999-999999999-999999999-9;0;_");
  };
  q_DocumentosRelacionados->AfterInsert = [this](TDataSet *d) { q_DocumentosRelacionadosAfterInsert(d); };
  q_DocumentosRelacionados->BeforePost = [this](TDataSet *d) { q_DocumentosRelacionadosBeforePost(d); };
  Q_VerificaNotasReferenciadas->SQL()->SetText(
      "select kovra_mat.pkg_nota_entrada.verificanotareferenciada(:sequencial_nota_entrada) referenciada from dual");

  // The left positions step by 94: a width of 90 plus a gap of 4, hence 4, 98 and 192.
  b_addDocumentosRelacionados = BotaoDaAba(tbsDocumentosRelacionados, "b_addDocumentosRelacionados", "Adiciona", 4);
  B_modificaRef = BotaoDaAba(tbsDocumentosRelacionados, "B_modificaRef", "Modifica", 98);
  b_delDocumentosRelacionados = BotaoDaAba(tbsDocumentosRelacionados, "b_delDocumentosRelacionados", "Exclui", 192);
  b_addDocumentosRelacionados->OnClick = [this](TComponent *s) { b_addDocumentosRelacionadosClick(s); };
  B_modificaRef->OnClick = [this](TComponent *s) { B_modificaRefClick(s); };
  b_delDocumentosRelacionados->OnClick = [this](TComponent *s) { b_delDocumentosRelacionadosClick(s); };
  dbcomboTipo->SetLeft(290);
  // The same handler also runs from reabreDocumentosRelacionados when the list is empty, so it
  // must work without a real click.
  dbcomboTipo->OnCloseUp = [this](TComponent *s) { dbcomboTipoCloseUp(s); };
  checkRateioManual->OnClick = [this](TComponent *s) { checkRateioManualClick(s); };
  view_DocRelacionados = CriaGradeLeitura(
      this, tbsDocumentosRelacionados, "view_DocRelacionados", DS_DocumentosRelacionados,
      {{"VALOR_RATEIO", "Rateio", 80}, {"ESPECIE", "Espécie", 50}, {"SERIE", "Série", 40},
       {"NUMERO_DOCUMENTO", "Documento", 80}, {"DATA_ENTRADA", "Data Entrada", 80}, {"DATA_EMISSAO", "Data Emissão", 80},
       {"CLIENTE_FORNECEDOR", "Cliente/Fornecedor", 220}, {"VALOR_TOTAL", "Valor Documento", 100},
       {"VALOR_FRETE", "Valor Frete", 90}, {"SEQUENCIAL_ROMANEIO", "Romaneio", 70}});
  // The buttons end at 4 + 26 = 30, and the grid starts just under them at 34.
  view_DocRelacionados->SetBounds(4, 34, 1000, 180);
  // "Modifica" of the menu adds, as the add button does
  MenuDaGrade(view_DocRelacionados, "PopupMenu13",
              {{"Adiciona", "Ins", b_addDocumentosRelacionados}, {"Modifica", "Alt+Enter", b_addDocumentosRelacionados},
               {"Exclui", "Ctrl+Del", b_delDocumentosRelacionados}});
  view_DocRelacionados->SetShowFooter(true);
  // The footer sums cover the listed rows, so with manual sharing the total of "Rateio" can be
  // compared with the value of the invoice.
  for (const char *c : {"VALOR_RATEIO", "VALOR_TOTAL", "VALOR_FRETE"})
    view_DocRelacionados->ColumnByFieldName(c)->SetFooterSummary(skSum, " ,0.00;- ,0.00");
}

// ---- the tab's buttons

void TF_Nota_Entrada_Detalhe_Novo::reabreDocumentosRelacionados() {
  AbreDaNota(q_DocumentosRelacionados);
  // Once a document is related, its kind and the sharing mode are locked, since the existing rows
  // were entered under them. Deleting the last row unlocks them through the same method.
  if (!q_DocumentosRelacionados->IsEmpty()) {
    dbcomboTipo->SetEnabled(false);
    checkRateioManual->SetEnabled(false);
  } else {
    dbcomboTipo->SetEnabled(true);
    // The checkbox is left to this call, which enables it for incoming notes alone. It can also
    // put the invoice in edit mode to zero RATEIO_MANUAL; from here that happens only with an
    // empty list, so no listed share loses its meaning.
    dbcomboTipoCloseUp(dbcomboTipo);
  }
}

// The related-document form lives for one add or modify, also when it fails.
TSpeedButton *TF_Nota_Entrada_Detalhe_Novo::BotaoDaAba(TWinControl *Aba, const QString &Nome, const QString &Titulo,
                                                       int Left) {
  // The form owns the button and the tab is its parent. Top and size are fixed, so callers choose
  // the left position alone.
  auto *b = CreateControl<TSpeedButton>(this, Aba, Nome);
  b->SetBounds(Left, 4, 90, 26);
  b->SetCaption(Titulo);
  return b;
}

// Runs one add or one modify from start to end. Dialogo is shared by the whole file: while the
// form posts, the BeforePost handler, verificaNotaRelacionada and sequencial_nota read its active
// tab and edits. Only one such form may be open at a time, since a second call would overwrite the
// pointer.
void TF_Nota_Entrada_Detalhe_Novo::abreDocumentoRelacionado(bool Novo) {
  Dialogo = new TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo(this);
  // The destructor of this guard runs on a normal return and on an exception alike, including the
  // one Abort raises. Without it a failed post would leave Dialogo set, and later posts would be
  // checked against a form no longer in use.
  struct Libera {
    ~Libera() {
      delete Dialogo;
      Dialogo = nullptr;
    }
  } libera;
  // An add starts from a list opened for the current invoice. A modify works on the row the user
  // stands on, so the query is not opened again before it.
  if (Novo) {
    AbreDaNota(q_DocumentosRelacionados);
    Dialogo->NovoRegistro(q_DocumentosRelacionados);
  } else {
    Dialogo->AlteraRegistro(q_DocumentosRelacionados);
  }
  // The reload shows what the row in memory lacks: names and totals that come from the joins, and
  // rows written straight to the table for a load list. It runs while Dialogo is still set, and is
  // skipped when an exception leaves the method.
  reabreDocumentosRelacionados();
}

void TF_Nota_Entrada_Detalhe_Novo::b_addDocumentosRelacionadosClick(TComponent *) {
  // The handler checks the button itself, so a call that arrives by another way than a click on it
  // obeys the same lock.
  if (!b_addDocumentosRelacionados->Enabled()) return;
  // This has to come before the form opens: the pending share is calculated by SQL from the
  // invoice's row in the database, not from the values being edited.
  if (Editando()) GravaAntesDeVincular();
  abreDocumentoRelacionado(true);
}

void TF_Nota_Entrada_Detalhe_Novo::B_modificaRefClick(TComponent *) {
  // With an empty list there is no current row whose type could be read or changed.
  if (!B_modificaRef->Enabled() || q_DocumentosRelacionados->IsEmpty()) return;
  // The comparison uses the display word, because the select replaces the stored 'I' with it.
  if (q_DocumentosRelacionados->FieldByName("TIPO")->AsString() == "Inconsistência" && Editando()) {
    MessageDlg("Operação Não Permitida! Não é possível alterar este registro pois não foi encontrado no sistema após a "
               "importação!Por favor, exclua e lance-o novamente!",
               mtWarning, {mbOK});
    return;
  }
  GravaAntesDeVincular();
  abreDocumentoRelacionado(false);
}

void TF_Nota_Entrada_Detalhe_Novo::b_delDocumentosRelacionadosClick(TComponent *) {
  // The empty test comes before the question, so the user is not asked to confirm a deletion that
  // has no row.
  if (!b_delDocumentosRelacionados->Enabled() || q_DocumentosRelacionados->IsEmpty()) return;
  if (MessageDlg("Confirma exclusão do registro?", mtConfirmation, {mbYes, mbNo}) != mrYes) return;
  // Deletes by key, past the dataset, whose update object gets only insert and modify statements
  // here. One row goes at a time: for a load list, where each note has its own row, the other
  // notes stay related.
  auto d = NovaConsulta("BEGIN delete from kovra_mat.nota_entrada_documentos where id_nota_entrada_documentos = :id; END;",
                        {{"id", q_DocumentosRelacionados->FieldByName("ID_NOTA_ENTRADA_DOCUMENTOS")->AsFloat()}});
  d->ExecSQL();
  // Needed after a direct delete, as the open list still holds the removed row. If that was the
  // last one, the kind and the sharing mode can be chosen again.
  reabreDocumentosRelacionados();
}

// Brings the sharing option and two grid columns in line with the kind of document. A blank kind
// counts as 'NE'. For example, a change to 'NS' with RATEIO_MANUAL at 1 hides the checkbox, sets
// the field to 0 and then hides the share column.
void TF_Nota_Entrada_Detalhe_Novo::dbcomboTipoCloseUp(TComponent *) {
  const QString tipo = Nota("TIPO_DOCUMENTOS_RELACIONADOS")->AsString();
  // 1
  const bool entrada = tipo == "NE" || tipo.isEmpty();
  checkRateioManual->SetVisible(entrada);
  checkRateioManual->SetEnabled(entrada);
  // The invoice is put in edit mode only when there is a value to clear. Without this test,
  // showing the tab of an invoice of another kind would be enough to start an edit.
  if (!entrada && Nota("RATEIO_MANUAL")->AsInteger() != 0) {
    if (!Editando()) MainTable->Edit();
    Nota("RATEIO_MANUAL")->SetAsInteger(0);
  }
  // 2
  if (!Q_Parametros->Active()) Q_Parametros->Open();
  // Freight is shown when three things hold together: the documents are outgoing notes, the
  // invoice is a freight one and the FECHAMENTO_FRETE_FATURAMENTO parameter is 1. If one fails,
  // the column is hidden, although the query still returns the value.
  view_DocRelacionados->ColumnByFieldName("VALOR_FRETE")
      ->SetVisible(tipo == "NS" && Nota("EH_FRETE")->AsInteger() == 1 &&
                   Q_Parametros->FieldByName("FECHAMENTO_FRETE_FATURAMENTO")->AsInteger() == 1);
  // This stays after the reset above, so that it reads the final value of RATEIO_MANUAL.
  view_DocRelacionados->ColumnByFieldName("VALOR_RATEIO")->SetVisible(Nota("RATEIO_MANUAL")->AsInteger() != 0);
}

void TF_Nota_Entrada_Detalhe_Novo::checkRateioManualClick(TComponent *) {
  // Follows the invoice's field and not the control, with the same test as dbcomboTipoCloseUp, so
  // both handlers agree on the column.
  view_DocRelacionados->ColumnByFieldName("VALOR_RATEIO")->SetVisible(Nota("RATEIO_MANUAL")->AsInteger() != 0);
}

// ---- shares

double TF_Nota_Entrada_Detalhe_Novo::retornaValorPendenteRel() {
  // What is left of the invoice's value after the shares already stored. With a total of 1000.00
  // and shares of 300.00 and 450.00 it gives 250.00. The LEFT JOIN keeps an invoice without
  // documents, whose whole total is then pending. A row still being inserted is not in the table
  // and does not count.
  auto q = Consulta("SELECT ne.valor_total - sum(nvl(t.valor_rateio,0)) valor_Rateio FROM KOVRA_MAT.NOTA_ENTRADA NE\n"
                    "  LEFT JOIN KOVRA_MAT.NOTA_ENTRADA_DOCUMENTOS T ON T.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA\n"
                    "WHERE NE.SEQUENCIAL_NOTA_ENTRADA = :NOTA GROUP BY ne.valor_total",
                    {{"NOTA", Nota("SEQUENCIAL_NOTA_ENTRADA")->AsFloat()}});
  // No row means that the invoice is not in the table yet.
  if (q->IsEmpty()) return 0;
  // Shares above the total would give a negative rest; the new row is offered 0 instead.
  return std::max(0.0, q->FieldByName("VALOR_RATEIO")->AsFloat());
}

void TF_Nota_Entrada_Detalhe_Novo::validaValorRateioDocRel() {
  // Adds the stored shares of the other rows to the share of the row being posted. Its own stored
  // value is left out because a modify would count it twice: with 600.00 on the others and a
  // change from 300.00 to 400.00, the sum is 1000.00 and not 1300.00. For a new row the exclusion
  // removes nothing.
  auto q = Consulta("SELECT NVL(SUM(T.VALOR_RATEIO), 0) SOMA FROM KOVRA_MAT.NOTA_ENTRADA_DOCUMENTOS T\n"
                    " WHERE T.SEQUENCIAL_NOTA_ENTRADA = :NOTA\n"
                    "   and t.id_nota_entrada_documentos <> :id_nota_entrada_documentos",
                    {{"NOTA", Nota("SEQUENCIAL_NOTA_ENTRADA")->AsFloat()},
                     {"id_nota_entrada_documentos",
                      q_DocumentosRelacionados->FieldByName("ID_NOTA_ENTRADA_DOCUMENTOS")->AsFloat()}});
  // in cents: 100.00 + 0.10 + 0.20 is not above 100.30
  const qint64 soma = qRound64(q->FieldByName("SOMA")->AsFloat() * 100) +
                      qRound64(q_DocumentosRelacionados->FieldByName("VALOR_RATEIO")->AsFloat() * 100);
  const double total = Nota("VALOR_TOTAL")->AsFloat();
  // Equality passes, so the shares may use up the invoice exactly; one cent more is refused.
  if (qRound64(total * 100) < soma) {
    MessageDlg("Atenção! O valor do Rateio dos documentos referenciados de Entrada R$ " + QString::number(soma / 100.0) +
                   " ultrapassou o valor da nota Fiscal R$ " + QString::number(total) + "! Por Favor Verifique!",
               mtError, {mbOK});
    // Abort raises an exception without a message of its own, which stops the post that called
    // this check.
    Abort();
  }
}

// ---- resolution and duplicates

bool TF_Nota_Entrada_Detalhe_Novo::verificaNotaRelacionada(const QVariant &nota_relacionada) {
  // The active tab decides which relation is searched. Without a form, or on a tab other than that
  // of incoming notes, it is the outgoing one.
  const bool entrada = Dialogo && Dialogo->PageControl1->ActivePage() == Dialogo->ts_nota_entrada;
  // A column name cannot be a bound parameter, so one of two fixed names is put into the text,
  // while both values are bound. Callers use this for new rows only, since a row being modified
  // would find itself.
  if (ExisteLinha(QString("SELECT 1 FROM KOVRA_MAT.NOTA_ENTRADA_DOCUMENTOS WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA AND %1 = :REL")
                      .arg(entrada ? "NOTA_ENTRADA_RELACIONADA" : "NOTA_SAIDA_RELACIONADA"),
                  {{"NOTA", Nota("SEQUENCIAL_NOTA_ENTRADA")->AsFloat()}, {"REL", nota_relacionada}})) {
    MessageDlg("Documento já relacionado!", mtInformation, {mbOK});
    return false;
  }
  return true;
}

// Whether the category may relate load lists is not settled: every document is accepted.
bool TF_Nota_Entrada_Detalhe_Novo::verificaRomaneioRelacionado(const QVariant &, const QVariant &) { return true; }

// Turns the number, series and species typed in the row into the key of a note. On failure it
// tells the user why and returns -1, so callers only have to test for a negative value and stop.
// It changes neither the row nor the form.
double TF_Nota_Entrada_Detalhe_Novo::sequencial_nota(TTipo_Nota tipo) {
  TQuery *d = q_DocumentosRelacionados;
  const QString palavra = tipo == tn_Entrada ? "entrada" : "saída";
  std::unique_ptr<TQuery> q;
  if (tipo == tn_Entrada) {
    // A blank CNPJ is sent as the word 'null', which the query takes as "whoever issued it". The
    // note must then be unique by number, series and species alone.
    const QString cgc = d->FieldByName("CODIGO_FORNECEDOR")->AsString().trimmed();
    // A note hangs on a client or on a supplier, so both are searched. UNION drops equal rows, and
    // the count is taken outside it: a note found through both sides with the same status counts
    // once and is not reported as ambiguous.
    q = Consulta(
        "SELECT T.SEQUENCIAL_NOTA_ENTRADA, T.SITUACAO, count(t.sequencial_nota_entrada) over() quantidade FROM (\n"
        "  SELECT N.SEQUENCIAL_NOTA_ENTRADA, N.SITUACAO FROM KOVRA_MAT.NOTA_ENTRADA N\n"
        "    JOIN KOVRA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE\n"
        "   WHERE N.NOTA_ENTRADA = :NUMERO AND N.SERIE = :SERIE AND N.ESPECIE = :ESPECIE AND (c.cgc = :cgc or :cgc = 'null')\n"
        "  UNION\n"
        "  SELECT N.SEQUENCIAL_NOTA_ENTRADA, N.SITUACAO FROM KOVRA_MAT.NOTA_ENTRADA N\n"
        "    JOIN KOVRA_MAT.FORNECEDOR C ON C.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR\n"
        "   WHERE N.NOTA_ENTRADA = :NUMERO AND N.SERIE = :SERIE AND N.ESPECIE = :ESPECIE AND (c.cgc = :cgc or :cgc = 'null')) T",
        {{"NUMERO", d->FieldByName("NUMERO_DOCUMENTO")->AsFloat()},
         {"SERIE", d->FieldByName("SERIE")->AsString()},
         {"ESPECIE", d->FieldByName("ESPECIE")->AsString()},
         {"cgc", cgc.isEmpty() ? QString("null") : cgc}});
  } else {
    // The load list is not read from the row but from the form, so it can narrow the search only
    // while a form is open.
    const QString romaneio = Dialogo ? Dialogo->edt_romaneio_ns->Text().trimmed() : QString();
    q = Consulta("SELECT N.SEQUENCIAL_NOTA_SAIDA, N.SITUACAO, count(*) over() quantidade FROM KOVRA_MAT.NOTA_SAIDA N\n"
                 " WHERE N.NOTA_SAIDA = :NUMERO AND (:ROMANEIO = '' OR N.SEQUENCIAL_ROMANEIO = TO_NUMBER(NULLIF(:ROMANEIO, '')))\n"
                 "   AND (:SERIE = '' OR N.SERIE = :SERIE) AND (:ESPECIE = '' OR N.ESPECIE = :ESPECIE)",
                 {{"NUMERO", d->FieldByName("NUMERO_DOCUMENTO")->AsFloat()},
                  {"ROMANEIO", romaneio},
                  {"SERIE", d->FieldByName("SERIE")->AsString()},
                  {"ESPECIE", d->FieldByName("ESPECIE")->AsString()}});
  }
  if (q->IsEmpty()) {
    MessageDlg("A nota de " + palavra + " informada não foi localizada. Por favor, verifique os dados!", mtInformation, {mbOK});
    return -1;
  }
  // The window count is repeated on every row, so the first one is enough to tell a single match
  // from several. Guessing among several could relate the wrong note, so the user is sent to the
  // search button.
  if (q->FieldByName("QUANTIDADE")->AsInteger() > 1) {
    MessageDlg("Existe mais de uma nota de " + palavra + " cadastrada com os parametros informados. \r"
               "Por favor, localize a nota desejada pelo botão de pesquisa!",
               mtInformation, {mbOK});
    return -1;
  }
  // The key has a different name in each of the two queries and is read by position. It must
  // remain the first column in both.
  const double chave = q->Fields(0)->AsFloat();
  // Only incoming notes are compared with the invoice itself. Outgoing keys belong to another
  // table, where an equal number would mean nothing.
  if (tipo == tn_Entrada && chave == Nota("SEQUENCIAL_NOTA_ENTRADA")->AsFloat()) {
    MessageDlg("Operação não permitida! A Nota Fiscal que está sendo editada não pode ser relacionada a ela mesma!",
               mtInformation, {mbOK});
    return -1;
  }
  // The query for a whole load list leaves out the same two statuses, 'C' and 'R'. A change to
  // this rule has to be made in both places.
  if (q->FieldByName("SITUACAO")->AsString() == "C" || q->FieldByName("SITUACAO")->AsString() == "R") {
    MessageDlg("Operação não permitida! Nota Fiscal Cancelada ou Denegada!", mtInformation, {mbOK});
    return -1;
  }
  return chave;
}

// ---- the row's events

void TF_Nota_Entrada_Detalhe_Novo::q_DocumentosRelacionadosAfterInsert(TDataSet *d) {
  // 1
  d->FieldByName("ID_NOTA_ENTRADA_DOCUMENTOS")->SetAsFloat(RetornaProximoSequencial("kovra_mat.sq_nota_entrada_documentos"));
  // Zero is the starting share. With manual sharing the next step replaces it with what is still
  // pending: 250.00 when 750.00 of 1000.00 is taken, or 0 when nothing is left, which BeforePost
  // then refuses.
  d->FieldByName("VALOR_RATEIO")->SetAsFloat(0);
  // 2
  if (Nota("RATEIO_MANUAL")->AsInteger() == 1) d->FieldByName("VALOR_RATEIO")->SetAsFloat(retornaValorPendenteRel());
  // 3
  if (Nota("TIPO_DOCUMENTOS_RELACIONADOS")->AsString() != "NP") return;
  // From here on the row is a producer note typed by hand, and these are starting values. The
  // species matters later: a change to 'NFe' makes BeforePost demand and check an access key.
  d->FieldByName("ESPECIE")->SetAsString("NFP");
  // Supplier and rural property are taken over as a pair or not at all, because BeforePost accepts
  // a property only if it belongs to the given entity.
  const bool completa = !Nota("CODIGO_FORNECEDOR")->IsNull() && !Nota("ID_PROPRIEDADE_RURAL")->IsNull();
  if (completa) {
    d->FieldByName("CODIGO_ENTIDADE")->SetValue(Nota("CODIGO_FORNECEDOR")->Value());
    d->FieldByName("CLIENTE_FORNECEDOR")->SetValue(Nota("RAZAO_SOCIAL_FORNECEDOR")->Value());
    d->FieldByName("NP_ID_PROPRIEDADE_RURAL")->SetValue(Nota("ID_PROPRIEDADE_RURAL")->Value());
    d->FieldByName("DESC_PROPRIEDADE_RURAL")->SetValue(Nota("DESC_PROPRIEDADE_RURAL")->Value());
    // The supplier's code is used as the entity's code, both here and for CODIGO_ENTIDADE above.
    // The list joins on NP_ID_ENTIDADE, so a typed note without it would not appear there.
    d->FieldByName("NP_ID_ENTIDADE")->SetValue(RetornaCampo("KOVRA_VEN.ENTIDADE", "ID_ENTIDADE", "CODIGO_ENTIDADE", "",
                                                            Nota("CODIGO_FORNECEDOR")->AsFloat()));
  } else {
    for (const char *c : {"CODIGO_ENTIDADE", "CLIENTE_FORNECEDOR", "NP_ID_PROPRIEDADE_RURAL", "DESC_PROPRIEDADE_RURAL"})
      d->FieldByName(c)->Clear();
  }
  d->FieldByName("DATA_EMISSAO")->SetValue(Nota("DATA_EMISSAO")->Value());
  // This letter is what makes the insert statement write the NP_ columns. Without it they would
  // all be stored as NULL.
  d->FieldByName("TIPO")->SetAsString("P");
  d->FieldByName("NP_MODELO_DOCUMENTO_FISCAL")->SetAsInteger(4);
}

// Last check before a row is written. The active tab of the form decides how the related document
// is resolved and which type and keys are set; then come the share and, for kind 'NP', the
// producer's data. A refusal raises an exception, so the row is not posted and remains open for
// correction.
void TF_Nota_Entrada_Detalhe_Novo::q_DocumentosRelacionadosBeforePost(TDataSet *d) {
  // Does not return: Abort leaves the handler by an exception. The code after each refusal relies
  // on this and has no return of its own.
  auto recusa = [](const QString &mensagem, TMsgDlgType tipo = mtInformation) {
    MessageDlg(mensagem, tipo, {mbOK});
    Abort();
  };
  const double nota = Nota("SEQUENCIAL_NOTA_ENTRADA")->AsFloat();
  // 1
  d->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->SetAsFloat(nota);
  // Without a form the tab is null and the branches that depend on a tab are passed over.
  TTabSheet *aba = Dialogo ? Dialogo->PageControl1->ActivePage() : nullptr;
  // Duplicates are looked for on new rows only; a modify would come across the row itself.
  const bool novo = d->State() == dsInsert;
  // 2
  if (Dialogo && aba == Dialogo->TabCTe && Dialogo->edtNumeroCTe->Text().trimmed().isEmpty())
    recusa("Operação não permitida! CTe não informado!");
  if (Dialogo && aba == Dialogo->ts_nota_entrada) {
    // 3
    if (Dialogo->edt_numero_nota_ne->Text().trimmed().isEmpty() && Dialogo->nota_entrada_relacionada.isNull())
      recusa("Operação não permitida! Uma nota de entrada deve ser informada!");
    // A key already held by the form is used as it is. Only when there is none are the typed data
    // looked up, and the result is kept in the form for the steps that follow.
    if (Dialogo->nota_entrada_relacionada.isNull()) {
      const double chave = sequencial_nota(tn_Entrada);
      if (chave < 0) Abort();
      Dialogo->nota_entrada_relacionada = chave;
    }
    if (novo && !verificaNotaRelacionada(Dialogo->nota_entrada_relacionada)) Abort();
    d->FieldByName("TIPO")->SetAsString("E");
    if (novo) d->FieldByName("NOTA_ENTRADA_RELACIONADA")->SetValue(Dialogo->nota_entrada_relacionada);
    // The unused relation gets 0, which both write statements store as NULL. If both were filled,
    // the row would satisfy two branches of the list and show up twice.
    d->FieldByName("NOTA_SAIDA_RELACIONADA")->SetAsFloat(0);
  } else if (Dialogo && aba == Dialogo->ts_nota_saida) {
    // 4
    const QString romaneio = Dialogo->edt_romaneio_ns->Text().trimmed(),
                  numero = Dialogo->edt_numero_nota_ns->Text().trimmed();
    if (romaneio.isEmpty() && numero.isEmpty())
      recusa("Operação não permitida! Um romaneio ou uma nota de saída deve ser informada!");
    // A load list without a note number means every note of the load. With a number, the load list
    // only helps to find that one note, in the other branch.
    if (!romaneio.isEmpty() && numero.isEmpty()) {
      if (!verificaRomaneioRelacionado(Dialogo->nota_saida_relacionada, romaneio)) Abort();
      // Takes the notes of the given list and of the lists that have it as master. If 20 and 21
      // have master 10, typing 10 brings the notes of both, and typing 21 only its own. Notes
      // already related to this invoice are left out, so repeating a load adds just the missing
      // ones. On a freight invoice, notes held by another freight invoice are skipped without a
      // message.
      auto notas = Consulta(
          "SELECT N.SEQUENCIAL_NOTA_SAIDA, N.SEQUENCIAL_ROMANEIO, R.TRANSBORDO_CARGA, R.POSSUI_ROMANEIO_TRANSBORDO,\n"
          "  R.SEQUENCIAL_ROMANEIO_MESTRE\n"
          "FROM KOVRA_MAT.NOTA_SAIDA N JOIN KOVRA_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = N.SEQUENCIAL_ROMANEIO\n"
          "WHERE ((nvl(r.sequencial_romaneio_mestre,r.sequencial_romaneio) = :sequencial_romaneio)\n"
          "    or (n.sequencial_romaneio = :sequencial_romaneio))\n"
          "  AND NVL(n.situacao, 'A') not in ('C', 'R')\n"
          "  AND NOT EXISTS (SELECT 1 FROM KOVRA_MAT.NOTA_ENTRADA_DOCUMENTOS D WHERE D.SEQUENCIAL_NOTA_ENTRADA = :NOTA\n"
          "                     AND D.NOTA_SAIDA_RELACIONADA = N.SEQUENCIAL_NOTA_SAIDA)\n"
          "  AND (:FRETE = 0 OR NOT EXISTS (SELECT 1 FROM KOVRA_MAT.NOTA_ENTRADA_DOCUMENTOS D\n"
          "         JOIN KOVRA_MAT.NOTA_ENTRADA O ON O.SEQUENCIAL_NOTA_ENTRADA = D.SEQUENCIAL_NOTA_ENTRADA\n"
          "         JOIN KOVRA_MAT.CATEGORIA_NOTA_ENTRADA CN ON CN.CATEGORIA = O.SEQUENCIAL_CATEGORIA_ENTRADA\n"
          "        WHERE D.TIPO = 'S' AND D.NOTA_SAIDA_RELACIONADA = N.SEQUENCIAL_NOTA_SAIDA AND D.SEQUENCIAL_NOTA_ENTRADA <> :NOTA\n"
          "          AND NVL(CN.FRETE, 0) = 1))\n"
          "ORDER BY N.SEQUENCIAL_NOTA_SAIDA",
          {{"sequencial_romaneio", romaneio.toDouble()}, {"NOTA", nota}, {"FRETE", double(vNF_Frete)}});
      // Nothing found covers an unknown list as well as one whose notes are all cancelled or
      // already taken.
      if (notas->IsEmpty()) recusa("Não existem notas disponíveis para o romaneio informado!");
      for (notas->First(); !notas->Eof(); notas->Next()) {
        // The master's number is stored only if the note's list has a master and TRANSBORDO_CARGA
        // is 1. A note of list 21 with master 10 is recorded under 10 when the flag is 1, and
        // under 21 otherwise.
        const bool mestre = !notas->FieldByName("SEQUENCIAL_ROMANEIO_MESTRE")->IsNull() &&
                            notas->FieldByName("TRANSBORDO_CARGA")->AsInteger() == 1;
        // One statement serves the whole loop, so it is closed and all three parameters are set
        // again for each note.
        Q_InsereNotasRomaneioRef->Close();
        Q_InsereNotasRomaneioRef->ParamByName("SEQUENCIAL_NOTA_ENTRADA")->SetAsFloat(nota);
        Q_InsereNotasRomaneioRef->ParamByName("NOTA_SAIDA_RELACIONADA")
            ->SetAsFloat(notas->FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsFloat());
        Q_InsereNotasRomaneioRef->ParamByName("SEQUENCIAL_ROMANEIO")
            ->SetAsFloat(notas->FieldByName(mestre ? "SEQUENCIAL_ROMANEIO_MESTRE" : "SEQUENCIAL_ROMANEIO")->AsFloat());
        Q_InsereNotasRomaneioRef->ExecSQL();
      }
    } else {
      if (Dialogo->nota_saida_relacionada.isNull()) {
        const double chave = sequencial_nota(tn_Saida);
        if (chave < 0) Abort();
        Dialogo->nota_saida_relacionada = chave;
      }
      if (novo && !verificaNotaRelacionada(Dialogo->nota_saida_relacionada)) Abort();
      if (!verificaRomaneioRelacionado(Dialogo->nota_saida_relacionada, QVariant())) Abort();
      // Both tests for notes held by another freight invoice search for this letter, so a row
      // saved with another one would escape them.
      d->FieldByName("TIPO")->SetAsString("S");
      d->FieldByName("NOTA_SAIDA_RELACIONADA")->SetValue(Dialogo->nota_saida_relacionada);
      d->FieldByName("NOTA_ENTRADA_RELACIONADA")->SetAsFloat(0);
      // 4.4
      if (vNF_Frete == 1) {
        // The same rule as in the query for a whole load, but here the user asked for one
        // particular note, so it is refused and the document that holds it is named. Rows of this
        // same invoice do not count.
        auto outro = Consulta(DeOutroFrete, {{"SAIDA", Dialogo->nota_saida_relacionada}, {"NOTA", nota}});
        if (!outro->IsEmpty())
          recusa("Não é permitido referenciar esta nota de saída neste documento de frete pois ela está sendo "
                 "referenciada no documento " +
                 outro->FieldByName("ESPECIE")->AsString() + "-" + outro->FieldByName("NOTA_ENTRADA")->AsString() + "-" +
                 outro->FieldByName("SERIE")->AsString() + " do dia " +
                 outro->FieldByName("DATA_ENTRADA")->AsDateTime().toString("dd/MM/yyyy") + "!");
      }
    }
  } else if (!d->FieldByName("ID_NOTA_FISCAL_PRODUTOR")->IsNull()) {
    // 5
    d->FieldByName("TIPO")->SetAsString("R");
    // With both note relations empty, the row is listed through its producer note alone.
    d->FieldByName("NOTA_ENTRADA_RELACIONADA")->SetAsFloat(0);
    d->FieldByName("NOTA_SAIDA_RELACIONADA")->SetAsFloat(0);
  }
  // 6, 7
  if (Nota("RATEIO_MANUAL")->AsInteger() == 1) {
    // A zero share is no share in manual mode. This also catches the 0 that a new row is offered
    // when the invoice is already used up.
    if (d->FieldByName("VALOR_RATEIO")->AsFloat() == 0)
      recusa("Atenção! Quando a opção Rateio Manual estiver selecionada para os documentos referenciados é obrigatório "
             "preencher o Valor de Rateio!",
             mtError);
    // Comes after the zero test, so the sum is checked only with a share that was really given.
    validaValorRateioDocRel();
  }
  // 8
  if (Nota("TIPO_DOCUMENTOS_RELACIONADOS")->AsString() != "NP") {
    // The other NP_ values need no clearing here, because the write statements blank them for a
    // type other than 'P'.
    d->FieldByName("NP_ID_PROPRIEDADE_RURAL")->Clear();
    d->FieldByName("NP_MODELO_DOCUMENTO_FISCAL")->Clear();
    // The rest concerns producer notes typed by hand.
    return;
  }
  // The property must belong to the entity, and the entity must have a relationship whose type has
  // code 5. A property that exists but belongs to somebody else is refused.
  if (!ExisteLinha("SELECT P.id_propriedade_rural FROM KOVRA_VEN.RELACIONAMENTO_ENTIDADE R, KOVRA_VEN.ENTIDADE E,\n"
                   "  KOVRA_VEN.TIPO_ENTIDADE T, KOVRA_PEC.PROPRIEDADE_RURAL P\n"
                   "WHERE R.ID_ENTIDADE = E.ID_ENTIDADE AND T.ID_TIPO_ENTIDADE = R.ID_TIPO_ENTIDADE AND T.CODIGO = 5\n"
                   "  AND P.ID_ENTIDADE = E.ID_ENTIDADE AND E.CODIGO_ENTIDADE = :ENTIDADE AND P.ID_PROPRIEDADE_RURAL = :PROPRIEDADE",
                   {{"ENTIDADE", d->FieldByName("CODIGO_ENTIDADE")->Value()},
                    {"PROPRIEDADE", d->FieldByName("NP_ID_PROPRIEDADE_RURAL")->Value()}})) {
    // The wrong property is wiped before the refusal, identifier and description together, so the
    // form does not go on showing a name without a valid key behind it.
    d->FieldByName("NP_ID_PROPRIEDADE_RURAL")->Clear();
    d->FieldByName("DESC_PROPRIEDADE_RURAL")->Clear();
    recusa("Propriedade Rural inválida para o Pecuarista informado ! ");
  }
  // The fields are tested in this order and the first blank one ends the post, so the user gets
  // one message at a time. Values made of spaces count as blank.
  for (auto [campo, mensagem] : std::initializer_list<std::pair<const char *, const char *>>{
           {"NP_MODELO_DOCUMENTO_FISCAL", "O modelo do documento fiscal deve ser informado ! "},
           {"ESPECIE", "A Espécie deve ser informada ! "},
           {"NUMERO_DOCUMENTO", "O número do documento fiscal deve ser informado ! "},
           {"SERIE", "A Série deve ser informada ! "},
           {"CODIGO_ENTIDADE", "O Pecuarista deve ser informado ! "},
           {"NP_ID_PROPRIEDADE_RURAL", "A Propriedade Rural deve ser informada ! "},
           {"DATA_EMISSAO", "A Data de Emissão deve ser informada ! "}})
    if (d->FieldByName(campo)->AsString().trimmed().isEmpty()) recusa(mensagem);
  // The match is exact, including upper and lower case. The starting species 'NFP' ends here,
  // without a test of the key.
  if (d->FieldByName("ESPECIE")->AsString() != "NFe") return;
  const QString chave = d->FieldByName("CHAVE_ACESSO")->AsString();
  if (chave.trimmed().isEmpty()) recusa("A chave de acesso deve ser informada quando espécie for NFe! ");
  // The registered number is the property's own CNPJ if it has one, then the breeder's CPF or CNPJ
  // as POSSUI_CNPJ tells, then the digits of the entity's. The outer joins keep the property when
  // its postcode or breeder is not on file; the state code can then be missing. The property
  // itself was found by the check above.
  auto registro = Consulta(
      "SELECT est.codigo_orgao_sefaz,\n"
      "  nvl(p.cnpj_propriedade, nvl(decode(pec.possui_cnpj,0,pec.cpf_cnpj, pec.cnpj), kovra.so_numero(en.cpf_cnpj))) cpf_cnpj\n"
      "FROM KOVRA_PEC.PROPRIEDADE_RURAL P LEFT JOIN KOVRA_FIN.CEP CP ON CP.CEP = P.CEP\n"
      "  LEFT JOIN KOVRA_FIN.CIDADE CI ON CI.ID_CIDADE = CP.CODIGO_CIDADE\n"
      "  LEFT JOIN KOVRA_MAT.ESTADO EST ON EST.UF = CI.UF\n"
      "  LEFT JOIN KOVRA_PEC.PECUARISTA PEC ON PEC.ID_PECUARISTA = P.ID_PECUARISTA\n"
      "  LEFT JOIN KOVRA_VEN.ENTIDADE EN ON EN.ID_ENTIDADE = P.ID_ENTIDADE\n"
      "WHERE P.ID_PROPRIEDADE_RURAL = :PROPRIEDADE",
      {{"PROPRIEDADE", d->FieldByName("NP_ID_PROPRIEDADE_RURAL")->AsFloat()}});
  // An access key starts with two digits for the state and four for year and month, so the
  // issuer's number fills the fourteen characters from index 6. The comparison is of text with
  // text, so punctuation on either side would make equal numbers differ.
  const QString registrado = registro->FieldByName("CPF_CNPJ")->AsString(), daChave = chave.mid(6, 14);
  if (daChave != registrado)
    recusa("O CNPJ " + daChave + " informado na chave de acesso diverge do CNPJ cadastrado na Propriedade rural ou Entidade " +
               registrado + " !",
           mtError);
  QString erro;
  // The date comes from the field bound to the form's own edit when there is a form, and from the
  // row otherwise.
  const QDateTime emissao = Dialogo ? Dialogo->edtDataEmissaoNP->Field()->AsDateTime() : d->FieldByName("DATA_EMISSAO")->AsDateTime();
  // The remaining parts of the key are checked against the typed series, number and date and the
  // property's state. The outcome comes back as text in erro, and a blank text lets the post go
  // on.
  ValidaChaveAcesso(chave, registro->FieldByName("CODIGO_ORGAO_SEFAZ")->AsInteger(), registrado,
                    QDateTimeToDateTime(emissao), 55, d->FieldByName("SERIE")->AsInteger(),
                    d->FieldByName("NUMERO_DOCUMENTO")->AsInteger(), QString(), erro);
  if (!erro.trimmed().isEmpty()) recusa(erro, mtError);
}
