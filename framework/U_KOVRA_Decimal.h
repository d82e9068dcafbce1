#pragma once
// Routines of U_KOVRA in exact decimals, for a flow that holds its amounts as TDecimal: the
// double forms in U_KOVRA.h take their arguments to these and bring the results back.
#include <Decimal.h>

// CalculaICMSItemEntrada of U_KOVRA.h: every share, base and tax the exact quotient or
// product rounded half to even, whatever the number of digits.
void CalculaICMSItemEntrada(TDecimal &ICMS, TDecimal &ReducaoICMS, TDecimal &BaseCalculoICMS,
                            const TDecimal &DescontosNota, const TDecimal &ValorMercadoria, const TDecimal &TotalNota,
                            const TDecimal &DespesasNota, const TDecimal &ValorFrete, const TDecimal &ValorIPIBase,
                            int CodigoTipoTributacao, int ApuraResiduo, TDecimal &DescontoNota,
                            TDecimal &DespesasAcessorias, TDecimal &ValorICMSNFe, int AtualizaBase, int CalculaValor,
                            double SequencialNotaEntrada, double SequencialItemEntrada, int NaoConsideraDesconto,
                            int Transferencia, const TDecimal &ICMSDiferido, const TDecimal &ValorDescontoItem,
                            int ModalidadeICMS, const TDecimal &ValorPauta);
