#pragma once
// The vouchers both e-document managers print with a load's documents: the return voucher of
// a note's unused occurrence reports and the voucher of the pallets its order went out on.
// Each query takes the note as id_nota_fiscal; the reports are owned by the given owner.
#include <QString>

class TComponent;
class TQuery;
class TppImage;
class TppReport;

struct TValeDocumento {
  TQuery *consulta = nullptr;
  TppReport *relatorio = nullptr;
  TppImage *logo = nullptr;
};

// QVoucher, ppVoucher and its logo ppImage7.
TValeDocumento MontaVoucher(TComponent *dono);
// Q_ValePallet, ValePallet and its logo ppImage9.
TValeDocumento MontaValePallet(TComponent *dono);
// The page header of such a report: the logo image under that name, the title and a rule.
TppImage *CabecalhoDocumento(TppReport *relatorio, const QString &nomeImagem, const QString &titulo);
// The company's logo into the image once per print: only a visible image still tagged 0
// (then tagged 1); no logo or any failure leaves it empty.
void LogoDocumento(TppImage *imagem);
