#pragma once
// The NF-e's vehicle and trailer (placa_X19, UF_X20, RNTC_X21, placa_X23, UF_X24) as the
// columns of a header query, for both managers. The note's plate goes with the RNTRC of
// the load list's vehicle (else the carrier's) and the load list's last trailer (the
// master's for a transhipment); plates lose "-", blanks and dots. The company's
// :NAO_ENVIA_TRANSP keeps them, when 1, to notes inside the emitter's city; from 4.00 they
// never cross a state line. Without the note's plate nothing of the group goes.
// The query names the note view `vista` (kovra_nfe.vw_nfe2) and joins kovra_nfe.nota_fiscal
// as nf, its kovra_ven.transportadora as tr and the recipient's kovra_ven.entidade as d.
#include <QString>

struct TVeiculoNFe {
  QString placa, uf, rntc, placaReboque, ufReboque;
};

TVeiculoNFe VeiculoNFe(bool versao400, const QString &vista);
