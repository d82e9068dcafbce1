// Lumaris's form for stand-alone notes.
#include "U_Impressao_Nota_Avulsa_Lumaris.h"

#include "U_Impressao_Nota_Avulsa.h"
#include "U_KOVRA.h"
#include "U_Nota_Avulsa.h"
#include "U_Utils.h"

#include <SysUtils.h>

#include <algorithm>

namespace {

// Prints stand-alone notes one at a time, each by a fresh TLumaris that reads the note's row and
// runs its own item query. Imprime goes over the items twice: first to count the lines they will
// take, then to print them while the page-break object q closes a full sheet and opens the next
// through two callbacks. The constant bands hold the places of the header, item columns, totals
// and the asterisks that replace the totals on a sheet that is continued. Observations and totals
// follow the last item, and the note is marked as the very last step.
const char *const M = "###,###,##0.00";

const TTransporteA Transporte = {14, 18, 28, "A TRANSPORTAR....    ", 10, "DE TRANSPORTE .....  "};

// NOME_ENTIDADE is not a column of the plain note list: the entry point adds it to the SQL, and
// the two must keep the same name.
const TBanda Cabecalho = {TextoFixo(3, 60, "XX"),
                          {11, 2, "NOME_ENTIDADE", "", 0, ajTexto, normal},
                          {11, 62, "@DOCUMENTO", "", 0, ajTexto, normal},
                          {11, 85, "DATA_EMISSAO", "", 0, ajTexto, normal},
                          {13, 2, "ENDERECO_CLIENTE", "", 0, ajTexto, normal},
                          {13, 53, "BAIRRO_CLIENTE", "", 0, ajTexto, normal},
                          {13, 73, "CEP_CLIENTE", "", 0, ajTexto, normal},
                          {13, 85, "DATA_SAIDA", "", 0, ajTexto, normal},
                          {15, 2, "CIDADE_CLIENTE", "", 0, ajTexto, normal},
                          {15, 38, "FONE_CLIENTE", "", 0, ajTexto, normal},
                          {15, 57, "UF_CLIENTE", "", 0, ajTexto, normal},
                          {8, 30, "CODIGO_NATUREZA_OPERACAO", "", 0, ajTexto, normal}};
// The line is 0 because Imprime passes q.linha for each row. Product code and description are not
// in the band, since the code needs a null check and the description may run over several lines.
const TBanda Item = {{0, 51, "CODIGO_SITUACAO_TRIBUTARIA", "", 0, ajTexto, comp12},
                     {0, 55, "CODIGO_UNIDADE_MEDIDA", "", 3, ajCorta, comp12},
                     {0, 57, "QUANTIDADE", "00#.###", 7, ajDireita, comp12},
                     {0, 65, "PESO", "#####.00", 6, ajDireita, comp12},
                     {0, 72, "VALOR_UNITARIO", "###,##0.00", 8, ajDireita, comp12},
                     {0, 83, "VALOR_TOTAL", M, 10, ajDireita, comp12},
                     {0, 94, "ICMS", "#0", 0, ajTexto, comp12}};
const TBanda Totais = {{41, 8, "BASE_ICMS", M, 0, ajTexto, normal},
                       {41, 24, "IMPOSTO_ICMS", M, 0, ajTexto, normal},
                       {41, 50, "", "", 0, ajTexto, normal, "0,00"},
                       {41, 70, "", "", 0, ajTexto, normal, "0,00"},
                       {41, 82, "TOTAL_PRODUTOS", M, 0, ajTexto, normal},
                       {43, 8, "FRETE", M, 0, ajTexto, normal},
                       {43, 24, "", "", 0, ajTexto, normal, "0,00"},
                       {43, 50, "DESPESAS_ACESSORIAS", M, 0, ajTexto, normal},
                       {43, 70, "VALOR_TOTAL_IPI", M, 0, ajTexto, normal},
                       {43, 82, "VALOR_TOTAL", M, 0, ajTexto, normal},
                       {46, 2, "RAZAO_SOCIAL_TRANSPORTADORA", "", 0, ajTexto, normal},
                       {46, 56, "TIPO_FRETE", "", 0, ajTexto, normal},
                       {46, 59, "PLACA_VEICULO", "", 0, ajTexto, normal},
                       {46, 75, "CGC_TRANSPORTADORA", "", 0, ajTexto, normal},
                       {48, 2, "ENDERECO_TRANSPORTADORA", "", 0, ajTexto, normal},
                       {48, 48, "CIDADE_TRANSPORTADORA", "", 18, ajCorta, normal},
                       {48, 71, "UF_TRANSPORTADORA", "", 0, ajTexto, normal},
                       {48, 75, "INSCRICAO_ESTADUAL_TRANSP", "", 0, ajTexto, normal},
                       {50, 10, "QUANTIDADE_VOLUMES", "", 0, ajTexto, normal},
                       {50, 20, "ESPECIE_VOLUMES", "", 0, ajTexto, normal},
                       {50, 67, "PESO_BRUTO", "###.000", 0, ajTexto, normal},
                       {50, 84, "PESO_LIQUIDO", "###.000", 0, ajTexto, normal}};
// Holds a mark for each of the 22 places of Totais, at the same line and column. A field moved in
// Totais has to be moved here too, or continued sheets will show their asterisks in the wrong box.
const TBanda Asteriscos = {
    TextoFixo(41, 8, "******"),  TextoFixo(41, 24, "******"), TextoFixo(41, 50, "******"), TextoFixo(41, 70, "******"),
    TextoFixo(41, 82, "******"), TextoFixo(43, 8, "******"),  TextoFixo(43, 24, "******"), TextoFixo(43, 50, "******"),
    TextoFixo(43, 70, "******"), TextoFixo(43, 82, "******"), TextoFixo(46, 2, "****************"), TextoFixo(46, 56, "**"),
    TextoFixo(46, 59, "********"), TextoFixo(46, 75, "********"), TextoFixo(48, 2, "****************"),
    TextoFixo(48, 48, "****************"), TextoFixo(48, 71, "***"), TextoFixo(48, 75, "*********"),
    TextoFixo(50, 10, "***"), TextoFixo(50, 20, "*****"), TextoFixo(50, 67, "*******"), TextoFixo(50, 84, "*******")};

class TLumaris {
public:
  TLumaris(TComponent *C, TRDprint &P, TQuery &N) : C(C), P(P), N(N) {}
  void Imprime();

private:
  TComponent *C;
  TRDprint &P;
  TQuery &N;
  // Filled once at the start of Imprime, since the header that prints it is repeated on each
  // further sheet.
  QString inscricao;

  // The number by its last six digits once it has more, else as "000000".
  void Numero(int linha) {
    // With 1234567 the text has seven digits and prints as 234567; 42 prints as 000042. Only the
    // printed text is shortened, so 1000042 also shows as 000042.
    const double numero = NumeroNotaAvulsa(N);
    const QString texto = QString::number(qint64(numero));
    if (texto.size() > 6) P.Imp(linha, 86, texto.right(6));
    else P.ImpF(linha, 86, FormatFloat("000000", numero), normal);
  }
  void ImprimeCabecalho() {
    ImprimeBandaNotaAvulsa(P, Cabecalho, N, N);
    Numero(3);
    // The cut to 25 characters ends the text on column 26, clear of the code that the band prints
    // at column 30 of the same line. A four-digit code and the hyphen leave 20 characters for the
    // description.
    P.ImpF(8, 2,
           (N.FieldByName("CODIGO_NATUREZA_OPERACAO")->AsString() + "-" + N.FieldByName("DESCRICAO_NATUREZA_OPERACAO")->AsString())
               .left(25),
           normal);
    P.ImpF(15, 62, inscricao, normal);
    // Keeps hours and minutes, so 14:35:20 prints as 14:35. The clock is read at every header, so
    // sheets of one note can show different minutes.
    P.Imp(14, 86, TimeToStr(RetornaDataHoraServidor()).left(5));
  }
};

void TLumaris::Imprime() {
  inscricao = InscricaoFormatadaNotaAvulsa(N);
  const QVariant nota = N.FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsFloat();
  // Rows with unit '0' come back with quantity and unit price 0 but keep their VALOR_TOTAL, so
  // they still count in the carried total. The ORDER BY fixes the print order of the items.
  std::unique_ptr<TQuery> i(ConsultaNotaAvulsa(
      C,
      " SELECT CODIGO_PRODUTO, DESCRICAO, DECODE(CODIGO_UNIDADE_MEDIDA,'0',0,QUANTIDADE) QUANTIDADE, PESO,\n"
      "        (CASE WHEN (CODIGO_UNIDADE_MEDIDA <> '0') THEN VALOR_UNITARIO ELSE 0 END) VALOR_UNITARIO,\n"
      "        VALOR_TOTAL, INSS, IRRF, IPI, ICMS, CODIGO_SITUACAO_TRIBUTARIA, CODIGO_UNIDADE_MEDIDA\n"
      "   FROM KOVRA_MAT.ITEM_NOTA_SERVICO\n"
      "  WHERE SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA\n"
      "  ORDER BY SEQUENCIAL_ITEM_NOTA_SERVICO",
      "SEQ_NOTA", nota));
  // Reads the current row at each call. Counting and printing both use it, so they measure the
  // same cleaned text.
  const auto descricao = [&] { return JuntaLinhas(RemoveCaracteresEspeciais(i->FieldByName("DESCRICAO")->AsString())); };
  int linhas = 0, todas = 0;
  for (; !i->Eof(); i->Next()) {
    ++linhas;
    // One line for the row plus up to four continuation pieces of 40 characters: 40 characters
    // give 39 / 40 = 0 extra, 41 give 1, 200 or more give 4. The result must match the piece loop
    // below.
    todas += 1 + std::min(4, int(std::max<qsizetype>(0, descricao().size() - 1) / 40));
  }
  // The counting pass left the query at its end; without the rewind no item would print.
  i->First();
  ImprimeCabecalho();
  TQuebraPaginaA q(
      P, Transporte, linhas, todas, 19,
      [&] {
        ImprimeBandaNotaAvulsa(P, Asteriscos, N, N);
        Numero(61);
      },
      [&] { ImprimeCabecalho(); });
  for (; !i->Eof(); i->Next()) {
    ++q.folha;
    if (!i->FieldByName("CODIGO_PRODUTO")->IsNull())
      P.ImpF(q.linha, 1, CompletaEspacosEsquerda(FormatFloat("#####", i->FieldByName("CODIGO_PRODUTO")->AsFloat()), 5), comp12);
    ImprimeBandaNotaAvulsa(P, Item, N, *i, q.linha);
    // Added before any break check of this row, so a total carried in the middle of a long
    // description already includes the item.
    q.total += i->FieldByName("VALOR_TOTAL")->AsFloat();
    const QString texto = descricao();
    P.ImpF(q.linha, 7, texto.left(40), comp12);
    // A text of 95 characters prints its first 40 above, then pieces 1 and 2, as 95 > 80 but not >
    // 120. Text past 200 characters is not printed.
    for (int k = 1; k < 5 && texto.size() > 40 * k; ++k) {
      // The piece is counted before the check and printed after it, so a break puts it on the new
      // sheet.
      ++q.folha;
      q.totalLinhas += 1;
      q.VerificaQuebraPagina();
      P.ImpF(q.linha, 7, PecaTexto(texto, 40, k), comp12);
    }
    q.VerificaQuebraPagina();
  }
  int linha = 34;
  for (int k = 0; k < 4; ++k)
    if (const QString peca = PecaTexto(JuntaLinhas(N.FieldByName("OBSERVACOES_CORPO")->AsString()), 90, k); !peca.isEmpty())
      P.Imp(linha++, 7, peca);
  ImprimeBandaNotaAvulsa(P, Totais, N, N);
  if (!N.FieldByName("OBSERVACOES_ADICIONAIS")->IsNull()) {
    linha = 53;
    for (int k = 0; k < 4; ++k)
      if (const QString peca = PecaTexto(JuntaLinhas(N.FieldByName("OBSERVACOES_ADICIONAIS")->AsString()), 42, k);
          !peca.isEmpty())
        P.ImpF(linha++, 1, peca, comp12);
  }
  Numero(61);
  // Comes after all printing, so an exception on the way leaves this step undone.
  MarcaNotaAvulsa(C, N);
}

}  // namespace

void impressao_nota_avulsa_lumaris(TComponent *Chamador, TRDprint *RDprint) {
  // Cancelling the dialog returns before the printer's page is set or a note is touched.
  if (!NotaAvulsaAberta()->PrintDialog1->Execute()) return;
  TRDprint &P = *RDprint;
  P.SetTamanhoQteLinhas(66);
  P.SetTamanhoQteColunas(96);
  P.SetFonteTamanhoPadrao(S12cpp);
  ExecutaNotasAvulsas(Chamador, P, false, [&](TQuery &N) { TLumaris(Chamador, P, N).Imprime(); },
                      SqlNotasAvulsas(", ENTIDADE.NOME NOME_ENTIDADE"), numeroReservadoSalto);
}
