// Vantero's pre-printed outbound note: the place of every field, and the hand-over by
// company to the plant layouts.
#include "U_ImpressaoNotaSaidaVantero.h"
#include "U_ImpressaoNotaSaidaZalvento.h"

#include "U_FormularioDasNotas.h"
#include "U_ImpressaoNotaSaida.h"

#include <Dialogs.h>
#include <SysUtils.h>

namespace {

// Holds the form as a constant table and prints the selected notes through the shared routine
// ImprimeNotasSaida. Before that, EntregaAsPlantas looks at which form the notes belong to and may
// run a plant's layout instead, ending the call with an exception. The order matters: the
// hand-over has to come before anything of this form is printed.
const char *const M = "###,###,##0.00";

// Moving a part means checking its neighbours. The body starts at row 33 and 20 lines end at 52,
// above the tax boxes at 56. The five title bands differ in their index, 0 to 4, and share columns
// 101, 123 and 145. The stub prints on row 86, the last one that linhas allows, so nothing can go
// below it. A text in the last position of a field is a lead-in, as in "Cliente: " before the
// name, which is cut to 60 characters.
const TLayoutNotaSaida Vantero = {
    .linhas = 86, .colunas = 160, .larguraPeca = 143, .colunaObservacao = 11, .limiteCorpo = 20, .linhaItens = 33,
    .cabecalho = {{4, 98, "@NUMERO", "", 0, ajTexto, expandido},
                  {6, 98, "", "", 0, ajTexto, {}, "XX"},
                  {12, 1, "DESCRICAO_NATUREZA_OPERACAO", "", 40, ajCorta, comp17},
                  {12, 51, "@CFOP"},
                  {16, 1, "NOME_CLIENTE"},
                  {16, 96, "@CNPJ"},
                  {16, 140, "DATA_EMISSAO"},
                  {19, 1, "ENDERECO_CLIENTE"},
                  {19, 83, "BAIRRO_CLIENTE"},
                  {19, 112, "CEP_CLIENTE"},
                  {19, 140, "DATA_SAIDA"},
                  {21, 1, "CIDADE_CLIENTE"},
                  {21, 61, "FONE_CLIENTE"},
                  {21, 89, "UF_CLIENTE"},
                  {21, 96, "@IE"},
                  {21, 140, "HORA_SAIDA"}},
    .linhaExtenso = 25, .colunaExtenso = 14,
    .titulos = {BandaTitulo(0, 101, 123, 145), BandaTitulo(1, 101, 123, 145), BandaTitulo(2, 101, 123, 145),
                BandaTitulo(3, 101, 123, 145), BandaTitulo(4, 101, 123, 145)},
    .itens = {{0, 1, "CODIGO_PRODUTO", "#######", 7},
              {0, 11, "DESCRICAO", "", 40, ajCorta},
              {0, 60, "QUANTIDADE", "00#.###", 7, ajDireita},
              {0, 69, "CODIGO_CLASSIFICACAO", "", 5, ajCorta},
              {0, 76, "CODIGO_SITUACAO_TRIBUTARIA"},
              {0, 84, "CODIGO_UNIDADE_MEDIDA", "", 3, ajCorta},
              {0, 97, "PESO_LIQUIDO", "#####.00"},
              {0, 113, "VALOR_UNITARIO", M, 10, ajDireita},
              {0, 135, "TOTAL_ITEM", M, 10, ajDireita},
              {0, 149, "ALIQUOTA_ICMS", "#0.0"}},
    .colunaTotalItem = 135,
    .impostos = {{56, 19, "BASE_ICMS", M},
                 {56, 50, "IMPOSTO_ICMS", M},
                 {56, 85, "BASE_ICMS_SUBSTITUICAO", M},
                 {56, 115, "IMPOSTO_ICMS_SUBSTITUICAO", M},
                 {56, 145, "TOTAL_PRODUTOS", M},
                 {59, 19, "@FRETE"},
                 {59, 50, "", "", 0, ajTexto, {}, "0,00"},
                 {59, 85, "DESPESAS_ACESSORIAS", M},
                 {59, 115, "VALOR_TOTAL_IPI", M},
                 {59, 145, "VALOR_TOTAL", M}},
    .transporte = {{63, 2, "RAZAO_SOCIAL_TRANSPORTADORA"},
                   {63, 95, "TIPO_FRETE"},
                   {63, 100, "PLACA_VEICULO", "", 0, ajTexto, comp12},
                   {63, 126, "CGC_TRANSPORTADORA"},
                   {65, 2, "ENDERECO_TRANSPORTADORA"},
                   {65, 90, "CIDADE_TRANSPORTADORA"},
                   {65, 120, "UF_TRANSPORTADORA"},
                   {65, 126, "INSCRICAO_ESTADUAL_TRANSP"},
                   {68, 11, "QUANTIDADE_VOLUMES"},
                   {68, 20, "ESPECIE_VOLUMES"},
                   {68, 51, "MARCA"},
                   {68, 120, "PESO_BRUTO", "###.00"},
                   {68, 146, "PESO_LIQUIDO", "###.00"}},
    .pedido = {70, 23, "", "", 0, ajTexto, {}, "Pedido No. - "},
    .produzidoPor = {71, 2, ""},
    .suframa = {73, 2, "", "", 0, ajTexto, {}, "CADASTRO SUFRAMA Nº "},
    .linhaResumo = 71, .colunasResumo = {81, 90, 103, 128, 145}, .larguraObservacaoResumo = 22,
    .linhaPauta = 72, .linhaListaPauta = 74, .primeiraPosicaoPauta = 0, .colunasPauta = {2, 26, 50},
    .linhaClassificacao = 77, .colunasClassificacao = {84, 100, 116, 132},
    .motorista = {78, 2, "", "", 80, ajCorta, {}, "Motorista: "},
    .canhoto = {{86, 36, "NOME_CLIENTE", "", 60, ajCorta, {}, "Cliente: "},
                {86, 104, "VALOR_TOTAL", M, 0, ajTexto, {}, "Valor Total: "}},
    .recibo = {}, .linhaReciboItens = 0, .reciboItens = {},
};

}  // namespace

// Either returns normally, and the caller goes on with its own layout, or leaves by exception
// after the plant's run. Code placed after the call is therefore reached only for notes of the
// form named in Formulario.
void EntregaAsPlantas(TComponent **F, const QString &Formulario) {
  // 4 selects the Zalvento layout and 5 the Mirocca one; any other result falls through to the
  // caller.
  const int formulario = PlantaDasNotas(*F, Formulario);
  // The plant layout does the whole run; nothing of this one follows.
  if (formulario == 4 || formulario == 5) {
    (formulario == 4 ? impressao_nota_saida_vantero_zalvento : impressao_nota_saida_vantero_mirocca)(F);
    // Abort raises the VCL's silent exception, which unwinds through the caller too. A plain
    // return here would let the caller print the same notes a second time on its own form.
    Abort();
  }
}

void impressao_nota_saida_vantero(TComponent **F) {
  EntregaAsPlantas(F, "Vantero");
  // Reached only when no plant layout took over the run.
  ImprimeNotasSaida(ContextoNotaFaturada(**F), Vantero);
}
