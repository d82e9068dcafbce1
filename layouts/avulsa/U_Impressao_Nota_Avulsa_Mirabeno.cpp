// Mirabeno's form for stand-alone notes.
#include "U_Impressao_Nota_Avulsa_Mirabeno.h"

#include "U_Impressao_Nota_Avulsa.h"
#include "U_KOVRA.h"
#include "U_ContextoImpressao.h"
#include "U_Utils.h"

#include <Dialogs.h>
#include <SysUtils.h>

#include <algorithm>

namespace {

// Prints stand-alone notes on a pre-set sheet from tables of positioned fields. The entry function
// shows the print dialog, sets the page and has each note passed to Nota, which runs one query of
// items and observation slices twice: first to count the lines, then to print them. The page-break
// object carries the current row, the line counts and the running total between those steps, and
// calls back to close a sheet and head the next. Totals, ICMS table, additional data and
// classifications follow the last item, and the note is marked last.
const char *const M = "###,###,##0.00";

const TTransporteA Transporte = {17, 18, 28, "A TRANSPORTAR....    ", 10, "DE TRANSPORTE .....  "};

const TBanda Cabecalho = {{3, 103, "", "", 0, ajTexto, comp12, "XX"}, {3, 144, "@NUMERO", "", 0, ajTexto, comp12},
                          {8, 1, "DESCRICAO_NATUREZA_OPERACAO", "", 40, ajCorta}, {8, 56, "@CFOP"},
                          {11, 1, "NOME_CLIENTE"}, {11, 104, "@CNPJ"}, {11, 146, "DATA_EMISSAO"},
                          {13, 1, "ENDERECO_CLIENTE"}, {13, 80, "BAIRRO_CLIENTE"}, {13, 124, "CEP_CLIENTE"},
                          {13, 146, "DATA_SAIDA"}, {15, 1, "CIDADE_CLIENTE"}, {15, 66, "FONE_CLIENTE"},
                          {15, 97, "UF_CLIENTE"}, {15, 106, "@IE"}};
// Row 0 is a placeholder: Nota passes the current row when it prints the band. Quantity, weight
// and description are missing here because their columns or number of lines depend on the item.
const TBanda Item = {{0, 2, "CODIGO_PRODUTO", "", 7, ajDireita}, {0, 70, "CODIGO_CLASSIFICACAO", "", 4, ajCorta},
                     {0, 77, "CODIGO_SITUACAO_TRIBUTARIA"}, {0, 85, "CODIGO_UNIDADE_MEDIDA", "", 3, ajCorta},
                     {0, 106, "VALOR_UNITARIO", "###,###,##0.0000", 10, ajDireita}, {0, 126, "VALOR_TOTAL", M, 10, ajDireita},
                     {0, 140, "ICMS", "#0.0"}, {0, 146, "IPI", "#0.0"}, {0, 150, "IPI_VALOR", M, 8, ajDireita}};
// Printed only after the last item; sheets left earlier get Asteriscos instead. The three fixed
// "0,00" boxes do not read the note.
const TBanda Totais = {{42, 12, "BASE_ICMS", M}, {42, 44, "IMPOSTO_ICMS", M}, TextoFixo(42, 80, "0,00"),
                       TextoFixo(42, 110, "0,00"), {42, 138, "TOTAL_PRODUTOS", M}, {44, 12, "FRETE", M},
                       TextoFixo(44, 44, "0,00"), {44, 80, "DESPESAS_ACESSORIAS", M}, {44, 110, "VALOR_TOTAL_IPI", M},
                       {44, 138, "VALOR_TOTAL", M}, {47, 1, "RAZAO_SOCIAL_TRANSPORTADORA"}, {47, 94, "TIPO_FRETE"},
                       {47, 102, "PLACA_VEICULO", "", 0, ajTexto, comp12}, {49, 1, "ENDERECO_TRANSPORTADORA"},
                       {49, 82, "CIDADE_TRANSPORTADORA"}, {49, 120, "UF_TRANSPORTADORA"},
                       {49, 128, "INSCRICAO_ESTADUAL_TRANSP"}, {51, 5, "QUANTIDADE_VOLUMES"}, {51, 20, "ESPECIE_VOLUMES"},
                       {51, 116, "PESO_BRUTO", "###.000"}, {51, 142, "PESO_LIQUIDO", "###.000"}};
// The name's 60 characters from column 40 end at column 99, before the total at 105.
const TBanda Canhoto = {{63, 40, "NOME_CLIENTE", "", 60, ajCorta}, {63, 105, "VALOR_TOTAL", M, 0, ajTexto, {}, "Valor Total: "},
                        {63, 144, "@NUMERO", "", 0, ajTexto, expandido}};
// Rows 42 and 44 repeat the columns of Totais, so a box moved there must move here too. The mask
// at row 47, column 128 covers the carrier's document, which Nota prints outside that table.
const TBanda Asteriscos = {
    TextoFixo(42, 12, "******"), TextoFixo(42, 44, "******"), TextoFixo(42, 80, "******"), TextoFixo(42, 110, "******"),
    TextoFixo(42, 138, "******"), TextoFixo(44, 12, "******"), TextoFixo(44, 44, "******"), TextoFixo(44, 80, "******"),
    TextoFixo(44, 110, "******"), TextoFixo(44, 138, "******"), TextoFixo(47, 2, "****************"), TextoFixo(47, 94, "**"),
    TextoFixo(47, 102, "********"), TextoFixo(47, 128, "********"), TextoFixo(49, 2, "****************"),
    TextoFixo(49, 82, "****************"), TextoFixo(49, 120, "***"), TextoFixo(49, 128, "*********"),
    TextoFixo(51, 5, "***"), TextoFixo(51, 20, "*****"), TextoFixo(51, 116, "*******"), TextoFixo(51, 142, "*******")};

// Unit '0' brings quantity and unit value back as zero. The outer joins keep an item whose product
// or classification is not found. Every slice added by SqlItens must match these 17 columns in
// number and order, and ORDEM 0 puts the items ahead of the slices.
const char *const Colunas = " SELECT NS.CODIGO_PRODUTO, NS.DESCRICAO, DECODE(NS.CODIGO_UNIDADE_MEDIDA,'0',0,NS.QUANTIDADE) QUANTIDADE,\n"
                            "        NS.PESO, (CASE WHEN (NS.CODIGO_UNIDADE_MEDIDA <> '0') THEN NS.VALOR_UNITARIO ELSE 0 END) VALOR_UNITARIO,\n"
                            "        NS.VALOR_TOTAL, NS.INSS, NS.IRRF, NS.IPI, NS.IPI_VALOR, NS.ICMS, NS.CODIGO_SITUACAO_TRIBUTARIA,\n"
                            "        NS.CODIGO_UNIDADE_MEDIDA, CF.CODIGO_CLASSIFICACAO, NULL OBSERVACAO_CORPO,\n"
                            "        NS.SEQUENCIAL_ITEM_NOTA_SERVICO, 0 ORDEM\n"
                            "   FROM KOVRA_MAT.ITEM_NOTA_SERVICO NS, KOVRA_VEN.PRODUTO P, KOVRA_FIS.CLASSIFICACAO_FISCAL CF\n"
                            "  WHERE NS.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA\n"
                            "    AND P.CODIGO_PRODUTO (+) = TO_CHAR(NS.CODIGO_PRODUTO)\n"
                            "    AND CF.ID_CLASSIFICACAO_FISCAL (+) = P.ID_CLASSIFICACAO_FISCAL\n";

// The items, then up to three 130-character slices of the body observation as rows of their own.
QString SqlItens() {
  QString sql = QString("SELECT TMP.* FROM (\n") + Colunas;
  // For k = 1 the slice starts at character 131, exists only if the text is longer than 130 and
  // sorts as 2. An observation of 300 characters gives slices of 130, 130 and 40; text after
  // character 390 is not selected.
  for (int k = 0; k < 3; ++k)
    sql += QString(" UNION ALL\n SELECT NULL, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, NULL, NULL, NULL,\n"
                   "        SUBSTR(N.OBSERVACOES_CORPO, %1, 130), NULL, %3\n"
                   "   FROM KOVRA_MAT.NOTA_SAIDA N\n"
                   "  WHERE N.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA AND N.OBSERVACOES_CORPO IS NOT NULL\n"
                   "    AND LENGTH(N.OBSERVACOES_CORPO) > %2\n")
               .arg(k * 130 + 1)
               .arg(k * 130)
               .arg(k + 1);
  // the slices have no item sequence: they follow the items, in their order
  return sql + ") TMP\n ORDER BY TMP.ORDEM, TMP.SEQUENCIAL_ITEM_NOTA_SERVICO";
}

void Nota(TComponent *C, TRDprint &P, TQuery &N) {
  const QVariant nota = N.FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsFloat();
  std::unique_ptr<TQuery> i(ConsultaNotaAvulsa(C, SqlItens(), "SEQ_NOTA", nota));
  int linhas = 0, todas = 0;
  for (; !i->Eof(); i->Next()) {
    ++linhas;
    const QString descricao = JuntaLinhas(RemoveCaracteresEspeciais(i->FieldByName("DESCRICAO")->AsString()));
    // Must agree with the printing loop below, which stops at five lines of 40. A description of
    // 90 characters gives 1 + 89 / 40 = 3 lines, one of exactly 40 gives 1, and one of 250 is held
    // at 5. A slice has no description and counts one line plus one for each '\r'.
    todas += 1 + std::min(4, int(std::max<qsizetype>(0, descricao.size() - 1) / 40)) +
             int(i->FieldByName("OBSERVACAO_CORPO")->AsString().count('\r'));
  }
  // The counting pass left the query at its end; without the rewind no item would print.
  i->First();
  ImprimeBandaNotaAvulsa(P, Cabecalho, N, N);
  // The two callbacks split the work of a break: the first masks the totals and prints the foot of
  // the sheet being left, the second repeats the head on the new one. The first sheet's head is
  // printed above and the last sheet's foot at the end of Nota, outside the callbacks.
  TQuebraPaginaA q(
      P, Transporte, linhas, todas, 18,
      [&] {
        ImprimeBandaNotaAvulsa(P, Asteriscos, N, N);
        ImprimeBandaNotaAvulsa(P, Canhoto, N, N);
      },
      [&] { ImprimeBandaNotaAvulsa(P, Cabecalho, N, N); });
  for (; !i->Eof(); i->Next()) {
    q.VerificaQuebraPagina();
    // SqlItens selects a null product code for the observation slices, which is how they are told
    // from items.
    if (i->FieldByName("CODIGO_PRODUTO")->IsNull()) {
      if (i->FieldByName("OBSERVACAO_CORPO")->IsNull()) continue;
      // ImprimeTextoComQuebraPagina: each line of the slice at its own line breaks
      --q.linha;
      QString pendente;
      for (QChar c : i->FieldByName("OBSERVACAO_CORPO")->AsString()) {
        // Only '\r' ends a line and '\n' is dropped, so "\r\n" counts as one break. An empty line
        // prints nothing but still takes its row and its place in the counts.
        if (c == '\r') {
          q.VerificaQuebraPagina();
          ++q.folha;
          q.totalLinhas += 1;
          if (!pendente.isEmpty()) P.Imp(q.linha, 1, pendente);  // ImprimeLinhaAcumulada
          pendente.clear();
        } else if (c != '\n') {
          pendente += c;
        }
      }
      // The text after the last '\r' has no break of its own. In a slice without any '\r' this
      // step down undoes the step back taken before the loop, so the text prints on the row the
      // check at the loop head gave.
      if (!pendente.isEmpty()) {
        ++q.folha;
        ++q.linha;
        P.Imp(q.linha, 1, pendente);
      }
      continue;
    }
    ++q.folha;
    ImprimeBandaNotaAvulsa(P, Item, N, *i, q.linha);
    // An item in KG shows its quantity at column 58 and its weight at 91; any other unit shows
    // only the quantity, at 94. A zero quantity, as the query gives for unit '0', leaves that box
    // blank.
    const bool kg = i->FieldByName("CODIGO_UNIDADE_MEDIDA")->AsString() == "KG";
    const double quantidade = i->FieldByName("QUANTIDADE")->AsFloat();
    if (kg) {
      P.Imp(q.linha, 58, CompletaEspacosEsquerda(FormatFloat("00#.###", quantidade), 7));
      P.Imp(q.linha, 91, CompletaEspacosEsquerda(FormatFloat("#,###,###.000", i->FieldByName("PESO")->AsFloat()), 12));
    } else if (quantidade != 0) {
      P.Imp(q.linha, 94, CompletaEspacosEsquerda(FormatFloat("00#.###", quantidade), 7));
    }
    // Added before the description's further lines, since a page break among them must carry a
    // total that already includes this item.
    q.total += i->FieldByName("VALOR_TOTAL")->AsFloat();
    const QString descricao = JuntaLinhas(RemoveCaracteresEspeciais(i->FieldByName("DESCRICAO")->AsString()));
    P.Imp(q.linha, 14, descricao.left(40));
    for (int k = 1; k < 5 && descricao.size() > 40 * k; ++k) {
      ++q.folha;
      q.totalLinhas += 1;
      q.VerificaQuebraPagina();
      P.Imp(q.linha, 14, PecaTexto(descricao, 40, k));
    }
  }
  // Empty pieces take no row, so the observations follow one another without gaps. The totals
  // begin at row 42, which leaves rows 37 to 41 for this text.
  int linha = 37;
  for (const QString &o : ObservacoesGrupoNotaAvulsa(C, N))
    for (int k = 0; k < 3; ++k)
      if (const QString peca = PecaTexto(JuntaLinhas(o), 152, k); !peca.isEmpty()) P.Imp(linha++, 1, peca);
  ImprimeBandaNotaAvulsa(P, Totais, N, N);
  P.Imp(47, 128, DocumentoTransportadoraNotaAvulsa(N, true));
  linha = ImprimeTabelaIcmsNotaAvulsa(C, P, N, 54, {2, 11, 24, 49, 66},
                                      "Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota", 2);
  // A row other than 54 means the table printed something, and one more row is left before the
  // additional data.
  if (linha != 54) ++linha;
  if (!N.FieldByName("OBSERVACOES_ADICIONAIS")->IsNull()) {
    const QString adicionais = JuntaLinhas(RemoveCaracteresEspeciais(N.FieldByName("OBSERVACOES_ADICIONAIS")->AsString()));
    if (adicionais.size() <= 78) {
      P.Imp(linha, 1, adicionais);
    } else {
      P.Imp(linha, 1, adicionais.left(79));
      // The fifth piece prints only if it lands no lower than row 59. Starting at row 54, the
      // fourth piece is on row 57 and the fifth goes to 58; starting at 56, the fourth is already
      // on 59 and the fifth is left out.
      for (int k = 1; k < 5 && adicionais.size() > 79 * k && (k < 4 || linha < 59); ++k) P.Imp(++linha, 1, PecaTexto(adicionais, 79, k));
    }
  }
  ImprimeClassificacoesNotaAvulsa(C, P, N, 59, {1, 18, 34, 50});
  ImprimeBandaNotaAvulsa(P, Canhoto, N, N);
  // Comes after all the printing, so an exception on the way leaves the note unmarked.
  MarcaNotaAvulsa(C, N);
}

}  // namespace

void impressao_nota_avulsa_mirabeno(TComponent *Chamador, TRDprint *RDprint) {
  // Cancelling the dialog ends here, before the page is set or any note is read.
  if (!Componente<TPrintDialog>(ListaNotaAvulsaAberta(), "PrintDialog1")->Execute()) return;
  TRDprint &P = *RDprint;
  PaginaNotaAvulsa(P, 66, 160, Seis);
  // The added column, table and join bring in the carrier's person type; the outer join keeps
  // notes whose carrier has no entity row.
  ExecutaNotasAvulsas(Chamador, P, true, [&](TQuery &N) { Nota(Chamador, P, N); },
                      SqlNotasAvulsas(", ENTIDADE_TRANSPORTADORA.TIPO_ENTIDADE TIPO_PESSOA_TRANSP",
                                      ", KOVRA_VEN.ENTIDADE ENTIDADE_TRANSPORTADORA",
                                      "   AND TRANSPORTADORA.ID_ENTIDADE = ENTIDADE_TRANSPORTADORA.ID_ENTIDADE (+)\n"));
}
