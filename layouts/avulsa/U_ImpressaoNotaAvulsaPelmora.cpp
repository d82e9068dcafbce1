// Pelmora's form for stand-alone notes.
#include "U_ImpressaoNotaAvulsaPelmora.h"

#include "U_Impressao_Nota_Avulsa.h"

namespace {

// Describes one form purely as data and leaves the printing to ImprimeFormularioAvulsa. The layout
// constant is filled at program start, and the entry point passes it on unchanged with the caller
// and the printer component. Header, totals and transport fields carry absolute rows, while item
// fields carry row 0 and depend on the running body row.
const char *const M = "###,###,##0.00";

// Thirteen body lines from row 21 end on row 33, clear of the totals on row 41; raising limite or
// linhaItens eats into that gap. Three of the totals boxes, two on row 41 and one on row 43, print
// a literal 0,00 whatever the note holds. The designated initialisers have to follow the order in
// which the struct declares its members, so a new entry cannot simply go at the end.
const TFormularioAvulsa Pelmora = {
    .linhas = 66, .colunas = 160, .lpp = Seis, .gerenciador = true,
    .cabecalho = {TextoFixo(4, 96, "XX"), {4, 128, "@NUMERO", "", 0, ajTexto, comp12},
                  {9, 1, "DESCRICAO_NATUREZA_OPERACAO", "", 40, ajCorta}, {9, 52, "@CFOP"},
                  {12, 1, "NOME_CLIENTE"}, {12, 96, "@CNPJ"}, {12, 138, "DATA_EMISSAO"},
                  {14, 1, "ENDERECO_CLIENTE"}, {14, 83, "BAIRRO_CLIENTE"}, {14, 111, "CEP_CLIENTE"},
                  {14, 138, "DATA_SAIDA"}, {16, 1, "CIDADE_CLIENTE"}, {16, 68, "FONE_CLIENTE"},
                  {16, 89, "UF_CLIENTE"}, {16, 96, "@IE"}},
    .linhaTitulosCorridos = 18, .fimTitulosCorridos = 146,
    .unidadePeso = false,
    .linhaItens = 21,
    .itens = {{0, 1, "CODIGO_PRODUTO", "", 5, ajDireita}, {0, 9, "@DESCRICAO"},
              {0, 76, "CODIGO_CLASSIFICACAO", "", 4, ajCorta}, {0, 84, "CODIGO_SITUACAO_TRIBUTARIA"},
              {0, 93, "CODIGO_UNIDADE_MEDIDA", "", 3, ajCorta}, {0, 97, "PESO", "#####.00", 6, ajDireita},
              {0, 108, "VALOR_UNITARIO", "###,###,##0.0000", 10, ajDireita}, {0, 127, "VALOR_TOTAL", M, 10, ajDireita},
              {0, 145, "ICMS", "#0.0"}},
    .descricao = {},
    .observacaoCorpo = {150, 2, 9}, .observacaoGrupo = {143, 3, 9},
    .limiarBranco = 12, .colunaFrete = 11, .limite = 13,
    .totais = {{41, 19, "BASE_ICMS", M}, {41, 50, "IMPOSTO_ICMS", M}, TextoFixo(41, 85, "0,00"), TextoFixo(41, 115, "0,00"),
               {41, 140, "TOTAL_PRODUTOS", M}, {43, 19, "@FRETE"}, TextoFixo(43, 50, "0,00"),
               {43, 85, "DESPESAS_ACESSORIAS", M}, {43, 115, "VALOR_TOTAL_IPI", M}, {43, 140, "VALOR_TOTAL", M}},
    .transporte = {{46, 2, "RAZAO_SOCIAL_TRANSPORTADORA"}, {46, 73, "TIPO_FRETE"},
                   {46, 79, "PLACA_VEICULO", "", 0, ajTexto, comp12}, {46, 105, "CGC_TRANSPORTADORA"},
                   {48, 2, "ENDERECO_TRANSPORTADORA"}, {48, 70, "CIDADE_TRANSPORTADORA"}, {48, 97, "UF_TRANSPORTADORA"},
                   {48, 105, "INSCRICAO_ESTADUAL_TRANSP"}, {50, 11, "QUANTIDADE_VOLUMES"}, {50, 20, "ESPECIE_VOLUMES"},
                   {50, 105, "PESO_BRUTO", "###.000"}, {50, 138, "PESO_LIQUIDO", "###.000"}},
};

}  // namespace

void ImpressaoNotaAvulsaPelmora(TComponent *Chamador, TRDprint *RDprint) {
  ImprimeFormularioAvulsa(Chamador, RDprint, Pelmora);
}
