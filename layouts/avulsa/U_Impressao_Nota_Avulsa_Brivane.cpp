// Brivane's form for stand-alone notes.
#include "U_Impressao_Nota_Avulsa_Brivane.h"

#include "U_Impressao_Nota_Avulsa_Plenzo.h"
#include "U_KOVRA.h"
#include "U_Utils.h"

#include <SysUtils.h>

#include <memory>

namespace {

// Supplies the Sabrino printer with a layout and with a closing function of its own. The layout
// covers header, items, transport block and asterisks; row 43 is absent from its totals because
// FechoBrivane writes that row itself after a query of its own. The printer reaches the function
// through the fecho member, so its signature has to stay as that member expects, including the two
// doubles it leaves unnamed.
const char *const M = "###,###,##0.00";

// The ISS row of the note (its first, by key), then the additional data unless a product
// under lot control leaves them out.
void FechoBrivane(TComponent *C, TRDprint &P, TDataSet &N, bool Lote, double, double) {
  // The unique_ptr owns the query and frees it on either way out of the function. Just the first
  // record is read, so the ORDER BY decides the result: with tax rows of ids 5 and 9, the base and
  // the tax both come from 5.
  std::unique_ptr<TQuery> iss(ConsultaNotaAvulsa(C,
                                                 "SELECT ts.base_calculo,\n"
                                                 "      ts.imposto_debitado\n"
                                                 " FROM kovra_fis.tributacao_saida ts\n"
                                                 "WHERE ts.sequencial_nota_saida = :sequencial_nota_saida\n"
                                                 "  AND ts.codigo_tipo_imposto = 11\n"
                                                 "ORDER BY ts.id_tributacao_saida",
                                                 "sequencial_nota_saida", N.FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsFloat()));
  // A note with no such tax row gets zeros in both boxes, not blanks. In the mask the comma and
  // the point stand for the locale's own separators, so 1234.5 comes out as 1.234,50 under
  // Brazilian settings.
  P.Imp(43, 6, FormatFloat(M, iss->Eof() ? 0 : iss->FieldByName("base_calculo")->AsFloat()));
  P.Imp(43, 21, FormatFloat(M, iss->Eof() ? 0 : iss->FieldByName("imposto_debitado")->AsFloat()));
  // The total is read from the note itself, so it prints whether or not the query found a row.
  P.Imp(43, 75, FormatFloat(M, N.FieldByName("VALOR_TOTAL")->AsFloat()));
  // This return skips just the additional data; the row 43 boxes have to be printed before it.
  if (Lote || N.FieldByName("OBSERVACOES_ADICIONAIS")->IsNull()) return;
  ImprimeAdicionaisSabrino(P, RemoveCaracteresEspeciais(JuntaLinhas(N.FieldByName("OBSERVACOES_ADICIONAIS")->AsString())), 41,
                           52, 2);
}

// The first three asterisk strings cover the boxes FechoBrivane fills: ten from column 2 span its
// value at column 6, ten from column 19 the one at 21, and nineteen from column 72 the one at 75.
// Moving a column in that function means moving its string here. The inscricao and hora entries
// name no field and give just a place on the page.
const TFormularioSabrino Brivane = {
    .transporte = {19, 18, 28, "A TRANSPORTAR....    ", 28, "DE TRANSPORTE ..... ", true, true},
    .primeiraLinha = 18,
    .limpa = true,
    .cabecalho = {{8, 2, "DESCRICAO_NATUREZA_OPERACAO", "", 25, ajCorta}, {8, 30, "CODIGO_NATUREZA_OPERACAO"},
                  {11, 2, "NOME_CLIENTE"}, {11, 62, "@DOCUMENTO"}, {11, 85, "DATA_EMISSAO"},
                  {13, 2, "ENDERECO_CLIENTE"}, {13, 53, "BAIRRO_CLIENTE"}, {13, 71, "CEP_CLIENTE"},
                  {13, 85, "DATA_SAIDA"}, {15, 2, "CIDADE_CLIENTE"}, {15, 39, "FONE_CLIENTE"}, {15, 58, "UF_CLIENTE"}},
    .inscricao = {15, 63, ""},
    .hora = {15, 86, ""},
    .codigo = false,
    .item = {{0, 57, "QUANTIDADE", "00#.###", 7, ajDireita},
             {0, 69, "VALOR_UNITARIO", "###,##0.0000", 8, ajDireita},
             {0, 81, "VALOR_TOTAL", M, 10, ajDireita}},
    .descricao = {40, 5, 14},
    .colunaObservacao = 5,
    .linhaCorpo = 38, .colunaCorpo = 5,
    .totais = {{46, 2, "RAZAO_SOCIAL_TRANSPORTADORA"}, {46, 56, "TIPO_FRETE"}, {46, 59, "PLACA_VEICULO"},
               {46, 77, "CGC_TRANSPORTADORA"}, {48, 2, "ENDERECO_TRANSPORTADORA"}, {48, 50, "CIDADE_TRANSPORTADORA"},
               {48, 73, "UF_TRANSPORTADORA"}, {48, 77, "INSCRICAO_ESTADUAL_TRANSP"}, {50, 6, "QUANTIDADE_VOLUMES"},
               {50, 15, "ESPECIE_VOLUMES"}, {50, 71, "PESO_BRUTO", "###.000"}, {50, 86, "PESO_LIQUIDO", "###.000"}},
    .asteriscos = {TextoFixo(43, 2, "**********"), TextoFixo(43, 19, "**********"), TextoFixo(43, 72, "*******************"),
                   TextoFixo(46, 2, "****************************************"), TextoFixo(46, 56, "*"),
                   TextoFixo(46, 59, "**********"), TextoFixo(46, 76, "************"),
                   TextoFixo(48, 2, "****************************************"), TextoFixo(48, 50, "*********************"),
                   TextoFixo(48, 73, "**"), TextoFixo(48, 76, "*************"), TextoFixo(50, 2, "*******"),
                   TextoFixo(50, 12, "*******"), TextoFixo(50, 70, "**********"), TextoFixo(50, 85, "**********")},
    .fecho = FechoBrivane,
};

}  // namespace

void impressao_nota_avulsa_brivane(TComponent *Chamador, TRDprint *RDprint) {
  // The numbering mode and the query are chosen in this call and not in the layout, so a change to
  // either is made here.
  ImprimeFormularioSabrino(Chamador, RDprint, Brivane, numeroSempreSalto, SqlNotasSabrino(false));
}
