// The trade bills of the text printer RDPrintDup.
#include "U_ImpressaoDuplicataTexto.h"

#include "U_KOVRA.h"
#include "U_Utils.h"

#include <Dialogs.h>
#include <SysUtils.h>

#include "U_Datamodule_Library.h"
#include <RDprint.h>
#include <Extenso.h>

namespace {

QString Maiusculas(QString texto) {
  for (QChar &c : texto)
    if (c >= 'a' && c <= 'z') c = QChar(c.unicode() - 32);
  return texto;
}

// The tax number through FormataCNPJ or FormataCPF; one without digits is printed as stored.
QString Documento(QString texto, bool juridica) {
  const QString guardado = texto;
  // Only a conversion error falls back to the stored text; any other exception goes up to the
  // caller.
  try {
    return juridica ? FormataCNPJ(texto) : FormataCPF(texto);
  } catch (const EConvertError &) {
    return guardado;
  }
}

// FindField returns null for a missing column where FieldByName would raise. The bills need this
// because Sabrino's query may hold either of two statements, and a column one of them lacks prints
// as blank.
QString Campo(TDataSet *q, const char *nome) {
  TField *f = q->FindField(nome);
  return f ? f->AsString() : QString();
}
// A missing column and a null value both give 0, so a caller that must tell them apart has to test
// FindField itself, as Sabrino does for valor_duplicata.
double Numero(TDataSet *q, const char *nome) {
  TField *f = q->FindField(nome);
  return f ? f->AsFloat() : 0;
}
// Two decimals and thousands separators, set to the right in 10 places: 1234.5 takes eight
// characters and gets two blanks in front, so the decimals of all amounts line up.
QString Valor(double v) { return AlinhaDireita(FormatFloat(",0.00", v), 10); }

// The words, a blank and asterisks, in three pieces of 43.
void Extenso(TContextoNotaFaturada &F, double valor) {
  F.Extenso1->SetValue(valor);
  // The three pieces need 3 x 43 = 129 characters and the asterisks alone are 135, so each piece
  // is full even when the words are short. Words beyond 129 characters are cut off.
  F.extenso = (F.Extenso1->Text() + " " + ReplicaCaractere('*', 135)).trimmed();
  // Each piece is cleaned after the cut, so a character that cleaning removes does not move the
  // start of the next piece. Maiusculas comes last because it raises only a to z, including
  // letters that cleaning may have brought into that range.
  F.texto1 = Maiusculas(RemoveCaracteresEspeciais(F.extenso.mid(0, 43)));
  F.texto2 = Maiusculas(RemoveCaracteresEspeciais(F.extenso.mid(43, 43)));
  F.texto3 = Maiusculas(RemoveCaracteresEspeciais(F.extenso.mid(86, 43)));
}

// A title due at its issue date prints "C/Apresen." in place of the date. Issued and due on 10/03
// gives those words; due on 11/03 gives the date. The full values are compared, time included, and
// a null due date prints blank.
QString Vencimento(TDataSet *q) {
  TField *e = q->FindField("data_emissao"), *v = q->FindField("data_vencimento");
  if (e && v && !v->IsNull() && e->AsDateTime() == v->AsDateTime()) return "C/Apresen.";
  return v ? v->AsString() : QString();
}

// The index value on the issue date of the title's note. The join with the index table yields no
// row for a title without an index, which the caller takes as factor 1.
const char *const SqlFator =
    "SELECT kovra_fin.valor_indice( t.codigo_indice, n.data_emissao) valor_indice\n"
    "  FROM kovra_fin.titulo_receber t, kovra_fin.relacionamento_titulo_receber r, kovra_mat.nota_saida n,\n"
    "       kovra_fin.indice i\n"
    " WHERE t.sequencial_titulo_receber = :sequencial_titulo_receber\n"
    "   AND r.sequencial_titulo_receber = t.sequencial_titulo_receber\n"
    "   AND n.sequencial_nota_saida = r.sequencial_nota_saida\n"
    "   AND i.codigo_indice = t.codigo_indice";

}  // namespace

void impressao_duplicata_sabrino(TComponent **Form) {
  TContextoNotaFaturada &F = ContextoNotaFaturada(**Form);
  TQuery *q = F.Q_Impressao_Duplicata_Sabrino;
  q->Close();
  q->Open();
  // No title was found, so the load is checked for orders billed without one. The load number is
  // taken from the note on screen, or else from the form.
  if (q->IsEmpty()) {
    const bool naTela = F.Q_Nota_Fiscal->Active() && !F.Q_Nota_Fiscal->IsEmpty();
    F.Q_VerificaZirevevi->Close();
    F.Q_VerificaZirevevi->ParamByName("romaneio")->SetValue(
        naTela ? F.Q_Nota_Fiscal->FieldByName("SEQUENCIAL_ROMANEIO")->AsFloat() : F.Romaneio());
    F.Q_VerificaZirevevi->Open();
    if (F.Q_VerificaZirevevi->Fields(0)->AsInteger() > 0) {
      q->Close();
      // Replaces the component's own statement, and the new text stays there until something sets
      // it again. The rows it brings may lack columns of the first statement, so much of the bill
      // is read through Campo and Numero.
      q->SQL()->SetText(F.Q_DuplicataSemTitulo->SQL()->Text());
      q->SQL()->Add("and nf.sequencial_nota_saida in ( SELECT NUMERO FROM KOVRA.CLAUSULA_IN WHERE CHAVE = 0) ");
      q->SQL()->Add("order by nf.nota_saida");
      q->Open();
    }
  }
  TQuery fator;
  // Set up once before the loop; each title only closes it, changes the parameter and opens it
  // again.
  fator.SetDatabaseName("Data_Base");
  fator.SQL()->SetText(SqlFator);
  TRDprint &P = *F.RDPrintDup;
  for (q->First(); !q->Eof(); q->Next()) {
    // a title without an index, and a row of the no-title text, keep their amounts
    double indice = 1;
    // The test for the column comes first, and the short circuit keeps FieldByName from raising
    // when the statement does not have it.
    if (q->FindField("sequencial_titulo_receber") && !q->FieldByName("sequencial_titulo_receber")->IsNull()) {
      fator.Close();
      fator.ParamByName("sequencial_titulo_receber")->SetValue(q->FieldByName("sequencial_titulo_receber")->AsFloat());
      fator.Open();
      if (!fator.IsEmpty() && !fator.Fields(0)->IsNull()) indice = fator.Fields(0)->AsFloat();
    }
    // The column valor_duplicata wins whenever the statement has it, even if its value is 0. An
    // amount of 100.00 with a factor of 5.25 prints 525.00, and the same product is later written
    // in words, so figures and words agree.
    const double valor = (q->FindField("valor_duplicata") ? Numero(q, "valor_duplicata") : Numero(q, "valor")) * indice;
    TDataHora emissao;
    DecodificaDataHora(emissao, QDateTimeToDateTime(q->FieldByName("data_emissao")->AsDateTime()));
    P.Abrir();
    P.Setup();
    // The arguments are line, column and text. Day and year are filled with zeros to 2 and 4
    // digits, so day 5 prints as 05. The final toUpper also raises accented letters, which
    // Maiusculas leaves alone.
    P.Imp(7, 39, QString("%1 DE %2 DE %3")
                     .arg(emissao.Dia, 2, 10, QChar('0'))
                     .arg(Maiusculas(RetornaMesExtenso(emissao.Mes)).toUpper())
                     .arg(emissao.Ano, 4, 10, QChar('0')));
    P.Imp(12, 41, Campo(q, "numero_titulo"));
    P.Imp(12, 3, "R$");
    // The note's total is printed as stored; the index factor applies only to the amount of the
    // bill.
    P.Imp(12, 5, Valor(Numero(q, "valor_nota_saida")));
    P.Imp(12, 16, Campo(q, "nota_saida"));
    P.Imp(12, 28, "R$");
    P.Imp(12, 30, Valor(valor));
    P.ImpF(12, 53, Vencimento(q), {comp12});
    P.Imp(14, 28, Campo(q, "desconto"));
    P.ImpF(14, 43, "_", {comp12});
    // Without a discount date an underscore fills the place. A statement that lacks the column
    // ends here too, because Campo then returns an empty text.
    if (Campo(q, "data_desconto").isEmpty()) P.ImpF(14, 50, "_", {comp12});
    else P.Imp(14, 50, Campo(q, "data_desconto"));
    P.Imp(18, 27, Campo(q, "razao_social"));
    P.Imp(19, 27, Campo(q, "endereco_cobranca"));
    P.Imp(20, 27, Campo(q, "praca_pagamento"));
    P.ImpF(20, 63, Campo(q, "UF_Cobranca") + " ", {comp17});
    P.Imp(21, 27, Campo(q, "praca_pagamento"));
    P.ImpF(21, 63, Campo(q, "CEP_Cobranca"), {comp17});
    // Only "J" selects the company format; any other value, or a missing column, is formatted as a
    // person's number.
    P.ImpF(22, 27, Documento(Campo(q, "cgc"), Campo(q, "tipo_pessoa") == "J"), {comp17});
    P.ImpF(22, 59, Campo(q, "inscricao_estadual"), {comp17});
    // Must run before the next three lines, since it overwrites the pieces in F that they print.
    Extenso(F, valor);
    P.Imp(24, 28, F.texto1);
    P.Imp(25, 28, F.texto2);
    P.Imp(26, 28, F.texto3);
    P.Imp(30, 27, AlinhaDireita(FormatFloat(",0.00", Numero(q, "mora_diaria")), 5));
    P.Imp(32, 23, QString("%1").arg(emissao.Dia, 2, 10, QChar('0')));
    P.Imp(32, 29, QString("%1").arg(emissao.Mes, 2, 10, QChar('0')));
    P.Imp(32, 35, QString("%1").arg(emissao.Ano, 4, 10, QChar('0')));
    P.Fechar();
  }
}

namespace {

// The payment place joins only the parts that are filled, each with its own separator: street RUA
// A, number 10, no postal code, city X and state SP give "RUA A, 10 - X-SP". The due date is the
// original one when the configuration says 'O'.
const char *const SqlRoscalia =
    "select titulo.sequencial_titulo_receber, titulo.numero_titulo, titulo.data_emissao,\n"
    "  case when (select max(cf.impressao_vencimento_fat) from kovra.config_kovra cf) = 'O'\n"
    "       then titulo.data_vencimento_original else titulo.data_vencimento end data_vencimento,\n"
    "  titulo.valor, titulo.desconto, titulo.data_desconto,\n"
    "  (select ec.descricao from kovra_fin.especie_cobranca ec where ec.id_especie_cobranca = titulo.id_especie_cobranca)\n"
    "    descricao_especie_cobranca,\n"
    "  c.razao_social, c.endereco || ', ' || c.numero ENDERECO, c.cep, c.cgc, c.tipo_pessoa, c.inscricao_estadual,\n"
    "  case when nullif(c.endereco_cobranca, '') is null then '' else c.endereco_cobranca || ', ' || c.numero_cobranca end\n"
    "    || case when nullif(c.cep_cobranca, '') is null then '' else ' - CEP.' || c.cep_cobranca end\n"
    "    || case when nullif(c.cidade_cobranca, '') is null then '' else ' - ' || c.cidade_cobranca end\n"
    "    || case when nullif(c.uf_cobranca, '') is null then '' else '-' || c.uf_cobranca end praca_pagamento,\n"
    "  coalesce(nullif(c.bairro_cobranca, ''), nullif(c.bairro, ''), ' - ') bairro_cobranca, c.cidade descricao, c.uf,\n"
    "  coalesce((select r.codigo_representante || ' - ' || r.razao_social from kovra_fin.representante r\n"
    "             where r.codigo_representante = titulo.codigo_representante), '') representante,\n"
    "  titulo.abatimento,\n"
    "  coalesce((select max(to_char(n.data_saida, 'DD')) from kovra_fin.relacionamento_titulo_receber rt,\n"
    "              kovra_mat.nota_saida n where rt.sequencial_titulo_receber = titulo.sequencial_titulo_receber\n"
    "              and n.sequencial_nota_saida = rt.sequencial_nota_saida), '') nota_dia_saida\n"
    "from kovra_fin.titulo_receber titulo, kovra_fin.cliente c\n"
    "where c.codigo_cliente = titulo.codigo_cliente and titulo.data_baixa is null\n"
    "and titulo.sequencial_titulo_receber in ( select numero from kovra.clausula_in where chave = 2 )\n"
    "order by titulo.sequencial_titulo_receber";

// Finds the rural property of the sale behind a title. Without such a sale there is no row, and
// DaPropriedade then keeps the customer's data.
const char *const SqlPropriedade =
    "select p.inscricao_produtor, p.endereco, p.cidade, p.cep, p.uf\n"
    "  from kovra_fin.venda_pdv v, kovra_coop.propriedade_rural p\n"
    " where v.sequencial_titulo_receber = :p_sequencial_titulo_receber\n"
    "   and p.id_propriedade_rural = v.id_propriedade";

// Counts only when both hold: the title has an instruction with campo_modificacao 'A', and its
// order has an item with a contractual discount. A count without grouping returns one row, so the
// caller reads it without testing for empty.
const char *const SqlAcordo =
    "select count(*) from kovra_fin.instrucao_titulo it, kovra_fin.instrucao_cobranca ic, kovra_fin.titulo_receber t\n"
    " where it.sequencial_titulo_receber = :sequencial_titulo_receber\n"
    "   and ic.id_instrucao_cobranca = it.id_instrucao_cobranca and ic.campo_modificacao = 'A'\n"
    "   and t.sequencial_titulo_receber = it.sequencial_titulo_receber\n"
    "   and exists (select 1 from kovra_ven.item_pedido ip where ip.sequencial_pedido = t.sequencial_pedido\n"
    "                 and ip.desconto_contratual > 0)";

// The property's value when it has one, else the customer's.
QString DaPropriedade(TQuery &p, const char *campo, const QString &cliente) {
  // Decided field by field, so one bill may show the property's city beside the customer's postal
  // code. Blanks count as no value, but a value that is used is returned untrimmed.
  if (p.IsEmpty()) return cliente;
  const QString valor = p.FieldByName(campo)->AsString();
  return valor.trimmed().isEmpty() ? cliente : valor;
}

}  // namespace

void impressao_duplicata_roscalia(TComponent **Form) {
  TContextoNotaFaturada &F = ContextoNotaFaturada(**Form);
  if (!F.VerificouCondEspeciais) {
    // InputBox returns the default when it is cancelled, so cancelling prints 5,00% as well. Only
    // an emptied answer drops the sentence.
    const QString resposta = InputBox("Condições Especiais", "", "5,00%");
    F.CondEspeciais = resposta.trimmed().isEmpty()
                          ? QString()
                          : QString("APOS VCTO COBRAR COMIS.DE PERMANEN.DE %S AO MES").replace("%S", resposta);
    // Set after an empty answer too, so the question does not come back with the next call on the
    // same context.
    F.VerificouCondEspeciais = true;
  }
  TQuery *q = F.Q_Impressao_Duplicata;
  q->Close();
  // Takes over the bill query that Calvisa, Osmira and Velastre also use; each of them sets its
  // own text before opening, so nothing here carries over to them.
  q->SQL()->SetText(SqlRoscalia);
  q->Open();
  F.Q_Titulo_Observacao->Close();
  F.Q_Titulo_Observacao->SQL()->Clear();
  F.Q_Titulo_Observacao->SQL()->Add("select t.id_titulo_receber_observacao, t.sequencial_titulo_receber, t.observacao1,");
  F.Q_Titulo_Observacao->SQL()->Add("t.observacao2, t.observacao3, t.observacao4");
  F.Q_Titulo_Observacao->SQL()->Add(" From Kovra_fin.titulo_receber_observacao t");
  F.Q_Titulo_Observacao->SQL()->Add(" Where t.sequencial_titulo_receber =:sequencial_titulo_receber");
  TQuery propriedade, acordo, marca;
  for (TQuery *c : {&propriedade, &acordo, &marca}) c->SetDatabaseName("Data_Base");
  propriedade.SQL()->SetText(SqlPropriedade);
  acordo.SQL()->SetText(SqlAcordo);
  marca.SQL()->Add("UPDATE kovra_fin.titulo_receber tr                            ");
  marca.SQL()->Add("   SET tr.situacao_duplicata = 'I'                            ");
  marca.SQL()->Add(" WHERE tr.sequencial_titulo_receber = :p_sequencial_titulo_receber");
  marca.SQL()->Add("   AND tr.situacao_duplicata = 'G'                            ");
  TRDprint &P = *F.RDPrintDup;
  for (q->First(); !q->Eof(); q->Next()) {
    const double titulo = q->FieldByName("sequencial_titulo_receber")->AsFloat();
    // The whole bill is composed first; the set-up is asked only after the last text, and Fechar
    // comes after that.
    P.Abrir();
    acordo.Close();
    acordo.ParamByName("sequencial_titulo_receber")->SetValue(titulo);
    acordo.Open();
    // The remark is printed only next to a rebate, so a title with an agreement but no rebate does
    // not show it.
    const QString nota = acordo.Fields(0)->AsInteger() > 0 ? "REF. ACORDO COMERCIAL" : "";
    propriedade.Close();
    propriedade.ParamByName("p_sequencial_titulo_receber")->SetValue(titulo);
    propriedade.Open();
    TDataHora emissao;
    DecodificaDataHora(emissao, QDateTimeToDateTime(q->FieldByName("data_emissao")->AsDateTime()));
    const QString mes = RetornaMesExtenso(emissao.Mes).toUpper();
    P.Imp(7, 56, QString("%1 DE %2 DE %3").arg(emissao.Dia, 2, 10, QChar('0')).arg(mes).arg(emissao.Ano, 4, 10, QChar('0')));
    P.Imp(9, 7, mes);
    P.Imp(9, 22, QString("%1").arg(emissao.Ano, 4, 10, QChar('0')));
    P.ImpF(11, 29, Campo(q, "numero_titulo"), {comp17});
    P.ImpF(11, 53, Campo(q, "numero_titulo"), {comp17});
    P.Imp(11, 38, "R$");
    P.Imp(11, 41, Valor(Numero(q, "valor")));
    P.ImpF(11, 62, Vencimento(q), {comp12});
    // A rebate takes precedence: with a rebate of 50 and a discount of 20, only the rebate is
    // printed, and the discount's date is left out too. Null counts as 0.
    if (Numero(q, "abatimento") > 0) {
      P.ImpF(13, 36, "R$ " + Campo(q, "abatimento") + " " + nota, {comp17});
    } else if (Numero(q, "desconto") > 0) {
      P.Imp(13, 38, Campo(q, "desconto"));
      P.Imp(13, 60, Campo(q, "data_desconto"));
    }
    P.ImpF(14, 38, F.CondEspeciais, {comp17});
    P.Imp(14, 40 + F.CondEspeciais.size(), " ");
    P.Imp(15, 39, Campo(q, "razao_social"));
    P.Imp(16, 39, DaPropriedade(propriedade, "ENDERECO", Campo(q, "ENDERECO")));
    P.Imp(17, 39, DaPropriedade(propriedade, "CIDADE", Campo(q, "descricao")));
    P.ImpF(17, 66, DaPropriedade(propriedade, "CEP", Campo(q, "cep")), {comp17});
    P.ImpF(17, 77, DaPropriedade(propriedade, "UF", Campo(q, "uf")) + " ", {comp17});
    const QString praca = Campo(q, "praca_pagamento");
    // Cut to 70 characters, since the joined address can grow longer than the line.
    P.ImpF(18, 39, praca.left(70), {comp17});
    P.Imp(18, 39 + praca.size(), "");
    P.ImpF(19, 39, Campo(q, "bairro_cobranca").left(50), {comp17});
    P.ImpF(20, 39, Documento(Campo(q, "cgc"), Campo(q, "tipo_pessoa") == "J"), {comp17});
    P.ImpF(20, 66, DaPropriedade(propriedade, "INSCRICAO_PRODUTOR", Campo(q, "inscricao_estadual")), {comp17});
    Extenso(F, Numero(q, "valor"));
    P.Imp(22, 38, F.texto1);
    P.Imp(23, 38, F.texto2);
    P.Imp(24, 38, F.texto3);
    if (!Campo(q, "nota_dia_saida").trimmed().isEmpty()) P.Imp(31, 29, Campo(q, "nota_dia_saida"));
    P.Imp(32, 29, Campo(q, "descricao_especie_cobranca"));
    // The label takes 16 of the 52 characters, which leaves 36 for the representative's code and
    // name.
    P.Imp(33, 29, ("REPRESENTANTE.: " + Campo(q, "representante")).left(52));
    F.Q_Titulo_Observacao->Close();
    F.Q_Titulo_Observacao->ParamByName("sequencial_titulo_receber")->SetValue(titulo);
    F.Q_Titulo_Observacao->Open();
    int linha = 13;
    for (TQuery *o = F.Q_Titulo_Observacao; !o->Eof(); o->Next(), ++linha) {
      P.Imp(linha, 2, o->FieldByName("Observacao1")->AsString());
      P.Imp(linha, 5, o->FieldByName("observacao2")->AsString());
      P.Imp(linha, 13, o->FieldByName("observacao3")->AsString());
      P.Imp(linha, 17, AlinhaDireita(FormatFloat("0.00", o->FieldByName("observacao4")->AsFloat()), 10));
    }
    // a cancelled set-up abandons this bill only; a bill is marked once the printer took it
    if (!P.Setup()) continue;
    P.Fechar();
    // Asked only after Fechar, which does the printing. A bill that was not printed keeps its
    // state "G" and the loop goes on with the next title.
    if (!P.Impresso()) continue;
    TDatabase *db = DataModule_Library->Database1;
    // One transaction per bill, because each bill is its own print job: if the third one fails,
    // the first two are on paper and stay marked.
    db->StartTransaction();
    try {
      marca.ParamByName("p_sequencial_titulo_receber")->SetValue(titulo);
      marca.ExecSQL();
      db->Commit();
    } catch (...) {
      if (db->InTransaction()) db->Rollback();
      // Leaves the loop as well, so the titles after this one are neither printed nor marked.
      throw;
    }
  }
}
