// The run and note steps shared by the outbound-note layouts.
#include "U_ImpressaoNotaSaida.h"

#include "U_Datamodule_Library.h"
#include "U_KOVRA.h"
#include "U_Utils.h"

#include <Dialogs.h>
#include <QRegularExpression>
#include <cstring>
#include <SysUtils.h>
#include <Extenso.h>

namespace {

// Begins with " AND", so the text in sql_impressao it is appended to must already have a WHERE
// clause and no ORDER BY.
const char *const Chave0 = " AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM KOVRA.CLAUSULA_IN WHERE CHAVE = 0)";
const char *const Mascara = "###,###,##0.00";

// One object serves the whole run and Nota works on whichever record N stands on. The steps hand
// line, count, total and the SUFRAMA decision to each other through the members, so their order
// inside Nota matters.
class TImpressao {
public:
  // P and N are bound once to the context's printer and note query, so moving the query's cursor
  // is enough to move this object to the next note. F and L are held by reference and must outlive
  // it.
  TImpressao(TContextoNotaFaturada &F, const TLayoutNotaSaida &L) : F(F), L(L), P(*F.RDprint), N(*F.Q_Imprime_Nota) {}
  void Nota();

private:
  TContextoNotaFaturada &F;
  const TLayoutNotaSaida &L;
  TRDprint &P;
  TQuery &N;
  // linha is the sheet line in use and corpo the body lines counted so far. Itens and LinhaCorpo
  // advance linha before they print, ImprimeTextoQuebrado after, which is why some steps adjust it
  // by one at their start or end.
  int linha = 0, corpo = 0;
  // Decided in Nota before Itens runs; it hides the ICMS rate there and chooses between SUFRAMA
  // code and ICMS summary in DadosAdicionais.
  bool suframa = false;
  double total = 0;  // running total carried from sheet to sheet

  // A limit above zero is the switch to continuation sheets: rows then go through Transporte and
  // the fixed body limit of Observacoes does not apply.
  bool Continua() const { return L.continuacao.limite > 0; }
  void Cabecalho();
  void Transporte();
  void LinhaCorpo();
  void ObservacoesContinuas();
  void AbreObservacoes();

  QString Valor(const TCampoNota &c, TDataSet &d) const;
  void Imprime(const TCampoNota &c, int linhaCampo, const QString &texto);
  void Banda(const TBanda &b, TDataSet &d, int linhaBanda = 0);
  void ImprimeTextoQuebrado(const QString &Texto);
  void ImprimeLinhasTexto(const QString &Texto);
  void Numera();
  void RenumeraTitulos();
  void Fatura();
  void Itens();
  void Observacoes();
  void Impostos();
  void DadosAdicionais();
  void Recibo();
  void Marca();
};

}  // namespace

// An exempt person gets the zero mask whatever number is registered; the other types are cut by
// DocumentoCortado.
QString DocumentoCliente(const QString &tipo, const QString &cgc) {
  if (tipo == "E") return "00.000.000/0000-00";
  return DocumentoCortado(tipo, cgc);
}

// Fourteen digits such as 11222333000144 become 11.222.333/0001-44 for "J". Missing digits leave
// their group short and the separators stay, so an empty number gives "../-".
QString DocumentoCortado(const QString &tipo, const QString &numero) {
  // registers keep their numbers with or without separators: the cut is of the digits
  const QString cgc = SomenteNumeros(numero);
  if (tipo == "J")
    return cgc.mid(0, 2) + "." + cgc.mid(2, 3) + "." + cgc.mid(5, 3) + "/" + cgc.mid(8, 4) + "-" + cgc.mid(12, 2);
  // Every type but "J" lands here: 11122233344 becomes 111.222.333-44.
  return cgc.mid(0, 3) + "." + cgc.mid(3, 3) + "." + cgc.mid(6, 3) + "-" + cgc.mid(9, 2);
}

// The three fields share one line. Fatura adds that line to the one where the amount in words
// ended, so it is a distance from there and not a place on the sheet, unless the words take no
// line or the form is continuous.
TBanda BandaTitulo(int linha, int numero, int vencimento, int valor) {
  return {{linha, numero, "NUMERO_TITULO"}, {linha, vencimento, "DATA_VENCIMENTO"}, {linha, valor, "VALOR", Mascara, 10, ajDireita}};
}

TBanda BandaParcela(int Linha, int Coluna, int Vencimento) {
  return {{Linha, Coluna, "NUMERO_TITULO", "", 20, ajDireita},
          {Linha + Vencimento, Coluna, "DATA_VENCIMENTO", "", 20, ajDireita},
          {Linha + 3, Coluna, "VALOR", Mascara, 20, ajDireita}};
}

// The field name stays empty, so ValorNota returns an empty text and just the fixed part prints.
TCampoNota TextoFixo(int linha, int coluna, const char *texto) { return {linha, coluna, "", "", 0, ajTexto, {}, texto}; }

// The fixed text is put in front before the width is applied, so cutting and right alignment count
// it too: a width of 10 has to hold prefix and value together.
void ImprimeCampoNota(TRDprint &P, const TCampoNota &Campo, int Linha, const QString &Texto) {
  QString t = *Campo.fixo ? QString(Campo.fixo) + Texto : Texto;
  // With ajTexto the text goes out whole, whatever width the field has.
  if (Campo.ajuste == ajCorta) t = t.left(Campo.largura);
  else if (Campo.ajuste == ajDireita) t = AlinhaDireita(t, Campo.largura);
  // A field without a font of its own prints in the form's default font.
  if (Campo.fonte.Empty()) P.Imp(Linha, Campo.coluna, t);
  else P.ImpF(Linha, Campo.coluna, t, Campo.fonte);
}

// The mask rules live in the database function, so each call costs a query. The dataset must carry
// the registration, the person type and the customer's state; DUAL returns one row, so no empty
// result has to be handled.
QString InscricaoFormatada(TDataSet &Nota) {
  TQuery q;
  q.SetDatabaseName("Data_Base");
  q.SQL()->SetText("Select kovra.formata_rg_inscricao(:inscricao, :tipo_pessoa, :uf ) INSCRICAO_ESTADUAL_CLIENTE From DUAL ");
  q.ParamByName("inscricao")->SetValue(Nota.FieldByName("INSCRICAO_ESTADUAL_CLIENTE")->AsString());
  q.ParamByName("tipo_pessoa")->SetValue(Nota.FieldByName("TIPO_PESSOA")->AsString());
  q.ParamByName("uf")->SetValue(Nota.FieldByName("UF_CLIENTE")->AsString());
  q.Open();
  return q.FieldByName("INSCRICAO_ESTADUAL_CLIENTE")->AsString();
}

// Pads but does not cut: "12,5" to 7 gets three spaces in front, while a text longer than n comes
// back whole and may run past its column.
QString CompletaEspacosEsquerda(const QString &Texto, int n) {
  return Texto.size() >= n ? Texto : QString(n - Texto.size(), ' ') + Texto;
}

// Unlike its left-hand counterpart this one also cuts, so the result has exactly n characters:
// with n 4, "AB" gains two spaces and "ABCDEF" becomes "ABCD".
QString CompletaEspacosDireita(const QString &Texto, int n) { return (Texto + QString(qMax(0, n - int(Texto.size())), ' ')).left(n); }

// Crosses out the totals of a sheet that is not the last, sparing the carried total when it falls
// on the same line. With colunaTransporte 50 and Largura 40 the total fills columns 50 to 89: five
// asterisks at column 45 or at 90 print, at 46 they are skipped.
void ImprimeAsteriscosTotais(TRDprint &P, const TContinuacao &C, int Linha, int Largura) {
  for (const TCampoNota &a : C.asteriscos)
    if (a.linha != Linha || a.coluna + int(strlen(a.fixo)) <= C.colunaTransporte ||
        a.coluna >= C.colunaTransporte + Largura)
      P.Imp(a.linha, a.coluna, a.fixo);
}

// Call it with Linha already on the line of the row about to print and Total without that row. If
// the sheet is full, the carried total takes that line and the row moves to the new sheet; on
// return Linha is where the row goes. Cabecalho must set Linha back to the line before the body.
void ImprimeTransporte(TRDprint &P, const TContinuacao &C, int &Linha, int &Corpo, double Total, bool Forca,
                       const std::function<void()> &Cabecalho) {
  // Either limit breaks the sheet, the count or the line. With limite 20 the twentieth body line
  // still prints here and the twenty-first starts a new sheet.
  if (!Forca && Corpo <= C.limite && Linha <= C.ultimaLinhaCorpo) return;
  const QString transportar = "A TRANSPORTAR....           " + FormatFloat("##,###,##0.00", Total);
  P.Imp(Linha, C.colunaTransporte, transportar);
  ImprimeAsteriscosTotais(P, C, Linha, int(transportar.size()));
  P.Novapagina();
  // The callback changes the caller's line, which Linha refers to. If it sets 20, the
  // brought-forward total prints on 21 and the waiting row on 22.
  Cabecalho();
  ++Linha;
  P.Imp(Linha, C.colunaTransporte, "DE TRANSPORTE....           " + FormatFloat("##,###,##0.00", Total));
  // The brought-forward line and the waiting row both count as body lines of the new sheet.
  Corpo = 2;
  ++Linha;
}

// Linha is a reference to the caller's own variable, which Avanca must move; it is read again for
// each piece. A copy would print all pieces on one line.
void ImprimeLinhasTexto(TRDprint &P, const int &Linha, int Coluna, const QString &Texto, const std::function<void()> &Avanca) {
  QString t = RemoveCaracteresEspeciais(Texto);
  if (!t.contains('\r')) {
    P.Imp(Linha, Coluna, t);
    return;
  }
  // Line feeds are dropped and each piece keeps its carriage return. "A", return, line feed, "B"
  // prints two lines; a text that ends in a return still advances once and prints an empty last
  // piece.
  for (int cr; (cr = (t.remove('\n'), t.indexOf('\r'))) >= 0;) {
    P.Imp(Linha, Coluna, t.left(cr + 1));
    t = t.mid(cr + 1);
    Avanca();
  }
  P.Imp(Linha, Coluna, t);
}

// Takes the freight type from the row Q_Item_Nota stands on, so that query must be open and
// positioned first. A row without product passes a null type.
void AbreFrete(TContextoNotaFaturada &F, const QVariant &Nota) {
  TQuery &i = *F.Q_Item_Nota;
  F.Q_Frete->Close();
  F.Q_Frete->ParamByName("SEQUENCIAL_NOTA_SAIDA")->SetValue(Nota);
  F.Q_Frete->ParamByName("TIPO_FRETE")->SetValue(i.FieldByName("CODIGO_PRODUTO")->IsNull() ? QVariant()
                                                                                         : i.FieldByName("TIPO_FRETE")->Value());
  F.Q_Frete->Open();
}

// Shows "0,00" in place of the freight when the company's parameter is 0 and the freight query is
// empty or of a type other than "1". Both queries must have been opened before, as Impostos does.
QString FreteImpresso(TContextoNotaFaturada &F, TDataSet &Nota) {
  return F.Q_Parametros->FieldByName("IMPRIME_FRETE_NOTA")->AsInteger() == 0 &&
                 (F.Q_Frete->Eof() || F.Q_Frete->FieldByName("TIPO_FRETE")->AsString() != "1")
             ? QString("0,00")
             : FormatFloat(Mascara, Nota.FieldByName("FRETE")->AsFloat());
}

QString TImpressao::Valor(const TCampoNota &c, TDataSet &d) const { return ValorNota(F, c, d); }

// Names with "@" are computed from the current note or the run's context even when d is another
// query; plain names are read from d, which must have that field.
QString ValorNota(TContextoNotaFaturada &F, const TCampoNota &c, TDataSet &d) {
  TQuery &N = *F.Q_Imprime_Nota;
  const QString campo = c.campo;
  // Comes from the context, not from the record: a note being numbered now has its number stored
  // only after printing.
  if (campo == "@NUMERO") return FormatFloat("000000", F.numero_nota_inicial);
  // The first digit is split off, so "5102" prints as "5.102"; surrounding blanks are removed
  // first, or the point would fall in the wrong place.
  if (campo == "@CFOP") {
    const QString cfop = N.FieldByName("CODIGO_NATUREZA_OPERACAO")->AsString().trimmed();
    return cfop.left(1) + "." + cfop.mid(1, 15);
  }
  if (campo == "@CNPJ")
    return DocumentoCliente(N.FieldByName("TIPO_PESSOA")->AsString(), N.FieldByName("CGC_CLIENTE")->AsString());
  if (campo == "@IE")
    return N.FieldByName("TIPO_PESSOA")->AsString() == "E" ? QString("ISENTO")
                                                            : N.FieldByName("INSCRICAO_ESTADUAL_CLIENTE")->AsString();
  if (campo == "@FRETE") return FreteImpresso(F, N);
  if (campo == "@ROMANEIO")
    return N.FieldByName("SEQUENCIAL_ROMANEIO")->AsString() + "/" + FormatFloat("000000", F.numero_nota_inicial);
  if (campo == "@VOLUMES") return N.FieldByName("QUANTIDADE_VOLUMES")->AsString();
  // Same number as "@CNPJ" but without the zero mask for an exempt person.
  if (campo == "@DOCUMENTO")
    return DocumentoCortado(N.FieldByName("TIPO_PESSOA")->AsString(), N.FieldByName("CGC_CLIENTE")->AsString());
  // A header may ask for this before Impostos has opened the parameters; a closed or empty query
  // therefore gives a blank instead of an error.
  if (campo == "@SELO")
    return F.Q_Parametros->Active() && !F.Q_Parametros->Eof() &&
                   F.Q_Parametros->FieldByName("UTILIZA_SELO_FISCAL")->AsInteger() == 1
               ? "ESTA NF ACOMPANHA SELO FISCAL N. " + N.FieldByName("SELO_FISCAL")->AsString()
               : QString();
  if (campo.isEmpty()) return {};
  TField *f = d.FieldByName(campo);
  // A field with a mask is read as a number, one without it as the database text.
  if (*c.formato) return FormatFloat(c.formato, f->AsFloat());
  return f->AsString();
}

void TImpressao::Imprime(const TCampoNota &c, int linhaCampo, const QString &texto) { ImprimeCampoNota(P, c, linhaCampo, texto); }

// linhaBanda 0 keeps every field on its own line; any other value puts the whole band on that
// line.
void TImpressao::Banda(const TBanda &b, TDataSet &d, int linhaBanda) {
  for (const TCampoNota &c : b) {
    // the volumes' box stays empty without volumes
    if (QString(c.campo) == "@VOLUMES" && N.FieldByName("QUANTIDADE_VOLUMES")->AsFloat() == 0) continue;
    Imprime(c, linhaBanda ? linhaBanda : c.linha, Valor(c, d));
  }
}

// Cuts the text into at most three pieces of larguraPeca; with 80 they start at characters 1, 81
// and 161. corpo grows by the lines really used, so a text of 100 characters adds 2 and an empty
// one nothing.
void TImpressao::ImprimeTextoQuebrado(const QString &Texto) {
  const int w = L.larguraPeca, c = L.colunaObservacao, antes = linha;
  ::ImprimeTextoQuebrado(P, {{1, w, c}, {w + 1, w, c}, {2 * w + 1, w, c}}, Texto, linha);
  corpo += linha - antes;
}

void TImpressao::ImprimeLinhasTexto(const QString &Texto) {
  QString t = RemoveCaracteresEspeciais(Texto);
  // Only a text with carriage returns can take several lines, so just this case needs the check
  // for a full sheet between pieces.
  if (Continua() && t.contains('\r')) {
    // Each piece ends at its carriage return; a sheet may end between two pieces.
    for (bool primeira = true; !t.isEmpty(); primeira = false) {
      // The caller has already advanced to the line of the first piece; advancing again would
      // leave a gap.
      if (!primeira) LinhaCorpo();
      t.remove('\n');
      const int cr = int(t.indexOf('\r'));
      P.Imp(linha, L.colunaObservacao, cr < 0 ? t : t.left(cr + 1));
      // A return at the very end leaves nothing to print and ends the loop, so no empty line is
      // added here.
      t = cr < 0 ? QString() : t.mid(cr + 1);
    }
    return;
  }
  ::ImprimeLinhasTexto(P, linha, L.colunaObservacao, Texto, [this] {
    // Each further line also counts in corpo, which Observacoes compares with the body limit.
    ++linha;
    ++corpo;
  });
}

// The header of a sheet; on a layout with continuation sheets it starts the sheet's body.
void TImpressao::Cabecalho() {
  Banda(L.cabecalho, N);
  // This is the line before the first body row. ImprimeTransporte works on the same variable and
  // counts on from here after a page break.
  linha = L.continuacao.linhaCorpo;
  corpo = 0;
}

// Run before every body line of a layout with continuation sheets.
void TImpressao::Transporte() { ImprimeTransporte(P, L.continuacao, linha, corpo, total, false, [this] { Cabecalho(); }); }

// Advances first and checks for a full sheet afterwards, so on return linha is ready to print on,
// be it on this sheet or on a new one.
void TImpressao::LinhaCorpo() {
  ++linha;
  ++corpo;
  Transporte();
}

// The next number, read under the lock that the marking ends; a printed note prints again
// under the number it was stored with.
void TImpressao::Numera() {
  // Tested before anything else, so a reprint draws no new number whatever controla_formulario
  // says.
  if (N.FieldByName("SITUACAO")->AsString() == "I") {
    F.numero_nota_inicial = N.FieldByName("NOTA_SAIDA")->AsFloat();
    return;
  }
  // With any value but 0 the number already in the context is used, and Nota raises it by one
  // after a marked note.
  if (F.controla_formulario != 0) return;
  F.numero_nota_inicial = ProximoNumeroNota(F, N);
}

// In the note's transaction: a preview or a refused note leaves the titles as they were.
void TImpressao::RenumeraTitulos() {
  TQuery &t = *F.Q_Atualiza_Titulo;
  t.Close();
  // Needs the number Numera settled, so it must not run before it.
  t.ParamByName("nota")->SetValue(F.numero_nota_inicial);
  t.ParamByName("sequencial_pedido")->SetValue(N.FieldByName("SEQUENCIAL_PEDIDO")->Value());
  t.ParamByName("sequencial_nota_saida")->SetValue(N.FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value());
  t.ExecSQL();
}

// Prints the amount in words, then the titles. Titles fill the layout's bands first, one each;
// those left over go to the running list when the layout has one.
void TImpressao::Fatura() {
  F.Extenso1->SetValue(N.FieldByName("VALOR_TOTAL")->AsFloat());
  F.extenso = F.Extenso1->Text().toUpper();
  linha = L.linhaExtenso;
  // On a continuous form every piece of the amount in words prints and the titles keep
  // their own lines.
  for (QString resto = F.extenso; Continua() && L.linhaExtenso && !resto.trimmed().isEmpty(); resto.remove(0, 80))
    P.Imp(++linha, L.colunaExtenso, RemoveCaracteresEspeciais(resto.left(80)));
  // Title lines are added to linha, so zero makes them absolute lines of the sheet.
  if (Continua()) linha = 0;
  // Up to three pieces of 80 characters. linha moves from the second piece on and ends on the last
  // one printed: 100 characters use linhaExtenso and the line below, and the titles count from the
  // latter.
  for (int i = 0; i < 3 && L.linhaExtenso && !Continua(); ++i) {
    const QString peca = F.extenso.mid(i * 80, 80);
    if (peca.isEmpty()) continue;
    if (i > 0) ++linha;
    P.Imp(linha, L.colunaExtenso, RemoveCaracteresEspeciais(peca));
  }
  TQuery &t = *F.Q_Fatura;
  t.Close();
  t.ParamByName("sequencial_nota_saida")->SetValue(N.FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value());
  t.Open();
  // Converted to an integer so the number shows neither decimals nor leading zeros.
  const QString numero = QString::number(qint64(F.numero_nota_inicial));
  for (const TBanda &b : L.titulos) {
    if (t.Eof()) break;
    // A stored number without "-" shows the note number alone.
    const QString antigo = t.FieldByName("NUMERO_TITULO")->AsString();
    const int traco = antigo.indexOf('-');
    // The stored prefix gives way to the number being printed and the instalment suffix stays:
    // "1234-2" on note 5678 becomes "5678-2".
    const QString titulo = numero + (traco < 0 ? QString() : antigo.mid(traco));
    for (const TCampoNota &c : b)
      Imprime(c, linha + c.linha, QString(c.campo) == "NUMERO_TITULO" ? titulo : Valor(c, t));
    t.Next();
  }
  // Continues with the titles the bands had no room for; a line of 0 switches this list off.
  for (int l = L.linhaTitulosCorridos, col = 1; l && !t.Eof(); t.Next()) {
    const QString antigo = t.FieldByName("NUMERO_TITULO")->AsString();
    const int traco = antigo.indexOf('-');
    const QString entrada = numero + (traco < 0 ? QString() : antigo.mid(traco)) + "  " +
                            t.FieldByName("DATA_VENCIMENTO")->AsString() + "  " +
                            FormatFloat(Mascara, t.FieldByName("VALOR")->AsFloat());
    // Wraps before an entry that would pass the right limit. With a limit of 130 and entries of 35
    // characters, they start at columns 1, 46 and 91; the fourth would start at 136 and opens the
    // next line.
    if (entrada.size() + col > L.fimTitulosCorridos) {
      ++l;
      col = 1;
    }
    P.Imp(l, col, entrada);
    col += entrada.size() + 10;
  }
}

// Runs the text of Q_Item_Nota_Frig through Q_Item_Nota and leaves it open, because Impostos,
// DadosAdicionais and Recibo go over the same rows again.
void TImpressao::Itens() {
  TQuery &i = *F.Q_Item_Nota;
  i.Close();
  F.Q_Fatura->Close();
  i.SQL()->SetText(F.Q_Item_Nota_Frig->SQL()->Text());
  i.ParamByName("SEQUENCIAL_NOTA_SAIDA")->SetValue(N.FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value());
  i.Open();
  // Both cases give the line before the first row, since the loop advances before it prints:
  // linhaItens 30 starts at 29 and the first row prints on 30.
  linha = Continua() ? L.continuacao.linhaCorpo : L.linhaItens - 1;
  corpo = 0;
  // The object is reused for the next note, which would otherwise carry this note's total.
  total = 0;
  // Column for rows without a product: the continuation layout has its own, a fixed layout falls
  // back to the observation column when it names none.
  const int colunaDescricao = Continua()         ? L.continuacao.colunaDescricao
                              : L.colunaDescricao ? L.colunaDescricao
                                                  : L.colunaObservacao;
  for (; !i.Eof(); i.Next()) {
    ++linha;
    ++corpo;
    // Must come before the row's value is added, so that the carried total covers just the rows
    // already on the sheet.
    if (Continua()) Transporte();
    // Three kinds of row follow: a product, a described line without product such as one with a
    // value of its own, and a body observation.
    if (!i.FieldByName("CODIGO_PRODUTO")->IsNull()) {
      total += i.FieldByName("TOTAL_ITEM")->AsFloat();
      for (const TCampoNota &c : L.itens) {
        const QString campo = c.campo;
        // The column stays blank instead of showing a zero.
        if (campo == "QUANTIDADE" && i.FieldByName("QUANTIDADE")->AsFloat() == 0) continue;
        if (campo == "ALIQUOTA_ICMS" && suframa) continue;
        // A row with an invoicing unit shows its quantity in the weight column, unless the layout
        // sets pesoSemUnidade.
        if (campo == "PESO_LIQUIDO" && !L.pesoSemUnidade && !i.FieldByName("CODIGO_UNIDADE_MEDIDA_FATURAM")->IsNull()) {
          Imprime(c, linha, AlinhaDireita(FormatFloat("00#.###", i.FieldByName("QUANTIDADE")->AsFloat()), Continua() ? 8 : 7));
          continue;
        }
        if (campo == "PESO_LIQUIDO" && Continua()) {
          Imprime(c, linha, AlinhaDireita(FormatFloat(c.formato, i.FieldByName("PESO_LIQUIDO")->AsFloat()), 10));
          continue;
        }
        if (campo == "PESO_LIQUIDO") {
          Imprime(c, linha, CompletaEspacosEsquerda(FormatFloat(c.formato, i.FieldByName("PESO_LIQUIDO")->AsFloat()), 7));
          continue;
        }
        if (campo == "CODIGO_PRODUTO") {
          Imprime(c, linha, F.RetRec(FormatFloat(c.formato, i.FieldByName("CODIGO_PRODUTO")->AsFloat()), c.largura));
          continue;
        }
        Imprime(c, linha, Valor(c, i));
      }
    } else if (i.FieldByName("OBSERVACAO_CORPO")->IsNull()) {
      // Rows without product count in the carried total as well, including those whose value is
      // not printed below.
      total += i.FieldByName("TOTAL_ITEM")->AsFloat();
      // With omitePonto a description of a single "." is not printed, yet the row keeps its line.
      if (!L.omitePonto || i.FieldByName("DESCRICAO")->AsString() != ".")
        P.Imp(linha, colunaDescricao, i.FieldByName("DESCRICAO")->AsString().left(L.larguraDescricao));
      if (i.FieldByName("TOTAL_ITEM")->AsFloat() > 0)
        P.Imp(linha, L.colunaTotalItem, AlinhaDireita(FormatFloat(Mascara, i.FieldByName("TOTAL_ITEM")->AsFloat()), 10));
    } else {
      // Leaves linha on the line where the text ended, and the SUFRAMA discount prints beside that
      // line.
      ImprimeLinhasTexto(i.FieldByName("OBSERVACAO_CORPO")->AsString());
      const QString desconto = FormatFloat(Mascara, i.FieldByName("DESCONTO_SUFRAMA")->AsFloat());
      if (i.FieldByName("DESCONTO_SUFRAMA")->AsFloat() != 0)
        P.Imp(linha, L.colunaTotalItem, Continua() ? AlinhaDireita(desconto, 10) : CompletaEspacosEsquerda(desconto, 10));
    }
  }
  // A fixed layout prints its observations on linha and then advances, so it needs the next free
  // line. On continuation sheets LinhaCorpo does this step.
  if (!Continua()) ++linha;
}

void TImpressao::AbreObservacoes() { AbreObservacoesNota(F); }

// Opened by the screen for its load list; a run without the screen counts none.
bool ObservacoesDoPedido(TContextoNotaFaturada &F) {
  // A query the screen did not open counts as zero instead of raising an error.
  const auto conta = [](TQuery *q) { return q->Active() && !q->Eof() ? q->Fields(0)->AsInteger() : 0; };
  return conta(F.Q_VerificaZirevevi) > 0 || conta(F.Q_VerificaDistribuicao) > 0;
}

// One query object serves two statements: the text is copied in according to ObservacoesDoPedido,
// and the parameter is set after that because a new text rebuilds the parameters.
void AbreObservacoesNota(TContextoNotaFaturada &F) {
  TQuery &N = *F.Q_Imprime_Nota;
  TQuery &o = *F.Q_Observacao;
  o.Close();
  o.SQL()->SetText((ObservacoesDoPedido(F) ? F.Q_ObservacaoZirevevi : F.Q_Observacao_MetodoC)->SQL()->Text());
  o.ParamByName("SEQUENCIAL_NOTA_SAIDA")->SetValue(N.FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value());
  o.Open();
}

void TImpressao::Observacoes() {
  if (Continua()) return ObservacoesContinuas();
  TQuery &o = *F.Q_Observacao;
  AbreObservacoes();
  for (; !o.Eof(); o.Next()) ImprimeTextoQuebrado(o.FieldByName("OBSERVACAO")->AsString());
  // Leaves a blank line before the freight sentence while there is room for it. With limiteCorpo
  // 20 a body of 18 lines gets one, a body of 19 does not; the blank line is not counted in corpo.
  if (L.fraseCif && corpo < L.limiteCorpo - 1) ++linha;
  if (L.fraseCif && N.FieldByName("FRETE")->AsFloat() > 0) {
    ++corpo;
    P.Imp(linha, L.colunaObservacao, "VENDA SOB. CLAUSULA CIF. FRETE INCLUSO NO VALOR DA MERCADORIA......FRETE R$ " +
                                         FormatFloat("#,###,##0.00", N.FieldByName("FRETE")->AsFloat()));
  }
  // Exactly the limit is still allowed. Abort leaves by exception, so Nota rolls back and the note
  // stays unmarked although its body was already composed.
  if (corpo > L.limiteCorpo) {
    Application->MessageBox("A nota possui mais itens que o permitido!", "Informação", MB_OK | MB_ICONINFORMATION);
    Abort();
  }
}

// The observations in as many pieces as they need, and the freight line, each a body line
// that may start a new sheet; there is no body limit.
void TImpressao::ObservacoesContinuas() {
  const TContinuacao &c = L.continuacao;
  TQuery &o = *F.Q_Observacao;
  AbreObservacoes();
  // A blank line that is not counted as a body line.
  if (c.linhaAntesObservacoes) ++linha;
  for (; !o.Eof(); o.Next())
    for (QString resto = JuntaLinhas(o.FieldByName("OBSERVACAO")->AsString()); !resto.trimmed().isEmpty();
         resto.remove(0, L.larguraPeca)) {
      LinhaCorpo();
      P.Imp(linha, c.colunaObservacoes, resto.left(L.larguraPeca));
    }
  const double frete = N.FieldByName("FRETE")->AsFloat();
  // Leaves before LinhaCorpo, so a note without freight neither uses a line nor starts a sheet for
  // it.
  if (c.frete == freteNenhum || frete <= 0) return;
  LinhaCorpo();
  TQuery uf(&F);
  uf.SetDatabaseName("Data_Base");
  uf.SQL()->SetText(" SELECT /*PRG#6197*/ ns.codigo_empresa, e.uf\n   FROM kovra_mat.nota_saida ns,\n        kovra_fis.empresa e\n"
                    "  WHERE ns.sequencial_nota_saida = :nota_saida\n   and  e.codigo_empresa = ns.codigo_empresa");
  uf.ParamByName("nota_saida")->SetValue(N.FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value());
  uf.Open();
  // Freight of kind freteCIF gets the sentence everywhere. The other kind shows base, tax and rate
  // for an issuing company in MS and the sentence elsewhere.
  if (c.frete == freteCIF || uf.FieldByName("uf")->AsString() != "MS") {
    P.Imp(linha, 11, "VENDA SOB. CLAUSULA CIF. FRETE INCLUSO NO VALOR DA MERCADORIA......FRETE R$ " +
                         FormatFloat("#,###,##0.00", frete));
    return;
  }
  AbreFrete(F, N.FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value());
  const double aliquota = F.Q_Frete->FieldByName("ALIQUOTA_ICMS")->AsFloat();
  P.Imp(linha, 11, "Base Cálculo FRETE:");
  P.Imp(linha, 30, AlinhaDireita(FormatFloat("#,###,##0.00", frete), 9));
  P.Imp(linha, 42, "Valor ICMS Frete:");
  // The tax is worked out here from the freight and the rate: 200,00 at 12 gives 24,00.
  P.Imp(linha, 58, AlinhaDireita(FormatFloat("##,##0.00", frete * aliquota / 100), 9));
  P.Imp(linha, 67, " Aliq:");
  P.Imp(linha, 74, FormatFloat("##0.00", aliquota));
}

void TImpressao::Impostos() {
  F.Q_Parametros->Close();
  // The company comes from RetornaEmpresa and not from the note's record; DadosAdicionais later
  // reads PERCENTUAL_BASE from this same query.
  F.Q_Parametros->ParamByName("empresa")->SetValue(RetornaEmpresa());
  F.Q_Parametros->Open();
  // AbreFrete takes the freight type from the current item row, which must be the last one here.
  F.Q_Item_Nota->Last();
  AbreFrete(F, N.FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value());
  // Printed after the two queries above are open, because "@FRETE" reads both.
  Banda(L.impostos, N);
  // 0 means the layout has no driver line, and the query is saved.
  if (L.linhaMotorista) {
    TQuery q(&F);
    q.SetDatabaseName("Data_Base");
    // the entity's number is stored with its separators: its digits are cut
    q.SQL()->SetText("SELECT /*PRG#8163*/ R.SEQUENCIAL_ROMANEIO, R.CODIGO_MOTORISTA, F.NOME NOME_MOTORISTA,\n"
                     "  KOVRA.SO_NUMERO(E.CPF_CNPJ) CPF_CNPJ,\n"
                     "  E.TIPO_ENTIDADE\n"
                     "  FROM KOVRA_VEN.ROMANEIO R, KOVRA_RH.FUNCIONARIO F, KOVRA_VEN.ENTIDADE E\n"
                     " WHERE R.CODIGO_MOTORISTA = F.CODIGO_FUNCIONARIO AND R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
                     "   AND F.ID_ENTIDADE = E.ID_ENTIDADE");
    q.ParamByName("SEQUENCIAL_ROMANEIO")->SetValue(N.FieldByName("SEQUENCIAL_ROMANEIO")->Value());
    q.Open();
    if (!q.Eof()) {
      P.Imp(L.linhaMotorista, L.colunaMotorista, q.FieldByName("NOME_MOTORISTA")->AsString());
      // a foreign driver's number is cut as a CPF: only 'J' is a company
      const QString tipo = q.FieldByName("TIPO_ENTIDADE")->AsString() == "J" ? "J" : "F";
      P.Imp(L.linhaMotorista, L.colunaDocumentoMotorista, DocumentoCliente(tipo, q.FieldByName("CPF_CNPJ")->AsString()));
    }
  }
  Banda(L.transporte, N);
}

void TImpressao::DadosAdicionais() {
  Imprime(L.pedido, L.pedido.linha, N.FieldByName("NUMERO_PEDIDO")->AsString());
  // Layouts with somentePedido stop here: origin sentence, SUFRAMA, ICMS summary, price list,
  // classifications and driver are all left out.
  if (L.somentePedido) return;
  TDataSet &nf = *F.Q_Nota_Fiscal;
  // FindField gives null for a missing column where FieldByName would raise, so a query without
  // SIF merely drops the sentence.
  if (TField *sif = nf.Active() && L.produzidoPor.linha ? nf.FindField("SIF") : nullptr; sif && !sif->AsString().isEmpty()) {
    const int empresa = nf.FieldByName("CODIGO_EMPRESA")->AsInteger();
    // Two company codes have a fixed name and the rest use the registered one; the layout's own
    // list below overrides either.
    QString firma = empresa == 2   ? QString("FRIGORIFICO SORVENTO S/A")
                    : empresa == 6 ? QString("IND. COM. ALIM. VERANIL LTDA")
                                   : nf.FieldByName("RAZAO_SOCIAL_EMPRESA")->AsString();
    for (const auto &[codigo, nome] : L.firmasSif)
      if (codigo == empresa) firma = nome;
    const QString linhaSif = "MERCADORIA PRODUZIDA POR " + firma + " SIF " + sif->AsString();
    // Width 0 prints the sentence on one line. Otherwise it is cut into up to three lines: 120
    // characters at width 50 give 50, 50 and 20.
    const int peca = L.produzidoPor.largura;
    if (!peca) Imprime(L.produzidoPor, L.produzidoPor.linha, linhaSif);
    for (int k = 0; peca && k < 3; ++k)
      if (const QString t = JuntaLinhas(linhaSif).mid(k * peca, peca); !t.isEmpty())
        P.Imp(L.produzidoPor.linha + k, L.produzidoPor.coluna, t);
  }
  if (suframa && !N.FieldByName("SUFRAMA")->IsNull()) {
    Imprime(L.suframa, L.suframa.linha, N.FieldByName("SUFRAMA")->AsString());
  } else if (!suframa && !N.FieldByName("UF_CLIENTE")->AsString().isEmpty()) {
    // Relies on the parameters Impostos opened, so this step must stay after it.
    if (F.Q_Parametros->FieldByName("PERCENTUAL_BASE")->AsFloat() == 0 && !L.colunasResumo.empty()) {
      // A copy, because ImprimeResumoIcms moves the line it receives while the layout is constant.
      int l = L.linhaResumo;
      ImprimeResumoIcms(F, L.colunasResumo, L.larguraObservacaoResumo, l, L.tituloResumo);
    }
  }
  // Lists the products whose price in the configured table is above the unit price on the note, up
  // to twelve.
  if (!suframa && !N.FieldByName("UF_CLIENTE")->AsString().isEmpty() && !L.colunasPauta.empty()) {
    TQuery tabela(&F);
    tabela.SetDatabaseName("Data_Base");
    tabela.SQL()->SetText("SELECT TABELA_PAUTA FROM KOVRA.CONFIG_KOVRA");
    tabela.Open();
    TQuery &i = *F.Q_Item_Nota;
    TQuery &p = *F.Q_VerificaPauta;
    // Counts printed products and not rows read, so skipped rows leave no holes in the list.
    int listados = 0;
    // Rewinds, since Impostos left the query on its last row.
    for (i.First(); !i.Eof() && listados < 12; i.Next()) {
      if (i.FieldByName("CODIGO_PRODUTO")->IsNull()) continue;
      p.Close();
      p.ParamByName("Sequencial_Produto")->SetValue(i.FieldByName("SEQUENCIAL_PRODUTO")->Value());
      p.ParamByName("Sequencial_Tabela_Preco")->SetValue(tabela.FieldByName("TABELA_PAUTA")->Value());
      p.Open();
      // A product without a table price, or billed at that price or above, is not listed.
      if (p.Eof() || p.FieldByName("PRECO")->AsFloat() <= i.FieldByName("VALOR_UNITARIO")->AsFloat()) continue;
      // The list may start further down the grid. Four entries fill a column: position 5 uses the
      // second column and the second line of the list.
      const int posicao = L.primeiraPosicaoPauta + listados;
      // In the running form the entries go side by side, 24 columns apart: from column 10 they
      // start at 10, 34 and 58.
      const int coluna = L.pautaCorrida ? L.colunasPauta.front() + 24 * listados : L.colunasPauta[size_t(posicao / 4)];
      const int l = L.pautaCorrida ? L.linhaPauta + (listados ? 3 : 2) : L.linhaListaPauta + posicao % 4;
      // Printed with the first listed product, so a note with none has no heading.
      if (listados == 0) P.Imp(L.linhaPauta, coluna, "Pauta Fiscal:");
      // The running form has a single heading; the grid repeats it at the top of every column, and
      // also for a first entry that begins lower down.
      if (listados == 0 || (!L.pautaCorrida && posicao % 4 == 0))
        P.Imp(L.pautaCorrida ? L.linhaPauta + 1 : l - 1, coluna, "Produto   Valor Pauta");
      P.Imp(l, coluna, AlinhaDireita(i.FieldByName("CODIGO_PRODUTO")->AsString(), 7));
      P.Imp(l, coluna + 9, AlinhaDireita(FormatFloat("#,###,##0.00", p.FieldByName("PRECO")->AsFloat()), 12));
      ++listados;
    }
  }
  TQuery q(&F);
  q.SetDatabaseName("Data_Base");
  AbreClassificacoesNota(q, N.FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value());
  const int porLinha = int(L.colunasClassificacao.size());
  // Fills the columns from left to right and then goes down: with three columns the fifth entry is
  // on the second line, second column. A limit of 0 means no limit, and a layout without columns
  // skips the loop, which also avoids dividing by zero.
  for (int k = 0; porLinha && (!L.limiteClassificacao || k < L.limiteClassificacao) && !q.Eof(); ++k, q.Next())
    P.Imp(L.linhaClassificacao + k / porLinha, L.colunasClassificacao[size_t(k % porLinha)],
          q.FieldByName("CODIGO_CLASSIFICACAO")->AsString() + "-" + q.FieldByName("CLASSIFICACAO_FISCAL")->AsString());
  // The same query object takes another statement, so it is closed before its text changes.
  q.Close();
  q.SQL()->SetText("SELECT F.NOME NOME_MOTORISTA FROM KOVRA_VEN.ROMANEIO R, KOVRA_RH.FUNCIONARIO F\n"
                   " WHERE R.SEQUENCIAL_ROMANEIO = :romaneio AND F.CODIGO_FUNCIONARIO = R.CODIGO_MOTORISTA");
  q.ParamByName("romaneio")->SetValue(N.FieldByName("SEQUENCIAL_ROMANEIO")->Value());
  q.Open();
  if (!q.Eof() && L.motorista.linha) Imprime(L.motorista, L.motorista.linha, q.FieldByName("NOME_MOTORISTA")->AsString());
}

// Repeats the products on the receipt part, going over the rows Itens left open. Only product rows
// take a line.
void TImpressao::Recibo() {
  if (L.reciboItens.empty()) return;
  TQuery &i = *F.Q_Item_Nota;
  int l = L.linhaReciboItens;
  for (i.First(); !i.Eof(); i.Next()) {
    if (i.FieldByName("CODIGO_PRODUTO")->IsNull()) continue;
    for (const TCampoNota &c : L.reciboItens)
      Imprime(c, l, QString(c.campo) == "PESO_LIQUIDO"
                        ? CompletaEspacosEsquerda(FormatFloat(c.formato, i.FieldByName("PESO_LIQUIDO")->AsFloat()), 7)
                        : Valor(c, i));
    ++l;
  }
}

// Runs inside the transaction Nota opened and does not commit. It stores the number of the
// context, which at this point must still be the one just printed.
void TImpressao::Marca() {
  TQuery &a = *F.Q_Atualiza_NotaC;
  a.ParamByName("nota")->SetValue(F.numero_nota_inicial);
  a.ParamByName("empresa")->SetValue(N.FieldByName("CODIGO_EMPRESA")->Value());
  a.ParamByName("sequencial_pedido")->SetValue(N.FieldByName("SEQUENCIAL_PEDIDO")->Value());
  a.ParamByName("sequencial_nota_saida")->SetValue(N.FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value());
  a.ParamByName("serie")->SetValue(N.FieldByName("SERIE_CATEGORIA")->Value());
  a.ParamByName("especie")->SetValue(N.FieldByName("ESPECIE_CATEGORIA")->Value());
  a.ExecSQL();
}

// One note in one transaction: the number read under lock is the one marked, and nothing
// is marked before the printer took the job.
void TImpressao::Nota() {
  TDatabase *db = DataModule_Library->Database1;
  // Opened and set up before the transaction starts, so an exception from either leaves no
  // transaction behind.
  P.Abrir();
  P.Setup();
  // A preview gives its number back before it is shown; printing from it would put out a note
  // under a number that was not kept.
  P.OpcoesPreview()->SetBotaoImprimir(P.OpcoesPreview()->Preview() ? Inativo : Ativo);
  db->StartTransaction();
  // a reprint leaves the number the user gave for the notes still to print
  const double proximo = F.numero_nota_inicial;
  // Puts the number back on every way out, exceptions included. If the user gave 501 and a note
  // already printed as 320 is repeated, Numera sets 320 and the next new note still gets 501.
  struct Restaura {
    TContextoNotaFaturada &F;
    bool reimpressao;
    double proximo;
    ~Restaura() {
      if (reimpressao) F.numero_nota_inicial = proximo;
    }
  } restaura{F, N.FieldByName("SITUACAO")->AsString() == "I", proximo};
  try {
    // Goes first because the header already prints the number.
    Numera();
    Cabecalho();
    // The code counts when validation is on, the customer has one and the issue date is not later
    // than its expiry date. Itens and DadosAdicionais depend on this value.
    suframa = N.FieldByName("VALIDA_SUFRAMA")->AsFloat() != 0 && !N.FieldByName("SUFRAMA")->IsNull() &&
              !(N.FieldByName("DATA_EMISSAO")->AsDateTime() > N.FieldByName("DATA_VALIDADE_SUFRAMA")->AsDateTime());
    if (L.renumeraTitulos) RenumeraTitulos();
    Fatura();
    Itens();
    Observacoes();
    Impostos();
    DadosAdicionais();
    Banda(L.canhoto, N);
    Banda(L.recibo, N);
    Recibo();
    const bool preview = P.OpcoesPreview()->Preview();
    // Before Fechar, so neither the number's lock nor the renumbered titles are held while the
    // preview is on screen.
    if (preview) db->Rollback();
    P.Fechar();
    // Comes after Fechar: if the printer raises, control goes to the handler and nothing is
    // marked. A reprint keeps its earlier mark.
    if (!preview && N.FieldByName("SITUACAO")->AsString() != "I") {
      Marca();
      // Just the number handed in by the user is counted on here; with 0 the next note asks the
      // database again.
      if (F.controla_formulario > 0) F.numero_nota_inicial += 1;
    }
    // After a preview the transaction is already closed, hence the test.
    if (db->InTransaction()) db->Commit();
  } catch (...) {
    if (db->InTransaction()) db->Rollback();
    throw;
  }
}

// Call it inside the transaction that will store the number: the lock holds other runs back until
// that transaction ends, and a rollback gives the number up.
double ProximoNumeroNota(TComponent &Dono, TDataSet &Nota) {
  TQuery q(&Dono);
  q.SetDatabaseName("Data_Base");
  // the number every path that numbers outbound notes takes, under its lock of the note's
  // company, species and series and of the company's form sequence
  q.SQL()->SetText("SELECT KOVRA_MAT.NUMERO_NOTA_SAIDA(N.CODIGO_EMPRESA, N.ESPECIE, N.SERIE, 'FORMULARIO') PROXIMA_NOTA\n"
                   "  FROM KOVRA_MAT.NOTA_SAIDA N WHERE N.SEQUENCIAL_NOTA_SAIDA = :nota");
  q.ParamByName("nota")->SetValue(Nota.FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value());
  q.Open();
  return q.FieldByName("PROXIMA_NOTA")->AsFloat();
}

// Sets database and text itself and leaves the query open on the first row for the caller to read.
// A classification shared by several items comes once.
void AbreClassificacoesNota(TQuery &q, const QVariant &Nota) {
  q.SetDatabaseName("Data_Base");
  // a classification without a code of its own shows its key
  q.SQL()->SetText("SELECT DISTINCT NVL(C.CODIGO_CLASSIFICACAO, TO_CHAR(C.ID_CLASSIFICACAO_FISCAL)) CODIGO_CLASSIFICACAO,\n"
                   "  C.CODIGO_NCM CLASSIFICACAO_FISCAL\n"
                   "  FROM KOVRA_FIS.CLASSIFICACAO_FISCAL C, KOVRA_VEN.PRODUTO P, KOVRA_VEN.ITEM_SAIDA_PRODUTO I\n"
                   " WHERE I.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA AND P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
                   "   AND C.ID_CLASSIFICACAO_FISCAL = P.ID_CLASSIFICACAO_FISCAL\n"
                   " ORDER BY 1, 2");
  q.ParamByName("SEQ_NOTA")->SetValue(Nota);
  q.Open();
}

// c must have at least five columns. Linha is advanced before each row and ends on the last one
// printed. Frete and its tax come off the row: base 1.000,00 and tax 120,00 with a freight of
// 100,00 at 12 print as 900,00 and 108,00.
void ImprimeResumoIcms(TContextoNotaFaturada &F, const std::vector<int> &c, int LarguraObservacao, int &Linha,
                       const TCampoNota &Titulo, double Frete, double AliquotaFrete) {
  TRDprint &P = *F.RDprint;
  TQuery &r = *F.Q_Resumo;
  r.Close();
  r.ParamByName("SEQUENCIAL_NOTA_SAIDA")->SetValue(F.Q_Imprime_Nota->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value());
  r.Open();
  for (; !r.Eof(); r.Next()) {
    ++Linha;
    // Inside the loop so that a note without summary rows gets no heading.
    if (*Titulo.fixo) P.Imp(Titulo.linha, Titulo.coluna, Titulo.fixo);
    P.Imp(Linha, c[0], AlinhaDireita(r.FieldByName("CODIGO_NATUREZA_OPERACAO")->AsString(), 7));
    P.Imp(Linha, c[1], AlinhaDireita(FormatFloat("#,###,##0.00", r.FieldByName("BASE_CALCULO")->AsFloat() - Frete), 12));
    P.Imp(Linha, c[2], AlinhaEsquerda(r.FieldByName("OBSERVACAO")->AsString(), LarguraObservacao));
    P.Imp(Linha, c[3], AlinhaDireita(FormatFloat("#,###,##0.00", r.FieldByName("IMPOSTO_DEBITADO")->AsFloat() -
                                                                      AliquotaFrete * Frete / 100), 12));
    P.Imp(Linha, c[4], FormatFloat("##0.00", r.FieldByName("Aliquota")->AsFloat()));
  }
}

// The order by note number also decides the order in which Nota hands out new numbers.
void AbreNotasSelecionadas(TContextoNotaFaturada &F) {
  TQuery &N = *F.Q_Imprime_Nota;
  N.Close();
  N.SQL()->Clear();
  N.SQL()->SetText(F.sql_impressao);
  N.SQL()->Add(Chave0);
  N.SQL()->Add(" ORDER BY NOTA_SAIDA.NOTA_SAIDA");
  N.Open();
  N.First();
}

// Every note is a print job and a transaction of its own, so when one fails the notes before it
// remain printed and marked and those after it are not reached.
void ImprimeNotasSaida(TContextoNotaFaturada &F, const TLayoutNotaSaida &L) {
  TRDprint &P = *F.RDprint;
  P.SetTamanhoQteLinhas(L.linhas);
  P.SetTamanhoQteColunas(L.colunas);
  P.SetTamanhoQteLPP(L.lpp);
  P.SetFonteTamanhoPadrao(S20cpp);
  P.SetUsaGerenciadorImpr(true);
  TQuery &N = *F.Q_Imprime_Nota;
  AbreNotasSelecionadas(F);
  TImpressao impressao(F, L);
  while (!N.Eof()) {
    impressao.Nota();
    N.Next();
  }
  N.Close();
}

// Pieces give their start counted from 1. Empty pieces take no line, and Linha ends on the line
// after the last one printed: pieces of 80 with a text of 100 characters move it by two.
void ImprimeTextoQuebrado(TRDprint &P, const TPecasTexto &Pecas, const QString &Texto, int &Linha) {
  const QString t = JuntaLinhas(Texto);
  for (const TPecaTexto &p : Pecas) {
    const QString peca = t.mid(p.inicio - 1, p.tamanho);
    if (peca.isEmpty()) continue;
    // "[]" is the text of a font with nothing set, so the form's default applies.
    if (p.fonte.Text() == "[]") P.Imp(Linha, p.coluna, peca);
    else P.ImpF(Linha, p.coluna, peca, p.fonte);
    ++Linha;
  }
}

// The same variable is passed and captured, so each step taken by the lambda shows in the next
// line printed. Linha ends on the last piece, not below it.
void ImprimeLinhasTexto(TRDprint &P, int Coluna, const QString &Texto, int &Linha) {
  ImprimeLinhasTexto(P, Linha, Coluna, Texto, [&Linha] { ++Linha; });
}

void PortaPorTipoFaturamento(TContextoNotaFaturada &F, TDataSet &Nota, const char *Marca) {
  const QString especie = Nota.FieldByName("ESPECIE")->AsString(), categoria = Nota.FieldByName("CATEGORIA_PEDIDO_NOTA")->AsString();
  // Species "NS" with category 99 uses type 4 and "NA" with category 150 type 5; every other pair
  // uses 3.
  const int tipo = especie == "NS" && categoria == "99" ? 4 : especie == "NA" && categoria == "150" ? 5 : 3;
  TQuery q(&F);
  q.SetDatabaseName("Data_Base");
  q.SQL()->Add(QString(" SELECT %1 porta_impressora FROM KOVRA_VEN.TIPO_FATURAMENTO ").arg(Marca));
  q.SQL()->Add("  WHERE id_tipo_faturamento = :tipo_faturamento ");
  q.ParamByName("tipo_faturamento")->SetValue(tipo);
  q.Open();
  // Without a registered port the user is told and Abort leaves by exception, so the printer keeps
  // its previous port.
  if (q.Eof()) {
    Application->MessageBox("Não há cadastro de porta para impressão para o tipo de faturamento.", "Atenção",
                            MB_OK | MB_ICONWARNING);
    Abort();
  }
  F.RDprint->SetPortaComunicacao(q.FieldByName("porta_impressora")->AsString());
}

// Returns a series that is not null or does not return: a missing parameter row and an empty
// series both end in the message and Abort.
QVariant SerieEmpresa(TContextoNotaFaturada &F, TDataSet &Nota, const char *Marca) {
  TQuery q(&F);
  q.SetDatabaseName("Data_Base");
  q.SQL()->Add(QString("select %1 controla_numeracao_nota, serie from kovra_ven.parametros ").arg(Marca));
  q.SQL()->Add(" where codigo_empresa = :empresa ");
  q.ParamByName("empresa")->SetValue(Nota.FieldByName("CODIGO_EMPRESA")->Value());
  q.Open();
  if (q.Eof() || q.FieldByName("serie")->IsNull()) {
    Application->MessageBox("É necessário informar a Série no Cadastro de Parâmetros de Vendas, na aba Faturamento, para a empresa " +
                                Nota.FieldByName("CODIGO_EMPRESA")->AsString() + ".",
                            "Atenção", MB_OK | MB_ICONWARNING);
    Abort();
  }
  return q.FieldByName("serie")->Value();
}

// The block carries its own COMMIT, which would also commit whatever the caller has open. For
// marks that must wait for a caller's transaction use MarcaNaTransacao.
void MarcaImpressa(TContextoNotaFaturada &F, TDataSet &Nota, const QVariant &Serie, const char *Marca) {
  TQuery q(&F);
  q.SetDatabaseName("Data_Base");
  for (const QString &l : {QString(" BEGIN "), QString(" UPDATE %1 KOVRA_MAT.NOTA_SAIDA ").arg(Marca), QString("    SET SITUACAO = 'I', "),
                           QString("        SERIE    = :serie  "), QString("  WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida; "),
                           QString(" UPDATE %1 KOVRA_VEN.PEDIDO ").arg(Marca), QString("    SET DATA_IMPRESSAO_NOTA = SYSDATE "),
                           QString("  WHERE SEQUENCIAL_PEDIDO = :sequencial_pedido; "), QString(" COMMIT; "), QString(" END; ")})
    q.SQL()->Add(l);
  q.ParamByName("serie")->SetValue(Serie);
  q.ParamByName("sequencial_nota_saida")->SetValue(Nota.FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value());
  q.ParamByName("sequencial_pedido")->SetValue(Nota.FieldByName("SEQUENCIAL_PEDIDO")->Value());
  q.ExecSQL();
}

void ImprimeNotaVisualizada(TContextoNotaFaturada &F, TDataSet &Nota, const std::function<void()> &Corpo) {
  TRDprint &P = *F.RDprint;
  P.Abrir();
  try {
    P.Setup();
    Corpo();
    P.Fechar();
    // A preview closed without printing and a note already marked both end here without touching
    // the database.
    if (!P.Impresso() || Nota.FieldByName("SITUACAO")->AsString() == "I") return;
    TQuery q(&F);
    q.SetDatabaseName("Data_Base");
    q.SQL()->SetText("select controla_numeracao_nota, serie from kovra_ven.parametros  where codigo_empresa = :empresa ");
    q.ParamByName("empresa")->SetValue(Nota.FieldByName("CODIGO_EMPRESA")->Value());
    q.Open();
    // The company's series applies when it controls its numbering; with control off or no
    // parameter row the series is "1".
    const QVariant serie = !q.Eof() && q.FieldByName("controla_numeracao_nota")->AsInteger() != 0
                               ? q.FieldByName("serie")->Value()
                               : QVariant(QString("1"));
    MarcaImpressa(F, Nota, serie, "");
  } catch (const EConvertError &e) {
    // the clerk learns which note to mend
    P.Descartar();
    throw EConvertError("Nota fiscal " + Nota.FieldByName("NOTA_SAIDA")->AsString() + ": " + e.Message());
  } catch (...) {
    // Drops the half-composed job before passing the error on, and this covers an Abort raised by
    // Corpo too.
    P.Descartar();
    throw;
  }
}

// The number of sheets is rounded up: 25 rows at 10 a sheet make (25 + 9) / 10 = 3. The limit must
// be above zero, and restantes copies folhas, so folhas has to stay declared before it.
TFolhasNota::TFolhasNota(TRDprint &P, const TTransporteFolhas &T, int Linhas, std::function<void()> Fecha,
                         std::function<void()> NovaFolha)
    : P(P), T(T), fecha(std::move(Fecha)), novaFolha(std::move(NovaFolha)), linhas(Linhas),
      folhas((Linhas + T.limite - 1) / T.limite), restantes(folhas), linha(T.linhaCorpo) {}

// Call it before each row; on return linha is where the row prints. After a break it first prints
// the total brought forward, which takes a line of its own.
void TFolhasNota::AntesDaLinha() {
  ++linha;
  if (transporta && total > 0) {
    P.Imp(linha, T.colunaDeTransporte, "DE TRANSPORTE .....  " + FormatFloat(Mascara, total));
    // Stays at 1 from then on. With a limit of 10 the first sheet breaks after 10 rows and later
    // ones after 9.
    reducao = 1;
    transporta = false;
    ++linha;
  }
  ++naFolha;
}

// Call it after each row with the row's value. When the row filled the sheet it prints the carried
// total, closes the sheet and opens the next.
void TFolhasNota::DepoisDaLinha(double Valor) {
  total += Valor;
  // A note whose rows fit on one sheet does not break, even when its last row fills it.
  if (naFolha < T.limite - reducao || linhas <= T.limite) return;
  transporta = true;
  ++linha;
  P.Imp(linha, T.colunaATransportar, "A TRANSPORTAR....    " + FormatFloat("##,###,##0.00", total));
  if (restantes == 0) return;
  ++folha;
  for (const TCampoNota &a : T.asteriscos) P.Imp(a.linha, a.coluna, a.fixo);
  P.Imp(T.linhaFolha, T.colunaFolha, "Folha " + FormatFloat("00", folha) + " / " + FormatFloat("00", folhas) + " - Continua...");
  // fecha still prints on the old sheet and novaFolha on the new one, so the page change must stay
  // between them.
  fecha();
  P.Novapagina();
  novaFolha();
  // Reset after the callbacks, so whatever they print does not shift the first row of the new
  // sheet.
  linha = T.linhaCorpo;
  --restantes;
  naFolha = 0;
}

// Prefers the registered carrier, whose person type tells how to cut the number; without a carrier
// or its record the number on the note is cut as a CNPJ.
QString DocumentoTransportadora(TContextoNotaFaturada &F, TDataSet &Nota, const char *Marca) {
  QString texto;
  if (!Nota.FieldByName("SEQUENCIAL_TRANSPORTADORA")->IsNull()) {
    TQuery q(&F);
    q.SetDatabaseName("Data_Base");
    for (const QString &l : {QString(" SELECT %1E.TIPO_ENTIDADE, E.CPF_CNPJ ").arg(Marca), QString(" FROM KOVRA_VEN.ENTIDADE E, "),
                             QString(" KOVRA_VEN.TRANSPORTADORA T "), QString(" WHERE T.SEQUENCIAL_TRANSPORTADORA = :SEQUENCIAL_TRANSP "),
                             QString(" AND E.ID_ENTIDADE = T.ID_ENTIDADE ")})
      q.SQL()->Add(l);
    q.ParamByName("SEQUENCIAL_TRANSP")->SetValue(Nota.FieldByName("SEQUENCIAL_TRANSPORTADORA")->Value());
    q.Open();
    if (!q.Eof()) texto = DocumentoCortado(q.FieldByName("TIPO_ENTIDADE")->AsString(), q.FieldByName("CPF_CNPJ")->AsString());
  }
  return texto.isEmpty() ? DocumentoCortado("J", Nota.FieldByName("CGC_TRANSPORTADORA")->AsString()) : texto;
}

// All notes share one job and one transaction, so their marks are kept together or not at all. N
// must be open on the first note, and Nota has to print and mark without committing.
void ImprimeNotasNumaTarefa(TContextoNotaFaturada &F, TRDprint &P, bool Numera, const std::function<void()> &Nota) {
  TQuery &N = *F.Q_Imprime_Nota;
  TDatabase *db = DataModule_Library->Database1;
  // Kept so that a run that does not print can start again from the same number.
  const double inicial = F.numero_nota_inicial;
  db->StartTransaction();
  try {
    while (!N.Eof()) {
      Nota();
      N.Next();
      // Only between notes, so the job does not end in an empty sheet.
      if (!N.Eof()) P.Novapagina();
    }
    N.Close();
    const bool preview = P.OpcoesPreview()->Preview();
    // A numbering preview gives everything back before it shows and cannot print; one that does
    // not number may be printed from the screen and is committed below.
    if (preview && Numera) db->Rollback();
    P.OpcoesPreview()->SetBotaoImprimir(preview && Numera ? Inativo : Ativo);
    P.Fechar();
    if (db->InTransaction() && P.Impresso()) db->Commit();
  } catch (...) {
    if (db->InTransaction()) db->Rollback();
    F.numero_nota_inicial = inicial;
    // The error may come after the job was closed, when there is nothing left to discard.
    if (P.Aberto()) P.Descartar();
    throw;
  }
  // Reached with a transaction still open when the job was closed without printing; its marks are
  // taken back.
  if (db->InTransaction()) db->Rollback();
  // If the callback raised the number from 100 to 103 and nothing was printed, the next run starts
  // at 100 again.
  if (!P.Impresso() || (P.OpcoesPreview()->Preview() && Numera)) F.numero_nota_inicial = inicial;
}

// Runs a marking block inside the caller's transaction; the caller has to commit, and a rollback
// undoes the marks.
void MarcaNaTransacao(TContextoNotaFaturada &F, const QString &Bloco, TDataSet &Nota) {
  TQuery q(&F);
  q.SetDatabaseName("Data_Base");
  // Removes each COMMIT statement, whatever its case or the blanks before the semicolon, from a
  // copy of the text; a COMMIT left in would end the caller's transaction early.
  q.SQL()->SetText(QString(Bloco).remove(QRegularExpression("\\bCOMMIT\\s*;", QRegularExpression::CaseInsensitiveOption)));
  // The number is offered under two names because blocks differ in what they call it. The category
  // columns are optional, and a query without them gives an empty value.
  const std::pair<const char *, QVariant> valores[] = {
      {"nota", F.numero_nota_inicial},
      {"empresa", Nota.FieldByName("CODIGO_EMPRESA")->Value()},
      {"sequencial_pedido", Nota.FieldByName("SEQUENCIAL_PEDIDO")->Value()},
      {"sequencial_nota_saida", Nota.FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value()},
      {"nota_saida", F.numero_nota_inicial},
      {"serie", Nota.FindField("SERIE_CATEGORIA") ? Nota.FieldByName("SERIE_CATEGORIA")->Value() : QVariant()},
      {"especie", Nota.FindField("ESPECIE_CATEGORIA") ? Nota.FieldByName("ESPECIE_CATEGORIA")->Value() : QVariant()},
  };
  // Blocks need not use all of these names; those they lack are passed over.
  for (const auto &[nome, valor] : valores)
    if (TParam *p = q.Params().FindParam(nome)) p->SetValue(valor);
  q.ExecSQL();
}

// A field with neither value nor fixed text is skipped, while fixed text prints even when its
// value is empty. Linha 0 leaves each field on its own line.
void ImprimeBanda(TRDprint &P, const TBanda &Banda, const std::function<QString(const TCampoNota &)> &Valor, int Linha) {
  for (const TCampoNota &c : Banda) {
    const QString t = Valor(c);
    if (t.isEmpty() && !*c.fixo) continue;
    ImprimeCampoNota(P, c, Linha ? Linha : c.linha, t);
  }
}

// Q_Item_Nota must already be open on the row whose freight type counts, since AbreFrete reads it.
// Each query is closed before its parameter changes so that it reads this note's rows.
void ReabreParametrosFretePeso(TContextoNotaFaturada &F, const QVariant &Nota) {
  F.Q_Parametros->Close();
  F.Q_Parametros->ParamByName("empresa")->SetValue(RetornaEmpresa());
  F.Q_Parametros->Open();
  AbreFrete(F, Nota);
  F.Q_PesoNota->Close();
  F.Q_PesoNota->ParamByName("SEQUENCIAL_NOTA_SAIDA")->SetValue(Nota);
  F.Q_PesoNota->Open();
}
