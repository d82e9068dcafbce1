// Parvani's continuous outbound note: the place of every field, the sheets of 20 item rows
// with the total carried from one to the next.
#include "U_ImpressaoNotaSaidaParvani.h"

#include "U_ImpressaoNotaSaida.h"
#include "U_KOVRA.h"
#include "U_Utils.h"

#include <SysUtils.h>

namespace {

const char *const M = "###,###,##0.00";
constexpr int RowsPerSheet = 20;

// Prints whichever note N stands on, so one object serves the whole run and Nota has to reset what
// the last note left. Itens fixes folhas and closes the full sheets itself; Totais, Classificacoes
// and the last sheet number read folhas, so they come after it. The constructor dereferences the
// context's pointers, so RDprint and Q_Imprime_Nota must be set before it runs.
class TParvani {
public:
  TParvani(TContextoNotaFaturada &F) : F(F), P(*F.RDprint), N(*F.Q_Imprime_Nota) {}
  void Nota();

private:
  TContextoNotaFaturada &F;
  TRDprint &P;
  TQuery &N;
  // linha is the body row being written, folha counts the sheets already closed, and folhas is the
  // note's total, known once Itens has opened its query.
  int linha = 0, folha = 0, folhas = 1;
  bool suframa = false;

  QString Campo(const char *c) { return N.FieldByName(c)->AsString(); }
  QString Valor(TDataSet &d, const char *c, const char *mascara, int largura) {
    return CompletaEspacosEsquerda(FormatFloat(mascara, d.FieldByName(c)->AsFloat()), largura);
  }
  void Cabecalho(bool continuacao);
  void Parcelas();
  void Itens();
  void Asteriscos();
  void Rodape();
  void Totais();
  void Classificacoes();
};

void TParvani::Cabecalho(bool continuacao) {
  P.Imp(4, 110, "XX");
  P.Imp(4, 155, FormatFloat("000000", N.FieldByName("NOTA_SAIDA")->AsFloat()));
  P.Imp(11, 2, Campo("DESCRICAO_NATUREZA_OPERACAO").left(40));
  // 5101 prints as 5.101. The trim matters, since a leading blank would be taken for the digit
  // before the dot.
  const QString cfop = Campo("CODIGO_NATUREZA_OPERACAO").trimmed();
  P.Imp(11, 62, cfop.left(1) + "." + cfop.mid(1, 15));
  P.Imp(15, 2, Campo("NOME_CLIENTE"));
  // the foreign customer's mark differs on the first sheet, as the form has it
  const bool exterior = Campo("TIPO_PESSOA") == "E";
  P.Imp(15, 110, exterior && !continuacao ? QString("00.000.000/0000-0        0")
                                          : DocumentoCliente(Campo("TIPO_PESSOA"), Campo("CGC_CLIENTE")));
  P.Imp(15, 151, Campo("DATA_EMISSAO"));
  P.Imp(17, 2, Campo("ENDERECO_CLIENTE"));
  P.Imp(17, 90, Campo("BAIRRO_CLIENTE"));
  P.Imp(17, 130, Campo("CEP_CLIENTE"));
  P.Imp(17, 151, Campo("DATA_SAIDA"));
  P.Imp(20, 2, Campo("CIDADE_CLIENTE"));
  P.Imp(20, 75, Campo("FONE_CLIENTE"));
  P.Imp(20, 103, Campo("UF_CLIENTE"));
  P.Imp(20, 115, exterior ? QString("ISENTO") : Campo("INSCRICAO_ESTADUAL_CLIENTE"));
  // nn stands for the minutes in this mask. The hour is asked for again on every sheet, so a
  // continued one can show a later time than the first.
  P.Imp(20, 152, FormatDateTime("hh:nn:ss", RetornaDataHoraServidor()));
}

// Two to a row from row 25, as many rows as they need.
void TParvani::Parcelas() {
  TQuery &t = *F.Q_Fatura;
  t.Close();
  t.ParamByName("Sequencial_Nota_Saida")->SetValue(N.FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value());
  t.Open();
  int l = 25;
  // Counted from zero, 0 and 1 stay on row 25 and 2 opens row 26; even ones take the left half,
  // odd ones the right.
  for (int k = 0; !t.Eof(); ++k, t.Next()) {
    if (k >= 2 && k % 2 == 0) ++l;
    const bool esquerda = k % 2 == 0;
    P.Imp(l, esquerda ? 52 : 120, AlinhaDireita(FormatFloat(M, t.FieldByName("VALOR")->AsFloat()), 10));
    P.Imp(l, esquerda ? 90 : 149, t.FieldByName("DATA_VENCIMENTO")->AsString());
  }
}

// Fills the boxes that Totais writes on rows 60 to 72, so a sheet that is not the last shows no
// totals there.
void TParvani::Asteriscos() {
  const auto a = [this](int l, int c, int n) { P.Imp(l, c, ReplicaCaractere('*', n)); };
  for (int l : {60, 63})
    for (int c : {3, 40, 77, 115, 145}) a(l, c, 10);
  a(67, 3, 20), a(67, 89, 2), a(67, 105, 10), a(67, 124, 2), a(67, 135, 10);
  a(69, 3, 20), a(69, 75, 20), a(69, 124, 2), a(69, 135, 10);
  a(72, 3, 2);
  for (int c : {30, 45, 75, 105, 150}) a(72, c, 10);
}

void TParvani::Rodape() {
  P.Imp(90, 80, Campo("NOME_FANTAZIA"));
  P.Imp(90, 132, Campo("PLACA_VEICULO"));
  P.Imp(90, 151, FormatFloat("000000", N.FieldByName("NOTA_SAIDA")->AsFloat()));
}

// Closes each full sheet on the way; what is left of the last one is finished by Nota. The running
// total is not reset between sheets, so each carry holds everything since the first row.
void TParvani::Itens() {
  TQuery &i = *F.Q_Item_Nota;
  F.Q_Fatura->Close();
  i.Close();
  i.SQL()->SetText(F.Q_Item_Nota_Geral->SQL()->Text());
  i.ParamByName("SEQUENCIAL_NOTA_SAIDA")->SetValue(N.FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value());
  i.Open();
  const int linhas = i.RecordCount();
  // Rounds up: 45 rows give 64 / 20 = 3 sheets, 40 give 59 / 20 = 2, and an empty body still
  // counts as one. It is needed before the loop because the first closed sheet already prints 01 /
  // 03.
  folhas = std::max(1, (linhas + RowsPerSheet - 1) / RowsPerSheet);
  // The first sheet holds items on rows 32 to 51 and its carry on 52. A continued one, with an
  // amount to bring over, has that on 32, items on 33 to 52 and its carry on 53.
  linha = 31;
  double total = 0;
  bool transporta = false;
  int naFolha = 0, lidas = 0;
  const bool primeiraCarga =
      N.FieldByName("ORDEM_CARREGAMENTO")->AsString() == N.FieldByName("MENOR_ORDEM_CARREGAMENTO")->AsString();
  for (i.First(); !i.Eof(); i.Next()) {
    ++linha;
    if (transporta && total > 0) {
      P.ImpF(linha, 8, "DE TRANSPORTE" + ReplicaCaractere('.', 43), comp12);
      P.ImpF(linha, 65, CompletaEspacosEsquerda(FormatFloat(M, total), 10), comp12);
      transporta = false;
      ++linha;
    }
    ++naFolha;
    ++lidas;
    const int tipo = i.FieldByName("TIPO")->AsInteger();
    if (!i.FieldByName("CODIGO_PRODUTO")->IsNull()) {
      P.Imp(linha, 1, CompletaEspacosEsquerda(FormatFloat("#####", i.FieldByName("CODIGO_PRODUTO")->AsFloat()), 5));
      P.Imp(linha, 11, i.FieldByName("DESCRICAO")->AsString().left(27));
      P.Imp(linha, 69, Valor(i, "PESO_LIQUIDO", "##,###.000", 12));
      P.Imp(linha, 87, i.FieldByName("CODIGO_CLASSIFICACAO")->AsString().left(4));
      P.Imp(linha, 93, i.FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->AsString());
      P.Imp(linha, 100, i.FieldByName("CODIGO_UNIDADE_MEDIDA")->AsString().left(3));
      P.Imp(linha, 103, Valor(i, "QUANTIDADE", "##,###.000", 12));
      P.Imp(linha, 122, Valor(i, "VALOR_UNITARIO", M, 9));
      P.Imp(linha, 145, Valor(i, "TOTAL_ITEM", M, 10));
      if (!suframa) P.Imp(linha, 160, Valor(i, "ALIQUOTA_ICMS", "#0", 2));
    } else if (!i.FieldByName("OBSERVACAO_CORPO")->IsNull()) {
      P.ImpF(linha, 2, JuntaLinhas(i.FieldByName("OBSERVACAO_CORPO")->AsString()), comp20);
      if (i.FieldByName("DESCONTO_SUFRAMA")->AsFloat() != 0) P.Imp(linha, 65, Valor(i, "DESCONTO_SUFRAMA", M, 10));
    } else if (tipo != 3 || primeiraCarga) {
      // the seal only on the note of the load list's first loading; elsewhere a blank row
      P.Imp(linha, tipo == 3 ? 11 : 2, i.FieldByName("DESCRICAO")->AsString().left(40));
      if (i.FieldByName("TOTAL_ITEM")->AsFloat() > 0) P.Imp(linha, 65, Valor(i, "TOTAL_ITEM", M, 10));
    }
    total += i.FieldByName("TOTAL_ITEM")->AsFloat();
    // No break follows the last row: with 40 rows the second sheet is full at row 40, but lidas
    // equals linhas, so the totals still go on that sheet.
    if (naFolha < RowsPerSheet || linhas <= RowsPerSheet || lidas == linhas) continue;
    ++linha;
    P.ImpF(linha, 8, "A TRANSPORTAR" + ReplicaCaractere('.', 43), comp12);
    // One column further right and one narrower than the amount brought over, so both end on
    // column 74.
    P.ImpF(linha, 66, CompletaEspacosEsquerda(FormatFloat("##,###,##0.00", total), 9), comp12);
    transporta = true;
    // Counted before printing: everything from here to Novapagina still lands on the sheet being
    // closed.
    ++folha;
    Asteriscos();
    P.Imp(89, 153, FormatFloat("00", folha) + " / " + FormatFloat("00", folhas));
    Rodape();
    P.Novapagina();
    Cabecalho(true);
    linha = 31;
    naFolha = 0;
  }
}

void TParvani::Totais() {
  if (folhas > 1 || !F.Q_Parametros->Active()) {
    F.Q_Parametros->Close();
    F.Q_Parametros->ParamByName("empresa")->SetValue(RetornaEmpresa());
    F.Q_Parametros->Open();
  }
  F.Q_Item_Nota->Last();
  AbreFrete(F, N.FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value());
  P.Imp(60, 3, Valor(N, "BASE_ICMS", M, 10));
  P.Imp(60, 40, Valor(N, "IMPOSTO_ICMS", M, 10));
  P.Imp(60, 145, Valor(N, "TOTAL_PRODUTOS", M, 10));
  const QString frete = FreteImpresso(F, N);
  P.Imp(63, 3, CompletaEspacosEsquerda(frete, 10));
  P.Imp(63, 40, Valor(N, "DESPESAS_ACESSORIAS", M, 10));
  P.Imp(63, 110, Valor(N, "VALOR_TOTAL_IPI", M, 10));
  P.Imp(63, 145, Valor(N, "VALOR_TOTAL", M, 10));
  P.Imp(67, 2, Campo("RAZAO_SOCIAL_TRANSPORTADORA"));
  P.Imp(67, 89, Campo("TIPO_FRETE"));
  P.Imp(67, 105, Campo("PLACA_VEICULO"));
  QString cgc = Campo("CGC_TRANSPORTADORA");
  const QString tipo = Campo("TIPO_PESSOA_TRANSP");
  // a number without digits raises the conversion error
  if (cgc != "." && tipo == "J") FormataCNPJ(cgc);
  else if (cgc != "." && tipo == "F") FormataCPF(cgc);
  P.Imp(67, 135, cgc);
  P.Imp(69, 2, Campo("ENDERECO_TRANSPORTADORA"));
  P.Imp(69, 75, Campo("CIDADE_TRANSPORTADORA"));
  P.Imp(69, 124, Campo("UF_TRANSPORTADORA"));
  if (const QString ie = Campo("INSCRICAO_ESTADUAL_TRANSP"); !ie.isEmpty() && ie != "0") P.Imp(69, 135, ie);
  P.Imp(72, 6, Campo("QUANTIDADE_VOLUMES"));
  P.Imp(72, 30, Campo("ESPECIE_VOLUMES"));
  P.Imp(72, 50, Campo("MARCA"));
  if (Campo("TIPO_PESSOA") == "E") P.Imp(72, 90, Valor(N, "PESO_BRUTO", "###.00", 10));
  P.Imp(72, 150, Valor(N, "PESO_LIQUIDO", "###.00", 10));
}

// One a row, the first eight, sorted.
void TParvani::Classificacoes() {
  TQuery q(&F);
  AbreClassificacoesNota(q, N.FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value());
  // Eight rows at most: 77 to 84, or 78 to 85 when the note took more than one sheet.
  const int primeira = folhas > 1 ? 78 : 77;
  for (int k = 0; k < 8 && !q.Eof(); ++k, q.Next())
    P.Imp(primeira + k, 2,
          q.FieldByName("CODIGO_CLASSIFICACAO")->AsString() + "-" + q.FieldByName("CLASSIFICACAO_FISCAL")->AsString());
}

// One job a note, in preview; the note is marked only once it was printed from there.
void TParvani::Nota() {
  ImprimeNotaVisualizada(F, N, [&] {
    F.numero_nota_inicial = N.FieldByName("NOTA_SAIDA")->AsFloat();
    folha = 0;
    folhas = 1;
    Cabecalho(false);
    // Needs the check switched on, a SUFRAMA value and an issue date not past the validity; a note
    // issued on the last valid day still counts. Set before Itens, which then leaves out the ICMS
    // rate.
    suframa = N.FieldByName("VALIDA_SUFRAMA")->AsFloat() != 0 && !N.FieldByName("SUFRAMA")->IsNull() &&
              !(N.FieldByName("DATA_EMISSAO")->AsDateTime() > N.FieldByName("DATA_VALIDADE_SUFRAMA")->AsDateTime());
    Parcelas();
    Itens();
    Totais();
    // Itens numbers only the sheets it closes, so the last one gets its number here, as 03 / 03. A
    // one-sheet note carries none.
    if (folhas > 1) P.Imp(89, 153, FormatFloat("00", folhas) + " / " + FormatFloat("00", folhas));
    Classificacoes();
    Rodape();
  });
}

}  // namespace

// F and the pointer it holds must not be null, as both are dereferenced at once. 96 lines at eight
// to the inch make a 12 inch form, so those two settings change together. Moving N is what takes
// parvani to the next note.
void impressao_nota_saida_parvani(TComponent **F) {
  TRDprint &P = *ContextoNotaFaturada(**F).RDprint;
  P.OpcoesPreview()->SetPreview(true);
  P.SetTamanhoQteLinhas(96);
  P.SetTamanhoQteColunas(175);
  P.SetTamanhoQteLPP(Oito);
  P.SetFonteTamanhoPadrao(S20cpp);
  P.SetUsaGerenciadorImpr(true);
  TQuery &N = *ContextoNotaFaturada(**F).Q_Imprime_Nota;
  AbreNotasSelecionadas(ContextoNotaFaturada(**F));
  TParvani parvani(ContextoNotaFaturada(**F));
  for (; !N.Eof(); N.Next()) parvani.Nota();
  N.Close();
}
