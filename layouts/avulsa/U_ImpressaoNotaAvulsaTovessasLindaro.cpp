// Tovessas's Lindaro plant form for stand-alone notes.
#include "U_ImpressaoNotaAvulsaTovessasLindaro.h"

#include "U_Impressao_Nota_Avulsa.h"

namespace {

// Holds one form as a constant layout that ImprimeFormularioAvulsa prints. Two helper functions
// build the repetitive parts, the installment bands and the asterisks of a continued sheet, and
// run once at program start while the constant is being filled. The asterisks repeat the positions
// of the totals and transport fields by hand, so the two sets have to be changed together.
const char *const M = "###,###,##0.00";

// One band per installment, on consecutive rows: k = 0 gives row 18 and k = 6 gives row 24, with
// the same three columns each time. The number of installments is therefore the size of this
// vector.
std::vector<TBanda> Titulos() {
  std::vector<TBanda> t;
  for (int k = 0; k < 7; ++k) t.push_back(BandaTitulo(18 + k, 107, 130, 149));
  return t;
}

TBanda Asteriscos() {
  TBanda a;
  // Two rows by five columns gives ten strings, on the same places as the ten fields of totais.
  for (int linha : {59, 61})
    for (int coluna : {17, 50, 82, 115, 150}) a.push_back(TextoFixo(linha, coluna));
  // These twelve follow the transport fields row by row. The freight type and the state get one
  // and two asterisks because their boxes are narrow; the others take TextoFixo's default text.
  for (const TCampoNota &c : {TextoFixo(64, 3), TextoFixo(64, 101, "*"), TextoFixo(64, 107), TextoFixo(64, 135),
                              TextoFixo(66, 3), TextoFixo(66, 76), TextoFixo(66, 129, "**"), TextoFixo(66, 135),
                              TextoFixo(68, 5), TextoFixo(68, 27), TextoFixo(68, 125), TextoFixo(68, 150)})
    a.push_back(c);
  return a;
}

// The body starts on row 23, so the 32 lines of continuacao.limite end on row 54, above the totals
// on row 59. The number stands in cabecalho twice, on rows 3 and 83, which is how the foot is
// printed along with the head. The stub's customer name is cut at 60 characters so that it stays
// short of the total at column 100.
const TFormularioAvulsa Lindaro = {
    .linhas = 88, .colunas = 165, .lpp = Oito, .gerenciador = true,
    .cabecalho = {TextoFixo(3, 107, "XX"), {3, 147, "@NUMERO", "", 0, ajTexto, {negrito, comp12}},
                  {83, 147, "@NUMERO", "", 0, ajTexto, comp12}, {9, 1, "DESCRICAO_NATUREZA_OPERACAO", "", 40, ajCorta},
                  {9, 62, "@CFOP"}, {12, 1, "NOME_CLIENTE"}, {12, 112, "@CNPJ"}, {12, 142, "DATA_EMISSAO"},
                  {14, 142, "DATA_SAIDA"}, {14, 1, "ENDERECO_CLIENTE"}, {14, 83, "BAIRRO_CLIENTE"},
                  {14, 120, "CEP_CLIENTE"}, {16, 1, "CIDADE_CLIENTE"}, {16, 72, "FONE_CLIENTE"}, {16, 101, "UF_CLIENTE"},
                  {16, 142, "HORA_SAIDA"}, {16, 107, "@IE"}},
    .linhaExtenso = 19, .colunaExtenso = 17,
    .titulos = Titulos(),
    .linhaItens = 23,
    .itens = {{0, 1, "CODIGO_PRODUTO", "", 8, ajDireita}, {0, 10, "@DESCRICAO"},
              {0, 66, "CODIGO_CLASSIFICACAO", "", 5, ajCorta}, {0, 73, "CODIGO_SITUACAO_TRIBUTARIA"},
              {0, 79, "CODIGO_UNIDADE_MEDIDA", "", 3, ajCorta}, {0, 85, "QUANTIDADE", "000#.###", 8, ajDireita},
              {0, 104, "VALOR_UNITARIO", "###,###,##0.0000", 10, ajDireita}, {0, 136, "VALOR_TOTAL", M, 10, ajDireita},
              {0, 150, "ICMS", "#0.0"}, {0, 157, "IPI", "#0.0"}},
    .descricao = {45, 999, 10},
    .observacaoCorpo = {150, 999, 7}, .observacaoGrupo = {145, 999, 11},
    .limiarBranco = 0, .colunaFrete = 11, .limite = 0,
    .totais = {{59, 17, "BASE_ICMS", M}, {59, 50, "IMPOSTO_ICMS", M}, {59, 82, "BASE_ICMS_SUBSTITUICAO", M},
               {59, 115, "IMPOSTO_ICMS_SUBSTITUICAO", M}, {59, 150, "TOTAL_PRODUTOS", M}, {61, 17, "@FRETE"},
               TextoFixo(61, 50, "0,00"), {61, 82, "DESPESAS_ACESSORIAS", M}, {61, 115, "VALOR_TOTAL_IPI", M},
               {61, 150, "VALOR_TOTAL", M}},
    .transporte = {{64, 3, "RAZAO_SOCIAL_TRANSPORTADORA"}, {64, 101, "TIPO_FRETE"},
                   {64, 107, "PLACA_VEICULO", "", 0, ajTexto, comp12}, {64, 135, "CGC_TRANSPORTADORA"},
                   {66, 3, "ENDERECO_TRANSPORTADORA"}, {66, 76, "CIDADE_TRANSPORTADORA"}, {66, 129, "UF_TRANSPORTADORA"},
                   {66, 135, "INSCRICAO_ESTADUAL_TRANSP"}, {68, 5, "QUANTIDADE_VOLUMES"}, {68, 27, "ESPECIE_VOLUMES"},
                   {68, 123, "PESO_BRUTO", "###.00", 10, ajDireita}, {68, 150, "PESO_LIQUIDO", "###.00", 10, ajDireita}},
    .sif = {71, 3, ""},
    .adicionais = {70, 2, 3}, .linhaAdicionais = 72,
    .canhoto = {{83, 35, "NOME_CLIENTE", "", 60, ajCorta, {}, "Cliente: "},
                {83, 100, "VALOR_TOTAL", M, 0, ajTexto, {}, "Valor Total: "}},
    .continuacao = {.limite = 32, .ultimaLinhaCorpo = 999, .colunaTransporte = 10, .asteriscos = Asteriscos()},
    .adicionaisNaLinha = true,
    .sifDaEmpresa = true,
};

}  // namespace

void ImpressaoNotaAvulsaTovessasLindaro(TComponent *Chamador, TRDprint *RDprint) {
  ImprimeFormularioAvulsa(Chamador, RDprint, Lindaro);
}
