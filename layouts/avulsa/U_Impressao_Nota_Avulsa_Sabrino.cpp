// Sabrino's form for stand-alone notes, and the hand-over to its companies' forms.
#include "U_Impressao_Nota_Avulsa_Sabrino.h"

#include "U_FormularioDasNotas.h"
#include "U_Impressao_Nota_Avulsa_Brivane.h"
#include "U_Impressao_Nota_Avulsa_Plenzo.h"
#include "U_KOVRA.h"

#include <SysUtils.h>

namespace {

// Prints stand-alone notes on one of three forms. The entry point asks which form the selected
// notes call for, then either hands the whole run to Plenzo's or Brivane's printer or gives the
// shared Sabrino printer a table describing this form. The table holds the positions of the boxes,
// the carry-over texts and a closing callback, so a box is moved here and not in the printing
// code. The callback fills the area from row 54 with either the packaging declaration or the
// additional observations of the note.
const char *const M = "###,###,##0.00";

// The packaging declaration closes with the return point of the empty packages (the
// installation's, which Sabrino's return note prints too).
void FechoSabrino(TComponent *, TRDprint &P, TDataSet &N, bool Lote, double, double) {
  int linha = 54;
  // Both texts start at row 54, so only one of them can print: a note with a product under lot
  // control returns from this branch and its additional observations are left out.
  if (Lote) {
    const QString declaracao =
        QString("Declaramos que o(s) produto(s) está(ao) adequadamente embalado(s) e acondicionado(s) para suportar "
                "os riscos de carregamento, transporte, descarga e transbordo conf. Legislação em vigor."
                "Siga as instruções contidas no rotulo e bula. LOCAL DE DEVOLUCAO DE EMBALAGEM VAZIA:") +
        RetornaConfiguracao("declaracao_devolucao").toString();
    TPecasTexto pecas = PecasSabrino(60, 6, 2, comp17);
    // Continues where the six pieces of 60 end: 6 x 60 = 360, so this one takes characters 361 to
    // 400 of the declaration, which ends with the configured address.
    pecas.push_back({361, 40, 2, comp17});
    return ImprimeTextoQuebrado(P, pecas, declaracao, linha);
  }
  if (!N.FieldByName("OBSERVACOES_ADICIONAIS")->IsNull())
    ImprimeAdicionaisSabrino(P, JuntaLinhas(N.FieldByName("OBSERVACOES_ADICIONAIS")->AsString()), 42, linha, 1);
}

// Positions are row, then column. Item fields use row 0 because their row is only known while
// printing. The list for the first sheet and the one for continuation sheets repeat the same
// boxes, except that the continuation has no XX mark and takes the nature from another field, so a
// box that moves must move in both. The asterisks sit at exactly the rows and columns of the
// totals, for instance 42, 82 for the product total, and must follow them too.
const TFormularioSabrino Sabrino = {
    .transporte = {13, 22, 28, "A TRANSPORTAR....    ", 1, "DE TRANSPORTE ..... ", true, true},
    .primeiraLinha = 22,
    .limpa = false,
    .cabecalho = {TextoFixo(2, 63, "XX"), {7, 1, "DESCRICAO_NATUREZA_OPERACAO", "", 25, ajCorta},
                  {7, 33, "CODIGO_NATUREZA_OPERACAO"}, {10, 2, "NOME_CLIENTE"}, {10, 63, "@DOCUMENTO"},
                  {10, 86, "DATA_EMISSAO"}, {12, 2, "ENDERECO_CLIENTE"}, {12, 48, "BAIRRO_CLIENTE"},
                  {12, 73, "CEP_CLIENTE"}, {12, 86, "DATA_SAIDA"}, {14, 2, "CIDADE_CLIENTE"}, {14, 45, "FONE_CLIENTE"},
                  {14, 59, "UF_CLIENTE"}},
    .inscricao = {14, 63, ""},
    .hora = {},
    .linhaParcelas = 17,
    .linhaNumero = 2,
    .continuacao = {{7, 1, "@NATUREZA", "", 25, ajCorta}, {7, 33, "CODIGO_NATUREZA_OPERACAO"}, {10, 2, "NOME_CLIENTE"},
                    {10, 63, "@DOCUMENTO"}, {10, 86, "DATA_EMISSAO"}, {12, 2, "ENDERECO_CLIENTE"},
                    {12, 48, "BAIRRO_CLIENTE"}, {12, 73, "CEP_CLIENTE"}, {12, 86, "DATA_SAIDA"},
                    {14, 2, "CIDADE_CLIENTE"}, {14, 45, "FONE_CLIENTE"}, {14, 59, "UF_CLIENTE"}},
    .linhaPe = 63,
    .item = {{0, 48, "CODIGO_SITUACAO_TRIBUTARIA"},
             {0, 52, "CODIGO_UNIDADE_MEDIDA", "", 3, ajCorta},
             {0, 53, "QUANTIDADE", "00#.###", 7, ajDireita},
             {0, 65, "VALOR_UNITARIO", "###,##0.0000", 8, ajDireita},
             {0, 79, "VALOR_TOTAL", M, 10, ajDireita},
             {0, 94, "ICMS", "#0"}},
    .descricao = {36, 5, 7},
    .colunaObservacao = 7,
    .linhaCorpo = 36, .colunaCorpo = 7,
    .totais = {{42, 8, "BASE_ICMS", M}, {42, 24, "IMPOSTO_ICMS", M}, TextoFixo(42, 50, "0,00"), TextoFixo(42, 70, "0,00"),
               {42, 82, "TOTAL_PRODUTOS", M}, {44, 8, "FRETE", M}, TextoFixo(44, 24, "0,00"),
               {44, 50, "DESPESAS_ACESSORIAS", M}, {44, 70, "VALOR_TOTAL_IPI", M}, {44, 82, "VALOR_TOTAL", M},
               {47, 4, "RAZAO_SOCIAL_TRANSPORTADORA"}, {47, 58, "TIPO_FRETE"}, {47, 60, "PLACA_VEICULO"},
               {47, 75, "CGC_TRANSPORTADORA"}, {49, 4, "ENDERECO_TRANSPORTADORA"}, {49, 48, "CIDADE_TRANSPORTADORA"},
               {49, 71, "UF_TRANSPORTADORA"}, {49, 75, "INSCRICAO_ESTADUAL_TRANSP"}, {51, 10, "QUANTIDADE_VOLUMES"},
               {51, 20, "ESPECIE_VOLUMES"}, {51, 72, "PESO_BRUTO", "###.000"}, {51, 85, "PESO_LIQUIDO", "###.000"}},
    .asteriscos = {TextoFixo(42, 8, "******"), TextoFixo(42, 24, "******"), TextoFixo(42, 50, "******"),
                   TextoFixo(42, 70, "******"), TextoFixo(42, 82, "******"), TextoFixo(44, 8, "******"),
                   TextoFixo(44, 24, "******"), TextoFixo(44, 50, "******"), TextoFixo(44, 70, "******"),
                   TextoFixo(44, 82, "******"), TextoFixo(47, 4, "****************"), TextoFixo(47, 58, "***"),
                   TextoFixo(47, 60, "********"), TextoFixo(47, 75, "***"), TextoFixo(49, 4, "****************"),
                   TextoFixo(49, 48, "****************"), TextoFixo(49, 71, "***"), TextoFixo(49, 75, "*********"),
                   TextoFixo(51, 10, "***"), TextoFixo(51, 20, "*****"), TextoFixo(51, 72, "*******"),
                   TextoFixo(51, 85, "*******")},
    .fecho = FechoSabrino,
};

}  // namespace

void impressao_nota_avulsa_sabrino(TComponent *Chamador, TRDprint *RDprint) {
  // The company's form prints the whole selection on this printer.
  switch (FormularioDasNotas(Chamador, "Sabrino", {{3, "Plenzo"}, {7, "Brivane"}})) {
    // The case numbers are the company codes given in the list above; a company added there needs
    // its own case here, or its notes fall to the default form.
    case 3: return impressao_nota_avulsa_plenzo(Chamador, RDprint);
    case 7: return impressao_nota_avulsa_brivane(Chamador, RDprint);
    default: return ImprimeFormularioSabrino(Chamador, RDprint, Sabrino, numeroReservadoSalto, SqlNotasSabrino(true));
  }
}
