#pragma once
// The CT-e lists both managers show, as statement parts over the CT-e view kovra_fis.v_cte c.
#include <QString>

// The first insurance row of responsible 4 of the CT-e, joined as s.
extern const char *const SeguroEmitenteCTe;

// Closed CT-e of the trips of key list 14 issued by the trip's issuer (the trip's company when
// it names no issuer entity): those of the trip's orders, and those a trip order names whose
// own order is no trip order; by columns 2, 3 and 4. `Selecao` is the manager's
// "select <columns> from kovra_fis.v_cte c <joins>", whose joins may use s and vp.
QString SQLCTeDasViagens(const QString &Selecao);
