// Lumaris's north plant's form for stand-alone notes.
#include "U_Impressao_Nota_Avulsa_LumarisNorte.h"

#include "U_Impressao_Nota_Avulsa_Lumaris.h"

namespace {

// Describes one plant's sheet as data: a constant table places each field and fixed text by row
// and column, and the entry function hands it with the caller's printer to the routine the Lumaris
// forms share. Nothing here changes at run time, so moving a box means editing a coordinate.
const char *const M = "###,###,##0.00";

// The empty font is the default one; width and adjustment keep CampoLumaris's defaults, so a field
// to be cut, like the nature, is written out in full.
TCampoNota Campo(int linha, int coluna, const char *campo, const char *formato = "") {
  return CampoLumaris(linha, coluna, campo, {}, formato);
}

// Initialisers must follow the member order of the struct, and members left out keep its defaults.
// The nature's 28 characters from column 2 end at column 29, clear of the code at 31. The mask
// columns 14, 30, 55, 70 and 82 repeat those of the totals in rows 40 and 42, so move both
// together.
const TFormularioLumaris Norte = {
    .colunas = 166,
    .transporte = {11, 21, 28, "A TRANSPORTAR....    ", 10, "DE TRANSPORTE .....  "},
    .primeiraLinha = 22,
    .numeracao = numeroReservado, .seisUltimos = false, .fonteNumero = {}, .linhaNumero = 2, .colunaNumero = 88,
    .cabecalho = {TextoFixo(2, 61, "XX"), Campo(10, 2, "NOME_ENTIDADE"), Campo(10, 62, "@DOCUMENTO"),
                  Campo(10, 86, "DATA_EMISSAO"), Campo(12, 2, "ENDERECO_CLIENTE"), Campo(12, 53, "BAIRRO_CLIENTE"),
                  Campo(12, 73, "CEP_CLIENTE"), Campo(12, 86, "DATA_SAIDA"), Campo(14, 2, "CIDADE_CLIENTE"),
                  Campo(14, 37, "FONE_CLIENTE"), Campo(14, 57, "UF_CLIENTE"), Campo(7, 31, "CODIGO_NATUREZA_OPERACAO")},
    .natureza = {7, 2, "", "", 28, ajCorta},
    .inscricao = {14, 62, ""},
    .fonteItem = {},
    .item = ItemLumaris({}),
    .totais = {Campo(40, 14, "BASE_ICMS", M), Campo(40, 30, "IMPOSTO_ICMS", M), TextoFixo(40, 55, "0,00"),
               TextoFixo(40, 70, "0,00"), Campo(40, 82, "TOTAL_PRODUTOS", M), Campo(42, 14, "FRETE", M),
               TextoFixo(42, 30, "0,00"), Campo(42, 55, "DESPESAS_ACESSORIAS", M), Campo(42, 70, "VALOR_TOTAL_IPI", M),
               Campo(42, 82, "VALOR_TOTAL", M), Campo(45, 4, "RAZAO_SOCIAL_TRANSPORTADORA"), Campo(45, 57, "TIPO_FRETE"),
               Campo(45, 59, "PLACA_VEICULO"), Campo(45, 75, "CGC_TRANSPORTADORA"), Campo(47, 4, "ENDERECO_TRANSPORTADORA"),
               Campo(47, 48, "CIDADE_TRANSPORTADORA"), Campo(47, 70, "UF_TRANSPORTADORA"),
               Campo(47, 75, "INSCRICAO_ESTADUAL_TRANSP"), Campo(49, 10, "QUANTIDADE_VOLUMES"),
               Campo(49, 20, "ESPECIE_VOLUMES"), Campo(49, 67, "PESO_BRUTO", "###.000"), Campo(49, 84, "PESO_LIQUIDO", "###.000")},
    .asteriscos = AsteriscosLumaris(40, 42, 45, 47, 49, {14, 30, 55, 70, 82}, 4, 57, 70),
    .adicionais = {53, 2, ""},
};

}  // namespace

void impressao_nota_avulsa_lumarisnorte(TComponent *Chamador, TRDprint *RDprint) {
  ImprimeFormularioLumaris(Chamador, RDprint, Norte);
}
