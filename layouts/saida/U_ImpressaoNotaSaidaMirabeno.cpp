// Mirabeno's outbound note: continuation sheets with the carried total.
#include "U_ImpressaoNotaSaidaMirabeno.h"

#include "U_Datamodule_Library.h"
#include "U_ImpressaoNotaSaida.h"
#include "U_KOVRA.h"
#include "U_Utils.h"

#include <Dialogs.h>
#include <SysUtils.h>

#include <cmath>

namespace {

// The zeros in the mask keep one whole digit and two decimals, so a nil amount prints as a figure
// instead of leaving its box blank.
const char *const M = "###,###,##0.00";

// Fills the width with 0 and the adjustment with ajTexto, so fields built here print at their full
// length. A field that needs cutting or a fixed prefix is written out in braces instead.
TCampoNota C(int linha, int coluna, const char *campo, const char *formato = "", TFonteSet fonte = {}) {
  return {linha, coluna, campo, formato, 0, ajTexto, fonte};
}

// The header of every sheet ("@NUMERO", "@CFOP", "@CNPJ" and "@IE" computed; the issue date
// moves two columns on continuation sheets).
const TBanda Cabecalho = {
    {3, 103, "", "", 0, ajTexto, comp12, "XX"},
    C(3, 144, "@NUMERO", "", expandido),
    {8, 1, "DESCRICAO_NATUREZA_OPERACAO", "", 40, ajCorta, comp17},
    C(8, 56, "@CFOP"),
    C(11, 1, "NOME_CLIENTE"),
    C(11, 104, "@CNPJ"),
    C(13, 1, "ENDERECO_CLIENTE"),
    C(13, 80, "BAIRRO_CLIENTE"),
    C(13, 124, "CEP_CLIENTE"),
    C(13, 146, "DATA_SAIDA"),
    C(15, 1, "CIDADE_CLIENTE"),
    C(15, 66, "FONE_CLIENTE"),
    C(15, 97, "UF_CLIENTE"),
    C(15, 106, "@IE"),
};

// Totals, carrier and volumes, printed once per note by Nota after its last item row. Asteriscos
// fills the same boxes on the sheets before that, so a box moved here has to move there too.
const TBanda Impostos = {
    C(42, 12, "BASE_ICMS", M), C(42, 44, "IMPOSTO_ICMS", M), TextoFixo(42, 80, "0,00"), TextoFixo(42, 110, "0,00"),
    C(42, 138, "TOTAL_PRODUTOS", M), C(44, 12, "@FRETE"), TextoFixo(44, 44, "0,00"),
    C(44, 80, "DESPESAS_ACESSORIAS", M), C(44, 110, "VALOR_TOTAL_IPI", M), C(44, 138, "VALOR_TOTAL", M),
    C(47, 1, "RAZAO_SOCIAL_TRANSPORTADORA"), C(47, 94, "TIPO_FRETE"), C(47, 102, "PLACA_VEICULO", "", comp12),
    C(47, 128, "@CGC_TRANSP"), C(49, 1, "ENDERECO_TRANSPORTADORA"), C(49, 82, "CIDADE_TRANSPORTADORA"),
    C(49, 120, "UF_TRANSPORTADORA"), C(49, 128, "INSCRICAO_ESTADUAL_TRANSP"), C(51, 5, "@VOLUMES"),
    C(51, 20, "ESPECIE_VOLUMES"), C(51, 54, "MARCA"), C(51, 116, "PESO_BRUTO", "###.00"),
    C(51, 142, "PESO_LIQUIDO", "###.00"), {52, 30, "NUMERO_PEDIDO", "", 0, ajTexto, {}, "Pedido No. - "},
};

// The marks of a continued sheet.
const TBanda Asteriscos = {
    TextoFixo(39, 12, "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32"),
    TextoFixo(42, 12, "******"), TextoFixo(42, 44, "******"), TextoFixo(42, 80, "******"), TextoFixo(42, 110, "******"),
    TextoFixo(42, 138, "******"), TextoFixo(44, 12, "******"), TextoFixo(44, 44, "******"), TextoFixo(44, 80, "******"),
    TextoFixo(44, 110, "******"), TextoFixo(44, 138, "******"), TextoFixo(47, 2, "****************"),
    TextoFixo(47, 94, "**"), TextoFixo(47, 102, "********"), TextoFixo(47, 128, "********"),
    TextoFixo(49, 2, "****************"), TextoFixo(49, 82, "****************"), TextoFixo(49, 120, "***"),
    TextoFixo(49, 128, "*********"), TextoFixo(51, 5, "***"), TextoFixo(51, 20, "*****"),
    TextoFixo(51, 116, "*******"), TextoFixo(51, 142, "*******"),
};

// Prints one note at a time from the current row of N. Nota resets the counters, prints the
// header, walks the items and ends with the totals and the foot; before each item row it calls
// VerificaQuebraPagina, which moves to the next row and, when the sheet is full, closes it and
// opens another. Bands of fields go through Valor, which finds the text, and Imprime, which places
// it. The caller closes the job after Nota and calls Marca while N is still on the same note.
class TMirabeno {
public:
  explicit TMirabeno(TContextoNotaFaturada &F) : F(F), P(*F.RDprint), N(*F.Q_Imprime_Nota) {}
  void Nota();
  void Marca();

private:
  TContextoNotaFaturada &F;
  TRDprint &P;
  TQuery &N;
  // The row last given out, the item count (which observation lines also raise) and the rows used
  // on the current sheet.
  int linha = 0, itens = 0, linhasFolha = 0;
  // Sheets of the note, sheets still to be used up by breaks, the number of the last sheet closed,
  // and the sum of the item rows printed so far.
  double folhas = 0, folhasRestantes = 0, folha = 0, total = 0;
  // Set once a carried total has been printed. That line takes a row, so later sheets hold 16 rows
  // instead of 17.
  bool transportado = false;
  // "S" from the moment a sheet is closed with its running total until that total is repeated on
  // top of the next rows.
  QString transporte = "N";

  QString Valor(const TCampoNota &c, TDataSet &d);
  void Imprime(const TCampoNota &c, int l, const QString &texto);
  void Banda(const TBanda &b, TDataSet &d) {
    for (const TCampoNota &c : b) Imprime(c, c.linha, Valor(c, d));
  }
  void CabecalhoFolha(bool primeira);
  void Rodape(int l);
  void VerificaQuebraPagina();
  void ImprimeLinhaAcumulada(QString &Texto, int &Linha, bool Fica);
  void ImprimeTextoComQuebraPagina(const QString &Texto, int &Linha);
  void ImprimeTextoQuebrado(const QString &Texto, int &Linha);
};

// Names that start with "@" are worked out here from N or F; any other name is read from the
// dataset passed in. An empty name gives empty text, which leaves just the fixed part of the field
// to print.
QString TMirabeno::Valor(const TCampoNota &c, TDataSet &d) {
  const QString campo = c.campo;
  if (campo.isEmpty()) return {};
  if (campo == "@NUMERO") return FormatFloat("000000", F.numero_nota_inicial);
  if (campo == "@CFOP") {
    const QString cfop = N.FieldByName("CODIGO_NATUREZA_OPERACAO")->AsString().trimmed();
    // Puts a point after the first digit: "5101" becomes "5.101".
    return cfop.left(1) + "." + cfop.mid(1, 15);
  }
  if (campo == "@CNPJ") {
    // The stored number is taken as bare digits and cut by position. Type "J" turns 12345678000190
    // into 12.345.678/0001-90, type "E" gets a number of zeros, and every other type gets the
    // 3-3-3-2 grouping.
    const QString tipo = N.FieldByName("TIPO_PESSOA")->AsString(), cgc = N.FieldByName("CGC_CLIENTE")->AsString();
    if (tipo == "E") return "00.000.000/0000-00";
    if (tipo == "J")
      return cgc.mid(0, 2) + "." + cgc.mid(2, 3) + "." + cgc.mid(5, 3) + "/" + cgc.mid(8, 4) + "-" + cgc.mid(12, 2);
    return cgc.mid(0, 3) + "." + cgc.mid(3, 3) + "." + cgc.mid(6, 3) + "-" + cgc.mid(9, 2);
  }
  if (campo == "@IE")
    return N.FieldByName("TIPO_PESSOA")->AsString() == "E" ? QString("ISENTO")
                                                            : N.FieldByName("INSCRICAO_ESTADUAL_CLIENTE")->AsString();
  if (campo == "@FRETE") return FreteImpresso(F, N);
  if (campo == "@CGC_TRANSP") {
    QString cgc = N.FieldByName("CGC_TRANSPORTADORA")->AsString();
    const QString tipo = N.FieldByName("TIPO_PESSOA_TRANSP")->AsString();
    // A lone point, or a carrier whose type is neither "J" nor "F", is printed as stored, without
    // punctuation.
    if (cgc == "." || (tipo != "J" && tipo != "F")) return cgc;
    return tipo == "J" ? FormataCNPJ(cgc) : FormataCPF(cgc);
  }
  // A quantity of zero leaves the box blank rather than printing 0.
  if (campo == "@VOLUMES")
    return N.FieldByName("QUANTIDADE_VOLUMES")->AsFloat() != 0 ? N.FieldByName("QUANTIDADE_VOLUMES")->AsString() : QString();
  TField *f = d.FieldByName(campo);
  // A mask makes the field numeric; without one its text is printed unchanged.
  if (*c.formato) return FormatFloat(c.formato, f->AsFloat());
  return f->AsString();
}

// The row comes as a parameter, apart from the field's own. The width cuts the text after the
// fixed prefix is joined to it, and just for ajCorta; other adjustments are not applied here.
void TMirabeno::Imprime(const TCampoNota &c, int l, const QString &texto) {
  QString t = QString(c.fixo) + texto;
  if (c.ajuste == ajCorta) t = t.left(c.largura);
  // "[]" is the text of an empty font set, so such a field prints in the job's default font.
  if (c.fonte.Text() == "[]") P.Imp(l, c.coluna, t);
  else P.ImpF(l, c.coluna, t, c.fonte);
}

// Needs numero_nota_inicial already set, because "@NUMERO" reads it. Q_Parametros is tested for
// being open and having a row, since Nota reopens it only after the items; the seal line goes on
// the first sheet alone.
void TMirabeno::CabecalhoFolha(bool primeira) {
  Banda(Cabecalho, N);
  P.Imp(11, primeira ? 146 : 148, N.FieldByName("DATA_EMISSAO")->AsString());
  if (primeira && F.Q_Parametros->Active() && !F.Q_Parametros->Eof() &&
      F.Q_Parametros->FieldByName("UTILIZA_SELO_FISCAL")->AsInteger() == 1)
    P.Imp(16, 10, "ESTA NF ACOMPANHA SELO FISCAL N. " + N.FieldByName("SELO_FISCAL")->AsString());
}

// "Cliente", "Valor Total" and the number at the foot of every sheet.
void TMirabeno::Rodape(int l) {
  // Label and name are cut to 60 characters together, so from column 40 they end at 99, before the
  // total at 105.
  P.Imp(l, 40, ("Cliente: " + N.FieldByName("NOME_CLIENTE")->AsString()).left(60));
  P.Imp(l, 105, "Valor Total: " + FormatFloat(M, N.FieldByName("VALOR_TOTAL")->AsFloat()));
  P.ImpF(l, 144, FormatFloat("000000", F.numero_nota_inicial), expandido);
}

// Runs before a row is printed and leaves linha on the row to use. With 20 items, the first 17
// fill rows 19 to 35; the 18th call prints the running total on row 36, closes sheet 01 / 02,
// restarts linha at 18, repeats the total on row 19 and leaves row 20 for the item.
void TMirabeno::VerificaQuebraPagina() {
  if (linhasFolha >= (transportado ? 16 : 17) && itens > 17) {
    transporte = "S";
    ++linha;
    P.Imp(linha, 28, "A TRANSPORTAR....    " + FormatFloat("##,###,##0.00", total));
    if (folhasRestantes != 0) {
      // The marks, sheet number and foot belong to the sheet being closed, so they must go out
      // before Novapagina; the header belongs to the new one and follows it.
      folha += 1;
      Banda(Asteriscos, N);
      P.Imp(59, 2, "Folha " + FormatFloat("00", folha) + " / " + FormatFloat("00", folhas) + " - Continua...");
      Rodape(63);
      P.Novapagina();
      CabecalhoFolha(false);
      linha = 18;
      folhasRestantes -= 1;
      linhasFolha = 0;
    }
  }
  ++linha;
  // Clearing transporte makes the carried line print once per break. It takes a row of its own,
  // hence the second advance of linha.
  if (transporte == "S" && total > 0) {
    P.Imp(linha, 10, "DE TRANSPORTE .....  " + FormatFloat(M, total));
    transportado = true;
    transporte = "N";
    ++linha;
  }
}

// With Fica the caller has already moved to the row, as VerificaQuebraPagina does; without it the
// row is advanced here. Empty text prints nothing and leaves Linha alone.
void TMirabeno::ImprimeLinhaAcumulada(QString &Texto, int &Linha, bool Fica) {
  if (Texto.isEmpty()) return;
  if (!Fica) ++Linha;
  P.Imp(Linha, 1, Texto);
  Texto.clear();
}

// Linha is the member linha itself, passed by reference, so the row changes made by
// VerificaQuebraPagina are seen here as well. Passing a copy would leave the text on the old row
// after a sheet break.
void TMirabeno::ImprimeTextoComQuebraPagina(const QString &Texto, int &Linha) {
  if (Texto.isEmpty()) return;
  // Takes back the advance the item loop made for this row, because each line below advances
  // again. If the loop gave row 22, this goes to 21 and the first line still prints on 22.
  --Linha;
  QString acumulado;
  for (const QChar c : Texto) {
    // A carriage return ends a line and the line feed is dropped, so a CR LF pair counts once.
    // Each ended line counts as a row of the sheet and as an item, so long text can also lead to a
    // sheet break.
    if (c == '\r') {
      VerificaQuebraPagina();
      ++linhasFolha;
      ++itens;
      ImprimeLinhaAcumulada(acumulado, Linha, true);
    } else if (c != '\n') {
      acumulado += c;
    }
  }
  // What follows the last carriage return has had no break check, so it is counted here and
  // advances the row itself.
  if (!acumulado.isEmpty()) ++linhasFolha;
  ImprimeLinhaAcumulada(acumulado, Linha, false);
}

// Prints at most three pieces of 152 characters; text past 456 is left out. Linha moves by the
// pieces printed: 200 characters give rows of 152 and 48 and an advance of two.
void TMirabeno::ImprimeTextoQuebrado(const QString &Texto, int &Linha) {
  const QString t = JuntaLinhas(Texto);
  for (int i = 0; i < 3; ++i)
    if (const QString peca = t.mid(i * 152, 152); !peca.isEmpty()) P.Imp(Linha++, 1, peca);
}

// Printed with the parameters' series (or "1"); the number, titles and sequence stay.
void TMirabeno::Marca() {
  TQuery p(&F);
  p.SetDatabaseName("Data_Base");
  p.SQL()->SetText("select /*PRG#7592*/ controla_numeracao_nota, serie from kovra_ven.parametros \n where codigo_empresa = :empresa ");
  p.ParamByName("empresa")->SetValue(N.FieldByName("CODIGO_EMPRESA")->Value());
  p.Open();
  // With no parameter row, or with the numbering switch at zero, the series falls back to "1".
  const bool controla = !p.Eof() && p.FieldByName("controla_numeracao_nota")->AsFloat() != 0;
  TQuery a(&F);
  a.SetDatabaseName("Data_Base");
  // Both updates and the COMMIT travel in one block, so note and order are committed together,
  // along with anything else pending in the same database session.
  a.SQL()->SetText(" BEGIN \n UPDATE /*PRG#7592*/ KOVRA_MAT.NOTA_SAIDA \n    SET SITUACAO = 'I', \n        SERIE    = :serie  \n"
                   "  WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida; \n UPDATE /*PRG#7592*/ KOVRA_VEN.PEDIDO \n"
                   "    SET DATA_IMPRESSAO_NOTA = SYSDATE \n  WHERE SEQUENCIAL_PEDIDO = :sequencial_pedido; \n COMMIT; \n END; ");
  a.ParamByName("serie")->SetValue(controla ? p.FieldByName("serie")->AsString() : QString("1"));
  // These keys come from the current row of N, so Marca has to run before N moves on.
  a.ParamByName("sequencial_nota_saida")->SetValue(N.FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value());
  a.ParamByName("sequencial_pedido")->SetValue(N.FieldByName("SEQUENCIAL_PEDIDO")->Value());
  a.ExecSQL();
}

void TMirabeno::Nota() {
  const QVariant sequencial = N.FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value();
  P.Abrir();
  // Set before the header, as both "@NUMERO" and the foot print it.
  F.numero_nota_inicial = N.FieldByName("NOTA_SAIDA")->AsFloat();
  CabecalhoFolha(true);

  TQuery &i = *F.Q_Item_Nota;
  i.Close();
  // The text is replaced while the query is closed, and before the parameter is set, because the
  // parameter belongs to the new text.
  i.SQL()->SetText(F.Q_Item_Nota_Frig->SQL()->Text());
  i.ParamByName("SEQUENCIAL_NOTA_SAIDA")->SetValue(sequencial);
  i.Open();
  itens = 0;
  // The rows are counted by walking the query, since the sheet total must be known before the
  // first break prints it; First then goes back for the printing pass.
  for (; !i.Eof(); i.Next()) ++itens;
  i.First();
  // One sheet per 17 rows, rounded up: 17 rows give 1, 18 give 2, and an empty note gives 0.
  folhas = itens > 0 ? std::ceil(itens / 17.0) : 0;
  folhasRestantes = folhas;
  folha = 0;
  // One above the first item row: the first call of VerificaQuebraPagina moves it to 19.
  linha = 18;
  transporte = "N";
  linhasFolha = 0;
  total = 0;
  transportado = false;
  for (; !i.Eof(); i.Next()) {
    VerificaQuebraPagina();
    // A row is one of three kinds: a product, a description with an optional amount when there is
    // neither product nor body text, or body text that may run over several rows.
    if (!i.FieldByName("CODIGO_PRODUTO")->IsNull()) {
      ++linhasFolha;
      // For items in KG the quantity goes behind the description and the net weight takes the
      // quantity column; for other units the quantity goes there, and zero is left blank.
      const bool kg = i.FieldByName("CODIGO_UNIDADE_MEDIDA")->AsString() == "KG";
      const double quantidade = i.FieldByName("QUANTIDADE")->AsFloat();
      P.Imp(linha, 2, F.RetRec(FormatFloat("#######", i.FieldByName("CODIGO_PRODUTO")->AsFloat()), 7));
      P.Imp(linha, 14, i.FieldByName("DESCRICAO")->AsString().left(40) +
                           (kg ? " - " + FormatFloat("00#.###", quantidade) : QString()));
      P.Imp(linha, 70, i.FieldByName("CODIGO_CLASSIFICACAO")->AsString().left(4));
      P.Imp(linha, 77, i.FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->AsString());
      P.Imp(linha, 85, i.FieldByName("CODIGO_UNIDADE_MEDIDA")->AsString().left(3));
      if (kg)
        P.Imp(linha, 91, CompletaEspacosEsquerda(FormatFloat("#,###,###.000", i.FieldByName("PESO_LIQUIDO")->AsFloat()), 12));
      else if (quantidade != 0)
        P.Imp(linha, 94, CompletaEspacosEsquerda(FormatFloat("00#.###", quantidade), 7));
      P.Imp(linha, 106, F.RetRec(FormatFloat("###,###,##0.0000", i.FieldByName("VALOR_UNITARIO")->AsFloat()), 10));
      P.Imp(linha, 126, F.RetRec(FormatFloat(M, i.FieldByName("TOTAL_ITEM")->AsFloat()), 10));
      P.Imp(linha, 140, FormatFloat("#0.0", i.FieldByName("ALIQUOTA_ICMS")->AsFloat()));
    } else if (i.FieldByName("OBSERVACAO_CORPO")->IsNull()) {
      ++linhasFolha;
      P.Imp(linha, 14, i.FieldByName("DESCRICAO")->AsString().left(40));
      if (i.FieldByName("TOTAL_ITEM")->AsFloat() > 0)
        P.Imp(linha, 126, F.RetRec(FormatFloat(M, i.FieldByName("TOTAL_ITEM")->AsFloat()), 10));
    } else {
      ImprimeTextoComQuebraPagina(i.FieldByName("OBSERVACAO_CORPO")->AsString(), linha);
    }
    // Added after the row is printed, so a total carried at the next break covers just the rows
    // already on paper.
    total += i.FieldByName("TOTAL_ITEM")->AsFloat();
  }

  // The observations start at a fixed row, however many items were printed.
  linha = 37;
  TQuery &o = *F.Q_Observacao;
  o.Close();
  o.SQL()->SetText(F.Q_Observacao_MetodoC->SQL()->Text());
  o.ParamByName("SEQUENCIAL_NOTA_SAIDA")->SetValue(sequencial);
  o.Open();
  // The observations print only when the products total and the ICMS base differ; the query is
  // opened either way.
  if (N.FieldByName("TOTAL_PRODUTOS")->AsFloat() != N.FieldByName("BASE_ICMS")->AsFloat())
    for (; !o.Eof(); o.Next()) ImprimeTextoQuebrado(o.FieldByName("OBSERVACAO")->AsString(), linha);
  if (folhas > 1) P.Imp(39, 12, "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32");

  F.Q_Parametros->Close();
  F.Q_Parametros->ParamByName("empresa")->SetValue(RetornaEmpresa());
  F.Q_Parametros->Open();
  i.Last();
  // Freight is opened ahead of the totals band, which asks FreteImpresso for its "@FRETE" box.
  AbreFrete(F, sequencial);
  Banda(Impostos, N);

  // A client with a state gets the ICMS summary, provided PERCENTUAL_BASE is zero; a client
  // without one gets the contract number and the order's own note in its place.
  if (!N.FieldByName("UF_CLIENTE")->AsString().isEmpty()) {
    if (F.Q_Parametros->FieldByName("PERCENTUAL_BASE")->AsFloat() == 0) {
      P.Imp(54, 1, "Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota");
      TQuery &r = *F.Q_Resumo;
      r.Close();
      r.ParamByName("SEQUENCIAL_NOTA_SAIDA")->SetValue(sequencial);
      r.Open();
      for (int l = 55; !r.Eof(); r.Next(), ++l) {
        P.Imp(l, 1, AlinhaDireita(r.FieldByName("CODIGO_NATUREZA_OPERACAO")->AsString(), 7));
        P.Imp(l, 10, AlinhaDireita(FormatFloat("#,###,##0.00", r.FieldByName("BASE_CALCULO")->AsFloat()), 12));
        P.Imp(l, 23, AlinhaEsquerda(r.FieldByName("OBSERVACAO")->AsString(), 22));
        P.Imp(l, 48, AlinhaDireita(FormatFloat("#,###,##0.00", r.FieldByName("IMPOSTO_DEBITADO")->AsFloat()), 12));
        P.Imp(l, 65, FormatFloat("##0.00", r.FieldByName("Aliquota")->AsFloat()));
      }
    }
  } else {
    TQuery q(&F);
    q.SetDatabaseName("Data_Base");
    q.SQL()->SetText("SELECT /*PRG#7592*/ KOVRA_PCP.NUMERO_CONTRATO(N.SEQUENCIAL_NOTA_SAIDA) NUMERO_CONTRATO \n"
                     "  FROM KOVRA_MAT.NOTA_SAIDA N\n WHERE N.SEQUENCIAL_NOTA_SAIDA =:seq_nota_saida");
    q.ParamByName("seq_nota_saida")->SetValue(sequencial);
    q.Open();
    P.Imp(52, 60, q.FieldByName("NUMERO_CONTRATO")->AsString());
    q.Close();
    q.SQL()->SetText(" select /*PRG#7592*/ REPLACE(observacao_nota,CHR(13),'') observacao from kovra_ven.pedido \n"
                     "  where sequencial_pedido = :sequencial ");
    q.ParamByName("sequencial")->SetValue(N.FieldByName("SEQUENCIAL_PEDIDO")->Value());
    q.Open();
    const QString obs = q.Eof() ? QString() : JuntaLinhas(RemoveCaracteresEspeciais(q.FieldByName("observacao")->AsString()));
    // Up to 79 characters fit one row; longer text is cut into at most five pieces, so 200
    // characters print as 79, 79 and 42 on rows 54 to 56.
    if (obs.size() <= 79) P.Imp(54, 1, obs);
    else
      for (int k = 0; k < 5; ++k)
        if (const QString peca = obs.mid(k * 79, 79); !peca.isEmpty()) P.Imp(54 + k, 1, peca);
    linha = 58;
  }
  // The last sheet carries the total on both sides, as in 02 / 02; a note of one sheet is not
  // numbered.
  if (folhas > 1) P.Imp(linha, 2, "Folha " + FormatFloat("00", folhas) + " / " + FormatFloat("00", folhas));

  ++linha;
  TQuery q(&F);
  AbreClassificacoesNota(q, sequencial);
  // Up to eight classifications, four across on two rows: the sixth (k = 5) goes to the second row
  // at column 18.
  const int colunas[] = {1, 18, 34, 50};
  for (int k = 0; k < 8 && !q.Eof(); ++k, q.Next())
    P.Imp(linha + k / 4, colunas[k % 4],
          q.FieldByName("CODIGO_CLASSIFICACAO")->AsString() + "-" + q.FieldByName("CLASSIFICACAO_FISCAL")->AsString());
  // Closes the last sheet; the earlier ones got their foot at the break.
  Rodape(63);
}

}  // namespace

// Each note is its own job and is marked only when the printer took it: a preview or a
// failed print leaves it as it was.
void impressao_nota_saida_mirabeno(TComponent **Form) {
  TContextoNotaFaturada &F = ContextoNotaFaturada(**Form);
  // Cancelling leaves here, before the printer settings or the query are touched.
  if (!F.PrintDialog1->Execute()) return;
  TRDprint &P = *F.RDprint;
  P.SetTamanhoQteLinhas(66);
  P.SetTamanhoQteColunas(160);
  P.SetTamanhoQteLPP(Seis);
  P.SetFonteTamanhoPadrao(S20cpp);
  P.SetUsaGerenciadorImpr(true);
  TQuery &N = *F.Q_Imprime_Nota;
  N.Close();
  N.SQL()->Clear();
  N.SQL()->SetText(F.sql_impressao);
  // The text is joined with AND, so sql_impressao must already hold a WHERE clause, and the chosen
  // notes must be in CLAUSULA_IN under key 0 before this runs.
  N.SQL()->Add(" AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM KOVRA.CLAUSULA_IN WHERE CHAVE = 0)");
  N.SQL()->Add(" ORDER BY NOTA_SAIDA.NOTA_SAIDA");
  N.Open();
  N.First();
  // One object serves the whole run; Nota resets its counters for each note.
  TMirabeno m(F);
  while (!N.Eof()) {
    m.Nota();
    // Fechar ends the job that Nota opened, and Impresso is asked only after it. Marca then reads
    // the keys from N, so Next comes last.
    F.RDprint->Fechar();
    if (F.RDprint->Impresso()) m.Marca();
    N.Next();
  }
  N.Close();
}
