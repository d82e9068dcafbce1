// Osmira's form for stand-alone notes.
#include "U_Impressao_Nota_Avulsa_Osmira.h"

#include "U_Impressao_Nota_Avulsa.h"
#include "U_KOVRA.h"
#include "U_ContextoImpressao.h"
#include "U_Utils.h"

#include <Dialogs.h>
#include <SysUtils.h>

#include <algorithm>
#include <memory>

namespace {

// Prints stand-alone notes in the preview, with a layout that depends on the company's parameters.
// The entry function shows the print dialog and passes each note to Nota, which reads those
// parameters, prints the head, counts the item lines and then prints them through a page-break
// object that holds the row, the counts and the running total. After the last item come the body
// observation, the tax and carrier boxes, either the freight block or the ICMS table, and the
// closing texts, whose rows follow from one shared counter. The note is marked last.
const char *const M = "###,###,##0.00";

const TTransporteA Transporte = {14, 26, 28, "A TRANSPORTAR....    ", 10, "DE TRANSPORTE .....  "};

const TBanda Asteriscos = {
    TextoFixo(45, 26, "******"), TextoFixo(45, 60, "******"), TextoFixo(45, 90, "******"), TextoFixo(45, 120, "******"),
    TextoFixo(45, 148, "******"), TextoFixo(47, 26, "******"), TextoFixo(47, 60, "******"), TextoFixo(47, 90, "******"),
    TextoFixo(47, 120, "******"), TextoFixo(47, 148, "******"), TextoFixo(50, 9, "****************"),
    TextoFixo(50, 94, "**"), TextoFixo(50, 103, "********"), TextoFixo(50, 138, "********"),
    TextoFixo(52, 9, "****************"), TextoFixo(52, 79, "****************"), TextoFixo(52, 122, "***"),
    TextoFixo(52, 138, "*********"), TextoFixo(54, 20, "***"), TextoFixo(54, 34, "*****"), TextoFixo(54, 130, "*******"),
    TextoFixo(54, 152, "*******")};

const TBanda Cabecalho = {{14, 5, "DESCRICAO_NATUREZA_OPERACAO", "", 40, ajCorta, comp17}, {14, 48, "CODIGO_NATUREZA_OPERACAO"},
                          {17, 5, "NOME_CLIENTE"}, {17, 115, "@DOCUMENTO"}, {17, 150, "DATA_EMISSAO"},
                          {19, 5, "ENDERECO_CLIENTE"}, {19, 85, "BAIRRO_CLIENTE"}, {19, 128, "CEP_CLIENTE"},
                          {19, 150, "DATA_SAIDA"}, {21, 5, "CIDADE_CLIENTE"}, {21, 70, "FONE_CLIENTE"}, {21, 98, "UF_CLIENTE"}};

// The item line without and with the IPI columns.
const TBanda Item = {{0, 77, "PESO", "#,###,###.000", 12, ajDireita}, {0, 92, "CODIGO_SITUACAO_TRIBUTARIA"},
                     {0, 97, "CODIGO_UNIDADE_MEDIDA", "", 3, ajCorta}, {0, 105, "QUANTIDADE", "00#.###", 7, ajDireita},
                     {0, 121, "VALOR_UNITARIO", M, 10, ajDireita}, {0, 147, "VALOR_TOTAL", M, 10, ajDireita},
                     {0, 159, "ICMS", "##0.00"}};
// The columns from the weight on are moved left to make room for the IPI rate at 148 and its value
// at 154. The weight still starts at 70, because the description's 53 characters from column 15
// end at column 67. Nota prints code and description itself, at the same place in both layouts.
const TBanda ItemIpi = {{0, 70, "PESO", "#,###,###.000", 12, ajDireita}, {0, 86, "CODIGO_SITUACAO_TRIBUTARIA"},
                        {0, 92, "CODIGO_UNIDADE_MEDIDA", "", 3, ajCorta}, {0, 95, "QUANTIDADE", "00#.###", 7, ajDireita},
                        {0, 103, "VALOR_UNITARIO", M, 10, ajDireita}, {0, 127, "VALOR_TOTAL", M, 10, ajDireita},
                        {0, 142, "ICMS", "##0.00"}, {0, 148, "IPI", "##0.00"}, {0, 154, "IPI_VALOR", "##0.00", 8, ajDireita}};

// The carrier's boxes, printed after the last item; not to be confused with Transporte, which
// holds the carry-over texts for the page breaks.
const TBanda Transporte_ = {{50, 9, "RAZAO_SOCIAL_TRANSPORTADORA"}, {50, 94, "TIPO_FRETE"},
                            {50, 103, "PLACA_VEICULO", "", 0, ajTexto, comp12}, {50, 138, "CGC_TRANSPORTADORA"},
                            {52, 9, "ENDERECO_TRANSPORTADORA"}, {52, 79, "CIDADE_TRANSPORTADORA"},
                            {52, 122, "UF_TRANSPORTADORA"}, {52, 138, "INSCRICAO_ESTADUAL_TRANSP"},
                            {54, 20, "QUANTIDADE_VOLUMES"}, {54, 34, "ESPECIE_VOLUMES"}, {54, 130, "PESO_BRUTO", "###.000"},
                            {54, 152, "PESO_LIQUIDO", "###.000"}};

void Nota(TComponent *C, TRDprint &P, TQuery &N) {
  const QVariant sequencial = N.FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsFloat();
  std::unique_ptr<TQuery> parametros(ConsultaNotaAvulsa(
      C, " SELECT /*PRG# 4453*/ IMPRIME_TIPO_NOTA, IMPRIME_IPI_NOTA  FROM KOVRA_VEN.PARAMETROS \n  WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA ",
      "CODIGO_EMPRESA", N.FieldByName("CODIGO_EMPRESA")->AsFloat()));
  // A company without a parameter row gets type 0 and no IPI: no "XX" and the item line without
  // the IPI columns.
  const int tipo = parametros->Eof() ? 0 : parametros->FieldByName("IMPRIME_TIPO_NOTA")->AsInteger();
  const bool ipi = !parametros->Eof() && parametros->FieldByName("IMPRIME_IPI_NOTA")->AsInteger() == 1;
  // Formatted once so that the head and foot of every sheet carry the same text. The mask pads to
  // six digits, 1234 becoming 001234.
  const QString numero = FormatFloat("000000", NumeroNotaAvulsa(N));
  // Called directly for the first sheet and by the page-break object for each further one, so
  // whatever must stand on every sheet's head belongs in here.
  const auto ImprimeCabecalho = [&] {
    P.ImpF(7, 148, numero, expandido);
    if (tipo == 1 || tipo == 3) P.Imp(8, 105, "XX");
    ImprimeBandaNotaAvulsa(P, Cabecalho, N, N);
    // "ISENTO" needs both person type "F" and no rural property; a type "F" customer with a
    // property prints the registered inscription. The property's column is one the entry function
    // adds to the note query.
    P.Imp(21, 120, N.FieldByName("TIPO_PESSOA")->AsString() == "F" && N.FieldByName("ID_PROPRIEDADE_RURAL")->IsNull()
                       ? QString("ISENTO")
                       : N.FieldByName("INSCRICAO_ESTADUAL_CLIENTE")->AsString());
  };
  ImprimeCabecalho();
  std::unique_ptr<TQuery> i(ConsultaNotaAvulsa(
      C,
      " SELECT /*PRG# 4453*/ TO_CHAR(CODIGO_PRODUTO,'9999999') CODIGO_PRODUTO, DESCRICAO,\n"
      "        DECODE(CODIGO_UNIDADE_MEDIDA,'0',0,QUANTIDADE) QUANTIDADE, PESO,\n"
      "        DECODE(CODIGO_UNIDADE_MEDIDA,'0',0,VALOR_UNITARIO) VALOR_UNITARIO, VALOR_TOTAL, INSS, IRRF, IPI, ICMS,\n"
      "        CODIGO_SITUACAO_TRIBUTARIA, CODIGO_UNIDADE_MEDIDA, IPI_VALOR\n"
      "   FROM KOVRA_MAT.ITEM_NOTA_SERVICO\n"
      "  WHERE SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA\n"
      "  ORDER BY SEQUENCIAL_ITEM_NOTA_SERVICO",
      "SEQ_NOTA", sequencial));
  // Reads whichever row the query is on. Counting and printing both go through it, so they measure
  // the same cleaned text.
  const auto descricao = [&] { return JuntaLinhas(RemoveCaracteresEspeciais(i->FieldByName("DESCRICAO")->AsString())); };
  int linhas = 0, todas = 0;
  for (; !i->Eof(); i->Next()) {
    ++linhas;
    // Mirrors the printing loop's limit of four lines of 53. A description of 120 characters gives
    // 1 + 119 / 53 = 3 lines; anything over 159 characters gives 4.
    todas += 1 + std::min(3, int(std::max<qsizetype>(0, descricao().size() - 1) / 53));
  }
  // Rewinds after the count, or the printing loop would find the query at its end.
  i->First();
  // The first callback closes a sheet being left with the masks and the number at the foot. The
  // last sheet never goes through it, so Nota prints that foot number itself.
  TQuebraPaginaA q(
      P, Transporte, linhas, todas, 28,
      [&] {
        ImprimeBandaNotaAvulsa(P, Asteriscos, N, N);
        P.ImpF(68, 107, numero, expandido);
      },
      ImprimeCabecalho);
  for (; !i->Eof(); i->Next()) {
    ++q.folha;
    P.Imp(q.linha, 5, CompletaEspacosEsquerda(i->FieldByName("CODIGO_PRODUTO")->AsString(), 7));
    ImprimeBandaNotaAvulsa(P, ipi ? ItemIpi : Item, N, *i, q.linha);
    // Has to precede the loop over the description, where a page break would otherwise carry a
    // total without this item.
    q.total += i->FieldByName("VALOR_TOTAL")->AsFloat();
    const QString texto = descricao();
    P.Imp(q.linha, 15, texto.left(53));
    for (int k = 1; k < 4 && texto.size() > 53 * k; ++k) {
      ++q.folha;
      q.totalLinhas += 1;
      q.VerificaQuebraPagina();
      P.Imp(q.linha, 15, PecaTexto(texto, 53, k));
    }
    // The check comes after the item, not before it, so the first item prints on the starting row
    // 28.
    q.VerificaQuebraPagina();
  }
  const QString corpo = JuntaLinhas(N.FieldByName("OBSERVACOES_CORPO")->AsString());
  // Up to 150 characters stay on row 41 in either branch; a text of 200 puts 150 there and 50 on
  // row 42.
  if (corpo.size() > 120) {
    P.Imp(41, 9, corpo.left(150));
    if (corpo.size() > 150) P.Imp(42, 9, corpo.mid(150, 300));
  } else {
    P.Imp(41, 9, corpo);
  }
  // The own ICMS gives way to the substituted one unless the company is of "SOAP".
  const bool substituicao = N.FieldByName("BASE_ICMS_SUBSTITUICAO")->AsFloat() > 0 &&
                            RetornaRamoAtividade(N.FieldByName("CODIGO_EMPRESA")->AsFloat()) != "SOAP";
  // The column of the substituted ICMS in row 45 and of the IPI total in row 47, which also
  // depends on the company's IPI layout.
  const int colunaIpi = ipi ? 116 : 120;
  const auto valor = [&](const char *campo) { return FormatFloat(M, N.FieldByName(campo)->AsFloat()); };
  P.Imp(45, 26, substituicao ? QString("0,00") : valor("BASE_ICMS"));
  P.Imp(45, 60, substituicao ? QString("0,00") : valor("IMPOSTO_ICMS"));
  P.Imp(45, 85, valor("BASE_ICMS_SUBSTITUICAO"));
  P.Imp(45, colunaIpi, valor("IMPOSTO_ICMS_SUBSTITUICAO"));
  P.Imp(45, 148, valor("TOTAL_PRODUTOS"));
  P.Imp(47, 26, valor("FRETE"));
  P.Imp(47, 60, "0,00");
  P.Imp(47, 85, valor("DESPESAS_ACESSORIAS"));
  P.Imp(47, colunaIpi, valor("VALOR_TOTAL_IPI"));
  P.Imp(47, 148, valor("VALOR_TOTAL"));
  ImprimeBandaNotaAvulsa(P, Transporte_, N, N);
  std::unique_ptr<TQuery> parametrosFrete(ConsultaNotaAvulsa(
      C, " select /*PRG# 4453*/ percentual_base, imprime_frete_nota from kovra_ven.parametros \n  where codigo_empresa = :codigo_empresa ",
      "codigo_empresa", N.FieldByName("CODIGO_EMPRESA")->AsFloat()));
  const double percentual = parametrosFrete->Eof() ? 0 : parametrosFrete->FieldByName("percentual_base")->AsFloat();
  const int imprimeFrete = parametrosFrete->Eof() ? 0 : parametrosFrete->FieldByName("imprime_frete_nota")->AsInteger();
  // Both the percentage and the flag are needed; a company without a parameter row has zero in
  // both and gets the ICMS table instead.
  if (percentual > 0 && imprimeFrete == 1) {
    // With a freight of 1000, a percentage of 80 and a rate of 12, the base is 800 and the ICMS to
    // withhold 96. The rate column is added to the note query by the entry function.
    const double frete = N.FieldByName("FRETE")->AsFloat(), base = frete * percentual / 100;
    const auto f = [](double v) { return AlinhaDireita(FormatFloat("#,###,##0.00", v), 12); };
    P.Imp(57, 10, "SERVICO DE TRANSPORTE(CONV.ICMS No 25/90 CLAUSULA 2a)");
    P.Imp(58, 10, "VALOR DA PRESTACAO R$        " + f(frete));
    P.Imp(59, 10, "BASE DE CALCULO    R$        " + f(base));
    P.Imp(60, 10, "ICMS A SER RETIDO  R$        " + f(N.FieldByName("ALIQUOTA_FRETE")->AsFloat() * base / 100));
    P.Imp(61, 10, "RESPONSAVEL PELO ICMS - " + RetornaConfiguracao("firma_icms_frete").toString());
  } else {
    ImprimeTabelaIcmsNotaAvulsa(C, P, N, 57, {10, 19, 32, 57, 74},
                                "Nat. Op. Base Calculo dos PRODUTOS   Valor do ICMS PRODUTOS  Aliquota", 10, true);
  }
  // From here the counter always holds the last row used, and later lines step down before
  // printing. Additional data of 250 characters fills rows 61 to 64, so the next line goes to 65;
  // without additional data it goes to 62.
  int linha = 61;
  if (!N.FieldByName("OBSERVACOES_ADICIONAIS")->IsNull()) {
    const QString adicionais = JuntaLinhas(N.FieldByName("OBSERVACOES_ADICIONAIS")->AsString());
    P.Imp(linha, 1, adicionais.left(80));
    for (int k = 1; k < 4 && adicionais.size() > 80 * k; ++k) P.Imp(++linha, 1, PecaTexto(adicionais, 80, k));
  }
  // A sum without grouping returns a row even when nothing matches, with nulls in it; the outer
  // condition drops that row as well as a zero tax. The ICMS base line therefore appears only for
  // company 6 with a positive debited tax of type 1.
  std::unique_ptr<TQuery> icms(ConsultaNotaAvulsa(C,
                                                  "SELECT *\n"
                                                  "  FROM(SELECT SUM(base_calculo) base_calculo,\n"
                                                  "              SUM(t.imposto_debitado) imposto_debitado\n"
                                                  "         FROM kovra_mat.nota_saida n,\n"
                                                  "              kovra_fis.tributacao_saida t\n"
                                                  "        WHERE n.sequencial_nota_saida = t.sequencial_nota_saida\n"
                                                  "          AND t.codigo_tipo_imposto   = 1\n"
                                                  "          AND n.codigo_empresa        = 6\n"
                                                  "          AND n.sequencial_nota_saida = :sequencial_nota_saida\n"
                                                  ")WHERE imposto_debitado > 0",
                                                  "sequencial_nota_saida", sequencial));
  if (!icms->Eof())
    P.Imp(++linha, 10, "BASE ICMS(R$ " + FormatFloat("##,###,##0.00", icms->FieldByName("base_calculo")->AsFloat()) + ")");
  P.Imp(++linha, 10, "FAVOR DEVOLVER O CANHOTO CARIMBADO E ASSINADO POR EXTENSO E DATADO.");
  P.ImpF(68, 107, numero, expandido);
  if (N.FieldByName("CODIGO_EMPRESA")->AsInteger() == 60)
    P.Imp(69, 115, "Pedido No. - " + N.FieldByName("SEQUENCIAL_PEDIDO")->AsString());
  // Left to the end so that an exception while printing leaves the note unmarked.
  MarcaNotaAvulsa(C, N);
}

}  // namespace

void impressao_nota_avulsa_osmira(TComponent *Chamador, TRDprint *RDprint) {
  if (!Componente<TPrintDialog>(ListaNotaAvulsaAberta(), "PrintDialog1")->Execute()) return;
  TRDprint &P = *RDprint;
  P.OpcoesPreview()->SetPreview(true);
  // Nota reads both added columns: the freight rate in the freight block and the rural property in
  // the choice of "ISENTO". Removing either from the query breaks that part.
  ExecutaNotasAvulsas(Chamador, P, false, [&](TQuery &N) { Nota(Chamador, P, N); },
                      EntidadeOpcionalNotaAvulsa(
                          SqlNotasAvulsas(", NOTA_SAIDA.ALIQUOTA_FRETE, NOTA_SAIDA.ID_PROPRIEDADE_RURAL")),
                      numeroReservado, true);
}
