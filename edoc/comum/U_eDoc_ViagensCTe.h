#pragma once
// The CT-e lists both managers show, as statement parts over the CT-e view kovra_fis.v_cte c.
#include <QString>

#include <functional>

// The first insurance row of responsible 4 of the CT-e, joined as s.
extern const char *const SeguroEmitenteCTe;

// Closed CT-e of the trips of key list 14 issued by the trip's issuer (the trip's company when
// it names no issuer entity): those of the trip's orders, and those a trip order names whose
// own order is no trip order; by columns 2, 3 and 4. `Selecao` is the manager's
// "select <columns> from kovra_fis.v_cte c <joins>", whose joins may use s and vp.
QString SQLCTeDasViagens(const QString &Selecao);

// The fuel report's rows of the selected CT-e: their ids on key list 5 (those read before a
// failure of the selection are kept), then Consulta (made on Dono from Sql at its first use)
// opened again. False, after "Não foi Encontrado Dados para a Impressão!", when it has none.
class TComponent;
class TQuery;
bool AbreAbastecimentoDosCTe(TComponent *Dono, const std::function<TQuery *()> &Selecao, TQuery *&Consulta,
                             const char *Sql);

// The undo of the selected CT-e's invoicing as far as its question: the clerk's right to
// manifest CT-e, the selection (Seleciona) and the manager's check of it (Verifica), then "Deseja
// desfazer o faturamento do(s) CTe(s) selecionado(s)?". The selection on Yes, null on No.
TQuery *SelecaoParaDesfazerFaturamentoCTe(const std::function<TQuery *()> &Seleciona,
                                          const std::function<void(TQuery *)> &Verifica);
