// Vantero's Felgana plant continuous form for stand-alone notes.
#include "U_Impressao_Nota_Avulsa_Vantero_Felgana.h"

#include "U_Impressao_Nota_Avulsa_Vantero_Continuo.h"

namespace {

// Describes the Felgana sheet and prints it through the group's shared continuous routine, so
// plant choice, continuation sheets and masks work as in the sister forms and only positions and
// limits differ. The layout is assembled once at start-up, with the masks coming from the shared
// builder, and is read-only from then on.
const char *const M = "###,###,##0.00";

// No linhaExtenso is given, so that member keeps its default and this layout sets no place for the
// amount in words. The body limit is 24, one less than in the sister forms: from row 27 it ends on
// row 50, before the totals at 53. The four installments take rows 22 to 25, just above the items.
// The operation's description is set in comp20, with the CFOP following at column 48. When a total
// or carrier field moves, change its column in the asteriscos call as well. Standard C++ also
// wants these named members kept in their declared order.
const TFormularioAvulsa Felgana = {
    .linhas = 88, .colunas = 165, .lpp = Oito, .gerenciador = true,
    .cabecalho = {TextoFixo(3, 104, "XX"), {1, 147, "@NUMERO", "", 0, ajTexto, comp12},
                  {81, 147, "@NUMERO", "", 0, ajTexto, comp12},
                  {9, 2, "DESCRICAO_NATUREZA_OPERACAO", "", 40, ajCorta, comp20}, {9, 48, "@CFOP"},
                  {13, 3, "NOME_CLIENTE"}, {13, 104, "@CNPJ"}, {13, 150, "DATA_EMISSAO"}, {16, 3, "ENDERECO_CLIENTE"},
                  {16, 90, "BAIRRO_CLIENTE"}, {16, 119, "CEP_CLIENTE"}, {16, 150, "DATA_SAIDA"},
                  {19, 3, "CIDADE_CLIENTE"}, {19, 66, "FONE_CLIENTE"}, {19, 95, "UF_CLIENTE"}, {19, 103, "@IE"},
                  {19, 150, "HORA_SAIDA"}},
    // the form's second column of installments (from the sixth title) lies past their block's last row
    .titulos = {BandaTitulo(22, 22, 34, 63), BandaTitulo(23, 22, 34, 63), BandaTitulo(24, 22, 34, 63),
                BandaTitulo(25, 22, 34, 63)},
    .linhaItens = 27,
    .itens = {{0, 1, "CODIGO_PRODUTO", "", 8, ajDireita}, {0, 10, "@DESCRICAO"},
              {0, 53, "QUANTIDADE", "00#.###", 8, ajDireita}, {0, 64, "CODIGO_CLASSIFICACAO", "", 5, ajCorta},
              {0, 70, "CODIGO_SITUACAO_TRIBUTARIA"}, {0, 75, "CODIGO_UNIDADE_MEDIDA", "", 3, ajCorta},
              {0, 79, "PESO", "#####.00", 10, ajDireita}, {0, 88, "VALOR_UNITARIO", "###,###,##0.0000", 10, ajDireita},
              {0, 110, "VALOR_TOTAL", M, 10, ajDireita}, {0, 132, "ICMS", "#0.0"}, {0, 136, "IPI", "#0.0"}},
    .descricao = {45, 999, 10},
    .observacaoCorpo = {150, 999, 7}, .observacaoGrupo = {145, 999, 10},
    .limiarBranco = 0, .colunaFrete = 0, .limite = 0,
    .totais = {{53, 18, "BASE_ICMS", M}, {53, 45, "IMPOSTO_ICMS", M}, {53, 80, "BASE_ICMS_SUBSTITUICAO", M},
               {53, 110, "IMPOSTO_ICMS_SUBSTITUICAO", M}, {53, 145, "TOTAL_PRODUTOS", M}, {56, 19, "@FRETE"},
               TextoFixo(56, 45, "0,00"), {56, 80, "DESPESAS_ACESSORIAS", M}, {56, 110, "VALOR_TOTAL_IPI", M},
               {56, 145, "VALOR_TOTAL", M}},
    .transporte = {{60, 3, "RAZAO_SOCIAL_TRANSPORTADORA"}, {60, 92, "TIPO_FRETE"},
                   {60, 98, "PLACA_VEICULO", "", 0, ajTexto, comp12}, {60, 133, "CGC_TRANSPORTADORA"},
                   {62, 3, "ENDERECO_TRANSPORTADORA"}, {62, 80, "CIDADE_TRANSPORTADORA"}, {62, 119, "UF_TRANSPORTADORA"},
                   {62, 133, "INSCRICAO_ESTADUAL_TRANSP"}, {65, 11, "QUANTIDADE_VOLUMES"}, {65, 23, "ESPECIE_VOLUMES"},
                   {65, 117, "PESO_BRUTO", "###.00", 10, ajDireita}, {65, 145, "PESO_LIQUIDO", "###.00", 10, ajDireita}},
    .sif = {68, 3, ""}, .empresaSemSif = 15,
    .adicionais = {70, 2, 3}, .linhaAdicionais = 70,
    .linhaTabela = 70, .colunasTabela = {3, 10, 26, 44, 60},
    .linhaClassificacao = 73, .colunasClassificacao = {3},
    .canhoto = {{84, 2, "NOME_CLIENTE", "", 60, ajCorta, {}, "Cliente: "},
                {84, 68, "VALOR_TOTAL", M, 0, ajTexto, {}, "Valor Total: "}},
    .continuacao = {.limite = 24, .ultimaLinhaCorpo = 999, .colunaTransporte = 10,
                    .asteriscos = AsteriscosContinuoVantero(53, {18, 45, 80, 110, 145}, 56, {19, 45, 80, 110, 145}, 60,
                                                            {2, 92, 98, 133}, 62, {3, 80, 119, 133}, 65, {5, 23, 117, 145})},
    .adicionaisNaLinha = true, .limiteClassificacao = 0,
};

}  // namespace

// Only passes this form's layout on; a selection of plant 4 or 5 leaves on that plant's form, and
// any other accepted one prints with Felgana's positions.
void impressao_nota_avulsa_vantero_felgana(TComponent *Chamador, TRDprint *RDprint) {
  ImprimeFormularioContinuoVantero(Chamador, RDprint, Felgana);
}
