#pragma once
// The road modal of the MDF-e's TX2 text (the vehicle, its trailers, the CIOT, the drivers,
// the seals) as statements over the manifest view kovra_fis.v_mdfe and its tables, the same
// for both managers. Each takes :id_mdfe; its last column is a key that is not written.
#include <QString>

// The vehicle with the RNTRC and, where technical note 2021.001 is in force, the vehicle
// combination of the toll vouchers. `NT2021001` is "1" or "0", or the parameter that holds it.
QString SQLRodoMDFe(const QString &NT2021001);
// The trailers, vehicles 2 to 4 of the manifest, in their order.
QString SQLReboquesMDFe();

extern const char *const SQLCIOTMDFe;      // the CIOT registrations that have their CNPJ
extern const char *const SQLCondutorMDFe;  // the drivers
extern const char *const SQLLacresMDFe;    // the seals
