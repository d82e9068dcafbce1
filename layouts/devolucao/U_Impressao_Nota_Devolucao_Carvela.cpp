// Carvela's return note: the place of every field and the block of a continued sheet.
#include "U_Impressao_Nota_Devolucao_Carvela.h"
#include "U_Impressao_Nota_Devolucao_Carvela_Quimica.h"

#include "U_ImpressaoNotaDevolucao.h"

#include <SysUtils.h>

namespace {

const char *const M = "###,###,##0.00";

}  // namespace

TBanda ImpostosCarvela(int Impostos, int Totais, const TBanda &Resto) {
  TBanda b = {{Impostos, 12, "BASE_ICMS", M},   {Impostos, 44, "IMPOSTO_ICMS", M},
              TextoFixo(Impostos, 80, "0,00"),  TextoFixo(Impostos, 110, "0,00"),
              {Impostos, 138, "TOTAL_PRODUTOS", M}, {Totais, 12, "FRETE", M},
              TextoFixo(Totais, 44, "0,00"),    {Totais, 80, "DESPESAS_ACESSORIAS", M},
              {Totais, 110, "VALOR_TOTAL_IPI", M}, {Totais, 138, "VALOR_TOTAL", M}};
  b.insert(b.end(), Resto.begin(), Resto.end());
  return b;
}

TBanda ContinuaCarvela(int Aviso, int Impostos, int Totais, const std::array<int, 3> &Linhas,
                       const std::array<std::array<int, 4>, 3> &Colunas, const TBanda &Resto) {
  TBanda b = {TextoFixo(Aviso, 12, "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32")};
  for (int l : {Impostos, Totais})
    for (int c : {12, 44, 80, 110, 138}) b.push_back(TextoFixo(l, c, "******"));
  static const char *const runs[3][4] = {{"****************", "**", "********", "********"},
                                         {"****************", "****************", "***", "*********"},
                                         {"***", "*****", "*******", "*******"}};
  for (size_t l = 0; l < 3; ++l)
    for (size_t k = 0; k < 4; ++k) b.push_back(TextoFixo(Linhas[l], Colunas[l][k], runs[l][k]));
  b.insert(b.end(), Resto.begin(), Resto.end());
  return b;
}

namespace {

const TFormularioDevolucao Carvela = {
    .linhas = 66, .colunas = 96, .lpp = Seis,
    .cabecalho = {TextoFixo(4, 123, "XX"),
                  {4, 144, "@NUMERO", "", 0, ajTexto, expandido},
                  {9, 2, "DESCRICAO_NATUREZA_OPERACAO", "", 40, ajCorta, comp17},
                  {9, 49, "CODIGO_NATUREZA_OPERACAO"},
                  {12, 2, "RAZAO_SOCIAL_CLIENTE"},
                  {12, 104, "@CNPJ"},
                  {12, 148, "DATA_EMISSAO"},
                  {14, 4, "ENDERECO_CLIENTE"},
                  {14, 90, "BAIRRO_CLIENTE"},
                  {14, 124, "CEP_CLIENTE"},
                  {14, 148, "DATA_ENTRADA"},
                  {16, 4, "CIDADE_CLIENTE"},
                  {16, 66, "FONE_CLIENTE"},
                  {16, 95, "UF_CLIENTE"},
                  {16, 106, "INSCRICAO_ESTADUAL_CLIENTE"}},
    .linhaItens = 20,
    .itens = {{0, 2, "CODIGO_PRODUTO", "#######", 7, ajDireita},
              {0, 12, "DESCRICAO_PRODUTO", "", 40, ajCorta},
              {0, 55, "PESO", "#,###,###.000", 12, ajDireita},
              {0, 75, "CODIGO_SITUACAO_TRIBUTARIA"},
              {0, 81, "CODIGO_UNIDADE_MEDIDA", "", 3, ajCorta},
              {0, 87, "QUANTIDADE", "00#.###", 7, ajDireita},
              {0, 100, "VALOR_UNITARIO", M, 10, ajDireita},
              {0, 120, "VALOR_TOTAL_PRODUTO", M, 10, ajDireita},
              {0, 136, "ALIQUOTA_ICMS", "#0.0"}},
    .colunaDesconto = 12, .colunaValorDesconto = 120, .colunaObservacao = 2,
    .colunaPecas = 0, .larguraPecas = 130, .limite = 0,
    .rodape = ImpostosCarvela(39, 41, {{44, 2, "RAZAO_SOCIAL_TRANSPORTADORA"},
               {44, 98, "TIPO_FRETE"},
               {44, 102, "PLACA_VEICULO", "", 0, ajTexto, comp12},
               {44, 128, "CGC_TRANSPORTADORA"},
               {46, 2, "ENDERECO_TRANSPORTADORA"},
               {46, 82, "CIDADE_TRANSPORTADORA"},
               {46, 120, "UF_TRANSPORTADORA"},
               {46, 128, "INSCRICAO_ESTADUAL_TRANSP"},
               {48, 12, "QUANTIDADE_VOLUMES"},
               {48, 20, "ESPECIE_VOLUMES"},
               TextoFixo(48, 50, "CARVELA"),
               {48, 96, "PESO_BRUTO", "#,##0.000", 9, ajDireita},
               {48, 118, "PESO_LIQUIDO", "#,##0.000", 9, ajDireita}}),
    .linhaNotas = 53, .ultimaLinhaNotas = 57, .colunaNotas = 23,
    .canhoto = {{62, 144, "@NUMERO", "", 0, ajTexto, expandido}},
    .folhas = {.linhas = 14, .linhaCorpo = 19, .linhaCorpoContinuada = 20,
               .continua = ContinuaCarvela(36, 39, 41, {44, 46, 48}, {{{2, 98, 102, 128}, {2, 82, 120, 128}, {12, 20, 116, 142}}},
                                           {{56, 2, "@FOLHA"}, {62, 144, "@NUMERO", "", 0, ajTexto, expandido}}),
               .ultimaFolha = {56, 2, "@FOLHA"}},
    .dialogo = true, .marcaPelaNota = true,
};

}  // namespace

// The chemical products' form is chosen by the companies of the returns to print; a mix is refused.
void impressao_nota_devolucao_carvela(TComponent *Tela, TRDprint *RDprint) {
  if (FormularioDasDevolucoes(Tela, {{6, 6}}, "Carvela ou produtos químicos") == 6) {
    impressao_nota_devolucao_carvela_quimica(Tela, RDprint);
    Abort();
  }
  ImprimeNotasDevolucao(Tela, RDprint, Carvela);
}
