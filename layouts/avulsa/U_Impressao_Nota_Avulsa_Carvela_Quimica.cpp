// The form of Carvela's chemical-products company for stand-alone notes.
#include "U_Impressao_Nota_Avulsa_Carvela_Quimica.h"

#include "U_ImpressaoNotaDevolucao.h"
#include "U_Impressao_Nota_Avulsa_Carvela.h"

namespace {

const char *const M = "###,###,##0.00";

const std::vector<int> ColunasTransporte = {4, 100, 104, 128, 4, 84, 122, 128, 12, 22, 118, 144};

const TFormularioCarvela Quimica = {
    .setup = false,
    .continuacao = {13, 19, 28, "A TRANSPORTAR....    ", 10, "DE TRANSPORTE .....  "},
    .primeiraLinha = 20, .linhasTexto = false, .pecas = 5, .quimica = true,
    .cabecalho = CabecalhoCarvela({{4, 108}, {4, 144}, {9, 5}, {9, 50}, {12, 5}, {12, 105}, {12, 148}, {14, 5}, {14, 90},
                                   {14, 124}, {14, 148}, {16, 5}, {16, 66}, {16, 96}, {16, 106}}),
    .codigo = {0, 6, "CODIGO_PRODUTO", "", 7, ajDireita}, .descricao = {0, 22, ""},
    .valores = {{0, 63, "CODIGO_CLASSIFICACAO", "", 4, ajCorta}, {0, 67, "CODIGO_SITUACAO_TRIBUTARIA"},
                {0, 75, "CODIGO_UNIDADE_MEDIDA", "", 3, ajCorta}, {0, 82, "QUANTIDADE", "00#.###", 7, ajDireita},
                {0, 97, "VALOR_UNITARIO", "###,###,##0.0000", 10, ajDireita}, {0, 112, "VALOR_TOTAL", M, 10, ajDireita},
                {0, 135, "ICMS", "#0"}, {0, 142, "ALIQUOTA_IPI", "#0"}, {0, 150, "VALOR_IPI", M}},
    .linhaObservacoesIcms = 0,
    .totais = TotaisCarvela(39, 41),
    .linhaCorpo = 35, .colunaCorpo = 4,
    .transporte = TransporteCarvela(44, 46, 48, ColunasTransporte),
    .asteriscos = Bandas(TotaisCarvela(39, 41, true), TransporteCarvela(44, 46, 48, ColunasTransporte, true)),
    .linhaTabela = 51, .linhaAposTabela = 54, .colunaTituloTabela = 3,
    .colunaAdicionais = 3, .linhaVencimentos = 56,
    .linhaClassificacao = 57, .colunasClassificacao = {3, 18, 34, 50},
    .canhoto = {{62, 31, "NOME_CLIENTE", "", 60, ajCorta, {}, "Cliente: "},
                {62, 96, "VALOR_TOTAL", M, 0, ajTexto, {}, "Valor Total: "}},
    .numeroCanhoto = {62, 142, "@NUMERO", "", 0, ajTexto, expandido},
};

}  // namespace

void impressao_nota_avulsa_carvela_quimica(TComponent *Chamador, TRDprint *RDprint) {
  ImprimeFormularioCarvela(Chamador, RDprint, Quimica);
}
