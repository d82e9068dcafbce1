// The text-file trade bills: one writer and three line images.
#include "U_ImpressaoDuplicata.h"

#include "U_Datamodule_Library.h"
#include "U_ImpressaoNotaSaida.h"
#include "U_KOVRA.h"
#include "U_Utils.h"

#include <SysUtils.h>
#include <TextFile.h>

#include <map>
#include <Extenso.h>

namespace {

// Starts with "and" and uses the alias nf, so it can only be added to a statement that already has
// a where clause and names the note table nf. The list under key 0 has to be filled before the
// query is opened.
const QString FiltroChave0 = "and nf.sequencial_nota_saida in ( SELECT NUMERO FROM KOVRA.CLAUSULA_IN WHERE CHAVE = 0) ";
const QString Esc = QString(QChar(27));

QString B(int n) { return QString(n, ' '); }

// Only a to z: the accented letters keep their case, as the forms were filled.
QString Maiusculas(QString texto) {
  // Works on the by-value copy, so the caller's text keeps its case. The distance between the
  // cases is 32: 'a' is 97 and becomes 'A', 65.
  for (QChar &c : texto)
    if (c >= 'a' && c <= 'z') c = QChar(c.unicode() - 32);
  return texto;
}

// One row of the query with its values already turned into text, so that the image functions only
// have to place them. The field bairro stays empty unless Linha was asked for it.
struct TDuplicata {
  QString data_emissao, nota, valor, numero, vencimento, razao_social, endereco, descricao, uf, cep, cgc, ie, bairro;
  QString texto[3];
};

using TImagem = std::map<int, QString>;  // line of the bill -> its text; the other lines are empty

// The keys are line numbers of the bill, counted from 1. Key 1 must stay free, because Imprime
// writes a control sequence there, and a key above 36 would never be written.
TImagem Calvisa(const TDuplicata &d) {
  return {{6, B(90) + d.data_emissao},
          {10, B(38) + d.nota + B(17) + d.valor + B(17) + d.numero + B(9) + d.vencimento},
          {17, B(47) + d.razao_social},
          {18, B(47) + d.endereco},
          {19, B(47) + d.descricao.trimmed() + B(54) + d.uf},
          {20, B(47) + d.descricao + " - " + d.uf + B(43) + d.cep},
          {21, B(47) + d.endereco},
          {22, B(47) + d.cgc + B(43) + d.ie},
          {25, B(47) + d.texto[0]},
          {26, B(47) + d.texto[1]},
          {27, B(47) + d.texto[2]}};
}

TImagem Osmira(const TDuplicata &d) {
  return {{8, B(90) + d.data_emissao},
          {11, B(38) + d.nota + B(17) + d.valor + B(17) + d.numero + B(9) + d.vencimento},
          {16, B(47) + d.razao_social},
          {17, B(47) + d.endereco},
          {18, B(47) + d.descricao.trimmed() + B(11) + d.uf + B(8) + d.cep},
          {19, B(47) + d.descricao + " - " + d.uf},
          {20, B(47) + d.cgc + B(43) + d.ie},
          {22, B(47) + d.texto[0]},
          {23, B(47) + d.texto[1]},
          {24, B(47) + d.texto[2]}};
}

TImagem Velastre(const TDuplicata &d) {
  return {{7, B(98) + d.data_emissao},
          {11, B(35) + B(38) + d.nota + B(17) + d.valor + B(17) + d.numero + B(13) + d.vencimento},
          {16, B(39) + d.razao_social},
          {17, B(39) + CompletaEspacosDireita(d.endereco.trimmed(), 66) + B(10) + d.bairro},
          {18, B(39) + CompletaEspacosDireita(d.descricao.trimmed(), 62) + B(3) + d.uf + B(8) + d.cep},
          {19, B(39) + d.descricao + " - " + d.uf},
          {20, B(39) + d.cgc + B(44) + d.ie},
          {22, B(39) + d.texto[0]},
          {23, B(39) + d.texto[1]},
          {24, B(39) + d.texto[2]}};
}

// Reads the row the cursor stands on and does not move it. As a side effect the amount in words
// and its three pieces stay in the context F, overwritten by each further row.
TDuplicata Linha(TContextoNotaFaturada &F, TDataSet *q, bool bairro) {
  TDuplicata d;
  d.data_emissao = q->FieldByName("data_emissao")->AsString();
  // Six digits with leading zeros, so 1234 becomes 001234 and the blanks counted after it still
  // lead to the same column.
  d.nota = FormatFloat("000000", q->FieldByName("nota_saida")->AsFloat());
  d.valor = FormatFloat("###,###,##0.00", q->FieldByName("valor")->AsFloat());
  d.numero = q->FieldByName("numero_titulo")->AsString();
  d.vencimento = q->FieldByName("data_vencimento")->AsString();
  d.razao_social = q->FieldByName("razao_social")->AsString();
  d.endereco = q->FieldByName("endereco")->AsString();
  d.descricao = q->FieldByName("descricao")->AsString();
  d.uf = q->FieldByName("uf")->AsString();
  d.cep = q->FieldByName("cep")->AsString();
  d.cgc = q->FieldByName("cgc")->AsString();
  d.ie = q->FieldByName("inscricao_estadual")->AsString();
  // FieldByName raises on a column the query lacks, so bairro is read only for the form whose
  // statement selects it.
  if (bairro) d.bairro = q->FieldByName("bairro")->AsString();
  // The value must be set before Text is read, since the words belong to the value last set.
  F.Extenso1->SetValue(q->FieldByName("valor")->AsFloat());
  F.extenso = F.Extenso1->Text();
  // Cuts at fixed positions 0, 90 and 180, not between words. Short words leave the later pieces
  // empty, because mid past the end returns an empty text; anything after character 270 is not
  // printed.
  F.texto1 = F.extenso.mid(0, 90);
  F.texto2 = F.extenso.mid(90, 90);
  F.texto3 = F.extenso.mid(180, 90);
  d.texto[0] = Maiusculas(F.texto1);
  d.texto[1] = Maiusculas(F.texto2);
  d.texto[2] = Maiusculas(F.texto3);
  return d;
}

// The trade-bill query of the notes under key 0; with no title, the no-title text when the
// load list has orders of commission type 3 (it stays the form's text).
void AbreDuplicatas(TContextoNotaFaturada &F, TQuery *q, QString &texto) {
  // Takes texto by reference, so the second call below opens the replaced text with the same
  // filter and order.
  auto abre = [&] {
    q->Close();
    q->SQL()->Clear();
    q->SQL()->SetText(texto);
    q->SQL()->Add(FiltroChave0);
    q->SQL()->Add("order by nf.nota_saida");
    q->Open();
  };
  abre();
  if (!q->IsEmpty()) return;
  // The load number comes from the note on screen when there is one. The Active test comes first
  // because a closed query has no row to read.
  const bool naTela = F.Q_Nota_Fiscal->Active() && !F.Q_Nota_Fiscal->IsEmpty();
  F.Q_VerificaZirevevi->Close();
  F.Q_VerificaZirevevi->ParamByName("romaneio")->SetValue(
      naTela ? F.Q_Nota_Fiscal->FieldByName("SEQUENCIAL_ROMANEIO")->AsFloat() : F.Romaneio());
  F.Q_VerificaZirevevi->Open();
  // With a count of zero the bill query stays open and empty, and Imprime then writes a file
  // without bills.
  if (F.Q_VerificaZirevevi->Fields(0)->AsInteger() > 0) {
    texto = F.Q_DuplicataSemTitulo->SQL()->Text();
    abre();
  }
}

// What differs between the forms while they share the writer: the file name, the line image,
// whether titles are marked and whether bairro is read.
struct TMembro {
  QString arquivo;                     // as the form names it
  TImagem (*imagem)(const TDuplicata &);
  // Velastre keeps this false. The installment rows of its statement carry 0 as title, which is
  // not null, so they would pass the null test in Imprime.
  bool marca;
  bool bairro;
};

// Writes every bill, sends the file, and only then marks the printed titles, all in one
// transaction: a file that cannot be written or a port that refuses it leaves no mark.
void Imprime(TContextoNotaFaturada &F, const TMembro &m, bool calvisa) {
  const QString caminho = calvisa ? ExpandFileName(m.arquivo) : m.arquivo;
  AssignFile(F.F, caminho);
  // Rewrite empties an existing file, so bills of an earlier run are not sent again.
  Rewrite(F.F);
  TQuery *q = F.Q_Impressao_Duplicata;
  QList<double> titulos;
  for (q->First(); !q->Eof(); q->Next()) {
    const TImagem imagem = m.imagem(Linha(F, q, m.bairro));
    // All 36 lines are written, the empty ones too. The paper advances by line count, so one line
    // more or less would shift every bill after it.
    for (int linha = 1; linha <= 36; ++linha) {
      if (linha == 1) Writeln(F.F, Esc + QChar(15));
      else Writeln(F.F, imagem.count(linha) ? imagem.at(linha) : QString());
    }
    // rows of the no-title text carry no title: printed, never marked
    if (m.marca && !q->FieldByName("sequencial_titulo_receber")->IsNull())
      titulos << q->FieldByName("sequencial_titulo_receber")->AsFloat();
  }
  Writeln(F.F, Esc + QChar(18));
  // Closing flushes the buffered lines to disk, which has to happen before another program reads
  // the file.
  CloseFile(F.F);
  // This fixed path has to stay the same file that Osmira and Velastre name in their TMembro.
  QString comando = "command.com /c type C:\\dup.txt > PRN";
  if (calvisa)
    comando = "command.com /" + SubstituiCaractere(ExtractFileDrive(caminho), ':', ' ').trimmed() + " type " + caminho + " > PRN";
  // WinExec reports an error with a value of 31 or less. The exception leaves the function before
  // the update, so the titles keep their state.
  if (WinExec(comando, 2) <= 31) throw Exception(WinExecErro());
  if (titulos.isEmpty()) return;
  TDatabase *db = DataModule_Library->Database1;
  TQuery marca;
  marca.SetDatabaseName("Data_Base");
  marca.SQL()->Add("UPDATE kovra_fin.titulo_receber tr                            ");
  marca.SQL()->Add("   SET tr.situacao_duplicata = 'I'                            ");
  marca.SQL()->Add(" WHERE tr.sequencial_titulo_receber = :p_sequencial_titulo_receber");
  // Only a title in state "G" changes. For any other state, or a title listed twice, the update
  // touches no row and raises no error.
  marca.SQL()->Add("   AND tr.situacao_duplicata = 'G'                            ");
  db->StartTransaction();
  try {
    for (double t : titulos) {
      marca.ParamByName("p_sequencial_titulo_receber")->SetValue(t);
      marca.ExecSQL();
    }
    db->Commit();
  } catch (...) {
    // A rollback without an open transaction would raise its own exception and hide the first one,
    // hence the test.
    if (db->InTransaction()) db->Rollback();
    throw;
  }
}

// Velastre's own statement: the titles of charge kind "CA", and the installments of the
// payment condition of notes whose order has no title.
const char *const SqlVelastre =
    "select * from (\n"
    "select tr.sequencial_titulo_receber, tr.data_emissao, tr.numero_titulo,\n"
    "  case when (select max(cf.impressao_vencimento_fat) from kovra.config_kovra cf) = 'O'\n"
    "       then tr.data_vencimento_original else tr.data_vencimento end data_vencimento,\n"
    "  tr.desconto, tr.valor, tr.data_desconto, nf.sequencial_nota_saida, nf.nota_saida, c.razao_social,\n"
    "  c.endereco || ', ' || c.numero endereco, c.cep, c.cgc, c.inscricao_estadual,\n"
    "  (select max(ci.descricao) from kovra_fin.cidade ci where ci.descricao = c.cidade and ci.uf = c.uf) descricao,\n"
    "  (select max(ci.uf) from kovra_fin.cidade ci where ci.descricao = c.cidade and ci.uf = c.uf) uf, c.bairro,\n"
    "  'titulo' tipo\n"
    "from kovra_mat.nota_saida nf, kovra_fin.relacionamento_titulo_receber rt, kovra_fin.titulo_receber tr,\n"
    "  kovra_fin.especie_cobranca ec, kovra_fin.cliente c\n"
    "where rt.sequencial_nota_saida = nf.sequencial_nota_saida\n"
    "  and tr.sequencial_titulo_receber = rt.sequencial_titulo_receber\n"
    "  and ec.id_especie_cobranca = tr.id_especie_cobranca and ec.tipo = 'CA'\n"
    "  and c.codigo_cliente = nf.codigo_cliente\n"
    "  and exists (select 1 from kovra_fin.cidade ci where ci.descricao = c.cidade and ci.uf = c.uf)\n"
    "union all\n"
    "select 0, nf.data_emissao, to_char(nf.nota_saida), nf.data_emissao + pc.quantidade_dias,\n"
    "  nf.desconto, nf.valor_total, null, nf.sequencial_nota_saida, nf.nota_saida, c.razao_social,\n"
    "  c.endereco || ', ' || c.numero, c.cep, c.cgc, c.inscricao_estadual, c.cidade, c.uf, c.bairro,\n"
    "  'nota_fiscal'\n"
    "from kovra_mat.nota_saida nf, kovra_ven.pedido p, kovra_ven.parcela_condicao pc, kovra_fin.cliente c\n"
    "where p.sequencial_pedido = nf.sequencial_pedido\n"
    "  and pc.codigo_condicao_pagamento = p.codigo_condicao_pagamento\n"
    "  and c.codigo_cliente = nf.codigo_cliente\n"
    "  and not exists (select 1 from kovra_fin.relacionamento_titulo_receber rt, kovra_fin.titulo_receber tr\n"
    "                   where rt.sequencial_titulo_receber = tr.sequencial_titulo_receber\n"
    "                     and tr.sequencial_pedido = p.sequencial_pedido\n"
    "                     and rt.sequencial_nota_saida = nf.sequencial_nota_saida)\n"
    ") x\n";

}  // namespace

void impressao_duplicata_calvisa(TComponent **F) {
  AbreDuplicatas(ContextoNotaFaturada(**F), ContextoNotaFaturada(**F).Q_Impressao_Duplicata, ContextoNotaFaturada(**F).sql_impressao_duplicata);
  Imprime(ContextoNotaFaturada(**F), {"Dup.txt", Calvisa, true, false}, true);
}

void impressao_duplicata_osmira(TComponent **F) {
  AbreDuplicatas(ContextoNotaFaturada(**F), ContextoNotaFaturada(**F).Q_Impressao_Duplicata, ContextoNotaFaturada(**F).sql_impressao_duplicata);
  Imprime(ContextoNotaFaturada(**F), {"C:\\Dup.txt", Osmira, true, false}, false);
}

// Does not go through AbreDuplicatas, because its statement already brings the notes without
// titles in the second half of the union. The form's own bill text is left untouched.
void impressao_duplicata_velastre(TComponent **F) {
  TQuery *q = ContextoNotaFaturada(**F).Q_Impressao_Duplicata;
  q->Close();
  q->SQL()->Clear();
  q->SQL()->SetText(SqlVelastre);
  // FiltroChave0 does not fit here: the outer select has no where clause yet, and its columns are
  // no longer reached through nf.
  q->SQL()->Add("where sequencial_nota_saida in ( SELECT NUMERO FROM KOVRA.CLAUSULA_IN WHERE CHAVE = 0) ");
  q->SQL()->Add("order by nota_saida");
  q->Open();
  Imprime(ContextoNotaFaturada(**F), {"C:\\Dup.txt", Velastre, false, true}, false);
}
