// Teluma's form for stand-alone notes: products from row 30, services from row 52, each area
// with its own running total carried to the next sheet.
#include "U_Impressao_Nota_Avulsa_Teluma.h"

#include "U_Impressao_Nota_Avulsa.h"
#include "U_KOVRA.h"
#include "U_ContextoImpressao.h"
#include "U_Utils.h"

#include <Dialogs.h>
#include <SysUtils.h>

#include <algorithm>

namespace {

// Prints notes with two item areas on the same sheet, products above and services below. An object
// is built for each note and walks two queries side by side: a pass of the main loop prints at
// most one product, then lets the service block run once the product area is full or the products
// are done. That block is also what decides to change the sheet, carrying both running totals
// over. When both queries are used up, the observations, service totals, note totals and tax
// tables go on the last sheet, and the note is marked.
const char *const M = "###,###,##0.00";

const TBanda Cabecalho = {TextoFixo(7, 102, "XX"), {5, 100, "@NUMERO", "", 0, ajTexto, expandido},
                          {12, 12, "DESCRICAO_NATUREZA_OPERACAO", "", 40, ajCorta}, {12, 58, "@CFOP"},
                          {15, 12, "NOME_CLIENTE"}, {15, 110, "@CNPJ"}, {15, 144, "DATA_EMISSAO"},
                          {17, 12, "ENDERECO_CLIENTE"}, {17, 86, "BAIRRO_CLIENTE"}, {17, 120, "CEP_CLIENTE"},
                          {17, 144, "DATA_SAIDA"}, {19, 12, "CIDADE_CLIENTE"}, {19, 80, "FONE_CLIENTE"},
                          {19, 97, "UF_CLIENTE"}, {19, 104, "@IE"}};
// The description is printed apart, at column 16 and up to 45 wide, so it ends at column 60,
// before the quantity at 64.
const TBanda Produto = {{0, 7, "CODIGO_PRODUTO", "#####", 7, ajDireita}, {0, 64, "QUANTIDADE", "00#.###", 7, ajDireita},
                        {0, 73, "CODIGO_CLASSIFICACAO", "", 4, ajCorta}, {0, 78, "CODIGO_SITUACAO_TRIBUTARIA"},
                        {0, 84, "CODIGO_UNIDADE_MEDIDA", "", 3, ajCorta}, {0, 91, "PESO", "#####.00", 6, ajDireita},
                        {0, 104, "VALOR_UNITARIO", M, 9, ajDireita}, {0, 125, "VALOR_TOTAL", M, 10, ajDireita},
                        {0, 139, "ICMS", "#0"}, {0, 144, "IPI", "#0.0"}};
// The service text goes between these fields: 80 characters from column 20 end at 99, before the
// unit value at 108.
const TBanda Servico = {{0, 8, "QUANTIDADE", "00#.###", 7, ajDireita}, {0, 108, "VALOR_UNITARIO", M, 9, ajDireita},
                        {0, 125, "VALOR_TOTAL", M, 10, ajDireita}};
const TBanda Totais = {{66, 23, "BASE_ICMS", M}, {66, 52, "IMPOSTO_ICMS", M}, TextoFixo(66, 83, "0,00"),
                       TextoFixo(66, 111, "0,00"), {66, 141, "TOTAL_PRODUTOS", M}, {68, 23, "@FRETE"},
                       TextoFixo(68, 52, "0,00"), {68, 83, "DESPESAS_ACESSORIAS", M}, {68, 111, "VALOR_TOTAL_IPI", M},
                       {68, 141, "VALOR_TOTAL", M}, {71, 12, "RAZAO_SOCIAL_TRANSPORTADORA"}, {71, 93, "TIPO_FRETE"},
                       {71, 98, "PLACA_VEICULO"}, {71, 130, "CGC_TRANSPORTADORA"}, {73, 12, "ENDERECO_TRANSPORTADORA"},
                       {73, 87, "CIDADE_TRANSPORTADORA"}, {73, 114, "UF_TRANSPORTADORA"},
                       {73, 133, "INSCRICAO_ESTADUAL_TRANSP"}, {75, 15, "QUANTIDADE_VOLUMES"}, {75, 30, "ESPECIE_VOLUMES"},
                       {75, 116, "PESO_BRUTO", "###.000"}, {75, 141, "PESO_LIQUIDO", "###.000"}};
// The sheet left behind voids its own service totals and totals blocks.
const TBanda AsteriscosServicos = {TextoFixo(56, 144, "**********"), TextoFixo(59, 144, "**********"),
                                   TextoFixo(62, 144, "**********")};
// The same ten positions as the amounts of rows 66 and 68 in the totals band; the carrier's rows
// are left blank on a sheet that is not the last.
const TBanda Asteriscos = {TextoFixo(66, 23, "**********"),  TextoFixo(66, 52, "**********"), TextoFixo(66, 83, "**********"),
                           TextoFixo(66, 111, "**********"), TextoFixo(66, 141, "**********"), TextoFixo(68, 23, "**********"),
                           TextoFixo(68, 52, "**********"),  TextoFixo(68, 83, "**********"), TextoFixo(68, 111, "**********"),
                           TextoFixo(68, 141, "**********")};

// Takes P for products or S for services. Just the products read the fiscal classification;
// services get a constant 0. The outer joins keep items whose code is not in the product table. A
// unit of 0 blanks out quantity and unit value but not the total, which still enters the sums.
QString Itens(char tipo) {
  return QString(" SELECT NS.SEQUENCIAL_ITEM_NOTA_SERVICO, NS.CODIGO_PRODUTO, 'I' TIPO, NS.DESCRICAO,\n"
                 "        DECODE(NS.CODIGO_UNIDADE_MEDIDA,'0',0,NS.QUANTIDADE) QUANTIDADE, NS.PESO,\n"
                 "        (CASE WHEN (NS.CODIGO_UNIDADE_MEDIDA <> '0') THEN NS.VALOR_UNITARIO ELSE 0 END) VALOR_UNITARIO,\n"
                 "        NS.VALOR_TOTAL, NS.INSS, NS.IRRF, NS.IPI, NS.IPI_VALOR, NS.ICMS, NS.CODIGO_SITUACAO_TRIBUTARIA,\n"
                 "        NS.CODIGO_UNIDADE_MEDIDA, %1 CODIGO_CLASSIFICACAO\n"
                 "   FROM KOVRA_MAT.ITEM_NOTA_SERVICO NS, KOVRA_VEN.PRODUTO P, KOVRA_FIS.CLASSIFICACAO_FISCAL CF\n"
                 "  WHERE NS.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA\n"
                 "    AND P.CODIGO_PRODUTO (+) = TO_CHAR(NS.CODIGO_PRODUTO)\n"
                 "    AND CF.ID_CLASSIFICACAO_FISCAL (+) = P.ID_CLASSIFICACAO_FISCAL\n"
                 "  AND NS.TIPO = '%2' \n"
                 "  ORDER BY NS.SEQUENCIAL_ITEM_NOTA_SERVICO")
      .arg(tipo == 'P' ? "CF.CODIGO_CLASSIFICACAO" : "'0'")
      .arg(tipo);
}

QString Descricao(TDataSet &i) { return JuntaLinhas(RemoveCaracteresEspeciais(i.FieldByName("DESCRICAO")->AsString())); }

// Holds the printing state of a single note. The counters and totals start from their initial
// values and are never reset for another note, so each note needs a new object.
class TTeluma {
public:
  TTeluma(TComponent *C, TRDprint &P, TQuery &N) : C(C), P(P), N(N) {}
  void Imprime();

private:
  TComponent *C;
  TRDprint &P;
  TQuery &N;
  std::unique_ptr<TQuery> p, s;
  // The next free row of each area and the lines already used in it on this sheet. Products start
  // at row 30 on the first sheet because the titles take rows 26 to 29.
  int linhaP = 30, linhaS = 52, folhaP = 0, folhaS = 0;
  // contagem is an allowance worked out from the text lengths, not an exact number of rows; it
  // decides when the last product may print.
  int contagem = 0, restantes = 0;
  bool servicos = false;
  // These run over the whole note and survive a change of sheet, so the carried amounts are
  // cumulative.
  double totalP = 0, totalS = 0, retido = 0;
  // What is still to print of the current service's description. Empty means that the next pass
  // starts a new service.
  QString pendente;
  bool retencaoImpressa = false;  // of the current service, whatever the passes it takes
  bool progresso = false;         // the last pass of the item loop printed or changed sheet

  void Banda(const TBanda &b, TDataSet &d, int linha = 0) { ImprimeBandaNotaAvulsa(P, b, N, d, linha); }
  void ImprimeItens();
  void Quebra();
};

// The service block of the sheet, once its product area is full or the products are done; then
// the sheet changes when anything is left.
void TTeluma::ImprimeItens() {
  // Called after each product and before each further description row; it does nothing while there
  // are products to come and fewer than ten lines are used.
  if (p->Eof() || folhaP >= 10) {
    folhaS = 0;
    while (!s->Eof() && folhaS <= 4) {
      // One service is kept back while products remain, so the service area does not run out
      // before the product area does.
      if (!p->Eof() && restantes == 1) break;
      ++folhaS;
      progresso = true;
      // Only a new service prints its amounts and enters the total. When the text was cut by a
      // change of sheet, this is skipped and the rest of the description simply goes on.
      if (pendente.isEmpty()) {
        totalS += s->FieldByName("VALOR_TOTAL")->AsFloat();
        Banda(Servico, *s, linhaS);
        pendente = Descricao(*s);
        retencaoImpressa = false;
      }
      P.Imp(linhaS, 20, pendente.left(80));
      pendente.remove(0, 80);
      if (pendente.size() >= 2) {
        // The fifth line was just used, so there is no row for a second piece. Leaving here keeps
        // the text in pendente and the cursor on this service, and the next sheet resumes from
        // there.
        if (folhaS == 5) break;
        ++linhaS;
        ++folhaS;
        P.Imp(linhaS, 20, RemoveAcentos(pendente.left(80)));
        pendente.remove(0, 80);
      }
      const double irrf = s->FieldByName("IRRF")->AsFloat();
      if (irrf > 0 && !retencaoImpressa) {
        ++linhaS;
        // A running sum over the services: with 2% on 1000 and then on 2000, the first line shows
        // 20 and the second 60.
        retido += irrf / 100 * s->FieldByName("VALOR_TOTAL")->AsFloat();
        P.ImpF(linhaS, 8, "Imposto de Renda Retido na Fonte " + FormatFloat("#0", irrf) + "% : " + FormatFloat(M, retido),
               comp12);
        retencaoImpressa = true;
      }
      // The cursor moves on only when the whole description is out; a text of 200 characters takes
      // two passes, 160 and then 40.
      if (pendente.isEmpty()) s->Next();
      ++linhaS;
      --restantes;
    }
    // Anything left in either query or in the pending text needs another sheet; otherwise the
    // totals go on this one.
    if (!(p->Eof() && s->Eof() && pendente.isEmpty())) Quebra();
  }
}

void TTeluma::Quebra() {
  progresso = true;
  // The carried totals must go out at the current rows before the page changes and the rows are
  // reset.
  if (totalP > 0) P.Imp(linhaP, 28, "A TRANSPORTAR....    " + FormatFloat("##,###,##0.00", totalP));
  if (totalS > 0) P.Imp(linhaS, 28, "A TRANSPORTAR....    " + FormatFloat("##,###,##0.00", totalS));
  if (restantes > 0 || totalS > 0) Banda(AsteriscosServicos, N);
  Banda(Asteriscos, N);
  P.ImpF(69, 71, FormatFloat("000000", N.FieldByName("NOTA_SAIDA")->AsFloat()), expandido);
  P.Novapagina();
  Banda(Cabecalho, N);
  P.Imp(19, 114, FormatDateTime("hh:nn:ss", RetornaDataHoraServidor()));
  // No titles print on a continuation sheet, so the products begin at row 26 instead of 30.
  linhaP = 26;
  linhaS = 52;
  folhaP = folhaS = 0;
  if (totalP > 0) {
    P.Imp(linhaP, 8, "DE TRANSPORTE ..... " + FormatFloat(M, totalP));
    // The carried total uses up one of the ten lines, which leaves nine for products on this
    // sheet.
    folhaP = 1;
    ++linhaP;
  }
  if (totalS > 0) {
    P.Imp(linhaS, 2, "DE TRANSPORTE ..... " + FormatFloat(M, totalS));
    folhaS = 1;
    ++linhaS;
  }
}

void TTeluma::Imprime() {
  const QVariant nota = N.FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsFloat();
  p.reset(ConsultaNotaAvulsa(C, Itens('P'), "SEQ_NOTA", nota));
  s.reset(ConsultaNotaAvulsa(C, Itens('S'), "SEQ_NOTA", nota));
  for (; !p->Eof(); p->Next()) {
    const int n = int(p->FieldByName("DESCRICAO")->AsString().size());
    // A product counts one, and a long text adds its rows of 45, four at most: 100 characters give
    // (100 + 44) / 45 = 3, so 4 in all.
    contagem += 1 + (n > 45 ? std::min((n + 44) / 45, 4) : 0);
  }
  for (; !s->Eof(); s->Next(), ++restantes) {
    servicos = true;
    const int n = int(s->FieldByName("DESCRICAO")->AsString().size());
    contagem += n > 45 ? (n + 44) / 45 : 0;
  }
  p->First();
  s->First();
  Banda(Cabecalho, N);
  const std::unique_ptr<TQuery> t = TitulosNotaAvulsa(N);
  // Four titles at most, one per column; further ones are not printed.
  for (int k = 0; k < 4 && !t->Eof(); ++k, t->Next()) {
    const int coluna = std::vector<int>{59, 85, 113, 139}[size_t(k)];
    P.Imp(26, coluna, AlinhaDireita(t->FieldByName("NUMERO_TITULO")->AsString(), 20));
    P.Imp(28, coluna, AlinhaDireita(t->FieldByName("DATA_VENCIMENTO")->AsString(), 20));
    P.Imp(29, coluna, AlinhaDireita(FormatFloat(M, t->FieldByName("VALOR")->AsFloat()), 20));
  }
  bool preso = false;  // a product held back in the last pass, which made no progress
  while (!p->Eof() || !s->Eof() || !pendente.isEmpty()) {
    progresso = false;
    // A product prints while the allowance is above one. Its last unit waits as long as more than
    // twelve services are left, unless the previous pass got nowhere.
    if (!p->Eof() && (contagem > 1 || (contagem == 1 && restantes <= 12) || preso)) {
      progresso = true;
      totalP += p->FieldByName("VALOR_TOTAL")->AsFloat();
      Banda(Produto, *p, linhaP);
      ++folhaP;
      const QString descricao = Descricao(*p);
      P.Imp(linhaP, 16, descricao.left(45));
      for (int k = 1; k < 4 && descricao.size() > 45 * k; ++k) {
        ++linhaP;
        ++folhaP;
        // May change the sheet and reset linhaP, so the piece has to be printed after this call,
        // at the row it leaves.
        ImprimeItens();
        P.Imp(linhaP, 16, PecaTexto(descricao, 45, k));
      }
      // Must come before the call that follows the block: once the last product is passed, the
      // service block can see the end of the query and run.
      p->Next();
      ++linhaP;
      --contagem;
    }
    ImprimeItens();
    // No pass can print the last product while more than twelve services wait: it prints now.
    preso = !progresso;
  }
  ++linhaP;
  int observacoes = 0;
  // Prints up to n pieces of 133 characters and counts the rows used; empty pieces take no row.
  // The body text gets two, so 266 characters, and each tax-group observation three.
  const auto pecas = [&](const QString &texto, int n) {
    for (int k = 0; k < n; ++k)
      if (const QString peca = PecaTexto(texto, 133, k); !peca.isEmpty()) {
        P.Imp(linhaP++, 16, peca);
        ++observacoes;
      }
  };
  pecas(JuntaLinhas(N.FieldByName("OBSERVACOES_CORPO")->AsString()), 2);
  for (const QString &o : ObservacoesGrupoNotaAvulsa(C, N)) pecas(JuntaLinhas(o), 3);
  if (observacoes > 20) LimiteItensNotaAvulsa();
  // The flag was set while counting, because the service cursor is already at its end here. The
  // three values go in the boxes that earlier sheets fill with asterisks.
  if (servicos) {
    std::unique_ptr<TQuery> total(ConsultaNotaAvulsa(
        nullptr,
        "SELECT SUM(I.valor_total) valor_total_servico,       MAX(I.iss) aliquota_iss\n"
        "  FROM KOVRA_MAT.ITEM_NOTA_SERVICO I WHERE I.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA AND I.TIPO = 'S'",
        "SEQUENCIAL_NOTA_SAIDA", nota));
    std::unique_ptr<TQuery> iss(ConsultaNotaAvulsa(nullptr,
                                                   "SELECT SUM(NVL(IMPOSTO_DEBITADO,0)) Valor_ISS FROM KOVRA_FIS.TRIBUTACAO_SAIDA\n"
                                                   " WHERE SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA AND CODIGO_TIPO_IMPOSTO = 11",
                                                   "SEQUENCIAL_NOTA_SAIDA", nota));
    P.Imp(56, 144, CompletaEspacosEsquerda(FormatFloat("#0.0", total->FieldByName("ALIQUOTA_ISS")->AsFloat()), 10));
    P.Imp(59, 144, CompletaEspacosEsquerda(FormatFloat(M, iss->FieldByName("VALOR_ISS")->AsFloat()), 10));
    P.Imp(62, 144, CompletaEspacosEsquerda(FormatFloat(M, total->FieldByName("VALOR_TOTAL_SERVICO")->AsFloat()), 10));
  }
  Banda(Totais, N);
  // The row counter is reused for the foot of the form: six pieces of 70 characters take at most
  // rows 78 to 83 and end at column 81, left of the tax table at 93.
  linhaP = 78;
  if (!N.FieldByName("OBSERVACOES_ADICIONAIS")->IsNull()) {
    const QString adicionais = JuntaLinhas(N.FieldByName("OBSERVACOES_ADICIONAIS")->AsString());
    for (int k = 0; k < 6; ++k)
      if (const QString peca = PecaTexto(adicionais, 70, k); !peca.isEmpty()) P.Imp(linhaP++, 12, peca);
  }
  ImprimeTabelaIcmsNotaAvulsa(C, P, N, 78, {93, 97, 111, 129, 146},
                              "Nat. Op. Base Calc. ICMS             Valor do ICMS  Aliquota", 92);
  ImprimeClassificacoesNotaAvulsa(C, P, N, 85, {91, 107, 123, 139});
  // Comes last, so an error raised while printing the note leaves it unmarked.
  MarcaNotaAvulsa(C, N);
}

}  // namespace

void impressao_nota_avulsa_teluma(TComponent *Chamador, TRDprint *RDprint) {
  // Cancelling the dialog returns before the printer is set up, so nothing is printed or marked.
  // The open list must own a dialog of this name, as the result is used directly.
  if (!Componente<TPrintDialog>(ListaNotaAvulsaAberta(), "PrintDialog1")->Execute()) return;
  TRDprint &P = *RDprint;
  PaginaNotaAvulsa(P, 100, 165, Oito);
  P.OpcoesPreview()->SetPreview(true);
  ExecutaNotasAvulsas(Chamador, P, false, [&](TQuery &N) { TTeluma(Chamador, P, N).Imprime(); });
}
