#pragma once
// The MDF-e's TX2 header and the groups of the documents it carries and of its insurance,
// as statements over the manifest tables, the same for both managers. Each takes :id_mdfe;
// its last column is a key that is not written.
#include <QString>

// The header (group 1) with :hashCSRT, the responsible's hash (none: no line). Each manager
// names its environment (tpAmb) and its issuing program's version (verProc) as expressions.
QString SQLTagsMDFe(const QString &tpAmb, const QString &verProc);

// The unloading municipalities, one row per IBGE code (the greatest description), by code;
// the last column is the code the document groups take.
extern const char *const SQLMunDescargaMDFe;
// The documents of one unloading municipality (:codigo_municipio_ibge), one statement per
// kind: CT-e, CT, NF-e and NF (model 1/1A), in their order.
extern const QString SQLInfCTeMDFe;
extern const QString SQLInfCTMDFe;
extern const QString SQLInfNFeMDFe;
// The NF's state is the one the document row states, else that of its unloading municipality.
extern const QString SQLInfNFMDFe;

extern const char *const SQLSeguroMDFe;     // the insurance, 4 and 5 answering as 1 and 2
extern const char *const SQLAverbacaoMDFe;  // its endorsements (:id_mdfe_seguro), blanks left out
