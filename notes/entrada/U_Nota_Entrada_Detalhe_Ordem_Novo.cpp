/*
 * Links a purchase order to the incoming invoice open in the header form and turns that order into
 * invoice items. A number typed or picked in the search goes through VerificaOrdem, which writes
 * the order's year and number into the link row. Saving hands that key to a database package, and
 * atualizaDados then sums the linked orders into the invoice. MainTable here holds the link rows,
 * while Cabecalho->MainTable is the invoice itself. Generation therefore needs a verified key, and
 * the totals need the link rows to be in place.
 */
#include "U_Nota_Entrada_Detalhe_Ordem_Novo.h"

#include "C_PesquisaGlobal.h"
#include "U_KOVRA.h"
#include "U_Nota_Entrada_Detalhe_Novo.h"
#include "U_Nota_Entrada_Detalhe_Novo_Pesquisa.h"

#include <Dialogs.h>
#include <SysUtils.h>

using namespace nota_entrada;

TF_Nota_Entrada_Detalhe_Ordem_Novo *F_Nota_Entrada_Detalhe_Ordem_Novo = nullptr;

// Meant to sit inside an IN list, so it must keep returning a single column. For a branch B whose
// head office is M, binding B finds B by the first test, its sister branches by the third and M by
// the fourth. A supplier without a head office gets null from the subqueries, which matches
// nothing, so it finds itself and any supplier naming it as head office.
const char *const FornecedoresDaNota =
    "SELECT F.CODIGO_FORNECEDOR FROM KOVRA_MAT.FORNECEDOR F\n"
    " WHERE F.CGC = :FORNECEDOR OR F.CGC_MATRIZ = :FORNECEDOR\n"
    "    OR F.CGC_MATRIZ IN (SELECT F2.CGC_MATRIZ FROM KOVRA_MAT.FORNECEDOR F2 WHERE F2.CGC = :FORNECEDOR)\n"
    "    OR F.CGC IN (SELECT F3.CGC_MATRIZ FROM KOVRA_MAT.FORNECEDOR F3 WHERE F3.CGC = :FORNECEDOR)";

// Usable only in a query that aliases the order as O. MAX reduces several quotations to one value
// and yields null when there are none, which lets NVL fall through to the order's own terms. An
// order without a process takes that path too, since comparing with null matches no quotation. The
// text is cut at 40 characters.
const char *const PrazoPagamentoOrdem =
    "SUBSTR(NVL((SELECT MAX(CP.DESCRICAO) FROM KOVRA_MAT.COTACAO_COMPRA CC\n"
    "              JOIN KOVRA_MAT.COTACAO_COMPRA_FORNECEDOR CF ON CF.ID_COTACAO_COMPRA = CC.ID_COTACAO_COMPRA\n"
    "                                                         AND CF.CODIGO_FORNECEDOR = O.CODIGO_FORNECEDOR\n"
    "              JOIN KOVRA_MAT.CONDICAO_PAGAMENTO_COMPRA CP ON CP.CODIGO_CONDICAO_PAGAMENTO = CF.CODIGO_CONDICAO_PAGAMENTO\n"
    "             WHERE CC.ANO_PROCESSO = O.ANO_PROCESSO AND CC.NUMERO_PROCESSO = O.NUMERO_PROCESSO),\n"
    "            KOVRA_MAT.PKG_ORDEM_COMPRA.CONCATENA_FORMA_PAGAMENTO(O.NUMERO_ORDEM_COMPRA, O.ANO_ORDEM_COMPRA)), 1, 40)";

// A head-office number made only of blanks counts as missing. Search and check both take the
// supplier from here, so they look at the same group of suppliers.
QString FornecedorDaNota(TDataSet *Nota) {
  const QString matriz = Nota->FieldByName("CGC_MATRIZ")->AsString();
  return !matriz.trimmed().isEmpty() ? matriz : Nota->FieldByName("CGC_FORNECEDOR")->AsString();
}

namespace {

// Sent, approved, not closed by hand, with an approved item still to be received.
const char *const OrdemAberta =
    "O.ENVIADA = 1 AND O.APROVADO = 'S' AND O.DATA_BAIXA IS NULL\n"
    "  AND EXISTS (SELECT 1 FROM KOVRA_MAT.ITEM_COMPRA I WHERE I.ANO_ORDEM_COMPRA = O.ANO_ORDEM_COMPRA\n"
    "                 AND I.NUMERO_ORDEM_COMPRA = O.NUMERO_ORDEM_COMPRA AND I.APROVADO = 1\n"
    "                 AND NVL(I.QUANTIDADE_RECEBIDA, 0) < I.QUANTIDADE)";

// The order's index at the invoice's issue; 0 or none counts as 1.
const char *const FatorIndice = "NVL(NULLIF(KOVRA_FIN.VALOR_INDICE(O.CODIGO_INDICE, :EMISSAO), 0), 1)";

QString Dinheiro(double valor) { return FormatFloat("###,###,###,##0.00", valor); }

}  // namespace

TF_Nota_Entrada_Detalhe_Ordem_Novo::TF_Nota_Entrada_Detalhe_Ordem_Novo(TF_Nota_Entrada_Detalhe_Novo *Header)
    : TF_DetailGrid2(Header), Cabecalho(Header) {
  SetName("F_Nota_Entrada_Detalhe_Ordem_Novo");
  SetCaption("Detalhes Ordem Compra");
  SetBounds(0, 0, 460, 220);
  CriaRotulo(this, this, "lblOrdem", "Ordem Compra", 8, 44, 120);
  edtNumeroOrdem = CreateControl<TDBEdit>(this, this, "edtNumeroOrdem");
  edtNumeroOrdem->SetDataSource(Cabecalho->DS_Ordem_Compra_Entregue);
  edtNumeroOrdem->SetDataField("NUMERO_ORDEM");
  edtNumeroOrdem->SetBounds(8, 60, 140, 23);
  // Leaving the box and pressing Enter run the same check, so the key and the labels are filled
  // whichever way the user finishes typing.
  edtNumeroOrdem->OnExit = [this](TComponent *) { VerificaOrdem(); };
  edtNumeroOrdem->OnKeyDown = [this](TComponent *, int &Key, TShiftState) {
    if (Key == VK_F3) b_ordemClick(b_ordem);
    else if (Key == VK_RETURN) VerificaOrdem();
  };
  b_ordem = CriaBotaoPesquisa(this, this, "b_ordem", 150, 60);
  b_ordem->OnClick = [this](TComponent *s) { b_ordemClick(s); };
  // Makes a fixed title and, beside it, an empty label for the value. The value label is the one
  // returned, because VerificaOrdem fills it later.
  auto rotulo = [this](const QString &nome, const QString &titulo, int y) {
    CriaRotulo(this, this, nome + "Titulo", titulo, 8, y, 120);
    return CriaRotulo(this, this, nome, "", 130, y, 300);
  };
  lblEmissao = rotulo("lblEmissao", "Emissão:", 96);
  lblProcesso = rotulo("lblProcesso", "Processo Compra:", 120);
  lblValor = rotulo("lblValor", "Valor:", 144);
  FirstTabField = edtNumeroOrdem;
}

// These labels are not bound to a field, so they keep the last order's data until they are blanked
// by hand.
void TF_Nota_Entrada_Detalhe_Ordem_Novo::LimpaRotulos() {
  for (TLabel *l : {lblEmissao, lblProcesso, lblValor}) l->SetCaption("");
}

void TF_Nota_Entrada_Detalhe_Ordem_Novo::FormShow(TComponent *Sender) {
  TF_DetailGrid2::FormShow(Sender);
  LimpaRotulos();
}

void TF_Nota_Entrada_Detalhe_Ordem_Novo::b_ordemClick(TComponent *) {
  TQuery *nota = Cabecalho->MainTable;
  const QString cgc = FornecedorDaNota(nota);
  // an order already linked comes back only when every note holding it is closed
  const QString sql =
      QString("SELECT O.ANO_ORDEM_COMPRA || '/' || O.NUMERO_ORDEM_COMPRA \"Ordem Compra\", O.NUMERO_ORDEM \"Documento\",\n"
              "  O.DATA_EMISSAO \"Data\", O.ID_INTEGRACAO \"Cód. NIMBI\",\n"
              "  DECODE(O.NUMERO_PROCESSO, NULL, '', O.ANO_PROCESSO || '/' || O.NUMERO_PROCESSO) \"Processo Compra\",\n"
              "  O.PREVISAO_ENTREGA \"Previsão Entrega\", GREATEST(NVL(TRUNC(SYSDATE) - TRUNC(O.PREVISAO_ENTREGA), 0), 0) \"Atraso\",\n"
              "  TO_CHAR(O.VALOR_TOTAL * %1, 'FM999G999G999G990D00') \"Valor\",\n"
              "  TO_CHAR((SELECT SUM((I.QUANTIDADE - NVL(I.QUANTIDADE_RECEBIDA, 0)) * I.VALOR_UNITARIO) FROM KOVRA_MAT.ITEM_COMPRA I\n"
              "            WHERE I.ANO_ORDEM_COMPRA = O.ANO_ORDEM_COMPRA AND I.NUMERO_ORDEM_COMPRA = O.NUMERO_ORDEM_COMPRA) * %1,\n"
              "          'FM999G999G999G990D00') \"Vr.Pendente\",\n"
              "  X.DESCRICAO \"Índice\", TO_CHAR(O.VALOR_TOTAL, 'FM999G999G999G990D00') \"Valor Índice\",\n"
              "  %2 \"Prazo Pagamento\"\n"
              "FROM KOVRA_MAT.ORDEM_COMPRA O LEFT JOIN KOVRA_FIN.INDICE X ON X.CODIGO_INDICE = O.CODIGO_INDICE\n"
              "WHERE O.CODIGO_EMPRESA = :EMPRESA AND %3\n"
              "  AND O.CODIGO_FORNECEDOR IN (%4)\n"
              "  AND NOT EXISTS (SELECT 1 FROM KOVRA_MAT.ORDEM_COMPRA_ENTREGUE E\n"
              "                    JOIN KOVRA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = E.SEQUENCIAL_NOTA_ENTRADA\n"
              "                   WHERE E.ANO_ORDEM_COMPRA = O.ANO_ORDEM_COMPRA AND E.NUMERO_ORDEM_COMPRA = O.NUMERO_ORDEM_COMPRA\n"
              "                     AND NVL(N.SITUACAO, 'A') <> 'F')\n"
              "ORDER BY O.DATA_EMISSAO DESC")
          .arg(FatorIndice, PrazoPagamentoOrdem, OrdemAberta, FornecedoresDaNota);
  F_PesquisaGlobal->SetWidth(750);
  // The search form and its query are shared, so the query is closed before its text changes. The
  // values are bound after that, because the parameters come from the new text.
  F_PesquisaGlobal->Query->Close();
  F_PesquisaGlobal->Query->SQL()->SetText(sql);
  Vincula(F_PesquisaGlobal->Query, {{"EMPRESA", nota->FieldByName("CODIGO_EMPRESA")->AsFloat()},
                                    {"FORNECEDOR", cgc},
                                    {"EMISSAO", nota->FieldByName("DATA_EMISSAO")->AsDateTime()}});
  // Points at the second column of the SELECT, NUMERO_ORDEM, which is what the link row stores
  // below. Reordering the columns means changing this index.
  F_PesquisaGlobal->ResultField = 2;
  F_PesquisaGlobal->WordSearch = false;
  QVariant escolha;
  F_PesquisaGlobal->Open(escolha);
  // A search closed without a choice leaves the link row untouched.
  if (escolha.isNull()) return;
  MainTable->FieldByName("NUMERO_ORDEM")->SetAsString(escolha.toString());
  // Setting the field from code does not raise the edit's exit event, so the check is called
  // directly.
  VerificaOrdem();
}

void TF_Nota_Entrada_Detalhe_Ordem_Novo::VerificaOrdem() {
  // The method writes to the link row, which the dataset accepts only while inserting or editing.
  if (!MainTable || (MainTable->State() != dsInsert && MainTable->State() != dsEdit)) return;
  // On Enter the focus has not left the box, so the typed text may not have reached the field yet
  // and is copied first. An empty box is skipped, leaving whatever number the field already holds.
  if (!edtNumeroOrdem->Text().isEmpty()) MainTable->FieldByName("NUMERO_ORDEM")->SetAsString(edtNumeroOrdem->Text());
  const QString numero = MainTable->FieldByName("NUMERO_ORDEM")->AsString().trimmed();
  if (numero.isEmpty()) return;
  TQuery *nota = Cabecalho->MainTable;
  const QString cgc = FornecedorDaNota(nota);
  // The number is not assumed to be unique: the sort makes the lowest year, then the lowest order
  // number, the row that is used. An order that is closed or fully received does not come back at
  // all.
  auto ordem = Consulta(QString("SELECT O.ANO_ORDEM_COMPRA, O.NUMERO_ORDEM_COMPRA, O.DATA_EMISSAO, O.ANO_PROCESSO,\n"
                                "  O.NUMERO_PROCESSO, O.VALOR_TOTAL * %1 VALOR\n"
                                "FROM KOVRA_MAT.ORDEM_COMPRA O\n"
                                "WHERE TRIM(O.NUMERO_ORDEM) = :NUMERO AND %2 AND O.CODIGO_FORNECEDOR IN (%3)\n"
                                "ORDER BY O.ANO_ORDEM_COMPRA, O.NUMERO_ORDEM_COMPRA")
                            .arg(FatorIndice, OrdemAberta, FornecedoresDaNota),
                        {{"NUMERO", numero},
                         {"FORNECEDOR", cgc},
                         {"EMISSAO", nota->FieldByName("DATA_EMISSAO")->AsDateTime()}});
  // Clearing the number also makes a following save stop at its empty-number test.
  if (ordem->IsEmpty()) {
    MessageDlg("Ordem de Compra não cadastrada ou já baixada!", mtWarning, {mbOK});
    MainTable->FieldByName("NUMERO_ORDEM")->Clear();
    return;
  }
  lblEmissao->SetCaption(ordem->FieldByName("DATA_EMISSAO")->AsDateTime().toString("dd/MM/yyyy"));
  // Shown as year/number, such as 2023/45; an order without a process gets a blank instead of a
  // lone slash.
  lblProcesso->SetCaption(ordem->FieldByName("NUMERO_PROCESSO")->IsNull()
                              ? QString()
                              : ordem->FieldByName("ANO_PROCESSO")->AsString() + "/" +
                                    ordem->FieldByName("NUMERO_PROCESSO")->AsString());
  // The query has already applied the index: an order of 1000.00 at index 5.2 shows 5200.00, and
  // at index 0 it stays 1000.00.
  lblValor->SetCaption(Dinheiro(ordem->FieldByName("VALOR")->AsFloat()));
  // Year and number together are the key that generation and the totals use; NUMERO_ORDEM is only
  // what the user sees and types.
  MainTable->FieldByName("ANO_ORDEM_COMPRA")->SetAsFloat(ordem->FieldByName("ANO_ORDEM_COMPRA")->AsFloat());
  MainTable->FieldByName("NUMERO_ORDEM_COMPRA")->SetAsFloat(ordem->FieldByName("NUMERO_ORDEM_COMPRA")->AsFloat());
}

// Takes the key as arguments instead of reading the link row, because B_NovoClick calls it when
// the dataset has already moved to a blank row.
void TF_Nota_Entrada_Detalhe_Ordem_Novo::ExecutaGeracao(double Nota, double Ano, double Ordem) {
  TDatabase *db = MainTable->Database();
  // Joins a transaction that is already open; the commit or rollback below then ends that one,
  // with everything pending in it.
  if (!db->InTransaction()) db->StartTransaction();
  try {
    auto bloco = NovaConsulta("BEGIN kovra_mat.pkg_item_entrada.gera_item_entrada(:sequencial_nota, :ano, :ordem); END;",
                              {{"sequencial_nota", Nota}, {"ano", Ano}, {"ordem", Ordem}});
    bloco->ExecSQL();
    db->Commit();
  } catch (const std::exception &e) {
    if (db->InTransaction()) db->Rollback();
    // Raised again with the order and the invoice named, so the caller stops before it refreshes
    // the items and the totals.
    throw Exception(QString("Não foi possível gerar os itens da ordem de compra %1/%2 na nota de entrada %3: %4")
                        .arg(Ano)
                        .arg(Ordem)
                        .arg(Cabecalho->MainTable->FieldByName("NOTA_ENTRADA")->AsString(),
                             QString::fromUtf8(e.what())));
  }
}

void TF_Nota_Entrada_Detalhe_Ordem_Novo::GeraItemEntrada() {
  // Unless the setting is 1 and the items tab is visible, neither the items nor the invoice totals
  // are touched.
  if (Cabecalho->GERAR_ITEM_ENTRADA.toInt() != 1 || !Cabecalho->TabSheetItens->TabVisible()) return;
  ExecutaGeracao(MainTable->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->AsFloat(),
                 MainTable->FieldByName("ANO_ORDEM_COMPRA")->AsFloat(),
                 MainTable->FieldByName("NUMERO_ORDEM_COMPRA")->AsFloat());
  // The package inserts rows in the database behind the dataset's back, so only reopening it
  // brings them to the screen.
  Cabecalho->Q_Item_Entrada->Close();
  Cabecalho->Q_Item_Entrada->Open();
  atualizaDados();
}

void TF_Nota_Entrada_Detalhe_Ordem_Novo::B_GravaClick(TComponent *) {
  ExecutaOnExit();
  LimpaRotulos();
  // Also catches a number that VerificaOrdem refused, since it leaves the field empty.
  if (MainTable->FieldByName("NUMERO_ORDEM")->AsString().trimmed().isEmpty()) {
    MessageDlg("Ordem de Compra inválida!", mtInformation, {mbOK});
    return;
  }
  // a "Grava" that did not save would leave the link to the question on closing
  Grava();
  // Runs only after the save, and an error raised here skips Close, so the form stays open.
  GeraItemEntrada();
  Close();
}

void TF_Nota_Entrada_Detalhe_Ordem_Novo::B_NovoClick(TComponent *Sender) {
  ExecutaOnExit();
  LimpaRotulos();
  // The key is copied before the base handler runs, because afterwards the dataset may stand on a
  // new, empty row.
  const double nota = MainTable->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->AsFloat(),
               ano = MainTable->FieldByName("ANO_ORDEM_COMPRA")->AsFloat(),
               ordem = MainTable->FieldByName("NUMERO_ORDEM_COMPRA")->AsFloat();
  TF_DetailGrid2::B_NovoClick(Sender);
  // "&Novo" generates the order just saved whatever the setting says
  if ((MainTable->State() == dsInsert || MainTable->State() == dsEdit) &&
      MainTable->FieldByName("NUMERO_ORDEM")->AsString().isEmpty() && ordem > 0)
    ExecutaGeracao(nota, ano, ordem);
  // The blank row is dropped first because atualizaDados walks the whole dataset. Reopening gives
  // it the stored links, and the new row for the next order is inserted last so the walk cannot
  // disturb it.
  MainTable->Cancel();
  MainTable->Close();
  MainTable->Open();
  Cabecalho->Q_Item_Entrada->Close();
  Cabecalho->Q_Item_Entrada->Open();
  atualizaDados();
  MainTable->Insert();
}

// Recomputes the invoice totals from all linked orders and overwrites them, so running it twice
// does not double anything. Two orders with products of 100 and 250 and IPI of 10 and 0 give 350
// and 10. Material type S counts as service and every other type, even a missing one, as product.
// Discounts count only where the company's parameter is 1.
void TF_Nota_Entrada_Detalhe_Ordem_Novo::atualizaDados() {
  double descontos = 0, ipi = 0, acrescimos = 0, produtos = 0, servicos = 0;
  TQuery *ordens = MainTable;
  for (ordens->First(); !ordens->Eof(); ordens->Next()) {
    auto o = Consulta(
        "SELECT DECODE(NVL(P.CONSIDERA_DESC_OC_NE, 0), 1, NVL(O.VALOR_DESCONTOS, 0), 0) DESCONTOS, NVL(O.IPI, 0) IPI,\n"
        "  NVL(O.VALOR_ACRESCIMOS, 0) ACRESCIMOS,\n"
        "  NVL((SELECT SUM(I.VALOR_TOTAL) FROM KOVRA_MAT.ITEM_COMPRA I JOIN KOVRA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = I.CODIGO_MATERIAL\n"
        "        WHERE I.ANO_ORDEM_COMPRA = O.ANO_ORDEM_COMPRA AND I.NUMERO_ORDEM_COMPRA = O.NUMERO_ORDEM_COMPRA\n"
        "          AND NVL(M.TIPO_MATERIAL, ' ') <> 'S'), 0) PRODUTOS,\n"
        "  NVL((SELECT SUM(I.VALOR_TOTAL) FROM KOVRA_MAT.ITEM_COMPRA I JOIN KOVRA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = I.CODIGO_MATERIAL\n"
        "        WHERE I.ANO_ORDEM_COMPRA = O.ANO_ORDEM_COMPRA AND I.NUMERO_ORDEM_COMPRA = O.NUMERO_ORDEM_COMPRA\n"
        "          AND M.TIPO_MATERIAL = 'S'), 0) SERVICOS\n"
        "FROM KOVRA_MAT.ORDEM_COMPRA O LEFT JOIN KOVRA_MAT.PARAMETRO_MATERIAIS P ON P.CODIGO_EMPRESA = O.CODIGO_EMPRESA\n"
        "WHERE O.ANO_ORDEM_COMPRA = :ANO AND O.NUMERO_ORDEM_COMPRA = :ORDEM",
        {{"ANO", ordens->FieldByName("ANO_ORDEM_COMPRA")->AsFloat()},
         {"ORDEM", ordens->FieldByName("NUMERO_ORDEM_COMPRA")->AsFloat()}});
    // A link whose order is not found adds nothing to the sums.
    if (o->IsEmpty()) continue;
    descontos += o->FieldByName("DESCONTOS")->AsFloat();
    ipi += o->FieldByName("IPI")->AsFloat();
    acrescimos += o->FieldByName("ACRESCIMOS")->AsFloat();
    produtos += o->FieldByName("PRODUTOS")->AsFloat();
    servicos += o->FieldByName("SERVICOS")->AsFloat();
  }
  TQuery *nota = Cabecalho->MainTable;
  // The invoice must be in an edit state to take the totals; this method itself does not post
  // them.
  if (nota->State() != dsInsert && nota->State() != dsEdit) nota->Edit();
  nota->FieldByName("TOTAL_PRODUTOS")->SetAsFloat(produtos);
  nota->FieldByName("VALOR_SERVICO")->SetAsFloat(servicos);
  nota->FieldByName("VALOR_IPI")->SetAsFloat(ipi);
  // With no services, and either no discount or no products, the discount already on the invoice
  // stays as it is. With services of 80 and no discount, 0 is written over it.
  if ((descontos > 0 && produtos > 0) || servicos > 0) {
    nota->FieldByName("DESCONTOS")->SetAsFloat(descontos);
    // Assigning the field does not fire the edit's exit event, so the header's handler is called
    // by hand after the value is in place.
    Cabecalho->DBEdit8Exit(Cabecalho->DBEdit8);
  }
  // Same rule as for the discounts, applied to the orders' additions.
  if ((acrescimos > 0 && produtos > 0) || servicos > 0) {
    nota->FieldByName("DESPESAS_ACESSORIAS")->SetAsFloat(acrescimos);
    Cabecalho->DBEdit9Exit(Cabecalho->DBEdit9);
  }
}
