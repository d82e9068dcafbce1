// Calvisa's form for stand-alone notes.
#include "U_Impressao_Nota_Avulsa_Calvisa.h"

#include "U_Impressao_Nota_Avulsa_Lumaris.h"

namespace {

// Describes one form as data for the Lumaris printer, including the extra columns that the note
// query has to deliver for it. The header fields find those columns by their aliases, so the SQL
// fragment and the field names form a pair. The layout is built once at program start, and the
// entry point does nothing but pass it on.
const char *const M = "###,###,##0.00";

// Fixes CampoLumaris's fourth argument as empty, so a table entry can go straight from the field
// name to its mask, width and alignment.
TCampoNota Campo(int linha, int coluna, const char *campo, const char *formato = "", int largura = 0, TAjuste ajuste = ajTexto) {
  return CampoLumaris(linha, coluna, campo, {}, formato, largura, ajuste);
}

// The leading comma of colunasNota lets it be appended to a select list. Each NVL falls back
// separately: a property with a description but no district prints its own description beside the
// entity's district. Postcode and city remain the customer's. AsteriscosLumaris receives the
// totals' rows 42 and 44 with columns 8, 24, 50, 70 and 82 again, and the transport rows 47, 49
// and 51, so a box moved in totais has to be moved in that call too.
const TFormularioLumaris Calvisa = {
    .colunas = 166,
    .transporte = {14, 19, 28, "A TRANSPORTAR....    ", 10, "DE TRANSPORTE .....  "},
    .primeiraLinha = 20,
    .numeracao = numeroReservado, .seisUltimos = false, .fonteNumero = {}, .linhaNumero = 4, .colunaNumero = 86,
    .cabecalho = {TextoFixo(4, 60, "XX"), Campo(9, 30, "CODIGO_NATUREZA_OPERACAO"), Campo(12, 2, "NOME_ENTIDADE"),
                  Campo(12, 62, "@DOCUMENTO"), Campo(12, 86, "DATA_EMISSAO"), Campo(14, 2, "ENDERECO_PROPRIEDADE"),
                  Campo(14, 52, "BAIRRO_PROPRIEDADE"), Campo(14, 73, "CEP_CLIENTE"), Campo(14, 86, "DATA_SAIDA"),
                  Campo(16, 2, "CIDADE_CLIENTE"), Campo(16, 37, "FONE_CLIENTE"), Campo(16, 56, "UF_CLIENTE")},
    .natureza = {9, 2, "", "", 28, ajCorta},
    .inscricao = {16, 62, ""},
    .fonteItem = {},
    .item = {Campo(0, 50, "CODIGO_SITUACAO_TRIBUTARIA"), Campo(0, 54, "CODIGO_UNIDADE_MEDIDA", "", 3, ajCorta),
             Campo(0, 56, "QUANTIDADE", "00#.###", 7, ajDireita), Campo(0, 64, "PESO", "#####.0", 6, ajDireita),
             Campo(0, 72, "VALOR_UNITARIO", "###,##0.00", 8, ajDireita), Campo(0, 83, "VALOR_TOTAL", M, 10, ajDireita),
             Campo(0, 94, "ICMS", "#0")},
    .totais = {Campo(42, 8, "BASE_ICMS", M), Campo(42, 24, "IMPOSTO_ICMS", M), TextoFixo(42, 50, "0,00"),
               TextoFixo(42, 70, "0,00"), Campo(42, 82, "TOTAL_PRODUTOS", M), Campo(44, 8, "FRETE", M),
               TextoFixo(44, 24, "0,00"), Campo(44, 50, "DESPESAS_ACESSORIAS", M), Campo(44, 70, "VALOR_TOTAL_IPI", M),
               Campo(44, 82, "VALOR_TOTAL", M), Campo(47, 4, "RAZAO_SOCIAL_TRANSPORTADORA"), Campo(47, 55, "TIPO_FRETE"),
               Campo(47, 59, "PLACA_VEICULO"), Campo(47, 75, "CGC_TRANSPORTADORA"), Campo(49, 4, "ENDERECO_TRANSPORTADORA"),
               Campo(49, 48, "CIDADE_TRANSPORTADORA"), Campo(49, 70, "UF_TRANSPORTADORA"),
               Campo(49, 75, "INSCRICAO_ESTADUAL_TRANSP"), Campo(51, 10, "QUANTIDADE_VOLUMES"),
               Campo(51, 20, "ESPECIE_VOLUMES"), Campo(51, 67, "PESO_BRUTO", "###.000"), Campo(51, 84, "PESO_LIQUIDO", "###.000")},
    .asteriscos = AsteriscosLumaris(42, 44, 47, 49, 51, {8, 24, 50, 70, 82}, 4, 55, 70),
    .adicionais = {54, 1, ""},
    .colunasNota = ", ENTIDADE.NOME NOME_ENTIDADE,\n"
                   "       NVL(PROPRIEDADE_RURAL.DESCRICAO, ENTIDADE.ENDERECO ||' '|| ENTIDADE.NUMERO ) ENDERECO_PROPRIEDADE,\n"
                   "       NVL(PROPRIEDADE_RURAL.BAIRRO, ENTIDADE.BAIRRO) BAIRRO_PROPRIEDADE",
    .naturezaComCodigo = false,
    .linhaObservacao = 33,
    .linhaPe = 63,
    .horaServidor = false,
};

}  // namespace

void impressao_nota_avulsa_calvisa(TComponent *Chamador, TRDprint *RDprint) { ImprimeFormularioLumaris(Chamador, RDprint, Calvisa); }
