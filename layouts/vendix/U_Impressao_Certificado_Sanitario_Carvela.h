#pragma once
// Carvela's sanitary certificate: items from line 15, "CONTINUA..." on a sheet that goes on,
// the asterisks, the observation and the temperature after the items, a footer on every
// sheet. The main plant prints on RDprint1, the Pará plant on RDprint2.
class TContextoCertificado;

namespace LayoutsVendix {

void ImprimeCertificadoCarvela(TContextoCertificado &F, bool Para);

}  // namespace LayoutsVendix
