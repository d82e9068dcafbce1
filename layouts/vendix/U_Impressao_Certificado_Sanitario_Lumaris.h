#pragma once
// Lumaris' sanitary certificate on RDprint2: twelve item lines, a closing block for every
// sheet, "CONTINUA..." on a sheet that goes on, the asterisks and the observation after the
// items. The north plant prints one certificate per note of its own report. Calvisa's
// certificate prints on the same sheet.
#include "U_TabelaCertificado.h"

#include <QDate>

class TContextoCertificado;

namespace LayoutsVendix {

void ImprimeCertificadoLumaris(TContextoCertificado &F, bool Norte);
// Q_Relatorio on its own report: one row per product of each note of the orders under key 0
// (situation "G" or "I"), by note and product; with the note's row count (QTDE_ITEM_NOTA) and
// the order's observation for Calvisa.
void AbreRelatorioPorNota(TContextoCertificado &F, bool ComObservacao);

// The sheet's item line (from the base line) and its closing block. The sender and shipper:
// the transfer edits when the split is checked, else "@REMETENTE" and "@EMBARCADOR"; the north
// plant's the row's REMETENTE and "@EMPRESA"; or "@REMETENTE" and "@EMBARCADOR" as they stand.
extern const TTabela ItemLumaris;
enum TRemetenteLumaris { rlDivisao, rlNorte, rlFixo };
TTabela FechoLumaris(TRemetenteLumaris Remetente, int ColunaQuantidade);
// The closing block's values besides the sender, consignee and shipper.
void ValoresFechoLumaris(TContextoCertificado &F, TValores &Valores, const QString &Notas, double Peso,
                         double Quantidade, const QDate &Data);
// A first row sent by "SORVANHA" ships company 3's goods under Lumaris' name: "@REMETENTE" and
// "@EMBARCADOR" set, true. False for any other sender.
bool RemetenteSorvanha(TContextoCertificado &F, TValores &Valores);

}  // namespace LayoutsVendix
