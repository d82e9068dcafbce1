// Vendix's certificate and guide layouts of test, under their own names: each prints what its
// caller handed it (the form, its printers, key 0, its queries and fields), then the report
// rows as the plants' layouts walk them and one closing block of the form. The Roscalia guide
// fails halfway and the Tovessa guide ends silently; the loose-sheet ones print the typed rows.
// The host's tests call them in the test program; built into a Vendix of test they run in
// the host.
#include "LayoutsVendix.h"
#include "U_CertificadoInspecao.h"
#include "U_Utils.h"

#include <DBTables.h>
#include <RDprint.h>
#include <SysUtils.h>

#include <QStringList>

namespace {

// Sums up a printer's state in one phrase, for example "aberta 44x136 6lpi 17cpi imprime". A line
// spacing other than Oito reads as 6, and a font other than the two tested reads as 0 cpi, so 0
// means another font, not a missing one.
QString Impressora(TRDprint *p) {
  return QString("%1 %2x%3 %4lpi %5cpi %6")
      .arg(p->Aberto() ? "aberta" : "fechada")
      .arg(p->TamanhoQteLinhas())
      .arg(p->TamanhoQteColunas())
      .arg(p->TamanhoQteLPP() == Oito ? 8 : 6)
      .arg(p->FonteTamanhoPadrao() == S17cpp ? 17 : p->FonteTamanhoPadrao() == S10cpp ? 10 : 0)
      .arg(p->OpcoesPreview()->Preview() ? "visualiza" : "imprime");
}

// Joins the first column of the query's rows with commas, in the order the SQL gives them. Without
// rows the result is an empty string, so the caller's label is then followed by nothing.
QString Valores(TComponent *Dono, const QString &Sql) {
  TQuery q(Dono);
  q.SetDatabaseName("Data_Base");
  q.SQL()->SetText(Sql);
  q.Open();
  QStringList valores;
  for (; !q.Eof(); q.Next()) valores << q.Fields(0)->AsString();
  return valores.join(",");
}

// The cast is unchecked: *F must point to a TF_CertificadoInspecao. Bloco is a member of that
// form, run on the same instance after the rows; a null one leaves the sheet without a closing
// block.
void Certificado(TComponent **F, const char *Nome, void (TF_CertificadoInspecao::*Bloco)()) {
  auto &f = static_cast<TF_CertificadoInspecao &>(**F);
  TQuery *r = f.Q_Relatorio;
  TRDprint *p = f.RDprint1;
  p->ImpF(1, 1, QString("VENDIX %1 FORM %2").arg(Nome, f.Name()), comp17);
  // The second printer is reported although this layout writes nothing on it, so a test can see
  // that the form opened it as well.
  p->ImpF(2, 1, "RDPRINT1 " + Impressora(p) + " RDPRINT2 " + Impressora(f.RDprint2), comp17);
  // Must come before the row loop: Bof tells whether the form handed the report over at its first
  // row, and the loop moves it. Each arg call fills the lowest markers still left, so the calls
  // have to keep the order of the labels.
  p->ImpF(3, 1,
          QString("CHAVE0 %1 LINHAS %2 PRIMEIRA %3 EMPRESA %4 DADOS %5 PEDIDOS %6 SIF %7")
              .arg(Valores(&f, "SELECT NUMERO FROM KOVRA.CLAUSULA_IN WHERE CHAVE = 0 ORDER BY NUMERO"))
              .arg(r->RecordCount())
              .arg(int(r->Bof()))
              .arg(f.Q_Empresa->FieldByName("CODIGO_EMPRESA")->AsString(),
                   f.Q_Verifica_Imprime_Dados->FieldByName("CODIGO_EMPRESA")->AsString())
              .arg(f.Q_Pedidos->RecordCount())
              .arg(int(f.Q_SIF->Active())),
          comp17);
  // The last figure adds four totals as they were on entry, before the loop below changes them.
  // With the demo's load list the weights make 680 and the quantities 32; held in both pairs of
  // totals, that gives 2 x (680 + 32) = 1424.
  p->ImpF(4, 1,
          QString("DOCUMENTO %1/%2 QUANTIDADE %3/%4 COMESTIVEL %5 COL %6 CHECOU %7 DIVERSOS %8 TOTAIS %9")
              .arg(f.NumeroDocumento)
              .arg(f.Numero_Documento)
              .arg(f.QuantidadePedidos)
              .arg(f.Quantidade_Documentos)
              .arg(f.layout_comestivel)
              .arg(f.Col)
              .arg(int(f.ChecouDiversos))
              .arg(int(f.ImprimeDiversos))
              .arg(f.Total_Peso + f.Total_Quantidade + f.Total_Formulario_Peso + f.Total_Formulario_Qtde),
          comp17);
  p->ImpF(5, 1,
          QString("CONSIGNATARIO %1|%2|%3 DESTINO %4|%5|%6")
              .arg(f.Consignatario, f.Consignatario_Primeiro, f.Consignatario_Ini, f.Destino, f.Destino_Primeiro,
                   f.Destino_Ini),
          comp17);
  int linha = 10;
  // Rewinds first, so the rows print in full wherever the form left the query. An empty report
  // skips the loop and goes straight to the closing block.
  for (r->First(); !r->Eof(); ++linha) {
    p->ImpF(linha, 5,
            QString("%1 %2 %3 %4")
                .arg(r->FieldByName("DESCRICAO")->AsString(), r->FieldByName("NATUREZA_VOLUME")->AsString(),
                     r->FieldByName("PESO")->AsString(), r->FieldByName("QUANTIDADE")->AsString()),
            comp17);
    f.Total_Peso += r->FieldByName("PESO")->AsFloat();
    f.Total_Quantidade += r->FieldByName("QUANTIDADE")->AsFloat();
    // Assigned, not added: the form's second pair of totals follows the running pair row by row
    // and loses what it held on entry.
    f.Total_Formulario_Peso = f.Total_Peso;
    f.Total_Formulario_Qtde = f.Total_Quantidade;
    r->Next();
    // Called after Next, so the form looks at the row just reached and not at the one just
    // printed; after the last row the query is already at its end. The form decides once per run
    // and marks it in ChecouDiversos.
    f.VerificaDiversosImpressao();
  }
  if (Bloco) (f.*Bloco)();
}

// The loose-sheet counterpart of Certificado, for the other form class: *F must point to a
// TF_CertificadoInspecaoAvulsa. It runs no closing block and changes no totals.
void Avulso(TComponent **F, const char *Nome) {
  auto &f = static_cast<TF_CertificadoInspecaoAvulsa &>(**F);
  TRDprint *p = f.RDprint1;
  p->ImpF(1, 1, QString("VENDIX %1 FORM %2 RDPRINT1 %3").arg(Nome, f.Name(), Impressora(p)), comp17);
  int linha = 11;
  for (TQuery *q = f.Q_Certificado_Avulsa; !q->Eof(); q->Next(), ++linha)
    p->ImpF(linha, 9,
            QString("%1 %2 %3 %4")
                .arg(q->FieldByName("DESCRICAO")->AsString(), q->FieldByName("PESO")->AsString(),
                     q->FieldByName("VOLUME")->AsString(), q->FieldByName("NATUREZA")->AsString()),
            comp17);
  p->ImpF(24, 22, f.Edit8->Text() + " " + f.Edit2->Text() + " " + f.Q_Empresa->FieldByName("DESCRICAO_CIDADE")->AsString(),
          comp17);
  // A line break in the memo would split the text, so each of its characters becomes a blank:
  // "PRODUTO\r\nINSPECIONADO" prints with two blanks between the words.
  p->ImpF(25, 9, QuebrasEmBranco(f.Memo1->Text()), comp17);
}

using C = TF_CertificadoInspecao;

}  // namespace

namespace LayoutsVendix {
#define GUIA(n) void n(TComponent **F) { Certificado(F, #n, &C::ImprimeTotaisGuiaTransitoGanfiro); }
// Differs from GUIA only in the closing block: the certificates share the Osmira one, the guides
// the Ganfiro one.
#define CERTIFICADO(n) void n(TComponent **F) { Certificado(F, #n, &C::ImprimeTotaisCertificadoSanitarioOsmira); }
CERTIFICADO(impressao_certificado_sanitario_lumaris)
CERTIFICADO(impressao_certificado_sanitario_lumarisnorte)
CERTIFICADO(impressao_certificado_sanitario_calvisa)
CERTIFICADO(impressao_certificado_sanitario_tesmoro)
CERTIFICADO(impressao_certificado_sanitario_vantero)
CERTIFICADO(impressao_certificado_sanitario_vantero_felgana)
CERTIFICADO(impressao_certificado_sanitario_vantero_corimba)
CERTIFICADO(ImpressaoCertificadoSanitarioVanteroAstura)
CERTIFICADO(impressao_certificado_sanitario_carvela)
CERTIFICADO(impressao_certificado_sanitario_carvela_para)
CERTIFICADO(impressao_certificado_sanitario_pradela)
CERTIFICADO(impressao_certificado_sanitario_quiroz)
CERTIFICADO(impressao_certificado_sanitario_benvira)
CERTIFICADO(impressao_certificado_sanitario_ulmora)
CERTIFICADO(impressao_certificado_sanitario_osmira)
CERTIFICADO(impressao_certificado_sanitario_murtello)
CERTIFICADO(impressao_certificado_sanitario_dalvora)
GUIA(impressao_guia_transito_lumaris)
GUIA(impressao_guia_transito_lumarisnorte)
GUIA(impressao_guia_transito_calvisavisa)
GUIA(ImpressaoGuiaTransitoTesmoro)
GUIA(impressao_guia_transito_vantero)
GUIA(impressao_guia_transito_vantero_felgana)
GUIA(ImpressaoGuiaTransitoVanteroAstura)
GUIA(impressao_guia_transito_hestane)
GUIA(impressao_guia_transito_carvela)
GUIA(impressao_guia_transito_carvela_para)
GUIA(ImpressaoGuiaTransitoGanfiro)
GUIA(impressao_guia_transito_ganfiro_perendo)
GUIA(impressao_guia_transito_astura)
GUIA(impressao_guia_transito_benvira)
GUIA(impressao_guia_transito_osmira)
GUIA(impressao_guia_transito_murtello)
GUIA(impressao_guia_transito_dalvora)
#undef GUIA
#undef CERTIFICADO
void impressao_guia_transito_roscalia(TComponent **F) {
  // Writes before throwing, so that there is a started sheet for the form to discard. The second
  // printer has to be open already, and the exception's text is the message the tests expect to
  // reach the clerk.
  static_cast<C *>(*F)->RDprint2->Imp(1, 1, "meia folha");  // Roscalia's printer
  throw Exception("A fita da impressora acabou.");
}
// Abort raises the library's silent exception: the form reports that nothing was printed and shows
// no message.
void impressao_guia_transito_tovessa(TComponent **) { Abort(); }
// Written out because GUIA and CERTIFICADO go through Certificado, which casts to the other form
// class.
void impressao_certificado_sanitario_avulso_calvisa(TComponent **F) {
  Avulso(F, "impressao_certificado_sanitario_avulso_calvisa");
}
void impressao_guia_transito_avulso_calvisa(TComponent **F) {
  Avulso(F, "impressao_guia_transito_avulso_calvisa");
}
}  // namespace LayoutsVendix
