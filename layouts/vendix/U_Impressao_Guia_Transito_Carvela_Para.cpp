// The transit guide of Carvela's Pará plant on RDprint2: 14 body lines from line 15, the
// order's observation appended to the body observation, printed line by line under "OBS:",
// and every sheet closed with its own totals. It stamps nothing.
#include "LayoutsVendix.h"
#include "U_ContextoImpressao.h"
#include "U_CertificadoInspecaoRotinas.h"
#include "U_KOVRA.h"
#include "U_LinhasMemo.h"
#include "U_TabelaCertificado.h"

#include <DBTables.h>
#include <RDprint.h>
#include <StdCtrls.h>
#include <SysUtils.h>
#include <cxEdits.h>

namespace LayoutsVendix {

// Rows and observation share one line counter, and each sheet ends through the same two lambdas:
// quebra closes and starts anew, fecha alone ends the last sheet.
void impressao_guia_transito_carvela_para(TComponent **F) {
  using T = TContextoCertificado;
  static const TTabela item{
      {0, 4, orCampo, "DESCRICAO", nullptr, "", 0, 0, "", comp17, true},
      {0, 66, orCampo, "PESO", nullptr, ",0.000", 15, 0, "", comp17, true},
      {0, 85, orCampo, "QUANTIDADE", nullptr, ",0.00", 9, 0, "", comp17, true},
      {0, 108, orCampo, "NATUREZA_VOLUME", nullptr, "", 0, 0, "", comp17, true},
  };
  // a break among the memo's lines prints the notes and the series two columns aside
  static const TTabela notas{{30, 23, orCampo, "NOTAS"}, {30, 53, orEdit, "", &T::edSerie}};
  static const TTabela notasNasLinhas{{30, 27, orCampo, "NOTAS"}, {30, 50, orEdit, "", &T::edSerie}};
  // The part of the closing block that is the same for both kinds of break; the notes and the
  // series come from one of the two tables above.
  static const TTabela fecho{
      {30, 108, orCampo, "@GRAUS", nullptr, "", 0, 0, "Temp.: "},
      {30, 66, orCampo, "@PESO", nullptr, ",0.000", 15},
      {30, 85, orCampo, "@QUANTIDADE", nullptr, ",0.00", 10},
      {32, 88, orDivisao, "@REMETENTE", &T::edtRemetente},
      {33, 88, orDiversos, "@CONSIGNATARIO"},
      {34, 90, orDivisao, "@EMBARCADOR", &T::edtEmbarcador},
      {35, 50, orCampo, "PLACA_VEICULO"},
      {35, 88, orDiversos, "DESTINO"},
      {36, 35, orCampo, "@HORA"},
      {36, 88, orCampo, "@LACRE"},
      {40, 75, orCampo, "@DIA", nullptr, "", 0, 0, "", normal},
      {40, 98, orCampo, "@MES", nullptr, "", 0, 0, "", normal},
      {40, 125, orCampo, "@ANO", nullptr, "", 0, 0, "", normal},
  };
  // The first two values are the first body line and the number of body lines; they must agree
  // with the 15 and 29 used for the rows below.
  static const TLinhasMemo memo{15, 14, 4, 74, "OBS:", 4, 10, 72};

  T &f = ContextoCertificado(**F);
  TQuery *r = f.Q_Relatorio;
  TRDprint *p = f.RDprint2;
  p->SetFonteTamanhoPadrao(S17cpp);
  r->First();
  // Made before the memo is changed, because the order's observation is appended to the text it
  // holds.
  const TMemoDevolvido devolvido(f.Memo1);
  const QString observacao = Trim(r->FieldByName("OBSERVACAO_CERTIFICADO")->AsString());
  // The outer Trim drops the joining space when the body observation is empty. Without an order's
  // observation the memo is left as it is.
  if (!observacao.isEmpty()) f.Memo1->SetText(Trim(devolvido.Texto() + " " + observacao));
  // Names and date are settled on the report's first row, before the loop moves on, and hold for
  // all sheets.
  const QString consignatario = DigitadoOu(f, f.edit_consignatario, "CONSIGNATARIO");
  const QString remetente = DigitadoOu(f, f.edit_remetente, "REMETENTE");
  const QString embarcador = DigitadoOu(f, f.edit_embarcador, "EMBARCADOR");
  const QDate data = DataEmissaoOu(f, r->FieldByName("DATA_EMISSAO")->AsDateTime().date());

  int lin = 15;
  double peso = 0, quantidade = 0;
  // Reads the sums when called, so it has to run before they are zeroed. Sender and shipper carry
  // the company's SIF in front, as in "123 - NAME".
  const auto fecha = [&](bool NasLinhas) {
    const QString sif = r->FieldByName("SIF_EMPRESA")->AsString();
    const TValores valores{
        {"@GRAUS", f.edGrau1->Text() + " " + f.edGrau2->Text()},
        {"@PESO", peso},
        {"@QUANTIDADE", quantidade},
        {"@REMETENTE", sif + " - " + remetente},
        {"@CONSIGNATARIO", consignatario},
        {"@EMBARCADOR", sif + " - " + embarcador},
        {"@HORA", HoraLacre(f)},
        {"@LACRE", r->FieldByName("NUMERO_LACRE")->AsString() + " / S.I.F " + r->FieldByName("SIF")->AsString()},
        {"@DIA", data.toString("dd")},
        {"@MES", RetornaMesExtenso(data.month())},
        {"@ANO", data.toString("yyyy")},
    };
    ImprimeTabela(f, NasLinhas ? notasNasLinhas : notas, valores, 0, p);
    ImprimeTabela(f, fecho, valores, 0, p);
  };
  // Closing comes first: after Novapagina the block would land on the wrong sheet, and after the
  // reset it would show zeros.
  const auto quebra = [&](bool NasLinhas) {
    fecha(NasLinhas);
    p->Novapagina();
    lin = 15;
    peso = quantidade = 0;
  };
  while (!r->Eof()) {
    if (lin == 29) quebra(false);
    ImprimeTabela(f, item, {}, lin, p);
    quantidade += r->FieldByName("QUANTIDADE")->AsFloat();
    peso += r->FieldByName("PESO")->AsFloat();
    r->Next();
    ++lin;
    f.VerificaDiversosImpressao();
  }
  // Goes on from the line after the last row and gets quebra for a sheet that fills up, so the
  // observation's sheets close like the others.
  ImprimeLinhasMemo(f, p, memo, lin, quebra);
  // Outside any break, so the last sheet gets its block even if the report had no rows; its sums
  // are those since the last break.
  fecha(false);
}

}  // namespace LayoutsVendix
