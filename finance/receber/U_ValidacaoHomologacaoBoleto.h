#pragma once
// Guards the homologation of bank slips: while an account and charging species are being
// homologated every slip records the slip configuration as the key; once homologated every
// slip compares its configuration with that key and records each changed setting as a
// divergence. The slip generation calls CarregaHomologacaoBoleto before each slip and
// refuses the slip when ExisteDivergenciaHomologacaoBoleto answers true.
#include <QString>

class TDataSet;

// The check for the slip at the current row of Boleto (the slip query), with the slip
// form's financial parameters and slip parameters and the texts it prepares: the six
// agency values already joined by "|", the agency post and the slip observation.
// Database errors propagate.
void CarregaHomologacaoBoleto(TDataSet *Boleto, TDataSet *ParametrosFinanceiros, TDataSet *ParametrosBoleto,
                              const QString &DadosAgencia, const QString &PostoAgencia, const QString &Observacao);
// Whether the last check recorded divergences for its account and species.
bool ExisteDivergenciaHomologacaoBoleto();
// The key, version 1: the 58 values joined by "|", each as the dataset gives its text.
QString montaChaveHomologacaoBoleto(TDataSet *Boleto, TDataSet *ParametrosFinanceiros, TDataSet *ParametrosBoleto,
                                    const QString &DadosAgencia, const QString &PostoAgencia,
                                    const QString &Observacao);
