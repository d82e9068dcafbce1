#pragma once
// The demo's electricity bill that pays title 132003 at Santander: 187,50 to company 0048,
// due on the day given (the title's own due date, which the demo sets from the day it loads).
#include "Febraban.h"

#include <QDate>
#include <QString>

inline QString ContaDeEnergia(const QDate &vencimento) {
  return arrecadacao::CodigoBarras('3', '6', 18750, "0048", vencimento.toString("yyyyMMdd") + "12345678901234500");
}
