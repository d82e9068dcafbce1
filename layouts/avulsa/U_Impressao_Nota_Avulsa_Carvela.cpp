// Carvela's form for stand-alone notes, and the mechanism of the group's three forms on the
// line-advance carry-over.
#include "U_Impressao_Nota_Avulsa_Carvela.h"

#include "U_ImpressaoNotaDevolucao.h"
#include "U_FormularioDasNotas.h"
#include "U_Impressao_Nota_Avulsa_Carvela_Quimica.h"
#include "U_KOVRA.h"
#include "U_ContextoImpressao.h"
#include "U_Utils.h"

#include <Dialogs.h>
#include <SysUtils.h>

namespace {

// Prints each note in two passes over its items: the first counts the lines they will take, the
// second prints them through a page breaker that carries the running total from sheet to sheet.
// The closing blocks follow on the last sheet, and the note is marked after that. Everything that
// differs between the forms sits in a TFormularioCarvela, and three public builders produce its
// header, totals and transport bands from positions alone. Two of those builders also make the
// matching asterisks for sheets that continue.
const char *const M = "###,###,##0.00";

// Four columns for each of the three transport rows, in the order TransporteCarvela reads them.
// Defined above the layout because both are initialised in order of definition.
const std::vector<int> ColunasTransporte = {2, 98, 102, 128, 2, 82, 120, 128, 12, 20, 116, 142};

// A zero switches an optional part to its other behaviour: linhaVencimentos 0 prints no due dates,
// while linhaObservacoesIcms 32 fixes a row that would otherwise depend on the last item.
const TFormularioCarvela Carvela = {
    .setup = true,
    .continuacao = {12, 20, 28, "A TRANSPORTAR....    ", 10, "DE TRANSPORTE .....  "},
    .primeiraLinha = 20, .linhasTexto = true, .pecas = 10, .quimica = false,
    .cabecalho = CabecalhoCarvela({{4, 106}, {4, 144}, {9, 2}, {9, 49}, {12, 2}, {12, 104}, {12, 148}, {14, 4}, {14, 90},
                                   {14, 124}, {14, 148}, {16, 4}, {16, 66}, {16, 95}, {16, 106}}),
    .codigo = {0, 2, "CODIGO_PRODUTO", "", 7, ajDireita}, .descricao = {0, 12, ""},
    .valores = {{0, 58, "PESO", "#####.00", 6, ajDireita}, {0, 70, "CODIGO_CLASSIFICACAO", "", 4, ajCorta},
                {0, 75, "CODIGO_SITUACAO_TRIBUTARIA"}, {0, 81, "CODIGO_UNIDADE_MEDIDA", "", 3, ajCorta},
                {0, 87, "QUANTIDADE", "00#.###", 7, ajDireita}, {0, 100, "VALOR_UNITARIO", "###,###,##0.0000", 10, ajDireita},
                {0, 120, "VALOR_TOTAL", M, 10, ajDireita}, {0, 136, "ICMS", "#0.0"}, {0, 142, "IPI", "#0.0"},
                {0, 150, "IPI_VALOR", M, 8, ajDireita}},
    .linhaObservacoesIcms = 32,
    .totais = TotaisCarvela(39, 41),
    .linhaCorpo = 35, .colunaCorpo = 2,
    .transporte = TransporteCarvela(44, 46, 48, ColunasTransporte),
    .asteriscos = Bandas(TotaisCarvela(39, 41, true), TransporteCarvela(44, 46, 48, ColunasTransporte, true)),
    .linhaTabela = 50, .linhaAposTabela = 53, .colunaTituloTabela = 2,
    .colunaAdicionais = 2, .linhaVencimentos = 0,
    .linhaClassificacao = 57, .colunasClassificacao = {2, 18, 34, 50},
    .canhoto = {{61, 30, "NOME_CLIENTE", "", 60, ajCorta, {}, "Cliente: "},
                {61, 95, "VALOR_TOTAL", M, 0, ajTexto, {}, "Valor Total: "}},
    .numeroCanhoto = {62, 142, "@NUMERO", "", 0, ajTexto, expandido},
};

// Counting and printing both take the text from here, so they measure the same string; cleaning it
// differently in one place would upset the line count.
QString Descricao(TDataSet &i) { return JuntaLinhas(RemoveCaracteresEspeciais(i.FieldByName("DESCRICAO")->AsString())); }

// Prints one note. It keeps references to the printer, the layout and the note query, so it must
// not outlive them; a fresh object is made for each note.
class TCarvela {
public:
  TCarvela(TComponent *C, TRDprint &P, const TFormularioCarvela &L, TQuery &N) : C(C), P(P), L(L), N(N) {}
  void Imprime();

private:
  TComponent *C;
  TRDprint &P;
  const TFormularioCarvela &L;
  TQuery &N;

  void Banda(const TBanda &b, TDataSet &d, int linha = 0) { ImprimeBandaNotaAvulsa(P, b, N, d, linha); }
  // With linhasTexto off every item is a product. With it on, a zero quantity, a type other than P
  // or a description above 200 characters makes it a text line: pieces of 140 characters instead
  // of 40, no values, and nothing added to the carried total.
  bool Produto(TDataSet &i, const QString &descricao) const {
    return !L.linhasTexto || (i.FieldByName("QUANTIDADE")->AsFloat() != 0 && i.FieldByName("TIPO")->AsString() == "P" &&
                              descricao.size() <= 200);
  }
  // Counts the lines an item takes, at least one even for an empty description and at most
  // L.pecas. A product with 95 characters needs 3, as 40 and 80 fall short and 120 does not. Text
  // beyond the last permitted piece is not printed.
  int Pecas(TDataSet &i, const QString &descricao) const {
    const int largura = Produto(i, descricao) ? 40 : 140;
    int k = 1;
    while (k < L.pecas && descricao.size() > k * largura) ++k;
    return k;
  }
  void Fechamento(int linha);
};

// The closing blocks below the item area (linha: the line counter after the last item).
void TCarvela::Fechamento(int linha) {
  // Without a fixed row the observations follow the items: a counter of 22 gives row 23, while 23
  // or more gives row 35.
  int l = L.linhaObservacoesIcms ? L.linhaObservacoesIcms : linha < 23 ? linha + 1 : 35;
  // The filter drops observations of groups flagged for this regime unless the customer carries
  // the flag too.
  const QString condicao = L.quimica ? "   AND (ITEM_GRUPO_ICMS.REGIME_RICMS_DECRETO_49113 = 0\n"
                                       "        OR (ITEM_GRUPO_ICMS.REGIME_RICMS_DECRETO_49113 = 1\n"
                                       "            AND CLIENTE.REGIME_RICMS_DECRETO_49113 = 1))\n"
                                     : QString();
  for (const QString &o : ObservacoesGrupoNotaAvulsa(C, N, condicao)) {
    const QString texto = JuntaLinhas(o);
    // The pieces start at 0, 139 and 298 and end at character 450; the rest is dropped. A text of
    // 300 characters takes three lines of 139, 159 and 2, and the empty test keeps short texts
    // from using up rows.
    for (const QString &peca : {texto.mid(0, 139), texto.mid(139, 159), texto.mid(298, 152)})
      if (!peca.isEmpty()) P.Imp(l++, 6, peca);
  }
  Banda(L.totais, N);
  const QString corpo = JuntaLinhas(N.FieldByName("OBSERVACOES_CORPO")->AsString());
  P.Imp(L.linhaCorpo, L.colunaCorpo, corpo.mid(0, 150));
  P.Imp(L.linhaCorpo + 1, L.colunaCorpo, corpo.mid(150, 150));
  Banda(L.transporte, N);
  linha = ImprimeTabelaIcmsNotaAvulsa(C, P, N, L.linhaTabela, {2, 11, 24, 49, 66},
                                      "Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota",
                                      L.colunaTituloTabela);
  // An unchanged row means the table printed nothing, and the additional data then begins in its
  // place. Otherwise it begins on the fixed row below, however long the table was.
  if (linha != L.linhaTabela) linha = L.linhaAposTabela;
  if (!N.FieldByName("OBSERVACOES_ADICIONAIS")->IsNull()) {
    const QString adicionais = JuntaLinhas(N.FieldByName("OBSERVACOES_ADICIONAIS")->AsString());
    P.Imp(linha, L.colunaAdicionais, adicionais.left(70));
    // Up to seven lines of 70 characters, counting the one above. From the fifth line on, the row
    // just printed must be below 57 in number: a start on row 50 can reach row 56 with all seven,
    // a start on row 53 stops after five.
    for (int k = 1; k < 7 && adicionais.size() > 70 * k && (k < 4 || linha < 57); ++k)
      P.Imp(++linha, L.colunaAdicionais, PecaTexto(adicionais, 70, k));
  }
  if (L.linhaVencimentos) P.Imp(L.linhaVencimentos, 5, VencimentosNotaCarvela(*C, N, "", "Data Vencimento: ").left(60));
  ImprimeClassificacoesNotaAvulsa(C, P, N, L.linhaClassificacao, L.colunasClassificacao);
  Banda(L.canhoto, N);
  // Kept apart from the rest of the stub because sheets that continue print the number as well,
  // through the breaker's first callback.
  Banda({L.numeroCanhoto}, N);
}

void TCarvela::Imprime() {
  // Unit '0' turns quantity and unit price into zero, which is what makes Produto treat the item
  // as text where linhasTexto is on. The outer joins keep items that have no matching product or
  // fiscal classification.
  std::unique_ptr<TQuery> i(ConsultaNotaAvulsa(
      C,
      " SELECT NS.CODIGO_PRODUTO, NS.DESCRICAO, DECODE(NS.CODIGO_UNIDADE_MEDIDA,'0',0,NS.QUANTIDADE) QUANTIDADE,\n"
      "        NS.PESO, (CASE WHEN (NS.CODIGO_UNIDADE_MEDIDA <> '0') THEN NS.VALOR_UNITARIO ELSE 0 END) VALOR_UNITARIO,\n"
      "        NS.VALOR_TOTAL, NS.INSS, NS.IRRF, NS.IPI, NS.IPI_VALOR, NS.ICMS, NS.CODIGO_SITUACAO_TRIBUTARIA,\n"
      "        NS.CODIGO_UNIDADE_MEDIDA, NS.TIPO, CF.Codigo_Classificacao, NS.IPI ALIQUOTA_IPI, NS.IPI_VALOR VALOR_IPI\n"
      "   FROM KOVRA_MAT.ITEM_NOTA_SERVICO NS, KOVRA_VEN.PRODUTO P, KOVRA_FIS.CLASSIFICACAO_FISCAL CF\n"
      "WHERE SEQUENCIAL_NOTA_SAIDA         = :SEQ_NOTA\n"
      "  AND  P.Codigo_Produto (+)         = TO_CHAR(NS.Codigo_Produto)\n"
      "  AND CF.Id_Classificacao_Fiscal(+) =  P.Id_Classificacao_Fiscal\n"
      "ORDER BY SEQUENCIAL_ITEM_NOTA_SERVICO",
      "SEQ_NOTA", N.FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsFloat()));
  // The breaker needs both counts before anything is printed: items, and printed lines. Two items
  // of one and three pieces give 2 and 4.
  int linhas = 0, todas = 0;
  for (; !i->Eof(); i->Next()) {
    ++linhas;
    todas += Pecas(*i, Descricao(*i));
  }
  Banda(L.cabecalho, N);
  // The first callback closes a sheet that continues, with asterisks where the final figures would
  // stand; the second heads the sheet after it. The first sheet's header is printed just above,
  // outside the breaker.
  TQuebraPaginaA q(
      P, L.continuacao, linhas, todas, L.primeiraLinha,
      [&] {
        Banda(L.asteriscos, N);
        Banda({L.numeroCanhoto}, N);
      },
      [&] { Banda(L.cabecalho, N); });
  // The counting pass left the query at its end, so it has to be rewound here.
  for (i->First(); !i->Eof(); i->Next()) {
    const QString descricao = Descricao(*i);
    const bool produto = Produto(*i, descricao);
    const int largura = produto ? 40 : 140;
    ++q.folha;
    Banda({L.codigo}, *i, q.linha);
    if (produto) {
      Banda(L.valores, *i, q.linha);
      // Added before the break check below, so that a sheet closing right after this item carries
      // its value.
      q.total += i->FieldByName("VALOR_TOTAL")->AsFloat();
    }
    P.Imp(q.linha, L.descricao.coluna, descricao.left(largura));
    // The first piece is already printed, hence the start at 1. The row is not advanced in this
    // loop; that is left to VerificaQuebraPagina, which runs before each further piece and once
    // after the last, so one call for each printed line. Skipping one would put two pieces on the
    // same row.
    for (int k = 1, n = Pecas(*i, descricao); k < n; ++k) {
      ++q.folha;
      q.totalLinhas += 1;
      q.VerificaQuebraPagina();
      P.Imp(q.linha, L.descricao.coluna, PecaTexto(descricao, largura, k));
    }
    q.VerificaQuebraPagina();
  }
  Fechamento(q.linha);
  // Marking comes last, so an exception while printing leaves the note unmarked.
  MarcaNotaAvulsa(C, N);
}

}  // namespace

// Needs fifteen row and column pairs in exactly the order of the fields below, as the index is not
// checked. The second pair, {4, 144} in Carvela's layout, places the number on row 4, column 144.
TBanda CabecalhoCarvela(const std::vector<std::pair<int, int>> &p) {
  const auto c = [&](size_t k) { return p[k]; };
  return {{c(0).first, c(0).second, "", "", 0, ajTexto, comp12, "XX"},
          {c(1).first, c(1).second, "@NUMERO", "", 0, ajTexto, comp12},
          {c(2).first, c(2).second, "DESCRICAO_NATUREZA_OPERACAO", "", 40, ajCorta},
          {c(3).first, c(3).second, "@CFOP"},
          {c(4).first, c(4).second, "NOME_CLIENTE"},
          {c(5).first, c(5).second, "@CNPJ"},
          {c(6).first, c(6).second, "DATA_EMISSAO"},
          {c(7).first, c(7).second, "ENDERECO_CLIENTE"},
          {c(8).first, c(8).second, "BAIRRO_CLIENTE"},
          {c(9).first, c(9).second, "CEP_CLIENTE"},
          {c(10).first, c(10).second, "DATA_SAIDA"},
          {c(11).first, c(11).second, "CIDADE_CLIENTE"},
          {c(12).first, c(12).second, "FONE_CLIENTE"},
          {c(13).first, c(13).second, "UF_CLIENTE"},
          {c(14).first, c(14).second, "@IE"}};
}

// Both branches cover the same ten boxes, two rows by five columns, but write the columns out
// separately; a column changed in one has to be changed in the other.
TBanda TotaisCarvela(int l1, int l2, bool asteriscos) {
  if (asteriscos) {
    TBanda b;
    for (int l : {l1, l2})
      for (int c : {12, 44, 80, 110, 138}) b.push_back(TextoFixo(l, c, "******"));
    return b;
  }
  return {{l1, 12, "BASE_ICMS", M},        {l1, 44, "IMPOSTO_ICMS", M},       TextoFixo(l1, 80, "0,00"),
          TextoFixo(l1, 110, "0,00"),      {l1, 138, "TOTAL_PRODUTOS", M},    {l2, 12, "FRETE", M},
          TextoFixo(l2, 44, "0,00"),       {l2, 80, "DESPESAS_ACESSORIAS", M}, {l2, 110, "VALOR_TOTAL_IPI", M},
          {l2, 138, "VALOR_TOTAL", M}};
}

// Needs twelve columns, four to a row. Fields and asterisks read the same entries, so moving a
// column in the vector moves both.
TBanda TransporteCarvela(int l1, int l2, int l3, const std::vector<int> &c, bool asteriscos) {
  if (asteriscos)
    return {TextoFixo(l1, c[0], "****************"), TextoFixo(l1, c[1], "**"), TextoFixo(l1, c[2], "********"),
            TextoFixo(l1, c[3], "********"), TextoFixo(l2, c[4], "****************"),
            TextoFixo(l2, c[5], "****************"), TextoFixo(l2, c[6], "***"), TextoFixo(l2, c[7], "*********"),
            TextoFixo(l3, c[8], "***"), TextoFixo(l3, c[9], "*****"), TextoFixo(l3, c[10], "*******"),
            TextoFixo(l3, c[11], "*******")};
  return {{l1, c[0], "RAZAO_SOCIAL_TRANSPORTADORA"}, {l1, c[1], "TIPO_FRETE"},
          {l1, c[2], "PLACA_VEICULO", "", 0, ajTexto, comp12}, {l1, c[3], "CGC_TRANSPORTADORA"},
          {l2, c[4], "ENDERECO_TRANSPORTADORA"}, {l2, c[5], "CIDADE_TRANSPORTADORA"}, {l2, c[6], "UF_TRANSPORTADORA"},
          {l2, c[7], "INSCRICAO_ESTADUAL_TRANSP"}, {l3, c[8], "QUANTIDADE_VOLUMES"}, {l3, c[9], "ESPECIE_VOLUMES"},
          {l3, c[10], "PESO_BRUTO", "###.000"}, {l3, c[11], "PESO_LIQUIDO", "###.000"}};
}

void ImprimeFormularioCarvela(TComponent *Chamador, TRDprint *RDprint, const TFormularioCarvela &L) {
  // Cancelling the dialog ends the run before the page is set up or any note is read. The dialog
  // belongs to the stand-alone list, which therefore has to be open.
  if (!Componente<TPrintDialog>(ListaNotaAvulsaAberta(), "PrintDialog1")->Execute()) return;
  TRDprint &P = *RDprint;
  PaginaNotaAvulsa(P, 66, 166, Seis);
  // The regime column joins the note query just for the form that sets quimica; its leading comma
  // continues the select list.
  ExecutaNotasAvulsas(Chamador, P, L.setup, [&](TQuery &N) { TCarvela(Chamador, P, L, N).Imprime(); },
                      SqlNotasAvulsas(L.quimica ? ", CLIENTE.REGIME_RICMS_DECRETO_49113" : ""));
}

void impressao_nota_avulsa_carvela(TComponent *Chamador, TRDprint *RDprint) {
  // The table pairs 6 with the Quimica form's own entry point, and is handed over before Carvela's
  // layout is printed.
  EntregaNotasAvulsas(Chamador, RDprint, {{6, impressao_nota_avulsa_carvela_quimica}});
  ImprimeFormularioCarvela(Chamador, RDprint, Carvela);
}
