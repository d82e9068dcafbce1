// Roscalia's transit guide on RDprint2, a sheet of 68 lines at eight lines per inch: 19 body
// lines from line 19 with the volumes and packing, the body observation line by line, the
// closing block with the firm's text and its plant's SIF on every sheet. It stamps nothing,
// and leaves the "DIVERSOS" decision to the next print.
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

void impressao_guia_transito_roscalia(TComponent **F) {
  using T = TContextoCertificado;
  static const TTabela item{
      {0, 4, orCampo, "DESCRICAO", nullptr, "", 0, 0, "", comp17, true},
      {0, 73, orCampo, "PESO", nullptr, ",0.000", 15, 0, "", comp17, true},
      {0, 95, orCampo, "NUMERO_VOLUMES", nullptr, ",0.00", 9, 0, "", comp17, true},
      {0, 117, orCampo, "EMBALAGEM", nullptr, "", 0, 0, "", comp17, true},
  };
  static const TTabela fecho{
      {39, 19, orCampo, "NOTAS"},
      {39, 56, orEdit, "", &T::edSerie},
      {39, 73, orCampo, "@PESO", nullptr, ",0.000", 15},
      {39, 95, orCampo, "@VOLUMES", nullptr, ",0.00", 10},
      {42, 23, orCampo, "PONTO_EMBARQUE", nullptr, "", 0, 0, "", comp20},
      {42, 84, orCampo, "@REMETENTE", nullptr, "", 0, 0, "", comp20},
      {44, 23, orTexto, "ROSCALIA", nullptr, "", 0, 0, "", comp20},
      {44, 88, orDiversos, "@CONSIGNATARIO", nullptr, "", 0, 0, "", comp20},
      {46, 33, orCampo, "@SIF_PLANTA", nullptr, "", 0, 0, "S.I.F.: ", comp20},
      {46, 88, orCampo, "@EMBARCADOR", nullptr, "", 0, 0, "", comp20},
      {48, 26, orCampo, "MEIO_TRANSPORTE", nullptr, "", 0, 0, "", comp20},
      {48, 84, orDiversos, "DESTINO", nullptr, "", 0, 0, "", comp20},
      {50, 23, orCampo, "@HORA", nullptr, "", 0, 0, "", comp20},
      {50, 84, orCampo, "@LACRE", nullptr, "", 0, 0, "", comp20},
      {51, 71, orCampo, "@VIAS"},
      {54, 66, orCampo, "CIDADE", nullptr, "", 0, 20},
      {54, 97, orCampo, "@DIA"},
      {54, 107, orCampo, "@MES"},
      {54, 127, orCampo, "@ANO"},
  };
  // The first two numbers are the body's first line and its size. They must match the 19s in
  // quebra and in the item loop, since both count the same lin.
  static const TLinhasMemo memo{19, 19, 2, 78, "OBS:", 4, 8, 74};

  T &f = ContextoCertificado(**F);
  // a sheet without its plant's SIF is no guide: said before anything prints
  const QString sif = Trim(RetornaConfiguracao("SIF_PLANTA_ROSCALIA").toString());
  if (sif.isEmpty())
    throw Exception("O número S.I.F. da planta Roscalia não está configurado (SIF_PLANTA_ROSCALIA em "
                    "KOVRA.CONFIG_KOVRA).");
  TQuery *r = f.Q_Relatorio;
  TRDprint *p = f.RDprint2;
  p->SetFonteTamanhoPadrao(S17cpp);
  p->SetTamanhoQteLPP(Oito);
  p->SetTamanhoQteLinhas(68);
  r->First();
  // These three names are settled on the first row and hold for every sheet. The seal and its SIF
  // are instead read from the row that is current when a block prints.
  const QString consignatario = DigitadoOu(f, f.edit_consignatario, "CONSIGNATARIO");
  const QString remetente = DigitadoOu(f, f.edit_remetente, "REMETENTE");
  const QString embarcador = DigitadoOu(f, f.edit_embarcador, "EMBARCADOR");
  // Must stand before Memo1 is changed below, because it keeps the text it finds now and puts it
  // back when the function ends, also by an exception. With "A" typed and "B" on the order, the
  // guide prints "A B" and the box returns to "A".
  const TMemoDevolvido devolvido(f.Memo1);
  const QString observacao = r->FieldByName("OBSERVACAO_CERTIFICADO")->AsString();
  if (!Trim(observacao).isEmpty()) f.Memo1->SetText(Trim(f.Memo1->Text() + " " + observacao));
  // The date falls through three sources: the issue date typed, then the billing date for the
  // first row's company, then today. The empty default leaves the date invalid when none is typed,
  // which lets the next source be tried.
  QDate data = DataEmissaoOu(f, {});
  if (!data.isValid()) data = DataFaturamento(f, r->FieldByName("CODIGO_EMPRESA")->AsInteger());
  if (!data.isValid()) data = DateTimeToQDateTime(Date()).date();

  int lin = 19;
  double peso = 0, volumes = 0;
  // Captures by reference, so each call prints the totals as they stand then. An empty seal gives
  // a null value instead of a lone " / S.I.F " with the plant number.
  const auto fecha = [&] {
    const QString lacre = r->FieldByName("NUMERO_LACRE")->AsString();
    const TValores valores{
        {"@PESO", peso},
        {"@VOLUMES", volumes},
        {"@REMETENTE", remetente},
        {"@CONSIGNATARIO", consignatario},
        {"@SIF_PLANTA", sif},
        {"@EMBARCADOR", embarcador},
        {"@HORA", HoraLacre(f)},
        {"@LACRE", lacre.isEmpty() ? QVariant() : QVariant(lacre + " / S.I.F " + r->FieldByName("SIF")->AsString())},
        {"@VIAS", FormatFloat("00", f.edVias->Value())},
        {"@DIA", data.toString("dd")},
        {"@MES", RetornaMesExtenso(data.month())},
        {"@ANO", data.toString("yyyy")},
    };
    ImprimeTabela(f, fecho, valores, 0, p);
  };
  // The unused parameter is there because ImprimeLinhasMemo calls this same lambda with a flag.
  // The block must print before the totals are cleared.
  const auto quebra = [&](bool) {
    fecha();
    p->Novapagina();
    peso = volumes = 0;
    lin = 19;
  };
  while (!r->Eof()) {
    if (lin - 19 == 19) quebra(false);
    ImprimeTabela(f, item, {}, lin, p);
    // Both amounts are read before Next, which moves the query off the printed row.
    const double v = r->FieldByName("NUMERO_VOLUMES")->AsFloat(), kg = r->FieldByName("PESO")->AsFloat();
    r->Next();
    f.VerificaDiversosImpressao();
    volumes += v;
    peso += kg;
    ++lin;
  }
  // Goes on from the line after the last item and moves lin. A sheet that holds only observation
  // lines closes with totals of 0, since quebra cleared them.
  ImprimeLinhasMemo(f, p, memo, lin, quebra);
  fecha();
  f.ChecouDiversos = f.ImprimeDiversos = false;
}

}  // namespace LayoutsVendix
