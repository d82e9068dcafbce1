// Tovessas' service stand-alone note: a sheet header repeated on every sheet of a note, the
// service items with descriptions of up to four lines, the body observation and the ISS line.
#include "U_ImpressaoNotaSaidaTovessas.h"

#include "U_ContextoImpressao.h"
#include "U_KOVRA.h"
#include "U_Utils.h"

#include <DBTables.h>
#include <SysUtils.h>

#include <vector>

namespace {

// Prints service notes one after another in a single job and, after a real print, sets their
// fiscal documents to "A". The entry function sets up the printer, walks the note query and calls
// Nota for each row; Nota collects the printed keys that the closing UPDATE loop uses. Within a
// note the member linha is the print position shared by all methods, and ImprimeCabecalho tests it
// after each advance in the item list to start a new sheet when needed.
const char *const M = "###,###,##0.00";

class TTovessas {
public:
  TTovessas(TContextoNotaAvulsa &F, TRDprint &P) : F(F), P(P), N(*F.Q_NotaSaida) {}
  void Nota();
  std::vector<QVariant> impressas;  // notes whose fiscal document turns "A" once printed

private:
  TContextoNotaAvulsa &F;
  TRDprint &P;
  TQuery &N;
  int linha = 0;
  // False until the note's first header is out, which keeps that header from ejecting the sheet
  // the entry function has already provided.
  bool cabecalho = false;

  void ImprimeCabecalho();
  void ImprimeLinhasTexto(const QString &Texto);
};

// Expects bare digits: for "J", 11222333000144 becomes 11.222.333/0001-44; any other type is cut
// as 11 digits, 11122233344 becoming 111.222.333-44. An empty number leaves just the punctuation.
QString Documento(const QString &tipo, const QString &c) {
  if (tipo == "J")
    return c.mid(0, 2) + "." + c.mid(2, 3) + "." + c.mid(5, 3) + "/" + c.mid(8, 4) + "-" + c.mid(12, 2);
  return c.mid(0, 3) + "." + c.mid(3, 3) + "." + c.mid(6, 3) + "-" + c.mid(9, 2);
}

void TTovessas::ImprimeCabecalho() {
  // Does nothing while the position is still in the item area. Rows 22 to 45 hold items, 24 to a
  // sheet; reaching 46 brings the next sheet and sets the position back to 22.
  if (linha <= 45) return;
  if (cabecalho) P.Novapagina();
  P.Imp(13, 2, AlinhaEsquerda(N.FieldByName("DESCRICAO_NATUREZA_OPERACAO")->AsString(), 30));
  P.Imp(13, 42, N.FieldByName("CODIGO_NATUREZA_OPERACAO")->AsString());
  P.Imp(13, 60, FormatDateTime("dd/mm/yyyy", QDateTimeToDateTime(N.FieldByName("DATA_EMISSAO")->AsDateTime())));
  P.ImpF(13, 140, N.FieldByName("NOTA_SAIDA")->AsString(), comp17);
  P.Imp(16, 13, N.FieldByName("NOME_CLIENTE")->AsString());
  P.Imp(17, 13, N.FieldByName("ENDERECO_CLIENTE")->AsString());
  P.Imp(17, 100, N.FieldByName("CIDADE_CLIENTE")->AsString());
  P.Imp(17, 150, N.FieldByName("UF_CLIENTE")->AsString());
  P.Imp(18, 13, Documento(N.FieldByName("TIPO_PESSOA")->AsString(), N.FieldByName("CNPJ_CLIENTE")->AsString()));
  P.Imp(18, 75, N.FieldByName("INSCRICAO_ESTADUAL_CLIENTE")->AsString());
  linha = 22;
}

// Column 2; a text without carriage return prints where the line is and leaves it there.
void TTovessas::ImprimeLinhasTexto(const QString &Texto) {
  QString t = RemoveCaracteresEspeciais(Texto);
  // Line feeds are dropped before the search, so a CR LF pair counts as one break. Each pass
  // prints the text up to the carriage return and moves down a row.
  for (int cr; (cr = (t.remove('\n'), t.indexOf('\r'))) >= 0;) {
    P.Imp(linha, 2, t.left(cr));
    t = t.mid(cr + 1);
    ++linha;
  }
  P.Imp(linha, 2, t);
}

void TTovessas::Nota() {
  const QVariant nota = N.FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value();
  cabecalho = false;
  // Any value above 45 would do: it makes ImprimeCabecalho print the first header instead of
  // returning.
  linha = 55;
  ImprimeCabecalho();
  cabecalho = true;
  TQuery &i = *F.Q_Itens;
  i.Close();
  i.ParamByName("SEQUENCIAL_NOTA_SAIDA")->SetValue(nota);
  i.Open();
  linha = 22;
  for (; !i.Eof(); i.Next()) {
    const QString descricao = JuntaLinhas(RemoveCaracteresEspeciais(i.FieldByName("DESCRICAO")->AsString()));
    P.Imp(linha, 1, AlinhaDireita(i.FieldByName("CODIGO_PRODUTO")->AsString(), 7));
    // A zero quantity leaves the column blank.
    if (i.FieldByName("QUANTIDADE")->AsFloat() != 0)
      P.Imp(linha, 20, AlinhaDireita(FormatFloat("00#.###", i.FieldByName("QUANTIDADE")->AsFloat()), 7));
    P.Imp(linha, 31, AlinhaEsquerda(descricao.left(84), 84));
    // Further pieces of 84 characters, three at most. A description of 200 characters takes three
    // rows (84, 84 and 32); text past 336 is cut. The header check comes before the print, so a
    // piece can open a new sheet.
    for (int k = 1; k < 4 && descricao.size() > 84 * k; ++k) {
      ++linha;
      ImprimeCabecalho();
      P.Imp(linha, 31, descricao.mid(84 * k, 84));
    }
    // The prices go on the row of the last description piece, which may be on the next sheet.
    P.Imp(linha, 124, AlinhaDireita(FormatFloat(M, i.FieldByName("VALOR_UNITARIO")->AsFloat()), 10));
    P.Imp(linha, 150, AlinhaDireita(FormatFloat(M, i.FieldByName("VALOR_TOTAL")->AsFloat()), 10));
    ++linha;
    ImprimeCabecalho();
  }
  i.Close();
  // The item loop leaves linha between 22 and 45, so the observation starts at row 47.
  if (linha < 47) linha = 47;
  if (TField *o = N.FieldByName("OBSERVACOES_CORPO"); !o->IsNull()) {
    const QString texto = o->AsString();
    // Up to 420 characters in three parts of 140. Without carriage returns they take rows 47, 48
    // and 49; each carriage return adds a row.
    for (const QString &parte : {texto.mid(0, 140).trimmed(), texto.mid(140, 140), texto.mid(280, 140)}) {
      if (parte.isEmpty()) continue;
      ImprimeLinhasTexto(parte);
      ++linha;
    }
  }
  // The tax row is 54 unless the observation ran further down. Only the first tax record is
  // printed, and the note's total shares the row even if there is none.
  if (linha < 54) linha = 54;
  TQuery &t = *F.Q_Tributacao;
  t.Close();
  t.ParamByName("SEQUENCIAL_NOTA_SAIDA")->SetValue(nota);
  t.Open();
  if (!t.Eof()) {
    P.Imp(linha, 30, AlinhaDireita(FormatFloat(M, t.FieldByName("BASE_CALCULO")->AsFloat()), 7));
    P.Imp(linha, 48, AlinhaDireita(FormatFloat("00#.###", t.FieldByName("ALIQUOTA")->AsFloat()), 7));
    P.Imp(linha, 79, AlinhaDireita(FormatFloat(M, t.FieldByName("IMPOSTO_DEBITADO")->AsFloat()), 10));
  }
  t.Close();
  P.Imp(linha, 150, AlinhaDireita(FormatFloat(M, N.FieldByName("VALOR_TOTAL")->AsFloat()), 10));
  impressas.push_back(nota);
}

}  // namespace

void impressao_nota_saida_avulsa_servico_Tovessas(TComponent *Lista, TRDprint *RDprint) {
  TContextoNotaAvulsa &F = ContextoNotaAvulsa(*Lista);
  TRDprint &P = *RDprint;
  P.SetTamanhoQteLinhas(64);
  P.SetTamanhoQteColunas(165);
  P.SetTamanhoQteLPP(Oito);
  P.SetFonteTamanhoPadrao(S20cpp);
  P.SetUsaGerenciadorImpr(true);
  P.Abrir();
  P.Setup();
  TQuery &N = *F.Q_NotaSaida;
  N.Close();
  N.Open();
  N.First();
  TTovessas tovessas(F, P);
  while (!N.Eof()) {
    tovessas.Nota();
    N.Next();
    // Ejects only between notes, so no empty sheet follows the last one.
    if (!N.Eof()) P.Novapagina();
  }
  N.Close();
  const bool preview = P.OpcoesPreview()->Preview();
  P.Fechar();
  // A preview or a job the printer refused leaves the fiscal documents as they were.
  if (preview) return;
  TQuery q(Lista);
  q.SetDatabaseName("Data_Base");
  q.SQL()->SetText(" UPDATE kovra_nfe.nota_fiscal t\n    SET t.situacao = 'A' \n"
                   "  WHERE t.id_nota_fiscal in (  SELECT s.id_nota_fiscal \n"
                   "                                 FROM kovra_mat.nota_saida s  \n"
                   "                                WHERE s.sequencial_nota_saida = :sequencial_nota_saida ) ");
  // One query is run again per note with a new key. A note with no id_nota_fiscal matches no
  // document and changes nothing.
  for (const QVariant &nota : tovessas.impressas) {
    q.ParamByName("sequencial_nota_saida")->SetValue(nota);
    q.ExecSQL();
  }
}
