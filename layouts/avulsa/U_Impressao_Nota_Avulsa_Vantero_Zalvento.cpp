// Vantero's Zalvento plant form for stand-alone notes.
#include "U_Impressao_Nota_Avulsa_Vantero_Zalvento.h"

#include "U_Impressao_Nota_Avulsa.h"

namespace {

const char *const M = "###,###,##0.00";

const TFormularioAvulsa Zalvento = {
    .linhas = 96, .colunas = 150, .lpp = Oito,
    .cabecalho = {TextoFixo(3, 87, "XX"), {3, 120, "@NUMERO", "", 0, ajTexto, comp12},
                  {8, 5, "DESCRICAO_NATUREZA_OPERACAO", "", 40, ajCorta}, {8, 48, "@CFOP"},
                  {11, 5, "NOME_CLIENTE"}, {11, 92, "@CNPJ"}, {11, 123, "DATA_EMISSAO"},
                  {13, 5, "ENDERECO_CLIENTE"}, {13, 81, "BAIRRO_CLIENTE"}, {13, 104, "CEP_CLIENTE"},
                  {13, 123, "DATA_SAIDA"}, {15, 5, "CIDADE_CLIENTE"}, {15, 61, "FONE_CLIENTE"},
                  {15, 83, "UF_CLIENTE"}, {15, 92, "@IE"}, {15, 123, "HORA_SAIDA"}},
    .titulos = {BandaTitulo(17, 12, 38, 57), BandaTitulo(17, 79, 104, 123), BandaTitulo(18, 12, 38, 57),
                BandaTitulo(18, 79, 104, 123), BandaTitulo(19, 79, 104, 123)},
    .linhaItens = 21,
    .itens = {{0, 6, "CODIGO_PRODUTO", "", 7, ajDireita}, {0, 16, "@DESCRICAO"},
              {0, 68, "QUANTIDADE", "00#.###", 7, ajDireita}, {0, 78, "CODIGO_SITUACAO_TRIBUTARIA"},
              {0, 82, "CODIGO_UNIDADE_MEDIDA", "", 3, ajCorta}, {0, 91, "PESO", "#####.00", 6, ajDireita},
              {0, 104, "VALOR_UNITARIO", "###,###,##0.0000", 12, ajDireita}, {0, 122, "VALOR_TOTAL", M, 10, ajDireita},
              {0, 134, "ICMS", "#0.0"}},
    .descricao = {50, 4, 16},
    .observacaoCorpo = {122, 2, 16}, .observacaoGrupo = {122, 3, 16, 11},
    .limiarBranco = 19, .colunaFrete = 16, .limite = 20,
    .totais = {{43, 21, "BASE_ICMS", M}, {43, 46, "IMPOSTO_ICMS", M}, {43, 75, "BASE_ICMS_SUBSTITUICAO", M},
               {43, 101, "IMPOSTO_ICMS_SUBSTITUICAO", M}, {43, 126, "TOTAL_PRODUTOS", M}, {45, 21, "@FRETE"},
               TextoFixo(45, 46, "0,00"), {45, 75, "DESPESAS_ACESSORIAS", M}, {45, 101, "VALOR_TOTAL_IPI", M},
               {45, 126, "VALOR_TOTAL", M}},
    .transporte = {{48, 5, "RAZAO_SOCIAL_TRANSPORTADORA"}, {48, 89, "TIPO_FRETE"},
                   {48, 92, "PLACA_VEICULO", "", 0, ajTexto, comp12}, {48, 120, "CGC_TRANSPORTADORA"},
                   {50, 5, "ENDERECO_TRANSPORTADORA"}, {50, 74, "CIDADE_TRANSPORTADORA"}, {50, 102, "UF_TRANSPORTADORA"},
                   {50, 120, "INSCRICAO_ESTADUAL_TRANSP"}, {52, 11, "QUANTIDADE_VOLUMES"}, {52, 32, "ESPECIE_VOLUMES"},
                   {52, 100, "PESO_BRUTO", "###.00"}, {52, 120, "PESO_LIQUIDO", "###.00"}},
    .sif = {55, 5, "", "", 48}, .pecasSif = 3,
    .adicionais = {48, 6, 5}, .linhaAdicionais = 55,
    .linhaTabela = 54, .colunasTabela = {54, 63, 76, 95, 111},
    .linhaClassificacao = 62, .colunasClassificacao = {54, 70, 86, 102},
    .canhoto = {{66, 20, "DATA_EMISSAO"}, {66, 36, "NOME_CLIENTE", "", 52, ajCorta, {}, "Cliente: "},
                {66, 90, "VALOR_TOTAL", M, 0, ajTexto, {}, "Valor Total: "}, {66, 118, "@NUMERO", "", 0, ajTexto, comp12},
                {70, 11, "NOME_CLIENTE", "", 52, ajCorta}, {70, 75, "@NUMERO"}, {70, 114, "DATA_EMISSAO"}},
    .linhaReciboItens = 72,
    .reciboItens = {{0, 9, "CODIGO_PRODUTO", "", 7, ajDireita}, {0, 17, "@DESCRICAO"},
                    {0, 101, "PESO", "#####.00", 6, ajDireita}, {0, 108, "VALOR_UNITARIO", "###,###,##0.0000", 12, ajDireita},
                    {0, 122, "VALOR_TOTAL", M, 10, ajDireita}},
};

}  // namespace

void impressao_nota_avulsa_vantero_zalvento(TComponent *Chamador, TRDprint *RDprint) {
  ImprimeFormularioAvulsa(Chamador, RDprint, Zalvento);
}
