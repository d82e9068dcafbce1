#pragma once
// What the freight letters of both managers share: the letter's sources and the texts each
// part of the page carries, which depend on whether the trip is registered in the CIOT.
#include "U_ControleTipoDocumento.h"

// The managers' members the letter's sources land in: the letter's, the issued letters' and
// the report's pipeline over the letter.
struct TFontesCartaFrete {
  TDataSource *&carta, *&impressa;
  TppDBPipeline *&pipeline;
};
void CriaFontesCartaFrete(TComponent *Dono, TQuery *Carta, TQuery *Impressa, const TFontesCartaFrete &f);
// With a CIOT registration the three parts warn that the letter is no fuel voucher and give
// the registration, the title reads "CONTRATO DE TRANSPORTES" / "RODOVIÁRIO DE BENS";
// without one, each part its own warning under "CARTA FRETE". True with a registration.
bool TextosCartaFrete(const QString &Ciot, TppMemo *Memo1, TppMemo *Memo2, TppMemo *Memo3, TppLabel *Contrato,
                      TppLabel *Rodoviario);
