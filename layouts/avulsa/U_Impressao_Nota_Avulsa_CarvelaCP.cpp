// Carvela's CP plant's form for stand-alone notes.
#include "U_Impressao_Nota_Avulsa_CarvelaCP.h"

#include "U_ImpressaoNotaDevolucao.h"
#include "U_Impressao_Nota_Avulsa_Carvela.h"

namespace {

const char *const M = "###,###,##0.00";

const std::vector<int> ColunasTransporte = {2, 98, 102, 128, 2, 82, 120, 128, 12, 20, 116, 142};

const TFormularioCarvela CarvelaCP = {
    .setup = false,
    .continuacao = {10, 24, 28, "A TRANSPORTAR....    ", 10, "DE TRANSPORTE .....  "},
    .primeiraLinha = 24, .linhasTexto = false, .pecas = 5, .quimica = false,
    .cabecalho = CabecalhoCarvela({{8, 102}, {4, 144}, {14, 2}, {14, 49}, {17, 2}, {17, 104}, {17, 148}, {19, 4}, {19, 79},
                                   {19, 124}, {19, 148}, {21, 4}, {21, 66}, {21, 95}, {21, 106}}),
    .codigo = {0, 2, "CODIGO_PRODUTO", "", 7, ajDireita}, .descricao = {0, 12, ""},
    .valores = {{0, 72, "PESO", "#####.00", 6, ajDireita}, {0, 83, "CODIGO_CLASSIFICACAO", "", 4, ajCorta},
                {0, 88, "CODIGO_SITUACAO_TRIBUTARIA"}, {0, 94, "CODIGO_UNIDADE_MEDIDA", "", 3, ajCorta},
                {0, 99, "QUANTIDADE", "00#.###", 7, ajDireita}, {0, 119, "VALOR_UNITARIO", "###,###,##0.0000", 10, ajDireita},
                {0, 145, "VALOR_TOTAL", M, 10, ajDireita}, {0, 156, "ICMS", "#0.0"}},
    .linhaObservacoesIcms = 35,
    .totais = TotaisCarvela(42, 44),
    .linhaCorpo = 38, .colunaCorpo = 2,
    .transporte = TransporteCarvela(47, 49, 51, ColunasTransporte),
    .asteriscos = Bandas(TotaisCarvela(42, 44, true), TransporteCarvela(47, 49, 51, ColunasTransporte, true)),
    .linhaTabela = 53, .linhaAposTabela = 59, .colunaTituloTabela = 2,
    .colunaAdicionais = 2, .linhaVencimentos = 0,
    .linhaClassificacao = 60, .colunasClassificacao = {2, 18, 34, 50},
    .canhoto = {{64, 30, "NOME_CLIENTE", "", 60, ajCorta, {}, "Cliente: "},
                {64, 95, "VALOR_TOTAL", M, 0, ajTexto, {}, "Valor Total: "}},
    .numeroCanhoto = {63, 144, "@NUMERO", "", 0, ajTexto, expandido},
};

}  // namespace

void impressao_nota_avulsa_carvelacp(TComponent *Chamador, TRDprint *RDprint) {
  ImprimeFormularioCarvela(Chamador, RDprint, CarvelaCP);
}
